#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <tuple>

#include "app/sound/audio_name.h"
#include "app/store/player_pref_key.h"
#include "app/widgets/chip_item.h"
#include "cards/blackjack/blackjack_variant.h"
#include "cards/card_text.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/store.h"
#include "engine/ui/scenes.h"
#include "games/blackjack/shared/out_of_play_cards.h"
#include "lab/screen.h"
#include "stats/stat_controller.h"
#include "support/app_test.h"
#include "support/table_probes.h"
#include "table/scene/base_game_scene.h"
#include "table/settings/shared_options.h"

namespace quenby {
namespace {

void AtTable(BlackjackVariant variant, const std::function<void(lab::Driver&)>& body) {
  const lab::TempFolder data;
  PrepareStore(data, [variant](Store& store) {
    store.SetInt(PlayerPrefKey::GameVariantOption, static_cast<int>(variant));
  });
  RunApp({.table = "Spanish21", .dataFolder = data.Path()}, [&](lab::Driver& app) {
    app.SetBankroll(1000);
    body(app);
  });
}

// How many shown chips lie on the named spot.
long ChipsOn(const char* spot) {
  const Vec2 place = Scenes::Root().Find(spot).WorldPosition();
  const std::vector<Node> chips = Scenes::Root().Find("chipLayer").Children();
  return std::ranges::count_if(chips, [&](const Node& chip) {
    const Vec2 off = chip.WorldPosition() - place;
    return chip.IsShown() && std::abs(off.x) < 40 && std::abs(off.y) < 40;
  });
}

// Two antes of 10, and one jackpot bet of 2 for the round.
TEST(Spanish21SceneController, PlaysBlackjackSwitchOnTwoHands) {
  AtTable(BlackjackVariant::BlackjackSwitch, [](lab::Driver& app) {
    app.Cards(Ids("9s 8s Ks 6s 5s Kc Js"));
    app.Play({"chip2", "ok", "noBet", "noBet", "noBet", "noBet", "noBet", "noBet", "nobust"});
    EXPECT_EQ(app.Bankroll(), 1000 - 20 - 2);
    app.Play({"switch", "stand", "double"});
    EXPECT_EQ(app.Bankroll(), 1000 - 2 + 30);
    EXPECT_TRUE(app.CanTap("rebet"));
    const int variant = static_cast<int>(BlackjackVariant::BlackjackSwitch);
    EXPECT_EQ(StatController::Spanish21().Get(Stats::DOUBLE, variant), 1);
    EXPECT_EQ(StatController::Spanish21().Get(Stats::STAND, variant), 1);
    EXPECT_EQ(StatController::Spanish21().Get(Stats::HAND_POINTS.At(20), variant), 1);
    EXPECT_EQ(StatController::Spanish21().Get(Stats::HAND_POINTS.At(21), variant), 1);
    EXPECT_EQ(StatController::Spanish21().Get(Stats::WIN_AFTER_DOUBLE, variant), 1);
    EXPECT_EQ(StatController::Spanish21().Get(Stats::HANDS_AFTER_SPLIT, variant), 0);
  });
}

// The one jackpot bet of a Blackjack Switch round lets either hand win the aces jackpot: here the
// second hand's two aces.
TEST(Spanish21SceneController, BlackjackSwitchPlaysBothHandsForOneJackpotBet) {
  AtTable(BlackjackVariant::BlackjackSwitch, [](lab::Driver& app) {
    app.Cards(Ids("9s 8d Ks As 6s Ad"));
    app.Play({"chip2", "ok", "noBet", "noBet", "noBet", "noBet", "noBet", "noBet", "nobust"});
    EXPECT_EQ(app.Bankroll(), 1000 - 20 - 2);
    app.Play({"stand"});
    app.Tap("stand");
    EXPECT_GT(SecondsUntil(app, [&] { return app.CanTap("dialogOk"); }), 0);
    EXPECT_TRUE(app.CanTap("dialogOk"));
  });
}

// The ante goes over to the first hand of Blackjack Switch once both hands lie dealt.
TEST(Spanish21SceneController, BlackjackSwitchMovesTheAnteAfterTheDeal) {
  AtTable(BlackjackVariant::BlackjackSwitch, [](lab::Driver& app) {
    app.Cards(Ids("9s 8s Ks 6s 5s Kc Js"));
    app.Play({"chip2", "ok", "noBet", "noBet", "noBet", "noBet", "noBet"});
    app.Tap("noBet");
    app.Wait(1);
    EXPECT_GT(ChipsOn("anteSpot"), 0);
    app.WaitFor([&] { return app.CanTap("nobust"); });
    EXPECT_EQ(ChipsOn("anteSpot"), 0);
  });
}

// The ante staked again on the first hand is counted once while its chips wait to slide over: the
// panels hold the two antes and the balance less them and the jackpot bet through the deal.
TEST(Spanish21SceneController, BlackjackSwitchCountsItsAntesOnceThroughTheDeal) {
  AtTable(BlackjackVariant::BlackjackSwitch, [](lab::Driver& app) {
    app.Cards(Ids("9s 8s Ks 6s 5s Kc Js"));
    app.Play({"chip2", "ok", "noBet", "noBet", "noBet", "noBet", "noBet"});
    app.Tap("noBet");
    int mostBet = 0;
    int leastBankroll = 1000;
    while (!app.CanTap("nobust")) {
      app.Wait(0.05);
      mostBet = std::max(mostBet, PanelAmount("currentBetPanel"));
      leastBankroll = std::min(leastBankroll, PanelAmount("userMoneyPanel"));
    }
    EXPECT_EQ(mostBet, 20);
    EXPECT_EQ(leastBankroll, 1000 - 20 - 2);
  });
}

// The hands are valued once Bet the Bust is settled; their values stand 0.75 s, the dealer's low
// card half a second, and the first hand lights a quarter of a second before its buttons come.
TEST(Spanish21SceneController, BlackjackSwitchLightsTheFirstHandBeforeItsButtons) {
  AtTable(BlackjackVariant::BlackjackSwitch, [](lab::Driver& app) {
    const auto valued = [&] {
      return std::ranges::count(app.Texts(), "15") + std::ranges::count(app.Texts(), "16");
    };
    app.Cards(Ids("9s 8s Ks 6s 5s Kc Js"));
    app.Play({"chip2", "ok", "noBet", "noBet", "noBet", "noBet", "noBet", "noBet"});
    EXPECT_EQ(valued(), 0);
    app.Tap("nobust");
    // Each value counts up from 0 in 0.7 s at most.
    app.Wait(0.7);
    EXPECT_EQ(valued(), 2);
    EXPECT_TRUE(OfferedAfter(app, "stand", 0.75 + 0.5 + 0.25 - 0.7));
  });
}

// Two hands at 21 end the round as a natural does: 0.65 s after their values have stood, with a
// look first under a ten. The hands are told half a second into the end.
TEST(Spanish21SceneController, BlackjackSwitchEndsOnTwo21sAsOnANatural) {
  const struct {
    const char* cards;
    const char* first;
    double due;
  } cases[] = {{"9s 8s As Ks Kd Ah", "Win", 0.75 + 0.65 + 0.5},
               // Typed on the dealer's line at 40 letters a second.
               {"Ts 8s As Ks Kd Ah", "Checking for blackjack", 0.75 + 0.65 + 22 / 40.0}};
  for (const auto& round : cases) {
    AtTable(BlackjackVariant::BlackjackSwitch, [&](lab::Driver& app) {
      app.Cards(Ids(round.cards));
      app.Play({"chip2", "ok", "noBet", "noBet", "noBet", "noBet", "noBet", "noBet"});
      app.Tap("nobust");
      const auto isShown = [&] { return std::ranges::count(app.Texts(), round.first) > 0; };
      EXPECT_NEAR(SecondsUntil(app, isShown), round.due, 0.03) << round.cards;
    });
  }
}

// Bet the Bust is laid chip by chip after the deal, and wins when the dealer busts.
TEST(Spanish21SceneController, TakesBetTheBustInChips) {
  AtTable(BlackjackVariant::Standard, [](lab::Driver& app) {
    app.Cards(Ids("6s Ks Ts 9s Kc"));
    app.Play({"chip2", "ok", "noBet", "noBet", "noBet", "noBet", "noBet", "noBet", "betthebust"});
    EXPECT_FALSE(app.CanTap("betdone"));
    app.Play({"chip3", "chip3", "clearbet", "chip3"});
    EXPECT_EQ(app.Bankroll(), 1000 - 10 - 2);
    app.Play({"betdone"});
    EXPECT_EQ(app.Bankroll(), 1000 - 10 - 2 - 25);
    // Its result is told by its pay row and its chips, without a caption.
    app.Tap("stand");
    bool isCaptioned = false;
    for (int i = 0; i < 150 && !app.CanTap("rebet"); ++i) {
      app.Wait(0.1);
      for (const char* caption : {"winCaption", "loseCaption"}) {
        isCaptioned |= BaseGameScene::Instance->Find(caption).IsShown();
      }
    }
    EXPECT_FALSE(isCaptioned);
    EXPECT_EQ(app.Bankroll(), 1000 - 2 + 10 + 25);
    EXPECT_EQ(StatController::Spanish21().Get(Stats::HAND_POINTS.At(19), 0), 1);
    EXPECT_EQ(StatController::Spanish21().Get(Stats::BUSTED, 0), 0);
  });
}

// Once the ante is in, the speed can be set while each side bet is asked, Bet the Bust too, but
// not while chips are laid on it.
TEST(Spanish21SceneController, OffersTheSpeedWhileASideBetIsAsked) {
  AtTable(BlackjackVariant::Standard, [](lab::Driver& app) {
    app.Cards(Ids("6s Ks Ts 9s Kc"));
    app.Play({"chip2"});
    EXPECT_FALSE(app.CanTap("speedPanel"));
    app.Play({"ok"});
    EXPECT_TRUE(app.CanTap("speedPanel"));
    app.Play({"enterBet"});
    EXPECT_FALSE(app.CanTap("speedPanel"));
    app.Play({"chip1", "ok"});
    EXPECT_TRUE(app.CanTap("speedPanel"));
    app.Play({"noBet", "noBet", "noBet", "noBet", "noBet"});
    ASSERT_TRUE(app.CanTap("betthebust"));
    EXPECT_TRUE(app.CanTap("speedPanel"));
    app.Play({"betthebust"});
    EXPECT_FALSE(app.CanTap("speedPanel"));
    app.Play({"chip3", "betdone"});
    EXPECT_TRUE(app.CanTap("speedPanel"));
  });
}

// Going into a side bet notes its phase in the log, once, and chips laid on it note nothing; Bet
// the Bust after the deal too.
TEST(Spanish21SceneController, LogsTheSideBetEntered) {
  AtTable(BlackjackVariant::Standard, [](lab::Driver& app) {
    std::vector<std::string> errors;
    const Log::Listener listener([&](Log::Level level, const std::string& line) {
      if (level == Log::Level::Error) errors.push_back(line);
    });
    app.Cards(Ids("9s 8d Ks 6c"));
    app.Play({"chip2", "ok"});
    EXPECT_THAT(errors, testing::IsEmpty());
    app.Play({"enterBet", "chip1", "chip1", "ok", "noBet", "enterBet"});
    EXPECT_THAT(errors, testing::ElementsAre("MatchDealerUp", "SideBet213"));
    app.Play({"noBet", "noBet", "noBet", "noBet", "betthebust", "chip1"});
    EXPECT_THAT(errors, testing::ElementsAre("MatchDealerUp", "SideBet213", "BetTheBust"));
  });
}

// The pay rows lit as won, or as lost.
std::vector<std::string> PayRowsLitAs(const char* look) {
  std::vector<std::string> lit;
  for (const Node& group :
       BaseGameScene::Instance->Find("payoutPanel").Find("content").Children()) {
    const std::vector<Node> rows = group.Children();  // after the heading
    for (size_t i = 1; i < rows.size(); ++i) {
      if (rows[i].Get(look).AsBool()) lit.push_back(rows[i].Get("text").AsString());
    }
  }
  return lit;
}

// The bets whose rows only these tables have light them as the shared side bets do: Bet the Bust
// on the dealer's last card, its up card's row as won or lost, Ace Plus on the deal. Push 22 has
// no rows to light.
TEST(Spanish21SceneController, LightsTheRowsOfItsOwnSideBets) {
  struct Case {
    BlackjackVariant variant;
    const char* cards;
    std::vector<std::string> steps;
    const char* lastStep;
    std::vector<std::string> won;
    std::vector<std::string> lost = {};
  };
  const Case cases[] = {
      {BlackjackVariant::Standard,
       "6s Ks Ts 9s 6c",
       {"chip2", "ok", "noBet", "noBet", "noBet", "noBet", "noBet", "enterBet", "chip2", "deal",
        "betthebust", "chip2", "betdone"},
       "stand",
       {"4, 5 or 6 up"}},
      {BlackjackVariant::Standard,
       "7s Ks Ts 9s",
       {"chip2", "ok", "noBet", "noBet", "noBet", "noBet", "noBet", "noBet", "betthebust", "chip2",
        "betdone"},
       "stand",
       {},
       {"7 up"}},
      {BlackjackVariant::ThreeCardBlackjack,
       "Ks 6s As Kc 5d 6c",
       {"chip2", "ok", "enterBet", "chip2", "ok", "noBet", "noBet"},
       "noBet",
       {"Ace and a ten"}},
  };
  for (const Case& c : cases) {
    AtTable(c.variant, [&](lab::Driver& app) {
      app.Cards(Ids(c.cards));
      for (const std::string& step : c.steps) app.Play({step});
      app.Tap(c.lastStep);
      std::set<std::string> won, lost;
      for (int i = 0; i < 100 && !app.CanTap("rebet") && !app.CanTap("play"); ++i) {
        app.Wait(0.2);
        for (const std::string& row : PayRowsLitAs("won")) won.insert(row);
        for (const std::string& row : PayRowsLitAs("lost")) lost.insert(row);
      }
      EXPECT_THAT(won, testing::UnorderedElementsAreArray(c.won)) << c.cards;
      EXPECT_THAT(lost, testing::UnorderedElementsAreArray(c.lost)) << c.cards;
    });
  }
}

// While Bet the Bust takes chips, its buttons stand clear of the chip bar at every shape.
TEST(Spanish21SceneController, KeepsBetTheBustButtonsOffTheChips) {
  for (const auto& [width, height] : {std::pair(1440, 1080), {1920, 1080}, {2520, 1080}}) {
    const lab::TempFolder data;
    PrepareStore(data, [](Store& store) {
      store.SetInt(PlayerPrefKey::GameVariantOption, static_cast<int>(BlackjackVariant::Standard));
    });
    const lab::DriveOptions options{
        .table = "Spanish21", .dataFolder = data.Path(), .width = width, .height = height};
    RunApp(options, [&](lab::Driver& app) {
      app.SetBankroll(1000);
      app.Cards(Ids("6s Ks Ts 9s Kc"));
      app.Play({"chip2", "ok", "noBet", "noBet", "noBet", "noBet", "noBet", "noBet", "betthebust"});
      EXPECT_THAT(lab::ButtonsOnChips(), testing::IsEmpty()) << width << "x" << height;
      app.Play({"chip3"});
      EXPECT_THAT(lab::ButtonsOnChips(), testing::IsEmpty()) << width << "x" << height;
    });
  }
}

// The last Bet the Bust outlasts the visit: a table opened afresh offers it again.
TEST(Spanish21SceneController, RemembersBetTheBustAcrossVisits) {
  const lab::TempFolder data;
  PrepareStore(data, [](Store& store) {
    store.SetInt(PlayerPrefKey::GameVariantOption, static_cast<int>(BlackjackVariant::Standard));
  });
  const auto visit = [&](const std::string& bet) {
    RunApp({.table = "Spanish21", .dataFolder = data.Path()}, [&](lab::Driver& app) {
      app.SetBankroll(1000);
      app.Cards(Ids("6s Ks Ts 9s Kc"));
      app.Play({"chip2", "ok", "noBet", "noBet", "noBet", "noBet", "noBet", "noBet", "betthebust"});
      app.Play({bet});
      app.Play({"betdone"});
      EXPECT_EQ(app.Bankroll(), 1000 - 10 - 2 - 25);
    });
  };
  visit("chip3");
  visit("lastbet");
}

// Push 22 reads its last stake from the wallet but leaves it there as it was: a table opened afresh
// offers the stored stake again, not the one laid on the last visit.
TEST(Spanish21SceneController, LeavesPush22sStoredLastBetAsItWas) {
  const lab::TempFolder data;
  PrepareStore(data, [](Store& store) {
    store.SetInt(PlayerPrefKey::GameVariantOption, static_cast<int>(BlackjackVariant::Standard));
  });
  const auto visit = [&](const std::string& bet, Decimal staked) {
    RunApp({.table = "Spanish21", .dataFolder = data.Path()}, [&](lab::Driver& app) {
      app.SetBankroll(1000);
      app.Cards(Ids("9s 8s Ts 9c"));
      app.Play({"chip2", "ok", "noBet", "noBet", "noBet", "noBet", "noBet", "enterBet", bet});
      app.Play({"deal", "nobust", "stand"});
      EXPECT_EQ(app.Bankroll(), 1000 + 10 - 2 - staked);
    });
  };
  visit("chip2", 10);
  visit("lastBet", 44);
}

// A natural, or a lone 21 that wins whatever the dealer holds, leaves the dealer nothing to play
// against: with no bet that needs the hole card, it stays face down and the dealer's total is never
// shown.
TEST(Spanish21SceneController, LeavesTheHoleCardDownAfterANatural) {
  struct Case {
    std::string cards;
    std::vector<std::string> steps;
    int won;
  };
  const std::vector<Case> cases{{"5s 6h As Ks 9c", {}, 15}, {"5s 6h 8s 4c 9c Kd", {"hit"}, 10}};
  for (const Case& c : cases) {
    AtTable(BlackjackVariant::Standard, [&c](lab::Driver& app) {
      app.Cards(Ids(c.cards));
      app.Play({"chip2", "ok", "noBet", "noBet", "noBet", "noBet", "noBet"});
      app.Tap("noBet");
      if (!c.steps.empty()) {
        app.Settle();
        app.Play({"nobust"});
        app.Tap(c.steps.front());
      }
      bool showsDealerTotal = false;
      for (int i = 0; i < 60 && !app.CanTap("rebet"); ++i) {
        app.Wait(0.2);
        showsDealerTotal |= BaseGameScene::Instance->Find("dealerHand").IsShown();
      }
      EXPECT_TRUE(app.CanTap("rebet")) << c.cards;
      EXPECT_FALSE(showsDealerTotal) << c.cards;
      EXPECT_EQ(app.Bankroll(), 1000 - 2 + c.won) << c.cards;
    });
  }
}

// The dealer's push stands on the no-win banner, which comes in and goes over two seconds.
TEST(Spanish21SceneController, AnnouncesTheDealersPushSlowly) {
  const struct {
    BlackjackVariant variant;
    const char* cards;
    const char* words;
  } cases[] = {{BlackjackVariant::FreeBetBlackjack, "Ts 6s Th 9h 6h", "Dealer pushes on 22"},
               {BlackjackVariant::DoubleUp, "Ts 6s Th 9h", "Dealer pushes on 16"}};
  for (const auto& c : cases) {
    AtTable(c.variant, [&c](lab::Driver& app) {
      app.Cards(Ids(c.cards));
      app.Play({"chip2", "ok"});
      for (int i = 0; i < 12 && !app.CanTap("stand"); ++i) {
        for (const char* skip : {"noBet", "nobust"}) {
          if (app.CanTap(skip)) app.Tap(skip);
        }
        app.Settle();
      }
      app.Tap("stand");
      const Node banner = BaseGameScene::Instance->Find("loseCaption");
      SecondsUntil(app, [&] { return banner.IsShown() && app.Shows(c.words); });
      EXPECT_EQ(banner.Get("text").AsString(), c.words);
      EXPECT_NEAR(SecondsUntil(app, [&] { return banner.Alpha() == 1; }), 2, 0.05) << c.words;
      EXPECT_NEAR(FadeOutTime(app, "loseCaption", c.words), 2, 0.05) << c.words;
      EXPECT_FALSE(BaseGameScene::Instance->Find("pushCaption").IsShown()) << c.words;
    });
  }
}

// A lost side bet's caption stands while its pay row is lit, and Push 22, which has no row, goes
// on once its caption has come: 1.25 s sooner than Hot 3.
TEST(Spanish21SceneController, Push22GoesOnWithoutWaitingForAPayRow) {
  AtTable(BlackjackVariant::Standard, [](lab::Driver& app) {
    app.Cards(Ids("7s Ks Ts 9s"));
    app.Play({"chip2", "ok", "noBet", "noBet", "noBet", "noBet", "enterBet", "chip2", "ok",
              "enterBet", "chip2"});
    app.Tap("deal");
    const Node caption = BaseGameScene::Instance->Find("loseCaption");
    // From the moment the caption shows until it has gone.
    const auto stands = [&](const std::string& text) {
      EXPECT_LT(SecondsUntil(app, [&] { return caption.IsShown() && app.Shows(text); }), 30);
      return SecondsUntil(app, [&] { return !app.Shows(text); });
    };
    const double hot3 = stands("Lost Hot 3");
    for (int i = 0; i < 12 && !app.CanTap("stand"); ++i) {
      if (app.CanTap("nobust")) app.Tap("nobust");
      app.Settle();
    }
    app.Tap("stand");
    const double push22 = stands("Lost Push 22 Bet");
    EXPECT_NEAR(hot3 - push22, 1.25, 0.05) << hot3 << " " << push22;
  });
}

// Caribbean 21's insurance is debited chip by chip, up to half of what the hand has staked, and
// Clear gives it back whole. Each chip needs only itself covered: the earlier ones are paid. It is
// offered again with every decision, opens on what lies on it, and may be cleared then.
TEST(Spanish21SceneController, TakesTheCaribbean21InsuranceChipByChip) {
  AtTable(BlackjackVariant::Caribbean21, [](lab::Driver& app) {
    app.SetBankroll(20 + 2 + 10);
    app.Cards(Ids("As 5s Ts 7s 2d"));
    app.Play({"chip2", "chip2", "ok", "noBet", "noBet", "noBet", "noBet", "noBet", "noBet",
              "c21insurance", "chip1"});
    EXPECT_EQ(app.Bankroll(), 5);
    app.Play({"clearbet"});
    EXPECT_EQ(app.Bankroll(), 10);
    app.Play({"chip1", "chip1"});
    EXPECT_EQ(app.Bankroll(), 0);
    app.Play({"chip1"});  // over the cap
    app.Wait(6);
    app.Play({"betdone"});
    EXPECT_EQ(app.Bankroll(), 0);
    EXPECT_TRUE(app.CanTap("stand"));
    app.Play({"hit"});
    app.Play({"c21insurance"});
    EXPECT_TRUE(app.CanTap("clearbet"));
    app.Play({"clearbet"});
    EXPECT_EQ(app.Bankroll(), 10);
    app.Play({"chip1", "betdone"});
    EXPECT_EQ(app.Bankroll(), 5);
    EXPECT_TRUE(app.CanTap("c21insurance"));
    EXPECT_TRUE(app.CanTap("stand"));
  });
}

TEST(Spanish21SceneController, CountsABustedDouble) {
  AtTable(BlackjackVariant::Standard, [](lab::Driver& app) {
    app.Cards(Ids("9s 8s Ts 2s Kc"));
    app.Play(
        {"chip2", "ok", "noBet", "noBet", "noBet", "noBet", "noBet", "noBet", "nobust", "double"});
    EXPECT_EQ(app.Bankroll(), 1000 - 2 - 20);
    for (const Stat& stat : {Stats::BUSTED, Stats::DOUBLE_BUSTED, Stats::LOSE_AFTER_DOUBLE}) {
      EXPECT_EQ(StatController::Spanish21().Get(stat, 0), 1);
    }
    EXPECT_EQ(StatController::Spanish21().Get(Stats::HAND_POINTS.At(21), 0), 0);
  });
}

const std::vector<std::string> OPENING{"chip2", "ok",    "noBet", "noBet",
                                       "noBet", "noBet", "noBet", "noBet"};

// Stacks the deck with these cards and lays the bets of the opening, which deals them.
void DealAfterTheBets(lab::Driver& app, const std::string& cards) {
  app.Cards(Ids(cards));
  for (const std::string& step : OPENING) app.Play({step});
}

// The deal's pause runs from its first card and does not wait for the last to land: the light
// comes to the first hand that long after the last bet, once the pause before the deal is over.
// Blackjack Switch first moves its ante to the first hand, and its light goes to Bet the Bust when
// that is asked, half a second later.
TEST(Spanish21SceneController, TheDealsPauseRunsFromItsFirstCard) {
  struct Case {
    BlackjackVariant variant;
    size_t bets;
    const char* hand;
    double seconds;
  };
  const Case cases[] = {
      {BlackjackVariant::Standard, OPENING.size(), "anteSpot", 0.15 + 1.4},
      {BlackjackVariant::DoubleExposure, OPENING.size(), "anteSpot", 0.15 + 1.4},
      {BlackjackVariant::ThreeCardBlackjack, 6, "anteSpot", 0.15 + 1.4 + 1.35},
      // The second hand's ante is a bet beyond the ante, for which the side bets wait a second.
      {BlackjackVariant::BlackjackSwitch, OPENING.size(), "betTheBustSpot",
       0.15 + 1.5 + 0.7 + 1 + 0.5}};
  for (const Case& c : cases) {
    AtTable(c.variant, [&](lab::Driver& app) {
      app.Cards(Ids("9d 8c 7s 5h 4s 2d 3c"));
      for (size_t i = 0; i + 1 < c.bets; ++i) app.Play({OPENING[i]});
      app.Tap(OPENING[c.bets - 1]);
      // The side spots left unbet go as the light comes to the hand (at Three Card, as its
      // counting cards stand out).
      const Node spot213 = BaseGameScene::Instance->Find("spot213");
      const bool isSwitch = c.variant == BlackjackVariant::BlackjackSwitch;
      app.Wait(c.seconds - 0.05);
      EXPECT_FALSE(TrailCircles(c.hand)) << static_cast<int>(c.variant);
      if (isSwitch) {
        EXPECT_FALSE(TrailCircles("potSpot1"));
      } else {
        EXPECT_TRUE(spot213.IsShown()) << static_cast<int>(c.variant);
      }
      app.Wait(0.1);
      EXPECT_TRUE(TrailCircles(c.hand)) << static_cast<int>(c.variant);
      EXPECT_FALSE(spot213.IsShown()) << static_cast<int>(c.variant);
      // The hand's value stands its while, play waits half a second under a low card, and Bet
      // the Bust is asked half a second later.
      if (c.variant == BlackjackVariant::Standard) {
        EXPECT_TRUE(OfferedAfter(app, "betthebust", 0.75 + 0.5 + 0.5 - 0.05));
      }
      // Both of the dealer's cards lie face up, and their value stands its while too.
      if (c.variant == BlackjackVariant::DoubleExposure) {
        EXPECT_TRUE(OfferedAfter(app, "hit", 0.75 + 0.9 + 0.5 - 0.05));
      }
    });
  }
}

// With a bet beyond the ante, the side bets wait a second before they are shown, and the light
// comes to the hand a second later too.
TEST(Spanish21SceneController, ABetBeyondTheAnteGivesTheSideBetsASecond) {
  AtTable(BlackjackVariant::Standard, [](lab::Driver& app) {
    app.Cards(Ids("9d 8c 7s 5h 4s 2d 3c"));
    for (size_t i = 0; i + 1 < OPENING.size(); ++i) app.Play({OPENING[i]});
    app.Play({"enterBet", "chip2"});
    app.Tap("deal");
    app.Wait(0.15 + 1.4 + 1 - 0.05);
    EXPECT_FALSE(TrailCircles("anteSpot"));
    app.Wait(0.1);
    EXPECT_TRUE(TrailCircles("anteSpot"));
  });
}

// Stands on 19 against the dealer's 17, so that the hand is won.
void StandOn19AgainstTheDealers17(lab::Driver& app) {
  DealAfterTheBets(app, "Ts 7s Kd 9h");
  app.Play({"nobust"});
  app.Tap("stand");
}

// A hand that was not doubled has its win panel as its winnings leave the dealer; a doubled one
// lays its two piles a fifth of a second apart first.
TEST(Spanish21SceneController, AWonHandsPanelComesAsItsWinningsSetOff) {
  AtTable(BlackjackVariant::Standard, [](lab::Driver& app) {
    StandOn19AgainstTheDealers17(app);
    const Node panel = BaseGameScene::Instance->GetNode().Find("winPanel");
    const double start = Clock::Time();
    const std::vector<double> laid =
        ChipsAppearing(app, [&] { return panel.IsShown() && panel.Alpha() > 0; });
    ASSERT_FALSE(laid.empty());
    // The pile sets off 0.05 s after it is paid and is seen a frame later; the panel is there by
    // then.
    EXPECT_LT(Clock::Time() - start - laid.back(), 0.03);
  });
}

// A won hand's amount floats up, and a frame later its winnings are paid and its win panel comes.
TEST(Spanish21SceneController, AWonHandIsPaidAFrameAfterItsAmountFloats) {
  AtTable(BlackjackVariant::Standard, [](lab::Driver& app) {
    StandOn19AgainstTheDealers17(app);
    const Node panel = BaseGameScene::Instance->GetNode().Find("winPanel");
    const Node floating = BaseGameScene::Instance->GetNode().Find("floatingWin");
    SecondsUntil(app, [&] { return floating.IsShown() && floating.Alpha() > 0; });
    EXPECT_FALSE(panel.IsShown() && panel.Alpha() > 0);
    app.Wait(1.0 / 60);
    EXPECT_TRUE(panel.IsShown() && panel.Alpha() > 0);
  });
}

// Insurance costs half the ante and needs a whole one in the bankroll: with an ante of 10, 7 left
// is refused and the player is offered chips.
TEST(Spanish21SceneController, InsuranceNeedsAWholeAnteInTheBankroll) {
  AtTable(BlackjackVariant::Standard, [](lab::Driver& app) {
    DealAfterTheBets(app, "As Ks 9s 8s");
    ASSERT_TRUE(app.CanTap("insure"));
    app.SetBankroll(7);
    app.Tap("insure");
    app.Wait(0.5);
    EXPECT_TRUE(app.Shows("You received"));
  });
}

// Each hand is a round of its own, won, lost or pushed, and one given up is lost: no figure of the
// page can then count more hands after a split than hands. A Three Card fold is a lost round.
TEST(Spanish21SceneController, CountsEachHandAsARound) {
  using enum BlackjackVariant;
  struct Case {
    BlackjackVariant variant;
    const char* cards;
    std::vector<std::string> steps;
    std::vector<std::pair<Stat, int>> counts;
  };
  const Case cases[] = {
      // A hand given up counts its point; one rescued after its double is given up too.
      {Standard,
       "9s 8d Ks 6c",
       {"nobust", "surrender"},
       {{Stats::ROUND, 1},
        {Stats::LOSE, 1},
        {Stats::DRAW, 0},
        {Stats::SURRENDER, 1},
        {Stats::HAND_POINTS.At(16), 1}}},
      {Standard,
       "9s 8d Ks 6c 2s",
       {"nobust", "double", "rescue"},
       {{Stats::ROUND, 1},
        {Stats::LOSE, 1},
        {Stats::DOUBLE_RESCUE, 1},
        {Stats::SURRENDER, 1},
        {Stats::HAND_POINTS.At(18), 1},
        {Stats::LOSE_AFTER_DOUBLE, 0}}},
      {Standard,
       "6d Qc 8s 8h 3c Kh Js 2s",
       {"nobust", "split", "hit", "stand"},
       {{Stats::ROUND, 2}, {Stats::WIN, 1}, {Stats::DRAW, 1}, {Stats::HANDS_AFTER_SPLIT, 2}}},
      {ThreeCardBlackjack,
       "Ks 6s As Kc 5d 6c",
       {"fold"},
       {{Stats::ROUND, 1}, {Stats::LOSE, 1}, {Stats::FOLD, 1}}},
      // A natural counts once, from the end of the hand; a Three Card 21 by its point alone.
      {Standard, "Ks 7s As Kc", {}, {{Stats::ROUND, 1}, {Stats::BLACKJACK, 1}}},
      {BlackjackSwitch,
       "9s 8s As Ad Ks Kd",
       {"nobust"},
       {{Stats::ROUND, 2}, {Stats::BLACKJACK, 2}}},
      {ThreeCardBlackjack,
       "Ks 6s As Kc 5d 6c",
       {"play"},
       {{Stats::ROUND, 1}, {Stats::BLACKJACK, 0}, {Stats::HAND_POINTS.At(21), 1}}},
  };
  for (const Case& c : cases) {
    AtTable(c.variant, [&](lab::Driver& app) {
      app.Cards(Ids(c.cards));
      const size_t bets = c.variant == ThreeCardBlackjack ? 6 : OPENING.size();
      for (size_t i = 0; i < bets; ++i) app.Play({OPENING[i]});
      for (const std::string& step : c.steps) app.Play({step});
      EXPECT_TRUE(app.CanTap("rebet")) << c.cards;
      for (const auto& [stat, count] : c.counts) {
        EXPECT_EQ(StatController::Spanish21().Get(stat, static_cast<int>(c.variant)), count)
            << c.cards << " " << stat.suffix;
      }
    });
  }
}

// A hand given up is counted as given up with the round's result, not at the tap; a rescue is
// counted as a rescue at its tap.
TEST(Spanish21SceneController, AHandGivenUpIsCountedAtTheRoundsEnd) {
  const struct {
    const char* cards;
    std::vector<std::string> steps;
    int rescuesAtTheTap;
  } cases[] = {{"9s 8d Ks 6c", {"nobust", "surrender"}, 0},
               {"9s 8d Ks 6c 2s", {"nobust", "double", "rescue"}, 1}};
  for (const auto& c : cases) {
    AtTable(BlackjackVariant::Standard, [&](lab::Driver& app) {
      DealAfterTheBets(app, c.cards);
      for (size_t i = 0; i + 1 < c.steps.size(); ++i) app.Play({c.steps[i]});
      app.Tap(c.steps.back());
      app.Wait(0.1);
      StatReportBlackjack& stats = StatController::Spanish21();
      EXPECT_EQ(stats.Get(Stats::SURRENDER, 0), 0) << c.steps.back();
      EXPECT_EQ(stats.Get(Stats::DOUBLE_RESCUE, 0), c.rescuesAtTheTap) << c.steps.back();
      app.Settle();
      EXPECT_EQ(stats.Get(Stats::SURRENDER, 0), 1) << c.steps.back();
    });
  }
}

// The light and the label of the hand in play stand out and the other label is dimmed, until the
// round is settled.
TEST(Spanish21SceneController, DimsTheLabelOfTheHandNotInPlay) {
  AtTable(BlackjackVariant::Standard, [](lab::Driver& app) {
    DealAfterTheBets(app, "9d 8c 8s 8h Ks 7s");
    app.Play({"nobust"});
    // The light goes with the play to the first hand of the split as the pair moves apart.
    app.Tap("split");
    app.Wait(0.1);
    EXPECT_TRUE(TrailCircles("potSpot1"));
    app.Settle();
    const auto alpha = [](const char* label) {
      return BaseGameScene::Instance->Find(label).Alpha();
    };
    EXPECT_DOUBLE_EQ(alpha("potHand1"), 1);
    EXPECT_NEAR(alpha("potHand2"), 0.35, 0.01);
    app.Play({"stand"});
    EXPECT_NEAR(alpha("potHand1"), 0.35, 0.01);
    EXPECT_DOUBLE_EQ(alpha("potHand2"), 1);
    app.Tap("stand");
    app.Wait(1);
    EXPECT_DOUBLE_EQ(alpha("potHand1"), 1);
  });
}

// No card lies on a hand's value at any moment, at rest, landing or flying in from the shoe: not
// through hits to the one hand, a split and a second split of its first hand, two second splits
// that leave four hands, nor Blackjack Switch's swap of the two hands' second cards, nor the
// dealer's draws and the sweep after them, at every shape of screen.
TEST(Spanish21SceneController, NoCardEverLiesOnAHandsValue) {
  using enum BlackjackVariant;
  const struct {
    BlackjackVariant variant;
    const char* cards;
    std::vector<std::string> taps;
  } rounds[] = {
      {Standard, "6d 7c 7s 5h 2d 2c 3h 2s 3d 4h", {"hit", "hit", "stand"}},
      {Standard,
       "9d 8c 8s 8h 8d 7c 3s 4h 2d 3c 5h 2s 4c 3d",
       {"split", "split", "hit", "hit", "stand", "hit", "hit", "stand", "hit", "stand"}},
      {Standard,
       "9d 7c 8s 8h 8d 8c 3s 4h 5h 2s 4c 3d 2c 5d 4d",
       {"split", "split", "stand", "stand", "split", "hit", "stand", "hit", "stand"}},
      {BlackjackSwitch, "9s 8s Ks 6s 5s Kc Js 2d 3c", {"switch", "hit"}},
  };
  for (const auto& [width, height] :
       {std::pair(1920, 1080), {1440, 1080}, {2340, 1080}, {1080, 1920}}) {
    for (const auto& round : rounds) {
      SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height) + " " + round.cards);
      const lab::TempFolder data;
      PrepareStore(data, [&](Store& store) {
        store.SetInt(PlayerPrefKey::GameVariantOption, static_cast<int>(round.variant));
      });
      RunApp({.table = "Spanish21", .dataFolder = data.Path(), .width = width, .height = height},
             [&](lab::Driver& app) {
               app.SetBankroll(1000);
               DealAfterTheBets(app, round.cards);
               app.Play({"nobust"});
               EXPECT_THAT(CardsOnValuesThrough(app, round.taps, 14), testing::IsEmpty());
             });
    }
  }
}

// Four split hands of a four-figure stake keep each stake and caption on the felt, clear of the
// other spots, and their chips off one another, from the splits to the table's clearing, at every
// shape of screen: the right-hand pair of hands stands as close to the middle as the left-hand
// pair.
TEST(Spanish21SceneController, FourSplitHandsKeepTheirStakesOnTheFelt) {
  // The last stand is on the sixth hand.
  const std::vector<std::string> taps{"split", "split", "stand", "stand", "split",
                                      "hit",   "stand", "hit",   "stand"};
  for (const auto& [width, height] : {std::pair(1920, 1080), {1440, 1080}, {2340, 1080}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    RunApp({.table = "Spanish21", .width = width, .height = height}, [&](lab::Driver& app) {
      app.SetBankroll(100000);
      app.Settle();
      app.Cards(Ids("9d 7c 8s 8h 8d 8c 3s 4h 5h 2s 4c 3d Ks"));
      app.Play({"chip5", "chip4", "chip4", "chip4", "chip4", "chip3", "chip3"});
      for (size_t i = 1; i < OPENING.size(); ++i) app.Play({OPENING[i]});
      app.Play({"nobust"});
      std::vector<std::string> wrong;
      const auto look = [&wrong] {
        for (std::string& each : lab::OffTheFelt()) wrong.push_back(std::move(each));
        for (std::string& each : lab::CaptionsOnSpots()) wrong.push_back(std::move(each));
        for (std::string& each : lab::FindFeltFaults().chipsOverlapping) {
          wrong.push_back(std::move(each));
        }
      };
      for (const std::string& tap : taps) {
        app.Play({tap});
        look();
      }
      EXPECT_TRUE(app.CanTap("rebet"));
      look();
      EXPECT_THAT(wrong, testing::IsEmpty());
    });
  }
}

// A Super Bonus's ten piles, laid left of the ante, leave the hand's value clear.
TEST(Spanish21SceneController, ASuperBonusLeavesTheHandsValueClear) {
  AtTable(BlackjackVariant::Standard, [](lab::Driver& app) {
    DealAfterTheBets(app, "7d 9c 7s 7s 7s");
    app.Play({"nobust"});
    app.Tap("hit");
    std::vector<std::string> covered;
    size_t most = 0;
    for (double t = 0; t < 10; t += 0.1) {
      app.Wait(0.1);
      most = std::max(most, StacksShown().size());
      for (std::string& chip : lab::ChipsOn("userHand")) covered.push_back(std::move(chip));
    }
    EXPECT_GE(most, 10U);
    EXPECT_THAT(covered, testing::IsEmpty());
  });
}

// A split moves the pair's second card a fifth of a second after the first, and gives its two new
// hands three seconds before the first of them is played.
TEST(Spanish21SceneController, ASplitTakesItsOwnTime) {
  AtTable(BlackjackVariant::Standard, [](lab::Driver& app) {
    DealAfterTheBets(app, "9d 8c 8s 8h Ks 7s");
    app.Play({"nobust"});
    const Vec2 first = *CardPlace(Ids("8s")[0]);
    const Vec2 second = *CardPlace(Ids("8h")[0]);
    app.Tap("split");
    app.Wait(0.15);
    EXPECT_NE(*CardPlace(Ids("8s")[0]), first);
    EXPECT_EQ(*CardPlace(Ids("8h")[0]), second);
    app.Wait(0.15);
    EXPECT_NE(*CardPlace(Ids("8h")[0]), second);
    EXPECT_TRUE(IsAwayFor(app, "stand", 2.8, 3.3));
  });
}

// The ante's spot fades from the felt over a second as its bet goes over to split hands, and as
// Blackjack Switch's ante goes over to the first hand.
TEST(Spanish21SceneController, TheAntesSpotFadesOutAsItsBetGoesToOtherHands) {
  const struct {
    BlackjackVariant variant;
    const char* cards;
    std::vector<std::string> steps;
  } cases[] = {
      {BlackjackVariant::Standard, "9d 8c 8s 8h Ks 7s", {"nobust", "split"}},
      {BlackjackVariant::BlackjackSwitch, "9s 8s Ks 6s 5s Kc Js", {}},
  };
  for (const auto& c : cases) {
    AtTable(c.variant, [&](lab::Driver& app) {
      const Node ante = BaseGameScene::Instance->Find("anteSpot");
      const auto isGone = [&] { return !ante.IsShown() || ante.Alpha() == 0; };
      app.Cards(Ids(c.cards));
      std::vector<std::string> steps = OPENING;
      steps.insert(steps.end(), c.steps.begin(), c.steps.end());
      for (size_t i = 0; i + 1 < steps.size(); ++i) app.Play({steps[i]});
      app.Tap(steps.back());
      SecondsUntil(app, [&] { return ChipsOn("anteSpot") == 0; });
      const double speed = BaseGameScene::Instance->GetGameSpeed();
      app.Wait(0.5 * speed);
      EXPECT_FALSE(isGone()) << static_cast<int>(c.variant);
      EXPECT_NEAR(SecondsUntil(app, isGone), 0.5 * speed, 0.2) << static_cast<int>(c.variant);
    });
  }
}

// Each card of a split pair is heard as it sets off for its new hand, before either hand is dealt
// its second card.
TEST(Spanish21SceneController, ASplitPairIsHeardCardByCard) {
  AtTable(BlackjackVariant::Standard, [](lab::Driver& app) {
    DealAfterTheBets(app, "9d 8c 8s 8h Ks 7s");
    app.Play({"nobust"});
    const EffectsHeard heard;
    app.Tap("split");
    app.Wait(0.1);
    EXPECT_EQ(heard.Count(AudioName::CARD_DEAL), 1U);
    app.Wait(0.3);
    EXPECT_EQ(heard.Count(AudioName::CARD_DEAL), 2U);
  });
}

// A split's bet slides over to the first new hand as one stack: every chip sets off at once and
// lands half as late again as a chip's usual flight.
TEST(Spanish21SceneController, ASplitsBetSlidesOverAsOneStack) {
  AtTable(BlackjackVariant::Standard, [](lab::Driver& app) {
    app.Cards(Ids("9d 8c 8s 8h Ks 7s"));
    // An ante of 15 stands as two chips.
    std::vector<std::string> opening = OPENING;
    opening.front() = "chip1";
    opening.insert(opening.begin() + 1, "chip2");
    for (const std::string& step : opening) app.Play({step});
    app.Play({"nobust"});
    const double speed = BaseGameScene::Instance->GetGameSpeed();
    const Vec2 hand = Scenes::Root().Find("potSpot1").WorldPosition();
    const std::vector<double> landings = ChipsLandingNear(app, "split", hand);
    ASSERT_EQ(landings.size(), 2U);
    EXPECT_DOUBLE_EQ(landings[0], landings[1]);
    EXPECT_NEAR(landings[0], 1.5 * 0.3 * speed, 0.03);
  });
}

// A hit's card lands and its value shows 1.35 s later, the next decision 0.65 s after that, and a
// quarter of a second more once the light has moved on to the next hand; a stand moves it on and
// waits 0.3 s.
TEST(Spanish21SceneController, PacesEachDecision) {
  struct Case {
    const char* cards;
    std::vector<std::string> steps;
    const char* decision;
    const char* next;
    double seconds;
  };
  const Case cases[] = {{"9d 8c 4s 3h 2s", {}, "hit", "hit", 1.35 + 0.65},
                        {"9d 8c 8s 8h Ks 7s Ts", {"split"}, "hit", "stand", 1.35 + 0.65 + 0.25},
                        {"9d 8c 8s 8h Ks 7s", {"split"}, "stand", "stand", 0.3}};
  for (const Case& c : cases) {
    AtTable(BlackjackVariant::Standard, [&](lab::Driver& app) {
      DealAfterTheBets(app, c.cards);
      app.Play({"nobust"});
      for (const std::string& step : c.steps) app.Play({step});
      app.Tap(c.decision);
      EXPECT_TRUE(OfferedAfter(app, c.next, c.seconds)) << c.cards << " " << c.decision;
    });
  }
}

// A doubled first split hand that stands by itself keeps the light 0.23 s after its value, as a
// stand would take it; the light then moves on, and the next hand's buttons come 0.3 s later.
TEST(Spanish21SceneController, ADoubledHandKeepsTheLightUntilItStands) {
  AtTable(BlackjackVariant::FreeBetBlackjack, [](lab::Driver& app) {
    DealAfterTheBets(app, "9d 8c 8s 8h 4s 7s 5c");
    app.Play({"nobust", "freesplit"});
    app.Tap("double");
    const double stands = 0.75 + 1.35 + 0.75 + 0.23;
    app.Wait(stands - 0.05);
    EXPECT_TRUE(TrailCircles("potSpot1"));
    app.Wait(0.1);
    EXPECT_TRUE(TrailCircles("potSpot2"));
    EXPECT_TRUE(OfferedAfter(app, "stand", 0.3 - 0.05));
  });
}

// Each hand says how it came out in turn, in the order of play, each once the one before it has
// been settled.
TEST(Spanish21SceneController, SettlesTheHandsOneByOne) {
  AtTable(BlackjackVariant::Standard, [](lab::Driver& app) {
    DealAfterTheBets(app, "9d 8c 8s 8h Ks 7s");
    app.Play({"nobust", "split", "stand"});
    app.Tap("stand");
    const auto says = [](const char* label, const char* text) {
      const Node node = BaseGameScene::Instance->Find(label);
      return node.IsShown() && node.Get("text").AsString() == text;
    };
    int wonAt = -1;
    int lostAt = -1;
    for (int i = 0; i < 300 && lostAt < 0; ++i) {
      app.Wait(0.05);
      if (wonAt < 0 && says("potHand1", "Win")) wonAt = i;
      if (says("potHand2", "Lose")) lostAt = i;
    }
    EXPECT_GE(wonAt, 0);
    EXPECT_GT(lostAt, wonAt + 10);
    app.Settle();
    EXPECT_EQ(app.Bankroll(), 1000 - 2 * 2);
  });
}

// A Three Card fold clears the table at once: no banner, and the dealer's cards are not turned,
// so no dealer's value is shown.
TEST(Spanish21SceneController, AThreeCardFoldClearsTheTableUnturned) {
  AtTable(BlackjackVariant::ThreeCardBlackjack, [](lab::Driver& app) {
    app.Cards(Ids("Ks 6s As Kc 5d 6c"));
    for (size_t i = 0; i < 6; ++i) app.Play({OPENING[i]});
    app.Tap("fold");
    bool isBannered = false;
    bool isDealerValued = false;
    for (int i = 0; i < 60 && !app.CanTap("rebet"); ++i) {
      app.Wait(0.1);
      isBannered |= app.Shows("You lose");
      isDealerValued |= BaseGameScene::Instance->Find("dealerHand").IsShown();
    }
    EXPECT_TRUE(app.CanTap("rebet"));
    EXPECT_FALSE(isBannered);
    EXPECT_FALSE(isDealerValued);
    EXPECT_EQ(app.Bankroll(), 1000 - 10);
  });
}

const char* const HAND_LABELS[] = {"userHand", "potHand1", "potHand2", "potHand3",
                                   "potHand4", "potHand5", "potHand6"};

// What the shown hands' labels say.
std::set<std::string> HandLabels() {
  std::set<std::string> texts;
  for (const char* name : HAND_LABELS) {
    const Node label = BaseGameScene::Instance->Find(name);
    if (label.IsShown()) texts.insert(label.Get("text").AsString());
  }
  return texts;
}

// Deals `cards` through the opening and plays `steps` after it, tapping the last without waiting
// for what follows.
void DealAndTapThrough(lab::Driver& app, const char* cards, const std::vector<std::string>& steps) {
  app.Cards(Ids(cards));
  std::vector<std::string> all = OPENING;
  all.insert(all.end(), steps.begin(), steps.end());
  for (size_t i = 0; i + 1 < all.size(); ++i) app.Play({all[i]});
  app.Tap(all.back());
}

// A hand that is out, bust, given up or kept in by a second chance, has its cards coloured as out
// of play until they are swept, and the dealer's do not change. At the end each hand still in play
// says whether it won, lost or pushed; one that went out keeps what put it out.
TEST(Spanish21SceneController, MarksTheHandsThatAreOutAndHowEachCameOut) {
  using enum BlackjackVariant;
  struct Case {
    BlackjackVariant variant;
    const char* cards;
    std::vector<std::string> steps;
    const char* outOfPlay;
    std::set<std::string> lastLabels;
  };
  const Case cases[] = {
      {Standard, "9s 8s Ts 2s Kc", {"nobust", "double"}, "Ts 2s Kc", {"Bust"}},
      {Standard, "9s 8d Ks 6c", {"nobust", "surrender"}, "Ks 6c", {"Surrendered"}},
      {SecondChanceBlackjack, "9s 8s Ts 6s Kc", {"nobust", "hit"}, "Ts 6s Kc", {"Lose"}},
      {Standard,
       "6d Qc 8s 8h 3c Kh Js 2s",
       {"nobust", "split", "hit", "stand"},
       "",
       {"Win", "Push"}},
  };
  for (const Case& c : cases) {
    AtTable(c.variant, [&](lab::Driver& app) {
      DealAndTapThrough(app, c.cards, c.steps);
      std::set<int> outOfPlay;
      std::set<std::string> labels;
      for (int i = 0; i < 100 && !app.CanTap("rebet"); ++i) {
        app.Wait(0.2);
        for (const int id : OutOfPlayCards()) outOfPlay.insert(id);
        if (!HandLabels().empty()) labels = HandLabels();
      }
      const CardIds expected = Ids(c.outOfPlay);
      EXPECT_EQ(outOfPlay, std::set<int>(expected.begin(), expected.end())) << c.cards;
      EXPECT_EQ(labels, c.lastLabels) << c.cards;
    });
  }
}

// A natural's label reads "Blackjack", and at Caribbean 21 a three-card 21 with two ten-valued
// cards reads "Caribbean 21" rather than its point.
TEST(Spanish21SceneController, NamesANaturalAndACaribbean21OnTheHandsLabel) {
  using enum BlackjackVariant;
  struct Case {
    BlackjackVariant variant;
    const char* cards;
    std::vector<std::string> steps;
    const char* name;
  };
  const Case cases[] = {
      {Standard, "9s 7s As Ks", {}, "Blackjack"},
      {Caribbean21, "9s 7s As Ts Kh", {"hit"}, "Caribbean 21"},
  };
  for (const Case& c : cases) {
    AtTable(c.variant, [&](lab::Driver& app) {
      DealAndTapThrough(app, c.cards, c.steps);
      bool isNamed = false;
      for (int i = 0; i < 100 && !isNamed && !app.CanTap("rebet"); ++i) {
        app.Wait(0.1);
        isNamed = HandLabels().contains(c.name);
      }
      EXPECT_TRUE(isNamed) << c.cards;
    });
  }
}

// A surrendered hand's lower chips go to the dealer and the others come back to the player, a
// tenth of a second apart.
TEST(Spanish21SceneController, ASurrenderSharesItsChipsOutBetweenDealerAndPlayer) {
  AtTable(BlackjackVariant::Standard, [](lab::Driver& app) {
    app.Cards(Ids("9s 8d Ks 6c"));
    app.Play({"chip1", "chip1", "chip1"});
    for (size_t i = 1; i < OPENING.size(); ++i) app.Play({OPENING[i]});
    app.Play({"nobust"});
    const Vec2 spot = Scenes::Root().Find("anteSpot").WorldPosition();
    std::vector<Node> pile;
    for (const Node& chip : Scenes::Root().Find("chipLayer").Children()) {
      const Vec2 off = chip.WorldPosition() - spot;
      if (chip.IsShown() && std::abs(off.x) < 40 && std::abs(off.y) < 40) pile.push_back(chip);
    }
    ASSERT_GE(pile.size(), 2U);
    // From the bottom of the stack up.
    std::ranges::sort(pile, {}, [](const Node& chip) { return chip.WorldPosition().y; });
    app.Tap("surrender");
    app.Wait(0.05);
    EXPECT_NE(pile[0].WorldPosition(), spot) << "the bottom chip leaves first";
    app.Wait(1.5);
    const auto near = [](const Node& chip, const char* place) {
      const Vec2 off = chip.WorldPosition() - Scenes::Root().Find(place).WorldPosition();
      return std::abs(off.x) < 5 && std::abs(off.y) < 5;
    };
    for (size_t i = 0; i < pile.size(); ++i) {
      EXPECT_TRUE(near(pile[i], i < pile.size() / 2 ? "dealerChips" : "playerChips")) << i;
    }
  });
}

// Whether a shown card of the table lies face up with this id.
bool ShowsFace(const Node& node, int id) {
  for (const Node& child : node.Children()) {
    if (!child.IsShown()) continue;
    if (child.Name() != "card") {
      if (ShowsFace(child, id)) return true;
    } else if (child.Find("cardFace").Get("source").AsString() == "Card/" + std::to_string(id)) {
      return true;
    }
  }
  return false;
}

int ShownCards(const Node& node) {
  int count = 0;
  for (const Node& child : node.Children()) {
    if (!child.IsShown()) continue;
    count += child.Name() == "card" ? 1 : ShownCards(child);
  }
  return count;
}

// Caribbean 21's dealer lays no hole card at the deal: it comes from the shoe when the dealer
// plays.
TEST(Spanish21SceneController, Caribbean21LaysTheHoleCardOnlyWhenTheDealerPlays) {
  AtTable(BlackjackVariant::Caribbean21, [](lab::Driver& app) {
    app.Cards(Ids("Ks 7s Ts 9s"));
    app.Play({"chip2", "ok", "noBet", "noBet", "noBet", "noBet", "noBet", "noBet"});
    const Node scene = BaseGameScene::Instance->GetNode();
    ASSERT_TRUE(app.CanTap("stand"));
    EXPECT_EQ(ShownCards(scene), 3);
    app.Tap("stand");
    bool isLaid = false;
    for (int i = 0; i < 100 && !isLaid; ++i) {
      app.Wait(0.1);
      isLaid = ShowsFace(scene, Ids("7s")[0]);
    }
    EXPECT_TRUE(isLaid);
    app.Settle();
    EXPECT_EQ(app.Bankroll(), 1000 - 2 + 10);
  });
}

// Caribbean 21's hole card begins to turn 1.1 card moves after it leaves the shoe, and the dealer's
// two cards are valued 0.9 s after that, whether or not the turn is over.
TEST(Spanish21SceneController, Caribbean21TurnsTheHoleCardAsItLands) {
  AtTable(BlackjackVariant::Caribbean21, [](lab::Driver& app) {
    app.Cards(Ids("Ks 7s Ts 9s"));
    app.Play({"chip2", "ok", "noBet", "noBet", "noBet", "noBet", "noBet", "noBet"});
    const Node scene = BaseGameScene::Instance->GetNode();
    ASSERT_TRUE(app.CanTap("stand"));
    app.Tap("stand");
    SecondsUntil(app, [&] { return ShownCards(scene) == 4; });
    const auto isValued = [&] { return std::ranges::count(app.Texts(), "17") > 0; };
    EXPECT_NEAR(SecondsUntil(app, isValued), 1.1 * 0.35 + 0.9, 0.03);
  });
}

// A hand is called bust, and its cards coloured as out, only once the card that put it out shows
// its face.
TEST(Spanish21SceneController, CallsABustOnceTheLastCardShows) {
  struct Case {
    const char* cards;
    const char* step;
    const char* last;
  };
  for (const Case& c :
       {Case{"9s 8s Ts 2s Kc", "double", "Kc"}, Case{"9s 8s Ts 6s Kh", "hit", "Kh"}}) {
    AtTable(BlackjackVariant::Standard, [&](lab::Driver& app) {
      DealAfterTheBets(app, c.cards);
      app.Play({"nobust"});
      app.Tap(c.step);
      const Node scene = BaseGameScene::Instance->GetNode();
      const int last = Ids(c.last)[0];
      bool called = false;
      // The label outlasts the cards, which are swept before it fades.
      for (int i = 0; i < 100 && !called; ++i) {
        app.Wait(0.05);
        if (!HandLabels().contains("Bust")) continue;
        called = true;
        ASSERT_TRUE(ShowsFace(scene, last)) << c.step << ": called bust with the card face down";
      }
      EXPECT_TRUE(called) << c.step;
    });
  }
}

// The ids of the shown cards that are framed as the player's.
std::set<int> FramedCards(const Node& node, const std::string& frame = "userFrame") {
  std::set<int> ids;
  for (const Node& child : node.Children()) {
    if (!child.IsShown()) continue;
    if (child.Name() != "card") {
      ids.merge(FramedCards(child, frame));
    } else if (child.Find(frame).IsShown()) {
      ids.insert(std::stoi(child.Find("cardFace").Get("source").AsString().substr(5)));
    }
  }
  return ids;
}

// Once three cards are dealt, those that make their value stand out, and the raise is laid on a
// spot of its own name, printed on that felt, where the light waits for the decision.
TEST(Spanish21SceneController, ShowsTheThreeCardsThatCountAndRaisesOnThePlaySpot) {
  const auto scene = [] { return BaseGameScene::Instance->GetNode(); };
  AtTable(BlackjackVariant::ThreeCardBlackjack, [&](lab::Driver& app) {
    app.Settle();
    EXPECT_TRUE(scene().Find("doubleSpot0").IsShown());
    app.Cards(Ids("Ks 6s 9c 4d Qh 8c"));
    for (size_t i = 0; i < 6; ++i) app.Play({OPENING[i]});
    EXPECT_TRUE(app.CanTap("play"));
    const CardIds counting = Ids("9c Qh");
    EXPECT_EQ(FramedCards(scene()), std::set<int>(counting.begin(), counting.end()));
    EXPECT_EQ(scene().Find("doubleSpot0").Get("text").AsString(), "Play");
    EXPECT_TRUE(scene().Find("doubleSpot0").IsShown());
    // The decision is asked on the play spot, and the shoe stands as in every rule set.
    EXPECT_TRUE(TrailCircles("doubleSpot0"));
    EXPECT_TRUE(scene().Find("shoeGauge").IsShown());

    // The dealer's 18 is that of the king and the eight, which stand out before the banner. The
    // play spot stays lit through the showdown.
    app.Tap("play");
    for (int step = 0; step < 150 && !app.Shows("You win"); ++step) app.Wait(0.1);
    const CardIds dealerCounting = Ids("Ks 8c");
    EXPECT_EQ(FramedCards(scene(), "enemyFrame"),
              std::set<int>(dealerCounting.begin(), dealerCounting.end()));
    EXPECT_TRUE(TrailCircles("doubleSpot0"));
  });
  AtTable(BlackjackVariant::Standard, [&](lab::Driver& app) {
    app.Settle();
    EXPECT_EQ(scene().Find("doubleSpot0").Get("text").AsString(), "Double");
    EXPECT_FALSE(scene().Find("doubleSpot0").IsShown());
  });
}

// A won Three Card hand pays the raise three tenths of a second after the ante, at the table's
// pace.
TEST(Spanish21SceneController, AThreeCardWinPaysTheRaiseAfterTheAnte) {
  AtTable(BlackjackVariant::ThreeCardBlackjack, [](lab::Driver& app) {
    app.Cards(Ids("Ks 6s 9c 4d Qh 8c"));
    for (size_t i = 0; i < 6; ++i) app.Play({OPENING[i]});
    app.Tap("play");
    app.Wait(1);  // the raise's own chips
    std::optional<double> won;
    const std::vector<double> laid = ChipsAppearing(app, [&] {
      if (!won && app.Shows("You win")) won = Clock::Time();
      return won && Clock::Time() - *won > 2;
    });
    const double speed = BaseGameScene::Instance->GetGameSpeed();
    ASSERT_EQ(laid.size(), 2U);
    EXPECT_NEAR(laid[1] - laid[0], 0.3 * speed, 0.03);
  });
}

// After the Three Card banner the winnings take a second to be laid and stand a second more; a won
// hand's chips go home half a second after that, as the cards go.
TEST(Spanish21SceneController, AThreeCardHandIsClearedTwoSecondsAfterItsBanner) {
  const std::tuple<const char*, const char*, double> CASES[]{{"Ks 6s 9c 4d Qh 8c", "You win", 2.5},
                                                             {"Th 7h 2s 5c 9d 7d", "You lose", 2}};
  for (const auto& [cards, banner, seconds] : CASES) {
    AtTable(BlackjackVariant::ThreeCardBlackjack, [&](lab::Driver& app) {
      app.Cards(Ids(cards));
      for (size_t i = 0; i < 6; ++i) app.Play({OPENING[i]});
      app.Tap("play");
      SecondsUntil(app, [&] { return app.Shows(banner); });
      const double speed = BaseGameScene::Instance->GetGameSpeed();
      EXPECT_NEAR(SecondsUntil(app, CardsMoved()), seconds * speed, 0.05) << banner;
    });
  }
}

// The won amount of a Three Card hand stands two seconds past its rise before it fades.
TEST(Spanish21SceneController, AThreeCardWonAmountStandsItsTime) {
  AtTable(BlackjackVariant::ThreeCardBlackjack, [](lab::Driver& app) {
    app.Cards(Ids("Ks 6s 9c 4d Qh 8c"));
    for (size_t i = 0; i < 6; ++i) app.Play({OPENING[i]});
    app.Tap("play");
    const double stands = SecondsTheWonAmountStands(app);
    EXPECT_NEAR(stands, (0.75 + 2) * BaseGameScene::Instance->GetGameSpeed(), 0.05);
  });
}

// The Three Card banner fades out as the table is cleared, and is still going as the bets open.
TEST(Spanish21SceneController, AThreeCardBannerFadesOutAsTheBetsOpen) {
  AtTable(BlackjackVariant::ThreeCardBlackjack, [](lab::Driver& app) {
    app.Cards(Ids("Th 7h 2s 5c 9d 7d"));
    for (size_t i = 0; i < 6; ++i) app.Play({OPENING[i]});
    app.Tap("play");
    const Node banner = BaseGameScene::Instance->GetNode().Find("loseBanner");
    SecondsUntil(app, [&] { return banner.IsShown() && banner.Alpha() == 1; });
    SecondsUntil(app, [&] { return CardsOnScreen().empty(); });
    app.Wait(0.1);
    EXPECT_TRUE(banner.IsShown());
    EXPECT_GT(banner.Alpha(), 0);
    EXPECT_LT(banner.Alpha(), 1);
  });
}

// Bet the Bust is asked with the pair of buttons that asks for each side bet before the deal, its
// chips are confirmed with the same OK, and the dealer's ace is announced in the table's own words.
TEST(Spanish21SceneController, AsksBetTheBustAsTheOtherSideBetsAreAsked) {
  AtTable(BlackjackVariant::Standard, [](lab::Driver& app) {
    // Where the control stands, and what it reads.
    const auto button = [&app](const std::string& name) {
      for (const lab::Control& control : app.Controls()) {
        if (control.name == name) {
          return std::tuple{control.x, control.y, control.width, control.height, control.caption};
        }
      }
      return std::tuple{0, 0, 0, 0, std::string()};
    };
    app.Cards(Ids("9s 8d Ks 6c"));
    app.Play({"chip2", "ok"});
    const auto skip = button("noBet");
    const auto enter = button("enterBet");
    app.Play({"enterBet", "chip2"});
    const auto confirm = button("ok");
    app.Play({"cancelbet"});
    app.Settle();
    for (size_t i = 3; i < OPENING.size(); ++i) app.Play({OPENING[i]});
    EXPECT_EQ(std::get<1>(button("nobust")), std::get<1>(skip));
    EXPECT_EQ(std::get<1>(button("betthebust")), std::get<1>(enter));
    app.Play({"betthebust", "chip2"});
    EXPECT_EQ(std::get<4>(button("betdone")), std::get<4>(confirm));
    EXPECT_EQ(std::get<0>(button("betdone")), std::get<0>(confirm));
  });
  AtTable(BlackjackVariant::Standard, [](lab::Driver& app) {
    DealAfterTheBets(app, "As 7d Ks 6c");
    EXPECT_TRUE(app.Shows("Dealer have ace!"));
  });
}

// The player's value, shown since the deal, stands through the raise without fading in again.
TEST(Spanish21SceneController, AThreeCardRaiseLeavesThePlayersValueStanding) {
  AtTable(BlackjackVariant::ThreeCardBlackjack, [](lab::Driver& app) {
    app.Cards(Ids("Ks 6s 9c 4d Qh 8c"));
    for (size_t i = 0; i < 6; ++i) app.Play({OPENING[i]});
    const Node label = BaseGameScene::Instance->Find("userHand");
    ASSERT_TRUE(label.IsShown());
    app.Tap("play");
    double faintest = 1;
    for (int frame = 0; frame < 90; ++frame) {
      faintest = std::min(faintest, label.Alpha());
      app.Wait(1.0 / 60);
    }
    EXPECT_EQ(faintest, 1);
  });
}

TEST(Spanish21SceneController, OffersTheThreeCardRaiseAndSettlesIt) {
  AtTable(BlackjackVariant::ThreeCardBlackjack, [](lab::Driver& app) {
    app.Cards(Ids("Ks 6s As Kc 5d 6c"));
    app.Play({"chip2", "ok", "noBet", "noBet", "noBet", "noBet"});
    EXPECT_FALSE(app.CanTap("stand"));
    app.Play({"play"});
    EXPECT_EQ(app.Bankroll(), 1000 + 10);
    // The lose banner names no amount.
    app.Cards(Ids("Th 7h 2s 5c 9d 7d"));
    app.Play({"rebet"});
    app.Tap("play");
    bool namesLoss = false;
    for (int i = 0; i < 200 && !app.CanTap("rebet"); ++i) {
      app.Wait(0.05);
      namesLoss |= app.Shows("-20");
    }
    EXPECT_FALSE(namesLoss);
    EXPECT_EQ(app.Bankroll(), 1000 + 10 - 20);
  });
}

// Match Down turned off, and another variant chosen, during a hand: the staked chip keeps its spot
// and is settled by the rules and pays that took it. Once the hand is over the spot stands empty,
// as each spot of the rule set does between hands, switched on or not.
TEST(Spanish21SceneController, AMatchDownBetTurnedOffDuringAHandKeepsItsSpotTillTheEnd) {
  AtTable(BlackjackVariant::Standard, [](lab::Driver& app) {
    // The dealer shows a 6 over a 9 and busts on the king; the player's nines match the hole card.
    app.Cards(Ids("6s 9h 9s 9d Kc"));
    app.Play({"chip2", "ok", "noBet", "enterBet", "chip2", "ok", "noBet", "noBet", "noBet", "noBet",
              "nobust"});
    EXPECT_EQ(app.Bankroll(), 1000 - 20 - 2);
    app.Play({"settings", "changeVariant", "tab1", "confirm", "dialogOk"});
    app.Scroll("optionPage", 0.5);
    app.Play({"optionMatchDownBet", "close"});
    app.Settle();
    const Node matchDown = BaseGameScene::Instance->Find("matchDownSpot");
    EXPECT_TRUE(matchDown.IsShown());
    EXPECT_EQ(matchDown.Get("amount").AsString(), "10");
    EXPECT_THAT(lab::ChipsOffTheirSpots(), testing::IsEmpty());
    app.Play({"stand"});
    EXPECT_EQ(app.Bankroll(), 1000 - 20 - 2 + 20 + 90);
    EXPECT_TRUE(matchDown.IsShown());
    EXPECT_EQ(ChipsOn("matchDownSpot"), 0);
  });
}

// What the dealer's line says over a peek, a burn and a Three Card showdown, in the table's own
// words, spaces and all.
TEST(Spanish21SceneController, SpeaksTheDealersWordsAsTheTableHasThem) {
  using enum BlackjackVariant;
  struct Case {
    BlackjackVariant variant;
    std::string cards;
    std::vector<std::string> steps;
    std::vector<std::string> said;
    std::vector<std::string> unsaid = {};
  };
  const std::vector<Case> cases{
      {Burn20, "Ks 7s 9c 8d", {}, {"Checking for Burn 20", "No  20 or  suited  Blackjack"}},
      {Burn20, "Ks Ad 9s 8s", {}, {"Unsuited  Blackjack"}},
      {Burn20,
       "Ks Qs 9c 8d Kc 5h",
       {},
       {"Dealer  have 20  or  suited Blackjack", "No  20  or  Blackjack"}},
      // A redealt hand under a seven stands unlooked at.
      {Burn20, "Ks Qs 9c 8d 7c 5h", {}, {}, {"No  20  or  Blackjack"}},
      {Burn20, "Ks Qs 9c 8d Kc Jh 7c 5h", {}, {"Dealer  have 20  or  Blackjack"}},
      {Standard, "Ks 7s 9c 8d", {}, {"Checking for blackjack", "No Blacjack"}},
      {Standard, "As Ks 9c 8d", {"insure"}, {"Blacjack"}},
      // A natural is looked against under a ten, and not under a low card.
      {Standard, "Ks 7s As Kc", {}, {"Checking for blackjack", "No Blacjack"}},
      {Standard, "6s 7s As Kc", {}, {}, {"Checking for blackjack"}},
      {ThreeCardBlackjack, "5s 6s 9c Kd 2h 4c", {"play"}, {"Dealer not qualified"}},
      // A suited natural's two to one is announced with its winnings, and so is any other hand
      // paid two to one or more, after its bonus's banner.
      {DoubleMadness, "9s 7d As Ks", {"hit"}, {"Suited Blackjack \n20"}},
      {Standard,
       "9s 7d 2s 3c 2d 3d 4s 7c",
       {"nobust", "hit", "hit", "hit", "hit"},
       {"6 cards 21\npay 2 to 1", "Suited Blackjack \n20"}},
  };
  for (const Case& c : cases) {
    AtTable(c.variant, [&c](lab::Driver& app) {
      app.Cards(Ids(c.cards));
      const size_t bets = c.variant == ThreeCardBlackjack ? 6
                          : c.variant == DoubleMadness    ? 3
                                                          : OPENING.size();
      for (size_t i = 0; i + 1 < bets; ++i) app.Play({OPENING[i]});
      std::set<std::string> seen;
      const auto watch = [&](const std::string& step) {
        app.Tap(step);
        const auto waits = [&] {
          for (const char* next : {"stand", "hit", "nobust", "insure", "play", "rebet"}) {
            if (app.CanTap(next)) return true;
          }
          return false;
        };
        for (int i = 0; i < 200 && !waits(); ++i) {
          app.Wait(0.1);
          for (const std::string& text : app.Texts()) seen.insert(text);
        }
      };
      watch(OPENING[bets - 1]);
      for (const std::string& step : c.steps) watch(step);
      for (const std::string& text : c.said)
        EXPECT_TRUE(seen.contains(text)) << c.cards << ": " << text;
      for (const std::string& text : c.unsaid) EXPECT_FALSE(seen.contains(text)) << c.cards;
    });
  }
}

// The dealer's words are typed on a line of their own: a look for a blackjack at 40 letters a
// second, a look for Burn 20 at 70, a burned hand at 80.
TEST(Spanish21SceneController, TypesTheDealersWordsAtTheirPace) {
  using enum BlackjackVariant;
  const struct {
    BlackjackVariant variant;
    const char* cards;
    std::string words;
    double lettersPerSecond;
  } cases[] = {{Standard, "Ks 7s 9c 8d", "Checking for blackjack", 40},
               {Burn20, "Ks 7s 9c 8d", "Checking for Burn 20", 70},
               {Burn20, "Ks Qs 9c 8d Kc 5h", "Dealer  have 20  or  suited Blackjack", 80}};
  for (const auto& c : cases) {
    AtTable(c.variant, [&](lab::Driver& app) {
      app.Cards(Ids(c.cards));
      for (size_t i = 0; i + 1 < OPENING.size(); ++i) app.Play({OPENING[i]});
      app.Tap(OPENING.back());
      const auto line = [] {
        return BaseGameScene::Instance->Find<Text>("dealerMessage").GetText();
      };
      SecondsUntil(app, [&] { return !line().empty() && c.words.starts_with(line()); });
      EXPECT_NE(line(), c.words) << c.words;
      EXPECT_NEAR(SecondsUntil(app, [&] { return line() == c.words; }),
                  (c.words.size() - 1) / c.lettersPerSecond, 0.03)
          << c.words;
    });
  }
}

// A burned hand goes, and a moment later the new one is dealt; its up card turns a quarter second
// after the last card lands and stands another quarter before the message goes and the look begins.
TEST(Spanish21SceneController, Burn20RedealsAtItsPace) {
  AtTable(BlackjackVariant::Burn20, [](lab::Driver& app) {
    app.Cards(Ids("Ks Qs 9c 8d Kc 5h"));
    for (size_t i = 0; i + 1 < OPENING.size(); ++i) app.Play({OPENING[i]});
    app.Tap(OPENING.back());
    const auto line = [] { return BaseGameScene::Instance->Find<Text>("dealerMessage").GetText(); };
    SecondsUntil(app, [&] { return line().starts_with("D"); });
    const int redealt = Ids("Kc").front();
    // Shown 2.45 s, then two cards swept half a move apart, then the pause.
    EXPECT_NEAR(SecondsUntil(app, [&] { return CardPlace(redealt).has_value(); }),
                2.45 + 0.35 + 0.2, 0.05);
    // Two cards half a move apart, a quarter, the flip, a quarter, and 0.35 s for the shoe.
    EXPECT_NEAR(SecondsUntil(app, [&] { return line().starts_with("C"); }),
                0.35 + 0.25 + 0.25 + 0.35, 0.05);
  });
}

// A double offered again after a double is a redouble, and says which of how many it would be;
// where redoubles are all but endless it says no count, and a card may be taken instead.
TEST(Spanish21SceneController, NamesARedoubleByItsCount) {
  struct Case {
    BlackjackVariant variant;
    std::string cards;
    std::vector<std::string> steps;
    std::string caption;
    bool offersHit;
  };
  const std::vector<Case> cases{
      {BlackjackVariant::Standard,
       "9s 7d 5s 4c 2h",
       {"chip2", "ok", "noBet", "noBet", "noBet", "noBet", "noBet", "noBet", "nobust", "double"},
       "Redouble\n1"
       R"(\\)"
       "2",
       false},
      {BlackjackVariant::DoubleMadness,
       "9s 7d 5s 4c 2h",
       {"chip2", "ok", "noBet", "hit", "double"},
       "Redouble",
       true},
  };
  for (const Case& c : cases) {
    AtTable(c.variant, [&c](lab::Driver& app) {
      app.Cards(Ids(c.cards));
      for (const std::string& step : c.steps) app.Play({step});
      const std::vector<lab::Control> controls = app.Controls();
      const auto redouble = std::ranges::find(controls, "double", &lab::Control::name);
      ASSERT_NE(redouble, controls.end()) << c.cards;
      EXPECT_EQ(redouble->caption, c.caption);
      EXPECT_EQ(app.CanTap("hit"), c.offersHit);
    });
  }
}

// A side bet entered and then skipped hands its turn on a fifth of a second later, whatever the
// speed, and the next bet is asked after the usual pause before a question.
// Skipped before chips are laid, or cancelled after, which takes them back.
TEST(Spanish21SceneController, ASkippedSideBetPassesItsTurnOnAMomentLater) {
  for (const bool laysChips : {false, true}) {
    AtTable(BlackjackVariant::Standard, [&](lab::Driver& app) {
      app.Play({"chip2", "ok", "enterBet"});
      if (laysChips) {
        app.Play({"chip2"});
        EXPECT_TRUE(app.CanTap("clear"));
        EXPECT_TRUE(app.CanTap("ok"));
      }
      app.Tap(laysChips ? "cancelbet" : "noBet");
      EXPECT_TRUE(OfferedAfter(app, "enterBet", 0.2 + 0.25)) << laysChips;
      EXPECT_TRUE(app.Shows("Bet Match Down"));
      EXPECT_EQ(ChipsOn("matchUpSpot"), 0);
      EXPECT_EQ(app.Bankroll(), 1000);
    });
  }
}

// Bet the Bust keeps Cancel beside Clear once chips lie on it; Cancel gives them back.
TEST(Spanish21SceneController, CancelsALaidBetTheBust) {
  AtTable(BlackjackVariant::Standard, [](lab::Driver& app) {
    DealAfterTheBets(app, "9s 8d Ks 6c");
    const Decimal before = app.Bankroll();
    app.Play({"betthebust", "chip2"});
    EXPECT_TRUE(app.CanTap("clearbet"));
    EXPECT_TRUE(app.CanTap("betdone"));
    app.Play({"cancelbet"});
    EXPECT_EQ(ChipsOn("betTheBustSpot"), 0);
    EXPECT_EQ(app.Bankroll(), before);
    EXPECT_TRUE(app.CanTap("stand"));
  });
}

// Bet the Bust switched off in the settings while it is asked, before or after chips are laid on
// it, and on again: the ask goes on, its spot stays under its chips, and the bet is placed and
// settled with every chip accounted for.
TEST(Spanish21SceneController, BetTheBustSwitchedOffWhileAskedKeepsItsSpot) {
  const auto flipBetTheBust = [](lab::Driver& app) {
    app.Play({"settings"});
    app.Scroll("optionPage", 1);
    app.Play({"optionBetTheBust", "close"});
    app.Settle();
  };
  for (const bool beforeChips : {true, false}) {
    AtTable(BlackjackVariant::Standard, [&](lab::Driver& app) {
      // The dealer shows a 6 and busts on the king; the player stands on 19.
      DealAfterTheBets(app, "6s Ks Ts 9s Kc");
      if (beforeChips) flipBetTheBust(app);
      app.Play({"betthebust", "chip3"});
      if (!beforeChips) flipBetTheBust(app);
      const Node spot = BaseGameScene::Instance->Find("betTheBustSpot");
      const auto standsOnItsSpot = [&](const char* when) {
        EXPECT_TRUE(spot.IsShown()) << when << beforeChips;
        EXPECT_EQ(ChipsOn("betTheBustSpot"), 1) << when << beforeChips;
        EXPECT_THAT(lab::ChipsOffTheirSpots(), testing::IsEmpty()) << when << beforeChips;
        EXPECT_EQ(app.Bankroll(), 1000 - 10 - 2) << when << beforeChips;
      };
      standsOnItsSpot("off ");
      flipBetTheBust(app);
      standsOnItsSpot("on again ");
      flipBetTheBust(app);
      app.Play({"betdone"});
      EXPECT_TRUE(spot.IsShown()) << beforeChips;
      EXPECT_EQ(app.Bankroll(), 1000 - 10 - 2 - 25) << beforeChips;
      app.Play({"stand"});
      EXPECT_EQ(app.Bankroll(), 1000 - 2 + 10 + 25) << beforeChips;
    });
  }
}

// Bet the Bust is asked once the cards are out, so where it is played its spot stands from the
// deal to the end of the hand, also when the player passes it by. Double Up does not play it.
TEST(Spanish21SceneController, BetTheBustsSpotStandsThroughTheHand) {
  for (const auto variant : {BlackjackVariant::Standard, BlackjackVariant::DoubleUp}) {
    AtTable(variant, [&](lab::Driver& app) {
      const bool isPlayed = variant == BlackjackVariant::Standard;
      app.Cards(Ids("7s Ks Ts 9s"));
      const Node spot = BaseGameScene::Instance->Find("betTheBustSpot");
      for (const std::string& step : OPENING) {
        if (app.CanTap(step)) app.Play({step});
      }
      EXPECT_EQ(spot.IsShown(), isPlayed);
      if (isPlayed) app.Play({"nobust"});
      ASSERT_TRUE(app.CanTap("stand"));
      EXPECT_EQ(spot.IsShown(), isPlayed);
      app.Tap("stand");
      app.Wait(1);
      EXPECT_EQ(spot.IsShown(), isPlayed);
    });
  }
}

// Double Up never asks for Match the Dealer, but a rebet lays it again: on a fresh install, the
// wallet's default bet on each of its spots.
TEST(Spanish21SceneController, ADoubleUpRebetLaysMatchTheDealer) {
  AtTable(BlackjackVariant::DoubleUp, [](lab::Driver& app) {
    app.Tap("rebet");
    app.Wait(1);
    EXPECT_GT(ChipsOn("matchUpSpot"), 0);
    EXPECT_GT(ChipsOn("matchDownSpot"), 0);
  });
}

// A double up reaches the bet panel and the balance as it is taken; its chips follow a quarter of a
// second later.
TEST(Spanish21SceneController, ADoubleUpReachesThePanelsAsItIsTaken) {
  AtTable(BlackjackVariant::DoubleUp, [](lab::Driver& app) {
    const Text bet = BaseGameScene::Instance->Find<Text>("currentBetPanel/moneyText");
    app.Cards(Ids("9d 8c 4s 3h 2s"));
    app.Play({"chip2", "ok", "noBet", "noBet", "noBet", "noBet", "noBet"});
    ASSERT_EQ(bet.GetText(), "10");
    app.Tap("doubleup");
    app.Wait(0.2);
    EXPECT_NE(bet.GetText(), "10");
    EXPECT_EQ(ChipsOn("doubleSpot0"), 0);
    app.Wait(0.2);
    EXPECT_GT(ChipsOn("doubleSpot0"), 0);
  });
}

// Ace Plus and Bonus 16 are asked first where they are played, and Double Up never asks for Match
// the Dealer.
TEST(Spanish21SceneController, AsksTheSideBetsInTheVariantsOrder) {
  using enum BlackjackVariant;
  const std::vector<std::pair<BlackjackVariant, std::vector<std::string>>> cases{
      {Standard, {"Match Up", "Match Down", "21+3", "Any Pair", "Hot 3", "Push 22"}},
      {ThreeCardBlackjack, {"Ace Plus", "21+3", "Any Pair", "Hot 3"}},
      {DoubleUp, {"Bonus 16", "21+3", "Any Pair", "Hot 3", "Push 22"}},
  };
  for (const auto& [variant, asked] : cases) {
    AtTable(variant, [&](lab::Driver& app) {
      app.Play({"chip2", "ok"});
      for (const std::string& bet : asked) {
        const std::vector<lab::Control> controls = app.Controls();
        const auto skip = std::ranges::find(controls, "noBet", &lab::Control::name);
        ASSERT_NE(skip, controls.end()) << bet;
        EXPECT_EQ(skip->caption, "No " + bet);
        app.Play({"noBet"});
      }
      EXPECT_FALSE(app.CanTap("noBet"));
    });
  }
}

// A busted hand's chips go to the dealer before the dealer turns the hole card and plays.
TEST(Spanish21SceneController, TakesABustedHandBeforeTheDealerPlays) {
  AtTable(BlackjackVariant::Standard, [](lab::Driver& app) {
    // The Push 22 bet keeps the dealer playing although the hand is out.
    app.Cards(Ids("6s Ks Ts 5c Kc 5h"));
    app.Play({"chip2", "ok", "noBet", "noBet", "noBet", "noBet", "noBet", "enterBet", "chip2",
              "deal", "nobust"});
    const Node ante = BaseGameScene::Instance->Find("anteSpot");
    ASSERT_EQ(ante.Get("amount").AsString(), "10");
    app.Tap("hit");
    bool isTakenFirst = false;
    for (int i = 0; i < 200 && !app.CanTap("rebet"); ++i) {
      app.Wait(0.1);
      const std::vector<std::string> texts = app.Texts();
      if (std::ranges::find(texts, "16") != texts.end()) break;
      isTakenFirst |= ante.Get("amount").AsString().empty();
    }
    EXPECT_TRUE(isTakenFirst);
  });
}

// Once its chips are gone, a busted hand's spot fades from the felt; it is back for the next bet.
TEST(Spanish21SceneController, FadesABustedHandsSpot) {
  AtTable(BlackjackVariant::Standard, [](lab::Driver& app) {
    DealAfterTheBets(app, "6s Ks Ts 5c Kc 5h");
    app.Play({"nobust"});
    const Node ante = BaseGameScene::Instance->Find("anteSpot");
    EXPECT_EQ(ante.Get("opacity").AsDouble(), 1);
    app.Tap("hit");
    double faintest = 1;
    for (int i = 0; i < 200 && !app.CanTap("rebet"); ++i) {
      app.Wait(0.1);
      faintest = std::min(faintest, ante.Get("opacity").AsDouble());
    }
    EXPECT_EQ(faintest, 0);
    app.Wait(1.5);
    EXPECT_EQ(ante.Get("opacity").AsDouble(), 1);
  });
}

// Every stake that a split hand can hold stands in a place of its own, clear of the others, of the
// cards, of the hands' names and of the rail, at every shape of window: a double between its own
// hand and the next, a free double's token, a double up with its mark riding on its stack,
// redoubles on the double's spot; and, once the dealer has bust, each hand's winnings beside its
// bet and its double. No hand's value or result lies on a ring, the one hand's beside its double
// among them.
TEST(Spanish21SceneController, DoubledSplitHandsKeepTheirStakesClear) {
  struct Step {
    const char* cards;
    std::vector<std::string> taps;
  };
  struct Case {
    const char* name;
    BlackjackVariant variant;
    std::vector<Step> steps;
    std::vector<const char*> doubled;
    // Where set, the dealer busts with this card and this many hands are paid.
    const char* dealerBusts = nullptr;
    long handsWon = 0;
    // The tap that ends the hand once the dealer's cards are in the shoe.
    const char* lastTap = "stand";
    // The player's first two cards.
    const char* hand = "8s 8h";
  };
  // Split three times into four hands, each of them doubled.
  const std::vector<Step> fourDoubled{
      {"8s 8c", {"split"}},           {"3s 8s", {"split"}}, {"4s 4s", {"double", "stand"}},
      {"3s 8s", {"double", "stand"}}, {"8s 8c", {"split"}}, {"2s 2s", {"double", "stand"}},
      {"3c 3c", {"double"}}};
  const std::vector<const char*> fourDoubles{"doubleSpot3", "doubleSpot4", "doubleSpot5",
                                             "doubleSpot6"};
  const std::vector<Case> cases{
      {"four hands, each doubled", BlackjackVariant::Standard, fourDoubled, fourDoubles},
      {"three hands: a double, then a double up beside it",
       BlackjackVariant::DoubleUp,
       {{"8s 8c", {"split"}}, {"3s 8s", {"split"}}, {"4s", {"double", "stand", "doubleup"}}},
       {"doubleSpot3", "doubleSpot4"}},
      {"two hands, one redoubled three times",
       BlackjackVariant::Standard,
       {{"2s 3c 2c 2d 2h 2s", {"split", "double", "double", "double", "double"}}},
       {"doubleSpot1"}},
      {"four hands, each doubled, all paid", BlackjackVariant::Standard, fourDoubled, fourDoubles,
       "Ks", 4},
      {"two hands, one redoubled three times, both paid",
       BlackjackVariant::Standard,
       {{"2s 3c 2c 2d 2h 2s", {"split", "double", "double", "double", "double", "stand"}}},
       {"doubleSpot1"},
       "Ks",
       2},
      {"the one hand redoubled twice, paid",
       BlackjackVariant::Standard,
       {{"2c 2d 2h", {"double", "double", "double"}}},
       {"doubleSpot0"},
       "Ks",
       1,
       "stand",
       "2s 3c"},
      {"the one hand redoubled three times, its fourth double on its first, paid",
       BlackjackVariant::Standard,
       {{"2c 2d 2h 2s", {"double", "double", "double", "double"}}},
       {"doubleSpot0"},
       "Ks",
       1,
       "stand",
       "2s 3c"},
      {"two hands, the first doubled free",
       BlackjackVariant::FreeBetBlackjack,
       {{"2s 3c", {"freesplit"}}, {"5d", {"freedouble"}}},
       {"doubleSpot1"}},
      {"three hands, two doubled up and one doubled, all paid",
       BlackjackVariant::DoubleUp,
       {{"8s 8c", {"split"}}, {"3s 8s", {"split", "doubleup", "doubleup"}}, {"4d", {"double"}}},
       {"doubleSpot3", "doubleSpot4", "doubleSpot2"},
       "Ks",
       3},
      {"one hand doubled up, paid", BlackjackVariant::DoubleUp, {}, {}, "Ks", 1, "doubleup"},
  };
  for (const Case& c : cases) {
    for (const auto& [width, height] :
         {std::pair(1920, 1080), std::pair(1440, 1080), std::pair(2400, 1080),
          std::pair(1280, 1024), std::pair(1080, 1920)}) {
      const lab::TempFolder data;
      PrepareStore(data, [&](Store& store) {
        store.SetInt(PlayerPrefKey::GameVariantOption, static_cast<int>(c.variant));
        store.SetInt(PlayerPrefKey::Spanish21RedoubleCount, 3);
      });
      RunApp({.table = "Spanish21", .dataFolder = data.Path(), .width = width, .height = height},
             [&](lab::Driver& app) {
               const std::string where = std::string(c.name) + " at " + std::to_string(width) +
                                         "x" + std::to_string(height);
               app.SetBankroll(1000);
               // The dealer stands on 15 where Double Up stands on 16.
               app.Cards(Ids(std::string(c.dealerBusts ? "9d 6c " : "9d 7c ") + c.hand));
               app.Play({"chip2", "ok"});
               while (app.CanTap("noBet") || app.CanTap("nobust")) {
                 app.Play({app.CanTap("noBet") ? "noBet" : "nobust"});
               }
               for (const Step& step : c.steps) {
                 app.Cards(Ids(step.cards));
                 for (const std::string& tap : step.taps) app.Play({tap});
               }
               for (const char* spot : c.doubled)
                 ASSERT_GT(ChipsOn(spot), 0) << spot << " " << where;
               if (c.dealerBusts) {
                 app.Cards(Ids(std::string(c.dealerBusts) + " " + c.dealerBusts));
                 app.Tap(c.lastTap);
                 // Each hand's winnings have come once the last hand has been told its result.
                 const auto won = [&] {
                   return std::ranges::count(app.Texts(), std::string("Win")) == c.handsWon;
                 };
                 SecondsUntil(app, won);
                 app.Wait(1.2 * BaseGameScene::Instance->GetGameSpeed());
                 ASSERT_TRUE(won()) << where;
               }
               EXPECT_THAT(lab::CaptionsOnSpots(), testing::IsEmpty()) << where;
               EXPECT_THAT(lab::NamesOnSpots(), testing::IsEmpty()) << where;
               EXPECT_THAT(lab::OffTheFelt(), testing::IsEmpty()) << where;
               EXPECT_THAT(lab::ChipsOffTheirSpots(), testing::IsEmpty()) << where;
               EXPECT_THAT(lab::FindFeltFaults().chipsOverlapping, testing::IsEmpty()) << where;
             });
    }
  }
}

// What the chips at rest on a spot are worth, stack by stack from the left: those of its upper
// row, the stakes, then those of a row under them, the winnings.
struct StacksOnSpot {
  std::vector<int> above;
  std::vector<int> below;
};

StacksOnSpot StacksOn(const char* spot) {
  const Vec2 place = Scenes::Root().Find(spot).WorldPosition();
  // Each column's chips by height, the top first.
  std::map<long, std::vector<std::pair<double, int>>> columns;
  for (const Node& chip : Scenes::Root().Find("chipLayer").Children()) {
    const Vec2 off = chip.WorldPosition() - place;
    if (!chip.IsShown() || !chip.FindOptional("chipFace") || std::abs(off.x) > 60 ||
        std::abs(off.y) > 60) {
      continue;
    }
    const std::string face = chip.Find("chipFace").Get("source").AsString();
    const std::string index = face.substr(face.find('/') + 1);
    const Decimal worth =
        index == "fifty" ? Decimal(50) : LIST_CHIP_BET_AMOUNT.at(std::stoi(index));
    columns[std::lround(off.x / 4)].emplace_back(off.y, static_cast<int>(worth.ToInt64()));
  }
  StacksOnSpot laid;
  for (auto& [x, chips] : columns) {
    std::ranges::sort(chips, std::greater{});
    // A stack's chips stand a few units apart; the row under it starts past a wider gap.
    int above = 0, below = 0;
    bool under = false;
    for (size_t i = 0; i < chips.size(); ++i) {
      under |= i > 0 && chips[i - 1].first - chips[i].first > 10;
      (under ? below : above) += chips[i].second;
    }
    laid.above.push_back(above);
    if (under) laid.below.push_back(below);
  }
  return laid;
}

// The one hand's doubles stand as a stack each on its Double spot, a fourth joining the first; won,
// each stack has its share of the hand's winnings laid under it, and the bet its share beside it.
TEST(Spanish21SceneController, EachDoubleOfTheOneHandHasItsOwnStackAndPile) {
  struct Case {
    const char* cards;
    int doubles;
    std::vector<int> stacks;
  };
  for (const Case& c : {Case{"2c 2d 2h", 3, {10, 20, 40}}, Case{"2c 2d 2h 2s", 4, {90, 20, 40}}}) {
    const lab::TempFolder data;
    PrepareStore(data,
                 [](Store& store) { store.SetInt(PlayerPrefKey::Spanish21RedoubleCount, 3); });
    RunApp({.table = "Spanish21", .dataFolder = data.Path()}, [&](lab::Driver& app) {
      app.SetBankroll(1000);
      app.Cards(Ids("9d 6c 2s 3c"));
      app.Play({"chip2", "ok"});
      while (app.CanTap("noBet") || app.CanTap("nobust")) {
        app.Play({app.CanTap("noBet") ? "noBet" : "nobust"});
      }
      app.Cards(Ids(c.cards));
      for (int i = 0; i < c.doubles; ++i) app.Play({"double"});
      EXPECT_EQ(StacksOn("doubleSpot0").above, c.stacks) << c.doubles;
      EXPECT_EQ(StacksOn("anteSpot").above, std::vector{10});
      app.Cards(Ids("Ks Ks"));
      app.Tap("stand");
      SecondsUntil(app, [&] { return StacksOn("doubleSpot0").below.size() == c.stacks.size(); });
      app.Wait(BaseGameScene::Instance->GetGameSpeed());
      const StacksOnSpot doubles = StacksOn("doubleSpot0");
      EXPECT_EQ(doubles.above, c.stacks) << c.doubles;
      EXPECT_EQ(doubles.below, c.stacks) << c.doubles;
      // The bet's stake and its winnings stand side by side in its own row.
      EXPECT_EQ(StacksOn("anteSpot").above, (std::vector{10, 10})) << c.doubles;
    });
  }
}

// A split fades the old hand's spot out over a second at the table's pace as the two new ones fade
// in; at rest only the spots of the hands in play stand, and the table's clearing fades them out.
TEST(Spanish21SceneController, ASplitHandsSpotFadesInAndOut) {
  AtTable(BlackjackVariant::Standard, [](lab::Driver& app) {
    DealAfterTheBets(app, "9d 7c 8s 8h 8d 8c 3s 4h 5h 2s 4c 3d 2c 5d 4d");
    app.Play({"nobust"});
    const auto opacity = [](const char* spot) {
      const Node node = BaseGameScene::Instance->Find(spot);
      return node.Get("visible").AsBool() ? node.Get("opacity").AsDouble() : 0;
    };
    const auto midway = [&](const char* spot) {
      return opacity(spot) > 0.2 && opacity(spot) < 0.8;
    };
    const double speed = BaseGameScene::Instance->GetGameSpeed();
    EXPECT_EQ(opacity("potSpot1"), 0);
    app.Tap("split");
    app.Wait(0.5 * speed);
    EXPECT_TRUE(midway("anteSpot"));
    EXPECT_TRUE(midway("potSpot1"));
    EXPECT_TRUE(midway("potSpot2"));
    app.Settle();
    app.Tap("split");
    app.Wait(0.5 * speed);
    EXPECT_TRUE(midway("potSpot1"));
    EXPECT_TRUE(midway("potSpot3"));
    app.Settle();
    const std::map<std::string, double> atRest{{"anteSpot", 0}, {"potSpot1", 0}, {"potSpot2", 1},
                                               {"potSpot3", 1}, {"potSpot4", 1}, {"potSpot5", 0},
                                               {"potSpot6", 0}};
    for (const auto& [spot, shown] : atRest) EXPECT_EQ(opacity(spot.c_str()), shown) << spot;
    bool fading = false;
    for (int i = 0; i < 600 && !app.CanTap("rebet"); ++i) {
      if (app.CanTap("stand")) app.Tap("stand");
      app.Wait(0.05);
      fading |= midway("potSpot3");
    }
    app.Settle();
    EXPECT_TRUE(fading);
    for (const char* spot : {"potSpot2", "potSpot3", "potSpot4"})
      EXPECT_EQ(opacity(spot), 0) << spot;
    EXPECT_EQ(opacity("anteSpot"), 1);
  });
}

// Two decks cut at a twentieth: the opening deal reaches the cut card, which is laid out beside the
// shoe under a passing notice before the player is asked.
TEST(Spanish21SceneController, LaysTheCutCardOutOnceTheDealReachesIt) {
  const lab::TempFolder data;
  PrepareStore(data, [](Store& store) {
    store.SetInt(PlayerPrefKey::Spanish21DeckCount, 2);
    store.SetInt(PlayerPrefKey::Spanish21ShuffleMode, 5);
  });
  RunApp({.table = "Spanish21", .dataFolder = data.Path()}, [&](lab::Driver& app) {
    app.SetBankroll(1000);
    const Node shoe = BaseGameScene::Instance->Find("shoeGauge");
    EXPECT_FALSE(shoe.Get("isShuffleDue").AsBool());
    app.Cards(Ids("9s 8d Ks 6c"));
    for (size_t i = 0; i + 1 < OPENING.size(); ++i) app.Play({OPENING[i]});
    app.Tap(OPENING.back());
    const std::vector<std::string> seen = TextsSeenUntil(app, [&] { return app.CanTap("nobust"); });
    EXPECT_THAT(seen, testing::Contains("Shuffle after this hand"));
    EXPECT_TRUE(shoe.Get("isShuffleDue").AsBool());
    EXPECT_FALSE(shoe.Get("isWaitingShuffle").AsBool());
  });
}

// Another number of decks chosen during a hand is said to wait for the next, and the hand goes on
// from the shoe it began with; once it is over the new shoe is shuffled.
TEST(Spanish21SceneController, ANewShoeChosenDuringAHandWaitsForItsEnd) {
  AtTable(BlackjackVariant::Standard, [](lab::Driver& app) {
    const Node shoe = BaseGameScene::Instance->Find("shoeGauge");
    app.Cards(Ids("6s Ks Ts 9s Kc"));
    for (const std::string& tap : OPENING) app.Play({tap});
    app.Play({"nobust"});
    const int fills = shoe.Get("fills").AsInt();
    app.Play({"settings"});
    app.Slide("optionDecks", 4);
    app.Play({"close"});
    EXPECT_TRUE(app.Shows("Your change on Deck Count will take effect on next hand!"));
    EXPECT_EQ(shoe.Get("fills").AsInt(), fills);
    app.Play({"dialogOk", "stand"});
    for (int i = 0; i < 150 && !app.CanTap("rebet"); ++i) app.Wait(0.1);
    EXPECT_EQ(shoe.Get("fills").AsInt(), fills + 1);
    // Between hands the change needs no word, and the shoe is shuffled at once.
    app.Play({"settings"});
    app.Slide("optionDecks", 6);
    app.Play({"close"});
    EXPECT_FALSE(app.Shows("will take effect on next hand"));
    EXPECT_EQ(shoe.Get("fills").AsInt(), fills + 2);
  });
}

// A shuffle after each hand chosen during a hand waits for its end like any other; once that hand
// is over nothing is waiting, so a later hand's settings close without a word.
TEST(Spanish21SceneController, AShuffleAfterEachHandIsNoLongerWaitingOnceAHandHasEnded) {
  AtTable(BlackjackVariant::Standard, [](lab::Driver& app) {
    const auto playToTheEnd = [&app] {
      app.Play({"nobust", "stand"});
      for (int i = 0; i < 150 && !app.CanTap("rebet"); ++i) app.Wait(0.1);
    };
    app.Cards(Ids("6s Ks Ts 9s Kc"));
    for (const std::string& tap : OPENING) app.Play({tap});
    app.Play({"settings"});
    app.Slide("optionShuffle", 0);
    app.Play({"close"});
    EXPECT_TRUE(app.Shows("Your change on Shuffle Mode will take effect on next hand!"));
    app.Play({"dialogOk"});
    playToTheEnd();

    app.Cards(Ids("6s Ks Ts 9s Kc"));
    app.Play({"rebet"});
    app.Settle();
    app.Play({"settings", "close"});
    EXPECT_FALSE(app.Shows("will take effect on next hand"));
    app.Play({"settings"});
    app.Slide("optionDecks", 4);
    app.Play({"close"});
    EXPECT_TRUE(app.Shows("Your change on Deck Count will take effect on next hand!"));
  });
}

// Caribbean 21's insurance spot comes with the decisions under an ace and goes once the insurance
// is told, while the cards still lie; the insurance is paid for as it is laid, and the bet panel
// leaves it out. Its chips take the speed control's place until they are done, and the light stays
// on the hand in play.
TEST(Spanish21SceneController, Caribbean21InsuranceStandsApartFromTheBet) {
  for (const bool insures : {true, false}) {
    AtTable(BlackjackVariant::Caribbean21, [&](lab::Driver& app) {
      const auto isSpotShown = [] { return Scenes::Root().Find("c21InsuranceSpot").IsShown(); };
      const auto betShown = [] {
        return BaseGameScene::Instance->Find<Text>("currentBetPanel/moneyText").GetText();
      };
      app.Cards(Ids("As 5s Ts 7s 9d"));
      app.Play({"chip2", "chip2", "ok", "noBet", "noBet", "noBet", "noBet", "noBet", "noBet"});
      EXPECT_TRUE(isSpotShown());
      if (insures) {
        app.Play({"c21insurance", "chip1"});
        EXPECT_FALSE(app.CanTap("speedPanel"));
        EXPECT_TRUE(TrailCircles("anteSpot"));
        app.Wait(0.5);
        EXPECT_EQ(betShown(), "20");
        app.Play({"betdone"});
        EXPECT_TRUE(app.CanTap("speedPanel"));
        EXPECT_TRUE(TrailCircles("anteSpot"));
      }
      app.Tap("stand");
      SecondsUntil(app, [&] { return !isSpotShown(); });
      EXPECT_FALSE(CardsOnScreen().empty()) << insures;
    });
  }
}

// Caribbean 21's insurance spot fades in over 0.85 s against an ace, and out again over as long
// once the hand is played.
TEST(Spanish21SceneController, Caribbean21InsuranceSpotFadesInAndOut) {
  AtTable(BlackjackVariant::Caribbean21, [](lab::Driver& app) {
    const Node spot = Scenes::Root().Find("c21InsuranceSpot");
    app.Cards(Ids("As 5s Ts 7s 9d"));
    app.Play({"chip2", "ok", "noBet", "noBet", "noBet", "noBet", "noBet"});
    app.Tap("noBet");
    SecondsUntil(app, [&] { return spot.Get("visible").AsBool(); });
    EXPECT_NEAR(SecondsUntil(app, [&] { return spot.Alpha() >= 1; }), 0.85, 0.05);
    app.Settle();
    app.Tap("stand");
    SecondsUntil(app, [&] { return spot.Alpha() < 0.99; });
    EXPECT_NEAR(SecondsUntil(app, [&] { return !spot.Get("visible").AsBool(); }), 0.85, 0.05);
  });
}

// A double that leaves the last hand below 21, with nothing more to do, stands 0.23 s after its
// value; the dealer's value then shows as it does 0.9 s after a stand.
TEST(Spanish21SceneController, ADoubleOnTheLastHandStandsAMomentAfterItsValue) {
  for (const bool doubles : {false, true}) {
    AtTable(BlackjackVariant::FreeBetBlackjack, [&](lab::Driver& app) {
      DealAfterTheBets(app, "8s 9d 5s 3h 2c");
      app.Play({"nobust"});
      app.Tap(doubles ? "double" : "stand");
      const double dealerShown = 0.9 + (doubles ? 0.75 + 1.35 + 0.75 + 0.23 : 0);
      // The bet panel counts through 17 to the doubled bet.
      const auto isDealerShown = [&] {
        const Text bet = BaseGameScene::Instance->Find<Text>("currentBetPanel/moneyText");
        return std::ranges::count(app.Texts(), "17") > (bet.GetText() == "17" ? 1 : 0);
      };
      EXPECT_NEAR(SecondsUntil(app, isDealerShown), dealerShown, 0.03) << doubles;
    });
  }
}

// A suited natural's result comes with its words, which stand two seconds.
TEST(Spanish21SceneController, ASuitedNaturalsWordsStandTwoSeconds) {
  AtTable(BlackjackVariant::DoubleMadness, [](lab::Driver& app) {
    const std::string words = "Suited Blackjack \n20";
    const auto says = [&](const std::string& text) {
      return [&app, text] { return std::ranges::count(app.Texts(), text) > 0; };
    };
    app.Cards(Ids("9s 7d As Ks"));
    for (size_t i = 0; i < 3; ++i) app.Play({OPENING[i]});
    app.Tap("hit");
    SecondsUntil(app, says(words));
    EXPECT_TRUE(says("Win")());
    EXPECT_NEAR(SecondsUntil(app, [&] { return !says(words)(); }), 2, 0.03);
  });
}

// A 21 bonus's banner is a piece of its own: the words of the winnings that follow stand beside
// it, and it fades out after the hand is paid.
TEST(Spanish21SceneController, ABonusBannerStandsBesideTheWordsOfTheWin) {
  AtTable(BlackjackVariant::Standard, [](lab::Driver& app) {
    const std::string banner = "6 cards 21\npay 2 to 1";
    const std::string words = "Suited Blackjack \n20";
    const auto says = [&](const std::string& text) {
      return std::ranges::count(app.Texts(), text) > 0;
    };
    app.Cards(Ids("9s 7d 2s 3c 2d 3d 4s 7c"));
    for (size_t i = 0; i + 1 < OPENING.size(); ++i) app.Play({OPENING[i]});
    app.Play({OPENING.back(), "nobust", "hit", "hit", "hit"});
    app.Tap("hit");
    SecondsUntil(app, [&] { return says(banner); });
    EXPECT_EQ(BaseGameScene::Instance->Find<Text>("bonusBanner").GetText(), banner);
    SecondsUntil(app, [&] { return says(words); });
    EXPECT_TRUE(says(banner)) << "the words took the banner's place";
    SecondsUntil(app, [&] { return !says(banner); });
    EXPECT_FALSE(app.CanTap("stand"));
  });
}

// A 21 bonus's banner stands beside the dealer's two cards, on neither a card nor the felt's
// lettering, its longest words wrapped within its place.
TEST(Spanish21SceneController, ABonusBannerLiesOnNothing) {
  for (const int width : {1920, 2340, 1440}) {
    RunApp({.table = "Spanish21", .width = width}, [&](lab::Driver& app) {
      app.Settle();
      app.Cards(Ids("7s Js 7h 7h 7h"));
      app.Play({"chip2", "ok", "noBet", "noBet", "noBet", "noBet", "noBet", "noBet", "nobust"});
      app.Tap("hit");
      const Node banner = BaseGameScene::Instance->Find("bonusBanner");
      SecondsUntil(app, [&] { return banner.IsShown() && banner.Alpha() >= 1; });
      EXPECT_TRUE(app.Shows("7,7,7 suited and dealer's up card 7\npay 200 to 1")) << width;
      EXPECT_THAT(lab::WordsOnTheTable(), testing::IsEmpty()) << width;
    });
  }
}

// A hand's few chips leave together and are heard once as they go.
TEST(Spanish21SceneController, AFewChipsLeavingTogetherAreHeardOnce) {
  AtTable(BlackjackVariant::Standard, [](lab::Driver& app) {
    app.Cards(Ids("Ts 9d 7h Tc"));
    // An ante of 141 stands in five chips.
    app.Play({"chip4", "chip3", "chip2", "chip1", "chip0", "ok"});
    while (!app.CanTap("stand")) {
      if (app.CanTap("noBet")) app.Tap("noBet");
      if (app.CanTap("nobust")) app.Tap("nobust");
      app.Wait(0.1);
    }
    ASSERT_EQ(ChipsOn("anteSpot"), 5);
    const EffectsHeard heard;
    app.Tap("stand");
    SecondsUntil(app, [&] { return app.CanTap("rebet"); });
    EXPECT_EQ(app.Bankroll(), 1000 - 141 - 2);
    EXPECT_EQ(heard.Count(AudioName::CHIP_MOVE), 1);
  });
}

// The Super Bonus, 2000 on an ante of 10, comes in ten piles of 200 beside the bet, laid a tenth
// of a second apart, and the felt shows no more than the hand was paid; the piles go home with it.
TEST(Spanish21SceneController, LaysTheSuperBonusInTenPiles) {
  AtTable(BlackjackVariant::Standard, [](lab::Driver& app) {
    DealAfterTheBets(app, "7s Ks 7c 7d 7h");
    app.Play({"nobust"});
    app.Tap("hit");
    const auto piles = [] {
      return std::ranges::count_if(StacksShown(),
                                   [](const ShownStack& stack) { return stack.money == 200; });
    };
    const std::vector<double> laid = ChipsAppearing(app, [&] { return piles() == 10; });
    const double speed = BaseGameScene::Instance->GetGameSpeed();
    ASSERT_EQ(laid.size(), 10U);
    for (size_t i = 1; i < laid.size(); ++i) EXPECT_NEAR(laid[i] - laid[i - 1], 0.1 * speed, 0.03);
    app.Wait(0.3);
    Decimal shown;
    for (const ShownStack& stack : StacksShown()) shown += stack.money;
    EXPECT_EQ(piles(), 10);
    EXPECT_EQ(shown, 10 + 2000);
    app.Settle();
    EXPECT_TRUE(StacksShown().empty());
  });
}

// The notice that the deck was shuffled starts to fade out 2.95 s after it starts to fade in.
TEST(Spanish21SceneController, TheDeckShuffledNoticeFadesOutOnItsOwnTime) {
  AtTable(BlackjackVariant::Standard, [](lab::Driver& app) {
    app.Settle();
    Node shoe = BaseGameScene::Instance->Find("shoeGauge");
    const Node notice = shoe.Find("shuffledText");
    const double speed = shoe.Get("speed").AsDouble();
    shoe.Set("shuffledNotices", shoe.Get("shuffledNotices").AsInt() + 1);
    app.Wait(2.9 * speed);
    EXPECT_EQ(notice.Get("opacity").AsDouble(), 1);
    app.Wait(0.4 * speed);
    EXPECT_LT(notice.Get("opacity").AsDouble(), 0.8);
    EXPECT_GT(notice.Get("opacity").AsDouble(), 0);
    app.Wait(0.5 * speed);
    EXPECT_EQ(notice.Get("opacity").AsDouble(), 0);
  });
}

// Once the cards have gone the ante's buttons come a frame and a quarter of a second later; with
// the automatic rebet on, the same bets are dealt half a second after that.
TEST(Spanish21SceneController, OpensTheNextHandAMomentAfterTheCardsHaveGone) {
  constexpr double FRAME = 1.0 / 60;
  for (const bool rebets : {false, true}) {
    SCOPED_TRACE(rebets);
    AtTable(BlackjackVariant::Standard, [&](lab::Driver& app) {
      Store::GetInstance().SetInt(SharedOptions::AutoRebet().key, rebets);
      app.Cards(Ids("Ts 9s 7d Td  Ts 9s 7d Td"));
      app.Play({"chip2", "ok", "noBet", "noBet", "noBet", "noBet", "noBet", "noBet", "nobust"});
      app.Tap("stand");
      SecondsUntil(app, [&] { return CardsOnScreen().empty(); });
      if (rebets) {
        EXPECT_NEAR(SecondsUntil(app, [&] { return !CardsOnScreen().empty(); }), 0.75 + FRAME,
                    0.03);
      } else {
        EXPECT_NEAR(SecondsUntil(app, [&] { return app.CanTap("lastBet"); }), 0.25 + FRAME, 0.03);
      }
    });
  }
}

// The win panel keeps its total until the cards have gone, and then fades out as the next hand's
// bets open, the total counting down as it goes.
TEST(Spanish21SceneController, TheWinPanelFadesOutOnceTheCardsHaveGone) {
  AtTable(BlackjackVariant::Standard, [&](lab::Driver& app) {
    app.Cards(Ids("Ts 7s 9d Td"));
    app.Play({"chip2", "ok", "noBet", "noBet", "noBet", "noBet", "noBet", "noBet", "nobust"});
    app.Tap("stand");
    const Node panel = BaseGameScene::Instance->GetNode().Find("winPanel");
    SecondsUntil(app, [&] { return panel.Alpha() == 1 && WinPanelAmount() == 20; });
    EXPECT_EQ(WinPanelAmount(), 20);
    SecondsUntil(app, [&] { return CardsOnScreen().empty(); });
    EXPECT_TRUE(panel.IsShown());
    const WinPanelFade fade = FollowWinPanelFade(app);
    EXPECT_NEAR(fade.seconds, 0.5 * BaseGameScene::Instance->GetGameSpeed(), 0.05);
    EXPECT_GE(fade.last, 0);
    EXPECT_LT(fade.last, 10);
  });
}

// The hand's value stands a frame after its cards have gone.
TEST(Spanish21SceneController, ClearsTheTableAFrameAfterTheCardsHaveGone) {
  AtTable(BlackjackVariant::Standard, [&](lab::Driver& app) {
    app.Cards(Ids("Ts 9s 7d Td  Ts 9s 7d Td"));
    app.Play({"chip2", "ok", "noBet", "noBet", "noBet", "noBet", "noBet", "noBet", "nobust"});
    app.Tap("stand");
    while (!CardsOnScreen().empty()) app.Wait(1.0 / 60);
    const Node label = BaseGameScene::Instance->Find("userHand");
    app.Wait(1.0 / 60);
    EXPECT_EQ(label.Alpha(), 1);
    app.Wait(1.0 / 60);
    EXPECT_LT(label.Alpha(), 1);
  });
}

// Insured against a blackjack, the insurance is paid half a second after the dealer's word and goes
// home with its winnings 0.75 s later.
TEST(Spanish21SceneController, AWonInsuranceGoesHomeThreeQuartersOfASecondAfterItsPay) {
  AtTable(BlackjackVariant::Standard, [](lab::Driver& app) {
    app.Cards(Ids("As Ks 9s 8s"));
    app.Play({"chip2", "ok", "noBet", "noBet", "noBet", "noBet", "noBet", "noBet"});
    app.WaitFor([&] { return app.CanTap("insure"); });
    app.Tap("insure");
    // The word is typed at 40 letters a second.
    SecondsUntil(app, [&] { return app.Shows("Blacjack"); });
    long most = 0;
    const double leaves = SecondsUntil(app, [&] {
      most = std::max(most, ChipsOn("insuranceSpot"));
      return ChipsOn("insuranceSpot") < most;
    });
    EXPECT_NEAR(leaves, 0.5 + 0.75 - 8 / 40.0, 0.05);
  });
}

// A hand's value counts on to its new point from the point before, in steps of 0.4 every 0.05 s:
// from 12 to 17 the count passes 17 at its thirteenth step, 0.55 s after the first.
TEST(Spanish21SceneController, AHandsValueCountsOnToItsNewPoint) {
  AtTable(BlackjackVariant::Standard, [](lab::Driver& app) {
    const Text label = BaseGameScene::Instance->Find<Text>("userHand");
    app.Cards(Ids("2s Td 5s 7d 5h"));
    app.Play({"chip2", "ok", "noBet", "noBet", "noBet", "noBet", "noBet", "noBet", "nobust"});
    EXPECT_EQ(label.GetText(), "12");
    app.Tap("hit");
    SecondsUntil(app, [&] { return label.GetText() != "12"; });
    std::set<std::string> seen{label.GetText()};
    const double counted = SecondsUntil(app, [&] {
      seen.insert(label.GetText());
      return label.GetText() == "17";
    });
    EXPECT_NEAR(counted, 0.55, 0.05);
    EXPECT_TRUE(seen.contains("14") && seen.contains("16")) << seen.size();
  });
}

// A bonus's banner fades out over half a second once its hand has been paid.
TEST(Spanish21SceneController, ABonusBannerFadesOut) {
  AtTable(BlackjackVariant::Standard, [](lab::Driver& app) {
    const Node caption = BaseGameScene::Instance->Find("bonusBanner");
    app.Cards(Ids("9s 7d 2s 3c 4d 5d 7c Kh"));
    app.Play({"chip2", "ok", "noBet", "noBet", "noBet", "noBet", "noBet", "noBet", "nobust"});
    app.Play({"hit", "hit"});
    app.Tap("hit");
    SecondsUntil(app, [&] { return app.Shows("5 cards 21") && caption.Alpha() >= 1; });
    SecondsUntil(app, [&] { return caption.Alpha() < 1; });
    EXPECT_NEAR(SecondsUntil(app, [&] { return !caption.IsShown(); }), 0.5, 0.05);
  });
}

// A hand's bet stays on the bet panel, and what it won off the balance, until the cards have gone,
// though its chips leave as it is told.
TEST(Spanish21SceneController, AHandsBetReachesThePanelsOnceTheCardsHaveGone) {
  const struct {
    const char* cards;
    const char* balanceAfter;
  } CASES[]{{"7s Ks Ts 6s", "988"}, {"7s Ks Ts 9s", "1008"}};
  for (const auto& c : CASES) {
    AtTable(BlackjackVariant::Standard, [&c](lab::Driver& app) {
      app.Cards(Ids(c.cards));
      app.Play({"chip2", "ok", "noBet", "noBet", "noBet", "noBet", "noBet", "noBet", "nobust"});
      app.Tap("stand");
      int frames = 0;
      for (; frames < 1800 && !CardsOnScreen().empty(); ++frames) {
        ASSERT_EQ(PanelMoney("currentBetPanel"), "10") << c.cards << " " << frames;
        ASSERT_EQ(PanelMoney("userMoneyPanel"), "988") << c.cards << " " << frames;
        app.Step();
      }
      EXPECT_GT(frames, 120) << c.cards;
      app.Settle();
      EXPECT_EQ(PanelMoney("currentBetPanel"), "0") << c.cards;
      EXPECT_EQ(PanelMoney("userMoneyPanel"), c.balanceAfter) << c.cards;
    });
  }
}

// A surrender gives half the bet back to the balance at once, and the bet stays on the bet panel
// until the table is cleared.
TEST(Spanish21SceneController, ASurrenderedBetStaysOnTheBetPanelUntilTheTableIsCleared) {
  AtTable(BlackjackVariant::Standard, [](lab::Driver& app) {
    app.Cards(Ids("9s 8d Ks 6c"));
    app.Play({"chip2", "ok", "noBet", "noBet", "noBet", "noBet", "noBet", "noBet", "nobust"});
    app.Tap("surrender");
    app.Wait(1.5);
    EXPECT_EQ(PanelMoney("currentBetPanel"), "10");
    EXPECT_EQ(PanelMoney("userMoneyPanel"), "993");
    app.Settle();
    EXPECT_EQ(PanelMoney("currentBetPanel"), "0");
    EXPECT_EQ(PanelMoney("userMoneyPanel"), "993");
  });
}

// The insurance's chips are laid as it is taken, and the money panels count it half a second later.
TEST(Spanish21SceneController, TheInsuranceReachesThePanelsHalfASecondAfterItsChips) {
  AtTable(BlackjackVariant::Standard, [](lab::Driver& app) {
    DealAfterTheBets(app, "As Ks 9s 8s");
    app.WaitFor([&] { return app.CanTap("insure"); });
    ASSERT_EQ(PanelMoney("currentBetPanel"), "10");
    ASSERT_EQ(PanelMoney("userMoneyPanel"), "988");
    app.Tap("insure");
    app.Wait(0.45);
    EXPECT_GT(ChipsOn("insuranceSpot"), 0);
    EXPECT_EQ(PanelMoney("currentBetPanel"), "10");
    EXPECT_EQ(PanelMoney("userMoneyPanel"), "988");
    app.Wait(0.25);
    EXPECT_NE(PanelMoney("currentBetPanel"), "10");
    EXPECT_NE(PanelMoney("userMoneyPanel"), "988");
  });
}

// A won insurance reaches the balance 0.6 s after its chips set off for home.
TEST(Spanish21SceneController, AWonInsuranceReachesTheBalanceOnceItsChipsHaveCome) {
  AtTable(BlackjackVariant::Standard, [](lab::Driver& app) {
    DealAfterTheBets(app, "As Ks 9s 8s");
    app.WaitFor([&] { return app.CanTap("insure"); });
    app.Tap("insure");
    const Text balance = BaseGameScene::Instance->Find<Text>("userMoneyPanel/moneyText");
    long most = 0;
    SecondsUntil(app, [&] {
      most = std::max(most, ChipsOn("insuranceSpot"));
      return ChipsOn("insuranceSpot") < most;
    });
    const std::string before = balance.GetText();
    app.Wait(0.5);
    EXPECT_EQ(balance.GetText(), before);
    app.Wait(0.2);
    EXPECT_NE(balance.GetText(), before);
  });
}

}  // namespace

}  // namespace quenby
