#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "app/sound/audio_name.h"
#include "app/widgets/card_view.h"
#include "cards/card_text.h"
#include "engine/ui/scenes.h"
#include "stats/stat_controller.h"
#include "support/app_test.h"
#include "support/table_probes.h"
#include "table/scene/base_game_scene.h"

namespace quenby {
namespace {

// Nothing better than a pair of fives, whatever comes.
const CardIds FIVES = Ids("5s 5c 9d  2h Jd Kc");

void AtTable(Decimal bankroll, const std::function<void(lab::Driver&)>& body) {
  RunApp({.table = "BonusSix"}, [&](lab::Driver& app) {
    app.SetBankroll(bankroll);
    body(app);
  });
}

// Seconds from the answer to the first card.
double TimeToDeal(lab::Driver& app, const char* answer) {
  app.Play({"chip2", "deal"});
  app.Tap(answer);
  double waited = 0;
  for (; waited < 3 && CardsOnScreen().empty(); waited += 0.05) app.Wait(0.05);
  return waited;
}

// No deals at once; the insurance lies on the felt for half a second first.
TEST(BonusSixClient, DealsHalfASecondAfterTheInsurance) {
  AtTable(1000, [](lab::Driver& app) { EXPECT_LT(TimeToDeal(app, "noBet"), 0.15); });
  AtTable(1000, [](lab::Driver& app) {
    const double waited = TimeToDeal(app, "enterBet");
    EXPECT_GE(waited, 0.45);
    EXPECT_LT(waited, 0.65);
  });
}

// The hand's row goes dark as the round ends, before its cards are swept away.
TEST(BonusSixClient, TheRowGoesDarkBeforeTheCardsAreSwept) {
  AtTable(1000, [](lab::Driver& app) {
    app.Cards(FIVES);
    app.Play({"chip2", "deal", "enterBet", "bet", "bet"});
    ASSERT_TRUE(app.CanTap("fold"));
    EXPECT_EQ(LitPayRows(), 1);
    app.Tap("fold");
    app.Wait(0.05);
    ASSERT_FALSE(CardsOnScreen().empty());
    EXPECT_EQ(LitPayRows(), 0);
    EXPECT_TRUE(Scenes::Root().Find("userHand").IsShown()) << "the hand lost its name";
    EXPECT_TRUE(TrailCircles("sixthCardSpot")) << "the marker left before betting opened";
    app.Settle();
    EXPECT_TRUE(TrailCircles("anteSpot"));
  });
}

// A card starts to turn a tenth of a second after it lands, 0.45 s after it sets off.
TEST(BonusSixClient, TurnsACardAsItLands) {
  AtTable(1000, [](lab::Driver& app) {
    app.Cards(FIVES);
    app.Play({"chip2", "deal", "noBet"});
    app.Tap("bet");
    const auto turning = [] {
      return std::ranges::count_if(CardsOnScreen(), [](const CardView* card) {
        return card->IsTurning() || !card->IsCardBack();
      });
    };
    EXPECT_NEAR(SecondsUntil(app, [&] { return turning() == 4; }), 0.45, 0.03);
  });
}

// A second after the fifth card's bet the five cards go dark a tenth apart; a fifth after the last,
// those of the hand are framed a fifth apart, and half a second after the last the hand is named.
TEST(BonusSixClient, FramesTheHandAFifthAfterTheLastCardGoesDark) {
  AtTable(1000, [](lab::Driver& app) {
    const CardIds flush = Ids("As 2s 3s 4s 5s 9d");
    app.Cards(flush);
    app.Play({"chip2", "deal", "noBet", "bet"});
    app.Tap("bet");
    const double firstFramed = SecondsUntil(app, [&] { return CardFramed(flush[0], "userFrame"); });
    EXPECT_NEAR(firstFramed, 1 + 4 * 0.1 + 0.2, 0.03);
    const double named =
        SecondsUntil(app, [] { return Scenes::Root().Find("userHand").IsShown(); });
    EXPECT_NEAR(firstFramed + named, 1 + 4 * 0.1 + 0.2 + 4 * 0.2 + 0.5, 0.03);
  });
}

// A card bet moves the marker on at once, from the fourth card's spot to the fifth's, where it
// stays; the next decision comes a second after the tap, with the card up.
TEST(BonusSixClient, ACardBetMovesTheMarkerOnAndAsksAgainASecondLater) {
  AtTable(1000, [](lab::Driver& app) {
    app.Cards(FIVES);
    app.Play({"chip2", "deal", "noBet"});
    ASSERT_TRUE(TrailCircles("fourthCardSpot"));
    for (int bet = 0; bet < 2; ++bet) {
      app.Tap("bet");
      app.Wait(0.05);
      EXPECT_TRUE(TrailCircles("fifthCardSpot")) << bet;
      if (bet == 0) {
        EXPECT_TRUE(OfferedAfter(app, "bet", 0.95));
      }
    }
  });
}

// A won hand's banner stands 1.25 s before the chips go home, and the table is cleared 1.15 s
// after they set off, while a large pile is still on its way.
TEST(BonusSixClient, ClearsTheTableAsTheWonChipsGoHome) {
  AtTable(1000, [](lab::Driver& app) {
    app.Cards(Ids("6s 6c 9d  2h Jd Kc"));
    // Three bets of 49 and their winnings: some forty chips.
    app.Play({"chip3", "chip2", "chip2", "chip0", "chip0", "chip0", "chip0"});
    app.Play({"deal", "noBet", "bet"});
    app.Tap("bet");
    for (double waited = 0; waited < 20 && !app.Shows("You win"); waited += 0.05) app.Wait(0.05);
    ASSERT_TRUE(app.Shows("You win"));
    double waited = 0;
    for (; waited < 5 && LitPayRows() > 0; waited += 0.05) app.Wait(0.05);
    EXPECT_NEAR(waited, 1.25 + 1.15, 0.1);
  });
}

// The columns of the small chips that a win is laid in, by where they stand.
std::set<std::pair<long, long>> WinColumns() {
  std::set<std::pair<long, long>> columns;
  for (const Node& chip : Scenes::Root().Find("chipLayer").Children()) {
    if (!chip.IsShown() || !chip.FindOptional("chipFace") || chip.Scale() > 0.5) continue;
    // A pile's chips climb; its foot is where the lowest stands, within a chip's rise.
    columns.emplace(std::lround(chip.WorldPosition().x), std::lround(chip.WorldPosition().y / 40));
  }
  return columns;
}

// Each bet's ante comes back beside it, and the rest of the win follows in as many groups as the
// hand pays to one, a stack beside each bet.
TEST(BonusSixClient, LaysTheWinAnAnteABetAndAGroupForEachTimeItPays) {
  for (const auto& [cards, piles] : {std::pair{"6s 6c 9d  2h Jd Kc", 3},
                                     {"7s 7c 9d  9h Jd Kc", 9},
                                     {"7s 7c 7d  2h Jd 3c", 12}}) {
    AtTable(1000, [cards, piles](lab::Driver& app) {
      app.Cards(Ids(cards));
      app.Play({"chip2", "deal", "noBet", "bet"});
      app.Tap("bet");
      for (double waited = 0; waited < 20 && !app.Shows("You win"); waited += 0.05) app.Wait(0.05);
      ASSERT_TRUE(app.Shows("You win"));
      EXPECT_EQ(WinColumns().size(), piles) << cards;
    });
  }
}

TEST(BonusSixClient, TestsTheInsuranceWithTheAnte) {
  AtTable(17, [](lab::Driver& app) {
    app.Play({"chip2", "deal", "enterBet"});  // 15 of 17, and the jackpot bet
    EXPECT_EQ(app.Bankroll(), 0);
  });
}

TEST(BonusSixClient, CountsAFoldAsALossAndRebetsTheInsurance) {
  AtTable(1000, [](lab::Driver& app) {
    app.Cards(FIVES);
    app.Play({"chip2", "deal", "enterBet", "bet", "fold"});
    EXPECT_EQ(app.Bankroll(), 1000 - 25 - 2 - 2);
    using StatController::BonusSix;
    EXPECT_EQ(BonusSix().Get(Stats::ROUND, 0), 1);
    EXPECT_EQ(BonusSix().Get(Stats::LOSE, 0), 1);
    EXPECT_EQ(BonusSix().Get(Stats::FOLD, 0), 1);

    app.Cards(FIVES);
    app.Play({"rebet", "bet", "bet", "buy"});
    EXPECT_EQ(app.Bankroll(), 1000 - 29 - 45 - 2 - 2 - 2);
    EXPECT_EQ(BonusSix().Get(Stats::INSURANCE_COUNT, 0), 1);
  });
}

// The bet panel counts the wagers on the hand, one ante at a time; the insurance beside them only
// after a rebet, until the first card bet.
TEST(BonusSixClient, TheBetPanelCountsTheWagers) {
  const auto panel = [] {
    return BaseGameScene::Instance->Find<Text>("currentBetPanel/moneyText").GetText();
  };
  AtTable(1000, [&](lab::Driver& app) {
    app.Cards(FIVES);
    app.Play({"chip2", "deal", "enterBet"});
    EXPECT_EQ(panel(), "10");
    app.Play({"bet"});
    EXPECT_EQ(panel(), "20");
    app.Play({"bet"});
    EXPECT_EQ(panel(), "30");
    app.Tap("buy");
    app.Wait(1);
    EXPECT_EQ(panel(), "40");
    app.Settle();

    app.Cards(FIVES);
    app.Play({"rebet"});
    EXPECT_EQ(panel(), "15");
    app.Play({"bet"});
    EXPECT_EQ(panel(), "20");
  });
}

// A won hand's money reaches the balance as the table is cleared and betting opens, not as its
// chips go home.
TEST(BonusSixClient, AWinReachesTheBalanceAsTheTableIsCleared) {
  AtTable(1000, [](lab::Driver& app) {
    app.Cards(Ids("Ks Kc 5s  Kd 2h 9c"));
    app.Play({"chip2", "deal", "noBet", "bet"});
    app.Tap("bet");
    app.Wait(1);  // once the panels have counted the bet
    const auto balance = [] {
      return std::stoi(BaseGameScene::Instance->Find<Text>("userMoneyPanel/moneyText").GetText());
    };
    const int before = balance();
    SecondsUntil(app, [&] { return balance() > before; });
    EXPECT_NEAR(SecondsUntil(app, [&] { return app.CanTap("lastBet"); }), 0, 0.05);
  });
}

// A win has the plain win sound, however large: a pair of sixes and a full house alike, whose
// jackpot has its own news first.
TEST(BonusSixClient, AWinHasThePlainWinSound) {
  for (const char* cards : {"6s 6c 9d  2h Jd Kc", "9s 9c 2d  9h 2s Kc"}) {
    AtTable(1000, [cards](lab::Driver& app) {
      app.Cards(Ids(cards));
      app.Play({"chip2", "deal", "noBet", "bet"});
      const EffectsHeard ear;
      app.Tap("bet");
      SecondsUntil(app, [&app] {
        for (const char* name : {"stand", "dialogOk"}) {
          if (app.CanTap(name)) app.Tap(name);
        }
        return app.CanTap("lastBet");
      });
      EXPECT_GT(app.Bankroll(), 1000) << cards;
      EXPECT_EQ(ear.Count(AudioName::WIN), 1U) << cards;
      EXPECT_EQ(ear.Count(AudioName::BIG_WIN), 0U) << cards;
    });
  }
}

}  // namespace
}  // namespace quenby
