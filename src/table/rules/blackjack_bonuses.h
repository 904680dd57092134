// How the shared blackjack side bets come out, and the pays that the player cannot choose.
#pragma once

#include "cards/blackjack/blackjack_side_bets.h"
#include "cards/pay_table.h"

namespace quenby {

inline const PayTable<Blackjack213WinType> PAYS_213{
    {Blackjack213WinType::StraightFlush, 30},
    {Blackjack213WinType::ThreeOfKind, 20},
    {Blackjack213WinType::Straight, 10},
    {Blackjack213WinType::Flush, 5},
};

inline const PayTable<BlackjackHot3WinType> HOT_3_PAYS{
    {BlackjackHot3WinType::ThreeSevens, 100}, {BlackjackHot3WinType::Suited21, 20},
    {BlackjackHot3WinType::Point21, 4},       {BlackjackHot3WinType::Point20, 2},
    {BlackjackHot3WinType::Point19, 1},
};

// By the dealer's final total.
inline const PayTable<int> PUSH_22_PAYS{{22, 11}};

Blackjack213WinType Get213WinType(CardIds threeCards);
BlackjackAnyPairWinType GetAnyPairWinType(Card first, Card second);
BlackjackHot3WinType GetHot3WinType(const CardIds& threeCards);
BlackjackMatchTheDealerKind GetMatchTheDealerKind(Card first, Card second, Card dealerCard);

}  // namespace quenby
