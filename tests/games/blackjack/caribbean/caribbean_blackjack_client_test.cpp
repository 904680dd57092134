#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <tuple>
#include <utility>
#include <vector>

#include "app/catalogue/game_type.h"
#include "app/sound/audio_name.h"
#include "app/wallet/user_controller.h"
#include "app/widgets/card_view.h"
#include "cards/card_text.h"
#include "engine/core/clock.h"
#include "engine/ui/scenes.h"
#include "games/blackjack/shared/out_of_play_cards.h"
#include "stats/stat_controller.h"
#include "support/app_test.h"
#include "support/table_probes.h"
#include "table/scene/base_game_scene.h"

namespace quenby {
namespace {

// The ante lies on both hands, and the jackpot bet comes on top: on a bankroll of 100 a second chip
// of 25 is refused, and the player is offered chips.
TEST(CaribbeanBlackjackClient, LeavesRoomForTheJackpotBet) {
  RunApp({.table = "CaribbeanBlackjack"}, [](lab::Driver& app) {
    app.SetBankroll(100);
    app.Play({"chip3"});
    EXPECT_FALSE(app.Shows("You received"));
    app.Play({"chip3"});
    EXPECT_TRUE(app.Shows("You received"));
  });
}

// Last Bet asks the bankroll for the two hands' bets alone; the deal still counts the jackpot bet.
TEST(CaribbeanBlackjackClient, LastBetNeedsItsOwnBetsAlone) {
  RunApp({.table = "CaribbeanBlackjack"}, [](lab::Driver& app) {
    UserController::GetInstance().SetLastBet(0, 50);
    app.SetBankroll(100);
    app.Play({"lastBet"});
    EXPECT_FALSE(app.Shows("You received"));
    EXPECT_TRUE(app.CanTap("ok"));
    // A bankroll that no longer covers them takes them back.
    app.SetBankroll(99);
    app.Play({"lastBet"});
    EXPECT_TRUE(app.Shows("You received"));
  });
}

// The light circles only the hand in play: none while the bets are laid.
TEST(CaribbeanBlackjackClient, TheTrailIsForTheHandInPlay) {
  RunApp({.table = "CaribbeanBlackjack"}, [](lab::Driver& app) {
    app.SetBankroll(1000);
    const Node trail = Scenes::Root().Find("trail");
    app.Cards(Ids("2s 3h 4d 8c 9s 7h"));
    app.Play({"chip2"});
    EXPECT_FALSE(trail.IsShown());
    app.Play({"ok", "noBet"});
    ASSERT_TRUE(app.CanTap("hit"));
    ASSERT_TRUE(trail.IsShown());
    const Vec2 hand = Scenes::Root().Find("hand1Spot").WorldPosition();
    EXPECT_NEAR(trail.WorldPosition().x, hand.x, 1);
    EXPECT_NEAR(trail.WorldPosition().y, hand.y, 1);
  });
}

// A split moves the pair's second card a fifth of a second after the first, whatever the speed,
// and each card is heard as it sets off.
TEST(CaribbeanBlackjackClient, ASplitMovesThePairApartOneCardAfterTheOther) {
  RunApp({.table = "CaribbeanBlackjack"}, [](lab::Driver& app) {
    app.SetBankroll(1000);
    app.Cards(Ids("2s 3h 8s 9c 8h 7d Ks 6s"));
    app.Play({"chip2", "ok", "noBet"});
    const Vec2 second = *CardPlace(Ids("8h")[0]);
    const EffectsHeard heard;
    app.Tap("split");
    app.Wait(0.15);
    EXPECT_EQ(*CardPlace(Ids("8h")[0]), second);
    EXPECT_EQ(heard.Count(AudioName::CARD_DEAL), 1U);
    app.Wait(0.1);
    EXPECT_NE(*CardPlace(Ids("8h")[0]), second);
    EXPECT_EQ(heard.Count(AudioName::CARD_DEAL), 2U);
  });
}

// The poker bet's slider comes 0.15 s after OK, set at half the bet on a hand.
TEST(CaribbeanBlackjackClient, OffersThePokerBetAMomentAfterOk) {
  RunApp({.table = "CaribbeanBlackjack"}, [](lab::Driver& app) {
    app.SetBankroll(1000);
    app.Play({"chip3", "chip0"});
    app.Tap("ok");
    EXPECT_TRUE(OfferedAfter(app, "enterBet", 0.15));
    EXPECT_TRUE(app.Shows("13"));
    // The slider's panel stands clear of the chips on the two hands.
    for (const char* hand : {"hand1Spot", "hand2Spot"}) {
      EXPECT_FALSE(ShownOnEachOther("pokerPanel", hand)) << hand;
    }
  });
}

// The cards come half a second after the poker bet's answer, and at once after Rebet.
TEST(CaribbeanBlackjackClient, DealsAMomentAfterThePokerBetAndAtOnceOnRebet) {
  RunApp({.table = "CaribbeanBlackjack"}, [](lab::Driver& app) {
    app.SetBankroll(1000);
    const std::pair<std::vector<std::string>, double> cases[] = {
        {{"chip3", "ok", "noBet"}, 0.5}, {{"chip3", "ok", "enterBet"}, 0.5}, {{"rebet"}, 0}};
    for (const auto& [taps, seconds] : cases) {
      app.Cards(Ids("2c 9d 3h 4s 8d Jc"));
      for (const std::string& name : taps) {
        app.Settle();
        app.Tap(name);
      }
      EXPECT_NEAR(SecondsUntil(app, CardsMoved()), seconds, 0.03) << taps.back();
      app.Settle();
      app.Play({"stand", "stand"});
      app.Settle();
    }
  });
}

// Insurance costs half a bet on a hand and needs a whole one in the bankroll: with 10 on each hand,
// 7 left is refused and the player is offered chips.
TEST(CaribbeanBlackjackClient, InsuranceNeedsAWholeBetInTheBankroll) {
  RunApp({.table = "CaribbeanBlackjack"}, [](lab::Driver& app) {
    app.SetBankroll(1000);
    app.Cards(Ids("As Ts 5c 6d 8h 9c"));
    app.Play({"chip2", "ok", "noBet"});
    ASSERT_TRUE(app.CanTap("insure"));
    app.SetBankroll(7);
    app.Tap("insure");
    app.Wait(0.5);
    EXPECT_TRUE(app.Shows("You received"));
  });
}

// The hand in play moves on over a 21, and the poker bet pays before any decision.
TEST(CaribbeanBlackjackClient, PlaysTheWorkedRound) {
  RunApp({.table = "CaribbeanBlackjack"}, [](lab::Driver& app) {
    app.SetBankroll(1000);
    app.Cards({48, 20, 0, 49, 45, 24});
    // The poker bet's slider opens at half the bet on a hand.
    app.Play({"chip2", "ok", "enterBet"});
    app.Settle();
    EXPECT_TRUE(app.Shows("Blackjack"));
    app.Play({"stand"});
    app.Settle();
    EXPECT_EQ(app.Bankroll(), 1000 + 27 - 2);
    // Each hand is a round, and the biggest win is the round's.
    const StatReportBlackjack& stats = StatController::CaribbeanBlackjack();
    EXPECT_EQ(stats.Get(Stats::ROUND), 2);
    EXPECT_EQ(stats.Get(Stats::WIN), 2);
    EXPECT_EQ(stats.Get(Stats::BLACKJACK), 1);
    EXPECT_EQ(stats.Get(Stats::BIGGEST_WIN), 25);
  });
}

// A blackjack found under a ten is told by the dealer's label, and one found after the insurance by
// the dealer's line as well.
TEST(CaribbeanBlackjackClient, TellsTheDealersBlackjackWhereItIsFound) {
  for (const auto& [cards, answer, isToldOnTheLine] :
       {std::tuple{"Ts As 5c 6d 8h 9c", "", false}, {"As Ts 5c 6d 8h 9c", "decline", true}}) {
    RunApp({.table = "CaribbeanBlackjack"}, [&](lab::Driver& app) {
      app.SetBankroll(1000);
      app.Cards(Ids(cards));
      app.Play({"chip2", "ok"});
      app.Tap("noBet");
      if (*answer != '\0') {
        app.Settle();
        app.Tap(answer);
      }
      bool isChecked = false;
      bool isTold = false;
      bool isLabelled = false;
      for (int i = 0; i < 100; ++i) {
        app.Wait(0.1);
        isChecked |= app.Shows("Checking for blackjack");
        isTold |= app.Shows("Blacjack");
        isLabelled |= app.Shows("Blackjack");
      }
      EXPECT_TRUE(isChecked) << cards;
      EXPECT_EQ(isTold, isToldOnTheLine) << cards;
      EXPECT_TRUE(isLabelled) << cards;
    });
  }
}

// The dealer's look after the insurance is typed at the table's pace over again: at the slowest
// speed it takes that factor longer than the look under a ten.
TEST(CaribbeanBlackjackClient, TypesTheLookAfterTheInsuranceAtTheTablesPace) {
  RunAtSpeedLevel("CaribbeanBlackjack", GameType::CARIBBEAN_BLACKJACK, 0, [](lab::Driver& app) {
    const std::string words = "Checking for blackjack";
    const auto typing = [&] {
      SecondsUntil(app, [&] {
        return std::ranges::any_of(app.Texts(), [&](const std::string& text) {
          return !text.empty() && words.starts_with(text) && text != words;
        });
      });
      return SecondsUntil(app, [&] { return app.Shows(words); });
    };
    app.SetBankroll(1000);
    app.Cards(Ids("Ts 9s 5c 6d 8h 9c"));
    app.Play({"chip2", "ok"});
    app.Tap("noBet");
    const double underATen = typing();
    app.Settle();
    app.Play({"stand"});
    app.Settle();
    app.Tap("stand");
    app.Settle();
    app.Cards(Ids("As 9s 5c 6d 8h 9c"));
    app.Tap("rebet");
    app.Settle();
    if (app.CanTap("noBet")) app.Tap("noBet");
    app.Settle();
    app.Tap("decline");
    EXPECT_NEAR(typing() / underATen, 1.55, 0.1);
  });
}

// Stands on both hands of a round whose first hand wins and whose second loses, and leaves the
// table just past the last stand.
void StandOnBothHandsOfTwo(lab::Driver& app) {
  app.SetBankroll(1000);
  app.Cards(Ids("9s 8s Ts Th 9h 6c"));
  app.Play({"chip2", "ok"});
  app.Settle();
  app.Play({"noBet"});
  app.Settle();
  app.Play({"stand"});
  app.Settle();
  app.Tap("stand");
}

// The hands that lost or drew are settled before those that won, whatever their places: here the
// second hand's loss is told before the first hand's win.
TEST(CaribbeanBlackjackClient, SettlesTheLossesBeforeTheWins) {
  RunApp({.table = "CaribbeanBlackjack"}, [](lab::Driver& app) {
    StandOnBothHandsOfTwo(app);
    int lossAt = -1;
    int winAt = -1;
    for (int i = 0; i < 200 && winAt < 0; ++i) {
      app.Wait(0.05);
      const std::vector<std::string> texts = app.Texts();
      // The pay table's last row reads Lose as well.
      if (lossAt < 0 && std::ranges::count(texts, "Lose") > 1) lossAt = i;
      if (std::ranges::count(texts, "Win") > 0) winAt = i;
    }
    EXPECT_GE(lossAt, 0);
    EXPECT_GT(winAt, lossAt);
    app.Settle();
    EXPECT_EQ(app.Bankroll(), 1000 - 2);
  });
}

// The hands' chips go as each is settled, but the bet panel keeps their stakes, and the balance
// their results, until the table is cleared.
TEST(CaribbeanBlackjackClient, TheMoneyPanelsTakeTheHandsResultsAsTheTableIsCleared) {
  RunApp({.table = "CaribbeanBlackjack"}, [](lab::Driver& app) {
    StandOnBothHandsOfTwo(app);
    SecondsUntil(app, [&] { return app.Shows("Win"); });
    app.Wait(1.5);
    EXPECT_EQ(PanelAmount("currentBetPanel"), 20);
    EXPECT_EQ(PanelAmount("userMoneyPanel"), 978);
    app.Settle();
    EXPECT_EQ(PanelAmount("currentBetPanel"), 0);
    EXPECT_EQ(PanelAmount("userMoneyPanel"), 998);
  });
}

// The win panel stays with its total until the cards have gone, and then fades out as the table
// is cleared, the total counting down as it goes.
TEST(CaribbeanBlackjackClient, TheWinPanelFadesOutAsTheTableIsCleared) {
  RunApp({.table = "CaribbeanBlackjack"}, [](lab::Driver& app) {
    StandOnBothHandsOfTwo(app);
    const Node panel = BaseGameScene::Instance->GetNode().Find("winPanel");
    SecondsUntil(app, [&] { return panel.Alpha() == 1 && WinPanelAmount() == 20; });
    EXPECT_EQ(WinPanelAmount(), 20);
    const WinPanelFade fade = FollowWinPanelFade(app);
    EXPECT_TRUE(CardsOnScreen().empty());
    EXPECT_NEAR(fade.seconds, 0.5 * BaseGameScene::Instance->GetGameSpeed(), 0.05);
    EXPECT_GE(fade.last, 0);
    EXPECT_LT(fade.last, 10);
  });
}

// Two blackjacks are settled at once: the dealer's ten is not looked under, even where it hides a
// blackjack, which then ties both.
TEST(CaribbeanBlackjackClient, PaysTwoBlackjacksWithoutALook) {
  RunApp({.table = "CaribbeanBlackjack"}, [](lab::Driver& app) {
    app.SetBankroll(1000);
    app.Cards(Ids("Ts Ad As Ac Kd Qh"));
    app.Play({"chip2", "ok"});
    app.Settle();
    app.Tap("noBet");
    bool isChecked = false;
    for (int i = 0; i < 200; ++i) {
      app.Wait(0.1);
      isChecked |= app.Shows("Checking for blackjack");
    }
    app.Settle();
    EXPECT_FALSE(isChecked);
    EXPECT_EQ(app.Bankroll(), 1000 - 2);
  });
}

// The dealer plays only for a hand still in: with both hands bust his hole card stays down and his
// total is never told. Split aces on the second hand end the turn, and he turns his card 4.5 s
// after the split, his total following 0.6 s later.
TEST(CaribbeanBlackjackClient, TheDealerPlaysOnlyForAHandStillIn) {
  RunApp({.table = "CaribbeanBlackjack"}, [](lab::Driver& app) {
    app.SetBankroll(1000);
    const double speed = BaseGameScene::Instance->GetGameSpeed();
    app.Cards(Ids("7s 9c Ts Th 5h 4d Kc Kd 5s"));
    app.Play({"chip2", "ok", "noBet"});
    app.Play({"hit"});
    ASSERT_TRUE(app.CanTap("hit"));
    app.Tap("hit");
    const auto shows = [&](const char* text) { return std::ranges::count(app.Texts(), text) > 0; };
    bool isTold = false;
    for (int i = 0; i < 150; ++i) {
      app.Wait(0.1);
      isTold |= shows("16") || shows("21");
    }
    app.Settle();
    EXPECT_FALSE(isTold);
    EXPECT_EQ(app.Bankroll(), 1000 - 20 - 2);

    app.Cards(Ids("Ts 9c 2s As 3h Ah 2c 2d"));
    app.Play({"chip2", "ok", "noBet"});
    app.Play({"stand"});
    ASSERT_TRUE(app.CanTap("split"));
    app.Tap("split");
    EXPECT_NEAR(SecondsUntil(app, [&] { return shows("19"); }), (4.5 + 0.6) * speed, 0.05);
    app.Settle();
    EXPECT_EQ(app.Bankroll(), 1000 - 22 - 30 - 2);
  });
}

// A hit lands beside the hand, and the row then closes up as slowly as a card moves; the new card
// starts to turn a tenth of a second after the row sets off. A card drawn to the dealer lands in
// its place at once, and the dealer's row then makes room for it.
TEST(CaribbeanBlackjackClient, DrawnCardsComeToTheirRows) {
  RunApp({.table = "CaribbeanBlackjack"}, [](lab::Driver& app) {
    app.SetBankroll(1000);
    app.Cards(Ids("8s 4h 2s 3h 4d 8c 5c 9c"));
    app.Play({"chip2", "ok", "noBet"});
    ASSERT_TRUE(app.CanTap("hit"));
    const int hit = Ids("5c")[0];
    const auto others = [&] {
      std::vector<Vec2> places;
      for (const CardView* card : CardsOnScreen()) {
        if (card->ID() != hit) places.push_back(*CardPlace(card->ID()));
      }
      return places;
    };
    const std::vector<Vec2> still = others();
    app.Tap("hit");
    SecondsUntil(app, [&] { return others() != still; });
    const double turns = SecondsUntil(app, [&] {
      return std::ranges::any_of(CardsOnScreen(), [&](const CardView* card) {
        return card->ID() == hit && card->IsTurning();
      });
    });
    std::vector<Vec2> before = others();
    app.Wait(0.01);
    const double settles = turns + 0.01 + SecondsUntil(app, [&] {
                             const std::vector<Vec2> now = others();
                             return std::exchange(before, now) == now;
                           });
    EXPECT_NEAR(turns, 0.1, 0.03);
    EXPECT_NEAR(settles, 0.35, 0.04);

    const int upCard = Ids("8s")[0];
    const int drawn = Ids("9c")[0];
    app.Settle();
    ASSERT_TRUE(app.CanTap("stand"));
    const Vec2 upCardStill = *CardPlace(upCard);
    app.Play({"stand"});
    app.Tap("stand");
    SecondsUntil(app, [&] { return CardPlace(upCard)->x != upCardStill.x; });
    const Vec2 landed = *CardPlace(drawn);
    app.Wait(0.5);
    EXPECT_NEAR(landed.x, CardPlace(drawn)->x, 1);
    EXPECT_LT(CardPlace(upCard)->x, upCardStill.x - 10);
  });
}

// A hand grows to the right of its first card, which stays where it was dealt: the two dealt cards
// lie a pitch apart, and the first card drawn closes the row up to half a pitch. A split hand keeps
// its first card where the split laid it, and its others step right of it.
TEST(CaribbeanBlackjackClient, HandsGrowToTheRightOfTheirFirstCard) {
  RunApp({.table = "CaribbeanBlackjack"}, [](lab::Driver& app) {
    app.SetBankroll(1000);
    app.Cards(Ids("9s 7h 5s 8s 6c 8c 3d 2h 4s 3c 4d"));
    app.Play({"chip2", "ok", "noBet"});
    const auto x = [](const char* card) { return CardPlace(Ids(card)[0])->x; };
    const double first = x("5s");
    const double dealtApart = x("6c") - first;
    ASSERT_GT(dealtApart, 40);
    for (const char* drawn : {"3d", "2h"}) {
      app.Play({"hit"});
      EXPECT_NEAR(x("5s"), first, 1) << drawn;
      EXPECT_NEAR(x("6c") - first, dealtApart / 2, 1) << drawn;
      EXPECT_NEAR(x(drawn) - x("6c"), drawn[0] == '3' ? dealtApart / 2 : dealtApart, 1) << drawn;
    }

    app.Play({"stand", "split"});
    const double split = x("8s");
    const double splitApart = x("4s") - split;
    EXPECT_GT(splitApart, 20);
    app.Play({"hit"});
    EXPECT_NEAR(x("8s"), split, 1);
    EXPECT_NEAR(x("4s") - split, splitApart, 1);
    EXPECT_NEAR(x("4d") - x("4s"), splitApart, 1);
  });
}

// No card lies on a hand's value at any moment, at rest, landing or flying in from the shoe: not
// through hits to both hands, splits of both that leave four hands, nor the dealer's draws and the
// sweep after them, at every shape of screen.
TEST(CaribbeanBlackjackClient, NoCardEverLiesOnAHandsValue) {
  const struct {
    const char* cards;
    std::vector<std::string> taps;
  } rounds[] = {
      {"2s 3h 5s 7s 6c 4c 3d 2h 4s 3c 2d 2c 3s 4d 5d",
       {"hit", "hit", "hit", "stand", "hit", "hit", "stand"}},
      {"9s 6h 8d 7s 8h 7c 3s 2d 4h 3c 2s 5d 3h 4c 2h 3d Ts",
       {"split", "hit", "stand", "hit", "stand", "split", "hit", "hit", "stand", "hit", "stand"}},
  };
  for (const auto& [width, height] :
       {std::pair(1920, 1080), {1440, 1080}, {2340, 1080}, {1080, 1920}}) {
    for (const auto& round : rounds) {
      SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height) + " " + round.cards);
      RunApp({.table = "CaribbeanBlackjack", .width = width, .height = height},
             [&](lab::Driver& app) {
               app.SetBankroll(1000);
               app.Cards(Ids(round.cards));
               app.Play({"chip2", "ok", "noBet"});
               EXPECT_THAT(CardsOnValuesThrough(app, round.taps, 14), testing::IsEmpty());
             });
    }
  }
}

// A busted hand's cards are coloured as out of play, and the other hand's and the dealer's are not.
TEST(CaribbeanBlackjackClient, ColoursABustedHand) {
  RunApp({.table = "CaribbeanBlackjack"}, [](lab::Driver& app) {
    app.SetBankroll(1000);
    app.Cards(Ids("9s 8s Ts 7h 6s Th Kc"));
    app.Play({"chip2", "ok", "noBet"});
    app.Tap("hit");
    std::set<int> outOfPlay;
    for (int i = 0; i < 30 && !app.CanTap("stand"); ++i) {
      app.Wait(0.2);
      for (const int id : OutOfPlayCards()) outOfPlay.insert(id);
    }
    const CardIds busted = Ids("Ts 6s Kc");
    EXPECT_EQ(outOfPlay, std::set<int>(busted.begin(), busted.end()));
  });
}

// A busted hand takes its tint over half a second times the table's speed.
TEST(CaribbeanBlackjackClient, ABustedHandTakesItsTintAtTheTablesPace) {
  RunAtSpeedLevel("CaribbeanBlackjack", GameType::CARIBBEAN_BLACKJACK, 0, [](lab::Driver& app) {
    const double speed = BaseGameScene::Instance->GetGameSpeed();
    ASSERT_GT(speed, 1.2);
    app.SetBankroll(1000);
    app.Cards(Ids("9s 8s Ts 7h 6s Th Kc"));
    app.Play({"chip2", "ok", "noBet"});
    app.Tap("hit");
    // From the first hint of warmth to the full tint.
    SecondsUntil(app, [] { return !OutOfPlayCards(0.001f).empty(); });
    const double tinting = SecondsUntil(app, [] { return !OutOfPlayCards(0.149f).empty(); });
    EXPECT_NEAR(tinting, 0.5 * speed, 0.08);
  });
}

// A double stands in a stack of its own beside the hand's bet.
TEST(CaribbeanBlackjackClient, ADoubleStandsBesideTheBet) {
  RunApp({.table = "CaribbeanBlackjack"}, [](lab::Driver& app) {
    app.SetBankroll(1000);
    app.Cards(Ids("9s 8s Ts 7h 6s Th Kc"));
    app.Play({"chip2", "ok", "noBet", "double"});
    app.Wait(0.75);
    const std::map<long, int> stacks = StacksWithin("hand1Spot");
    EXPECT_EQ(stacks.size(), 2);
    for (const auto& [x, chips] : stacks) EXPECT_EQ(chips, 1) << x;
  });
}

// A busted hand's spot fades from the felt over a second as the hand is settled, and comes back
// over a second as the hand is over.
TEST(CaribbeanBlackjackClient, ABustedHandsSpotFadesOutAndBack) {
  RunApp({.table = "CaribbeanBlackjack"}, [](lab::Driver& app) {
    app.SetBankroll(1000);
    app.Cards(Ids("9s 8s Ts 7h 6s Th Kc"));
    app.Play({"chip2", "ok", "noBet"});
    const Node spot = BaseGameScene::Instance->GetNode().Find("hand1Spot");
    app.Tap("hit");
    SecondsUntil(app, [&] { return app.CanTap("stand"); });
    app.Tap("stand");
    SecondsUntil(app, [&] { return spot.Alpha() < 1; });
    EXPECT_NEAR(SecondsUntil(app, [&] { return spot.Alpha() == 0; }), 1, 0.05);
    SecondsUntil(app, [&] { return spot.Alpha() > 0; });
    EXPECT_NEAR(SecondsUntil(app, [&] { return spot.Alpha() == 1; }), 1, 0.05);
  });
}

// A split's bet slides over to the first new hand as one stack: every chip sets off at once and
// lands a chip's flight later.
TEST(CaribbeanBlackjackClient, ASplitsBetSlidesOverAsOneStack) {
  RunApp({.table = "CaribbeanBlackjack"}, [](lab::Driver& app) {
    app.SetBankroll(1000);
    app.Cards(Ids("2s 3h 8s 9c 8h 7d Ks 6s"));
    // A bet of 15 on each hand stands as two chips.
    app.Play({"chip1", "chip2", "ok", "noBet"});
    const double speed = BaseGameScene::Instance->GetGameSpeed();
    const Vec2 hand = Scenes::Root().Find("split3Spot").WorldPosition();
    const std::vector<double> landings = ChipsLandingNear(app, "split", hand);
    ASSERT_EQ(landings.size(), 2U);
    EXPECT_DOUBLE_EQ(landings[0], landings[1]);
    EXPECT_NEAR(landings[0], 0.3 * speed, 0.03);
  });
}

// After a split the player is asked about the first new hand a quarter of a second after the three
// seconds of the split, or about the second when the first holds 21. When both hold 21 they stand,
// and the second hand is asked about as after a stand, 0.3 s after the trail comes to it.
TEST(CaribbeanBlackjackClient, AsksAboutTheHandInPlayAfterASplit) {
  RunApp({.table = "CaribbeanBlackjack"}, [](lab::Driver& app) {
    app.SetBankroll(1000);
    const double speed = BaseGameScene::Instance->GetGameSpeed();
    const std::pair<const char*, double> cases[] = {{"9c 7d Ks 6s Kh 7s 5s 4h", 3.25},
                                                    {"9c 7d Ks 6s Kh 7s As 5h", 3.25},
                                                    {"9c 7d Ks 6s Kh 7s As Ah", 3.3}};
    for (const auto& [cards, seconds] : cases) {
      app.Settle();
      app.Cards(Ids(cards));
      app.Play({"chip2", "ok", "noBet"});
      app.Tap("split");
      EXPECT_NEAR(SecondsUntil(app, [&] { return app.CanTap("hit"); }), seconds * speed, 0.02)
          << cards;
      while (app.CanTap("stand")) app.Play({"stand"});
      app.Settle();
    }
  });
}

// A split fades the hand's marking out over a second and its two hands' in; once the round is over
// they trade places again, over a second.
TEST(CaribbeanBlackjackClient, ASplitHandsMarkingsFadeInAndOut) {
  RunApp({.table = "CaribbeanBlackjack"}, [](lab::Driver& app) {
    app.SetBankroll(1000);
    app.Cards(Ids("2s 3h 8s 9c 8h 7d Ks 6s"));
    app.Play({"chip2", "ok", "noBet"});
    const Node scene = BaseGameScene::Instance->GetNode();
    const Node hand = scene.Find("hand1Spot");
    const Node split = scene.Find("split3Spot");
    EXPECT_FALSE(split.IsShown());
    app.Tap("split");
    app.Wait(0.5);
    for (const Node& spot : {hand, split, scene.Find("split4Spot")}) {
      EXPECT_TRUE(spot.IsShown());
      EXPECT_GT(spot.Alpha(), 0.1);
      EXPECT_LT(spot.Alpha(), 0.9);
    }
    app.Wait(0.55);
    EXPECT_FALSE(hand.IsShown());
    EXPECT_EQ(split.Alpha(), 1);
    app.Settle();
    app.Play({"stand", "stand"});
    app.Tap("stand");
    SecondsUntil(app, [&] { return hand.Alpha() > 0; });
    EXPECT_NEAR(SecondsUntil(app, [&] { return hand.Alpha() == 1; }), 1, 0.05);
    EXPECT_FALSE(split.IsShown());
  });
}

// As the table starts, the two hands' markings start to come up; with the chip bar they take a
// second of their own, and stand in full before the bets open.
TEST(CaribbeanBlackjackClient, TheHandsMarkingsFadeInAsTheTableOpens) {
  RunApp({.table = "Baccarat"}, [](lab::Driver& app) {
    app.Open("CaribbeanBlackjack");
    const auto alpha = [](const char* name) {
      return BaseGameScene::Instance->GetNode().Find(name).Alpha();
    };
    SecondsUntil(app, [&] { return alpha("hand1Spot") < 1; });
    ASSERT_LT(alpha("hand1Spot"), 0.05);
    EXPECT_LT(alpha("hand2Spot"), 0.05);
    EXPECT_NEAR(SecondsUntil(app, [&] { return alpha("hand1Spot") == 1; }), 1.25, 0.05);
    EXPECT_EQ(alpha("hand2Spot"), 1);
    EXPECT_FALSE(app.CanTap("lastBet"));
  });
}

// A poker bet that the bankroll cannot cover is refused, and the slider stays where the player set
// it: 10 on each hand and the jackpot bet fit in 30, with 10 of poker they do not.
TEST(CaribbeanBlackjackClient, ARefusedPokerBetKeepsTheSlider) {
  RunApp({.table = "CaribbeanBlackjack"}, [](lab::Driver& app) {
    const auto slider = [&app] {
      for (const lab::Control& control : app.Controls()) {
        if (control.name == "slider") {
          std::ostringstream place;
          place << control.node.Get("value").AsDouble();
          return place.str();
        }
      }
      return std::string("hidden");
    };
    app.SetBankroll(30);
    app.Play({"chip2", "ok"});
    EXPECT_EQ(slider(), "0.5");
    app.Slide("slider", 1);
    app.Play({"enterBet"});
    app.Settle();
    EXPECT_TRUE(app.Shows("You received"));
    app.Play({"dialogOk"});
    EXPECT_EQ(slider(), "1");
  });
}

// The poker wager reads in plain digits up to 99,999, and the slider clicks at most every tenth of
// a second however fast it moves.
TEST(CaribbeanBlackjackClient, ThePokerWagerReadsInFullAndClicksAtMostEveryTenth) {
  RunApp({.table = "CaribbeanBlackjack"}, [](lab::Driver& app) {
    app.SetBankroll(1000000);
    UserController::GetInstance().SetLastBet(0, 20000);
    app.Play({"lastBet", "ok"});
    app.Settle();
    const auto wager = [] {
      return BaseGameScene::Instance->Find<Text>("pokerSlider/sliderAmount").GetText();
    };
    EXPECT_EQ(wager(), "10000");
    const size_t heard = TypingHeardOverAQuickSlide(app, "slider");
    EXPECT_LE(heard, 3U);
    EXPECT_GE(heard, 1U);
  });
}

// Before the first hand the wallet's last ante is laid on the poker bet too, whatever the poker
// bet's own last stake; the high-card poker hand then loses it.
TEST(CaribbeanBlackjackClient, TheFirstRebetLaysThePokerBetAtTheAnte) {
  RunApp({.table = "CaribbeanBlackjack"}, [](lab::Driver& app) {
    app.SetBankroll(1000);
    UserController::GetInstance().SetLastBet(0, 20);
    UserController::GetInstance().SetLastBet(1, 3);
    app.Cards(Ids("2c 9d 3h 4s 8d Jc"));
    app.Play({"rebet"});
    app.Settle();
    EXPECT_TRUE(app.CanTap("hit"));
    EXPECT_EQ(app.Bankroll(), 1000 - 2 * 20 - 20 - 2);
    // The wallet keeps the bet on a hand alone; its other last bets are other tables' own.
    EXPECT_EQ(UserController::GetInstance().LastBet(0), 20);
    EXPECT_EQ(UserController::GetInstance().LastBet(1), 3);
  });
}

// The poker hand's cards are dimmed and framed one by one before its name shows. A poker bet that
// does not win shows the hand's name alone first, and what came of it later.
TEST(CaribbeanBlackjackClient, ALostPokerBetNamesTheHandBeforeItsLoss) {
  RunApp({.table = "CaribbeanBlackjack"}, [](lab::Driver& app) {
    app.SetBankroll(1000);
    app.Cards(Ids("2c 9d 3h 4s 8d Jc"));
    app.Play({"chip2", "ok"});
    app.Tap("enterBet");
    const std::string suffix = ": no poker win";
    std::vector<std::vector<std::string>> seen;
    std::string name;
    while (seen.size() < 200 && name.empty()) {
      seen.push_back(app.Texts());
      for (const std::string& text : seen.back()) {
        if (text.ends_with(suffix)) name = text.substr(0, text.size() - suffix.size());
      }
      app.Wait(0.05);
    }
    ASSERT_FALSE(name.empty());
    const auto named = std::ranges::find_if(
        seen, [&](const auto& texts) { return std::ranges::count(texts, name) > 0; });
    const double nameAt = 0.05 * static_cast<double>(named - seen.begin());
    const double lossAt = 0.05 * static_cast<double>(seen.size() - 1);
    ASSERT_GE(nameAt, 0);
    // Half a second from the tap to the deal, the deal's own time, the five cards dimmed a tenth
    // of a second apart, a pause, and the one card that makes a high card framed.
    EXPECT_NEAR(nameAt, 0.5 + 1.856 + 5 * 0.1 + 0.65 + 0.1, 0.06);
    EXPECT_NEAR(lossAt - nameAt, 1.95, 0.1);
  });
}

// A straight pays the poker bet four times over, laid as four piles of the bet each: with a bet of
// 5, four chips of 5 beside the poker bet's one, where one run of the winnings would be two of 10.
TEST(CaribbeanBlackjackClient, PaysThePokerWinAPileForEachTimeItPays) {
  RunApp({.table = "CaribbeanBlackjack"}, [](lab::Driver& app) {
    app.SetBankroll(1000);
    UserController::GetInstance().SetLastBet(0, 5);
    app.Cards(Ids("8h 5c 4c 5h 7d 6s"));
    const auto shownChips = [] {
      const std::vector<Node> chips = Scenes::Root().Find("chipLayer").Children();
      return std::ranges::count_if(chips, [](const Node& chip) { return chip.IsShown(); });
    };
    app.Tap("rebet");
    std::ptrdiff_t most = 0;
    for (int step = 0; step < 400 && !app.CanTap("hit"); ++step) {
      most = std::max(most, shownChips());
      app.Wait(0.05);
    }
    ASSERT_TRUE(app.CanTap("hit"));
    app.Settle();
    EXPECT_EQ(most - shownChips(), 1 + 4);
  });
}

// The poker bet's piles leave the tray 0.2 apart, and 0.2 after the last the winnings stand for 1
// before they are swept to the player, all at the table's speed.
TEST(CaribbeanBlackjackClient, ThePokerWinIsSweptASecondAndAFifthAfterItsLastPile) {
  RunApp({.table = "CaribbeanBlackjack"}, [](lab::Driver& app) {
    app.SetBankroll(1000);
    UserController::GetInstance().SetLastBet(0, 5);
    app.Cards(Ids("8h 5c 4c 5h 7d 6s"));
    const auto chips = [] {
      std::vector<std::pair<double, double>> shown;
      for (const Node& chip : Scenes::Root().Find("chipLayer").Children()) {
        if (chip.IsShown()) shown.emplace_back(chip.Position().x, chip.Position().y);
      }
      std::ranges::sort(shown);
      return shown;
    };
    app.Tap("rebet");
    std::vector<double> appeared;
    std::vector<double> moved;
    auto before = chips();
    for (int step = 1; step < 3000 && !app.CanTap("hit"); ++step) {
      app.Wait(0.01);
      const auto now = chips();
      if (now.size() > before.size()) appeared.push_back(0.01 * step);
      if (now.size() == before.size() && now != before) moved.push_back(0.01 * step);
      before = now;
    }
    ASSERT_GE(appeared.size(), 4u);
    const double lastPile = appeared.back();
    const double gap = (lastPile - appeared[appeared.size() - 4]) / 3;
    // The piles' own flights come first; the sweep is the next move after a still moment.
    double sweep = -1;
    for (size_t i = 1; i < moved.size(); ++i) {
      if (moved[i] > lastPile && moved[i] - moved[i - 1] > 0.05) {
        sweep = moved[i];
        break;
      }
    }
    // Told in gaps between piles, whatever the table's speed: a fifth, then a whole.
    EXPECT_NEAR((sweep - lastPile) / gap, (0.2 + 1) / 0.2, 0.3);
  });
}

// Insured against a blackjack, the insurance is paid half a second after the dealer's word and goes
// home with its winnings 0.75 s later.
TEST(CaribbeanBlackjackClient, AWonInsuranceGoesHomeThreeQuartersOfASecondAfterItsPay) {
  RunApp({.table = "CaribbeanBlackjack"}, [](lab::Driver& app) {
    const auto onSpot = [] {
      const Vec2 place = Scenes::Root().Find("insuranceSpot").WorldPosition();
      const std::vector<Node> chips = Scenes::Root().Find("chipLayer").Children();
      return std::ranges::count_if(chips, [&](const Node& chip) {
        const Vec2 off = chip.WorldPosition() - place;
        return chip.IsShown() && std::abs(off.x) < 40 && std::abs(off.y) < 40;
      });
    };
    app.SetBankroll(1000);
    app.Cards(Ids("As Ts 5c 6d 8h 9c"));
    app.Play({"chip2", "ok", "noBet"});
    app.Tap("insure");
    // The word is typed at 40 letters a second.
    SecondsUntil(app, [&] { return app.Shows("Blacjack"); });
    long most = 0;
    const double leaves = SecondsUntil(app, [&] {
      most = std::max(most, onSpot());
      return onSpot() < most;
    });
    EXPECT_NEAR(leaves, 0.5 + 0.75 - 8 / 40.0, 0.05);
  });
}
}  // namespace
}  // namespace quenby
