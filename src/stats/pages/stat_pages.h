// What each of the three layouts shows for a game, and what its reset clears.
#pragma once

#include "stats/pages/stat_row.h"
#include "stats/reporters/base_stat_reporter.h"

namespace quenby::StatPages {

// The multi-game panel: the game's standard variant.
StatRows MultiGame(GameType game);

// The single-game panel: all the game's variants together. A game without a page of its own
// there has no rows.
bool HasSingleGamePage(GameType game);
StatRows SingleGame(GameType game);
void ResetSingleGame(GameType game);

// The second layout: one variant, or all of them.
inline constexpr int ALL_VARIANTS = -1;
StatRows Detail(GameType game, int variant, StatReporterTimeRange range);
// Clears every variant of the reporter behind the page, not only the one shown.
void ResetDetail(GameType game, int variant);

}  // namespace quenby::StatPages
