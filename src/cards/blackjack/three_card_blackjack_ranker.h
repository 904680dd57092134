// The hands of three-card blackjack: the best that two or three of a player's cards make, the Ace
// Plus bet on those cards, and how a raised hand settles against the dealer's three.
#pragma once

#include "cards/blackjack/blackjack_hand_ranker.h"
#include "cards/blackjack/blackjack_side_bets.h"
#include "cards/pay_table.h"

namespace quenby {

struct ThreeCardBlackjackHandRank : BlackjackHandRank {
  CardIds listHighestCard;  // The two or three cards that make the value.
  ThreeCardBlackjackAcePlusWinType acePlusWinType = ThreeCardBlackjackAcePlusWinType::No_Ace;
};

inline const PayTable<ThreeCardBlackjackAcePlusWinType> ACE_PLUS_PAYS{
    {ThreeCardBlackjackAcePlusWinType::AAA, 100}, {ThreeCardBlackjackAcePlusWinType::AAT, 25},
    {ThreeCardBlackjackAcePlusWinType::AAx, 15},  {ThreeCardBlackjackAcePlusWinType::ATT, 6},
    {ThreeCardBlackjackAcePlusWinType::ATx, 3},   {ThreeCardBlackjackAcePlusWinType::Axx, 1},
};

// A raised hand's result, and what each of its two bets wins to one: 1, 0 for a push, -1.
struct ThreeCardBlackjackShowdownPays {
  BlackjackResult result = BlackjackResult::LOSE;
  int ante = -1;
  int raise = -1;
  bool isDealerQualified = false;
};

namespace ThreeCardBlackjackRanker {

// An ace with a ten-valued card is a natural wherever they lie; all three cards count only when
// they beat every pair among them.
ThreeCardBlackjackHandRank GetHandRank(const CardIds& threeCards);
ThreeCardBlackjackAcePlusWinType GetAcePlusType(const CardIds& threeCards);
// At 17 or more, or with a natural.
bool IsDealerQualified(const BlackjackHandRank& dealer);
// A dealer who does not qualify pushes the raise, and the ante too unless the player holds a
// natural; two naturals win for the player.
ThreeCardBlackjackShowdownPays Showdown(const BlackjackHandRank& user,
                                        const BlackjackHandRank& dealer);

}  // namespace ThreeCardBlackjackRanker
}  // namespace quenby
