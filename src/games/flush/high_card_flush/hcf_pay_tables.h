// What the High Card Flush table's bets pay, for the engine and the pay panel alike. Rows are keyed
// by the number of cards, longest first.
#pragma once

#include "cards/flush_rush_rating.h"
#include "cards/pay_table.h"
#include "table/settings/options.h"

namespace quenby {

namespace HighCardFlushOptions {
// The Flush bet, by the length of the player's highest flush.
PayTableOption<int> FlushPays();
}  // namespace HighCardFlushOptions

inline const PayTable<int> HCF_STRAIGHT_FLUSH_PAYS{{7, 8000}, {6, 1000}, {5, 100}, {4, 60}, {3, 7}};
// Seven cards and more pay alike.
inline const PayTable<int> HCF_SECOND_CHANCE_PAYS{{7, 1000}, {6, 500}, {5, 50}, {4, 20}};
// Chase The Flush: paid on the ante by the player's flush, when the player wins.
inline const PayTable<int> HCF_XTRA_PAYS{{7, 250}, {6, 20}, {5, 5}, {4, 1}};

// Seven cards first, four last.
inline constexpr FlushRushPayList HCF_FLUSH_RUSH_STRAIGHT_FLUSH_PAYS{1000, 500, 100, 15};
inline constexpr FlushRushPayList HCF_FLUSH_RUSH_FLUSH_PAYS{300, 20, 9, 4};
inline constexpr FlushRushPayList HCF_SAME_SUIT_STRAIGHT_FLUSH_PAYS{500, 500, 100, 20};
inline constexpr FlushRushPayList HCF_SAME_SUIT_FLUSH_PAYS{300, 50, 5, 1};

// Flush Rush returns the three antes times this plus the rate.
inline constexpr int HCF_FLUSH_RUSH_BASE = 5;

}  // namespace quenby
