// Every game's reporter: its class, its stored name, its game and how many variants it has.
#pragma once

#include "stats/reporters/blackjack_reporters.h"
#include "stats/reporters/other_reporters.h"
#include "stats/reporters/poker_reporters.h"

namespace quenby {

// Holds the reporter objects, each built with its name, game type and, where given, variant count,
// plus one that stands in for games without statistics. StatController reaches them through
// Lasting<Reporters>() and keeps pointers to the members, so the object must stay in one place. A
// member's class decides which figures it keeps; games that count the same hands share a class and
// differ by identity. A new game's reporter also needs a place in GetListReporter, because the
// search by game type walks that list.
struct Reporters {
  StatReporterPokerTable pokerVM{{"StatReportPokerVM", GameType::MORVANE}};
  StatReporterPokerTable caribeanStud{{"StatReportCaribeanStud", GameType::CARIBEAN_POKER, 2}};
  StatReportBlackjack blackjack{{"StatReportBlackjack", GameType::BLACKJACK}};
  // Only named hands such as Ban Ban are sent here by StatController; the rounds and chips go to
  // spanish21 as variant 9.
  StatReportBanLuck banLuck{{"StatReportBanBan", GameType::BAN_LUCK}};
  BaseStatReporterPoker texasHoldem{{"StatReportTexasHoldem", GameType::TEXAS_HOLDEM}};
  StatReportSicbo sicbo{{"StatReportSicbo", GameType::SICBO, 1, false}};
  BaseStatReporterPoker baccarat{{"StatReportBaccarat", GameType::BACCARAT}};
  StatReportPaiGowPoker paiGowPoker{{"StatReportPaiGowPoker", GameType::PAI_GOW_POKER, 5}};
  // Variant 3 holds Three Card Hold'em, which has no member of its own.
  StatReporterPokerTable threeCardPoker{
      {"StatReporterThreeCardPoker", GameType::THREE_CARD_POKER, 4}};
  StatReporterHighLow highLow{{"StatReporterHighLow", GameType::HIGH_LOW}};
  BaseStatReporter horseRace{{"StatReporterHorseRace", GameType::HORSE_RACE, 1, false}};
  BaseStatReporterPoker letItRide{{"StatReporterLetItRide", GameType::LET_IT_RIDE}};
  StatReportCasinoWar casinoWar{{"StatReportCasinoWar", GameType::WAR, 1, false}};
  // Variants 0 and 2 are counted here. Variant 1 goes to flushRush, yet the count must be 3 to
  // take in number 2.
  StatReporterPokerTable misStud{{"StatReportMisStud", GameType::MIS_STUD, 3}};
  // The count must take in 2 and 9, where Three Card Blackjack and Ban Luck put their rounds.
  StatReportBlackjack spanish21{{"StatReportSpanish21", GameType::SPANISH21, 11}};
  StatReportBlackjack caribbeanBlackjack{
      {"StatReportCaribbeanBlackjack", GameType::CARIBBEAN_BLACKJACK}};
  StatReporterBonusSix bonusSix{{"StatReporterBonusSix", GameType::BONUS_SIX, 1, false}};
  BaseStatReporterPoker stud5{{"StatReportStud5", GameType::STUD5}};
  StatReportOmahaPoker omahaPoker{{"StatReportOmahaPoker", GameType::OMAHA_POKER, 1, false}};
  StatReporterRedDog redDog{{"StatReporterRedDog", GameType::RED_DOG, 1, false}};
  StatReporterVideoPoker videoPoker{{"StatReporterVideoPoker", GameType::VIDEO_POKER}};
  // Variant 6 holds the rounds and chips of DJ Wild.
  StatReporterPokerTable ultimateTexasHoldem{
      {"StatReportUltimateTexasHoldem", GameType::ULTIMATE_TEXAS_HOLDEM, 7}};
  StatReportHighCardFlush highCardFlush{{"StatReportHighCardFlush", GameType::HIGH_CARD_FLUSH, 5}};
  StatReportLuckyLadyBlackjack luckyLadyBlackjack{
      {"StatReportLuckyLadyBlackjack", GameType::LUCKY_LADY_BLACKJACK, 1, false}};
  StatReportThreeCardBlackjack threeCardBlackjack{
      {"StatReportThreeCardBlackjack", GameType::THREE_CARD_BLACKJACK}};
  StatReporterPokerTable crazyFour{{"StatReportCrazyFour", GameType::CRAZY_FOUR}};
  BaseStatReporter pokerWar{{"StatReportPokerWar", GameType::POKER_WAR, 1, false}};
  BaseStatReporterPoker pokerBo{{"StatReportPokerBo", GameType::POKER_Bo}};
  StatReportCrissCross crissCrossPoker{
      {"StatReportCrissCross", GameType::CRISS_CROSS_POKER, 1, false}};
  StatReporterPokerTable fourCardPoker{{"StatReportFourCardPoker", GameType::FOUR_CARD_POKER, 3}};
  BaseStatReporterPoker threeCardRummy{{"StatReporterThreeCardRummy", GameType::THREE_CARD_RUMMY}};
  BaseStatReporterPoker boston5{{"StatReportBoston5", GameType::BOSTON_5}};
  StatReportFlushRush flushRush{{"StatReportFlushRush", GameType::FLUSH_RUSH, 2}};
  StatReportDjWild djWild{{"StatReportDjWild", GameType::DjWild}};
  // For a game that keeps no statistics.
  BaseStatReporter nobody{{"", GameType::QUENBY, 1, false}};
};

}  // namespace quenby
