#include "table/scene/spot_table_scene.h"

#include <gmock/gmock.h>

#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "app/catalogue/game_catalogue.h"
#include "app/constants/messenger_define.h"
#include "app/start/my_scene_manager.h"
#include "app/store/my_player_data_saver.h"
#include "cards/card_text.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/ui/controls.h"
#include "engine/ui/scenes.h"
#include "stats/stat_controller.h"
#include "support/app_test.h"
#include "support/stage.h"
#include "support/table_probes.h"
#include "table/cards/base_card_controller.h"
#include "table/chips/base_chip_controller_blackjack.h"
#include "table/jackpot/morvane_jackpot_controller.h"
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
      SpotTableScene::ShowCanHaveHigherHandPanel, SpotTableScene::ShowOutcome;

  BaseSettingPanel settings{TwoVariants()};
  Server server;
  BaseChipControllerBlackjack chips{GetNode(), {{Ante, "anteSpot"}, {Side, "sideSpot"}}};
  int extraCards = 0;
};

// Cards dealt face down to one row, to be turned when the test says.
struct Row : BaseCardController {
  using BaseCardController::BaseCardController;

  Sequence Deal(Node row, CardIds ids) { return DealRow(_listUserCard, ids, row, 0.1); }
  Sequence Turn() { return FlipCards(_listUserCard, 0.1); }
};

// The same table with the jackpot, which its hand has won before its cards are turned.
struct JackpotTable : SpotTableScene {
  explicit JackpotTable(Node node) : SpotTableScene(node) {
    settings.Add(SharedOptions::Jackpot());
    SetController(server, settings, &chips, &jackpot, &cards);
  }

  BettingPlan GetBettingPlan() const override { return {{{Ante, "Ante", 0}}}; }
  void RequestStartGame(const Stakes& stakes) override { server.Deal(stakes); }

  Sequence PlayHand(CardIds hand) {
    co_await cards.Deal(Find("row"), hand);
    server.DecideJackpot(PokerJackpotType::RoyalFlush, hand);
    server.GetRound().Settle(Ante, 25);
    co_await AnimWinJackpot();  // too early: the cards are face down
    co_await Beat(1);
    cards.Turn();
    const Spots bets{Ante};
    co_await ShowOutcome(CardHandCompareResult::Win, bets);
  }
  using SpotTableScene::CloseRound;

  BaseSettingPanel settings;
  Server server;
  BaseChipControllerBlackjack chips{GetNode(), {{Ante, "anteSpot"}}};
  MorvaneJackpotController jackpot{Find("jackpotPanel"), GameType::THREE_CARD_POKER};
  Row cards{GetNode()};
};

template <typename T>
void AtTable(const std::string& qml, const std::function<void(lab::Driver&, T&)>& body) {
  RunOnStage(qml, [&](lab::Driver& app, Node stage) {
    Utility::SetCurrentGameType(GameType::THREE_CARD_POKER);
    const std::string scene = Utility::GetGameSceneNameFromGameType(GameType::THREE_CARD_POKER);
    if (!Scenes::Has(scene)) Scenes::Register(scene, [](Node) {});
    app.SetBankroll(1000);
    T& table = stage.Attach<T>();
    app.Settle();
    body(app, table);
  });
}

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
    table.server.DecideJackpot(PokerJackpotType::RoyalFlush, {});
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

// A beat kept for large wins waits only where the winnings pass that many times the stake.
TEST(SpotTableScene, ARevealWaitsLongerOnlyForALargeWin) {
  for (const int rate : {1, 2}) {
    AtTable([rate](lab::Driver& app, Table& table) {
      app.Play({"rebet"});
      table.server.GetRound().Settle(Side, 66);  // one and a half times the stake
      const RevealScript script{.won = {{Pause, 3, rate}, {ShowText, 5}}, .lost = {}};
      table.RevealSideBet({Side, "Side won", "Side lost"}, script);
      app.Wait(1);
      EXPECT_EQ(app.Shows("Side won"), rate == 2) << rate;
      app.Wait(3);
      EXPECT_TRUE(app.Shows("Side won")) << rate;
    });
  }
}

// An ante, and a bonus whose row for winnings holds four stacks.
constexpr char BONUS_TABLE[] = R"(SpotTable { BetSpot { id: anteSpot; at: Qt.point(900, 700) }
                                 BonusSpot { id: sideSpot; at: Qt.point(1100, 700)
                                             winFelt: Qt.rect(1300, 400, 176, 80) } })";

// The chips that stand right of the bonus's spot, in its row: how far right each stack stands,
// how many stacks, and what they come to.
struct WinRow {
  std::set<double> across;
  size_t stacks = 0;
  Decimal money;
};

WinRow RowOfSide(Table& table) {
  WinRow row;
  const Vec2 spot = table.chips[Side].Place().WorldPosition();
  for (const ChipItem* chip : table.chips.ChipsOnTable()) {
    const Vec2 at = chip->GetNode().WorldPosition();
    if (at.x - spot.x < 100) continue;
    row.across.insert(at.x - spot.x);
    row.money += chip->GetMoney();
  }
  // A stack's chips stand within a few pixels of each other; stacks a chip's width apart.
  row.stacks = row.across.empty() ? 0 : 1;
  for (auto x = row.across.begin(); x != row.across.end() && std::next(x) != row.across.end(); ++x)
    row.stacks += *std::next(x) - *x > 15 ? 1 : 0;
  return row;
}

// A bonus bet's winnings stand in a row of stacks, one of its stake for each time it pays, set off
// 0.15 s apart. A row too short for them all holds as many as fit at their size.
TEST(SpotTableScene, ABonusWinStandsAsAStackOfItsStakeForEachTimeItPays) {
  const struct {
    int rate;
    size_t stacks;
  } cases[] = {{3, 3}, {1000, 4}};
  for (const auto [rate, stacks] : cases) {
    AtTable<Table>(BONUS_TABLE, [&](lab::Driver& app, Table& table) {
      app.Play({"rebet"});
      Round& round = table.server.GetRound();
      const Decimal stake = round.StakeOn(Side);
      ASSERT_GT(stake, 0);
      round.Settle(Side, stake * rate);
      const size_t staked = table.chips.ChipsOnTable().size();
      table.RevealSideBet(InStacksOfStake({Side, "Side won", "Side lost"}),
                          {.won = {{PayBeside}, {Pause, 5}}, .lost = {}});
      std::vector<size_t> paid;
      for (int step = 0; step < 4; ++step) {
        app.Wait(step == 0 ? 0.05 : 0.15);
        paid.push_back(table.chips.ChipsOnTable().size() - staked);
      }
      const size_t each = paid[0];
      ASSERT_GT(each, 0);
      for (size_t i = 0; i < paid.size(); ++i)
        EXPECT_EQ(paid[i], std::min(i + 1, stacks) * each) << rate << " at step " << i;
      app.Wait(2);
      const WinRow row = RowOfSide(table);
      ASSERT_FALSE(row.across.empty()) << rate;
      EXPECT_NEAR(*row.across.begin(), 288, 88) << rate;
      EXPECT_NEAR(*row.across.rbegin(), 288, 88) << rate;
      EXPECT_EQ(row.stacks, stacks) << rate;
    });
  }
}

// A part of a stake left over stands as a stack of the stake only where the table says so, and a
// row too short for every stack shares the winnings out so that its chips come to all of them.
TEST(SpotTableScene, ABonusWinsStacksComeToWhatTheTableLays) {
  const struct {
    Decimal win;
    bool partCounts;
    size_t stacks;
    Decimal shown;
  } cases[] = {{66, false, 1, 44}, {66, true, 2, 88}, {222, false, 4, 222}, {222, true, 4, 222}};
  for (const auto& [win, partCounts, stacks, shown] : cases) {
    AtTable<Table>(BONUS_TABLE, [&](lab::Driver& app, Table& table) {
      app.Play({"rebet"});
      Round& round = table.server.GetRound();
      ASSERT_EQ(round.StakeOn(Side), 44);
      round.Settle(Side, win);
      SideBetReveal reveal = InStacksOfStake({Side, "Side won", "Side lost"});
      reveal.partStackCounts = partCounts;
      table.RevealSideBet(reveal, {.won = {{PayBeside}, {Pause, 5}}, .lost = {}});
      app.Wait(2);
      const WinRow row = RowOfSide(table);
      EXPECT_EQ(row.money, shown) << win << (partCounts ? " with parts" : "");
      EXPECT_EQ(row.stacks, stacks) << win << (partCounts ? " with parts" : "");
    });
  }
}

// A banner that compares the hands may say they lost while a bet won, as an ante does against a
// dealer who does not qualify: that bet is paid beside it all the same.
TEST(SpotTableScene, AShowdownPaysEveryBetThatWonWhateverItsBanner) {
  AtTable([](lab::Driver& app, Table& table) {
    app.Play({"rebet"});
    Round& round = table.server.GetRound();
    round.Settle(Ante, round.StakeOn(Ante));
    round.Lose(Side);
    table.ShowOutcome(CardHandCompareResult::Lose, {Ante, Side});
    app.Settle();
    EXPECT_TRUE(app.Shows("You lose"));
    Decimal onTable;
    for (const ChipItem* chip : table.chips.ChipsOnTable()) onTable += chip->GetMoney();
    EXPECT_EQ(onTable, 2 * round.StakeOn(Ante) + round.StakeOn(Side));
  });
}

// A token flies in from off the table, never from the dealer, and goes wherever its hand's chips
// go; one that still lies on the felt is left there when the table is cleared.
TEST(SpotTableScene, BlackjackTokensReachTheirSpotsAndLeaveWithTheHand) {
  AtTable([](lab::Driver& app, Table& table) {
    app.Play({"rebet"});
    const Node spot = table.chips[Side].Place();
    const Node token = table.chips.AddFreeToken(spot);
    EXPECT_LT(token.WorldPosition().y, 0) << "it comes from beyond the top of the table";
    const Node marker = table.chips.ShowDoubleUPItem(0, table.chips[Ante].Place());
    app.Settle();
    EXPECT_EQ(token.WorldPosition(), spot.WorldPosition());
    EXPECT_EQ(marker.Alpha(), 1);
    table.chips.MoveChipToDealer({Side});
    app.Settle();
    EXPECT_FALSE(token.IsShown());
    EXPECT_EQ(token.WorldPosition(),
              table.chips.DealerPos() + table.chips.GetNode().WorldPosition());

    table.chips.MoveChipToUser({Ante}, false);
    app.Step();
    app.Step();
    EXPECT_TRUE(marker.IsShown());
    EXPECT_LT(marker.Alpha(), 1) << "a marker fades as its hand's chips leave";
    app.Settle();
    EXPECT_FALSE(marker.IsShown());

    const Node kept = table.chips.AddFreeToken(spot);
    EXPECT_EQ(kept, token) << "a token that has left is used again";
    EXPECT_EQ(table.chips.ShowDoubleUPItem(0, table.chips[Ante].Place()), marker);
    app.Settle();
    table.CloseRound();
    EXPECT_TRUE(kept.IsShown());
    app.Settle();
    EXPECT_FALSE(marker.IsShown()) << "and with the table's";

    EXPECT_TRUE(table.chips.MoveFreeTokensToDealer({spot}));
    EXPECT_FALSE(table.chips.MoveFreeTokensToDealer({spot})) << "it has gone already";
    app.Settle();
    EXPECT_FALSE(kept.IsShown());
  });
}

TEST(SpotTableScene, TellsOfAJackpotOnlyOnceItsCardsLieFaceUp) {
  AtTable<JackpotTable>(
      R"(SpotTable { jackpot: JackpotPanel { id: jackpotPanel }
                     BetSpot { id: anteSpot; at: Qt.point(900, 700) }
                     CardRow { id: row; at: Qt.point(960, 400); count: 5 } })",
      [](lab::Driver& app, JackpotTable& table) {
        MyPlayerDataSaver::SetBool(SharedOptions::Jackpot().key, true);
        app.Play({"rebet"});
        const CardIds royal = Ids("Ah Kh Qh Jh Th");
        table.PlayHand(royal);
        const std::string news = "You have Royal Flush and won";
        for (int frame = 0; frame < 600 && !app.Shows(news); ++frame) app.Step();
        ASSERT_TRUE(app.Shows(news));
        EXPECT_TRUE(table.cards.AreShown(royal));
        EXPECT_FALSE(app.Shows("Push")) << "the hand's banner came before the jackpot's news";
        // The jackpot gives the win up only once its chips are laid.
        const Decimal whole = table.jackpot.GetPokerJackpotWinMoney(PokerJackpotType::RoyalFlush);
        EXPECT_TRUE(app.Shows(news + " " + whole.ToString() + " chip"));

        // The jackpot had its grand moment; the hand's own small win is an ordinary one.
        app.Play({"dialogOk"});
        app.Settle();
        EXPECT_LT(table.jackpot.GetPokerJackpotWinMoney(PokerJackpotType::RoyalFlush), whole);
        EXPECT_TRUE(app.Shows("You win"));
        EXPECT_EQ(table.Find("resultPanel").Get("tier").AsString(), "ordinary");
        table.CloseRound();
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

// Last Bet turns the chip bar to the chips that are left to bet, as a cleared bet does.
TEST(SpotTableScene, LastBetTurnsTheChipBarToTheChipsLeft) {
  RunApp({.table = "ThreeCardPoker"}, [](lab::Driver& app) {
    app.SetBankroll(60'000);
    app.Settle();
    const auto strip = Scenes::Root().Find<ScrollView>("chipStrip");
    strip.SetFraction(0);
    app.Play({"lastBet"});
    EXPECT_GT(strip.Fraction(), 0.2);
  });
}

// A chip that the bet leaves out of reach shows its first frame of dimming in the first frame after
// the tap, and dims evenly from there.
TEST(SpotTableScene, AChipOutOfReachStartsToDimInTheFrameAfterTheTap) {
  RunApp({.table = "ThreeCardPoker"}, [](lab::Driver& app) {
    app.SetBankroll(1000);
    app.Settle();
    const Node thousand = Scenes::Root().Find("chip5");
    ASSERT_EQ(thousand.Alpha(), 1);
    app.Tap("chip0");
    const double frameShare = 0.5 * Clock::FRAME_TIME / 0.35;
    for (const int frames : {1, 2, 3}) {
      app.Wait(Clock::FRAME_TIME);
      EXPECT_NEAR(thousand.Alpha(), 1 - frames * frameShare, 1e-3) << frames;
    }
    app.Settle();
    EXPECT_EQ(thousand.Alpha(), 0.5);
  });
}

// Each table's opening keeps its own pauses before its first button: Pai Gow's Last Bet comes with
// its felt, the race's Deal soon after, and the chip bar of some tables comes with the money rather
// than before it. Lucky Lady's 1.7 s sets the mark for the others, since a table takes a moment to
// load.
TEST(BaseGameScene, EachTableOffersItsFirstButtonAfterItsOwnOpening) {
  const std::tuple<const char*, const char*, double> CASES[]{{"LuckyLadyBlackjack", "lastBet", 1.7},
                                                             {"PokerWar", "lastBet", 1.7},
                                                             {"HorseRace", "deal", 0.85},
                                                             {"RedDog", "lastBet", 1.45},
                                                             {"PokerBo", "lastBet", 1.45},
                                                             {"PaiGowPoker", "lastBet", 0},
                                                             {"BonusSix", "lastBet", 1.45},
                                                             {"Boston5", "lastBet", 1.45}};
  RunApp({.table = "HiLo"}, [&](lab::Driver& app) {
    std::optional<double> loading;
    for (const auto& [table, button, seconds] : CASES) {
      app.Settle();
      MySceneManager::LoadSceneFromName(table);
      SecondsUntil(app, [&] { return app.Scene() == table; });
      double waited = 0;
      for (; waited < 5 && !app.CanTap(button); waited += 1.0 / 60) app.Wait(1.0 / 60);
      if (!loading) loading = waited - seconds;
      EXPECT_NEAR(waited - *loading, seconds, 0.15) << table;
    }
  });
}

// Each table's opening lets its own count of frames pass before its first pause, so its first
// button comes that many frames after its pauses; a pause of none takes no frame, as where the
// money shows with the chips. Lucky Lady sets the mark, opening at once.
TEST(BaseGameScene, EachTableLetsItsOwnFramesPassBeforeItsOpening) {
  const std::tuple<const char*, const char*, double, int> CASES[]{
      {"LuckyLadyBlackjack", "lastBet", 1.7, 0},
      {"Morvane", "lastBet", 1.65, 4},
      {"UltimateTexasHoldem", "lastBet", 1.7, 3},
      {"Spanish21", "lastBet", 1.7, 3},
      {"BlackJack", "lastBet", 1.7, 2},
      {"CaribbeanBlackjack", "lastBet", 1.7, 1},
      {"ThreeCardPoker", "lastBet", 1.45, 2},
      {"ThreeCardRummy", "lastBet", 1.45, 2},
      {"BonusSix", "lastBet", 1.45, 2},
      {"Boston5", "lastBet", 1.45, 2},
      {"StudPoker", "lastBet", 1.5, 2},
      {"CrazyFourPoker", "lastBet", 1.7, 2},
      {"CrissCrossPoker", "lastBet", 1.7, 1},
      {"FourCardPoker", "lastBet", 0, 1},
      {"HighCardFlush", "lastBet", 1.45, 2},
      {"NineCardFortuneFlush", "red", 0.45, 2},
      {"PaiGowPoker", "lastBet", 0, 1},
      {"HiLo", "lastBet", 1.7, 1},
      {"PokerWar", "lastBet", 1.7, 1},
      {"RedDog", "lastBet", 1.45, 1},
      {"MisStud", "lastBet", 0.45, 1},
      {"LetItRide", "lastBet", 1.7, 2},
      {"ThreeCardBlackjack", "lastBet", 1.45, 0},
      {"ThreeCardHoldem", "lastBet", 1.7, 0},
      {"PokerBo", "lastBet", 1.45, 1},
      {"Baccarat", "slider", 0.2, 0},
      // The race's Deal comes up from clear, so it is first seen a frame after it is offered.
      {"HorseRace", "deal", 0.85, 1}};
  RunApp({.table = "CasinoWar"}, [&](lab::Driver& app) {
    std::optional<long> loading;
    for (const auto& [table, button, seconds, frames] : CASES) {
      app.Settle();
      MySceneManager::LoadSceneFromName(table);
      SecondsUntil(app, [&] { return app.Scene() == table; });
      long waited = 0;
      for (; waited < 300 && !app.CanTap(button); ++waited) app.Wait(1.0 / 60);
      const long late = waited - std::lround(seconds * 60) - frames;
      if (!loading) loading = late;
      EXPECT_EQ(late, *loading) << table;
    }
  });
}

// The balance comes at each table's own step of its opening, whatever else has opened before it:
// Sic Bo's board takes taps 0.2 s before its money shows. Casino War sets the mark.
TEST(BaseGameScene, EachTableShowsItsMoneyAtItsOwnStepOfTheOpening) {
  const std::tuple<const char*, double> CASES[]{
      {"CasinoWar", 0.45}, {"Sicbo", 0.41},         {"PokerBo", 0.22},     {"VideoPoker", 0.2},
      {"Morvane", 0.47},   {"Stud5", 0.47},         {"TexasHoldem", 0.47}, {"OmahaPoker", 0.25},
      {"BanLuck", 0},      {"ThreeCardPoker", 0.23}};
  RunApp({.table = "HiLo"}, [&](lab::Driver& app) {
    std::optional<double> loading;
    for (const auto& [table, seconds] : CASES) {
      app.Settle();
      MySceneManager::LoadSceneFromName(table);
      SecondsUntil(app, [&] { return app.Scene() == table; });
      double waited = 0;
      for (; waited < 3 && PanelMoney("userMoneyPanel") == "0"; waited += 1.0 / 60) {
        app.Wait(1.0 / 60);
      }
      if (!loading) loading = waited - seconds;
      EXPECT_NEAR(waited - *loading, seconds, 0.04) << table;
    }
  });
}

// A table that builds no chips as it opens keeps the chip bar's strip and arrows out of sight
// through its opening: Nine Card Fortune Flush brings its chips only with the first colour.
TEST(BaseGameScene, ATableWithoutChipsShowsNoChipBarAsItOpens) {
  for (const char* table : {"BanLuck", "NineCardFortuneFlush", "HorseRace", "TexasHoldem",
                            "OmahaPoker", "Stud5", "BlackjackTrainer"}) {
    RunApp({.table = "HiLo"}, [&](lab::Driver& app) {
      app.Open(table);
      for (double waited = 0; waited < 1.5; waited += 0.05) {
        ASSERT_FALSE(app.CanTap("higherChips") || app.CanTap("chipStrip"))
            << table << " " << waited;
        app.Wait(0.05);
      }
    });
  }
}

// Where a table marks the ante before it offers its first button, the trail comes at its own step
// of the opening: Blackjack's, Spanish 21's, Bonus Six's, Four Card Poker's and High Card Flush's
// with the chip bar, Lucky Lady's and Criss Cross's with the money, Red Dog's, Poker War's, Casino
// War's, Three Card Blackjack's, Boston 5's and Let It Ride's as the table starts, and Pai Gow's a
// frame after its Last Bet. Four Card Poker offers its buttons first and still lights its ante only
// with the chips. The buttons come at 1.7 s and 1.45 s; a table takes a moment to load.
TEST(BaseGameScene, TheTrailMarksTheAnteAtItsOwnStepOfTheOpening) {
  const std::tuple<const char*, double, const char*> CASES[]{
      {"BlackJack", 0.25, "anteSpot"},
      {"Spanish21", 0.25, "anteSpot"},
      {"LuckyLadyBlackjack", 0.45, "anteSpot"},
      {"RedDog", 0, "anteSpot"},
      {"PokerWar", 0, "anteSpot"},
      {"CasinoWar", 0, "anteSpot"},
      {"ThreeCardBlackjack", 0, "anteSpot"},
      {"BonusSix", 0.2, "anteSpot"},
      {"Boston5", 0, "anteSpot"},
      {"ThreeCardPoker", 0, "anteSpot"},
      {"ThreeCardRummy", 0, "anteSpot"},
      {"StudPoker", 0.25, "anteSpot"},
      {"MisStud", 0.25, "anteSpot"},
      {"FourCardPoker", 0.25, "anteSpot"},
      {"HighCardFlush", 0.2, "anteSpot"},
      {"CrissCrossPoker", 0.45, "anteAcrossSpot"},
      {"UltimateTexasHoldem", 0.25, "anteSpot"},
      {"PaiGowPoker", 0, "anteSpot"},
      {"LetItRide", 0, "spot1"}};
  for (const auto& [table, at, spot] : CASES) {
    RunApp({.table = "HiLo"}, [&](lab::Driver& app) {
      app.Open(table);
      double waited = 0;
      for (; waited < 3 && !TrailCircles(spot); waited += 0.02) app.Wait(0.02);
      EXPECT_NEAR(waited, at, 0.12) << table;
    });
  }
}

// A finished rewarded advert is marked in the error log, and its chips reach the bankroll.
TEST(BaseGameScene, AFinishedRewardedAdvertIsLoggedAndPaid) {
  RunApp({.table = "ThreeCardPoker"}, [](lab::Driver& app) {
    app.Settle();
    std::vector<std::string> errors;
    const Log::Listener listener([&](Log::Level level, const std::string& line) {
      if (level == Log::Level::Error) errors.push_back(line);
    });
    const Decimal before = app.Bankroll();
    Messenger::Broadcast(MessengerDefine::OnFinishWatchRewarded);
    app.Settle();
    EXPECT_THAT(errors, testing::ElementsAre("OnFinishWatchRewarded"));
    EXPECT_GT(app.Bankroll(), before);
  });
}

}  // namespace
}  // namespace quenby
