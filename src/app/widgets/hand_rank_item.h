// The name of a hand, which slides in beside its cards. Its node is a HandRankLabel.qml. A game
// whose hands have names of their own shows them with ShowCustom.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "app/catalogue/game_type.h"
#include "app/widgets/base_ui_controller.h"
#include "cards/card_hand.h"

namespace quenby {

struct BanLuckHandInfo;
struct BlackjackHandRank;
class HighCardFlushCardHand;
enum class MisStudFlushRushWinType;
enum class ThreeCardBlackjackAcePlusWinType;

class HandRankItem : public BaseUiController {
 public:
  explicit HandRankItem(Node node) : BaseUiController(node) {}

  // With a `lifeTime` above 0 the label hides itself after that many real seconds.
  void ShowCustom(std::string_view customRank, double lifeTime = 0);

  void ShowPokerHandRank(const CardHand& rank, bool isThreeCard = false);
  void ShowCrazyFourPokerRank(const CardHand& hand);
  void ShowNoFlopPineappleRank(const CardHand& hand);

  void ShowHighCardFlushRank(const HighCardFlushCardHand& hand);
  void ShowHighCardFlushRank(int count);
  void ShowHighCardFlushStraightFlushHand(int count);
  // `count` is the longest flush of a hand that has lost.
  void ShowFlushRushRank(MisStudFlushRushWinType winType, int count);

  // Counts the player's blackjacks and busts. `isForceShowPoint` gives a bust as its points.
  void ShowBlackjackRank(const BlackjackHandRank& rank, bool isUser, GameType gameType,
                         bool isForceShowPoint = false);
  void ShowNoBlackjack() { ShowCustom("No Blackjack"); }
  void ShowBlackjackString() { ShowCustom("Blackjack"); }
  // These two count the hand as well, each time that they show it.
  void ShowThreeCardBlackjackAcePlusWinType(ThreeCardBlackjackAcePlusWinType winType);
  void ShowBanLuckRank(const BanLuckHandInfo& handInfo);
  // Changes in place, without the slide.
  void ShowBaccaratHankRank(int point);

  void Dissmiss() { SetActive(false); }
  // Greys the label beside a beaten hand, and brings it back to its own colours, each over a
  // quarter of a second at the table's speed, or at once. A label shown anew has its own colours.
  void DoBlackOut(bool isAnim = true);
  void DoNormal();
  // A label that fades in fades out over the same time, or over its own fade-out time, at the
  // table's speed, and then hides.
  void FadeOut();
  // A label faded out comes back as it was, its name and look unchanged, over its fade-out time.
  void FadeBackIn();
  // Later slides end this far above the label's place in the scene.
  void ChangeEndPosY(double newValue) { _endOffset.y = newValue; }
  // A table whose player may turn the naming of hands off asks this before each showing: while
  // it says no, every way of bringing the label up, a new name, a fade back or a greying, leaves
  // it hidden.
  void NamesWhile(std::function<bool()> isNaming) { _isNaming = std::move(isNaming); }

 protected:
  // A label that fades in over this many seconds, at the table's speed, where others slide.
  std::optional<double> _fadeInTime;
  // A fading label that fades out over this many seconds rather than its fade-in time.
  std::optional<double> _fadeOutTime;
  // A fading label given a new name while it stands writes it in place, rather than fading in
  // again from clear.
  bool _writesInPlace = false;

 private:
  void ShowText(std::string_view text);
  bool IsNaming() const { return !_isNaming || _isNaming(); }
  // A name held back stays hidden, rather than bringing back the last one it had.
  void Unname();
  bool IsNamed() const { return IsNaming() && !_isUnnamed; }

  Vec2 _endOffset;
  Task _autoHide;
  bool _isDimmed = false;
  std::function<bool()> _isNaming;
  bool _isUnnamed = false;
};

}  // namespace quenby
