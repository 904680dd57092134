// The rules of three-card hold'em against the dealer that every such table shares: the bet on the
// player's two hole cards and what it pays, and what a showdown tells the table.
#pragma once

#include "cards/card_hand_comparer.h"
#include "cards/pay_table.h"

namespace quenby {

// What the player's hole cards are to the pair bet.
enum class PairBetWinType { AkSuited, Aces, Kings, OtherPair, Suited, Loss };

inline const PayTable<PairBetWinType> THREE_CARD_HOLDEM_PAIR_PAYS{
    {PairBetWinType::AkSuited, 30}, {PairBetWinType::Aces, 20},  {PairBetWinType::Kings, 10},
    {PairBetWinType::OtherPair, 4}, {PairBetWinType::Suited, 1},
};

PairBetWinType GetPairBetWinType(const CardIds& hole);

// A showdown. What each bet won is in the round.
struct ThreeCardHoldemGameResultModel {
  CardHandCompareResult compareResult;
  CardHand userHandRank;
  CardHand dealerHandRank;
  bool isDealerQualified;
};

}  // namespace quenby
