#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <tuple>

#include "app/constants/url_define.h"
#include "app/info/rate_panel.h"
#include "app/sound/audio_name.h"
#include "app/start/my_scene_manager.h"
#include "app/store/player_pref_key.h"
#include "app/widgets/card_view.h"
#include "cards/card_text.h"
#include "engine/core/clock.h"
#include "engine/ui/controls.h"
#include "engine/ui/scenes.h"
#include "four_card_deals.h"
#include "stats/stat_controller.h"
#include "support/app_test.h"
#include "support/table_probes.h"
#include "table/scene/base_game_scene.h"

namespace quenby {
namespace {

using four_card_test::Alternately;

constexpr char TABLE[] = "FourCardPoker";
// Nothing of one colour, no ace and no pair: every side bet at the deal loses.
constexpr char NOTHING[] = "Ks Qd 8h 6c 3s";
constexpr char WEAK_DEALER[] = "Qs Jh 8d 6c 2s 4h";

void AtTable(int variant, const std::function<void(lab::Driver&)>& body) {
  const lab::TempFolder data;
  PrepareStore(data,
               [&](Store& store) { store.SetInt(PlayerPrefKey::GameVariantOption, variant); });
  RunApp({.table = TABLE, .dataFolder = data.Path()}, [&](lab::Driver& app) {
    app.SetBankroll(1000);
    body(app);
  });
}

int Count(const std::vector<std::string>& texts, const std::string& text) {
  return static_cast<int>(std::ranges::count(texts, text));
}

bool ComesToShow(lab::Driver& app, const std::string& text) {
  while (BaseGameScene::Instance->IsGamePlaying() && !app.Shows(text)) app.Wait(0.1);
  return app.Shows(text);
}

// Clear and Last Bet take a bet's buttons away for a moment of its own: the ante's a quarter
// second each, a side bet's Clear none, its Last Bet a quarter second, the Six Card Bonus's half a
// second at Four Card Poker. The last answer deals at once there, and a quarter second later at
// Crazy Four.
TEST(BestFourTables, ClearAndLastBetPauseEachBetsButtonsForItsOwnTime) {
  for (const auto& [table, sixCardPause, dealWait] :
       {std::tuple{"FourCardPoker", 0.5, 0.05}, {"CrazyFourPoker", 0.25, 0.3}}) {
    RunApp({.table = table}, [&](lab::Driver& app) {
      app.SetBankroll(1000);
      app.Tap("chip2");
      app.Tap("clear");
      EXPECT_TRUE(IsAwayFor(app, "lastBet", 0.15, 0.35)) << table;
      app.Tap("lastBet");
      EXPECT_TRUE(IsAwayFor(app, "ok", 0.15, 0.35)) << table;
      app.Play({"ok", "enterBet", "chip1"});
      app.Tap("clear");
      EXPECT_TRUE(app.CanTap("lastBet")) << table;
      app.Tap("lastBet");
      EXPECT_TRUE(IsAwayFor(app, "ok", 0.15, 0.35)) << table;
      app.Play({"ok", "enterBet"});
      app.Tap("lastBet");
      EXPECT_TRUE(IsAwayFor(app, "deal", sixCardPause - 0.1, sixCardPause + 0.1)) << table;
      app.Tap("clear");
      EXPECT_TRUE(app.CanTap("noBet")) << table;
      app.Tap("noBet");
      app.Wait(dealWait);
      EXPECT_TRUE(BaseGameScene::Instance->IsGamePlaying()) << table;
    });
  }
}

// A folded hand closes as any other, counting toward the rate prompt as every round does.
TEST(BestFourTables, AFoldCountsTowardsTheRatePrompt) {
  for (const char* table : {"FourCardPoker", "CrazyFourPoker"}) {
    RunApp({.table = table}, [&](lab::Driver& app) {
      UrlDefine::APP_PAGE = "https://store.test/maker";
      for (int i = 0; i < 50; ++i) RatePanel::IncreaseCounter();
      app.SetBankroll(1000);
      app.Play({"chip2", "ok", "noBet", "noBet"});
      app.Settle();
      app.Play({"fold"});
      app.Settle();
      RatePanel::RequestShow();
      app.Settle();
      EXPECT_TRUE(app.CanTap("later")) << table;
    });
  }
}

// Four Card Poker offers its entry buttons with its variant, as it opens, and takes chips once they

// A lost side bet's words that outlast its reveal into the decision, Crazy Four's Queen Up by half
// a second and No Flop Pineapple's Pocket Pair by more, stand clear of the buttons meanwhile.
TEST(BestFourTables, ALostSideBetsWordsLieOnNoDecisionButton) {
  struct Case {
    const char* table;
    int variant;
    std::vector<int> cards;
    four_card_test::Play bets;
    const char* lostText;
    const char* raise;
  };
  const Case cases[] = {
      {"CrazyFourPoker",
       0,
       Alternately(Ids("Js 9d 7h 5c 2s"), Ids("Ks Jh 8d 6c 3s")),
       {"chip3", "ok", "enterBet", "chip2", "ok", "noBet"},
       "Queen Up lost",
       "play1"},
      {TABLE,
       2,
       {40, 2, 44, 4, 33, 48, 14, 7, 36},
       {"chip2", "ok", "enterBet", "chip1", "deal", "discardConfirm"},
       "No Pocket Pair Win",
       "raise2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table);
    const lab::TempFolder data;
    PrepareStore(data,
                 [&](Store& store) { store.SetInt(PlayerPrefKey::GameVariantOption, c.variant); });
    RunApp({.table = c.table, .dataFolder = data.Path()}, [&](lab::Driver& app) {
      app.SetBankroll(1000);
      app.Cards(c.cards);
      // The last tap deals, or confirms the discard, and the round runs on from it.
      for (size_t tap = 0; tap + 1 < c.bets.size(); ++tap) app.Play({c.bets[tap]});
      app.Tap(c.bets.back());
      for (int step = 0; step < 300 && !app.Shows(c.lostText); ++step) app.Wait(0.05);
      ASSERT_TRUE(app.Shows(c.lostText));
      int seenTogether = 0;
      while (app.Shows(c.lostText)) {
        if (app.CanTap("fold")) {
          ++seenTogether;
          EXPECT_FALSE(ShownOnEachOther("loseCaption", "fold"));
          EXPECT_FALSE(ShownOnEachOther("loseCaption", c.raise));
        }
        app.Wait(0.05);
      }
      EXPECT_GT(seenTogether, 0);
    });
  }
}
// are built; Crazy Four once its chips and money are shown.
TEST(BestFourTables, OfferTheEntryButtonsWhenTheirOpeningSays) {
  for (const auto& [table, opensAfter] :
       {std::pair{"FourCardPoker", 0.0}, {"CrazyFourPoker", 1.7}}) {
    RunApp({}, [&](lab::Driver& app) {
      app.Open(table);
      EXPECT_NEAR(SecondsUntil(app, [&] { return app.CanTap("lastBet"); }), opensAfter, 0.05)
          << table;
      app.WaitFor([&] { return app.CanTap("chip1"); });
      app.Tap("chip1");
      EXPECT_TRUE(app.CanTap("clear")) << table;
    });
  }
}

// Four Card Poker's buttons come with its variant a frame into its opening, its chip bar with them
// but empty: its chips are built a frame and a quarter second later, the first a tenth of a second
// into the build.
TEST(FourCardPokerClient, ShowsNoChipUntilItsChipsAreBuilt) {
  RunApp({.table = "HiLo"}, [&](lab::Driver& app) {
    app.Settle();
    MySceneManager::LoadSceneFromName(TABLE);
    SecondsUntil(app, [&] { return app.Scene() == TABLE; });
    const Node bar = Scenes::Root().Find("chipStrip");
    const Node firstChip = Scenes::Root().Find("chip0");
    long frames = 0;
    for (; frames < 60 && !app.CanTap("lastBet"); ++frames) app.Wait(1.0 / 60);
    EXPECT_TRUE(bar.IsShown());
    long chipAt = 0;
    for (; chipAt < 120 && !firstChip.IsShown(); ++chipAt) app.Wait(1.0 / 60);
    EXPECT_EQ(chipAt, 1 + std::lround((0.25 + 0.1) * 60));
  });
}

// The chosen variant is applied a frame into the opening, with the entry buttons; its name, motto
// and spots are there from the first frame, so the table never shows another variant meanwhile.
TEST(FourCardPokerClient, AppliesItsVariantWithItsButtons) {
  const lab::TempFolder data;
  PrepareStore(data, [](Store& store) { store.SetInt(PlayerPrefKey::GameVariantOption, 1); });
  RunApp({.table = "HiLo", .dataFolder = data.Path()}, [&](lab::Driver& app) {
    app.Settle();
    MySceneManager::LoadSceneFromName(TABLE);
    SecondsUntil(app, [&] { return app.Scene() == TABLE; });
    const auto variant = [] { return BaseGameScene::Instance->GetNode().Get("variant").AsInt(); };
    long frames = 0;
    for (; frames < 60 && !app.CanTap("lastBet"); ++frames) {
      EXPECT_EQ(variant(), 1) << frames;
      app.Wait(1.0 / 60);
    }
    EXPECT_GE(frames, 1) << "the buttons wait for the variant";
    EXPECT_EQ(variant(), 1);
  });
}

// Each card sets off half a card's flight after the one before, the player's, the board's and the
// dealer's row after row; half a second after the last has set off, the player's cards turn 0.3 s
// apart, and at Four Card Poker the dealer's first card 0.3 s after them.
TEST(BestFourTables, DealCardByCardAndTurnThePlayersCardsAMomentLater) {
  constexpr double HALF_A_FLIGHT = 0.35 / 2;
  for (const auto& [table, variant, dealt, turned] :
       {std::tuple{"CrazyFourPoker", 0, 10, 5}, {"FourCardPoker", 0, 11, 6}, {TABLE, 2, 9, 3}}) {
    const lab::TempFolder data;
    PrepareStore(data,
                 [&](Store& store) { store.SetInt(PlayerPrefKey::GameVariantOption, variant); });
    RunApp({.table = table, .dataFolder = data.Path()}, [&](lab::Driver& app) {
      app.SetBankroll(1000);
      app.Tap("rebet");
      std::vector<double> setOff;
      std::vector<int> up;
      std::vector<double> turnedAt;
      const auto dealtAndTurned = [&] {
        const std::vector<const CardView*> cards = CardsOnScreen();
        while (setOff.size() < cards.size()) setOff.push_back(Clock::Time());
        for (const CardView* card : cards) {
          if ((card->IsTurning() || card->IsFaceShown()) &&
              std::ranges::count(up, card->ID()) == 0) {
            up.push_back(card->ID());
            turnedAt.push_back(Clock::Time());
          }
        }
        return static_cast<int>(up.size()) == turned;
      };
      SecondsUntil(app, dealtAndTurned);
      ASSERT_EQ(static_cast<int>(setOff.size()), dealt) << table << variant;
      ASSERT_EQ(static_cast<int>(up.size()), turned) << table << variant;
      for (size_t i = 1; i < setOff.size(); ++i) {
        EXPECT_NEAR(setOff[i] - setOff[i - 1], HALF_A_FLIGHT, 0.03) << table << variant << i;
      }
      EXPECT_NEAR(turnedAt[0] - setOff.back(), HALF_A_FLIGHT + 0.5, 0.03) << table << variant;
      for (size_t i = 1; i < turnedAt.size(); ++i) {
        EXPECT_NEAR(turnedAt[i] - turnedAt[i - 1], 0.3, 0.03) << table << variant << i;
      }
    });
  }
}

// Deals the player nothing against `dealer`, with the six-card bonus's card after them, and
// tells which card that is.
int DealNothingAgainst(lab::Driver& app, const char* dealer) {
  app.SetBankroll(1000);
  const int sixth = Ids("2d")[0];
  app.Cards(Alternately(Ids(NOTHING), Ids(dealer), {sixth}));
  app.Tap("rebet");
  app.Settle();
  return sixth;
}

// The dealer's cards are swept before the Six Card Bonus's card comes to the end of the player's
// row. 0.85 s after it turns, the six cards dim one by one and those that make the hand are framed,
// a tenth of a second a card; the hand is named half a second later.
TEST(BestFourTables, DimAndFrameTheSixCardHandCardByCard) {
  for (const auto& [table, dealer] :
       {std::pair{"FourCardPoker", "Qs Jh 8d 5c 2s 4h"}, {"CrazyFourPoker", "Qs Jh 8d 5c 2s"}}) {
    RunApp({.table = table}, [&](lab::Driver& app) {
      const int sixth = DealNothingAgainst(app, dealer);
      std::map<int, Vec2> dealt;
      for (const int id : Ids(dealer)) dealt[id] = CardPlace(id).value();
      app.Tap("fold");
      SecondsUntil(app, [&] {
        return std::ranges::any_of(CardsOnScreen(), [&](const CardView* card) {
          return card->ID() == sixth && (card->IsTurning() || card->IsFaceShown());
        });
      });
      // The dealer's cards have gone to the discards by then, and the card lies at the end of the
      // player's row.
      for (const auto& [id, place] : dealt) EXPECT_NE(CardPlace(id), place) << table << id;
      const Vec2 sixthAt = CardPlace(sixth).value();
      for (const int id : Ids(NOTHING)) {
        EXPECT_NEAR(CardPlace(id).value().y, sixthAt.y, 1) << table << id;
        EXPECT_LT(CardPlace(id).value().x, sixthAt.x) << table << id;
      }
      const Node name = BaseGameScene::Instance->Find("userHand");
      EXPECT_NEAR(SecondsUntil(app, [&] { return name.IsShown(); }), 0.85 + 12 * 0.1 + 0.5, 0.05)
          << table;
    });
  }
}

// The player's best four stays framed, and the card left out dimmed, while the dealer's cards are
// swept and the Six Card Bonus's card comes in; only the dimming of the six cards takes the frames.
TEST(BestFourTables, KeepTheBestFourFramedUntilTheSixCardsAreDimmed) {
  for (const auto& [table, dealer] :
       {std::pair{"FourCardPoker", "Qs Jh 8d 5c 2s 4h"}, {"CrazyFourPoker", "Qs Jh 8d 5c 2s"}}) {
    RunApp({.table = table}, [&](lab::Driver& app) {
      const int sixth = DealNothingAgainst(app, dealer);
      app.Tap("fold");
      const auto sixthIn = [&] {
        return std::ranges::any_of(CardsOnScreen(),
                                   [&](const CardView* card) { return card->ID() == sixth; });
      };
      SecondsUntil(app, sixthIn);
      for (const char* card : {"Ks", "Qd", "8h", "6c"}) {
        EXPECT_TRUE(CardFramed(Ids(card)[0], "userFrame")) << table << card;
      }
      EXPECT_FALSE(CardFramed(Ids("3s")[0], "userFrame")) << table;
    });
  }
}

// A raise of three antes is laid a stack at a time, a fifth of a second apart: at Four Card Poker
// at the table's pace, at Crazy Four whatever the speed.
TEST(BestFourTables, LayARaiseOfThreeAntesAStackAtATime) {
  const struct {
    const char* table;
    const char* raise;
    bool atPace;
  } CASES[] = {{"FourCardPoker", "raise3", true}, {"CrazyFourPoker", "play3", false}};
  for (const auto& [table, raise, atPace] : CASES) {
    for (const double slowest : {1.0, 1.5}) {
      RunApp({.table = table}, [&](lab::Driver& app) {
        app.SetBankroll(1000);
        app.Cards(Alternately(Ids("As Ad 9c 7h 3s"), Ids("Qs Jh 8d 5c 2s 4h")));
        app.Play({"chip2", "ok", "noBet", "noBet"});  // an ante of 10, a chip a stack
        while (BaseGameScene::Instance->GetGameSpeed() < slowest) app.Tap("speedPanel");
        const double speed = BaseGameScene::Instance->GetGameSpeed();
        const double gap = atPace ? 0.2 * speed : 0.2;
        app.Settle();
        const double start = Clock::Time();
        app.Tap(raise);  // the first stack sets off with the tap
        const double tapped = Clock::Time() - start;
        const std::vector<double> more =
            ChipsAppearing(app, [&] { return Clock::Time() - start > 2 * gap + 0.2; });
        ASSERT_EQ(more.size(), 2U) << table << " " << speed;
        EXPECT_NEAR(tapped + more[0], gap, 0.03) << table << " " << speed;
        EXPECT_NEAR(more[1] - more[0], gap, 0.03) << table << " " << speed;
      });
    }
  }
}

// No Flop Pineapple's raise of two antes stands as two stacks of one ante, laid 0.2 × speed apart.
TEST(FourCardPokerClient, NoFlopPineapplesRaiseStandsAsAStackForEachAnte) {
  AtTable(2, [](lab::Driver& app) {
    app.Play({"chip2", "ok", "noBet"});  // an ante of 10, a chip a stack
    app.Settle();
    app.Tap("discardConfirm");
    app.Settle();
    const double gap = 0.2 * BaseGameScene::Instance->GetGameSpeed();
    const double start = Clock::Time();
    app.Tap("raise2");  // the first stack sets off with the tap
    const double tapped = Clock::Time() - start;
    const std::vector<double> more =
        ChipsAppearing(app, [&] { return Clock::Time() - start > 2 * gap + 0.2; });
    ASSERT_EQ(more.size(), 1U);
    EXPECT_NEAR(tapped + more[0], gap, 0.03);
  });
}

// A hand's chips leave 1.5 s after a win's banner and 0.95 s after a loss's, and the table stands
// a second from then; at Crazy Four the Super Bonus follows, lost beside a lost hand and pushed
// beside a won one.
TEST(BestFourTables, AHandsTableStandsASecondAfterItsChips) {
  constexpr double SUPER_BONUS_LOST = 1.25 + 0.5, SUPER_BONUS_PUSHED = 1.25 + 2.35 + 0.5;
  const struct {
    const char* table;
    const char* dealer;
    const char* banner;
    double bannerToCards;
  } CASES[] = {
      {"FourCardPoker", "Ks Kh Kd 9d 2h 4d", "You lose", 0.95 + 1},
      {"FourCardPoker", "Ks Qh 8d 6c 2s 4d", "You win", 1.5 + 1},
      {"CrazyFourPoker", "Ks Kh Kd 9d 2h", "You lose", 0.95 + 1 + SUPER_BONUS_LOST},
      {"CrazyFourPoker", "Ks Qh 8d 6c 2s", "You win", 1.5 + 1 + SUPER_BONUS_PUSHED},
  };
  for (const auto& [table, dealer, banner, bannerToCards] : CASES) {
    RunApp({.table = table}, [&](lab::Driver& app) {
      app.SetBankroll(1000);
      app.Cards(Alternately(Ids("As Ad 9c 7h 3s"), Ids(dealer)));
      app.Play({"chip2", "ok", "noBet", "noBet"});
      app.Settle();
      app.Tap(std::string(table) == "FourCardPoker" ? "raise3" : "play3");
      SecondsUntil(app, [&] { return app.Shows(banner); });
      EXPECT_NEAR(SecondsUntil(app, CardsMoved()), bannerToCards, 0.1) << table << banner;
    });
  }
}

// The hands' names stay while their cards go to the pot.
TEST(BestFourTables, NameTheHandsUntilTheirCardsHaveGone) {
  for (const char* table : {"FourCardPoker", "CrazyFourPoker"}) {
    RunApp({.table = table}, [&](lab::Driver& app) {
      app.SetBankroll(1000);
      app.Cards(Alternately(Ids("As Ad 9c 7h 3s"), Ids("Ks Qh 8d 6c 2s 4d")));
      app.Play({"chip2", "ok", "noBet", "noBet"});
      app.Settle();
      app.Tap("fold");
      SecondsUntil(app, CardsMoved());
      const BaseGameScene& scene = *BaseGameScene::Instance;
      for (const char* name : {"userHand", "dealerHand"}) {
        EXPECT_TRUE(scene.Find(name).IsShown()) << table << name;
      }
      app.Settle();
      for (const char* name : {"userHand", "dealerHand"}) {
        EXPECT_FALSE(scene.Find(name).IsShown()) << table << name;
      }
    });
  }
}

// At Crazy Four the hand's banner stands until the six-card bonus or until the cards have gone,
// with the Super Bonus's words and amount clear of it; at Four Card Poker it goes with the hand's
// chips.
TEST(BestFourTables, KeepTheHandsBannerForAsLongAsEachTableSays) {
  const struct {
    const char* table;
    std::vector<std::string> bets;
    const char* player;
    bool sixCard;
    bool bannerUntilCardsGo;
  } CASES[] = {
      {"CrazyFourPoker", {"chip2", "ok", "noBet", "noBet"}, "Ks Kh Kd 9d 3s", false, true},
      {"CrazyFourPoker",
       {"chip2", "ok", "noBet", "enterBet", "chip2", "deal"},
       "Ks Kh Kd 9d 3s",
       true,
       false},
      {"FourCardPoker", {"chip2", "ok", "noBet", "noBet"}, "As Ad 9c 7h 3s", false, false},
  };
  for (const auto& [table, bets, player, sixCard, bannerUntilCardsGo] : CASES) {
    RunApp({.table = table}, [&](lab::Driver& app) {
      app.SetBankroll(1000);
      // Crazy Four deals the six-card bonus's card after the dealer's five, Four Card Poker's
      // dealer has six.
      const bool crazyFour = std::string(table) == "CrazyFourPoker";
      app.Cards(
          Alternately(Ids(player), Ids(crazyFour ? "Ac Qh 8d 6c 2s Kc" : "Ac Qh 8d 6c 2s 4d")));
      for (const std::string& bet : bets) app.Play({bet});
      app.Settle();
      app.Tap(crazyFour ? "play1" : "raise1");
      SecondsUntil(app, [&] { return app.Shows("You win"); });
      const auto cardsLeft = CardsMoved();
      int bothRead = 0;
      bool bannerWithSixCard = false;
      while (BaseGameScene::Instance->IsGamePlaying() &&
             (!cardsLeft() || (sixCard && !app.Shows("Six Card Bonus Win +510")))) {
        if (app.Shows("You win") && app.Shows("Super Bonus Win +30")) {
          ++bothRead;
          EXPECT_FALSE(ShownOnEachOther("winCaption", "resultPanel")) << table;
          EXPECT_FALSE(ShownOnEachOther("winPanel", "resultPanel")) << table;
        }
        if (app.Shows("Six Card Bonus Win +510")) bannerWithSixCard = app.Shows("You win");
        app.Wait(0.05);
      }
      EXPECT_EQ(bothRead > 0, crazyFour) << table << sixCard;
      EXPECT_FALSE(bannerWithSixCard);
      app.Wait(0.5);  // a banner taken away has faded by now
      EXPECT_EQ(app.Shows("You win"), bannerUntilCardsGo) << table << sixCard;
      app.Settle();
      EXPECT_FALSE(app.Shows("You win")) << table;
    });
  }
}

// A won hand lays the ante's winnings, a fifth of a second later the first of a pile for each ante
// of the Play, the others 0.15 s apart, and its banner 1.2 s after the ante's.
TEST(BestFourTables, LayTheAntesWinningsThenAPileForEachAnteOfThePlay) {
  for (const auto& [table, play] :
       {std::pair{"FourCardPoker", "raise3"}, std::pair{"CrazyFourPoker", "play3"}}) {
    RunApp({.table = table}, [&](lab::Driver& app) {
      app.SetBankroll(1000);
      app.Cards(Alternately(Ids("As Ad Ac 7h 4s"), Ids("Ks Kh 8d 6c 2s 3d")));
      app.Play({"chip2", "ok", "noBet", "noBet"});
      app.Settle();
      app.Tap(play);
      app.Wait(1);  // the Play's own chips
      const double start = Clock::Time();
      const std::vector<double> laid = ChipsAppearing(app, [&] { return app.Shows("You win"); });
      const double banner = Clock::Time() - start;
      const double speed = BaseGameScene::Instance->GetGameSpeed();
      ASSERT_EQ(laid.size(), 4U) << table;
      EXPECT_NEAR(laid[1] - laid[0], 0.2 * speed, 0.03) << table;
      EXPECT_NEAR(laid[2] - laid[1], 0.15 * speed, 0.03) << table;
      EXPECT_NEAR(laid[3] - laid[2], 0.15 * speed, 0.03) << table;
      EXPECT_NEAR(banner - laid[0], 1.2 * speed, 0.05) << table;
    });
  }
}

// A folded hand's chips go to the dealer at once, and the table stands a second before the cards
// go when the dealer's stay down.
TEST(BestFourTables, AFoldedHandsTableStandsASecondAfterItsChips) {
  for (const char* table : {"FourCardPoker", "CrazyFourPoker"}) {
    const lab::TempFolder data;
    PrepareStore(data, [&](Store& store) {
      const std::string name =
          std::string(table) == "FourCardPoker" ? "Four Card Poker" : "Crazy Four";
      store.SetInt(PlayerPrefKey::ShowCardAfterFoldOption + name, 0);
    });
    RunApp({.table = table, .dataFolder = data.Path()}, [&](lab::Driver& app) {
      app.SetBankroll(1000);
      app.Play({"chip2", "ok", "noBet", "noBet"});
      app.Settle();
      app.Tap("fold");
      EXPECT_NEAR(SecondsUntil(app, CardsMoved()), 1, 0.1) << table;
    });
  }
}

// Ace Up and Ace Baby share the wallet's second last bet, and Prime and the Six Card Bonus have
// their own: the first Rebet of a visit to Four Card Prime lays each where it was.
TEST(FourCardPokerClient, AFirstRebetReadsEachLastBetFromItsOwnSlot) {
  AtTable(1, [](lab::Driver& app) {
    app.Play({"chip2", "ok", "enterBet", "chip1", "ok", "enterBet", "chip3", "ok", "enterBet"});
    app.Play({"chip2", "chip2", "deal", "fold"});
    app.Settle();

    app.Open(TABLE);
    app.Settle();
    app.SetBankroll(1000);
    app.Cards(Alternately(Ids(NOTHING), Ids(WEAK_DEALER)));
    app.Tap("rebet");
    app.Wait(0.5);
    EXPECT_EQ(app.Bankroll(), 1000 - 2 - (10 + 5 + 25 + 20));  // the jackpot bet is 2
    EXPECT_TRUE(ComesToShow(app, "No Prime Win"));
  });
}

// The worked round on screen: the discard panel always marks one card, the first at the start. It
// springs open and fades out as it goes.
TEST(FourCardPokerClient, NoFlopPineappleDiscardsTheMarkedCardAndPaysAtOnce) {
  AtTable(2, [](lab::Driver& app) {
    app.Cards({40, 2, 44, 43, 33, 48, 14, 7, 36});
    app.Play({"chip2", "ok", "enterBet", "chip1"});
    app.Tap("deal");
    const Node panel = BaseGameScene::Instance->GetNode().Find("discardPanel");
    for (int step = 0; step < 600 && !panel.IsActive(); ++step) app.Wait(1.0 / 60);
    ASSERT_TRUE(panel.IsActive());
    EXPECT_LT(panel.Alpha(), 0.5);
    app.Settle();
    EXPECT_EQ(Count(app.Texts(), "DISCARD"), 1);
    EXPECT_EQ(Count(app.Texts(), "KEEP"), 2);
    app.Play({"discardCard2", "discardCard2"});
    EXPECT_EQ(Count(app.Texts(), "DISCARD"), 1);
    app.Tap("discardConfirm");
    app.Wait(0.25);
    EXPECT_TRUE(panel.IsActive());
    EXPECT_GT(panel.Alpha(), 0);
    EXPECT_LT(panel.Alpha(), 1);
    EXPECT_EQ(app.Bankroll(), 1000 - 15 + 200 + 5 * 5);
    EXPECT_TRUE(ComesToShow(app, "Ante Bonus Win +"));
    app.Settle();
    app.Tap("raise2");
    app.Settle();
    EXPECT_EQ(app.Bankroll(), 1000 + 250);
    EXPECT_EQ(StatController::FourCardPoker().Get(Stats::STRAIGHT_FLUSH, 2), 1);
  });
}

// No Flop Pineapple's dealer weighs its three ways to discard a frame each and chooses on the
// next, before its hand is shown: a fold's chips go three frames after the tap, and a raise's
// dealer cards turn three frames after the raise's pause. Either shows a frame after it starts.
TEST(FourCardPokerClient, NoFlopPineapplesDealerWeighsItsDiscardsAFrameEach) {
  constexpr double FRAME = 1.0 / 60;
  constexpr double SEEN = 3 * FRAME + FRAME;
  for (const bool raises : {false, true}) {
    const lab::TempFolder data;
    PrepareStore(data, [](Store& store) {
      store.SetInt(PlayerPrefKey::GameVariantOption, 2);
      store.SetInt(PlayerPrefKey::ShowCardAfterFoldOption + std::string("Four Card Poker"), 0);
    });
    RunApp({.table = TABLE, .dataFolder = data.Path()}, [&](lab::Driver& app) {
      app.SetBankroll(1000);
      app.Play({"chip2", "ok", "noBet"});
      app.Settle();
      app.Tap("discardConfirm");
      app.Settle();
      if (!raises) {
        const std::vector<double> setOff = ChipsSettingOffWithin(app, "fold", 0.5);
        ASSERT_FALSE(setOff.empty());
        EXPECT_NEAR(setOff.front(), SEEN, FRAME / 2);
        return;
      }
      app.Tap("raise2");
      const double turns = SecondsUntil(app, [] {
        return std::ranges::any_of(CardsOnScreen(),
                                   [](const CardView* card) { return card->IsTurning(); });
      });
      EXPECT_NEAR(turns, 1.55 + SEEN, FRAME / 2);
    });
  }
}

// No Flop Pineapple's hands stay framed as the dealer's was shown last: a won hand keeps the
// dealer's cards framed and the player's own cards dimmed through its winnings and banner.
TEST(FourCardPokerClient, NoFlopPineapplesWinLeavesTheDealersHandFramed) {
  AtTable(2, [](lab::Driver& app) {
    // Aces kept against the dealer's jack high over a board of king, eight and four.
    app.Cards(Ids("As 7h Ks Ac 9c 4c 2d Jd 8d"));
    app.Play({"chip3", "ok", "noBet"});
    app.Settle();
    app.Play({"discardCard2", "discardConfirm"});
    app.Settle();
    app.Tap("raise2");
    ASSERT_TRUE(ComesToShow(app, "High card"));
    ASSERT_TRUE(CardFramed(Ids("Jd")[0], "userFrame"));
    ASSERT_TRUE(ComesToShow(app, "You win"));
    for (const char* card : {"Jd", "9c"})
      EXPECT_TRUE(CardFramed(Ids(card)[0], "userFrame")) << card;
    for (const char* card : {"As", "Ac"})
      EXPECT_FALSE(CardFramed(Ids(card)[0], "userFrame")) << card;
  });
}

// The jackpot's option stays in the settings at every variant, but No Flop Pineapple takes no
// jackpot chips, whatever it says.
TEST(FourCardPokerClient, NoFlopPineappleKeepsTheJackpotOptionAndTakesNoJackpotBet) {
  AtTable(2, [](lab::Driver& app) {
    app.Settle();
    app.Tap("settings");
    app.Settle();
    EXPECT_TRUE(app.CanTap("optionJackpot"));
    EXPECT_FALSE(app.CanTap("optionSixCardBet"));
    app.Tap("close");
    app.Settle();
    app.Play({"chip2", "ok", "noBet"});
    app.Settle();
    EXPECT_EQ(app.Bankroll(), 1000 - 10);
  });
}

// A side bet's winnings stand as stacks of its stake, as many as their row holds, and the bonus
// paid on the ante as stacks of the ante in the open felt for winnings.
TEST(FourCardPokerClient, LaysSideBetAndBonusWinsAsStacksOfTheirStakes) {
  AtTable(0, [](lab::Driver& app) {
    app.Cards(Alternately(Ids("7s 7d 7c 2h 9s"), Ids(WEAK_DEALER)));
    app.Play({"chip2", "ok", "enterBet", "chip1", "ok"});
    app.Tap("noBet");
    app.Wait(0.5);
    ASSERT_TRUE(ComesToShow(app, "Ace Up Win +"));
    app.Wait(3.4);
    // The ante's stake, the Ace Up's, and seven stakes' winnings in the five stacks that fit.
    EXPECT_EQ(StacksWithin("chipLayer").size(), 2U + 5)
        << testing::PrintToString(StacksWithin("chipLayer"));
    app.Settle();
    app.Tap("raise1");
    ASSERT_TRUE(ComesToShow(app, "Bonus Win +"));
    app.Wait(3.4);
    EXPECT_EQ(StacksWithin("winChips").size(), 2U)
        << testing::PrintToString(StacksWithin("chipLayer"));
  });
}

// On the four-card scale three of a kind stands above a flush, and is counted as itself.
TEST(FourCardPokerClient, CountsAFourCardHandUnderItsOwnName) {
  AtTable(0, [](lab::Driver& app) {
    app.Cards(Alternately(Ids("7s 7d 7c 2h 9s"), Ids(WEAK_DEALER)));
    app.Play({"chip2", "ok", "noBet", "noBet"});
    app.Settle();
    app.Tap("raise1");
    EXPECT_TRUE(ComesToShow(app, "Bonus Win +"));
    app.Settle();
    EXPECT_EQ(app.Bankroll(), 1000 - 2 + 20 + 20);
    EXPECT_EQ(StatController::FourCardPoker().Get(Stats::THREE_OF_KIND, 0), 1);
    EXPECT_EQ(StatController::FourCardPoker().Get(Stats::FLUSH, 0), 0);
  });
}

// The side bets settled at the deal are shown on the dealt cards, before the jackpot and the
// hand's name. A lost bet's words fly in and leave by themselves, at once, 2.35 s after they
// arrive, though its chips have gone long before and the hand is named meanwhile.
TEST(FourCardPokerClient, ShowsTheAceUpBeforeNamingTheHand) {
  AtTable(0, [](lab::Driver& app) {
    app.Cards(Alternately(Ids(NOTHING), Ids(WEAK_DEALER)));
    app.Play({"chip2", "ok", "enterBet", "chip1", "ok"});
    app.Tap("noBet");
    app.Wait(1);  // the deal follows the last answer
    ASSERT_TRUE(ComesToShow(app, "No Ace Up Win"));
    EXPECT_FALSE(app.Shows("High card"));
    app.Wait(2.7);
    EXPECT_TRUE(app.Shows("No Ace Up Win"));
    EXPECT_TRUE(app.Shows("High card"));
    app.Wait(0.25);
    EXPECT_FALSE(app.Shows("No Ace Up Win"));
  });
}

// A side bet's words, won or lost, show at once above their place with their whole amount, drop
// into it over half a second with a little overshoot, and go at once 2.35 s after they arrive.
TEST(FourCardPokerClient, ASideBetsWordsDropIntoPlaceAndGoAWhileAfterTheyArrive) {
  const struct {
    const char* player;
    const char* caption;
    const char* words;
  } CASES[] = {
      {NOTHING, "loseCaption", "No Ace Up Win"},
      {"As Ad 9c 7h 3s", "winCaption", "Ace Up Win +"},
  };
  for (const auto& [player, name, words] : CASES) {
    AtTable(0, [&](lab::Driver& app) {
      app.Cards(Alternately(Ids(player), Ids(WEAK_DEALER)));
      app.Play({"chip2", "ok", "enterBet", "chip1", "ok"});
      app.Tap("noBet");
      const Text caption = Scenes::Root().Find<Text>(name);
      ExpectDropIntoPlace(app, caption, words);
      app.Wait(2.25);
      EXPECT_TRUE(caption.IsShown()) << words;
      app.Wait(0.2);
      EXPECT_FALSE(caption.IsShown()) << words;
    });
  }
}

// A variant chosen during a side bet's turn returns that bet's chips and asks for the new variant's
// first side bet; the ante stays.
TEST(FourCardPokerClient, ANewVariantAsksForItsOwnFirstSideBet) {
  AtTable(0, [](lab::Driver& app) {
    app.Play({"chip2", "ok", "enterBet", "chip1"});
    app.Play({"settings", "changeVariant", "tab1", "confirm", "close"});
    app.Settle();
    EXPECT_TRUE(app.CanTap("No Ace Baby"));
    EXPECT_TRUE(app.CanTap("Bet Ace Baby"));
    app.Play({"noBet", "noBet", "noBet"});
    app.Settle();
    EXPECT_EQ(app.Bankroll(), 1000 - 2 - 10);  // the jackpot bet is 2
  });
}

// Every side bet laid goes back at a change of variant, one the new variant offers too, and the
// new variant's side bets are asked from its first.
TEST(FourCardPokerClient, ANewVariantTakesBackEverySideBetLaid) {
  AtTable(0, [](lab::Driver& app) {
    app.Play({"chip2", "ok", "enterBet", "chip1", "ok", "enterBet", "chip1"});
    ASSERT_TRUE(app.CanTap("Deal"));
    app.Play({"settings", "changeVariant", "tab1", "confirm", "close"});
    app.Settle();
    const std::vector<std::string> texts = app.Texts();
    const auto bet = std::ranges::find(texts, "Bet");
    ASSERT_NE(bet, texts.end());
    EXPECT_EQ(*(bet + 1), "10");
    EXPECT_TRUE(app.CanTap("Bet Ace Baby"));
    EXPECT_FALSE(app.CanTap("Deal"));
  });
}

// With no side bet left to ask in the new variant, the hand is dealt on the ante.
TEST(FourCardPokerClient, ANewVariantWithNoSideBetToAskDealsOnTheAnte) {
  AtTable(2, [](lab::Driver& app) {
    app.Play({"settings", "Pocket Pair bet", "changeVariant", "Standard rule", "confirm", "close"});
    app.Play({"chip2", "ok", "enterBet", "chip1"});
    app.Play({"settings", "changeVariant", "No Flop Pineapple", "confirm", "close"});
    EXPECT_TRUE(BaseGameScene::Instance->IsGamePlaying());
    EXPECT_EQ(app.Bankroll(), 1000 - 10);
  });
}

// Crazy Four is the chooser's fourth entry, and is played at its own table.
TEST(FourCardPokerClient, TheChoosersCrazyFourOpensItsOwnTable) {
  AtTable(2, [](lab::Driver& app) {
    app.Play({"settings", "changeVariant", "tab3", "confirm"});
    app.Settle();
    EXPECT_EQ(app.Scene(), "CrazyFourPoker");
  });
}

// Each step of the betting is heard but the yes to the six-card bonus.
TEST(FourCardPokerClient, EntersTheSixCardBonusWithoutATapsSound) {
  AtTable(0, [](lab::Driver& app) {
    app.Wait(11);  // past the quiet start, so that every tap is heard
    app.Settle();
    app.Play({"chip2", "ok"});
    const auto heard = [&app](const char* tap) { return TapsHeard(app, tap, true); };
    EXPECT_EQ(heard("enterBet"), 1U);
    EXPECT_EQ(heard("noBet"), 1U);
    EXPECT_EQ(heard("enterBet"), 0U);
  });
}

// No Flop Pineapple's Discard is heard as it is tapped.
TEST(FourCardPokerClient, TheDiscardIsHeard) {
  AtTable(2, [](lab::Driver& app) {
    app.Wait(11);  // past the quiet start, so that every tap is heard
    app.Settle();
    app.Play({"chip2", "ok", "noBet"});
    app.Settle();
    EXPECT_EQ(TapsHeard(app, "discardConfirm"), 1U);
  });
}

// A yes to Crazy Four's Queen Up or Six Card Bonus is as quiet as the yes to Four Card Poker's
// six-card bonus; their No is heard.
TEST(BestFourTables, CrazyFoursYesToEitherSideBetMakesNoTapSound) {
  RunApp({.table = "CrazyFourPoker"}, [](lab::Driver& app) {
    app.SetBankroll(1000);
    app.Wait(11);  // past the quiet start, so that every tap is heard
    app.Settle();
    app.Play({"chip2", "ok"});
    const auto heard = [&app](const char* tap) { return TapsHeard(app, tap, true); };
    EXPECT_EQ(heard("enterBet"), 0U);  // the Queen Up
    EXPECT_EQ(heard("noBet"), 1U);
    EXPECT_EQ(heard("enterBet"), 0U);  // the Six Card Bonus
    EXPECT_EQ(heard("noBet"), 1U);
  });
}

// A raise that the bankroll cannot cover is refused without a tap's sound; one taken is heard.
TEST(BestFourTables, ARaiseIsHeardOnlyWhenItIsTaken) {
  for (const auto& [table, raise] :
       {std::pair{"FourCardPoker", "raise3"}, {"CrazyFourPoker", "play1"}}) {
    RunApp({.table = table}, [&](lab::Driver& app) {
      app.SetBankroll(1000);
      app.Wait(11);  // past the quiet start, so that every tap is heard
      app.Settle();
      app.Play({"chip2", "ok", "noBet", "noBet"});
      app.Settle();
      ExpectHeardOnlyWhenCovered(app, raise, 5, 1000);
      EXPECT_FALSE(app.CanTap(raise)) << table;
    });
  }
}

// A tie goes to the player: the win banner, counted as a win and as a draw.
TEST(FourCardPokerClient, PaysATieAsAWinAndCountsItAsADrawToo) {
  AtTable(0, [](lab::Driver& app) {
    app.Cards(Alternately(Ids("Ks Qd 8h 6c 3s"), Ids("Kd Qs 8c 6h 3d 2c")));
    app.Play({"chip2", "ok", "noBet", "noBet"});
    app.Settle();
    app.Tap("raise1");
    EXPECT_TRUE(ComesToShow(app, "You win 40"));
    app.Settle();
    EXPECT_EQ(app.Bankroll(), 1000 - 2 + 20);
    for (const Stat& stat : {Stats::ROUND, Stats::WIN, Stats::DRAW}) {
      EXPECT_EQ(StatController::FourCardPoker().Get(stat, 0), 1) << stat.suffix;
    }
  });
}

// The bet panel keeps the ante and the raise until the hand's bonus has been told, a lost side bet
// until the raise is asked for and a lost six-card stake until the cards have gone; a hand won,
// or pushed on the board, reaches the balance once its chips are home, and a Rebet's chips leave
// the balance as they are dealt. Each check waits for a text, or goes on from the last, and then
// reads both panels; -1 reads nothing.
TEST(FourCardPokerClient, TheBetPanelAndTheBalanceFollowEachStepOfTheHand) {
  struct Check {
    const char* shown;
    double wait;
    int bet;
    int balance;
  };
  const struct {
    const char* hand;
    int variant;
    std::vector<int> cards;
    std::vector<std::string> taps;
    std::string decision;
    std::vector<Check> checks;
  } hands[] = {
      // Three of a kind beaten at Four Card Prime: the ante comes back with the banner; the bad
      // beat's 50 is paid; only then does the bet panel let the 50 go.
      {"bad beat",
       1,
       Alternately(Ids("Ks Kc Kd 2h 5s"), Ids("As Ac Ad 3h 7s 9c")),
       {"chip3", "ok", "noBet", "noBet", "noBet"},
       "raise1",
       {{"Bad Beat Bonus +", 0, 50, 973}, {"", 7.5, 50, 1023}, {"", 2.5, 0, 1023}}},
      // A pair of kings against a queen high: 100 comes back a second after its chips set off.
      {"won",
       0,
       Alternately(Ids("Ks Kc 9d 2h 5s"), Ids("Qs Jc 8d 3h 7s 4c")),
       {"chip3", "ok", "noBet", "noBet"},
       "raise1",
       {{"You win", 2.2, 50, 948}, {"", 1, 0, 1048}}},
      // A fold keeps its ante while the dealer's hand is shown; the lost six-card stake stays
      // until the cards are gone.
      {"fold",
       0,
       Alternately(Ids(NOTHING), Ids("As Ac Ad 3h 7s 9c"), Ids("2d")),
       {"chip3", "ok", "noBet", "enterBet", "chip2", "deal"},
       "fold",
       {{"", 3, 35, 963}, {"No Six Card Win", 2, 10, 963}, {"", 1.5, 10, 963}}},
      // A lost Ace Up stays until the raise is asked for.
      {"Ace Up",
       0,
       Alternately(Ids(NOTHING), Ids(WEAK_DEALER)),
       {"chip3", "ok", "enterBet", "chip2", "ok"},
       "noBet",
       {{"No Ace Up Win", 2, 35, 963}, {"Raise 1×", 0.6, 25, 963}}},
      // A push on the board: the 75 laid come back a second after their chips.
      {"push",
       2,
       {Ids("Ah")[0], Ids("As")[0], Ids("Qd")[0], Ids("8h")[0], Ids("8s")[0], Ids("Jc")[0],
        Ids("2c")[0], Ids("3c")[0], Ids("5h")[0]},
       {"chip3", "ok", "noBet", "discardCard2", "discardConfirm"},
       "raise2",
       {{"Push", 1.6, 75, 925}, {"", 1, 0, 1000}}},
      // Rebet's chips are on the bet panel at once, and leave the balance at the deal.
      {"rebet",
       0,
       {},
       {"chip3", "ok", "noBet", "noBet", "fold"},
       "rebet",
       {{"", 0.4, -1, 973}, {"", 0.6, 25, 946}}},
  };
  for (const auto& hand : hands) {
    AtTable(hand.variant, [&hand](lab::Driver& app) {
      app.Cards(hand.cards);
      for (const std::string& tap : hand.taps) {
        app.Tap(tap);
        app.Settle();
      }
      app.Tap(hand.decision);
      for (const Check& check : hand.checks) {
        if (*check.shown) {
          ASSERT_TRUE(ComesToShow(app, check.shown)) << hand.hand;
        }
        app.Wait(check.wait);
        if (check.bet >= 0) {
          EXPECT_EQ(PanelAmount("currentBetPanel"), check.bet) << hand.hand;
        }
        EXPECT_EQ(PanelAmount("userMoneyPanel"), check.balance) << hand.hand << check.shown;
      }
    });
  }
}

// Clear's pending buttons die with the phase that asked for them, and a Rebet that the bankroll
// refuses after an automatic rebet leaves the player at the ante with chips to bet.
TEST(FourCardPokerClient, PendingButtonsDieWithTheirPhaseAndARefusedRebetReturnsToTheAnte) {
  AtTable(0, [](lab::Driver& app) {
    app.Play({"chip2", "clear", "chip2", "ok"});
    app.Wait(1);
    EXPECT_TRUE(app.CanTap("enterBet"));
    EXPECT_FALSE(app.CanTap("rebet"));
    EXPECT_FALSE(app.CanTap("lastBet"));

    app.Play({"noBet", "noBet"});
    app.Play({"settings", "Auto rebet", "close"});
    app.Settle();
    app.Tap("fold");
    app.SetBankroll(5);
    app.Settle();
    if (app.CanTap("dialogOk")) app.Tap("dialogOk");
    EXPECT_TRUE(app.CanTap("chip1"));
    EXPECT_FALSE(BaseGameScene::Instance->IsGamePlaying());
  });
}

// The rows that the side bets lit at the deal stay lit while the player decides, each beside the
// other, until the round ends. A lost side bet lights no row.
TEST(FourCardPokerClient, KeepsTheSideBetsPayRowsLitUntilTheRoundEnds) {
  // A pair of aces pays Ace Baby; five red cards pay Prime, black and red cards lose it.
  for (const auto& [dealt, lit] : {std::pair{"Ah Ad 8h 6d 3h", 2}, {"As Ad 8h 6c 3s", 1}}) {
    AtTable(1, [&](lab::Driver& app) {
      app.Cards(Alternately(Ids(dealt), Ids(WEAK_DEALER)));
      app.Play({"chip2", "ok", "enterBet", "chip1", "ok", "enterBet", "chip1", "ok"});
      app.Tap("noBet");
      app.Settle();
      ASSERT_TRUE(app.CanTap("fold"));
      EXPECT_EQ(LitPayRows(), lit) << dealt;
      app.Tap("fold");
      app.Settle();
      EXPECT_EQ(LitPayRows(), 0);
    });
  }
}

// Ace Up lost on a pair of kings lights no row.
TEST(FourCardPokerClient, ALostSideBetLightsNoPayRow) {
  AtTable(0, [](lab::Driver& app) {
    app.Cards(Alternately(Ids("Ks Kd 8h 6c 3s"), Ids(WEAK_DEALER)));
    app.Play({"chip2", "ok", "enterBet", "chip1", "ok", "noBet"});
    app.Settle();
    ASSERT_TRUE(app.CanTap("fold"));
    EXPECT_EQ(LitPayRows(), 0);
  });
}

// The marker stays on the last side bet asked for while the cards come, and on the raise from the
// decision until the round ends.
TEST(FourCardPokerClient, TheMarkerStaysOnItsSpotThroughTheDealAndTheShowdown) {
  AtTable(0, [](lab::Driver& app) {
    const auto lit = [] {
      return MarkedSpot({"anteSpot", "aceUpSpot", "sixCardSpot", "raiseSpot"});
    };
    app.Cards(Alternately(Ids(NOTHING), Ids(WEAK_DEALER)));
    app.Play({"chip2", "ok", "noBet"});
    app.Tap("noBet");
    app.Wait(1);
    EXPECT_EQ(lit(), "sixCardSpot");
    app.Settle();
    EXPECT_EQ(lit(), "raiseSpot");
    app.Tap("raise1");
    app.Wait(3);
    EXPECT_EQ(lit(), "raiseSpot");
    app.Settle();
    EXPECT_EQ(lit(), "anteSpot");
  });
}

// The row that lights, or the side bet lost, takes the pay list to its section's place, where the
// section stands whole: Ace Up, Ace Baby and No Flop Pineapple's ante bonus at the top, the
// Standard ante bonus a little below it, Prime under Ace Baby's foot, the bad beat and the copy
// bonus under Prime, and Pocket Pair at the bottom from four jacks on, else at the top. Where the
// place would leave the lit row out of sight the list goes to the row instead (no place below).
TEST(FourCardPokerClient, ScrollsThePaysToEachSectionsPlace) {
  const auto InTurn = [](const char* player, const char* dealer, const char* board) {
    std::vector<int> cards;
    for (size_t i = 0; i < 3; ++i) {
      for (const char* hand : {player, dealer, board}) cards.push_back(Ids(hand)[i]);
    }
    return cards;
  };
  const struct {
    int variant;
    std::vector<int> cards;
    std::vector<std::string> taps;
    const char* words;  // shown as the row lights, or as the bet is lost
    std::optional<double> place;
  } CASES[] = {
      {0,
       Alternately(Ids("As Ad 9c 7h 3s"), Ids(WEAK_DEALER)),
       {"chip2", "ok", "enterBet", "chip1", "ok", "noBet"},
       "Ace Up Win +",
       0},
      {0,
       Alternately(Ids("7s 7d 7c 2h 9s"), Ids(WEAK_DEALER)),
       {"chip2", "ok", "noBet", "noBet", "raise1"},
       "Bonus Win +",
       0.02},
      {1,
       Alternately(Ids("As Ad 8h 6c 3s"), Ids(WEAK_DEALER)),
       {"chip2", "ok", "enterBet", "chip1", "ok", "noBet", "noBet"},
       "Ace Baby Win +",
       0},
      {1,
       Alternately(Ids("Ah Kd 8h 6d 3h"), Ids(WEAK_DEALER)),
       {"chip2", "ok", "noBet", "enterBet", "chip1", "ok", "noBet"},
       "Prime Win +",
       0.12},
      {1,
       Alternately(Ids(NOTHING), Ids(WEAK_DEALER)),
       {"chip2", "ok", "noBet", "enterBet", "chip1", "ok", "noBet"},
       "No Prime Win",
       0.12},
      {1,
       Alternately(Ids("7s 7d 7c 2h 9s"), Ids("Ks Kd Kc Kh 2s 4h")),
       {"chip2", "ok", "noBet", "noBet", "noBet", "raise1"},
       "Bad Beat Bonus +",
       0.69},
      {1,
       Alternately(Ids("7s 7d 7c 2h 9s"), Ids(WEAK_DEALER)),
       {"chip2", "ok", "noBet", "noBet", "noBet", "raise1"},
       "Copy bonus Win +",
       0.69},
      // A card to the player, one to the dealer and one to the board, three times; the player's
      // first card is thrown away.
      {2,
       InTurn("2d 9h 4h", "2h 8d Qs", "Kh 7h 3c"),
       {"chip2", "ok", "noBet", "discardConfirm"},
       "Ante Bonus Win +",
       0},
      {2,
       InTurn("Kd 5s 5c", "2h 8d Qs", "Ah Jc 3d"),
       {"chip2", "ok", "enterBet", "chip1", "deal", "discardConfirm"},
       "Pocket Pair Win +",
       1},
      {2,
       InTurn("2d Js Jc", "2h 8d Qs", "Jh 7c 3d"),
       {"chip2", "ok", "enterBet", "chip1", "deal", "discardConfirm"},
       "Pocket Pair Win +",
       std::nullopt},
      {2,
       InTurn("Kd 5s 6c", "2h 8d Qs", "Ah Jc 3d"),
       {"chip2", "ok", "enterBet", "chip1", "deal", "discardConfirm"},
       "No Pocket Pair Win",
       1},
  };
  for (const auto& [variant, cards, taps, words, place] : CASES) {
    AtTable(variant, [&](lab::Driver& app) {
      app.Cards(cards);
      for (const std::string& tap : taps) {
        app.Settle();
        app.Tap(tap);
      }
      for (int step = 0; step < 300 && !app.Shows(words); ++step) app.Wait(0.1);
      ASSERT_TRUE(app.Shows(words)) << words;
      app.Wait(1);
      const ScrollView list(BaseGameScene::Instance->Find("payList"));
      std::optional<Node> lit;
      for (const Node& group : list.Find("content").Children()) {
        const std::vector<Node> rows = group.Children();  // after the heading
        for (size_t i = 1; i < rows.size(); ++i) {
          if (rows[i].Get("won").AsBool()) lit = rows[i];
        }
      }
      if (words[0] == 'N') {
        EXPECT_FALSE(lit) << words;
      } else {
        ASSERT_TRUE(lit) << words;
        const double fromMiddle = std::abs(lit->WorldPosition().y - list.WorldPosition().y);
        EXPECT_LE(fromMiddle + lit->Size().y / 2, list.Size().y / 2 + 0.5) << words;
      }
      EXPECT_NEAR(list.Fraction(), place ? *place : list.FractionOf(*lit), 0.005) << words;
    });
  }
}

}  // namespace
}  // namespace quenby
