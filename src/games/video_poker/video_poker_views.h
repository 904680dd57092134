// The views of the Video Poker table: its hands of five cards in four layouts, and its pay tables.
// They hold no game state but the holds, which the marks on the player's hand show.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/widgets/base_ui_controller.h"
#include "app/widgets/card_view.h"
#include "app/widgets/money_run_animation.h"
#include "cards/card_hand.h"
#include "cards/poker_hand_type.h"
#include "engine/core/decimal.h"

namespace quenby {

inline constexpr std::array VIDEO_POKER_HAND_COUNTS{1, 3, 5, 10};

// The colour that names a paying hand, on its pay row and its result tag.
Color VideoPokerColor(PokerHandType handType);
// What a hand's result tag reads: its name, or nothing for one that pays nothing.
std::string VideoPokerHandName(PokerHandType handType);

// One hand: five card places, each with its hold mark where the hand has them, and a result tag.
class VideoPokerCardHand : public BaseUiController {
 public:
  static constexpr int CARDS = 5;

  explicit VideoPokerCardHand(Node node);

  void SetSpeed(double speed) override;
  // Every card face down and plain, no marks, no tag, no taps.
  void Reset();
  // Turns the card at a position face up as `id`.
  void ShowCard(int position, int id, bool willPlaySound = true);
  void HideCard(int position);
  // Turns the cards that are not held face down.
  void FoldUnheld();
  bool IsHeld(int position) const;
  void SetHeld(int position, bool held);
  std::vector<int> HeldPositions() const;
  void SetEnableTouch(bool active);
  void SetEnableTouchAt(int position, bool active);
  // Card by card, the hand's cards grey out, or those that make it light up.
  Sequence ShowLose();
  Sequence ShowWin(CardIds highlighted);
  void ShowResult(const std::string& name, PokerHandType handType, Decimal win);
  // Hears a tap on the card at a position, on a hand that takes them.
  void OnTap(std::function<void(int)> handler) { _onTap = std::move(handler); }

 private:
  std::function<void(int)> _onTap;
  bool _speedSet = false;
  std::array<Node, CARDS> _places;
  std::array<CardView*, CARDS> _cards{};
  std::array<Node, CARDS> _holdMarks;
  Node _result = Find("handResult");
  Text _rankText = Find<Text>("handRankText");
  Text _winText = Find<Text>("winMoney");
};

// The hands of one layout; the first is the one held on.
class VideoPokerHandsController : public BaseUiController {
 public:
  VideoPokerHandsController(Node node, int handCount);

  void SetSpeed(double speed) override;
  int HandCount() const { return static_cast<int>(_hands.size()); }
  VideoPokerCardHand& Hand(int index) { return *_hands.at(index); }
  VideoPokerCardHand& Main() { return *_hands.front(); }
  void Reset();
  // Deals the five to the first hand, one card after another.
  Sequence ResetStartGame(CardIds dealt);
  // On every hand but the first, the card at `position` turns face up as `id`, or face down.
  void TriggerShowCardAtIndex(int position, int id, bool willShow);

 private:
  std::vector<VideoPokerCardHand*> _hands;
};

// The four layouts, one of them shown.
class VideoPokerCardController : public BaseUiController {
 public:
  explicit VideoPokerCardController(Node scene);

  void SetSpeed(double speed) override;
  void SetHandController(int handCount);
  VideoPokerHandsController& Current() { return *_current; }
  // Hears a tap on a card of the hand held on, in every layout.
  void OnTap(const std::function<void(int)>& handler);

 private:
  VideoPokerHandsController& Layout(size_t index);

  std::array<Ref<VideoPokerHandsController>, VIDEO_POKER_HAND_COUNTS.size()> _layouts;
  // The nodes of the layouts of several hands that are made now.
  std::array<Node, VIDEO_POKER_HAND_COUNTS.size()> _made;
  std::function<void(int)> _onTap;
  bool _speedSet = false;
  VideoPokerHandsController* _current = nullptr;
};

// The pay tables: five columns of one hand's pays, the list beside several hands, and the five
// columns again over them on request.
class VideoPokerPayTables : public BaseUiController {
 public:
  explicit VideoPokerPayTables(Node scene);

  void Update(int creditCount, int handCount);
  void ShowOverlay(bool active);
  // At once, as a hand is dealt or the table changes.
  void HideOverlay();
  bool IsOverlayShown() const { return _isOverlayShown; }

 private:
  std::array<Node, 2> _columnTables;
  Node _overlay;
  bool _isOverlayShown = false;
  // The overlay's table is filled when first shown, as most players never open it.
  Value::List _overlayRows;
  // The amounts of the tables of several hands, which count to each new bet.
  std::vector<std::unique_ptr<MoneyRunAnimation>> _multiHandPays;
};

}  // namespace quenby
