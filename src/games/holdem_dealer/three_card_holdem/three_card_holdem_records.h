// The bets of Three Card Hold'em, what the Pair bet pays, and what the engine tells the table.
#pragma once

#include "cards/card_hand_comparer.h"
#include "cards/pay_table.h"

namespace quenby {

// The two bets before the deal, then the two that are decisions.
enum class ThreeCardHoldemBettingPhase { Ante, Pair, FlopBet, RiverBet };

// What the player's hole cards are to the Pair bet.
enum class PairBetWinType { AkSuited, Aces, Kings, OtherPair, Suited, Loss };

inline const PayTable<PairBetWinType> THREE_CARD_HOLDEM_PAIR_PAYS{
    {PairBetWinType::AkSuited, 30}, {PairBetWinType::Aces, 20},  {PairBetWinType::Kings, 10},
    {PairBetWinType::OtherPair, 4}, {PairBetWinType::Suited, 1},
};

// A showdown. What each bet won is in the round.
struct ThreeCardHoldemGameResultModel {
  CardHandCompareResult compareResult;
  CardHand userHandRank;
  CardHand dealerHandRank;
  bool isDealerQualified;
};

}  // namespace quenby
