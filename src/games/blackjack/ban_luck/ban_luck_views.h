// The views of the Ban Luck table: the five computer seats, their cards beside the banker's, and
// the seats' chips. They decide nothing: the table calls them in the order of play.
#pragma once

#include <array>
#include <functional>

#include "app/widgets/hand_rank_item.h"
#include "app/widgets/rich_text_item.h"
#include "games/blackjack/ban_luck/ban_luck_records.h"
#include "table/cards/base_card_controller.h"
#include "table/chips/base_chip_controller.h"

namespace quenby {

// One computer seat (QML: BanLuckSeat): its name, its own pictures of its cards, what it has bet
// and shows, its result and its special hand, and the button that reveals it.
class BanLuckComputerSeat : public BaseUiController {
 public:
  BanLuckComputerSeat(Node node, int comID, std::function<void(int)> onReveal);

  void Reset();
  void ShowBet(Decimal money);
  // `shown` cards of the hand are dealt. The first shows its face, and with `isRevealed` every card
  // does and the rank is told too. Pictures past `shown` stay as they were.
  void ShowCards(const BanLuckHandInfo& hand, size_t shown, bool isRevealed);
  // From the banker's side.
  void ShowResult(BanLuckHandCompareResult result);
  void DoNormalEffect() { Fade(GetNode(), 1, 0.25 * _speed); }
  void DoHightLight() { DoNormalEffect(); }
  void DoBlackout() { Fade(GetNode(), 0.5, 0.25 * _speed); }
  void ToggleRevealButton(bool willShow) { _revealButton.SetActive(willShow); }
  // Nothing for an ordinary hand.
  Sequence ShowSpecialHandItem(BanLuckHandInfo hand);

 private:
  void UpdateData();

  const int _comID;
  Text _name = Find<Text>("seatName");
  Text _infoText = Find<Text>("seatInfo");
  Button _revealButton;
  HandRankItem _result{Find("seatResult")};
  RichTextItem _specialHandItem{Find("seatBanner")};
  // Each picture's place, shown as its card is dealt, and the card drawn in it.
  std::array<Node, 5> _images;
  std::array<CardView*, 5> _listCards{};
  std::string _bet;
  std::string _point;
  std::string _cards;
};

// The waiting text of the seats' turns, whose dots come and go until it is dismissed.
class BanLuckComTurnTextAnimation : public BaseUiController {
 public:
  using BaseUiController::BaseUiController;

  void AnimWaiting();
  void Dismiss() { SetActive(false); }
  // Its dots come and go faster as the factor grows, whether the seats' own pace or the table's.
  void SetSpeed(double speed) override {
    BaseUiController::SetSpeed(speed);
    _rate = _speed;
  }

 private:
  Sequence Loop();

  double _rate = 1;
  Text _text = Find<Text>("waitingWords");
  Task _loop;
};

// The seats' cards on the felt, on CardRows of five named seat0Cards to seat4Cards, where they lie
// face down until a seat is revealed; and the banker's on dealerCards.
class BanLuckCardController : public BaseCardController {
 public:
  explicit BanLuckCardController(Node scene);

  // Two cards to each seat in turn, then two to the banker, all face down. `onSeatDealt` runs as
  // each seat's second card is on its way.
  Sequence AnimateStartGame(std::vector<CardIds> seatCards, CardIds bankerCards,
                            std::function<void(int)> onSeatDealt);
  // Turns the banker's cards that are still face down, one after another.
  Sequence ShowUserCard();
  Sequence DealUserCard(int id);
  void DealCardToComputer(int seat, int id);
  // Takes every card off the table at once.
  void Reset();
  Sequence AnimShowComputerCard(int seat);
  Sequence AnimMoveAllCardToPotBanLuck();

 private:
  // Where the card at `index` of a row of `count` lies.
  Vec2 BankerPlace(size_t index, size_t count) const;

  Node _bankerRow;
  std::vector<Node> _seatRows;
  std::array<CardViews, BAN_LUCK_MAX_COM> _listComCard;
};

// A seat's chips come from its own stack, and its winnings from the banker's.
class BanLuckChipController : public BaseChipController {
 public:
  explicit BanLuckChipController(Node scene);

  // A pile lands on flights of the same length whatever the table's speed, which sets only the
  // gaps between its chips; a seat's chips leave at the table's speed.
  void SetSpeed(double speed) override;

  void AddChipBetComputer(int seat, Decimal money);
  // One more bet beside it for a factor of 2, two more for 3.
  void AddChipBetAdditionalComputer(int seat, Decimal money, int factor);
  void AddChipWinComputer(int seat, Decimal money);
  void MoveChipOfSeatToOwner(int seat);
  void MoveChipOfSeatToUser(int seat);

 private:
  Vec2 SeatPos(int seat) const { return PositionOf(_seatStacks.at(seat)); }
  void MoveChipOfSeatTo(int seat, Vec2 pos, bool isChipWin);

  std::vector<Node> _seatStacks;
  double _tableSpeed = 1;
};

}  // namespace quenby
