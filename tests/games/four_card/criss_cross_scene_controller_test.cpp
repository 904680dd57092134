#include <gtest/gtest.h>

#include "cards/card_text.h"
#include "games/four_card/criss_cross/criss_cross_views.h"
#include "support/app_test.h"
#include "table/scene/base_game_scene.h"

namespace quenby {
namespace {

bool ComesToShow(lab::Driver& app, const std::string& text) {
  while (BaseGameScene::Instance->IsGamePlaying() && !app.Shows(text)) app.Wait(0.1);
  return app.Shows(text);
}

TEST(CrissCrossResultPanel, WritesAPushAsAPlainNought) {
  EXPECT_EQ(CrissCrossResultPanel::FigureText(0), "0");
  EXPECT_EQ(CrissCrossResultPanel::FigureText(25), "+25");
  EXPECT_EQ(CrissCrossResultPanel::FigureText(-10), "−10");
}

// The pay table names the bets on each line's row, and the result panel adds up the hand.
TEST(CrissCrossSceneController, NamesTheLinesOnTheirRowsAndSumsTheHand) {
  const lab::TempFolder data;
  RunApp({.table = "CrissCrossPoker", .dataFolder = data.Path()}, [](lab::Driver& app) {
    app.SetBankroll(1000);
    // Across 8 9 T J Q, a straight and so the Middle too; Down 9 9 T T J, two pair.
    std::vector<int> cards = Ids("9s Jc Tc 8s Qd");
    for (const int id : Ids("9h Td")) cards.push_back(id);
    app.Cards(cards);
    app.Play({"chip2", "ok", "noBet"});
    app.Settle();
    app.Play({"raise1"});
    app.Settle();
    app.Play({"raise1"});
    app.Settle();
    app.Tap("raise1");
    EXPECT_TRUE(ComesToShow(app, "Across, middle"));
    EXPECT_TRUE(app.Shows("Down"));
    const Decimal net = app.Bankroll() - 1000;
    EXPECT_GT(net, 0);
    EXPECT_TRUE(ComesToShow(app, "Total:"));
    EXPECT_TRUE(ComesToShow(app, CrissCrossResultPanel::FigureText(net)));
    app.Settle();
    EXPECT_FALSE(app.Shows("Total:"));
  });
}

}  // namespace
}  // namespace quenby
