// The bets of Nine Card Fortune Flush, what each pays, and what its engine tells the table.
#pragma once

#include "cards/high_card_flush_hand_ranker.h"
#include "cards/side_bet_result.h"
#include "table/rules/lone_hand.h"

namespace quenby {

// The four bets before the deal, offered as Ante, First 3, Player's 6, 9 Card Bonus; then the
// raise.
enum class NineCardFortuneFlushBettingPhase { Ante, Player6, First3, NineCardBonus, Raise };

// Every bet is judged by the length of the longest one-suit group of the chosen colour among its
// cards: the two suits of a colour never add up. Each row is keyed by the shortest length that
// earns it, longest first; a length below every row loses.
inline const LoneHandPays NINE_CARD_FIRST3_PAYS{PayTable<int>{{3, 5}, {2, 2}}};
inline const LoneHandPays NINE_CARD_PLAYER6_PAYS{PayTable<int>{{4, 3}, {3, 2}}};
inline const LoneHandPays NINE_CARD_BONUS9_PAYS{
    PayTable<int>{{9, 5000}, {8, 1000}, {7, 100}, {6, 20}, {5, 10}}};
// The ante and the raise, after a raise: each wins 1 to 1, and three cards return both.
inline const LoneHandPays NINE_CARD_ANTE_PAYS{PayTable<int>{{4, 1}, {3, 0}}};

inline constexpr int NINE_CARD_COUNT = 9;
inline constexpr int NINE_CARD_FIRST3_COUNT = 3;

// The length that the pays look up: the scoring flush's card count, 0 without a card of the
// colour.
inline int ColourFlushLength(const HighCardFlushCardHand& hand) {
  return static_cast<int>(hand.HighestFlush().size());
}

// A side bet and the group of cards that decided it. Nothing staked leaves it empty.
struct NineCardSideBetResult : SideBetResult {
  HighCardFlushCardHand hand;
};

// The deal: the nine cards in the order drawn, of which the table shows the first three, and the
// First 3 bet, settled at once.
struct NineCardStartModel {
  CardIds listUserCard;
  NineCardSideBetResult first3;
};

// The end of the hand, with every bet settled.
struct NineCardEndModel {
  CardIds listComCard;  // cards 4 to 9
  bool isRaise = false;
  NineCardSideBetResult player6;
  NineCardSideBetResult bonus9;
  HighCardFlushCardHand anteHand;  // all nine cards
};

}  // namespace quenby
