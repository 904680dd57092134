// The base of the blackjack engines that share one set of side bets. Each operation settles the bet
// on its spot of Spanish21BetingPhase; the engine decides when.
#pragma once

#include "cards/blackjack/blackjack_pay_tables.h"
#include "table/rules/base_game_server.h"

namespace quenby {

class BaseGameServerBlackjack : public BaseGameServer {
 public:
  void SetPayTables(const BlackjackPayTables& payTables) { _payTables = payTables; }

 protected:
  // `dealerCard` is the up card, or the hole card when `isUpCard` is false.
  BlackjackMatchDealerResult GetMatchDealerResult(int userCard0, int userCard1, int dealerCard,
                                                  bool isUpCard);
  Blackjack213Result Calculate213Result(int userCard0, int userCard1, int dealerCard);
  BlackjackAnyPairResult CalculateAnyPairResult(int userCard0, int userCard1);
  BlackjackHot3Result CalculateHot3Result(int userCard0, int userCard1, int dealerUpCard);
  BlackjackBetTheBust CalculateBetTheBustResult(int dealerUpCardID, bool isDealerBust);
  // Plays its own copy of the dealer's hand out to 17, whether or not the bet was placed.
  BlackjackPush22Result CalculatePush22Result(CardIds listDealerCard);
  // Where the cards of that copy come from.
  virtual int DrawPush22Card();

  BlackjackPayTables _payTables;

 private:
  template <class Result, class WinType>
  Result SettleSideBet(SpotId spot, WinType winType, const PayTable<WinType>& pays);
};

}  // namespace quenby
