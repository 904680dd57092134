// The flush family's five variants. Four are played at the High Card Flush table and one at Nine
// Card Fortune Flush; both tables offer all five and store the choice under one shared key, so
// choosing the other table's variant opens that table.
#pragma once

#include <optional>

#include "table/settings/variants.h"

namespace quenby {

enum class HighCardflushVariant {
  HIGH_CARD_FLUSH = 0,
  NINE_CARD_FORTUNE_FLUSH = 1,
  FLUSH_RUSH = 2,
  KEEP_IT_STRAIGHT = 3,
  CHASE_THE_FLUSH = 4,
};

inline constexpr int FLUSH_VARIANT_COUNT = 5;

// The table that plays a variant; numbers outside the list have none.
std::optional<GameType> FlushVariantTable(int variant);

// One list for both tables, stored under the bare "GameVariantOption". A stored 1 opened at High
// Card Flush reads as its plain game.
TableVariants FlushVariants();

}  // namespace quenby
