// The bets of Texas Hold'em Bonus, and what its engine tells the table.
#pragma once

#include "cards/card_hand_comparer.h"
#include "games/holdem_dealer/shared/hole_card_bonus.h"
#include "table/rules/poker_bonuses.h"

namespace quenby {

// The four bets before the deal, then the three that are decisions.
enum class MorvaneBettingPhase { Ante, Bonus, C5, SixCard, FlopBet, TurnBet, RiverBet };

using PokerVMBonusBetWinType = HoleCardWinType;

// The side bets are settled together when the hand ends, folded or not.
struct MvSideBetResults {
  struct Bonus : SideBetResult {
    PokerVMBonusBetWinType winType = PokerVMBonusBetWinType::Loss;
  };
  struct C5 : SideBetResult {
    CardHand hand;
  };

  Bonus bonus;
  SixCardBonusResult sixCard;
  C5 c5;
};

// A showdown. What each main bet won is in the round.
struct PokerVMGameResultModel {
  CardHandCompareResult compareResult;
  CardHand userHandRank;
  CardHand dealerHandRank;
  MvSideBetResults sideBets;
};

}  // namespace quenby
