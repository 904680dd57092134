// The money of a three-card blackjack hand, for every table that deals one: the Ace Plus bet at the
// deal, and the ante with its raise at the showdown. Each engine names its own spots.
#pragma once

#include "cards/blackjack/three_card_blackjack_ranker.h"
#include "table/rules/round.h"

namespace quenby {

struct ThreeCardBlackjackSpots {
  SpotId ante;
  SpotId raise;
};

// What the table shows at the end. The wins leave out the stakes; a bet that did not win shows 0.
struct ThreeCardBlackjackShowdown {
  ThreeCardBlackjackHandRank dealerHandRank;
  ThreeCardBlackjackHandRank userHandRank;
  BlackjackResult result = BlackjackResult::LOSE;
  bool isRaise = false;
  Decimal anteWinMoney;
  Decimal playWinMoney;
  bool isDealerQualified = false;
  bool isDraw = false;
};

// A bet without a stake is left alone and reads as no ace.
ThreeCardBlackjackAcePlusResult SettleAcePlus(Round& round, SpotId acePlus,
                                              const CardIds& userCards);

// A raise stakes as much again as the ante before both are settled; a fold loses the ante.
ThreeCardBlackjackShowdown SettleThreeCardShowdown(Round& round, ThreeCardBlackjackSpots spots,
                                                   const CardIds& userCards,
                                                   const CardIds& dealerCards, bool isRaise);

}  // namespace quenby
