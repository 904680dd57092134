#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "app/widgets/card_view.h"
#include "cards/card_text.h"
#include "engine/ui/scenes.h"
#include "games/blackjack/lucky_lady/lucky_lady_blackjack_server.h"
#include "lab/player.h"
#include "stats/stat_controller.h"
#include "support/app_test.h"
#include "support/table_probes.h"

namespace quenby {
namespace {

using testing::Contains;

constexpr char SCENE[] = "LuckyLadyBlackjack";

void AtTable(const std::function<void(lab::Driver&)>& body) {
  RunApp({.table = SCENE}, [&](lab::Driver& app) {
    app.SetBankroll(1000);
    body(app);
  });
}

// The value shows 1.25 s after the deal and the look is named 0.5 s later; 1 s after that it
// begins, and its finding is told 2.5 s into it.
TEST(LuckyLady, LooksUnderATenAtItsOwnPace) {
  AtTable([](lab::Driver& app) {
    app.Cards(Ids("8s 5h Td 9c"));
    app.Play({"chip3", "ok"});
    app.Tap("noBet");
    app.Wait(1.75 + 0.1);
    EXPECT_TRUE(app.Shows("Checking for blackjack"));
    app.Wait(3.4);
    EXPECT_FALSE(app.Shows("No Blackjack"));
    app.Wait(0.2);
    EXPECT_TRUE(app.Shows("No Blackjack"));
    app.Wait(0.75);
    EXPECT_FALSE(app.CanTap("hit"));
    app.Wait(0.2);
    EXPECT_TRUE(app.CanTap("hit"));
  });
}

// The light keeps to the ante while the Lucky Lady bet is asked for and shown and through the
// insurance question, goes with the play to each split hand, and stays there through the result.
TEST(LuckyLady, TheTrailKeepsToTheHandInPlay) {
  AtTable([](lab::Driver& app) {
    app.Cards(Ids("Qs Qd As 9c 7h 7d"));
    app.Play({"chip3", "ok", "enterBet"});
    EXPECT_TRUE(TrailCircles("anteSpot"));
    app.Play({"chip1", "deal"});
    ASSERT_TRUE(app.CanTap("insure"));
    EXPECT_TRUE(TrailCircles("anteSpot"));
    app.Play({"decline"});
    EXPECT_TRUE(TrailCircles("anteSpot"));
    app.Play({"split"});
    EXPECT_TRUE(TrailCircles("splitSpot0"));
    // The light moves on 0.15 s after the stand, and the second hand's buttons 0.15 s later.
    app.Tap("stand");
    app.Wait(0.1);
    EXPECT_TRUE(TrailCircles("splitSpot0"));
    app.Wait(0.1);
    EXPECT_TRUE(TrailCircles("splitSpot1"));
    EXPECT_FALSE(app.CanTap("stand"));
    app.Wait(0.15);
    EXPECT_TRUE(app.CanTap("stand"));
    app.Tap("stand");
    app.Wait(2);
    EXPECT_TRUE(TrailCircles("splitSpot1"));
  });
}

TEST(LuckyLady, PaysOnTwoTenValuedCards) {
  const std::pair<const char*, Decimal> cases[] = {
      {"Qh Qh Ad Kc", 5000}, {"Qh Qh Ad 9c", 625}, {"Qs Qs Ad Kc", 95}, {"Kh Kh 9d 9c", 95},
      {"Kh Qh 9d 9c", 45},   {"Qh Qd 9d 9c", 20},  {"As 9s 9d 9c", -5}, {"As Ks 9d 9c", -5}};
  for (const auto& [cards, net] : cases) {
    EXPECT_EQ(lab::PlayRound({.scene = SCENE, .stakes = {{"lucky", 5}}}, Ids(cards)), net) << cards;
  }
}

// Counted over every first two cards of six fresh decks, and for two queens of hearts over the
// dealer's two, with the pays that the table settles with.
TEST(LuckyLady, ReturnsWhatTheShoeGives) {
  using enum LuckyLadyWinType;
  constexpr int COPIES = 6, TEN = 9, QUEEN_OF_HEARTS = 11 * 4 + 3;
  const auto returned = [](LuckyLadyWinType outcome) {
    const std::optional<Decimal> pay = LUCKY_LADY_PAYS.Find(outcome);
    return pay ? pay->ToDouble() + 1 : 0.0;
  };
  double sum = 0, weight = 0;
  for (int first = 0; first < Card::DECK_SIZE; ++first) {
    for (int second = 0; second < Card::DECK_SIZE; ++second) {
      const double ways = COPIES * (COPIES - (first == second));
      weight += ways;
      if (first / 4 < TEN || second / 4 < TEN) continue;
      if (first == QUEEN_OF_HEARTS && second == QUEEN_OF_HEARTS) {
        // An ace and a ten-valued card, in either order, from what is left.
        const double left = Card::DECK_SIZE * COPIES - 2;
        const double blackjack = 2.0 * 4 * COPIES * (16 * COPIES - 2) / (left * (left - 1));
        sum +=
            ways * (blackjack * returned(Q_HEART_DEALER_BJ) + (1 - blackjack) * returned(Q_HEART));
      } else {
        sum += ways * returned(first == second           ? MATCH_20
                               : first % 4 == second % 4 ? SUITED_20
                                                         : UNSUITED_20);
      }
    }
  }
  const double exact = sum / weight - 1;
  EXPECT_NEAR(exact, -0.321291, 5e-7);
  const lab::Odds odds = lab::MeasureOdds({.scene = SCENE,
                                           .settings = {{"BlackjackShuffleMode", "0"}},
                                           .stakes = {{"lucky", 1}},
                                           .play = {"stand"}},
                                          300'000);
  EXPECT_NEAR(odds.mean, exact, 4.5 * odds.standardError);
}

TEST(LuckyLady, AnyHandDoublesOnceWhateverTheOtherTablesOptions) {
  lab::Plan plan{.scene = SCENE,
                 .settings = {{"BlackjackRedoubleCount", "2"}, {"Spanish21DoubleRescue", "1"}},
                 .stakes = {{"ante", 10}},
                 .play = {"hit", "double", "double"}};
  EXPECT_EQ(lab::PlayRound(plan, Ids("2s 3h Td 8c 4h Th")), 20);
  // The first hand busts, which hands play to the second.
  plan.play = {"split", "hit", "double"};
  EXPECT_EQ(lab::PlayRound(plan, Ids("8s 8h Td 8c Th 3d Kh 9d")), 10);
}

TEST(LuckyLady, AsksForInsuranceBeforeItShowsTwoQueensOfHearts) {
  AtTable([](lab::Driver& app) {
    app.Cards(Ids("Qh Qh Ad Kc"));
    app.Play({"chip2", "ok", "enterBet", "chip1", "deal"});
    EXPECT_FALSE(app.Shows("Queens of Heart"));
    EXPECT_THAT(app.Texts(), Contains("983"));
    app.Tap("insure");
    app.Wait(6.5);
    EXPECT_TRUE(app.Shows("dealer has BJ"));
    EXPECT_FALSE(app.Shows("You lose"));
    // The result follows the reveal, with no value of the settled hand between them.
    for (int step = 0; step < 200 && !app.Shows("You lose"); ++step) {
      EXPECT_THAT(app.Texts(), testing::Not(Contains("20")));
      app.Wait(0.05);
    }
    EXPECT_TRUE(app.Shows("You lose"));
    app.Settle();
    EXPECT_EQ(app.Bankroll(), 1000 - 2 + 5000);
    EXPECT_EQ(StatController::LuckyLadyBlackjack().Get(Stats::Q_HEART_DEALER_BJ), 1);
    EXPECT_EQ(StatController::LuckyLadyBlackjack().Get(Stats::ROUND), 1);
  });
}

// A blackjack under an ace, insured or not, ends the round on the look: its loss stands 2 s before
// the table is cleared, where a hand played out stands 3 s.
TEST(LuckyLady, ALossOnTheInsuranceLookStandsTwoSeconds) {
  for (const char* answer : {"insure", "decline"}) {
    SCOPED_TRACE(answer);
    AtTable([&](lab::Driver& app) {
      app.Cards(Ids("Ks 9h Ad Kc"));
      app.Play({"chip3", "ok", "noBet"});
      app.Tap(answer);
      SecondsUntil(app, [&] { return app.Shows("You lose"); });
      EXPECT_NEAR(SecondsUntil(app, [&] { return !testing::Value(app.Texts(), Contains("19")); }),
                  2, 0.05);
    });
  }
}

TEST(LuckyLady, RebetLaysTheAnteAsDealtAndTheLastLuckyLadyBet) {
  AtTable([](lab::Driver& app) {
    app.Cards(Ids("6s 5h 9d 9c  6s 5h 9d 9c Th  6s 5h 9d 9c"));
    app.Play({"chip2", "ok", "enterBet", "chip1", "deal", "stand"});
    app.Play({"chip3", "ok", "noBet", "double"});
    app.SetBankroll(1000);
    app.Play({"rebet"});
    EXPECT_EQ(app.Bankroll(), 1000 - 2 - 25 - 5);
  });
}

TEST(LuckyLady, APlayerWithNoChipsLeftCanStillDecline) {
  AtTable([](lab::Driver& app) {
    app.SetBankroll(25 + 2);  // The ante and the jackpot bet.
    app.Cards(Ids("6s 5h 9d 9c"));
    app.Play({"chip3", "ok", "enterBet", "noBet"});
    EXPECT_TRUE(app.CanTap("stand"));
  });
}

// Two unsuited tens pay the Lucky Lady bet four times over, laid as four piles of the bet: with a
// bet of 5, four chips of 5 beside it, where one pile of the winnings would be two chips of 10.
TEST(LuckyLady, LaysItsWinAPileForEachTimeItPays) {
  AtTable([](lab::Driver& app) {
    app.Cards(Ids("Ks Qh 5d 6c"));
    app.Play({"chip3", "ok", "enterBet", "chip1"});
    app.Tap("deal");
    EXPECT_EQ(ChipsGoneBefore(app, "hit"), 1 + 4);
  });
}

// A won Lucky Lady bet is named 3 s after the deal and holds the hand until it has gone home: the
// hand's value shows 1.75 s after its caption goes, and the decision half a second after that.
TEST(LuckyLady, TheHandWaitsForAWonLuckyLadyBetToGoHome) {
  AtTable([](lab::Driver& app) {
    app.Cards(Ids("Th Jh 5s 9c"));
    app.Play({"chip3", "ok", "enterBet", "chip1"});
    app.Tap("deal");
    // The pay table's row reads as the caption does.
    const auto named = [&] { return std::ranges::count(app.Texts(), "Suited 20") > 1; };
    const auto valueShows = [&] { return testing::Value(app.Texts(), Contains("20")); };
    EXPECT_NEAR(SecondsUntil(app, named), 3, 0.05);
    SecondsUntil(app, [&] { return !named(); });
    EXPECT_FALSE(valueShows());
    EXPECT_NEAR(SecondsUntil(app, valueShows), 0.5 + 1.25, 0.05);
    EXPECT_FALSE(app.CanTap("hit"));
    EXPECT_NEAR(SecondsUntil(app, [&] { return app.CanTap("hit"); }), 0.5, 0.05);
    EXPECT_EQ(app.Bankroll(), 1000 - 2 - 25 - 5 + 5 * 10);
  });
}

// A double on the second split hand settles the round half a second after its card: the dealer's
// card turns then, and its value shows 0.95 s later, while the doubled hand's value shows at 1 s.
TEST(LuckyLady, ADoubleOnTheSecondSplitHandSettlesHalfASecondAfterItsCard) {
  AtTable([](lab::Driver& app) {
    app.Cards(Ids("8s 8d 9c 7h 2h 3d Td 5c"));
    app.Play({"chip3", "ok", "noBet", "split", "stand"});
    app.Tap("double");
    EXPECT_NEAR(SecondsUntil(app, [&] { return app.Shows("16"); }), 0.5 + 0.95, 0.03);
    EXPECT_TRUE(app.Shows("21"));
  });
}

// Against a ten or an ace the table waits for the hole card to turn, a fifth of a second, and shows
// the dealer's value half a second later. The card's face comes halfway through its turn.
TEST(LuckyLady, ABlackjackWaitsForTheHoleCardToTurn) {
  AtTable([](lab::Driver& app) {
    app.Cards(Ids("As Kd Td 6c"));
    app.Play({"chip3", "ok"});
    app.Tap("noBet");
    const int hole = Ids("6c")[0];
    SecondsUntil(app, [&] {
      return std::ranges::any_of(CardsOnScreen(), [&](const CardView* card) {
        return card->ID() == hole && !card->IsCardBack();
      });
    });
    EXPECT_NEAR(SecondsUntil(app, [&] { return app.Shows("16"); }), 0.2 + 0.5 - 0.25, 0.03);
  });
}

}  // namespace
}  // namespace quenby
