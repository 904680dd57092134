// The bets of Three Card Blackjack, and what its engine tells the table at the deal.
#pragma once

#include "cards/blackjack/three_card_blackjack_ranker.h"

namespace quenby {

// The two bets before the deal, then the raise.
enum class ThreeCardBlackjackBettingPhase { Ante, AcePlus, Play };

struct ThreeCardBlackjackDeal {
  CardIds listUserCard;
  CardIds listDealerCard;                   // The first is dealt face up.
  ThreeCardBlackjackHandRank userHandRank;  // With the Ace Plus kind, when that bet was placed.
  ThreeCardBlackjackAcePlusResult acePlus;
};

}  // namespace quenby
