#include "table/scene/spot_table_scene.h"

#include <gmock/gmock.h>

#include "app/catalogue/game_catalogue.h"
#include "app/store/my_player_data_saver.h"
#include "cards/card_text.h"
#include "engine/ui/scenes.h"
#include "stats/stat_controller.h"
#include "support/stage.h"
#include "table/chips/base_chip_controller_blackjack.h"
#include "table/settings/base_setting_panel.h"

namespace quenby {
namespace {

using testing::Contains;
using enum RevealStep;

enum Spot { Ante, Side };

const RevealScript REVEAL{.won = {{ShowText, 1}, {FloatAmount, 1}, {ShowWinPanel, 1}},
                          .lost = {},
                          .pushed = {{ShowText, 1}}};

struct Server : BaseGameServer {
  void Deal(const Stakes& stakes) { EXPECT_TRUE(ResetStartGame(stakes)); }
  HigherHandMoney GetHigherHandRankWinMoney() const override { return {500, 88}; }
  using BaseGameServer::DecideJackpot;
};

// The least that a table can be: no jackpot, and a side bet in the first of its two variants. The
// test plays the dealer.
struct Table : SpotTableScene {
  explicit Table(Node node) : SpotTableScene(node) {
    settings.Add(SharedOptions::Jackpot());
    settings.Add(SharedOptions::AutoRebet());
    SetController(server, settings, &chips);
  }

  static TableVariants TwoVariants() {
    constexpr GameType GAME = GameType::THREE_CARD_POKER;
    return {"Variant",
            {"Plain", "Bare"},
            {{"Here", {{GAME, 0, 0, {"Plain", {}}}, {GAME, 1, 1, {"Bare", {}}}}}}};
  }
  BettingPlan GetBettingPlan() const override {
    return {{{Ante, "Ante", 0}, {Side, "Side", 1, GetGameVariant() == 0}}};
  }
  void RequestStartGame(const Stakes& stakes) override { server.Deal(stakes); }
  void OnSuccessWatchAdsHigherHandRankPanel() override { ++extraCards; }
  using SpotTableScene::CloseRound, SpotTableScene::RevealSideBet,
      SpotTableScene::ShowCanHaveHigherHandPanel;

  BaseSettingPanel settings{TwoVariants()};
  Server server;
  BaseChipControllerBlackjack chips{GetNode(), {{Ante, "anteSpot"}, {Side, "sideSpot"}}};
  int extraCards = 0;
};

void AtTable(const std::function<void(lab::Driver&, Table&)>& body) {
  RunOnStage(R"(SpotTable { BetSpot { id: anteSpot; at: Qt.point(900, 700) }
                            BetSpot { id: sideSpot; at: Qt.point(1100, 700) } })",
             [&](lab::Driver& app, Node stage) {
               Utility::SetCurrentGameType(GameType::THREE_CARD_POKER);
               const std::string scene =
                   Utility::GetGameSceneNameFromGameType(GameType::THREE_CARD_POKER);
               if (!Scenes::Has(scene)) Scenes::Register(scene, [](Node) {});
               app.SetBankroll(1000);
               Table& table = stage.Attach<Table>();
               app.Settle();
               body(app, table);
             });
}

TEST(SpotTableScene, ReportsAHandBeforeTheVariantChangesAndTheNextIsDealt) {
  AtTable([](lab::Driver& app, Table& table) {
    MyPlayerDataSaver::SetBool(SharedOptions::AutoRebet().key, true);
    app.Play({"rebet", "settings", "changeVariant", "tab1", "confirm", "dialogOk", "close"});
    table.server.DecideJackpot(PokerJackpotType::RoyalFlush);
    table.server.GetRound().Settle(Ante, 100);
    table.CloseRound();
    app.Settle();

    EXPECT_EQ(StatController::ThreeCardPoker().Get(Stats::CHIP_WIN, 0), 100 - 44);
    EXPECT_EQ(StatController::ThreeCardPoker().Get(Stats::CHIP_WIN, 1), 0);
    EXPECT_TRUE(table.IsGamePlaying());
    EXPECT_EQ(app.Bankroll(), 1000 + (100 - 44) - 44);
  });
}

TEST(SpotTableScene, AChangeOfVariantReturnsTheStakeThatItHasNoBetFor) {
  AtTable([](lab::Driver& app, Table& table) {
    app.Play({"lastBet", "ok", "enterBet", "chip4"});
    app.Play({"settings", "changeVariant", "tab1", "confirm", "close"});
    EXPECT_THAT(app.Texts(), Contains("956"));
    EXPECT_EQ(table.chips[Side].Money(), 0);
    app.Play({"deal"});
    EXPECT_EQ(app.Bankroll(), 956);
  });
}

TEST(SpotTableScene, ARevealShowsAPushOrAWinAndLeavesNothingBehind) {
  AtTable([](lab::Driver& app, Table& table) {
    app.Play({"rebet"});
    table.server.GetRound().Push(Ante);
    table.server.GetRound().Settle(Side, 66);
    table.RevealSideBet({Ante, "Ante won", "Ante lost", {}, "Ante pushed"}, REVEAL);
    app.Wait(0.6);
    EXPECT_TRUE(app.Shows("Ante pushed"));
    app.Settle();
    EXPECT_THAT(app.Texts(), Contains("956"));

    table.RevealSideBet({Side, "Side won", "Side lost"}, REVEAL);
    app.Wait(1.6);
    EXPECT_THAT(app.Texts(), Contains("110"));
    app.Wait(1);
    app.Settle();
    EXPECT_THAT(app.Texts(), Contains("1066"));
    for (const char* text : {"Ante pushed", "Side won", "110"}) EXPECT_FALSE(app.Shows(text));
    EXPECT_TRUE(table.chips.ChipsOnTable().empty());
  });
}

TEST(SpotTableScene, BlackjackTokensReachTheirSpotsAndLeaveWithTheHand) {
  AtTable([](lab::Driver& app, Table& table) {
    app.Play({"rebet"});
    const Node spot = table.chips[Side].Place();
    const Node token = table.chips.AddFreeToken(spot);
    const Node marker = table.chips.ShowDoubleUPItem(0, table.chips[Ante].Place());
    app.Settle();
    EXPECT_EQ(token.WorldPosition(), spot.WorldPosition());
    EXPECT_EQ(marker.Alpha(), 1);
    table.CloseRound();
    EXPECT_FALSE(token.IsShown() || marker.IsShown());
    EXPECT_EQ(table.chips.AddFreeToken(spot), token);
  });
}

TEST(SpotTableScene, OffersOneMoreCardAndOnlyYesTakesIt) {
  AtTable([](lab::Driver& app, Table& table) {
    const CardIds hand = Ids("9h 2h 9s 9c 5h Kh");
    CardIds left;
    for (int id = 0; id < Card::DECK_SIZE; ++id) {
      if (!std::ranges::count(hand, id)) left.push_back(id);
    }
    for (const char* answer : {"higherClose", "higherYes"}) {
      table.ShowCanHaveHigherHandPanel(hand, left);
      app.Settle();
      EXPECT_TRUE(app.Shows("to win +500 instead of losing -88 ?"));
      app.Play({"higherDetail"});
      EXPECT_TRUE(app.Shows("to have a\nFlush"));
      app.Play({answer});
    }
    EXPECT_EQ(table.extraCards, 1);
    EXPECT_FALSE(app.Shows("You canceled"));
  });
}

}  // namespace
}  // namespace quenby
