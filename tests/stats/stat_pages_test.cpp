/*
 * Feeds hands, money and special results to the statistics reporters and checks the stored keys,
 * the page rows and the chart entries that come out. Some games are guests: they count as a
 * variant of another game's reporter, yet must show figures of their own. Figures are kept both
 * for good and for the current run, and resets, wipes and top-ups have to treat both the guests
 * and these two spans rightly. Most cases start from an empty store through Fresh, then play hands
 * and read a page as plain text.
 */
#include "stats/pages/stat_pages.h"

#include <gmock/gmock.h>

#include "app/wallet/user_controller.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "stats/charts/chart_data.h"
#include "stats/stat_controller.h"
#include "support/app_test.h"

namespace quenby {
namespace {

using enum GameType;
using namespace StatController;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;
using testing::StartsWith;
using Texts = std::vector<std::string>;

constexpr auto ALL_TIME = StatReporterTimeRange::AllTime;
constexpr int ALL = StatPages::ALL_VARIANTS;

// Turns rows into "label value" texts that the matchers can compare. Separators carry no figure
// and are skipped; a ratio is written as count/total, another row as its plain value.
Texts Read(const StatRows& rows) {
  Texts texts;
  for (const StatRow& row : rows) {
    if (row.kind == StatRow::Kind::Separator) continue;
    // Some labels already end in a space, as "Hands: " does, and the others need one added.
    const std::string gap = row.label.ends_with(' ') ? "" : " ";
    texts.push_back(row.label + gap +
                    (row.kind == StatRow::Kind::Ratio ? row.RatioText() : row.value.ToString()));
  }
  return texts;
}

Texts Detail(GameType game, int variant) {
  return Read(StatPages::Detail(game, variant, ALL_TIME));
}

void Play(GameType game, int variant, int wins, int losses) {
  while (wins-- > 0) ReportOutcome(game, variant, HandOutcome::Win);
  while (losses-- > 0) ReportOutcome(game, variant, HandOutcome::Lose);
}

// The Spanish 21 table counts its hands one by one, and its banner counts none.
void PlaySpanish21(int variant, int wins, int losses) {
  // The outcome report is made as the table makes it, though it adds nothing here. If it began to
  // count, the totals would double and the callers' figures would be wrong.
  Play(SPANISH21, variant, wins, losses);
  Spanish21().ReportRound(variant, wins + losses);
  Spanish21().ReportWin(variant, wins);
  Spanish21().ReportLose(variant, losses);
}

// The reporters last as long as their process, so each test has one of its own.
void Fresh(const std::function<void(Store&)>& body) {
  InOwnProcess([&] {
    // The new store is installed before any reporter is used, so figures start at zero and nothing
    // comes from an earlier run.
    Store::Install(std::make_unique<Store>());
    body(Store::GetInstance());
  });
}

TEST(Statistics, EveryReportIsStoredAtOnceUnderItsLastingKey) {
  Fresh([](Store& store) {
    Baccarat().ReportRound(0, 2);
    // Three Card Holdem is kept as variant 3 of Three Card Poker's reporter, which is why its
    // variant 0 appears under a key with a 3. The win also counts a round.
    Play(THREE_CARD_HOLDEM, 0, 1, 0);
    Spanish21().ReportFold(1, 2);
    Spanish21().ReportHandPoint(10, 12);
    // A hand of 12 points falls in the "15 or less" count, while 22 points are stored nowhere.
    // Variant 10 stands right after the reporter's name, hence "Spanish2110".
    Spanish21().ReportHandPoint(10, 22);
    // A straight of length 2 goes to the lowest count, which is kept under 3.
    HighCardFlush().ReportHighHand(2, 2, StatReportHighCardFlush::HandType::Straight);
    ReportNamedHand(BAN_LUCK, 9, NamedHand::FiveDragon);
    ReportNamedHand(BLACKJACK, 4, NamedHand::Busted);
    // This report leaves no key at all, and the named hands above are stored without their variant
    // number.
    ReportNamedHand(LUCKY_LADY_BLACKJACK, 0, NamedHand::Blackjack);
    RedDog().ReportSpreadCount(7);
    FlushRush().ReportHand(MisStudFlushRushWinType::Lose);
    ThreeCardBlackjack().ReportAcePlus(6);
    Play(BOSTON_5, 0, 1, 1);

    std::map<std::string, int> stored;
    for (const std::string& key : store.Keys()) stored[key] = store.GetInt(key);
    // The whole map is compared, so a key too many fails as surely as a missing or renamed one.
    // Players' saved figures are found by these very names.
    EXPECT_EQ(stored, (std::map<std::string, int>{{"StatReportBaccarat_totalRound", 2},
                                                  {"StatReporterThreeCardPoker3_totalWin", 1},
                                                  {"StatReporterThreeCardPoker3_totalRound", 1},
                                                  {"StatReportSpanish211_totalFold", 3},
                                                  {"StatReportSpanish2110_handPoints15", 1},
                                                  {"StatReportHighCardFlush2_listStraight3", 1},
                                                  {"StatReportBanBan_totalFiveDragon", 1},
                                                  {"StatReportBlackjack_totalBusted", 1},
                                                  {"StatReporterRedDog_spreadCount4", 1},
                                                  {"StatReportFlushRush_handHankCount8", 1},
                                                  {"StatReportThreeCardBlackjack_noAce", 1},
                                                  {"StatReportBoston5_totalWin", 1},
                                                  {"StatReportBoston5_totalLose", 1},
                                                  {"StatReportBoston5_totalRound", 2}}));
  });
}

TEST(Statistics, AGameCountsInItsOwnReporterAndOnItsOwnPage) {
  Fresh([](Store&) {
    for (const GameType game :
         {TEXAS_HOLDEM, OMAHA_POKER, STUD5, SICBO, HORSE_RACE, WAR, POKER_WAR, CARIBBEAN_BLACKJACK,
          LUCKY_LADY_BLACKJACK, CRISS_CROSS_POKER, THREE_CARD_RUMMY, BOSTON_5}) {
      EXPECT_EQ(GetStatReporterFromGameType(game).ReporterType(), game);
    }
    // The hosts get five losses each first. A guest that mixed its figures with its host's would
    // then show 2/8 instead of 2/3.
    for (const GameType host : {THREE_CARD_POKER, HIGH_CARD_FLUSH}) Play(host, 0, 0, 5);
    PlaySpanish21(0, 0, 5);
    for (const GameType guest :
         {THREE_CARD_HOLDEM, BAN_LUCK, THREE_CARD_BLACKJACK, NINE_CARD_FORTUNE_FLUSH}) {
      Play(guest, 0, 2, 1);
      EXPECT_THAT(Read(StatPages::MultiGame(guest)), Contains("Wins: 2/3"));
    }
    // This table counts the round before its banner shows.
    ThreeCardRummy().ReportRound(0);
    // The round was already counted above, so the outcome must add a win but no second round;
    // otherwise the page would read 1/2.
    Play(THREE_CARD_RUMMY, 0, 1, 0);
    EXPECT_THAT(Read(StatPages::SingleGame(THREE_CARD_RUMMY)), Contains("Wins: 1/1"));

    // Three folds and a win make 4 hands. The 32 is every hand played in this test: 15 at the
    // hosts, 12 at the guests, 1 at Three Card Rummy and these 4. The last row divides the 3 folds
    // by the 1 hand played out.
    for (int i = 0; i < 3; ++i) ReportFoldedHand(MORVANE, 0);
    Play(MORVANE, 0, 1, 0);
    // The second fold row sets the folds against the hands played out.
    EXPECT_THAT(Read(StatPages::MultiGame(MORVANE)),
                ElementsAre("Hands: 4/32", "Wins: 1/4", "Losses: 0/4", "Push: 0/4", "Folded: 3/4",
                            "Biggest Win: 0", "Folded: 3/1"));
  });
}

// The rows of outcomes that each game has, and no others: a push where a hand can push, a fold
// where the player can fold.
TEST(Statistics, AMultiGamePageShowsTheOutcomesThatItsGameHas) {
  Fresh([](Store&) {
    const auto labels = [](GameType game) {
      Texts shown;
      for (const StatRow& row : StatPages::MultiGame(game)) {
        // Outcome rows are ratios, so this leaves out separators and money rows such as the
        // biggest win.
        if (row.kind == StatRow::Kind::Ratio) shown.push_back(row.label);
      }
      return shown;
    };
    const std::pair<GameType, Texts> pages[] = {
        {CRISS_CROSS_POKER, {"Hands: ", "Wins: ", "Losses: ", "Push: ", "Folded: "}},
        {OMAHA_POKER, {"Hands: ", "Wins: ", "Losses: "}},
        {BACCARAT, {"Hands: ", "Wins: ", "Losses: ", "Tie: "}},
        {POKER_WAR, {"Hands: ", "Wins: ", "Losses: ", "Push: "}},
        {LET_IT_RIDE, {"Hands: ", "Wins: ", "Losses: "}},
    };
    for (const auto& [game, rows] : pages) EXPECT_EQ(labels(game), rows) << int(game);
  });
}

// The poker pages of the single-game edition repeat the biggest win below the table's own rows.
TEST(Statistics, ASingleGamePokerPageListsItsOwnRowsInOrder) {
  Fresh([](Store&) {
    // The win must show in both of Omaha's biggest-win rows and in neither of the Texas Hold'em
    // ones.
    ReportWinLoseMoney(OMAHA_POKER, 0, 250);
    const std::pair<GameType, Texts> pages[] = {
        {TEXAS_HOLDEM,
         {"Hands: 0", "Wins: 0/0", "Losses: 0/0", "Biggest win: 0", "Biggest lose: 0", "Fold: 0/0",
          "Royal Flush: 0/0", "Biggest Win: 0"}},
        {OMAHA_POKER,
         {"Hands: 0", "Wins: 0/0", "Losses: 0/0", "Biggest win: 250", "Biggest lose: 0",
          "Fold: 0/0", "Royal Flush: 0/0", "Low Hand Count: 0/0", "Biggest Win: 250"}},
    };
    for (const auto& [game, rows] : pages)
      EXPECT_EQ(Read(StatPages::SingleGame(game)), rows) << int(game);
  });
}

// The single-game panel has pages for some games alone; the others keep their figures but show
// none there.
TEST(Statistics, OnlyTheGamesWithAPageOfTheirOwnFillTheSingleGamePanel) {
  Fresh([](Store&) {
    for (const GameType game : {SICBO, BACCARAT, STUD5, RED_DOG, LUCKY_LADY_BLACKJACK}) {
      // Each game gets a win and a loss first, so an empty page can't be put down to a lack of
      // figures.
      Play(game, 0, 1, 1);
      EXPECT_THAT(StatPages::SingleGame(game), testing::IsEmpty()) << int(game);
    }
    Play(BLACKJACK, 0, 1, 0);
    EXPECT_THAT(Read(StatPages::SingleGame(BLACKJACK)),
                ElementsAre("Hands: 1", "Wins: 1/1", "Losses: 0/1", "Pushes: 0/1", "Biggest win: 0",
                            "Biggest lose: 0"));
  });
}

TEST(Statistics, ChipsAreExactAndRecordsAreKeptByVariantAndByRun) {
  Fresh([](Store& store) {
    // This number has 25 digits, beyond a 64-bit integer and beyond what a double holds exactly,
    // so rounding anywhere on the way would show. The key has no variant number, which is how
    // variant 0 is stored.
    store.SetString("StatReportCaribeanStud_biggestWin", "1000000000000000000000001");
    // The gains add up to 500 + 800.5 + 300 = 1600.5 and the losses to -50 - 20 = -70. The records
    // are the single largest of each, 800.5 and -50.
    for (const Decimal net : {500_m, -50_m, 800.5_m, -20_m, 300_m})
      ReportWinLoseMoney(CARIBEAN_POKER, 1, net);
    ReportWinLoseMoney(CARIBEAN_POKER, 0, -70);
    EXPECT_THAT(Detail(CARIBEAN_POKER, 1),
                IsSupersetOf({"Biggest Win: 800.5", "Biggest Lose: -50", "Total Chip Won: 1600.5",
                              "Total Chip Loss: -70"}));
    // Joining variants takes the extreme of the records but the sum of the totals: the biggest
    // loss is -70 from variant 0, and the total loss is -70 - 70 = -140.
    EXPECT_THAT(Detail(CARIBEAN_POKER, ALL),
                IsSupersetOf({"Biggest Win: 1000000000000000000000001", "Biggest Lose: -70",
                              "Total Chip Loss: -140"}));
    // The huge win was put straight into the store and not reported in this run, so the session's
    // record is 800.5.
    EXPECT_THAT(Read(StatPages::Detail(CARIBEAN_POKER, ALL, StatReporterTimeRange::CurrentSession)),
                Contains("Biggest Win: 800.5"));
  });
}

TEST(Statistics, DetailPagesJoinAndSetApartTheRightVariants) {
  Fresh([](Store&) {
    // Variant n gets n + 1 winning hands, so each sum betrays which variants went into it.
    for (const int variant : {0, 1, 2, 9, 10}) PlaySpanish21(variant, variant + 1, 0);
    for (int i = 0; i < 3; ++i) Spanish21().ReportDouble(1);
    Spanish21().ReportRedouble(1);
    Spanish21().ReportFreeDouble(1);
    // The joined page holds variants 0 and 1, which is 1 + 2 = 3 hands. Variants 2, 9 and 10 stay
    // out of it.
    EXPECT_THAT(Detail(SPANISH21, ALL),
                IsSupersetOf({"Hand played: 3", "Wins: 3/3", "Redouble 1/3"}));
    EXPECT_THAT(Detail(SPANISH21, 1),
                IsSupersetOf({"Hands played of this variant: 2/3", "Free double 1/2"}));
    // Variant 2 is measured against the first three variants together, 1 + 2 + 3 = 6, whereas
    // variant 1 above is measured against 3.
    EXPECT_THAT(Detail(SPANISH21, 2),
                IsSupersetOf({"Hands played of this variant: 3/6", "Folded 0/3"}));
    EXPECT_EQ(Detail(SPANISH21, 2).back(), "15 or less points 0/3");
    // Variant 9 is Ban Luck's place in this reporter, so it is measured against its own 10 hands
    // alone.
    EXPECT_THAT(Detail(SPANISH21, 9), Contains("Hands played of this variant: 10/10"));

    Play(MIS_STUD, 0, 1, 0);
    Play(MIS_STUD, 1, 2, 1);
    // Flush Rush is variant 1 of Mississippi Stud's pages, so this hand shows there as one of that
    // variant's 3 hands.
    FlushRush().ReportHand(MisStudFlushRushWinType::Flush5);
    EXPECT_THAT(Detail(MIS_STUD, ALL), Contains("Wins: 3/4"));
    for (const GameType game : {SPANISH21, FLUSH_RUSH, GameType::DjWild})
      EXPECT_THAT(Detail(game, ALL), Each(Not(StartsWith("Folded")))) << int(game);
    EXPECT_THAT(Detail(MIS_STUD, 1),
                IsSupersetOf({"Hands played of this variant: 3/4", "5 cards flush 1/3"}));

    Play(ULTIMATE_TEXAS_HOLDEM, 0, 1, 0);
    ReportPokerHand(ULTIMATE_TEXAS_HOLDEM, 0, PokerHandType::Flush);
    Play(ULTIMATE_TEXAS_HOLDEM, 6, 2, 0);
    ReportFoldedHand(ULTIMATE_TEXAS_HOLDEM, 6);
    // DJ Wild's reports show as variant 6. The joined page adds its flush to the one of variant 0,
    // while each variant's own page counts one.
    StatController::DjWild().ReportFlush(0);
    StatController::DjWild().ReportFiveWild();
    EXPECT_THAT(Detail(ULTIMATE_TEXAS_HOLDEM, ALL), Contains("Flush 2/2"));
    EXPECT_THAT(Detail(ULTIMATE_TEXAS_HOLDEM, 0), Contains("Flush 1/1"));
    EXPECT_THAT(Detail(ULTIMATE_TEXAS_HOLDEM, 6), IsSupersetOf({"Five Wilds 1/2", "Flush 1/2"}));

    // Three Card Poker's best hand is listed with the five-card names.
    Play(THREE_CARD_POKER, 0, 1, 0);
    ReportPokerHand(THREE_CARD_POKER, 0, PokerHandType::RoyalFlush);
    EXPECT_THAT(Detail(THREE_CARD_POKER, 0), Contains("Royal Flush 1/1"));

    Play(HIGH_CARD_FLUSH, 1, 2, 0);
    // The joined page puts both lengths in one "7+" row, and the variant's own page keeps 7 and 9
    // apart.
    for (const int length : {7, 9})
      HighCardFlush().ReportHighHand(length, 1, StatReportHighCardFlush::HandType::Flush);
    EXPECT_THAT(Detail(HIGH_CARD_FLUSH, ALL), Contains("7+ cards flush 2/2"));
    EXPECT_THAT(Detail(HIGH_CARD_FLUSH, 1),
                IsSupersetOf({"9 cards flush 1/2", "7 cards flush 1/2"}));
  });
}

// A folded hand whose cards were all turned is measured too, so the lengths are shares of the
// hands measured, not of those played out.
TEST(Statistics, AFlushLengthIsAShareOfTheHandsMeasured) {
  Fresh([](Store&) {
    using Kind = StatReportHighCardFlush::HandType;
    Play(HIGH_CARD_FLUSH, 0, 1, 0);
    ReportFoldedHand(HIGH_CARD_FLUSH, 0);
    ReportFoldedHand(HIGH_CARD_FLUSH, 0);
    // One hand played out and two folded, of which one had its cards turned.
    for (const int flush : {3, 5}) {
      HighCardFlush().ReportHighHand(flush, 0, Kind::Flush);
      HighCardFlush().ReportHighHand(2, 0, Kind::Straight);
      HighCardFlush().ReportHighHand(1, 0, Kind::StraightFlush);
    }
    for (const int variant : {0, ALL}) {
      EXPECT_THAT(Detail(HIGH_CARD_FLUSH, variant),
                  IsSupersetOf({"5 cards flush 1/2", "3 or less 1/2", "4 cards straight 0/2",
                                "3 or less 2/2"}))
          << variant;
    }
  });
}

TEST(Statistics, AResetClearsAllThatItsPageShowsAndNoOtherGame) {
  Fresh([](Store& store) {
    // The last two pages belong to guests, Flush Rush and DJ Wild, so the snapshot also shows
    // whether a reset of the host's page reaches them.
    const auto pages = [] {
      return std::vector{Read(StatPages::SingleGame(VIDEO_POKER)),
                         Read(StatPages::SingleGame(BAN_LUCK)),
                         Read(StatPages::SingleGame(OMAHA_POKER)),
                         Read(StatPages::MultiGame(WAR)),
                         Detail(MIS_STUD, 1),
                         Detail(ULTIMATE_TEXAS_HOLDEM, 6)};
    };
    // This win is the control: it must still be there after the other games are reset.
    PlaySpanish21(0, 1, 0);
    // The hands on record are no part of a reset.
    store.SetInt("Omaha PokerPokerLowestHandRank", 7);
    // The snapshot is taken after the hand record is set, so the record is part of what must come
    // back unchanged.
    const auto blank = pages();
    for (const GameType game :
         {VIDEO_POKER, BAN_LUCK, OMAHA_POKER, WAR, FLUSH_RUSH, GameType::DjWild})
      Play(game, 0, 1, 1);
    VideoPoker().ReportRoyalFlush(0);
    BanLuck().ReportBanBan();
    CasinoWar().ReportTie();
    StatController::DjWild().ReportWildHand();
    const auto played = pages();
    // Every page must have changed by now, or finding it blank after the reset would prove
    // nothing.
    for (size_t i = 0; i < blank.size(); ++i) EXPECT_NE(played[i], blank[i]);

    for (const GameType game : {VIDEO_POKER, BAN_LUCK, OMAHA_POKER, WAR})
      StatPages::ResetSingleGame(game);
    // Resetting the joined page has to clear the guest variants 1 and 6 too, since their pages are
    // among those compared.
    StatPages::ResetDetail(MIS_STUD, ALL);
    StatPages::ResetDetail(ULTIMATE_TEXAS_HOLDEM, ALL);
    EXPECT_EQ(pages(), blank);
    // The figures of the current run must go together with the lasting ones.
    EXPECT_EQ(FlushRush().Get(Stats::WIN, 1, StatReporterTimeRange::CurrentSession), 0);
    EXPECT_EQ(Spanish21().Get(Stats::WIN), 1);
    EXPECT_FALSE(store.HasKey("StatReportFlushRush1_handHankCount0")) << "these have no variant";

    BanLuck().ReportBanBan();
    // Ban Luck's special hands are cleared even by a reset of Spanish 21's variant 0, although its
    // hands count as variant 9.
    StatPages::ResetDetail(SPANISH21, 0);
    EXPECT_THAT(Read(StatPages::MultiGame(BAN_LUCK)), Contains("Ban-Ban: 0/0"));

    // The best hand is logged with five cards. It has to survive the reset of either variant and
    // still fill the last row of the page.
    UserController::GetInstance().LogHighestHand({0, 1, 2, 3, 4}, 805, ULTIMATE_TEXAS_HOLDEM);
    for (const int variant : {6, 0}) {
      StatPages::ResetDetail(ULTIMATE_TEXAS_HOLDEM, variant);
      EXPECT_EQ(StatPages::MultiGame(ULTIMATE_TEXAS_HOLDEM).back().cards.size(), 5);
    }

    // Records that are no share of the hands stay as they were, and so do Video Poker's paying
    // hands.
    HighLow().ReportHighestStreak(5);
    Sicbo().ReportBiggestBet(300);
    LuckyLadyBlackjack().ReportMatch20();
    // A flush and a royal flush fare differently in Video Poker's reset: the first stays at 1, the
    // second goes to 0 along with the rounds.
    VideoPoker().ReportFlush();
    VideoPoker().ReportRoyalFlush(0);
    VideoPoker().ReportRound(0);
    Play(HIGH_LOW, 0, 1, 0);
    for (BaseStatReporter* reporter : std::initializer_list<BaseStatReporter*>{
             &HighLow(), &Sicbo(), &LuckyLadyBlackjack(), &VideoPoker()})
      reporter->Reset();
    EXPECT_EQ(HighLow().GetHighestStreak(), 5);
    EXPECT_EQ(Sicbo().Get(Stats::BIGGEST_BET), 300);
    EXPECT_EQ(LuckyLadyBlackjack().Get(Stats::MATCH_20), 1);
    EXPECT_EQ(VideoPoker().Get(Stats::FLUSH), 1);
    EXPECT_EQ(VideoPoker().Get(Stats::ROYAL_FLUSH), 0);
    EXPECT_EQ(VideoPoker().Get(Stats::ROUND), 0);
    EXPECT_EQ(HighLow().Get(Stats::ROUND), 0);
  });
}

TEST(Statistics, OldFiguresAreWipedOnceAndOnlyForTheSecondLayout) {
  Fresh([](Store&) {
    // On the first visit Three Card Poker's win is counted and then wiped; on the second the wipe
    // is spent and the win stays, which leaves 1. Baccarat is never wiped and keeps 2.
    for (int visit = 0; visit < 2; ++visit) {
      for (const GameType game : {THREE_CARD_POKER, BACCARAT}) {
        Play(game, 0, 1, 0);
        GetStatReporterFromGameType(game).CheckResetOldValue();
      }
    }
    EXPECT_EQ(ThreeCardPoker().Get(Stats::WIN), 1);
    EXPECT_EQ(Baccarat().Get(Stats::WIN), 2);
  });
}

// The wipe is once for each install and reporter: a later start, at another table that shares
// the reporter, keeps what was counted since.
TEST(Statistics, OldFiguresAreWipedAtTheFirstStartOnly) {
  constexpr char ROUNDS[] = "StatReporterThreeCardPoker3_totalRound";
  const lab::TempFolder data;
  // The rounds are saved to the data folder before the app starts, as if left by an earlier run.
  // Both starts share that folder, and so the mark that the wipe is done.
  PrepareStore(data, [&](Store& store) { store.SetInt(ROUNDS, 4); });
  RunApp({.table = "ThreeCardHoldem", .dataFolder = data.Path()}, [&](lab::Driver&) {
    EXPECT_EQ(Store::GetInstance().GetInt("StatReporterThreeCardPoker_didResetedOldValue"), 1);
    EXPECT_EQ(Store::GetInstance().GetInt(ROUNDS), 0);
  });
  // Six new rounds stand for play since the wipe. Three Card Poker's table uses the same reporter,
  // finds the mark set and must leave them.
  PrepareStore(data, [&](Store& store) { store.SetInt(ROUNDS, 6); });
  RunApp({.table = "ThreeCardPoker", .dataFolder = data.Path()},
         [&](lab::Driver&) { EXPECT_EQ(Store::GetInstance().GetInt(ROUNDS), 6); });
}

// What the reporters write goes to the error log, where the developer sees it at once.
TEST(Statistics, TheReportersWriteTheirLinesToTheErrorLog) {
  Fresh([](Store&) {
    const LogLines log;
    Blackjack().ReportDouble(2);
    Blackjack().ReportHandPoint(0, 18);
    ThreeCardPoker().Reset();
    PaiGowPoker().Reset();
    GetStatReporterFromGameType(THREE_CARD_POKER).CheckResetOldValue();
    GetStatReporterFromGameType(SICBO).Reset();
    // A reset of Three Card Poker writes a line for the lasting figures and one for the current
    // run, and its poker-table part writes two more of its own.
    for (const std::string_view line :
         {"ReportDouble variant=2", "ReportHandPoint variant=0 point=18",
          "Reset: StatReporterThreeCardPoker", "Reset: StatReporterThreeCardPokerCurrentSession",
          "ResetStatReporterPokerTable: StatReporterThreeCardPoker",
          "ResetStatReporterPokerTable: StatReporterThreeCardPokerCurrentSession",
          "Reset: StatReportPaiGowPokerCurrentSession", "Reset: StatReportSicbo",
          "StatReportPaiGowPoker: StatReportPaiGowPoker",
          "ResetOldValue: StatReporterThreeCardPoker"}) {
      EXPECT_TRUE(log.Heard(line, Log::Level::Error)) << line;
    }
    // A game that keeps no figures of its own for this run has no second line.
    EXPECT_FALSE(log.Heard("Reset: StatReportSicboCurrentSession", Log::Level::Error));
  });
}
TEST(Statistics, TheTopUpAddsWinsToVariantZeroOneTimeInFive) {
  Fresh([](Store& store) {
    // The seed fixes the random draws, so the count further down is the same on every run.
    Random::Seed(1);
    Clock::SetUtcTicks(Clock::UNIX_EPOCH_TICKS + 1709600649 * Clock::TICKS_PER_SECOND);
    // Variant 1 has won 81 of 200, just over 40 percent, and variant 2 exactly 40 percent. Variant
    // 3 has won nothing but has only 19 hands. Only variant 2 qualifies for a top-up.
    Play(PAI_GOW_POKER, 1, 81, 119);
    Play(PAI_GOW_POKER, 2, 80, 120);
    Play(PAI_GOW_POKER, 3, 0, 19);
    for (int i = 0; i < 100; ++i) CheckStats(PAI_GOW_POKER, i % 2 ? 1 : 3);
    // A top-up writes this time stamp, so its absence shows that none of the 100 checks led to
    // one.
    EXPECT_FALSE(store.HasKey("LastTimeCheckStats"));

    for (int i = 0; i < 1000; ++i) CheckStats(PAI_GOW_POKER, 2);
    // One check in five of 1000 makes about 200 top-ups, at 2 wins each on average 400; the margin
    // of 80 allows for chance. The wins go to variant 0, so variant 2 stays at 40 percent and
    // keeps qualifying.
    EXPECT_NEAR(PaiGowPoker().Get(Stats::WIN, 0).ToDouble(), 2 * 200, 80);
    // Each added win brings a round with it and no loss, so the two are equal in a variant that
    // was never played.
    EXPECT_EQ(PaiGowPoker().Get(Stats::ROUND, 0), PaiGowPoker().Get(Stats::WIN, 0));
    // The clock was set to 1:04:09 UTC on that day, and the stamp reads 8:04:09, seven hours
    // ahead. Its parts are written without leading zeros.
    EXPECT_EQ(store.GetString("LastTimeCheckStats"), "2024,3,5,8,4,9");
  });
}

// Ban Luck counts as a variant of Spanish 21's reporter: its top-up measures and adds to that
// variant, and leaves Spanish 21's own hands alone.
TEST(Statistics, AGuestGamesTopUpKeepsToItsOwnFigures) {
  Fresh([](Store&) {
    Random::Seed(1);
    Play(BAN_LUCK, 0, 20, 80);
    // Spanish 21's own 10 wins in 100 would qualify as well, so a check that looked at or added to
    // the wrong variant would change the figures below.
    PlaySpanish21(0, 10, 90);
    for (int i = 0; i < 100; ++i) CheckStats(BAN_LUCK, 0);
    EXPECT_GT(Spanish21().Get(Stats::WIN, 9), 20);
    // The losses, rounds less wins, stay at 80: the top-up adds winning hands and never turns a
    // loss into a win.
    EXPECT_EQ(Spanish21().Get(Stats::ROUND, 9) - Spanish21().Get(Stats::WIN, 9), 80);
    EXPECT_EQ(Spanish21().Get(Stats::WIN, 0), 10);
    EXPECT_EQ(Spanish21().Get(Stats::ROUND, 0), 100);
  });
}

TEST(Statistics, TheTopUpSaysWhenTheTimeOfTheLastOneIsDamaged) {
  Fresh([](Store& store) {
    Clock::SetUtcTicks(Clock::UNIX_EPOCH_TICKS + 1709600649 * Clock::TICKS_PER_SECOND);
    // Twenty lost hands are enough to qualify, one more than the 19 that are too few in the test
    // of the chance.
    Play(PAI_GOW_POKER, 0, 0, 20);
    Texts damaged;
    const Log::Listener listener([&](Log::Level, const std::string& line) {
      // The stamp is read while the line is being logged, so it must still be the damaged one: the
      // complaint comes before the new time is written.
      if (line == "Error getting last time check stats")
        damaged.push_back(store.GetString("LastTimeCheckStats"));
    });
    // The third stamp has the right form but names 30 February, and the last is no list of
    // numbers. Both are reported, while the valid date passes in silence. A check acts only now
    // and then, so the loop below repeats it until the stamp is replaced.
    for (const char* stamp : {"", "2023,12,31,23,59,59", "2023,2,30,1,0,0", "yesterday"}) {
      store.SetString("LastTimeCheckStats", stamp);
      while (store.GetString("LastTimeCheckStats") == stamp) CheckStats(PAI_GOW_POKER, 0);
    }
    EXPECT_THAT(damaged, ElementsAre("2023,2,30,1,0,0", "yesterday"));
  });
}

TEST(Statistics, APieNamesTheLargestGamesAndAddsUpToItsTotal) {
  Fresh([](Store&) {
    EXPECT_TRUE(ChartData::Pie(Stats::WIN, 3).empty());
    Play(TEXAS_HOLDEM, 0, 9, 0);
    Play(MORVANE, 0, 4, 0);
    Play(BLACKJACK, 0, 4, 0);
    Play(RED_DOG, 0, 2, 0);
    Play(THREE_CARD_POKER, 1, 1, 0);
    Texts slices;
    // The three largest games get slices of 9, 4 and 4, and the remaining 2 + 1 go to "Other",
    // which makes the 20 wins played. Blackjack comes first in the tie although it was played
    // after the other game.
    for (const ChartEntry& slice : ChartData::Pie(Stats::WIN, 3))
      slices.push_back(slice.name + " " + slice.value.ToString());
    EXPECT_THAT(slices,
                ElementsAre("Texas Hold'em 9", "Blackjack 4", "Texas Hold'em Bonus 4", "Other 3"));
  });
}

// A game's slice or bar holds all its variants, and a game that is a variant of another's reporter
// has one of its own: nothing is left for "Other" when the slices name every game played.
TEST(Statistics, AChartCountsEachGameWholeAndApart) {
  Fresh([](Store&) {
    const auto named = [](const ChartEntries& entries) {
      Texts texts;
      for (const ChartEntry& entry : entries)
        texts.push_back(entry.name + " " + entry.value.ToString());
      return texts;
    };
    Play(PAI_GOW_POKER, 0, 0, 2);
    Play(PAI_GOW_POKER, 2, 0, 3);
    Play(THREE_CARD_POKER, 1, 0, 1);
    Play(THREE_CARD_HOLDEM, 0, 0, 2);
    Play(BAN_LUCK, 0, 0, 1);
    ReportWinLoseMoney(PAI_GOW_POKER, 2, 90);
    ReportWinLoseMoney(THREE_CARD_HOLDEM, 0, 40);
    // Pai Gow Poker joins its variants, 2 + 3 = 5, while Three Card Holdem and Ban Luck stand
    // apart from their hosts. Four games fit in five slices, so there is no "Other".
    EXPECT_THAT(named(ChartData::Pie(Stats::LOSE, 5)),
                ElementsAre("Pai Gow Poker 5", "Three Card Holdem 2", "Chinese Blackjack 1",
                            "Three Card Poker 1"));
    // Three Card Holdem's win is stored with Three Card Poker's reporter but must be named after
    // the guest.
    EXPECT_THAT(named(ChartData::BiggestWins(2)),
                ElementsAre("Pai Gow Poker 90", "Three Card Holdem 40"));
  });
}

TEST(Statistics, APercentageHasOneDecimalAndIsZeroWithoutATotal) {
  const auto percent = [](int count, int total) {
    return StatRow{StatRow::Kind::Ratio, "", count, total}.PercentText();
  };
  // Two of three is 66.67 and rounds up to 66.7%. Without a total there is no division, whatever
  // the count, and the text is a bare "0%" with no decimal.
  EXPECT_THAT((Texts{percent(30, 100), percent(2, 3), percent(0, 0), percent(3, 0)}),
              ElementsAre("30.0%", "66.7%", "0%", "0%"));
}

}  // namespace
}  // namespace quenby
