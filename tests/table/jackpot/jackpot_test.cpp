/*
 * Tests the jackpot from the pool's amount up to what the player sees: pools run against a test
 * cloud, the panel runs in the app, and the prize tables are held against the rules pages. Money
 * enters a pool as a negative reduction and leaves it as a positive one. The pool works over time,
 * so a test advances the scheduler between a change and the cloud value it expects. The cloud is
 * installed and filled before any pool or panel exists, since their first amounts are expected to
 * come from it.
 */
#include <gmock/gmock.h>

#include <span>

#include "app/catalogue/game_type.h"
#include "app/info/text_page.h"
#include "app/store/my_player_data_saver.h"
#include "engine/core/scheduler.h"
#include "engine/ui/scenes.h"
#include "support/app_test.h"
#include "support/test_cloud.h"
#include "table/chips/jackpot_show.h"
#include "table/jackpot/jackpot_prizes.h"
#include "table/jackpot/morvane_jackpot_controller.h"

namespace quenby {
namespace {

const CloudPath OVERALL{"Jackpot", "Current", "Overall"};
const CloudPath OWN{"Jackpot", "Current", "Morvane"};
const CloudPath MAX{"Jackpot", "Config", "Max"};

// Ready to use once built: the key is set first, then 1.5 seconds pass so that a cloud that can be
// reached has answered before the test goes on.
struct Pool : JackpotPool {
  Pool() : JackpotPool([] {}) {
    SetKey("Morvane");
    Scheduler::Advance(1.5);
  }
};

TEST(JackpotPool, GrowsIsWonAndStartsAgainInTheCloud) {
  InOwnProcess([] {
    TestCloud& cloud = TestCloud::Install();
    cloud.Put(OVERALL, 123454);
    Pool pool;
    pool.ReduceBy(-2);
    Scheduler::Step();
    // Reducing by -2 adds a bet of 2: 123454 + 2 = 123456. The game's own counter held nothing, so
    // it starts at 5002 and comes to 5004.
    EXPECT_EQ(pool.Amount(), 123456);
    EXPECT_EQ(cloud.Get(OWN).ToLong(), 5004);

    pool.ReduceBy(123456);
    // The pool is already empty here, and a further win must not take it below 0. It is still
    // empty after 0.9 seconds and back at 5002 in both counters after 1.1.
    pool.ReduceBy(3000);
    Scheduler::Advance(0.9);
    EXPECT_EQ(pool.Amount(), 0);
    Scheduler::Advance(0.2);
    for (const CloudPath& path : {OVERALL, OWN}) EXPECT_EQ(cloud.Get(path).ToLong(), 5002);

    // Another device restarts it first, and bets.
    pool.ReduceBy(100);
    Scheduler::Advance(0.5);
    // 5004 is a restart at 5002 plus a bet of 2. It must still stand two seconds later, so this
    // pool may not write a restart of its own over it.
    cloud.Put(OVERALL, 5004);
    Scheduler::Advance(2);
    EXPECT_EQ(cloud.Get(OVERALL).ToLong(), 5004);
  });
}

TEST(JackpotPool, StartsWithinItsBoundsWhateverTheCloudHolds) {
  // Without a maximum the cap is 5,000,000, and a maximum of 5000, below the starting 5002, gives
  // that same cap. A missing or negative amount becomes 5002, yet a positive 5000 is kept. The
  // corrected amount must reach the cloud too.
  const struct {
    CloudValue overall, max;
    int64_t expected;
  } cases[] = {{{}, {}, 5002},     {6'000'000, {}, 5'000'000}, {6'000'000, 5000, 5'000'000},
               {9000, 8000, 8000}, {5000, 8000, 5000},         {-7, 8000, 5002}};
  for (const auto& [overall, max, expected] : cases) {
    InOwnProcess([&] {
      TestCloud& cloud = TestCloud::Install();
      cloud.Put(OVERALL, overall);
      cloud.Put(MAX, max);
      const Pool pool;
      Scheduler::Advance(1);
      EXPECT_EQ(pool.Amount(), expected);
      EXPECT_EQ(cloud.Get(OVERALL).ToLong(), expected);
    });
  }
}

TEST(JackpotPool, FollowsTheSameRulesOfflineUntilTheCloudAnswers) {
  InOwnProcess([] {
    TestCloud& cloud = TestCloud::Install();
    cloud.Put(MAX, 9'000'000);
    cloud.Put(OVERALL, 7'000'000);
    cloud.network = TestCloud::Network::Down;
    // This temporary pool is gone at the end of the statement, so the 5004 that the next pool
    // starts with has to come from what was stored on the device.
    Pool().ReduceBy(-2);
    Pool pool;
    EXPECT_EQ(pool.Amount(), 5004);
    pool.ReduceBy(3000);
    pool.ReduceBy(3000);
    EXPECT_EQ(pool.Amount(), 0);
    Scheduler::Advance(1);
    EXPECT_EQ(pool.Amount(), 5002);
    pool.ReduceBy(-2'000'000);
    EXPECT_EQ(pool.Amount(), 2'005'002);
    // 2,005,002 + 4,000,000 would be 6,005,002, but the cloud's maximum of 9,000,000 cannot be
    // read yet, so the amount stops at 5,000,000.
    pool.ReduceBy(-4'000'000);
    EXPECT_EQ(pool.Amount(), 5'000'000);

    cloud.network = TestCloud::Network::Up;
    Scheduler::Advance(6);
    EXPECT_EQ(pool.Amount(), 7'000'000);
    EXPECT_EQ(MyPlayerDataSaver::GetLong("JackpotLocalValue"), 5'000'000);
  });
}

TEST(JackpotPanel, PaysEachHandAndListsThePrizes) {
  RunApp({}, [](lab::Driver& app) {
    TestCloud::Install().Put(OVERALL, 12349);
    const Node node = Template::Load("JackpotPanel").Create(Scenes::FunctionCanvas());
    node.SetName("panelUnderTest");
    auto& panel = node.Attach<MorvaneJackpotController>(GameType::BONUS_SIX);
    panel.Init();
    app.Wait(2);

    // Indexed by the enum values 0 to 6. A tenth of 12349 is 1234.9 and is paid as 1234, the
    // fraction dropped; 12349 is the whole pool.
    const int poker[] = {100, 200, 3000, 1234, 12349, 0, 12349};
    const int aces[] = {50, 200, 500, 3000, 5000, 12349, 0};
    for (int type = 0; type < 7; ++type) {
      EXPECT_EQ(panel.GetPokerJackpotWinMoney(PokerJackpotType{type}), poker[type]);
      EXPECT_EQ(panel.GetBlackjackJackpotWinMoney(BlackjackJackPot{type}), aces[type]);
    }
    EXPECT_EQ(panel.GetDescriptionPoker(PokerJackpotType::StraightFlush),
              "You have Straight Flush and won 1234 chip from jackpot!");
    EXPECT_EQ(panel.GetDescriptionBlackjack(BlackjackJackPot::FOUR_RED_BLACK_A),
              "You have Four Red/Black Aces and won 12349 chip from jackpot!");

    app.Play({"panelUnderTest"});
    EXPECT_TRUE(app.Shows("Based on first 5 cards"));
    EXPECT_TRUE(app.Shows("10% of the jackpot"));
    app.Play({"close"});
  });
}

// A bet counted ahead of its hand stays counted while the cloud's counter takes it, and one that is
// given back is no longer counted.
TEST(JackpotPanel, CountsABetShownAheadUntilTheCounterHasTakenIt) {
  RunApp({}, [](lab::Driver& app) {
    TestCloud::Install().Put(OVERALL, 12349);
    const Node node = Template::Load("JackpotPanel").Create(Scenes::FunctionCanvas());
    auto& panel = node.Attach<MorvaneJackpotController>(GameType::BONUS_SIX);
    panel.Init();
    app.Wait(2);
    const auto shown = [&] { return node.Find<Text>("jackpotValue").GetText(); };
    ASSERT_EQ(shown(), "12349");

    panel.ShowBetAhead(true);
    EXPECT_EQ(shown(), "12351");
    panel.ShowBetAhead(false);
    EXPECT_EQ(shown(), "12349");

    panel.ShowBetAhead(true);
    panel.BetJackpot();
    EXPECT_EQ(shown(), "12351");
    app.Wait(0.5);
    EXPECT_EQ(shown(), "12351");
    // A tenth of 12351 is paid as 1235, where 12349 would give 1234, so the bet has reached the
    // pool itself and not just the label.
    EXPECT_EQ(panel.GetPokerJackpotWinMoney(PokerJackpotType::StraightFlush), 1235);
  });
}

// The column of wins that the rules pages share, from the top prize down.
std::vector<std::string> RulesWins(std::string_view file) {
  const std::vector<TextPage> pages = LoadPages(file);
  std::vector<std::string> wins;
  for (const TextBlock& row : pages.at(0).blocks) {
    if (row.kind == TextBlock::Kind::TableRow) wins.push_back(row.cells.at(1));
  }
  return wins;
}

// Words the prizes as the rules pages do. The prize tables run from the lowest prize up, so they
// are read backwards, and a percentage goes before a fixed sum of chips.
std::vector<std::string> PaidWins(std::span<const JackpotPrize> prizes) {
  std::vector<std::string> wins;
  for (auto prize = prizes.rbegin(); prize != prizes.rend(); ++prize) {
    wins.push_back(prize->percent == 100 ? "The whole jackpot"
                   : prize->percent > 0  ? std::to_string(prize->percent) + "% of the jackpot"
                                         : std::to_string(prize->chips));
  }
  return wins;
}

TEST(JackpotPrizes, TheRulesListWhatThePanelPays) {
  EXPECT_EQ(RulesWins("table/jackpot/poker_jackpot_prizes.md"), PaidWins(POKER_JACKPOT_PRIZES));
  EXPECT_EQ(RulesWins("table/jackpot/aces_jackpot_prizes.md"), PaidWins(ACES_JACKPOT_PRIZES));
  // A rules page takes the shared table in where it names it.
  const std::vector<TextPage> pages = LoadGamePages(GameType::CARIBEAN_POKER);
  const auto jackpot = std::ranges::find(pages, "Jackpot", &TextPage::title);
  ASSERT_NE(jackpot, pages.end());
  EXPECT_THAT(jackpot->blocks, testing::Contains(TextBlock{TextBlock::Kind::TableRow,
                                                           {"Royal Flush", "The whole jackpot"}}));
}

// The chips of a big win stay longer, a second for each whole ten thousand up to five seconds more,
// and the larger ones the longest.
TEST(JackpotShow, ABigWinsChipsStayLonger) {
  using enum PokerJackpotType;
  // 50,000 and 59,999 both hold five whole ten thousands, so they share a chip time. The pause
  // stays at 1.8 for all three straight flushes, whatever they win.
  const struct {
    PokerJackpotType hand;
    Decimal win;
    double pause, chipTime;
  } cases[] = {
      {Flush, 100, 0.5, 1},
      {FourOfKind, 3000, 0.9, 1.2},
      {StraightFlush, 50'000, 1.8, 9},
      {StraightFlush, 59'999, 1.8, 9},
      {StraightFlush, 200'000, 1.8, 5},
      {RoyalFlush, 2'000'000, 1.8, 9},
  };
  for (const auto& [hand, win, pause, chipTime] : cases) {
    const JackpotShow show = GetJackpotShow(hand, win);
    EXPECT_DOUBLE_EQ(show.pause, pause) << win.ToString();
    EXPECT_DOUBLE_EQ(show.chipTime, chipTime) << win.ToString();
  }
}

}  // namespace
}  // namespace quenby
