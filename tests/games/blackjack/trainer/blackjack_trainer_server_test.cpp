/*
 * Drives the trainer's server with no table on screen: a small client keeps what the server last
 * told it, and the tests ask for drills, hands and answers directly. Drawing a drill is spread
 * over frames, so the scheduler has to be stepped by hand before a hand can be dealt. Log lines
 * are caught by a listener where the order of work or a chart lookup shows up nowhere else. The
 * house edge is checked apart, as a plain calculation that needs no server.
 */
#include "games/blackjack/trainer/blackjack_trainer_server.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "cards/blackjack/blackjack_hand_ranker.h"
#include "cards/card_text.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "games/blackjack/trainer/house_edge.h"

namespace quenby {
namespace {

using enum BlackjackAction;
using Kind = BlackjackTrainerPlayerHandKind;

// Each callback overwrites the last value, so a test reads the state right after the request that
// should have changed it.
struct Pupil : BlackjackTrainerServer::Client {
  void HandleStartDrill(const BlackjackTrainerDrill&, int total) override { handLeft = total; }
  void HandleStartHand(double, const BlackjackTrainerHand& dealt) override { hand = dealt; }
  void HandleHandResult(const BlackjackTrainerAnswer& answer) override {
    handLeft = answer.handLeft;
  }

  // Starts a drill and lets it draw its hands.
  bool Start(const BlackjackTrainerDrill& drill) {
    // A refused drill returns before any frame passes. Otherwise two steps are needed, one for the
    // soft hands and one for the pairs; with fewer, the next hand asked for would not be served.
    if (!server.RequestStartDrill(drill)) return false;
    for (int frame = 0; frame < 2; ++frame) Scheduler::Step();
    return true;
  }

  // Declared before the server because members are built in this order and the server's
  // initializer uses it.
  BlackjackTrainerCorrectActionHolder charts;
  BlackjackTrainerServer server{*this, charts};
  BlackjackTrainerHand hand;
  int handLeft = 0;
};

TEST(BlackjackTrainerServer, DrillsEveryCellOnceUntilItIsAnsweredRightly) {
  using namespace BlackjackHandRanker;
  Pupil pupil;
  ASSERT_TRUE(pupil.Start({.rules = {.deck = 1}}));
  // Kept apart by kind because totals overlap: two eights and a ten with a six both make 16.
  std::map<Kind, std::set<std::pair<int, int>>> cells;
  for (int left = 340; left > 0; --left) {
    pupil.server.RequestStartHand();
    // A wrong answer leaves the hand in the drill, and the right one sent after it must not count
    // either, so the number left still equals the loop's counter.
    pupil.server.RequestAction(None);
    pupil.server.RequestAction(pupil.server.GetCorrectAction(pupil.hand));  // too late
    ASSERT_EQ(pupil.handLeft, left);

    pupil.server.RequestStartHand();
    const auto [first, second, upCard] = pupil.hand;
    EXPECT_NE(first, second);
    cells[pupil.hand.Kind()].emplace(GetPointOfCard(first) + GetPointOfCard(second),
                                     GetPointOfCard(upCard));
    // Only this answer, the first to its hand, takes one off, which the next turn of the loop
    // checks.
    pupil.server.RequestAction(pupil.server.GetCorrectAction(pupil.hand));
  }
  // There were 340 right answers and the sets add up to 160 + 80 + 100 = 340, so no cell was
  // answered rightly twice.
  EXPECT_EQ(pupil.handLeft, 0);
  EXPECT_EQ(cells[Kind::Hard].size(), 160u);
  EXPECT_EQ(cells[Kind::Soft].size(), 80u);
  EXPECT_EQ(cells[Kind::Pair].size(), 100u);
}

// The hard hands are drawn at once, the soft ones a frame later and the pairs a frame after that,
// when the table hears of the drill. A hand asked for meanwhile is not served.
TEST(BlackjackTrainerServer, DrawsAKindOfHandAFrameAndThenOpensTheDrill) {
  std::vector<std::string> lines;
  const Log::Listener listener(
      [&lines](Log::Level, const std::string& line) { lines.push_back(line); });
  Pupil pupil;
  // Zero is the field's own default, so -1 shows that the client has not been called yet.
  pupil.handLeft = -1;
  ASSERT_TRUE(pupil.server.RequestStartDrill({.rules = {.deck = 2}}));
  for (int frame = 0; frame < 2; ++frame) {
    pupil.server.RequestStartHand();
    EXPECT_EQ(pupil.handLeft, -1) << frame;
    EXPECT_EQ(pupil.hand.upCard, 0) << frame;
    EXPECT_EQ(std::ranges::count(lines, "340"), 0) << frame;
    Scheduler::Step();
  }
  EXPECT_EQ(pupil.handLeft, 340);
  EXPECT_EQ(std::ranges::count(lines, "340"), 1);
}

// A drill with pairs logs how many hands it holds; one without them logs nothing.
TEST(BlackjackTrainerServer, LogsTheSizeOfADrillWithPairs) {
  for (const bool pairs : {true, false}) {
    std::vector<std::string> lines;
    // Declared after the lines it writes to, so it is destroyed before them.
    const Log::Listener listener(
        [&lines](Log::Level, const std::string& line) { lines.push_back(line); });
    Pupil pupil;
    ASSERT_TRUE(
        pupil.Start({.rules = {.deck = 2}, .softHandEnable = false, .pairHandEnable = pairs}));
    // 160 hard hands and 100 pairs make 260, the soft ones being switched off.
    EXPECT_EQ(std::ranges::count(lines, "260"), pairs ? 1 : 0) << pairs;
    EXPECT_EQ(std::ranges::count(lines, "160"), 0) << pairs;
  }
}

// A chart is named in the log as it is loaded, and a hard hand's place in it as it is looked up.
TEST(BlackjackTrainerServer, LogsTheChartItLoadsAndEachHardHandItLooksUp) {
  std::vector<std::string> lines;
  const Log::Listener listener(
      [&lines](Log::Level, const std::string& line) { lines.push_back(line); });
  Pupil pupil;
  ASSERT_TRUE(pupil.Start({.rules = {.deck = 2}}));
  // The same rules again must not load the chart a second time, hence the count of one below.
  ASSERT_TRUE(pupil.Start({.rules = {.deck = 2}}));
  EXPECT_EQ(std::ranges::count(lines, "fileName: Deck2_Stand17_NoDouble_NoSurrender_NoPeek"), 1);
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"9s 7c Kd", {"Get action: Hard 16 : 10"}}, {"As 7c Kd", {}}, {"Ts Kc Ad", {}}};
  for (const auto& [cards, logged] : cases) {
    const CardIds ids = Ids(cards);
    // Drops what starting the drills and the earlier cases logged, so the comparison can be exact.
    lines.clear();
    pupil.server.GetCorrectAction({ids[0], ids[1], ids[2]});
    EXPECT_EQ(lines, logged) << cards;
  }
}

TEST(BlackjackTrainerServer, JudgesByTheChartOfItsRules) {
  using enum SurrenderKind;
  // The two eights against an ace show the rule at work: surrender is right when any up card
  // allows it, but an ace lies outside two through ten, so the answer becomes a split. The number
  // of plays offered stays five either way.
  const struct {
    const char* cards;
    SurrenderKind surrender;
    BlackjackAction correct;
    size_t offered;
  } CASES[] = {{"Ts 6c Kd", SurrenderKind::None, Hit, 3}, {"Ts 6c Kd", AnyUpCard, Surrender, 4},
               {"8s 8c Ad", AnyUpCard, Surrender, 5},     {"8s 8c Ad", TwoThroughTen, Split, 5},
               {"As 7c 3d", AnyUpCard, Double, 4},        {"Ts Kc 6d", AnyUpCard, Stand, 4}};
  for (const auto& [cards, surrender, correct, offered] : CASES) {
    Pupil pupil;
    ASSERT_TRUE(pupil.Start({.rules = {4, true, true, surrender, true}}));
    const CardIds ids = Ids(cards);
    EXPECT_EQ(pupil.server.GetCorrectAction({ids[0], ids[1], ids[2]}), correct) << cards;
    EXPECT_EQ(pupil.server.GetListAction({ids[0], ids[1], ids[2]}).size(), offered) << cards;
  }
}

TEST(HouseEdge, AddsAStepForEachRule) {
  using enum HouseEdgeRules::Doubling;
  // The figures are compared exactly, without a tolerance. With every rule at its default the edge
  // is 0.66; paying six to five alone lifts it to 2.05, a step of 1.39. A negative result means
  // the rules favour the player.
  EXPECT_EQ(CalculateHouseEdge({}), 0.66);
  EXPECT_EQ(CalculateHouseEdge({.blackjackPayOutRule = HouseEdgeRules::Pay::SixToFive}), 2.05);
  EXPECT_EQ(CalculateHouseEdge({.splitTime = 0, .canResplitAce = true}), 1.23);
  EXPECT_EQ(CalculateHouseEdge({.table = {1, false, true, SurrenderKind::AnyUpCard, true},
                                .doubleRule = AnyCards,
                                .canResplitAce = true}),
            -0.45);
  EXPECT_EQ(CalculateHouseEdge(
                {.table = {.deck = 5, .hit17 = true}, .doubleRule = TenToEleven, .splitTime = 1}),
            1.14);
}

}  // namespace
}  // namespace quenby
