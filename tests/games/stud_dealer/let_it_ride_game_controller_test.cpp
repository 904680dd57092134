#include <gmock/gmock.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <tuple>

#include "app/sound/audio_name.h"
#include "app/store/player_pref_key.h"
#include "app/wallet/user_controller.h"
#include "app/widgets/card_view.h"
#include "cards/card_text.h"
#include "engine/ui/controls.h"
#include "stats/stat_controller.h"
#include "support/app_test.h"
#include "support/table_probes.h"
#include "table/scene/base_game_scene.h"
#include "table/settings/shared_options.h"

namespace quenby {
namespace {

using Stored = std::vector<std::pair<std::string, int>>;

// The three side bets turned off, the jackpot left on.
const Stored NO_SIDE_BETS{{"ThreeCardSideBetOptionLet'em Ride", 0},
                          {PlayerPrefKey::LetItRideFiveCardOption, 0},
                          {"Let'em RideSixCardOption", 0}};

void AtTable(const Stored& stored, const std::function<void(lab::Driver&)>& body) {
  const lab::TempFolder data;
  PrepareStore(data, [&](Store& store) {
    for (const auto& [key, value] : stored) store.SetInt(key, value);
  });
  RunApp({.table = "LetItRide", .dataFolder = data.Path()}, [&](lab::Driver& app) {
    app.SetBankroll(1000);
    body(app);
  });
}

Decimal StatOf(const Stat& stat) {
  return StatController::LetItRide().Get(stat, 0);
}

TEST(LetItRideGameController, AChipLaysOnEachSpotAndIsTestedWithTheSideBets) {
  AtTable({}, [](lab::Driver& app) {
    app.SetBankroll(44);
    app.Play({"chip2", "ok", "enterBet"});  // 10 on each spot
    app.Play({"chip2"});                    // 30 and 10 of 44
    app.Play({"ok", "enterBet"});
    app.Play({"chip1"});  // a five-card bet of 5 would need 45
    EXPECT_TRUE(app.CanTap("dialogOk"));
    EXPECT_EQ(BaseGameScene::Instance->GetLaidBet(), 40);
  });
}

// The first decision follows two seconds after the deal.
TEST(LetItRideGameController, OffersTheFirstDecisionTwoSecondsAfterTheDeal) {
  AtTable(NO_SIDE_BETS, [](lab::Driver& app) {
    app.Play({"chip2"});
    app.Tap("deal");
    EXPECT_TRUE(OfferedAfter(app, "ride", 2));
  });
}

// The five cards go out half a card's move apart, the shared two straight after the player's.
TEST(LetItRideGameController, DealsItsFiveCardsAtOnePace) {
  AtTable(NO_SIDE_BETS, [](lab::Driver& app) {
    app.Play({"chip2"});
    app.Tap("deal");
    const auto dealt = [](size_t count) {
      return [count] { return CardsOnScreen().size() >= count; };
    };
    SecondsUntil(app, dealt(1));
    std::vector<double> gaps;
    for (size_t count = 2; count <= 5; ++count) gaps.push_back(SecondsUntil(app, dealt(count)));
    // Each wait ends on a frame, and the gap before the shared cards is no longer than the others.
    EXPECT_NEAR(gaps[0], 0.5 * 0.35, 0.02);
    EXPECT_THAT(gaps, testing::Each(testing::DoubleNear(gaps[0], 1e-6)));
    app.Settle();
  });
}

// The trail stays where the betting left it through the deal and both decisions, and leaves once
// the three-card bonus is told. A rebet takes it away at once.
TEST(LetItRideGameController, TheTrailStaysWhereTheBettingLeftIt) {
  const std::vector<std::string> spots{"spot1", "spot2", "threeCardSpot", "fiveCardSpot"};
  AtTable({{"Let'em RideSixCardOption", 0}}, [&](lab::Driver& app) {
    app.Cards(Ids("9s 4c 2d 5h Kc"));
    app.Play({"chip2", "ok", "noBet", "enterBet", "chip1", "deal"});
    EXPECT_EQ(MarkedSpot(spots), "fiveCardSpot");
    app.Play({"ride"});
    EXPECT_EQ(MarkedSpot(spots), "fiveCardSpot");
    app.Play({"ride"});
    app.Settle();
    app.Cards(Ids("9s 4c 2d 5h Kc"));
    app.Play({"rebet"});
    EXPECT_EQ(MarkedSpot(spots), "none");
  });
  AtTable({{PlayerPrefKey::LetItRideFiveCardOption, 0}, {"Let'em RideSixCardOption", 0}},
          [&](lab::Driver& app) {
            app.Play({"chip2", "ok", "enterBet", "chip1", "deal"});
            EXPECT_EQ(MarkedSpot(spots), "none");
          });
}

// While a decision is carried out its buttons stand dimmed. Letting a bet ride turns the next card
// at once; a bet taken back is home 0.15 s before it turns, and at the last decision the end of the
// hand, which turns the last card, waits half a second more.
TEST(LetItRideGameController, EachDecisionTakesItsOwnMoment) {
  const CardIds cards = Ids("9s 9c 2d 5h Kc");
  const auto turnsIn = [&](lab::Driver& app, int id) {
    return SecondsUntil(app, [&] {
      return std::ranges::any_of(CardsOnScreen(), [&](const CardView* card) {
        return card->ID() == id && card->IsTurning();
      });
    });
  };
  for (const auto& [answer, first, last] :
       {std::tuple{"ride", 0.0, 0.0}, std::tuple{"pull", 0.15, 0.65}}) {
    AtTable(NO_SIDE_BETS, [&](lab::Driver& app) {
      app.Cards(cards);
      app.Play({"chip2", "deal"});
      // The hand is named only once it is whole.
      EXPECT_FALSE(app.Shows("Pair of 9"));
      app.Tap(answer);
      EXPECT_THAT(app.Texts(), testing::IsSupersetOf({"Take Back", "Let It Ride"}));
      EXPECT_NEAR(turnsIn(app, cards[3]), first, 0.03) << answer;
      app.Settle();
      app.Tap(answer);
      EXPECT_NEAR(turnsIn(app, cards[4]), last, 0.03) << answer;
    });
  }
}

// While a decision is carried out both buttons stand at half strength and take no tap.
TEST(LetItRideGameController, TheDecisionsButtonsStandAtHalfWhileItIsCarriedOut) {
  AtTable(NO_SIDE_BETS, [](lab::Driver& app) {
    app.Cards(Ids("9s 9c 2d 5h Kc"));
    app.Play({"chip2", "deal"});
    app.Tap("pull");
    app.Wait(0.05);
    for (const char* name : {"pull", "ride"}) {
      EXPECT_NEAR(BaseGameScene::Instance->Find(name).Get("opacity").AsDouble(), 0.5, 1e-3) << name;
    }
    const Decimal bankroll = app.Bankroll();
    app.Tap("ride");
    app.Wait(0.05);
    EXPECT_EQ(app.Bankroll(), bankroll);
  });
}

// A bet taken back leaves the bet panel at once, and the balance takes it back 0.15 s later, at
// either decision.
TEST(LetItRideGameController, ABetTakenBackReachesTheBalanceAMomentAfterItLeavesThePanel) {
  AtTable(NO_SIDE_BETS, [&](lab::Driver& app) {
    app.Cards(Ids("9s 9c 2d 5h Kc"));
    app.Play({"chip2", "deal"});
    for (int decision = 0; decision < 2; ++decision) {
      const std::string bet = PanelMoney("currentBetPanel");
      const std::string balance = PanelMoney("userMoneyPanel");
      app.Tap("pull");
      const double dropped =
          SecondsUntil(app, [&] { return PanelMoney("currentBetPanel") != bet; });
      const double rose =
          SecondsUntil(app, [&] { return PanelMoney("userMoneyPanel") != balance; });
      EXPECT_LT(dropped, 0.05) << decision;
      EXPECT_NEAR(dropped + rose, 0.15, 0.04) << decision;
      app.Settle();
    }
  });
}

// A lost three-card bonus is told from the moment its cards begin to light: 0.75 s, then the
// highlight and 0.5 s, its name and 1 s, its pay row and 0.7 s, its words and 1 s, the chips going
// and 0.85 s, then 0.85 s before the first decision.
TEST(LetItRideGameController, TellsTheThreeCardBonusOnItsOwnBeats) {
  AtTable({{PlayerPrefKey::LetItRideFiveCardOption, 0}, {"Let'em RideSixCardOption", 0}},
          [](lab::Driver& app) {
            app.Cards(Ids("9s 4c 2d 5h Kc"));
            app.Play({"chip2", "ok", "enterBet", "chip1"});
            app.Tap(app.CanTap("deal") ? "deal" : "ok");
            EXPECT_TRUE(OfferedAfter(app, "ride", 2 + 0.75 + 0.5 + 1 + 0.7 + 1 + 0.85 + 0.85));
          });
}

// The hand's cards are framed together, the moment the hand is named.
TEST(LetItRideGameController, FramesTheCardsOfTheHandAllAtOnce) {
  AtTable(NO_SIDE_BETS, [](lab::Driver& app) {
    app.Cards(Ids("9s Tc Jd Qh Kc"));
    app.Play({"chip2", "deal", "ride"});
    app.Tap("ride");
    const auto framed = [] {
      return std::ranges::count_if(
          CardsOnScreen(), [](const CardView* card) { return card->Find("userFrame").IsShown(); });
    };
    SecondsUntil(app, [&] { return framed() > 0; });
    EXPECT_EQ(framed(), 5);
    app.Settle();
  });
}

// A won hand is heard as its winnings are laid, half a second and more before its banner shows.
TEST(LetItRideGameController, SoundsTheWinBeforeItsBanner) {
  AtTable(NO_SIDE_BETS, [](lab::Driver& app) {
    app.Cards(Ids("9s Tc Jd Qh Kc"));
    app.Play({"chip2", "deal", "ride"});
    EffectsHeard ear;
    app.Tap("ride");
    double heard = -1, shown = -1;
    for (double time = 0; time < 12 && shown < 0; time += 0.05) {
      if (heard < 0 && ear.Count(AudioName::WIN) > 0) heard = time;
      if (app.Shows("You win 180")) shown = time;
      app.Wait(0.05);
    }
    ASSERT_GE(heard, 0);
    EXPECT_GE(shown - heard, 0.5);
  });
}

// A straight pays all that rode 5 to 1: five stacks of the three spots' 30 fly to the open felt,
// a chip of 25 and one of 5 each, while the stakes stay as they lay.
TEST(LetItRideGameController, PaysTheHandAsAStackOfAllThatRodeForEachTime) {
  AtTable(NO_SIDE_BETS, [](lab::Driver& app) {
    app.Cards(Ids("9s Tc Jd Qh Kc"));
    app.Play({"chip2", "deal", "ride"});
    app.Tap("ride");
    const std::map<long, int> staked = StacksWithin("chipLayer");
    std::map<long, int> paid;
    for (int beat = 0; beat < 240 && !app.Shows("You win 180"); ++beat) {
      app.Wait(0.05);
      paid = StacksWithin("chipLayer");
    }
    ASSERT_TRUE(app.Shows("You win 180"));
    EXPECT_EQ(NewStacks(staked, paid), std::vector<int>(5, 2)) << testing::PrintToString(paid);
  });
}

// A won five-card bonus stands as a stack of its stake for each time it pays, as the other bonuses
// do: two pair pays a bet of 5 six times, six stacks of a chip of 5.
TEST(LetItRideGameController, TheFiveCardBonusPaysInStacksOfItsStake) {
  AtTable({{"ThreeCardSideBetOptionLet'em Ride", 0}, {"Let'em RideSixCardOption", 0}},
          [](lab::Driver& app) {
            app.Cards(Ids("Ts Tc 6d 6s Kd"));
            app.Play({"chip2", "ok", "enterBet", "chip1"});
            app.Play({app.CanTap("deal") ? "deal" : "ok", "ride"});
            app.Tap("ride");
            SecondsUntil(app, [&] { return app.Shows("You win 90"); });
            // The banner goes as the bonus is told, once the hand's chips have gone home.
            SecondsUntil(app, [&] { return !app.Shows("You win 90"); });
            const std::map<long, int> before = StacksWithin("chipLayer");
            app.Wait(2.6);
            EXPECT_EQ(NewStacks(before, StacksWithin("chipLayer")), std::vector<int>(6, 1));
            app.Settle();
          });
}

// Spots taken back come home whole, and the hand pays the spots that stayed, at one factor.
TEST(LetItRideGameController, PaysOnlyTheSpotsThatRode) {
  struct Case {
    const char* cards;
    std::string first, second;
    int net;
  };
  const Case cases[]{
      {"9s Tc Jd Qh Kc", "pull", "pull", 50},  // a straight at 5 to 1 on the third spot
      {"Ts Tc 6d Js Kd", "pull", "ride", 20},
      {"9s 9c 2d 5h Kc", "ride", "ride", -30},
  };
  for (const auto& [cards, first, second, net] : cases) {
    AtTable(NO_SIDE_BETS, [&](lab::Driver& app) {
      app.Cards(Ids(cards));
      app.Play({"chip2", "deal"});
      app.Play({first});
      app.Play({second});
      // The jackpot bet is 2.
      EXPECT_EQ(app.Bankroll(), 1000 + net - 2) << cards;
      EXPECT_EQ(StatOf(Stats::ROUND), 1);
      EXPECT_EQ(StatOf(net > 0 ? Stats::WIN : Stats::LOSE), 1);
      EXPECT_TRUE(app.CanTap("rebet"));
    });
  }
}

TEST(LetItRideGameController, RevealsEveryBonusAndCountsItsMoney) {
  AtTable({}, [](lab::Driver& app) {
    // Two pair in five cards, and a full house with the bonus's own card.
    app.Cards(Ids("Ts Tc 5d 5h 9c Td"));
    app.Play(
        {"chip2", "ok", "enterBet", "chip1", "ok", "enterBet", "chip1", "ok", "enterBet", "chip1"});
    // A bonus that pays is told by its hand's name and the win panel, with no words of its own.
    app.Tap("deal");
    std::vector<std::string> seen = TextsSeenUntil(app, [&] { return app.CanTap("ride"); });
    app.Play({"ride"});
    app.Tap("ride");
    std::ranges::copy(TextsSeenUntil(
                          app, [] { return !BaseGameScene::Instance->IsGamePlaying(); }, 40),
                      std::back_inserter(seen));
    app.Settle();
    EXPECT_THAT(seen, testing::Not(testing::Contains(testing::HasSubstr("bonus win"))));
    // Three spots at 2 to 1, a pair on three cards at 1, two pair at 6 and a full house at 25.
    const Decimal net = 60 + 5 + 30 + 125 - 2;
    EXPECT_EQ(app.Bankroll(), 1000 + net);
    EXPECT_EQ(StatOf(Stats::CHIP_WIN), net);
    EXPECT_EQ(StatOf(Stats::ROUND), 1);
  });
}

int PanelShows(const char* panel) {
  return std::stoi(
      BaseGameScene::Instance->Find<Text>(std::string(panel) + "/moneyText").GetText());
}

// The bets that rode stay on the bet panel after their chips have gone, and so does a lost
// five-card bonus; the six-card bonus leaves its own bet there alone. A five-card bonus that pays
// leaves the panel as its chips set off, well before the balance takes them.
TEST(LetItRideGameController, TheBetPanelKeepsWhatRodeUntilTheSixCardBonusIsTold) {
  const auto betPanel = [] { return PanelShows("currentBetPanel"); };
  for (const bool fiveCardWins : {false, true}) {
    AtTable({}, [&](lab::Driver& app) {
      // A pair of aces, or two pair, and a sixth card that makes nothing more.
      app.Cards(Ids(fiveCardWins ? "Ts Tc 5d 5h 9c 2h" : "As Ac 5d Kh 9s 2h"));
      // 10 on each spot, 5 on each bonus.
      app.Play({"chip2", "ok", "noBet", "enterBet", "chip1", "ok", "enterBet", "chip1"});
      app.Play({"deal", "ride"});
      app.Tap("ride");
      if (fiveCardWins) {
        ASSERT_GT(SecondsUntil(app, [&] { return betPanel() < 40; }), 5);
        const int balance = PanelShows("userMoneyPanel");
        EXPECT_GT(SecondsUntil(app, [&] { return PanelShows("userMoneyPanel") > balance; }), 0.5);
        app.Wait(0.5);
        EXPECT_EQ(betPanel(), 35);
      } else {
        ASSERT_LT(SecondsUntil(app, [&] { return app.Shows("Lost Five Cards Bonus"); }), 20);
        // Its words, its chips going to the dealer, and the pause after them.
        app.Wait(2.3);
        EXPECT_EQ(betPanel(), 40);
      }
      ASSERT_LT(SecondsUntil(app, [&] { return app.Shows("No six card bonus win"); }), 20);
      EXPECT_EQ(betPanel(), 5) << fiveCardWins;
      app.Settle();
      EXPECT_EQ(betPanel(), 0);
    });
  }
}

// The shared cards make room for the six-card bonus's card for as long as a card takes to fly.
TEST(LetItRideGameController, TheSharedCardsSlideAsideForACardsFlightBeforeTheSixthCard) {
  AtTable({{"ThreeCardSideBetOptionLet'em Ride", 0}, {PlayerPrefKey::LetItRideFiveCardOption, 0}},
          [](lab::Driver& app) {
            const CardIds cards = Ids("Ts Tc 5d 5h 9c Td");
            app.Cards(cards);
            app.Play({"chip2", "ok", "enterBet", "chip1", "deal", "ride"});
            app.Tap("ride");
            const auto before = CardPlace(cards[3]);
            ASSERT_TRUE(before.has_value());
            SecondsUntil(app, [&] { return CardPlace(cards[3]) != before; });
            EXPECT_NEAR(SecondsUntil(app, [] { return CardsOnScreen().size() >= 6; }), 0.35, 0.02);
            app.Settle();
          });
}

// The three-card bonus's pay row stays lit through the decisions, and the five-card bonus's row
// lights beside the hand's.
TEST(LetItRideGameController, ABonusRowStaysLitUntilTheHandsRowTakesItsPlace) {
  AtTable({{"Let'em RideSixCardOption", 0}}, [](lab::Driver& app) {
    // A pair of tens in three cards, and two pair in five.
    app.Cards(Ids("Ts Tc 5d 5h 9c"));
    app.Play({"chip2", "ok", "enterBet", "chip1", "ok", "enterBet", "chip1", "deal"});
    EXPECT_EQ(LitPayRows(), 1);
    app.Play({"ride"});
    app.Tap("ride");
    int most = 0;
    for (int beat = 0; beat < 400 && BaseGameScene::Instance->IsGamePlaying(); ++beat) {
      most = std::max(most, LitPayRows());
      app.Wait(0.05);
    }
    EXPECT_EQ(most, 2);
    EXPECT_EQ(LitPayRows(), 0);
  });
}

// Each bonus's table is shown from its first row, whichever row the hand lights.
TEST(LetItRideGameController, ShowsEachBonusTableFromItsFirstRow) {
  const struct {
    const char* title;
    Stored stored;
    std::vector<std::string> taps;
    int lit;  // the rows lit once the bonus's row is: the hand's own as well, at the end
  } cases[] = {
      // A pair of tens, the three-card table's last paying row.
      {"Three Card Bonus", {}, {"chip2", "ok", "enterBet", "chip1", "ok", "noBet", "noBet"}, 1},
      // Two pair, the five-card table's last paying row.
      {"Five Card Bonus",
       {{"ThreeCardSideBetOptionLet'em Ride", 0}, {"Let'em RideSixCardOption", 0}},
       {"chip2", "ok", "enterBet", "chip1", "deal", "ride", "ride"},
       2},
  };
  for (const auto& [title, stored, taps, lit] : cases) {
    AtTable(stored, [&](lab::Driver& app) {
      app.Cards(Ids("Ts Tc 5d 5h 9c"));
      // The last tap starts the showing, so the app is not let settle past it.
      for (const std::string& tap : taps) {
        if (&tap != &taps.front()) app.Settle();
        app.Tap(tap);
      }
      SecondsUntil(app, [&] { return LitPayRows() == lit; });
      app.Wait(1);
      const ScrollView list(BaseGameScene::Instance->Find("payList"));
      Node first;
      for (const Node& group : list.Find("content").Children()) {
        if (group.Get("title").AsString() == title) first = group.Children()[1];
      }
      ASSERT_TRUE(first) << title;
      EXPECT_NEAR(list.Fraction(), list.FractionOf(first), 0.01) << title;
      app.Settle();
    });
  }
}

// The three-card win is kept as a biggest win on its own, stake and all, and so is the hand's net;
// the other bets' winnings are not added to it.
TEST(LetItRideGameController, KeepsTheThreeCardWinApartFromTheHands) {
  const struct {
    const char* cards;
    std::vector<std::string> taps;
    int biggest;
  } cases[] = {
      // A straight pays the three-card bet of 10 at 5 to 1; the spot that rode loses 10.
      {"9s Tc Jd 2h 5c",
       {"chip2", "ok", "enterBet", "chip2", "ok", "noBet", "noBet", "pull", "pull"},
       60},
      // Every bonus wins, and the hand's net of 218 is more than the three-card's 10.
      {"Ts Tc 5d 5h 9c Td",
       {"chip2", "ok", "enterBet", "chip1", "ok", "enterBet", "chip1", "ok", "enterBet", "chip1",
        "deal", "ride", "ride"},
       60 + 5 + 30 + 125 - 2},
  };
  for (const auto& c : cases) {
    AtTable({}, [&](lab::Driver& app) {
      app.Cards(Ids(c.cards));
      for (const std::string& tap : c.taps) app.Play({tap});
      app.Settle();
      EXPECT_EQ(StatOf(Stats::BIGGEST_WIN), c.biggest) << c.cards;
    });
  }
}

// The panel shows the three-card table that the player chose, and the engine pays by it.
TEST(LetItRideGameController, PaysTheChosenThreeCardTableAndShowsIt) {
  const Stored stored{{"ThreeCardTableOptionLet'em Ride", 0}};  // a straight pays 6 to 1, not 5
  AtTable(stored, [](lab::Driver& app) {
    EXPECT_TRUE(app.Shows("80 to 1"));
    app.Cards(Ids("9s Tc Jd 2h 5c"));
    app.Play({"chip2", "ok", "enterBet", "chip2", "ok", "noBet", "noBet", "pull", "pull"});
    EXPECT_EQ(app.Bankroll(), 1000 - 2 - 10 + 60);
  });
}

TEST(LetItRideGameController, AnAutoRebetThatCannotBeCoveredGoesBackToBetting) {
  const Stored stored{{PlayerPrefKey::AutoStartGameOption, 1}};
  AtTable(stored, [](lab::Driver& app) {
    app.Cards(Ids("9s 9c 2d 5h Kc"));
    app.Play({"chip2", "ok", "noBet", "noBet", "noBet"});
    app.SetBankroll(20);
    app.Play({"ride", "ride"});
    app.Wait(10);
    if (app.CanTap("dialogOk")) app.Tap("dialogOk");
    EXPECT_FALSE(BaseGameScene::Instance->IsGamePlaying());
    EXPECT_TRUE(app.CanTap("chip1"));
    EXPECT_TRUE(app.CanTap("lastBet"));
  });
}

// Before the first hand of a visit the wallet's side-bet slots hold 44 each, or what another table
// left there; a bet that is switched off takes no part in Rebet's test.
TEST(LetItRideGameController, RebetCountsOnlyTheSideBetsThatWillBeLaid) {
  AtTable(NO_SIDE_BETS, [](lab::Driver& app) {
    UserController::GetInstance().SetLastBet(0, 10);
    app.SetBankroll(35);
    app.Cards(Ids("9s 9c 2d 5h Kc"));
    app.Play({"rebet"});
    EXPECT_TRUE(BaseGameScene::Instance->IsGamePlaying());
    EXPECT_EQ(app.Bankroll(), 35 - 30 - 2);
  });
}

// The table's one variant has its tab in the chooser, in its own words, and the settings name it in
// force in theirs; a lone variant elsewhere keeps its chooser without tabs.
TEST(LetItRideGameController, NamesItsOneVariantInTheChooser) {
  AtTable({}, [](lab::Driver& app) {
    app.Play({"settings"});
    EXPECT_TRUE(app.Shows("Let It Ride"));
    app.Play({"changeVariant"});
    const auto captionOf = [&](const std::string& name) -> std::optional<std::string> {
      for (const lab::Control& control : app.Controls()) {
        if (control.name == name) return control.caption;
      }
      return std::nullopt;
    };
    EXPECT_EQ(captionOf("tab0"), "Let it ride");
    app.Play({"group6"});
    EXPECT_EQ(captionOf("tab0"), std::nullopt) << "Roulette Poker";
    app.Play({"group4"});
    EXPECT_EQ(captionOf("tab0"), "Let it ride");
  });
}

}  // namespace
}  // namespace quenby
