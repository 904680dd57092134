// The cards of a poker table against computer players: dealt into the seats' slots and onto the
// board, turned, dimmed, folded away and lit at the showdown. Times are at normal speed.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "games/poker_players/shared/poker_seat_controller.h"
#include "table/cards/base_card_controller.h"

namespace quenby {

class PokerCardController : public BaseCardController {
 public:
  PokerCardController(Node scene, PokerSeatController& seats);

  // The last is the pause between two cards of the sweep after a hand.
  void SetTimeConstant(double timeCardMove, double timeCardShow, double timeBetweenSweptCards);
  // Into the seat's slot `cardIndex`; face up turns over as it lands. It flies from `from`, such
  // as the dealer's seat, or else from the shoe, two frames after it is taken.
  void DealCardToSeat(int seat, int cardID, int cardIndex, bool faceUp, Node from = {});
  // Onto the next place of the board, where it turns face up.
  void DealCommunityCard(int cardID, Node from = {});
  // Turns the seat's card in this slot face up, over or at once.
  void RevealCard(int seat, int cardIndex, bool flips = true);
  // Swaps two cards of a seat at once, so that the one shown lies where the table shows cards.
  void SwapSeatCards(int seat, int first, int second);
  // Gives the seat's cards these faces and turns them up.
  void UpdatePlayerCard(int seat, const CardIds& ids);
  // Dims the seat's card of this id, a hole card that only its owner sees.
  void DoBlackoutCardAtSeat(int seat, int cardID);
  // A folded hand darkens card by card. Where the table keeps folded hands at their seats, the
  // cards that show their faces turn down first; elsewhere a computer's then fly into the pot,
  // and the human's stay before him.
  void FoldCardAtSeat(int seat) { AnimFoldCardAtSeat(seat); }
  void KeepFoldedCardsAtSeat() { _foldsAtSeat = true; }
  // A computer's shown hand gathers where it lay and fans out there, wider and larger, beside his
  // portrait; the human's stays.
  Sequence MoveCardGroupToMiddle(int seat);
  // The winner's cards grow by `growth` over `seconds`, away from his portrait; they keep that
  // size until the next winner is shown or the table is cleared.
  void GrowSeatCards(int seat, double growth, double seconds);
  // The grown cards take back their size and place at once.
  void RestoreGrownCards();
  // Every card on the table, the seats' and the board's, takes its normal look at once, without
  // its marks and badges.
  void ResetLook();
  // Badges the seat's cards and the board's for the halves of a pot that they play in: "HIGH"
  // over the head of each of `high`, "LOW" at the foot of each of `low`, none on the rest.
  void ShowBadges(int seat, const CardIds& high);
  // How a table shows a hand's best cards, at normal speed: each of the seat's cards and then
  // each of the board's dims `dimGap` after the one before, at once or fading; after `pause`
  // the cards that make the hand light one by one, `lightGap` apart.
  struct ShowcasePace {
    double dimGap = 0.1;
    bool fades = false;
    double pause = 0.5;
    bool pauseFollowsSpeed = true;
    double lightGap = 0.14;
  };
  // Frames the cards that make the seat's hand, `best`, in the order given, on the board too,
  // and dims the rest.
  Sequence AnimShowcase(int seat, CardIds best, ShowcasePace pace);
  const CardViews& SeatCards(int seat) { return _seatCards[seat]; }
  // Sweeps the table, and forgets every seat's cards. The cards go back seat by seat, each seat's
  // in the order dealt, then the board's; each card is gone as it lands and the sweep ends with
  // the last landing.
  Sequence MoveAllCardToPot();
  // The swept cards go into the tray, rather than back into the shoe.
  void SweepIntoTray() { _sweepsIntoTray = true; }
  // The hole cards fly to the seats without the deal's sound.
  void DealHoleCardsSilently() { _dealsHoleCardsSilently = true; }
  // A dealt card's flight, a fold's darkening and the pause between two swept cards slow down and
  // speed up with the table's speed twice over; the sweep's flights, and the seats' time to clear,
  // once.
  void FollowSpeedTwice() { _followsSpeedTwice = true; }
  // Each card dealt turns over in the show time, slowed by the table's speed this many times over,
  // where otherwise it takes a card's own flip time.
  void FlipAtPace(int timesSpeed) { _flipTimesSpeed = timesSpeed; }
  // How long the seats are given to clear as a sweep started now runs: the pauses, one card's
  // flight and the pause that follows it.
  double SweepTime() const {
    const double count = static_cast<double>(CardsOnTable().size());
    return (count * _timeCardMove * _sweepGap + _timeCardMove + _sweepPause) * _speed;
  }
  // A pause after the sweep, at the table's pace, before the table is cleared.
  void SetSweepPause(double seconds) { _sweepPause = seconds; }
  void ResetTable();

 private:
  Sequence AnimFoldCardAtSeat(int seat);
  Sequence FlyToSeat(CardView& card, Node place, bool faceUp, std::function<void()> landed);
  // A card as it is taken for a deal, with the flip time of the table's pace.
  CardView& Take(int cardID);
  double Paced(double seconds) const {
    return seconds * _speed * (_followsSpeedTwice ? _speed : 1);
  }

  PokerSeatController& _seats;
  Node _pot;
  double _timeCardShow = 0.5;
  double _sweepPause = 0;
  bool _foldsAtSeat = false;
  bool _sweepsIntoTray = false;
  bool _dealsHoleCardsSilently = false;
  bool _followsSpeedTwice = false;
  std::optional<int> _flipTimesSpeed;
  std::map<int, CardViews> _seatCards;
  std::vector<Sequence> _deals;
  CardViews _board;
  Node _boardRow;
  Node _shoe;
  struct Grown {
    CardView* card;
    Vec2 position;
    double scale;
    Tween move, grow;
  };
  std::vector<Grown> _grown;
};

}  // namespace quenby
