#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

#include "app/sound/audio_name.h"
#include "app/store/my_player_data_saver.h"
#include "app/store/player_pref_key.h"
#include "app/wallet/user_controller.h"
#include "cards/card_text.h"
#include "stats/stat_controller.h"
#include "support/app_test.h"
#include "support/table_probes.h"
#include "table/scene/base_game_scene.h"

namespace quenby {
namespace {

Node Slot(const char* name) {
  return BaseGameScene::Instance->GetNode().Find<Node>(name);
}

// What a slot's tag reads now.
std::string TagOf(Node slot) {
  return slot.Get("tagText").AsString();
}

// The cards dim a tenth apart, and a moment later those that make the hand light a fifth apart;
// the hand is named half a second after the last, so three of a kind takes longer than a pair.
TEST(PokerBoClient, NamesTheHandOnceItsCardsAreLit) {
  const struct {
    const char* cards;
    const char* name;
    int making;
  } cases[] = {{"3s 7s 7h Qd 2c", "Pair of 7", 2}, {"7s 7c 7h Qd 2c", "Three of 7", 3}};
  for (const auto& [cards, name, making] : cases) {
    RunApp({.table = "PokerBo"}, [&](lab::Driver& app) {
      app.SetBankroll(1000);
      app.Settle();
      app.Tap("lastBet");
      app.Settle();
      app.Cards(Ids(cards));
      app.Tap("deal");
      const double named = SecondsUntil(app, [&] { return app.Shows(name); });
      EXPECT_NEAR(named, 2 + 5 * 0.1 + 0.2 + making * 0.2 + 0.5, 0.04) << name;
      app.Settle();
    });
  }
}

TEST(PokerBoClient, DealsTheBuiltInLastBetAndCountsEachSlot) {
  RunApp({.table = "PokerBo"}, [](lab::Driver& app) {
    UserController::GetInstance().SetDidPlayOtherGame();
    app.SetBankroll(1000);
    app.Settle();
    // Clubs 39, Pair 12, Hearts 14 and Straight or Better 19, on a pair of sevens.
    app.Tap("lastBet");
    app.Settle();
    EXPECT_EQ(app.Bankroll(), 1000);
    app.Cards(Ids("3s 7s 7h Qd 2c"));
    app.Tap("deal");
    // The win panel shows the winnings alone.
    bool shownWinnings = false;
    bool shownReturn = false;
    for (int step = 0; step < 200 && app.Scene() == "PokerBo" && !app.CanTap("lastBet"); ++step) {
      shownWinnings |= app.Shows("+12");
      shownReturn |= app.Shows("+24");
      app.Wait(0.1);
    }
    EXPECT_TRUE(shownWinnings);
    EXPECT_FALSE(shownReturn);
    app.Settle();
    const Decimal jackpotBet = 1000 - 84 + 24 - app.Bankroll();
    EXPECT_GE(jackpotBet, 0);
    EXPECT_LE(jackpotBet, 2);
    EXPECT_EQ(StatController::PokerBo().Get(Stats::ROUND), 4);
    EXPECT_EQ(StatController::PokerBo().Get(Stats::WIN), 1);
    EXPECT_TRUE(app.CanTap("lastBet"));
    // The last bet is now the round's own.
    app.Tap("lastBet");
    app.Settle();
    app.Cards(Ids("3s 7s 7h Qd 2c"));
    const Decimal before = app.Bankroll();
    app.Tap("deal");
    app.Settle();
    EXPECT_EQ(before - app.Bankroll(), 84 - 24 + jackpotBet);
  });
}

// A slot writes its win larger the more it pays, and keeps that size until a payout of another
// step; a lost slot or a payout between the steps changes nothing.
TEST(PokerBoClient, WritesAWinLargerTheMoreItPays) {
  RunApp({.table = "PokerBo"}, [](lab::Driver& app) {
    app.SetBankroll(100000);
    app.Settle();
    const auto scale = [](const char* slot) {
      return BaseGameScene::Instance->GetNode().Find<Node>(slot).Get("winScale").AsDouble();
    };
    struct Round {
      const char* cards;
      double hearts, twoPair, straightUp;
    };
    // A straight with three hearts (2 to 1 and 25 to 1), then two pair with two hearts (1 to 1
    // and 13 to 1).
    for (const Round& round :
         {Round{"3h 4h 5h 6s 7c", 1.1, 1, 1.5}, Round{"7s 7h Qd Qh 2c", 1, 1.3, 1.5}}) {
      app.Play({"chip2", "hearts", "twopair", "straightup"});
      app.Cards(Ids(round.cards));
      app.Tap("deal");
      app.Settle();
      EXPECT_DOUBLE_EQ(scale("hearts"), round.hearts) << round.cards;
      EXPECT_DOUBLE_EQ(scale("twopair"), round.twoPair) << round.cards;
      EXPECT_DOUBLE_EQ(scale("straightup"), round.straightUp) << round.cards;
    }
  });
}

// A won slot blinks: lit, out, lit, out and lit, each a tenth of a second's fade and a tenth's
// rest, and then a fifth of a second's fade to lit for good.
TEST(PokerBoClient, AWonSlotBlinksInFadesATenthApart) {
  RunApp({.table = "PokerBo"}, [](lab::Driver& app) {
    app.SetBankroll(1000);
    app.Settle();
    const double speed = BaseGameScene::Instance->GetGameSpeed();
    const Node hearts = Slot("hearts");
    app.Play({"chip2", "hearts"});
    app.Cards(Ids("3h 4h 5h 6s 7c"));
    app.Tap("deal");
    app.WaitFor([&] { return hearts.Get("look").AsString() == "won"; });
    EXPECT_NEAR(hearts.Get("lookFade").AsDouble(), 0.1 * speed, 1e-9);
    std::vector<std::string> looks{"won"};
    for (int frame = 0; frame < 60; ++frame) {
      app.Wait(1.0 / 60);
      const std::string look = hearts.Get("look").AsString();
      if (look != looks.back()) looks.push_back(look);
    }
    EXPECT_EQ(looks, (std::vector<std::string>{"won", "bet", "won", "bet", "won"}));
    EXPECT_NEAR(hearts.Get("lookFade").AsDouble(), 0.2 * speed, 1e-9);
    app.Settle();
  });
}

// A won slot pays a stack for each time it pays, three at most, beside its stake. Its win has a tag
// of its own beside the bet's, which comes up from clear and counts its way up to the win, while
// the bet's still reads the bet, until the table is cleared.
TEST(PokerBoClient, PaysAStackForEachTimeASlotPaysAndCountsTheWinUp) {
  RunApp({.table = "PokerBo"}, [](lab::Driver& app) {
    app.SetBankroll(1000);
    app.Settle();
    const Node straight = Slot("straightup");
    // What its win's tag reads, once there is one.
    const auto win = [straight] {
      return straight.Get("win").AsString().empty() ? "" : straight.Get("winText").AsString();
    };
    // A straight with three hearts: 2 to 1 on Hearts, 25 to 1 on Straight or Better.
    app.Play({"chip3", "hearts", "straightup"});
    app.Cards(Ids("3h 4h 5h 6s 7c"));
    app.Tap("deal");
    app.WaitFor([&] { return !win().empty(); });
    const auto tags = [straight] {
      std::vector<double> shown;
      for (const Node& tag : straight.Children()) {
        if (const Node pill = tag.FindOptional("slotTag")) shown.push_back(pill.Alpha());
      }
      return shown;
    };
    EXPECT_EQ(tags().size(), 2);
    EXPECT_LT(tags().back(), 0.5) << "the win's tag comes up from clear";
    bool counted = false;
    app.WaitFor([&] {
      const std::string text = win();
      const int shown = text.empty() || !std::isdigit(text[0]) ? 0 : std::stoi(text);
      counted |= shown > 25 && shown < 625;
      return text == "625";
    });
    EXPECT_TRUE(counted);
    EXPECT_EQ(TagOf(straight), "25");
    app.Wait(1);
    EXPECT_EQ(StacksWithin("hearts").size(), 1 + 2);
    EXPECT_EQ(StacksWithin("straightup").size(), 1 + 3);
    // The chips go; both tags stay.
    app.WaitFor([] { return StacksWithin("straightup").empty(); });
    app.Wait(0.6);
    EXPECT_EQ(TagOf(straight), "25");
    EXPECT_EQ(win(), "625");
    app.Settle();
    EXPECT_EQ(TagOf(straight), "");
    EXPECT_EQ(tags().size(), 0);
  });
}

// The winnings come up on their panel without a sound of their own.
TEST(PokerBoClient, TheWinPanelComesUpInSilence) {
  RunApp({.table = "PokerBo"}, [](lab::Driver& app) {
    app.SetBankroll(1000);
    app.Settle();
    app.Play({"chip3", "hearts"});
    app.Cards(Ids("3h 4h 5h 6s 7c"));
    const EffectsHeard ear;
    app.Tap("deal");
    app.Settle();
    ASSERT_GT(app.Bankroll(), 1000);
    for (const char* win : {AudioName::WIN, AudioName::BIG_WIN, AudioName::JACKPOT_WIN}) {
      EXPECT_EQ(ear.Count(win), 0U) << win;
    }
  });
}

// Through the hand the bet panel keeps the bets as they were dealt, and the money panel shows no
// win, while the lost bets' chips go and the won ones' come home; both change once the table is
// cleared.
TEST(PokerBoClient, ThePanelsKeepTheDealtBetsUntilTheTableIsCleared) {
  RunApp({.table = "PokerBo"}, [](lab::Driver& app) {
    app.SetBankroll(1000);
    app.Settle();
    // Hearts wins 2 to 1, Spades loses.
    app.Play({"chip3", "hearts", "spades"});
    app.Settle();
    const int money = std::stoi(PanelMoney("userMoneyPanel"));
    ASSERT_EQ(PanelMoney("currentBetPanel"), "50");
    app.Cards(Ids("3h 4h 5h 9s Qc"));
    app.Tap("deal");
    std::set<std::string> bets;
    int most = 0;
    while (!app.CanTap("lastBet")) {
      bets.insert(PanelMoney("currentBetPanel"));
      most = std::max(most, std::stoi(PanelMoney("userMoneyPanel")));
      app.Wait(0.05);
    }
    EXPECT_THAT(bets, testing::ElementsAre("50"));
    // The jackpot's bet may leave it; the win comes only with the clearing.
    EXPECT_EQ(most, money);
    app.Settle();
    EXPECT_EQ(PanelMoney("currentBetPanel"), "0");
    EXPECT_EQ(PanelMoney("userMoneyPanel"), app.Bankroll().ToString());
  });
}

// Last Bet and Double lay their chips one slot after another, every button away meanwhile, and a
// chip laid keeps the slots deaf until it lands.
TEST(PokerBoClient, LaysBetsSlotBySlotAndWaitsForTheChips) {
  RunApp({.table = "PokerBo"}, [](lab::Driver& app) {
    app.SetBankroll(1000);
    app.Settle();
    const auto slot = [](const char* name) {
      return BaseGameScene::Instance->GetNode().Find<Node>(name);
    };
    const auto amount = [&](const char* name) { return slot(name).Get("amount").AsString(); };
    // The built-in last bet: Clubs 39, Hearts 14, Pair 12, Straight or Better 19. Each slot's
    // tag follows its chips a moment later.
    app.Tap("lastBet");
    app.Wait(0.05);
    EXPECT_EQ(amount("clubs"), "39");
    EXPECT_TRUE(slot("clubs").Get("holdsAmount").AsBool());
    EXPECT_EQ(amount("hearts"), "");
    EXPECT_FALSE(app.CanTap("deal"));
    app.Wait(0.1);
    EXPECT_FALSE(slot("clubs").Get("holdsAmount").AsBool());
    app.Wait(0.1);
    EXPECT_EQ(amount("hearts"), "14");
    EXPECT_EQ(amount("pair"), "");
    app.Settle();
    EXPECT_EQ(amount("straightup"), "19");
    EXPECT_TRUE(app.CanTap("deal"));

    app.Tap("rebet");
    app.Wait(0.05);
    EXPECT_EQ(amount("clubs"), "78");
    EXPECT_EQ(amount("straightup"), "19");
    app.Settle();
    EXPECT_EQ(amount("straightup"), "38");

    // A second slot tapped while the first chip lands is ignored; half a second later it is not.
    app.Play({"chip1"});
    app.Tap("spades");
    app.Wait(0.2);
    app.Tap("diamonds");
    EXPECT_EQ(amount("diamonds"), "");
    app.Wait(0.4);
    app.Tap("diamonds");
    EXPECT_NE(amount("diamonds"), "");
    app.Settle();

    // Double wants twice what lies on the board, and lays nothing when the bankroll falls short.
    const std::string before = amount("clubs");
    app.SetBankroll(300);
    app.Tap("rebet");
    app.Settle();
    EXPECT_EQ(amount("clubs"), before);
  });
}

// A slot's tag counts its way up to the bet, and fades out over half a second as the bet is taken
// off the board; the tags of a round go at once as the table is cleared.
TEST(PokerBoClient, ATagCountsUpAndFadesOutWithItsBet) {
  RunApp({.table = "PokerBo"}, [](lab::Driver& app) {
    app.SetBankroll(1000);
    app.Settle();
    const Node hearts = Slot("hearts");
    const auto tag = [hearts] { return TagOf(hearts); };
    app.Play({"chip3"});
    app.Tap("hearts");
    app.Wait(0.15);
    EXPECT_NE(tag(), "");
    EXPECT_LT(std::stoi(tag()), 25);
    app.Settle();
    EXPECT_EQ(tag(), "25");

    app.Tap("removeBets");
    app.Wait(0.2);
    const Node pill = hearts.FindOptional("slotTag");
    ASSERT_TRUE(pill);
    EXPECT_GT(pill.Alpha(), 0.2);
    EXPECT_LT(pill.Alpha(), 0.9);
    EXPECT_EQ(pill.Get("text").AsString(), "25");
    app.Wait(0.4);
    EXPECT_FALSE(hearts.FindOptional("slotTag"));

    // The tags a round leaves, of a won slot and of its win, go at once as the table is cleared.
    app.Play({"chip3", "hearts"});
    app.Settle();
    app.Cards(Ids("3h 4h 5h 9s Qc"));
    app.Tap("deal");
    while (!app.CanTap("lastBet")) app.Wait(0.05);
    EXPECT_FALSE(hearts.FindOptional("slotTag"));
  });
}

TEST(PokerBoClient, RemovingTheOnlyBetClearsTheTable) {
  RunApp({.table = "PokerBo"}, [](lab::Driver& app) {
    app.SetBankroll(1000);
    app.Settle();
    app.Play({"chip2", "hearts", "removeBets"});
    EXPECT_TRUE(app.CanTap("lastBet"));
    EXPECT_FALSE(app.CanTap("deal"));
  });
}

// The page names the table's one variant, and its chooser leads to the other ante-and-play
// tables: a variant chosen there between hands opens its table in that variant.
TEST(PokerBoClient, TheSettingsNameItsVariantAndLeadToTheOtherTables) {
  RunApp({.table = "PokerBo"}, [](lab::Driver& app) {
    app.Settle();
    app.Tap("settings");
    app.Settle();
    EXPECT_TRUE(app.Shows("Game variant"));
    EXPECT_TRUE(app.Shows("Roulette Poker"));
    app.Play({"changeVariant", "group2", "tab1", "confirm"});
    app.Settle();
    EXPECT_EQ(app.Scene(), "MisStud");
    EXPECT_EQ(MyPlayerDataSaver::GetInt(PlayerPrefKey::GameVariantOption), 1);
    EXPECT_TRUE(app.Shows("Flush variant"));
  });
}

}  // namespace
}  // namespace quenby
