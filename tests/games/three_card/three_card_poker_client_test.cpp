#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "app/sound/audio_name.h"
#include "app/store/player_pref_key.h"
#include "app/wallet/user_controller.h"
#include "app/widgets/card_view.h"
#include "cards/card_text.h"
#include "engine/core/clock.h"
#include "engine/ui/scenes.h"
#include "games/three_card/three_card_poker/three_card_poker_records.h"
#include "lab/screen.h"
#include "services/analytics/anal_manager.h"
#include "services/analytics/analytics_client.h"
#include "stats/stat_controller.h"
#include "support/app_test.h"
#include "support/table_probes.h"
#include "table/scene/base_game_scene.h"

namespace quenby {
namespace {

using enum ThreeCardPokerVariant;
using testing::Contains;
using testing::Not;

constexpr char TABLE[] = "ThreeCardPoker";

// A table's own options are stored under keys that name it.
std::pair<std::string, int> Stored(const char* key, int value) {
  return {std::string(key) + "Three Card Poker", value};
}

void AtTable(ThreeCardPokerVariant variant, const std::function<void(lab::Driver&)>& body,
             const std::vector<std::pair<std::string, int>>& stored = {}) {
  const lab::TempFolder data;
  PrepareStore(data, [&](Store& store) {
    store.SetInt(PlayerPrefKey::GameVariantOption, static_cast<int>(variant));
    for (const auto& [key, value] : stored) store.SetInt(key, value);
  });
  RunApp({.table = TABLE, .dataFolder = data.Path()}, [&](lab::Driver& app) {
    app.SetBankroll(1000);
    body(app);
  });
}

// Whether the text comes up before the hand ends or waits for the player.
bool ComesToShow(lab::Driver& app, const std::string& text) {
  for (int step = 0; step < 300 && !app.Shows(text); ++step) app.Wait(0.1);
  return app.Shows(text);
}

// An ante of 25, or of the given chip, and no side bet.
void DealAnte(lab::Driver& app, const CardIds& cards, const char* chip = "chip3") {
  app.Cards(cards);
  app.Play({chip, "ok", "noBet", "noBet"});
}

// The banner and the count compare the hands, whatever the main bets are paid.
TEST(ThreeCardPokerClient, TheBannerComparesTheHands) {
  const struct {
    ThreeCardPokerVariant variant;
    const char* cards;
    const char* banner;
    Stat counted;
    int net;
    const char* blind = "";
  } cases[] = {
      // A losing hand still wins its ante against a dealer who does not qualify.
      {Standard, "9s 5c 2d  Js 7h 3c", "You lose", Stats::LOSE, 25},
      {FaceUp, "9s 5c 2d  Js 7h 3c", "You lose", Stats::LOSE, 0},
      // A tie pushes the ante and the Play and loses the Blind.
      {Ultimate, "Ks 5c 2d  Kh 5h 2c", "Push", Stats::DRAW, -25, "No Blind Win"},
      {Ultimate, "Qs Jc 2d  Js 7h 3c", "You win 75", Stats::WIN, 25, "Blind push"},
      {Ultimate, "4s 5c 6d  Js 7h 3c", "You win 75", Stats::WIN, 75, "Blind Win +75"},
  };
  for (const auto& [variant, cards, banner, counted, net, blind] : cases) {
    AtTable(variant, [&](lab::Driver& app) {
      DealAnte(app, Ids(cards));
      app.Tap("play");
      EXPECT_TRUE(ComesToShow(app, banner)) << cards;
      EXPECT_TRUE(!*blind || ComesToShow(app, blind)) << cards;
      app.Settle();
      EXPECT_EQ(app.Bankroll(), 1000 - 2 + net) << cards;  // the Face Up fee rounds to 0
      const int shown = static_cast<int>(variant);
      for (const Stat stat : {Stats::WIN, Stats::LOSE, Stats::DRAW}) {
        EXPECT_EQ(StatController::ThreeCardPoker().Get(stat, shown),
                  stat.suffix == counted.suffix ? 1 : 0)
            << cards;
      }
    });
  }
}

// Seconds from when the text shows until the first card leaves for the pot.
double TimeFromTextToPot(lab::Driver& app, const char* text) {
  for (int step = 0; step < 3000 && !app.Shows(text); ++step) app.Wait(0.01);
  if (!app.Shows(text)) return -1;
  return SecondsUntil(app, CardsMoved());
}

// A won Blind's words give its winnings with its stake at once, in short: an ante of 100 on a mini
// royal, "Blind Win +10.1K".
TEST(ThreeCardPokerClient, TellsAWonBlindInShort) {
  AtTable(Ultimate, [](lab::Driver& app) {
    app.Cards(Ids("As Ks Qs  Jh 7h 3c"));
    app.Play({"chip4", "ok", "noBet", "noBet"});
    app.Tap("play");
    std::string first;
    for (int step = 0; step < 3000 && first.empty(); ++step) {
      for (const std::string& text : app.Texts()) {
        if (text.starts_with("Blind Win")) first = text;
      }
      app.Wait(0.01);
    }
    EXPECT_EQ(first, "Blind Win +10.1K");
  });
}

// A lost or returned Blind's words stand 1.8 s; the cards go 1.35 s after a lost Blind's chips
// reach the dealer, 0.85 s after a returned one's set off home.
TEST(ThreeCardPokerClient, TheBlindsResultStandsBeforeTheCardsGo) {
  const struct {
    const char* cards;
    const char* text;
    double seconds;
  } cases[] = {
      {"Ks 5c 2d  Kh 5h 2c", "No Blind Win", 1.8 + 1.35},
      {"Qs Jc 2d  Js 7h 3c", "Blind push", 1.8 + 0.85},
  };
  for (const auto& [cards, text, seconds] : cases) {
    AtTable(Ultimate, [&](lab::Driver& app) {
      DealAnte(app, Ids(cards));
      app.Tap("play");
      EXPECT_NEAR(TimeFromTextToPot(app, text), seconds, 0.05) << text;
    });
  }
}

// A lost bet's words fade in over 0.75 s and go at once, but for the lost Blind's, which fade out
// as slowly.
TEST(ThreeCardPokerClient, ALostBetsWordsFadeInSlowly) {
  AtTable(Ultimate, [](lab::Driver& app) {
    // King high against king high: the Pair Plus loses at the deal, the Blind at the tie.
    app.Cards(Ids("Ks 5c 2d  Kh 5h 2c"));
    app.Play({"chip3", "ok", "enterBet", "chip2", "ok"});
    app.Tap("noBet");
    const Node caption = BaseGameScene::Instance->GetNode().Find("loseCaption");
    const struct {
      const char* words;
      double fadeOut;
    } LOSSES[] = {{"Pair Plus lose", 0}, {"No Blind Win", 0.75}};
    for (const auto& loss : LOSSES) {
      SCOPED_TRACE(loss.words);
      if (std::string(loss.words) == "No Blind Win") {
        SecondsUntil(app, [&] { return app.CanTap("play"); });
        app.Tap("play");
      }
      SecondsUntil(app, [&] { return app.Shows(loss.words); });
      EXPECT_NEAR(SecondsUntil(app, [&] { return caption.Alpha() == 1; }), 0.75, 0.03);
      EXPECT_NEAR(FadeOutTime(app, "loseCaption", loss.words), loss.fadeOut, 0.03);
    }
  });
}

// After a played hand the hands' names stand a while beside the Six Card, before its own comes;
// at hold'em they make way at once.
TEST(ThreeCardPokerClient, APlayedHandsNamesStandBeforeTheSixCard) {
  for (const auto& [variant, standing] : {std::pair{Standard, true}, {Holdem3Card, false}}) {
    AtTable(variant, [variant, standing](lab::Driver& app) {
      app.Cards(variant == Standard ? Ids("4s 5c 6d  Qs 7h 3c") : Ids("4s 5c  Qs 7h  6d 9h 2c"));
      app.Play({"chip3", "ok", "noBet"});
      if (variant == Holdem3Card) app.Play({"noBet"});
      app.Play({"enterBet", "chip2", "deal"});
      if (variant == Holdem3Card) app.Play({"raise"});
      app.Tap(variant == Standard ? "play" : "check");
      const auto won = [&app] {
        return std::ranges::any_of(
            app.Texts(), [](const std::string& text) { return text.starts_with("You win"); });
      };
      for (int step = 0; step < 300 && !won(); ++step) app.Wait(0.05);
      ASSERT_TRUE(won());
      for (int step = 0; step < 100 && won(); ++step) app.Wait(0.05);
      app.Wait(1);
      EXPECT_EQ(Scenes::Root().Find("userHand").IsShown(), standing);
    });
  }
}

// Once the hands have made way, the six cards go dark a tenth of a second apart, and then those of
// the six-card hand are framed a tenth apart; the hand is named 0.55 s after the last card. At
// hold'em the dealer's second card is none of the six, and keeps its frame.
TEST(ThreeCardPokerClient, TellsTheSixCardHandCardByCard) {
  const auto isFramed = [](const CardView* card) {
    return card->GetNode().Find("userFrame").IsActive() ||
           card->GetNode().Find("enemyFrame").IsActive();
  };
  const auto framed = [&] { return std::ranges::count_if(CardsOnScreen(), isFramed); };
  const auto named = [] { return Scenes::Root().Find("userHand").IsShown(); };
  AtTable(Standard, [&](lab::Driver& app) {
    app.Cards(Ids("4s 5c 6d  Qs 7h 3c"));
    app.Play({"chip3", "ok", "noBet", "enterBet", "chip2", "deal"});
    app.Tap("play");
    // The frames of the hands fade over half a second of the 1.05 s rest that follows.
    SecondsUntil(app, [&] { return framed() == 0; });
    EXPECT_NEAR(SecondsUntil(app, [&] { return framed() > 0; }), 1.05 - 0.5 + 6 * 0.1, 0.03);
    EXPECT_NEAR(SecondsUntil(app, [&] { return framed() > 1; }), 0.1, 0.03);
    EXPECT_FALSE(named());
    EXPECT_NEAR(SecondsUntil(app, named), 5 * 0.1 + 0.55, 0.03);
  });
  AtTable(Holdem3Card, [&](lab::Driver& app) {
    app.Cards(Ids("4s 5c  Qs Kh  6d 7h 3c"));
    app.Play({"chip3", "ok", "noBet", "noBet", "enterBet", "chip2", "deal", "raise"});
    app.Tap("check");
    SecondsUntil(app, [&] { return app.Shows("Six Card win"); });
    ASSERT_TRUE(app.Shows("Six Card win"));
    const std::vector<const CardView*> cards = CardsOnScreen();
    const auto second = std::ranges::find(cards, Ids("Kh")[0], &CardView::ID);
    ASSERT_NE(second, cards.end());
    EXPECT_TRUE(isFramed(*second));
  });
}

// Betting opens as long after the cards set off for the pot as at Three Card Rummy, which rests a
// fifth of a second once they are swept.
TEST(ThreeCardPokerClient, BettingOpensAMomentAfterTheCardsAreSwept) {
  const auto sweepToBetting = [](lab::Driver& app) {
    app.Tap("fold");
    SecondsUntil(app, CardsMoved());
    return SecondsUntil(app, [&app] { return app.CanTap("lastBet"); });
  };
  AtTable(Standard, [&](lab::Driver& app) {
    DealAnte(app, Ids("9s 5c 2d  Js 7h 3c"));
    const double poker = sweepToBetting(app);
    app.Open("ThreeCardRummy");
    app.Settle();
    app.Cards(Ids("9s 5c 2d  Js 7h 3c"));
    app.Play({"chip3", "ok", "noBet", "noBet", "noBet"});
    EXPECT_NEAR(poker, sweepToBetting(app), 0.03);
  });
}

// The chips and the money come a fifth of a second in, together, and the ante is asked for 1.25 s
// after them.
TEST(ThreeCardPokerClient, OpensAtItsOwnPace) {
  const lab::TempFolder data;
  RunApp({.dataFolder = data.Path()}, [](lab::Driver& app) {
    app.Open(TABLE);
    EXPECT_NEAR(SecondsUntil(app, [&] { return app.CanTap("lastBet"); }), 0.2 + 1.25, 0.05);
  });
}

// With side bets only, the opening passes the ante by as its OK would, and Pair Plus is asked half
// a second later.
TEST(ThreeCardPokerClient, WithSideBetsOnlyOpensOnPairPlusAfterItsPause) {
  const lab::TempFolder data;
  PrepareStore(data, [](Store& store) {
    const auto& [key, value] = Stored(PlayerPrefKey::SideBetOnly, 1);
    store.SetInt(key, value);
  });
  RunApp({.dataFolder = data.Path()}, [](lab::Driver& app) {
    app.Open(TABLE);
    EXPECT_NEAR(SecondsUntil(app, [&] { return app.CanTap("enterBet"); }), 0.2 + 1.25 + 0.5, 0.05);
  });
}

// Each row is dealt a tenth of a second a card, and rests 0.3 s before the next; the player's
// cards turn once the last row has rested.
TEST(ThreeCardPokerClient, DealsEachRowAndRestsBeforeTurningThePlayersCards) {
  const struct {
    ThreeCardPokerVariant variant;
    const char* cards;
    std::vector<std::string> noBets;
    double seconds;
  } cases[] = {
      {Standard, "4s 5c 6d  Qs 7h 3c", {"noBet", "noBet"}, 0.3 + 0.3 + 0.3 + 0.3},
      {Holdem3Card,
       "4s 5c  Qs 7h  6d 9h 2c",
       {"noBet", "noBet", "noBet"},
       0.2 + 0.3 + 0.3 + 0.3 + 0.2 + 0.3},
  };
  for (const auto& [variant, cards, noBets, seconds] : cases) {
    AtTable(variant, [&](lab::Driver& app) {
      app.Cards(Ids(cards));
      app.Play({"chip3", "ok"});
      for (size_t at = 0; at + 1 < noBets.size(); ++at) app.Play({noBets[at]});
      app.Tap(noBets.back());
      SecondsUntil(app, [] { return !CardsOnScreen().empty(); });
      const double turns = SecondsUntil(app, [] {
        return std::ranges::any_of(CardsOnScreen(),
                                   [](const CardView* card) { return card->IsTurning(); });
      });
      EXPECT_NEAR(turns, seconds, 0.03) << cards;
    });
  }
}

// The player's cards turn a fifth of a second apart, and the card that turns after them, the
// board's first at hold'em or the dealer's first at Face Up, a fifth of a second after the last.
TEST(ThreeCardPokerClient, TheCardAfterThePlayersTurnsAFifthOfASecondAfterTheirLast) {
  const struct {
    ThreeCardPokerVariant variant;
    const char* cards;
    int noBets;
    std::vector<const char*> turns;
  } cases[] = {
      {Holdem3Card, "4s 5c  Qs 7h  6d 9h 2c", 3, {"4s", "5c", "6d"}},
      {FaceUp, "4s 5c 6d  Qs 7h 3c", 2, {"4s", "5c", "6d", "Qs"}},
  };
  for (const auto& [variant, cards, noBets, turns] : cases) {
    AtTable(variant, [&](lab::Driver& app) {
      app.Cards(Ids(cards));
      app.Play({"chip3", "ok"});
      for (int at = 0; at + 1 < noBets; ++at) app.Play({"noBet"});
      app.Tap("noBet");
      const auto turning = [](const char* card) {
        return [id = Ids(card)[0]] {
          return std::ranges::any_of(CardsOnScreen(), [id](const CardView* view) {
            return view->ID() == id && view->IsTurning();
          });
        };
      };
      SecondsUntil(app, turning(turns[0]));
      for (size_t at = 1; at < turns.size(); ++at) {
        EXPECT_NEAR(SecondsUntil(app, turning(turns[at])), 0.2, 0.03) << cards << " " << turns[at];
      }
    });
  }
}

// The dealt hand's cards are framed one by one, a fifth of a second apart. At hold'em the hand is
// told in full, and the decision comes 0.75 s after.
TEST(ThreeCardPokerClient, FramesTheHandsCardsOneByOne) {
  const auto framed = [] {
    return std::ranges::count_if(CardsOnScreen(), [](const CardView* card) {
      return card->GetNode().Find("userFrame").IsActive();
    });
  };
  AtTable(Standard, [&](lab::Driver& app) {
    app.Cards(Ids("4s 5c 6d  Qs 7h 3c"));
    app.Play({"chip3", "ok", "noBet"});
    app.Tap("noBet");
    SecondsUntil(app, [&] { return framed() > 0; });
    EXPECT_EQ(framed(), 1);
    EXPECT_NEAR(SecondsUntil(app, [&] { return framed() > 1; }), 0.2, 0.02);
    EXPECT_NEAR(SecondsUntil(app, [&] { return framed() > 2; }), 0.2, 0.02);
  });
  AtTable(Holdem3Card, [&](lab::Driver& app) {
    app.Cards(Ids("4s 5c  Qs 7h  6d 9h 2c"));
    app.Play({"chip3", "ok", "noBet", "noBet"});
    app.Tap("noBet");
    SecondsUntil(app, [&] { return framed() > 0; });
    EXPECT_NEAR(SecondsUntil(app, [&app] { return app.CanTap("raise"); }), 3 * 0.2 + 0.75, 0.03);
  });
}

// At hold'em the player's cards are not framed again once the dealer's hand is shown, won or not.
TEST(ThreeCardPokerClient, AHoldemWinLeavesThePlayersCardsAsTheyLie) {
  AtTable(Holdem3Card, [](lab::Driver& app) {
    app.Cards(Ids("4s 5c  Qs 7h  6d 9h 2c"));
    app.Play({"chip3", "ok", "noBet", "noBet", "noBet", "raise"});
    app.Tap("check");
    const auto won = [&app] {
      return std::ranges::any_of(
          app.Texts(), [](const std::string& text) { return text.starts_with("You win"); });
    };
    SecondsUntil(app, won);
    ASSERT_TRUE(won());
    app.Wait(0.5);
    EXPECT_EQ(std::ranges::count_if(CardsOnScreen(),
                                    [](const CardView* card) {
                                      return card->GetNode().Find("userFrame").IsActive();
                                    }),
              0);
  });
}

// A change of variant reaches the pay table a fifth of a second later.
TEST(ThreeCardPokerClient, ThePayTableFollowsAChangeOfVariantAFifthOfASecondLater) {
  AtTable(Standard, [](lab::Driver& app) {
    app.Play({"settings", "changeVariant", "Three Card Hold'em"});
    app.Tap("confirm");
    const auto holdemRows = [&app] { return app.Shows("A-K suited"); };
    EXPECT_FALSE(holdemRows());
    EXPECT_NEAR(SecondsUntil(app, holdemRows), 0.2, 0.03);
  });
}

// The table opens with its own variant's pay rows, with no other variant's shown meanwhile.
TEST(ThreeCardPokerClient, OpensWithItsOwnVariantsPayRows) {
  const struct {
    ThreeCardPokerVariant variant;
    const char* shown;
    const char* hidden;
  } cases[] = {{Standard, "Ante Bonus", "Blind"}, {Holdem3Card, "Pair Suited", "Pair Plus"}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.shown);
    const lab::TempFolder data;
    PrepareStore(data, [&](Store& store) {
      store.SetInt(PlayerPrefKey::GameVariantOption, static_cast<int>(each.variant));
    });
    // Read from the first frame on, before the table settles.
    InOwnProcess([&] {
      lab::Driver app({.table = TABLE, .dataFolder = data.Path()});
      for (int frame = 0; frame < 10; ++frame) {
        EXPECT_TRUE(app.Shows(each.shown)) << frame;
        EXPECT_FALSE(app.Shows(each.hidden)) << frame;
        app.Wait(0.05);
      }
    });
  }
}

// The winnings lie beside the bets a second before the banner comes, and stay until it has gone.
TEST(ThreeCardPokerClient, PaysTheHandBeforeItsBanner) {
  AtTable(Standard, [](lab::Driver& app) {
    DealAnte(app, Ids("4s 5c 6d  Qs 7h 3c"));  // a straight against a queen
    app.Tap("play");
    app.Wait(0.5);
    const int staked = lab::ChipsShown();
    double paidAt = -1;
    double time = 0;
    for (; time < 20 && !app.Shows("You win"); time += 0.1) {
      if (paidAt < 0 && lab::ChipsShown() > staked) paidAt = time;
      app.Wait(0.1);
    }
    ASSERT_TRUE(app.Shows("You win"));
    ASSERT_GE(paidAt, 0);
    EXPECT_GE(time - paidAt, 0.9);
    const int paid = lab::ChipsShown();
    while (app.Shows("You win")) {
      EXPECT_GE(lab::ChipsShown(), paid);
      app.Wait(0.1);
    }
  });
}

// A won 3x Play is paid a stack beside each of its three antes, as the ante is paid one.
TEST(ThreeCardPokerClient, PaysA3xPlayAStackForEachAnte) {
  AtTable(Ultimate, [](lab::Driver& app) {
    DealAnte(app, Ids("Ks Kc 5s  Qc 6d 3h"));
    app.Tap("raise3");
    app.Wait(1.5);
    const size_t staked = StacksWithin("chipLayer").size();  // ante, Blind and three Plays
    ASSERT_TRUE(ComesToShow(app, "You win"));
    EXPECT_EQ(StacksWithin("chipLayer").size(), staked + 1 + 3)
        << testing::PrintToString(StacksWithin("chipLayer"));
  });
}

// A 3x Play is laid as three stacks of one ante, a tenth of a second apart.
TEST(ThreeCardPokerClient, LaysA3xPlayAStackAtATime) {
  AtTable(Ultimate, [](lab::Driver& app) {
    DealAnte(app, Ids("Ks Kc 5s  Qc 6d 3h"));
    const std::vector<double> setOff = ChipsSettingOffWithin(app, "raise3", 1);
    ASSERT_EQ(setOff.size(), 3u) << testing::PrintToString(setOff);
    for (size_t at = 1; at < setOff.size(); ++at) {
      EXPECT_NEAR(setOff[at] - setOff[at - 1], 0.1, 0.02);
    }
  });
}

// A won hand's stacks of winnings are laid half a chip's flight apart; once the banner has gone,
// the ante's chips leave a quarter of a second before the Play's.
TEST(ThreeCardPokerClient, PaysStacksApartAndSendsTheAnteBeforeThePlay) {
  AtTable(Ultimate, [](lab::Driver& app) {
    DealAnte(app, Ids("Ks Kc 5s  Qc 6d 3h"));
    app.Tap("raise3");
    app.Wait(1.5);
    // The ante's winnings, then a stack beside each of the Play's three antes.
    const std::vector<double> laid = ChipsAppearing(app, [&app] { return app.Shows("You win"); });
    ASSERT_EQ(laid.size(), 4u) << testing::PrintToString(laid);
    for (size_t at = 1; at < laid.size(); ++at) EXPECT_NEAR(laid[at] - laid[at - 1], 0.15, 0.02);
    // The ante's stake and its winnings land two chips apart; the Play's first chip follows.
    const std::vector<double> gone = ChipsGoing(app, CardsMoved());
    ASSERT_GE(gone.size(), 3u);
    EXPECT_NEAR(gone[2] - gone[0], 0.25, 0.02) << testing::PrintToString(gone);
  });
}

// The balance takes a won hand's ante and Play together, as the Play's chips leave a quarter of a
// second after the ante's, two seconds after the banner came.
TEST(ThreeCardPokerClient, AWonHandReachesTheBalanceWithThePlaysChips) {
  AtTable(Standard, [](lab::Driver& app) {
    const auto balance = [] {
      return std::stoi(BaseGameScene::Instance->Find<Text>("userMoneyPanel/moneyText").GetText());
    };
    DealAnte(app, Ids("4s 5c 6d  Qs 7h 3c"));  // a straight against a queen
    app.Tap("play");
    SecondsUntil(app, [&] { return app.Shows("You win"); });
    ASSERT_TRUE(app.Shows("You win"));
    const int before = balance();
    EXPECT_NEAR(SecondsUntil(app, [&] { return balance() > before; }), 2, 0.05);
  });
}

// A dealer who does not qualify says so, and the words stay; at Face Up, where the first card lay
// open, the hand's name follows them.
TEST(ThreeCardPokerClient, ADealerWhoDoesNotQualifySaysSo) {
  for (const ThreeCardPokerVariant variant : {Standard, FaceUp}) {
    AtTable(variant, [&](lab::Driver& app) {
      DealAnte(app, Ids("9s 5c 2d  Js 7h 3c"));
      app.Tap("play");
      ASSERT_TRUE(ComesToShow(app, "Dealer not qualified"));
      bool named = false;
      for (int step = 0; step < 60 && !app.Shows("You lose"); ++step) {
        named |= app.Shows("Jack high") && !app.Shows("Dealer not qualified");
        app.Wait(0.1);
      }
      EXPECT_EQ(named, variant == FaceUp);
      EXPECT_EQ(app.Shows("Dealer not qualified"), variant == Standard);
    });
  }
}

// The betting buttons make way for half a second: before a side bet is asked for, and after Clear
// or Last Bet, while a chip still brings them back at once.
TEST(ThreeCardPokerClient, TheBettingButtonsMakeWayForHalfASecond) {
  AtTable(Standard, [](lab::Driver& app) {
    const auto away = [&](const std::string& tap, const std::string& comesBack) {
      app.Tap(tap);
      app.Wait(0.4);
      EXPECT_FALSE(app.CanTap(comesBack)) << tap;
      app.Wait(0.2);
      EXPECT_TRUE(app.CanTap(comesBack)) << tap;
    };
    app.Play({"chip3"});
    away("clear", "lastBet");
    away("lastBet", "ok");
    away("ok", "enterBet");
    app.Play({"enterBet", "chip2"});
    app.Tap("clear");
    app.Tap("chip2");
    EXPECT_TRUE(app.CanTap("ok"));
  });
}

// At hold'em a dealer below a pair of fours is only named.
TEST(ThreeCardPokerClient, AHoldemDealerWhoDoesNotQualifyIsNamed) {
  AtTable(Holdem3Card, [](lab::Driver& app) {
    app.Cards(Ids("As Kd  7h 3c  9s 5c 2d"));
    app.Play({"chip3", "ok", "noBet", "noBet", "noBet", "raise"});
    app.Tap("check");
    bool named = false;
    bool told = false;
    for (int step = 0; step < 200 && !app.Shows("You win"); ++step) {
      named |= app.Shows("9 high");
      told |= app.Shows("Dealer not qualified") || app.Shows("less than pair of fours");
      app.Wait(0.1);
    }
    EXPECT_TRUE(named);
    EXPECT_FALSE(told);
  });
}

bool MarkerOn(const char* spot) {
  const Vec2 marker = Scenes::Root().Find("trail").WorldPosition();
  const Vec2 target = Scenes::Root().Find(spot).WorldPosition();
  return Scenes::Root().Find("trail").IsShown() && std::abs(marker.x - target.x) < 1 &&
         std::abs(marker.y - target.y) < 1;
}

// A rebet's marker waits on the spot of the decision to come, here and at Three Card Rummy.
TEST(ThreeCardPokerClient, ARebetsMarkerWaitsOnThePlaySpot) {
  const struct {
    const char* table;
    const char* spot;
  } cases[] = {{TABLE, "playSpot"}, {"ThreeCardRummy", "raiseSpot"}};
  for (const auto& [table, spot] : cases) {
    RunApp({.table = table}, [&](lab::Driver& app) {
      app.SetBankroll(1000);
      app.Tap("rebet");
      app.Wait(0.02);
      EXPECT_TRUE(MarkerOn(spot)) << table;
    });
  }
}

// Counts the games the analytics are told of as started.
struct StartsHeard : AnalyticsClient {
  void LogEvent(std::string_view, std::string_view parameter, std::string_view) override {
    *starts += parameter == "StartGame";
    *rounds += parameter == "RoundTime";
  }
  std::shared_ptr<int> starts = std::make_shared<int>(0);
  std::shared_ptr<int> rounds = std::make_shared<int>(0);
};

// A game is told to the analytics as started when it is dealt from the bets asked for, not when
// Rebet lays them again, here, at Three Card Rummy, Let It Ride, Mississippi Stud and Criss Cross;
// Boston 5, Crazy Four, Four Card Poker, Red Dog, Video Poker, Roulette Poker and Pai Gow tell no
// start at all. Each hand's time is told as it ends.
TEST(ThreeCardPokerClient, TellsTheAnalyticsOfAGameStartedOnlyFromTheBetsAskedFor) {
  const struct {
    const char* table;
    std::initializer_list<std::string> deal, end;
    int started, rounds = 1;
  } cases[] = {{TABLE, {"chip3", "ok", "noBet", "noBet"}, {"fold"}, 1},
               {"ThreeCardRummy", {"chip3", "ok", "noBet", "noBet", "noBet"}, {"fold"}, 1},
               {"Boston5", {"chip2", "ok", "noBet"}, {"raise"}, 0},
               {"LetItRide", {"chip2", "ok", "noBet", "noBet", "noBet"}, {"ride", "ride"}, 1},
               {"MisStud", {"chip3", "ok", "noBet", "noBet"}, {"fold"}, 1},
               // A fold's time is told with the next hand's.
               {"CrissCrossPoker", {"chip2", "ok", "noBet"}, {"fold"}, 1, 0},
               {"CrazyFourPoker", {"chip3", "ok", "noBet", "noBet"}, {"fold"}, 0},
               {"FourCardPoker", {"chip3", "ok", "noBet", "noBet"}, {"fold"}, 0},
               {"RedDog", {"chip2", "deal"}, {}, 0},
               {"VideoPoker", {"price4", "okRebuy", "deal"}, {"draw"}, 0},
               {"PokerBo", {"lastBet", "deal"}, {}, 0},
               {"PaiGowPoker",
                {"chip2", "ok", "noBet", "noBet", "noBet", "noBet", "noBet"},
                {"houseWay", "finish"},
                0}};
  for (const auto& [table, deal, end, started, rounds] : cases) {
    RunApp({.table = table}, [&](lab::Driver& app) {
      auto heard = std::make_unique<StartsHeard>();
      const std::shared_ptr<int> starts = heard->starts;
      const std::shared_ptr<int> timed = heard->rounds;
      AnalManager::GetInstance().SetClient(std::move(heard));
      app.SetBankroll(1000);
      app.Play(deal);
      app.Play(end);
      EXPECT_EQ(*starts, started) << table;
      for (int beat = 0; beat < 300 && BaseGameScene::Instance->IsGamePlaying(); ++beat) {
        app.Wait(0.1);
      }
      EXPECT_EQ(*timed, rounds) << table;
      if (app.CanTap("rebet")) {
        app.Play({"rebet"});
        app.Play(end);
      }
      EXPECT_EQ(*starts, started) << table << " after a rebet";
    });
  }
}

// A Rebet that lays the stored bets at a table's opening deals a hand: the analytics hear of it as
// a game started where the table's Rebet tells them, and not where only its asked deal does or
// where the table tells no start at all; played out, the hand tells its time once, and the
// table's statistics page counts it.
TEST(ThreeCardPokerClient, ARebetHandReachesTheAnalyticsAsTheTableTellsAndItsStatisticsPage) {
  const struct {
    const char* table;
    int started;
    // The hands its page counts; none where its figures are in the all-games window.
    const char* hands = "1";
  } cases[] = {
      {"Morvane", 0},
      {"ThreeCardHoldem", 1},
      {"UltimateTexasHoldem", 1},
      {"BlackJack", 0},
      {"LuckyLadyBlackjack", 1},
      {"Spanish21", 0},
      {"ThreeCardBlackjack", 1},
      {"CaribbeanBlackjack", 1, "2"},
      {"PaiGowPoker", 0, nullptr},
      {TABLE, 0},
      {"ThreeCardRummy", 0},
      {"BonusSix", 1},
      {"StudPoker", 0},
      {"MisStud", 0},
      {"LetItRide", 0},
      {"CrissCrossPoker", 0},
      {"CrazyFourPoker", 0},
      {"FourCardPoker", 0},
      {"HighCardFlush", 1},
      {"NineCardFortuneFlush", 1},
      {"CasinoWar", 1},
      {"PokerWar", 1},
  };
  for (const auto& [table, started, hands] : cases) {
    RunApp({.table = table}, [&](lab::Driver& app) {
      UserController::GetInstance().SetDidPlayOtherGame();
      app.SetBankroll(1000);
      app.Settle();
      if (app.CanTap("red")) app.Play({"red"});
      auto heard = std::make_unique<StartsHeard>();
      const std::shared_ptr<int> starts = heard->starts;
      const std::shared_ptr<int> rounds = heard->rounds;
      AnalManager::GetInstance().SetClient(std::move(heard));
      ASSERT_TRUE(app.CanTap("rebet")) << table;
      app.Tap("rebet");
      app.Wait(2);
      EXPECT_TRUE(BaseGameScene::Instance->IsGamePlaying()) << table;
      EXPECT_EQ(*starts, started) << table;
      // Pai Gow's hand is set the house way once, and then finished.
      bool arranged = false;
      for (int beat = 0; beat < 900 && BaseGameScene::Instance->IsGamePlaying(); ++beat) {
        if (!arranged && app.CanTap("houseWay")) {
          app.Play({"houseWay"});
          arranged = true;
        }
        for (const char* decision :
             {"stand", "fold", "check", "noInsurance", "ride", "nobust", "finish"}) {
          if (app.CanTap(decision)) {
            app.Tap(decision);
            break;
          }
        }
        app.Wait(0.1);
      }
      // Pai Gow tells it as its advert's moment comes.
      app.Wait(2.5);
      // A Criss Cross fold's time is told with the next hand's.
      EXPECT_EQ(*rounds, table == std::string("CrissCrossPoker") ? 0 : 1) << table;
      // The table's own statistics page counts the hand it has just played.
      app.Settle();
      if (app.CanTap("ok")) app.Play({"ok"});
      app.Play({"stats"});
      app.Settle();
      const std::vector<std::string> texts = app.Texts();
      const auto row = std::ranges::find_if(texts, [](const std::string& text) {
        return text == "Hand played: " || text == "Hands: ";
      });
      if (!hands) return;
      ASSERT_TRUE(row != texts.end() && row + 1 != texts.end()) << table;
      EXPECT_EQ(row[1].substr(0, 1), hands) << table;
    });
  }
}

// At hold'em the marker stays on the play spot through the first raise, and the player's hand
// keeps its name while the dealer's cards turn and are named beside it.
TEST(ThreeCardPokerClient, AHoldemRaiseKeepsTheMarkerAndThePlayersName) {
  AtTable(Holdem3Card, [](lab::Driver& app) {
    app.Cards(Ids("As Kd  7h 3c  9s 5c 2d"));
    app.Play({"chip3", "ok", "noBet", "noBet", "noBet", "raise"});
    EXPECT_TRUE(MarkerOn("playSpot"));
    app.Tap("check");
    bool bothNamed = false;
    for (int step = 0; step < 200 && !app.Shows("You win"); ++step) {
      bothNamed |= app.Shows("9 high") && app.Shows("Ace high");
      app.Wait(0.1);
    }
    EXPECT_TRUE(bothNamed);
  });
}

// At hold'em the dealer's cards turned over after a fold come with his hand's name, whether or not
// the player's hands are named.
TEST(ThreeCardPokerClient, AHoldemFoldNamesTheDealersTurnedHand) {
  const std::vector<std::pair<std::string, int>> stored{
      Stored(PlayerPrefKey::ShowCardAfterFoldOption, 1), Stored(PlayerPrefKey::ShowHandOption, 0)};
  AtTable(
      Holdem3Card,
      [](lab::Driver& app) {
        app.Cards(Ids("As Kd  7h 3c  9s 5c 2d"));
        app.Play({"chip3", "ok", "noBet", "noBet", "noBet"});
        app.Tap("fold");
        EXPECT_TRUE(ComesToShow(app, "9 high"));
      },
      stored);
}

// A folded hand is a round and a fold, and no loss, at every variant.
TEST(ThreeCardPokerClient, AFoldCountsARoundAndAFoldButNoLoss) {
  for (const auto& [variant, deal] :
       {std::pair{Standard, std::vector<std::string>{"chip3", "ok", "noBet", "noBet"}},
        {Holdem3Card, {"chip3", "ok", "noBet", "noBet", "noBet"}}}) {
    AtTable(variant, [variant, deal](lab::Driver& app) {
      app.Cards(Ids("9s 5c 2d  Js 7h 3c 4d"));
      for (const std::string& tap : deal) app.Play({tap});
      app.Tap("fold");
      app.Settle();
      const int v = static_cast<int>(variant);
      auto& stats = StatController::ThreeCardPoker();
      EXPECT_EQ(stats.Get(Stats::ROUND, v), 1) << v;
      EXPECT_EQ(stats.Get(Stats::FOLD, v), 1) << v;
      EXPECT_EQ(stats.Get(Stats::LOSE, v), 0) << v;
    });
  }
}

// Passing the Pair Plus on to the six-card bonus, by its No or its Finish, is not heard; the tap
// that deals is.
TEST(ThreeCardPokerClient, PassesASideBetOnQuietly) {
  for (const bool laysChips : {false, true}) {
    AtTable(Standard, [laysChips](lab::Driver& app) {
      app.Wait(11);  // past the quiet start, so that every tap is heard
      app.Settle();
      app.Play({"chip3", "ok"});
      if (laysChips) app.Play({"enterBet", "chip2"});
      const EffectsHeard ear;
      app.Play({laysChips ? "ok" : "noBet"});
      EXPECT_EQ(ear.Count(AudioName::BUTTON_TAP), 0U) << laysChips;
      app.Play({"noBet"});
      EXPECT_EQ(ear.Count(AudioName::BUTTON_TAP), 1U) << laysChips;
    });
  }
}

// The hands keep their names, and a dealer who does not qualify his words, until the cards have
// gone to the pot.
TEST(ThreeCardPokerClient, NamesTheHandsUntilTheCardsAreSwept) {
  for (const char* dealer : {"Js 7h 3c", "Ks 7h 3c"}) {
    AtTable(Standard, [dealer](lab::Driver& app) {
      const bool qualifies = dealer[0] == 'K';
      DealAnte(app, Ids(std::string("4s 5c 6d  ") + dealer));
      app.Tap("play");
      const auto named = [qualifies, &app] {
        return Scenes::Root().Find("userHand").IsShown() &&
               (qualifies ? Scenes::Root().Find("dealerHand").IsShown()
                          : app.Shows("Dealer not qualified"));
      };
      SecondsUntil(app, [&app] { return app.Shows("You win"); });
      ASSERT_TRUE(named()) << dealer;
      SecondsUntil(app, CardsMoved());
      EXPECT_TRUE(named()) << dealer;
    });
  }
}

// A folded hand shows the dealer's cards when asked to, without naming his hand.
TEST(ThreeCardPokerClient, AFoldShowsTheDealersCardsUnnamed) {
  const std::vector<std::pair<std::string, int>> stored{
      Stored(PlayerPrefKey::ShowCardAfterFoldOption, 1)};
  AtTable(
      Standard,
      [](lab::Driver& app) {
        DealAnte(app, Ids("9s 5c 2d  Js 7h 3c"));
        app.Tap("fold");
        bool named = false;
        for (int step = 0; step < 100 && BaseGameScene::Instance->IsGamePlaying(); ++step) {
          named |= app.Shows("Jack high");
          app.Wait(0.1);
        }
        EXPECT_FALSE(named);
      },
      stored);
}

TEST(ThreeCardPokerClient, PaysTheSideBetsOfTheDealAndTheAnteBonusBeforeTheDecision) {
  AtTable(Standard, [](lab::Driver& app) {
    app.Cards(Ids("As 2c 3d  3s 4h 5c"));
    app.Play({"chip3", "ok", "enterBet", "chip2", "ok", "enterBet", "chip2"});
    app.Tap("deal");
    EXPECT_TRUE(ComesToShow(app, "Straight\nPair Plus win"));
    app.Settle();
    EXPECT_EQ(app.Bankroll(), 1000 - 2 - 45 + 60 + 25);
    app.Tap("play");
    EXPECT_TRUE(ComesToShow(app, "Straight\nSix Card win"));
    app.Settle();
    // The dealer's straight beats A-2-3; the six cards make a straight.
    EXPECT_EQ(app.Bankroll(), 1000 - 2 - 45 - 25 + 60 + 25 + 110);
  });
}

// The Ante Bonus, paid on the ante and not beside it, stands as a stack of the ante for each time
// it pays, in the table's open felt for winnings; the ante's stake stays written under it
// throughout.
TEST(ThreeCardPokerClient, LaysTheAnteBonusAsStacksOfTheAnteInTheOpenFelt) {
  AtTable(Standard, [](lab::Driver& app) {
    app.Cards(Ids("As Ks Qs  2c 4h 7d"));
    app.Play({"chip3", "ok", "noBet"});
    app.Tap("noBet");
    ASSERT_TRUE(ComesToShow(app, "Ante Bonus Win"));
    const Node ante = Scenes::Root().Find("anteSpot");
    app.Wait(2);
    EXPECT_EQ(StacksWithin("winChips").size(), 5U)
        << testing::PrintToString(StacksWithin("chipLayer"));
    EXPECT_EQ(StacksWithin("anteSpot").size(), 1U);
    for (int step = 0; step < 60 && !app.CanTap("play"); ++step) {
      EXPECT_EQ(ante.Get("amount").AsString(), "25") << step;
      app.Wait(0.1);
    }
    EXPECT_TRUE(StacksWithin("winChips").empty());
    EXPECT_EQ(ante.Get("amount").AsString(), "25");
  });
}

// The rows that the dealt hand lights, its Ante Bonus and its Pair Plus, stay lit while the player
// decides; at hold'em the Pair Suited's row does too. A high card has no Pair Plus row, and lights
// none.
TEST(ThreeCardPokerClient, TheDealsPayRowsStayLitThroughTheDecision) {
  for (const auto& [cards, lit] : {std::pair{"As 2c 3d  3s 4h 5c", 2}, {"As 9c 3d  3s 4h 5c", 0}}) {
    AtTable(Standard, [cards, lit](lab::Driver& app) {
      app.Cards(Ids(cards));
      app.Play({"chip3", "ok", "enterBet", "chip2", "ok", "noBet"});
      app.Settle();
      ASSERT_TRUE(app.CanTap("play"));
      EXPECT_EQ(LitPayRows(), lit) << cards;
      app.Tap("fold");
      app.Settle();
      EXPECT_EQ(LitPayRows(), 0);
    });
  }
  AtTable(Holdem3Card, [](lab::Driver& app) {
    app.Cards(Ids("As Ks  2c 3d  4h 7s 8c"));
    app.Play({"chip3", "ok", "enterBet", "chip2", "ok", "noBet", "noBet"});
    app.Settle();
    ASSERT_TRUE(app.CanTap("raise"));
    EXPECT_EQ(LitPayRows(), 1);
  });
}

// Each lit row of the pay list, by its section's title and its own name.
std::vector<std::string> LitRows() {
  std::vector<std::string> lit;
  for (const Node& group :
       BaseGameScene::Instance->Find("payoutPanel").Find("content").Children()) {
    const std::vector<Node> rows = group.Children();  // after the heading
    for (size_t i = 1; i < rows.size(); ++i) {
      if (!rows[i].Get("won").AsBool() && !rows[i].Get("lost").AsBool()) continue;
      lit.push_back(group.Get("title").AsString() + ": " + rows[i].Get("text").AsString());
    }
  }
  return lit;
}

// A straight flush dealt with no Pair Plus laid lights the Ante Bonus's row alone; the six-card bet
// that its pair of fours loses lights that table's Other row as its words come up.
TEST(ThreeCardPokerClient, OnlyTheBetsLaidLightTheirRowsAndALostSixCardLightsItsOther) {
  AtTable(Standard, [](lab::Driver& app) {
    app.Cards(Ids("4s 5s 6s  4h Jc Kd"));
    app.Play({"chip3", "ok", "noBet", "enterBet", "chip2", "deal"});
    ASSERT_TRUE(app.CanTap("play"));
    EXPECT_THAT(LitRows(), testing::ElementsAre("Ante Bonus: Straight Flush"));
    app.Tap("play");
    ASSERT_TRUE(ComesToShow(app, "Six Card lose"));
    EXPECT_THAT(LitRows(),
                testing::UnorderedElementsAre("Ante Bonus: Straight Flush", "Six Card: Other"));
  });
}

// Passing over the last side bet deals at once, here and at Three Card Rummy.
TEST(ThreeCardPokerClient, TheLastSideBetPassedOverDealsAtOnce) {
  const struct {
    const char* table;
    int sideBets;
  } cases[] = {{TABLE, 2}, {"ThreeCardRummy", 3}};
  for (const auto& [table, sideBets] : cases) {
    RunApp({.table = table}, [&](lab::Driver& app) {
      app.SetBankroll(1000);
      app.Play({"chip2", "ok"});
      for (int i = 1; i < sideBets; ++i) app.Play({"noBet"});
      const Decimal before = app.Bankroll();
      app.Tap("noBet");
      app.Wait(0.05);
      EXPECT_LT(app.Bankroll(), before) << table;
    });
  }
}

TEST(ThreeCardPokerClient, AChangeOfVariantReturnsEveryStakeThatItDoesNotTake) {
  AtTable(Ultimate, [](lab::Driver& app) {
    app.Play({"chip3", "ok", "enterBet", "chip2"});
    EXPECT_THAT(app.Texts(), Contains("940"));  // ante, Blind and Pair Plus
    app.Play({"settings", "changeVariant", "Three Card Hold'em", "confirm", "close"});
    EXPECT_THAT(app.Texts(), Contains("975"));
    EXPECT_THAT(app.Texts(), Not(Contains("BLIND")));
    app.Cards(Ids("Ah Kh 4c 4d  2s 7c 9d"));
    app.Play({"ok", "enterBet", "chip2", "ok", "noBet"});
    app.Tap("noBet");
    EXPECT_TRUE(ComesToShow(app, "Ace King Suited\nPair/Suited win"));
    app.Settle();
    app.Play({"raise", "check"});
    app.Settle();
    // Pair Suited pays 30 to 1, and the dealer's fours beat ace high.
    EXPECT_EQ(app.Bankroll(), 1000 - 2 + 300 - 50);
  });
  // An ante carried into Ultimate needs its Blind too, or goes back.
  AtTable(Standard, [](lab::Driver& app) {
    app.SetBankroll(40);
    app.Tap("chip3");
    app.Play({"settings", "changeVariant", "Ultimate three card", "confirm", "close"});
    EXPECT_EQ(app.Bankroll(), 40);
    EXPECT_THAT(app.Texts(), Contains("40"));
    EXPECT_FALSE(app.CanTap("ok"));
  });
}

TEST(ThreeCardPokerClient, FaceUpTestsItsFeeWithTheAnte) {
  AtTable(FaceUp, [](lab::Driver& app) {
    app.SetBankroll(102);
    app.Play({"chip4"});  // an ante of 100, a fee of 1 and the jackpot bet of 2
    EXPECT_TRUE(app.CanTap("dialogOk"));
    app.Play({"dialogOk"});
    EXPECT_FALSE(app.CanTap("ok"));
    app.SetBankroll(103);
    app.Play({"chip4"});
    EXPECT_TRUE(app.CanTap("ok"));
  });
}

// With the chips held in a bankroll the refusal names what the stake needs: the ante and its
// Blind, with the jackpot bet of the deal, for an Ultimate chip; the Play alone once the cards are
// out. Nothing is laid, and the
// decision stays offered.
TEST(ThreeCardPokerClient, AnUltimateRefusalNamesWhatTheStakeNeeds) {
  const lab::TempFolder data;
  PrepareStore(data, [](Store& store) {
    store.SetInt(PlayerPrefKey::GameVariantOption, static_cast<int>(Ultimate));
  });
  RunApp({.table = TABLE, .dataFolder = data.Path()}, [](lab::Driver& app) {
    const auto refusal = [](const char* needed) {
      return std::string("Not enough chip in your bankroll!\nYou need ") + needed +
             " chips.\nOpen bankroll management?";
    };
    UserController::GetInstance().SetEnableBankroll(true);
    app.SetBankroll(150);
    app.Tap("chip4");
    app.Settle();
    EXPECT_THAT(app.Texts(), Contains(refusal("202")));
    app.Play({"dialogCancel"});
    EXPECT_FALSE(app.CanTap("ok"));
    EXPECT_EQ(app.Bankroll(), 150);

    app.SetBankroll(250);
    DealAnte(app, Ids("2c 5d 9h  Ks Qd 3c"), "chip4");
    app.Settle();
    app.Tap("play");
    app.Settle();
    EXPECT_THAT(app.Texts(), Contains(refusal("100")));
    app.Play({"dialogCancel"});
    EXPECT_TRUE(app.CanTap("play"));
    EXPECT_TRUE(app.CanTap("fold"));
  });
}

TEST(ThreeCardPokerClient, SideBetsOnlyWithEveryBetOffDealsNothing) {
  const std::vector<std::pair<std::string, int>> stored{
      Stored(PlayerPrefKey::SideBetOnly, 1),
      {PlayerPrefKey::ThreeCardPokerPairPlusOption, 0},
      {std::string("Three Card Poker") + PlayerPrefKey::SixCardOption, 0}};
  AtTable(
      Standard,
      [](lab::Driver& app) {
        app.Wait(5);
        // With nothing to bet on, the table asks for a bet to be turned on.
        EXPECT_TRUE(app.CanTap("chooseBets"));
        EXPECT_FALSE(BaseGameScene::Instance->IsGamePlaying());
        EXPECT_TRUE(app.CanTap("settings"));
        EXPECT_EQ(app.Bankroll(), 1000);
      },
      stored);
}

// With side bets only, the first side bet is asked without a Rebet beside it. A dealt straight
// lights the Pair Plus row, and at Standard its Ante Bonus row too though there is no ante to pay;
// the other variants have no Ante Bonus.
TEST(ThreeCardPokerClient, SideBetsOnlyAsksWithoutRebetAndLightsTheAnteBonusByTheHand) {
  const std::vector<std::pair<std::string, int>> stored{
      Stored(PlayerPrefKey::SideBetOnly, 1),
      {std::string("Three Card Poker") + PlayerPrefKey::SixCardOption, 0}};
  for (const auto& [variant, lit] : {std::pair{Standard, 2}, {FaceUp, 1}, {Ultimate, 1}}) {
    AtTable(
        variant,
        [lit](lab::Driver& app) {
          app.Settle();
          ASSERT_TRUE(app.CanTap("enterBet"));
          EXPECT_FALSE(app.CanTap("rebet"));
          app.Cards(Ids("As 2c 3d  3s 4h 5c"));
          app.Play({"enterBet", "chip2"});
          app.Tap("deal");
          ASSERT_TRUE(ComesToShow(app, "Straight\nPair Plus win"));
          EXPECT_EQ(LitPayRows(), lit);
          app.Settle();
          EXPECT_FALSE(app.CanTap("rebet"));
        },
        stored);
  }
}

TEST(ThreeCardPokerClient, AnAutoRebetThatCannotBeCoveredGoesBackToBetting) {
  AtTable(Standard,
          [](lab::Driver& app) {
            DealAnte(app, Ids("4s 5c 7d  Ks Kh 3c"));
            app.SetBankroll(20);
            app.Tap("fold");
            app.Wait(10);
            if (app.CanTap("dialogOk")) app.Tap("dialogOk");
            EXPECT_FALSE(BaseGameScene::Instance->IsGamePlaying());
            EXPECT_TRUE(app.CanTap("chip1"));
          },
          {{PlayerPrefKey::AutoStartGameOption, 1}});
}

}  // namespace
}  // namespace quenby
