// The engine of three-card hold'em against the dealer. Each side has two hole cards and the best
// three of them and a board of three; the ante comes before the deal, one ante more may be bet
// with one board card up (or the hand folded), and one more with two up (or checked). The dealer
// qualifies with a pair of fours: below it, a winning hand's ante is returned without winnings.
#pragma once

#include "table/rules/base_game_server_poker.h"
#include "table/rules/morvane_round.h"
#include "table/rules/poker_vm_start_game_model.h"
#include "table/rules/three_card_holdem_bets.h"

namespace quenby {

class BaseGameServerThreeCardHoldem : public BaseGameServerPoker {
 public:
  // The table's names for the bets that these rules settle.
  struct Spots {
    SpotId ante;
    SpotId pair;
    SpotId firstRaise;
    SpotId secondRaise;
  };

  static constexpr int BOARD_CARDS = 3;

  // A bet on either decision, a check on the second, a fold on the first; where the rules answer
  // every decision, a check on the first and a fold on the second too. Between hands, and where it
  // is not on offer, each is ignored.
  void RequestBet();
  void RequestCheck();
  void RequestFold();

  // Turn at the first decision, River at the second.
  MorvaneRound GetCurrentRound() const { return _currentRound; }
  // What either decision's bet costs.
  Decimal GetBetMoney() const { return _round.StakeOn(_spots.ante); }

 protected:
  explicit BaseGameServerThreeCardHoldem(Spots spots) : _spots(spots) {}

  // Begins a hand, draws the player's two cards, the dealer's two and the board in that order, and
  // settles the pair bet. False, with nothing drawn, when no hand begins.
  [[nodiscard]] bool DealHoldem(const Stakes& stakes);
  // Ends the hand at once, as a fold does.
  void Fold();

  // The best three of these hole cards and the first `boardCount` cards of the board.
  CardHand BestHand(const CardIds& holeCards, int boardCount) const;
  CardHand BestUserHand(int boardCount) const { return BestHand(_cards.listUserCard, boardCount); }
  // Both best hands of the whole board, compared.
  ThreeCardHoldemGameResultModel CompareHands() const;
  PairBetWinType PairWinType() const { return GetPairBetWinType(_cards.listUserCard); }
  // Decides the jackpot on the player's hole cards and the whole board.
  void DecideJackpotOnBoard() {
    DecidePokerJackpot(_cards.WithBoard(_cards.listUserCard, BOARD_CARDS));
  }

  // What the table hears. Each comes after the money has moved, with the player's best hand so far.
  virtual void OnRiverRound(CardHand userHand) = 0;
  virtual void OnShowdown(ThreeCardHoldemGameResultModel model) = 0;
  virtual void OnFold() = 0;
  // Before a fold or a showdown ends the hand, for the bets that the last board decides.
  virtual void BeforeFinish(bool isFold) { (void)isFold; }
  // Whether a check is taken at the first decision, going on without a bet, and a fold at the
  // second, though the table offers neither.
  virtual bool AnswersEveryDecision() const { return false; }

  PokerVMStartGameModel _cards;

 private:
  void NextStreet();
  void Showdown();
  void Finish(bool isFold);

  Spots _spots;
  MorvaneRound _currentRound = MorvaneRound::Entry;
};

}  // namespace quenby
