// What the Horse Race table is made of: the horses and the cards that move them, the chips on each
// horse, the four lanes with the finish line, and the suit signs that count the start cards into
// each horse's payout.
#pragma once

#include <array>

#include "games/race/horse_race/horse_race_records.h"
#include "table/cards/base_card_controller.h"
#include "table/chips/base_chip_controller.h"

namespace quenby {

// The four aces race; the start cards set the rates, and each race card moves its suit one step.
class HorseRaceCardController : public BaseCardController {
 public:
  explicit HorseRaceCardController(Node scene);

  // The horses come out to their resting points and turn face up.
  Sequence AnimFirstStart();
  Sequence AnimStartGame(CardIds listCardID);
  void BlackoutStartGameCard(int index);
  Sequence AnimMoveStartCardToTrap();
  // One race card lands a step ahead of its horse, which moves onto it; the eighth of a suit lands
  // on the finish point.
  Sequence AnimDealCardRace(int cardId, bool isCardwin);
  void ShowWinLose(CardSuit suitWin);
  Sequence AnimEndGame();

 private:
  CardView& Horse(CardSuit suit) { return *_horses[static_cast<int>(suit)]; }
  // A card that stands still while the table is paused.
  CardView& TakeCard(int id);
  void TurnUp(CardView& card, bool willPlaySound = true) const;

  std::array<Node, HORSE_COUNT> _transOrigin;
  std::array<Node, HORSE_COUNT> _transRace;
  std::array<Node, HORSE_COUNT> _transWin;
  Node _dockerRaceTrans = Find("raceDocker");
  std::vector<Node> _listCardDealStartGameTrans;
  double _raceSpacingX;
  std::array<CardView*, HORSE_COUNT> _horses{};
  std::array<int, HORSE_COUNT> _currentCardCountCardSuit{};
  CardViews _listCardStartGame;
};

class HorseRaceChipController : public BaseChipController {
 public:
  explicit HorseRaceChipController(Node scene);

  // Three equal stacks from 3 chips on, one stack below.
  void AddChipBet(CardSuit suit, Decimal betMoney);
  // Pays a stack for each time the horse pays, in a row in its lane, 0.3 s apart at the table's
  // pace, and waits until the last has landed.
  Sequence AddChipWinAtSuit(CardSuit suit, int winMultiplier, Decimal winMoney);
};

// The lanes, lit for the winner and dimmed for the others, and the finish line.
class HorseRaceMiscController : public BaseUiController {
 public:
  explicit HorseRaceMiscController(Node scene);

  void ResetFirstStart();
  void AnimShowLine();
  void ShowWinnerHorse(CardSuit suit);
  void Reset();

 private:
  struct Lane {
    Node blackout;
    Node track;
    Node win;
  };

  static constexpr double FADE_TIME = 0.4;

  std::array<Lane, HORSE_COUNT> _lanes;
  Node _finishLine = Find("finishLine");
};

// The payout texts of the horses, and the suit sign that flies from each start card to its text.
class HorseRaceIconAnimator : public BaseUiController {
 public:
  explicit HorseRaceIconAnimator(Node scene, HorseRaceCardController& cards);

  Sequence AnimStartGame(CardIds listCard, HorsePayouts payoutRate);
  void StopAnimStartGame();
  void ShowPayoutInfo();
  void HideListPayout();

  // "Suit appear : 2" over "Payout: 3:1".
  static std::string PayoutText(int count, int rate);

 private:
  Sequence FlyIcon(int index, CardSuit suit);
  void SetText(CardSuit suit, int count);

  static constexpr double TIME_FADE = 0.4;

  HorseRaceCardController& _cards;
  std::array<Node, HORSE_RACE_START_CARDS> _listIcon;
  std::array<Node, HORSE_RACE_START_CARDS> _listCardPos;
  std::array<Node, HORSE_COUNT> _suitTrans;
  std::array<Text, HORSE_COUNT> _texts;
  std::array<int, HORSE_COUNT> _suitCount{};
  HorsePayouts _payoutRate;
  Task _flights;
};

}  // namespace quenby
