// The registry through which tables and panels reach the reporters.
#pragma once

#include <optional>
#include <vector>

#include "app/ports/stats_port.h"
#include "engine/core/lasting.h"
#include "stats/reporters/reporters.h"

namespace quenby::StatController {

// The reporter of a game's rounds and chips. The variant matters only at Mississippi Stud, whose
// variant 1 is Flush Rush. A game that keeps no statistics gets one that ignores every report.
BaseStatReporter& GetStatReporterFromGameType(GameType game, int variant = 0);

// For a game that is one variant of another game's reporter, that variant.
std::optional<int> OwnVariant(GameType game);
// Every game that has an OwnVariant.
std::vector<GameType> GuestGames();

// What every table reports. `variant` is the one being played; a game with an OwnVariant counts
// under that instead.
//
// A hand and how it ended, as the result banner shows it.
void ReportOutcome(GameType game, int variant, HandOutcome outcome);
// A hand given up: one round and one fold.
void ReportFoldedHand(GameType game, int variant);
// A tie that the table pays as a win: a draw besides the win that its banner counted.
void ReportTieWon(GameType game, int variant);
// The player's hand category.
void ReportPokerHand(GameType game, int variant, PokerHandType hand);
void ReportNamedHand(GameType game, int variant, NamedHand hand);
// The chips that a hand won, or lost if negative. Flushes the store.
void ReportWinLoseMoney(GameType game, int variant, Decimal net);
void ReportChipFromAds(GameType game, int variant, Decimal chips);

bool KeepsStatistics(GameType game);
// Whether the second layout, with its variant tabs, shows this game.
bool HasSecondLayout(GameType game);

// The reporters that the charts compare.
const std::vector<BaseStatReporter*>& GetListReporter();
// A figure over all their variants, for all time.
Decimal GetTotal(const Stat& stat);

// Now and then adds wins that were never played to a low win rate. See docs/statistics.md.
void CheckStats(GameType game, int currentVariant);

// Each game's own reporter, for the counts that only it keeps.
// clang-format off
inline auto& PokerVM() { return Lasting<Reporters>().pokerVM; }
inline auto& CaribeanStud() { return Lasting<Reporters>().caribeanStud; }
inline auto& Blackjack() { return Lasting<Reporters>().blackjack; }
inline auto& BanLuck() { return Lasting<Reporters>().banLuck; }
inline auto& TexasHoldem() { return Lasting<Reporters>().texasHoldem; }
inline auto& Sicbo() { return Lasting<Reporters>().sicbo; }
inline auto& Baccarat() { return Lasting<Reporters>().baccarat; }
inline auto& PaiGowPoker() { return Lasting<Reporters>().paiGowPoker; }
inline auto& ThreeCardPoker() { return Lasting<Reporters>().threeCardPoker; }
inline auto& HighLow() { return Lasting<Reporters>().highLow; }
inline auto& HorseRace() { return Lasting<Reporters>().horseRace; }
inline auto& LetItRide() { return Lasting<Reporters>().letItRide; }
inline auto& CasinoWar() { return Lasting<Reporters>().casinoWar; }
inline auto& MisStud() { return Lasting<Reporters>().misStud; }
inline auto& Spanish21() { return Lasting<Reporters>().spanish21; }
inline auto& CaribbeanBlackjack() { return Lasting<Reporters>().caribbeanBlackjack; }
inline auto& BonusSix() { return Lasting<Reporters>().bonusSix; }
inline auto& Stud5() { return Lasting<Reporters>().stud5; }
inline auto& OmahaPoker() { return Lasting<Reporters>().omahaPoker; }
inline auto& RedDog() { return Lasting<Reporters>().redDog; }
inline auto& VideoPoker() { return Lasting<Reporters>().videoPoker; }
inline auto& UltimateTexasHoldem() { return Lasting<Reporters>().ultimateTexasHoldem; }
inline auto& HighCardFlush() { return Lasting<Reporters>().highCardFlush; }
inline auto& LuckyLadyBlackjack() { return Lasting<Reporters>().luckyLadyBlackjack; }
inline auto& ThreeCardBlackjack() { return Lasting<Reporters>().threeCardBlackjack; }
inline auto& CrazyFour() { return Lasting<Reporters>().crazyFour; }
inline auto& PokerWar() { return Lasting<Reporters>().pokerWar; }
inline auto& PokerBo() { return Lasting<Reporters>().pokerBo; }
inline auto& CrissCrossPoker() { return Lasting<Reporters>().crissCrossPoker; }
inline auto& FourCardPoker() { return Lasting<Reporters>().fourCardPoker; }
inline auto& ThreeCardRummy() { return Lasting<Reporters>().threeCardRummy; }
inline auto& Boston5() { return Lasting<Reporters>().boston5; }
inline auto& FlushRush() { return Lasting<Reporters>().flushRush; }
inline auto& DjWild() { return Lasting<Reporters>().djWild; }
// clang-format on

}  // namespace quenby::StatController
