// What Four Card Poker's bets pay. The Ace Up and Ace Baby tables are the player's choice, the rest
// is fixed; the same rows settle the bets and fill the pay panel.
#pragma once

#include "cards/pay_table.h"
#include "games/four_card/four_card_records.h"
#include "table/settings/options.h"

namespace quenby {

// All five cards of one colour.
inline constexpr int PRIME_PAY = 6;

// The ante bonus of Standard, the bad beat and the copy bonus of Four Card Prime, in antes.
inline const PayTable<FourCardPokerBonusWinType> FOUR_CARD_BONUS_PAYS{
    {FourCardPokerBonusWinType::FOUR_KIND, 25},
    {FourCardPokerBonusWinType::STRAIGHT_FLUSH, 20},
    {FourCardPokerBonusWinType::THREE_KIND, 2},
};

// In antes, paid at the discard.
inline const PayTable<NoFlopPineappleAnteBonusWinType> NO_FLOP_PINEAPPLE_ANTE_BONUS_PAYS{
    {NoFlopPineappleAnteBonusWinType::FOUR_KIND, 40},
    {NoFlopPineappleAnteBonusWinType::STRAIGHT_FLUSH, 20},
    {NoFlopPineappleAnteBonusWinType::STRAIGHT, 10},
    {NoFlopPineappleAnteBonusWinType::FLUSH, 1},
};

extern const PayTable<NoFlopPineapplePocketPairWinType> POCKET_PAIR_PAYS;

// The raise of No Flop Pineapple, and the largest at the other two.
inline constexpr int NO_FLOP_PINEAPPLE_RAISE = 2;
inline constexpr int FOUR_CARD_MAX_RAISE = 3;

namespace FourCardOptions {

SwitchOption AceUpBet();
SwitchOption AceBabyBet();
SwitchOption PrimeBet();
SwitchOption PocketPairBet();
PayTableOption<FourCardPokerAceUPWinType> AceUpPays();
PayTableOption<FourCardPokerAceBabyWinType> AceBabyPays();

}  // namespace FourCardOptions
}  // namespace quenby
