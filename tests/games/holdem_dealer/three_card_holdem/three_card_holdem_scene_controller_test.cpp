#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "app/sound/audio_name.h"
#include "app/wallet/user_controller.h"
#include "app/widgets/card_view.h"
#include "cards/card_text.h"
#include "engine/ui/scenes.h"
#include "stats/stat_controller.h"
#include "support/app_test.h"
#include "support/table_probes.h"
#include "table/scene/base_game_scene.h"

namespace quenby {
namespace {

using testing::Contains;

constexpr char TABLE[] = "ThreeCardHoldem";
constexpr int OWN_VARIANT = 3;

const CardIds KINGS_BEAT_THREES = Ids("Ks Kd 3c 3d  Qh 9s 7h");
const CardIds RUBBISH = Ids("2s 5d Ac Ad  Qh 9s 7h");
const CardIds FIVE_HEARTS = Ids("2h 5h 8c 6d  Qh 9h 7h");

void AtTable(const std::function<void(lab::Driver&)>& body) {
  RunApp({.table = TABLE}, [&](lab::Driver& app) {
    app.SetBankroll(1000);
    body(app);
  });
}

// An ante of 25, and 10 on the pair.
void DealWithPair(lab::Driver& app, const CardIds& cards) {
  app.Cards(cards);
  app.Play({"chip3", "ok", "enterBet", "chip2", "deal"});
}

bool ComesUp(lab::Driver& app, const std::string& text) {
  for (int step = 0; step < 60 && !app.Shows(text); ++step) app.Wait(0.25);
  return app.Shows(text);
}

TEST(ThreeCardHoldemSceneController, PaysThePairAtTheDealAndOnlyTheRaisesAgainstAWeakDealer) {
  AtTable([](lab::Driver& app) {
    DealWithPair(app, KINGS_BEAT_THREES);
    EXPECT_THAT(app.Texts(), Contains("1073"));
    app.Play({"bet"});
    app.Tap("bet");
    EXPECT_TRUE(ComesUp(app, "Dealer's hand less than pair of fours"));
    EXPECT_THAT(app.Texts(), Contains("1023"));
    EXPECT_TRUE(ComesUp(app, "125"));
    app.Settle();
    EXPECT_THAT(app.Texts(), Contains("1148"));
    EXPECT_EQ(StatController::ThreeCardPoker().Get(Stats::BIGGEST_WIN, OWN_VARIANT), 125 + 100);
  });
}

// Once the dealer's hand is lit it stays lit through a won hand's payout: the player's cards are
// not lit again.
TEST(ThreeCardHoldemSceneController, TheDealersHandStaysLitThroughAWin) {
  AtTable([](lab::Driver& app) {
    DealWithPair(app, KINGS_BEAT_THREES);
    app.Play({"bet"});
    app.Tap("bet");
    ASSERT_TRUE(ComesUp(app, "You win"));
    EXPECT_TRUE(CardFramed(Ids("3c")[0], "enemyFrame"));
    EXPECT_FALSE(CardFramed(Ids("Ks")[0], "userFrame"));
    app.Settle();
  });
}

// The ante's chips and the pair's set off a tenth of a second apart, each one heard.
TEST(ThreeCardHoldemSceneController, LaysTheAntesAndThePairsChipsATenthOfASecondApart) {
  AtTable([](lab::Driver& app) {
    app.Settle();
    const auto expectATenthApart = [](const std::vector<double>& setOff, size_t heard) {
      ASSERT_GE(setOff.size(), 4U);
      EXPECT_LT(setOff[0], 0.05);
      for (size_t i = 1; i < setOff.size(); ++i) {
        EXPECT_NEAR(setOff[i] - setOff[i - 1], 0.1, 0.02) << i;
      }
      EXPECT_EQ(heard, setOff.size());
    };
    {
      const EffectsHeard heard;
      const std::vector<double> setOff = ChipsSettingOff(app, "lastBet");  // 25, 10, 5 and ones
      expectATenthApart(setOff, heard.Count(AudioName::CHIP_MOVE));
    }
    app.Play({"ok", "enterBet"});
    app.Settle();
    const EffectsHeard heard;
    // The pair's own last bet, 44 again, beside the ante's chips that stay where they lie.
    const std::vector<double> setOff = ChipsSettingOffWithin(app, "lastBet", 1.5);
    expectATenthApart(setOff, heard.Count(AudioName::CHIP_MOVE));
  });
}

// A pair win stands as a stack of the bet for each time it pays, thirty at the most, laid 0.2 s
// apart before the flop.
TEST(ThreeCardHoldemSceneController, APairWinStandsAsAStackOfTheBetForEachTimeItPays) {
  AtTable([](lab::Driver& app) {
    // The most stacks of the bet's 10 seen at once on the way, the bet's own among them.
    int stacksOfTen = 0;
    const auto secondsToTheDecision = [&](const std::string& deal) {
      stacksOfTen = 0;
      app.Tap(deal);
      double seconds = 0;
      for (; !app.CanTap("bet") && seconds < 20; seconds += 0.05) {
        app.Wait(0.05);
        const std::vector<ShownStack> stacks = StacksShown();
        stacksOfTen = std::max(
            stacksOfTen, static_cast<int>(std::ranges::count_if(
                             stacks, [](const ShownStack& stack) { return stack.money == 10; })));
      }
      app.Play({"fold"});
      app.Settle();
      return seconds;
    };
    app.Cards(FIVE_HEARTS);
    app.Play({"chip3", "ok", "enterBet", "chip2"});
    const double oneToOne = secondsToTheDecision("deal");
    EXPECT_EQ(stacksOfTen, 1 + 1);
    app.Cards(KINGS_BEAT_THREES);
    const double tenToOne = secondsToTheDecision("rebet");
    EXPECT_EQ(stacksOfTen, 1 + 10);
    EXPECT_NEAR(tenToOne - oneToOne, 9 * 0.2, 0.15);
    app.Cards(Ids("As Ks 3c 3d  Qh 9s 7h"));
    const double thirtyToOne = secondsToTheDecision("rebet");
    EXPECT_EQ(stacksOfTen, 1 + 30);
    EXPECT_NEAR(thirtyToOne - oneToOne, 29 * 0.2, 0.15);
  });
}

TEST(ThreeCardHoldemSceneController, APairWinsWordsFadeAsTheyGo) {
  AtTable([](lab::Driver& app) {
    app.Cards(KINGS_BEAT_THREES);
    app.Play({"chip3", "ok", "enterBet", "chip2"});
    app.Tap("deal");
    EXPECT_NEAR(FadeOutTime(app, "winCaption", "Pair of King"), 0.5, 0.05);
  });
}

// The pair's words fade out as its win panel fades in, the two side by side in the row.
TEST(ThreeCardHoldemSceneController, APairsWordsAndItsWinPanelNeverLieOnEachOther) {
  AtTable([](lab::Driver& app) {
    app.Cards(KINGS_BEAT_THREES);
    app.Play({"chip3", "ok", "enterBet", "chip2"});
    app.Tap("deal");
    const auto shown = [](const char* name) {
      const Node node = BaseGameScene::Instance->GetNode().Find(name);
      return node.IsActive() && node.Alpha() > 0;
    };
    int together = 0;
    int onEachOther = 0;
    for (double seconds = 0; seconds < 12 && !app.CanTap("bet"); seconds += 0.05) {
      app.Wait(0.05);
      together += shown("winCaption") && shown("winPanel");
      onEachOther += ShownOnEachOther("winCaption", "winPanel");
    }
    EXPECT_GE(together, 5);
    EXPECT_EQ(onEachOther, 0);
  });
}

// The light waits on the last bet asked for while the cards come, Rebet puts it on the pair, and
// a check leaves it on its spot through the showdown, where a last bet takes it away.
TEST(ThreeCardHoldemSceneController, TheLightStaysOnItsSpotThroughTheDealAndACheck) {
  AtTable([](lab::Driver& app) {
    const auto lit = [] { return MarkedSpot({"anteSpot", "pairSpot", "flopSpot", "riverSpot"}); };
    app.Cards(RUBBISH);
    app.Play({"chip3", "ok"});
    app.Tap("noBet");
    app.Wait(1);
    EXPECT_EQ(lit(), "pairSpot");
    app.Settle();
    app.Play({"bet"});
    app.Tap("check");
    app.Wait(3);
    EXPECT_EQ(lit(), "riverSpot");
    app.Settle();
    EXPECT_EQ(lit(), "anteSpot");

    app.Cards(RUBBISH);
    app.Tap("rebet");
    app.Wait(1);
    EXPECT_EQ(lit(), "pairSpot");
    app.Settle();
    app.Play({"bet"});
    app.Tap("bet");
    EXPECT_EQ(lit(), "none");
  });
}

// A lost showdown: 3.7 s to the dealer's cards, 4 to read them, the banner after a quarter, 2 more,
// and the betting 1.5 s after the cards are swept, whether or not the last of them has landed.
TEST(ThreeCardHoldemSceneController, ReopensTheBettingOnTheShowdownsBeat) {
  AtTable([](lab::Driver& app) {
    app.Cards(RUBBISH);
    app.Play({"chip3", "ok", "noBet", "bet"});
    app.Tap("check");
    EXPECT_TRUE(OfferedAfter(app, "rebet", 11.45));
  });
}

// A hand lost at the showdown sends the ante and the bets to the dealer in one sweep: their chips
// land together.
TEST(ThreeCardHoldemSceneController, ALostShowdownSweepsTheAnteWithTheBets) {
  AtTable([](lab::Driver& app) {
    app.Cards(RUBBISH);
    app.Play({"chip3", "ok", "noBet", "bet"});
    app.Tap("check");
    const auto chips = [] {
      int count = 0;
      for (const ShownStack& stack : StacksShown()) count += stack.chips;
      return count;
    };
    int before = chips();
    std::vector<double> drops;
    for (double t = 0; t < 11.4 && (drops.empty() || chips() > 0); t += 0.05) {
      app.Wait(0.05);
      const int now = chips();
      if (now < before) drops.push_back(t);
      before = now;
    }
    EXPECT_EQ(drops.size(), 1u) << testing::PrintToString(drops);
    EXPECT_EQ(before, 0);
  });
}

// A folded ante of 45 stands in three chips; they leave for the dealer as one and are gone on a
// double flight at the table's pace.
TEST(ThreeCardHoldemSceneController, AFoldSendsTheAnteToTheDealerTogetherAtTheTablesPace) {
  for (const double slowest : {1.0, 1.5}) {
    AtTable([&](lab::Driver& app) {
      app.Cards(RUBBISH);
      app.Play({"chip3", "chip2", "chip2", "ok", "noBet"});
      while (BaseGameScene::Instance->GetGameSpeed() < slowest) app.Tap("speedPanel");
      const double speed = BaseGameScene::Instance->GetGameSpeed();
      app.Settle();
      app.Tap("fold");
      const std::vector<double> gone = ChipsGoing(app, [&] { return app.CanTap("rebet"); });
      ASSERT_EQ(gone.size(), 1u) << speed << " " << testing::PrintToString(gone);
      EXPECT_NEAR(gone[0], 0.6 * speed, 0.03) << speed;
    });
  }
}

// The seven cards set off for the tray half a card's flight apart, each flying 0.35 s at any pace,
// and are gone a frame after the last one's half, before the last have landed. Each wait ends on a
// whole frame, which adds up to a tenth.
TEST(ThreeCardHoldemSceneController, TheSweptCardsFlyAtOnePaceAndVanishAsTheLastSetsOff) {
  for (const double slowest : {1.0, 1.5}) {
    AtTable([&](lab::Driver& app) {
      app.Cards(RUBBISH);
      app.Play({"chip3", "ok", "noBet"});
      while (BaseGameScene::Instance->GetGameSpeed() < slowest) app.Tap("speedPanel");
      const double speed = BaseGameScene::Instance->GetGameSpeed();
      app.Settle();
      app.Tap("fold");
      SecondsUntil(app, CardsMoved());
      const int first = Ids("2s")[0];
      app.Wait(0.38);
      const std::optional<Vec2> landed = CardPlace(first);
      app.Wait(0.1);
      ASSERT_TRUE(landed && CardPlace(first)) << speed;
      EXPECT_NEAR(landed->x, CardPlace(first)->x, 1) << speed;
      EXPECT_NEAR(landed->y, CardPlace(first)->y, 1) << speed;
      EXPECT_NEAR(SecondsUntil(app, [] { return CardsOnScreen().empty(); }) + 0.48,
                  7 * 0.35 / 2 * speed, 0.12)
          << speed;
    });
  }
}

// The wallet's bet panel reads the amount after its caption.
std::string BetShown(lab::Driver& app) {
  const std::vector<std::string> texts = app.Texts();
  const auto caption = std::ranges::find(texts, std::string("Bet"));
  return caption != texts.end() && caption + 1 != texts.end() ? *(caption + 1) : "";
}

// A fold sends the ante to the dealer first; the bet panel comes down half a second later.
TEST(ThreeCardHoldemSceneController, AFoldLowersTheBetOnceTheAnteHasGone) {
  AtTable([](lab::Driver& app) {
    app.Cards(RUBBISH);
    app.Play({"chip3", "ok", "noBet"});
    app.Tap("fold");
    app.Wait(0.45);
    EXPECT_EQ(BetShown(app), "25");
    app.Settle();
    EXPECT_EQ(BetShown(app), "0");
  });
}

TEST(ThreeCardHoldemSceneController, RebetShowsItsStakesAndEveryHandCountsUnderOneVariant) {
  AtTable([](lab::Driver& app) {
    DealWithPair(app, KINGS_BEAT_THREES);
    app.Play({"bet", "check"});
    app.Cards(RUBBISH);
    app.Play({"rebet", "fold"});
    app.Cards(RUBBISH);
    app.Tap("rebet");
    app.Wait(2);
    EXPECT_THAT(app.Texts(), Contains("35"));
    app.Settle();
    app.Play({"bet", "check"});

    const std::pair<Stat, int> figures[] = {{Stats::ROUND, 3},      {Stats::WIN, 1},
                                            {Stats::LOSE, 1},       {Stats::FOLD, 1},
                                            {Stats::CHIP_WIN, 123}, {Stats::CHIP_LOSE, -37 - 62}};
    for (const auto& [stat, value] : figures) {
      EXPECT_EQ(StatController::ThreeCardPoker().Get(stat, OWN_VARIANT), value);
      EXPECT_EQ(StatController::ThreeCardPoker().Get(stat, 0), 0);
    }
  });
}

// A hand without a pair bet leaves its ante as the pair's last stake, in the wallet too. A new
// visit's Last Bet lays the last ante on the pair, while its Rebet lays what the wallet keeps.
TEST(ThreeCardHoldemSceneController, ThePairsLastBetFollowsTheAnteAcrossVisits) {
  AtTable([](lab::Driver& app) {
    UserController& user = UserController::GetInstance();
    app.Cards(RUBBISH);
    app.Play({"chip3", "ok", "noBet", "fold"});
    EXPECT_EQ(user.LastBet(1), 25);
    DealWithPair(app, RUBBISH);
    app.Play({"fold"});
    EXPECT_EQ(user.LastBet(1), 10);
    EXPECT_EQ(app.Bankroll(), 1000 - 27 - 37);

    app.Open(TABLE);
    app.Settle();
    app.Cards(RUBBISH);
    app.Play({"chip2", "ok", "enterBet", "lastBet", "deal", "fold"});
    EXPECT_EQ(app.Bankroll(), 1000 - 27 - 37 - 37);
    EXPECT_EQ(user.LastBet(1), 25);

    app.Open(TABLE);
    app.Settle();
    app.Cards(RUBBISH);
    app.Play({"rebet", "fold"});
    EXPECT_EQ(app.Bankroll(), 1000 - 27 - 37 - 37 - 37);
  });
}

TEST(ThreeCardHoldemSceneController, TheJackpotPaysOnlyAtAShowdownAlsoInTheSingleGameEdition) {
  RunApp({.game = TABLE}, [](lab::Driver& app) {
    app.SetBankroll(1000);
    DealWithPair(app, FIVE_HEARTS);
    app.Play({"fold"});
    EXPECT_EQ(app.Bankroll(), 1000 - 2 - 25 + 10);

    app.SetBankroll(1000);
    DealWithPair(app, FIVE_HEARTS);
    app.Play({"bet", "check"});
    EXPECT_TRUE(app.Shows("You have Flush and won 100 chip from jackpot!"));
    EXPECT_EQ(app.Bankroll(), 1000 - 2 - 50 + 10 + 100);
  });
}

}  // namespace
}  // namespace quenby
