/*
 * Checks, table by table, which views stretch or shrink with the speed setting and which ignore
 * it. Each row of expectations names a scene, its game type and some of its nodes, with the
 * durations wanted at both ends of the scale. The test opens the scene once per end, asks it for
 * the pace of each named node and multiplies that by the row's normal duration. Animations are not
 * timed here, so the durations come from the constants below and not from the running views.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/widgets/speed_panel_controller.h"
#include "support/app_test.h"
#include "table/scene/base_game_scene.h"

namespace quenby {
namespace {

// One of a table's timed views: how long its animation lasts at the slowest and at the fastest
// speed. A view that keeps its own pace takes the same time at both.
struct Timed {
  // Looked up from the scene's own node; a name that is not found fails the test.
  const char* view;  // its node
  // The base that the scene's pace multiplies, so a pace of 1 leaves it as it is.
  double seconds;    // at normal speed
  // Expected at level 0, while fastest is expected at SpeedPanelController::TOP_LEVEL.
  double slowest;
  double fastest;
};

struct TableViews {
  const char* table;
  GameType game;
  std::vector<Timed> views;
};

// The pay list's glide to a lit row, the typing of a dealer's line, a hand label's dimming.
constexpr double GLIDE = 0.5;
constexpr double TYPED = 1;
constexpr double TYPED_TWICE_AS_FAST = 0.5;
constexpr double DIMS = 0.52;

Timed OwnPace(const char* view, double seconds) {
  return {view, seconds, seconds, seconds};
}
// The factors are the paces expected at the two ends: a glide of 0.5 s should come to 0.775 s at
// level 0 and 0.225 s at the top level.
Timed TablePace(const char* view, double seconds) {
  return {view, seconds, seconds * 1.55, seconds * 0.45};
}

TEST(TableSpeed, EachTableHandsItsSpeedToTheViewsItNamesAndNoOthers) {
  // Only the views listed are checked, so an OwnPace entry is what catches a view that wrongly
  // takes the table's speed.
  const std::vector<TableViews> tables = {
      {"Morvane", GameType::MORVANE, {OwnPace("payoutPanel", GLIDE)}},
      {"ThreeCardHoldem",
       GameType::THREE_CARD_HOLDEM,
       {OwnPace("payoutPanel", GLIDE), TablePace("qualifiedText", TYPED)}},
      {"UltimateTexasHoldem",
       GameType::ULTIMATE_TEXAS_HOLDEM,
       {TablePace("payoutPanel", GLIDE), TablePace("notQualified", TYPED)}},
      {"BlackJack", GameType::BLACKJACK, {OwnPace("payoutPanel", GLIDE)}},
      {"LuckyLadyBlackjack", GameType::LUCKY_LADY_BLACKJACK, {OwnPace("payoutPanel", GLIDE)}},
      {"Spanish21", GameType::SPANISH21, {TablePace("payoutPanel", GLIDE)}},
      {"ThreeCardBlackjack",
       GameType::THREE_CARD_BLACKJACK,
       {OwnPace("payoutPanel", GLIDE), OwnPace("qualifiedText", TYPED)}},
      {"CaribbeanBlackjack",
       GameType::CARIBBEAN_BLACKJACK,
       {OwnPace("payoutPanel", GLIDE), OwnPace("hand1Value", DIMS), OwnPace("hand2Value", DIMS)}},
      {"BanLuck", GameType::BAN_LUCK, {OwnPace("payoutPanel", GLIDE)}},
      {"PaiGowPoker", GameType::PAI_GOW_POKER, {OwnPace("payoutPanel", GLIDE)}},
      {"ThreeCardPoker",
       GameType::THREE_CARD_POKER,
       {TablePace("payoutPanel", GLIDE), TablePace("qualifiedText", TYPED)}},
      {"ThreeCardRummy",
       GameType::THREE_CARD_RUMMY,
       {OwnPace("payoutPanel", GLIDE), OwnPace("qualifiedText", TYPED_TWICE_AS_FAST)}},
      {"BonusSix", GameType::BONUS_SIX, {OwnPace("payoutPanel", GLIDE)}},
      {"StudPoker",
       GameType::CARIBEAN_POKER,
       {OwnPace("payoutPanel", GLIDE), OwnPace("qualifiedText", TYPED_TWICE_AS_FAST)}},
      {"MisStud", GameType::MIS_STUD, {OwnPace("payoutPanel", GLIDE)}},
      {"LetItRide", GameType::LET_IT_RIDE, {TablePace("payoutPanel", GLIDE)}},
      {"PokerBo", GameType::POKER_Bo, {OwnPace("payoutPanel", GLIDE)}},
      {"CrazyFourPoker",
       GameType::CRAZY_FOUR,
       {OwnPace("payoutPanel", GLIDE), OwnPace("qualifiedText", TYPED_TWICE_AS_FAST)}},
      {"FourCardPoker", GameType::FOUR_CARD_POKER, {OwnPace("payoutPanel", GLIDE)}},
      {"CrissCrossPoker", GameType::CRISS_CROSS_POKER, {TablePace("payoutPanel", GLIDE)}},
      {"HighCardFlush",
       GameType::HIGH_CARD_FLUSH,
       {OwnPace("payoutPanel", GLIDE), TablePace("qualifiedText", TYPED)}},
      {"NineCardFortuneFlush", GameType::NINE_CARD_FORTUNE_FLUSH, {OwnPace("payoutPanel", GLIDE)}},
      {"Baccarat", GameType::BACCARAT, {OwnPace("payoutPanel", GLIDE)}},
      {"HiLo", GameType::HIGH_LOW, {OwnPace("payoutPanel", GLIDE)}},
      {"CasinoWar", GameType::WAR, {OwnPace("payoutPanel", GLIDE)}},
      {"PokerWar", GameType::POKER_WAR, {OwnPace("payoutPanel", GLIDE)}},
      {"RedDog", GameType::RED_DOG, {OwnPace("payoutPanel", GLIDE)}},
  };
  for (const TableViews& t : tables) {
    for (const int level : {0, SpeedPanelController::TOP_LEVEL}) {
      // Each level gets a run of its own. The body captures by reference, and a failed ASSERT in
      // it leaves only that body, so the loops still go on to the other level and tables.
      RunAtSpeedLevel(t.table, t.game, level, [&](lab::Driver&) {
        const BaseGameScene& scene = *BaseGameScene::Instance;
        for (const Timed& view : t.views) {
          const Node node = scene.GetNode().Find(view.view);
          ASSERT_TRUE(static_cast<bool>(node)) << t.table << ": " << view.view;
          // A node for which the scene gives no pace counts as 1, which is how an OwnPace view
          // keeps its normal duration at both levels.
          const double seconds = view.seconds * scene.PaceOf(node).value_or(1);
          EXPECT_NEAR(seconds, level == 0 ? view.slowest : view.fastest, 1e-6)
              << t.table << ", " << view.view << ", level " << level;
        }
      });
    }
  }
}

}  // namespace
}  // namespace quenby
