// The base of the poker engines that offer the six-card bonus, the three-card bonus or the jackpot.
#pragma once

#include <utility>

#include "cards/card_hand_comparer.h"
#include "cards/pay_table.h"
#include "table/rules/base_game_server.h"
#include "table/rules/poker_bonuses.h"

namespace quenby {

class BaseGameServerPoker : public BaseGameServer {
 public:
  // The pay tables that the player has chosen.
  void SetSixCardPays(PayTable<int> pays) { _sixCardPays = std::move(pays); }
  void SetThreeCardPays(PayTable<int> pays) { _threeCardPays = std::move(pays); }

 protected:
  // Settles a bet on beating the dealer: a win pays `payOut` to one, where 0 returns the stake.
  void SettleShowdown(SpotId spot, CardHandCompareResult result, Decimal payOut = 1);

  // Each settles the bet on `spot`. Without a stake there, nothing is ranked and nothing is drawn.
  // `willGetNewCard` completes five cards with one more from the shoe.
  SixCardBonusResult GetResultSixCard(CardIds listCard, SpotId spot, bool willGetNewCard);
  ThreeCardBetResult GetResultThreeCard(const CardIds& listCard, SpotId spot);

  // Decides the jackpot on the best five of these cards.
  void DecidePokerJackpot(const CardIds& listCard);

 private:
  PayTable<int> _sixCardPays;
  PayTable<int> _threeCardPays;
};

}  // namespace quenby
