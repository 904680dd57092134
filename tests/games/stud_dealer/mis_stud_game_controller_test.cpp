#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "app/catalogue/game_catalogue.h"
#include "app/sound/audio_name.h"
#include "app/start/my_scene_manager.h"
#include "app/store/player_pref_key.h"
#include "app/wallet/user_controller.h"
#include "app/widgets/card_view.h"
#include "cards/card_text.h"
#include "engine/ui/controls.h"
#include "engine/ui/scenes.h"
#include "services/analytics/anal_manager.h"
#include "support/app_test.h"
#include "support/table_probes.h"
#include "table/scene/base_game_scene.h"

namespace quenby {
namespace {

void AtTable(const std::function<void(lab::Driver&)>& body) {
  RunApp({.table = "MisStud"}, [&](lab::Driver& app) {
    app.Play({"settings", "optionJackpot", "close"});
    app.SetBankroll(1000);
    body(app);
  });
}

void ChangeVariant(lab::Driver& app, const std::string& name) {
  app.Play({"settings", "changeVariant", name, "confirm", "close"});
  app.Settle();
}

// The round's clock starts a second and a quarter after the bets are first taken.
TEST(MisStudGameController, StartsTheRoundClockAWhileAfterItOpens) {
  RunApp({.table = "HiLo"}, [](lab::Driver& app) {
    app.Settle();
    const double clock = AnalManager::GetInstance().RoundStartTime();
    MySceneManager::LoadSceneFromName("MisStud");
    SecondsUntil(app, [&] { return app.Scene() == "MisStud"; });
    long opened = 0;
    for (; opened < 300 && !app.CanTap("lastBet"); ++opened) app.Wait(1.0 / 60);
    long clocked = opened;
    for (; clocked < 600 && AnalManager::GetInstance().RoundStartTime() == clock; ++clocked) {
      app.Wait(1.0 / 60);
    }
    EXPECT_NEAR(clocked - opened, 1.25 * 60, 1);
  });
}

// The ante's chips set off a frame after the tap, a tenth of a second apart, each one heard; Last
// Bet's 44 is seven chips.
TEST(MisStudGameController, LaysTheAntesChipsATenthOfASecondApart) {
  AtTable([](lab::Driver& app) {
    app.Settle();
    UserController::GetInstance().SetLastBet(0, 44);
    const EffectsHeard heard;
    const std::vector<double> setOff = ChipsSettingOff(app, "lastBet");
    ASSERT_EQ(setOff.size(), 7U);
    EXPECT_LT(setOff[0], 0.05);
    for (size_t i = 1; i < setOff.size(); ++i) EXPECT_NEAR(setOff[i] - setOff[i - 1], 0.1, 0.02);
    EXPECT_EQ(heard.Count(AudioName::CHIP_MOVE), setOff.size());
  });
}

// Every bet is settled on the table's own pays, the side bets too, whether the hand is played out
// or folded; ante 25 and side bets of 10.
TEST(MisStudGameController, PlaysEachVariantToItsEnd) {
  AtTable([](lab::Driver& app) {
    // A wheel in spades: all seven antes at 100 to 1, the shared three a straight flush at 40,
    // and with the king drawn for it the six-card bonus a straight flush at 200.
    app.Cards(Ids("As 2s 3s 4s 5s Ks"));
    app.Play({"chip3", "ok", "enterBet", "chip2", "ok", "enterBet", "chip2", "deal"});
    app.Settle();
    app.Play({"raise3"});
    app.Settle();
    app.Play({"raise2"});
    app.Settle();
    app.Play({"raise1"});
    app.Settle();
    EXPECT_EQ(app.Bankroll(), 1000 + 17'500 + 400 + 2000);

    // Big Raise: a fold loses the ante, and the own three queens still pay 30 to 1.
    ChangeVariant(app, "Big Raise Stud");
    app.SetBankroll(1000);
    app.Cards(Ids("Qs Qc Qd 2h 7c"));
    app.Play({"chip3", "ok", "enterBet", "chip2", "ok", "noBet"});
    app.Settle();
    EXPECT_TRUE(app.CanTap("raise4"));
    app.Play({"fold"});
    app.Settle();
    EXPECT_EQ(app.Bankroll(), 1000 - 25 + 300);

    // Flush Rush: four hearts win All Or Nothing at the deal, and seven hearts pay the ante 300
    // to 1 and each raise 1 to 1.
    ChangeVariant(app, "Flush Variant");
    app.SetBankroll(1000);
    app.Cards(Ids("Ah 3h 4h 5h 6h 9h Qh"));
    app.Play({"chip3", "ok", "enterBet", "chip2", "ok", "noBet", "noBet"});
    app.Settle();
    app.Play({"raise"});
    app.Settle();
    app.Play({"raise"});
    app.Settle();
    EXPECT_EQ(app.Bankroll(), 1000 + 300 + 7500 + 50);
    EXPECT_TRUE(app.CanTap("chipStrip"));
  });
}

// Each side bet is asked the moment the one before it is answered.
TEST(MisStudGameController, AsksTheSideBetsWithoutAPause) {
  AtTable([](lab::Driver& app) {
    app.Play({"chip3"});
    for (const char* answer : {"ok", "noBet"}) {
      app.Tap(answer);
      app.Wait(0.05);
      EXPECT_TRUE(app.CanTap("noBet")) << answer;
    }
  });
}

// The ante's button and a side bet's read OK, also where nothing follows them and OK deals; only
// the six-card bonus's reads Deal.
TEST(MisStudGameController, OnlyTheSixCardBonusReadsDeal) {
  const struct {
    std::vector<std::string> off, bets;
  } cases[] = {{{"optionSixCardBet"}, {"chip3", "ok", "enterBet", "chip2"}},
               {{"optionSixCardBet", "optionThreeCardBet"}, {"chip3"}}};
  for (const auto& [off, bets] : cases) {
    AtTable([&](lab::Driver& app) {
      app.Play({"settings"});
      for (const std::string& option : off) app.Play({option});
      app.Play({"close"});
      for (const std::string& bet : bets) app.Play({bet});
      EXPECT_TRUE(app.CanTap("OK")) << off.size();
      EXPECT_FALSE(app.CanTap("Deal")) << off.size();
      app.Tap("OK");
      EXPECT_TRUE(BaseGameScene::Instance->IsGamePlaying()) << off.size();
      app.Settle();
    });
  }
}

// The last answer deals in its tap, and the deal lets a frame pass before the trail leaves the last
// bet asked and the cards fly; Rebet marks the third street as it lays the bets, and deals in the
// tap, so its cards fly a frame on.
TEST(MisStudGameController, TheDealLetsAFramePassBeforeTheTrailMoves) {
  AtTable([](lab::Driver& app) {
    app.Play({"chip3", "ok", "noBet"});
    ASSERT_TRUE(TrailCircles("sixCardSpot"));
    app.Tap("noBet");
    EXPECT_TRUE(BaseGameScene::Instance->IsGamePlaying());
    EXPECT_TRUE(TrailCircles("sixCardSpot"));
    EXPECT_TRUE(CardsOnScreen().empty());
    app.Step();
    EXPECT_TRUE(TrailCircles("thirdStreetSpot"));
    EXPECT_FALSE(CardsOnScreen().empty());
    app.Settle();
    app.Tap("fold");
    app.Settle();
    app.Tap("rebet");
    EXPECT_TRUE(TrailCircles("thirdStreetSpot"));
    EXPECT_TRUE(CardsOnScreen().empty());
    app.Step();
    EXPECT_TRUE(TrailCircles("thirdStreetSpot"));
    EXPECT_FALSE(CardsOnScreen().empty());
    app.Settle();
  });
}

// Clear takes the chip bar away with the buttons for half a second, at the ante and at a side bet.
TEST(MisStudGameController, ClearTakesTheChipsAwayWithTheButtons) {
  AtTable([](lab::Driver& app) {
    app.Play({"chip3"});
    for (const char* bet : {"ante", "3 Card Bonus"}) {
      app.Tap("clear");
      EXPECT_TRUE(IsAwayFor(app, "chipStrip", 0.45, 0.55)) << bet;
      EXPECT_TRUE(app.CanTap("lastBet")) << bet;
      app.Play({"chip3", "ok", "enterBet", "chip2"});
    }
  });
}

// Big Raise Stud turns its two shared cards half a card's move apart, and the hand is named its
// beats later.
TEST(MisStudGameController, BigRaiseTurnsBothSharedCardsAtTheirPace) {
  AtTable([](lab::Driver& app) {
    ChangeVariant(app, "Big Raise Stud");
    app.Cards(Ids("Qs Qc Qd 2h 7c"));
    app.Play({"chip3", "ok", "noBet", "noBet"});
    app.Settle();
    app.Tap("raise1");
    // The chips' beat, both cards and their half second, then the hand's own two and a half.
    app.Wait(1.03 + 0.85 + 2.5 - 0.08);
    EXPECT_FALSE(app.Shows("Three of Queen"));
    app.Wait(0.12);
    EXPECT_TRUE(app.Shows("Three of Queen"));
    app.Settle();
  });
}

// The cards lit as won, or with `frame` "enemyFrame" those lit as lost; with `leastAlpha` only
// those whose frame is at least that strong.
int FramedCards(const Node& node, const char* frame = "userFrame", double leastAlpha = 0) {
  int framed = 0;
  for (const Node& child : node.Children()) {
    if (!child.IsShown()) continue;
    if (child.Name() != "card") {
      framed += FramedCards(child, frame, leastAlpha);
      continue;
    }
    const Node shown = child.Find(frame);
    framed += shown.IsShown() && shown.Alpha() >= leastAlpha;
  }
  return framed;
}

// The cards fully lit, as won or as lost.
int LitCards(const char* frame = "userFrame") {
  return FramedCards(BaseGameScene::Instance->GetNode(), frame, 0.99);
}

// Deals these cards to an ante of 25 and raises one ante on each street.
void PlayRaisingOnce(lab::Driver& app, const std::string& cards) {
  app.Cards(Ids(cards));
  app.Play({"chip3", "ok", "noBet", "noBet"});
  for (int street = 0; street < 3; ++street) {
    app.Settle();
    app.Tap("raise1");
  }
}

bool ShowsAWin(lab::Driver& app) {
  return std::ranges::any_of(app.Texts(),
                             [](const std::string& text) { return text.starts_with("You win"); });
}

// The chips of each column on each of these spots, then in the ante's row of winnings.
std::vector<std::vector<int>> Columns(const std::vector<std::string>& spots) {
  std::vector<std::vector<int>> columns;
  const auto add = [&](const std::map<long, int>& stacks) {
    std::vector<int>& chips = columns.emplace_back();
    for (const auto& [x, count] : stacks) chips.push_back(count);
  };
  for (const std::string& spot : spots) add(StacksWithin(spot));
  const Node ante = BaseGameScene::Instance->Find("anteSpot");
  const Vec2 row =
      ante.WorldPosition() + Vec2{ante.Get("winDx").AsDouble(), -ante.Get("winDy").AsDouble()};
  add(StacksWithin(row, {ante.Get("winRoom").AsDouble() / 2, 60}));
  return columns;
}

// A won hand lays a pile of one ante by the ante and then by each ante raised, a chip of 25 each,
// and what it pays beyond even money in the open felt: a flush's five more piles of every stake, or
// as many of Flush Rush's 299 more antes as the felt holds. The ante's pile sets off 0.15 s before
// the first raise's, the raises' piles go 0.12 s apart, and the further piles 0.15 s apart.
TEST(MisStudGameController, LaysEvenMoneyByEachStakeAndTheRestInTheOpenFelt) {
  const struct {
    const char* variant;
    const char* cards;
    std::vector<std::string> raises, spots;
    std::vector<std::vector<int>> columns;
    int raised;
    int further;
  } cases[] = {
      {"Standard",
       "2s 5s 8s Js Ks",
       {"raise3", "raise1", "raise1"},
       {"anteSpot", "thirdStreetSpot", "fourthStreetSpot", "fifthStreetSpot"},
       // A street's won piles stand each behind its own stake; 175 a pile further on: a chip each
       // of 100, 50 and 25.
       {{1, 1}, {2, 2, 2}, {2}, {2}, {3, 3, 3, 3, 3}},
       5,
       5},
      {"Flush Variant",
       "Ah 3h 4h 5h 6h 9h Qh",
       {"raise", "raise"},
       {"anteSpot", "firstRaiseSpot", "secondRaiseSpot"},
       {{1, 1}, {1, 1}, {1, 1}, std::vector<int>(8, 1)},
       2,
       8},
  };
  for (const auto& [variant, cards, raises, spots, columns, raised, further] : cases) {
    AtTable([&](lab::Driver& app) {
      ChangeVariant(app, variant);
      app.Cards(Ids(cards));
      app.Play({"chip3", "ok"});
      while (app.CanTap("noBet")) app.Play({"noBet"});
      for (const std::string& raise : raises) {
        app.Settle();
        app.Tap(raise);
      }
      const std::vector<double> times = ChipsAppearing(app, [&] { return ShowsAWin(app); });
      std::vector<double> gaps(1, 0.15);
      gaps.insert(gaps.end(), raised, 0.12);
      gaps.insert(gaps.end(), further - 1, 0.15);
      ASSERT_GE(times.size(), gaps.size() + 1) << variant;
      const size_t first = times.size() - gaps.size() - 1;
      for (size_t i = 0; i < gaps.size(); ++i) {
        // A frame either way.
        EXPECT_NEAR(times[first + i + 1] - times[first + i], gaps[i], 0.02) << variant << " " << i;
      }
      app.Wait(0.8);
      EXPECT_EQ(Columns(spots), columns) << variant;
      app.Settle();
    });
  }
}

std::string ShownBankroll(lab::Driver& app) {
  const std::vector<std::string> texts = app.Texts();
  const auto label = std::ranges::find(texts, "Bankroll");
  return label != texts.end() && label + 1 != texts.end() ? *(label + 1) : "";
}

// A win stands 0.15 s for each ante that comes back, stakes and all: a pair of jacks on three
// raises of one ante brings back eight, so its chips leave 1.2 s after its banner shows.
TEST(MisStudGameController, AWinStandsByWhatComesBack) {
  AtTable([](lab::Driver& app) {
    PlayRaisingOnce(app, "Js Jh 2c 5d 9h");
    SecondsUntil(app, [&] { return ShowsAWin(app); });
    // The last pile lands meanwhile.
    app.Wait(0.6);
    const std::map<long, int> laid = StacksWithin("chipLayer");
    const double stood = SecondsUntil(app, [&] { return StacksWithin("chipLayer") != laid; });
    EXPECT_NEAR(stood, 1.2 - 0.6, 0.05);
    // The bankroll counts the win once the chips have been half a second on their way.
    const std::string before = ShownBankroll(app);
    EXPECT_NEAR(SecondsUntil(app, [&] { return ShownBankroll(app) != before; }), 0.5, 0.05);
    app.Settle();
  });
}

// With no bonus to follow, a lost hand's banner stands half a second before its chips go, and
// 0.55 s more before the cards are taken; its name stays until they are gone.
TEST(MisStudGameController, ALostHandsBannerStandsUntilTheCardsAreTaken) {
  AtTable([](lab::Driver& app) {
    PlayRaisingOnce(app, "2s 7c 9d Jh 4c");
    const Node banner = BaseGameScene::Instance->Find("loseBanner");
    const Node name = BaseGameScene::Instance->Find("userHand");
    SecondsUntil(app, [&] { return banner.IsShown(); });
    const double in = SecondsUntil(app, [&] { return banner.Alpha() == 1; });
    EXPECT_NEAR(in + SecondsUntil(app, [&] { return banner.Alpha() < 1; }), 0.5 + 0.55, 0.05);
    EXPECT_TRUE(name.IsShown());
    EXPECT_GT(SecondsUntil(app, [&] { return !name.IsShown(); }), 0.5);
    app.Settle();
  });
}

// The hand lights one card at a time at the end.
TEST(MisStudGameController, LightsTheHandCardByCard) {
  AtTable([](lab::Driver& app) {
    PlayRaisingOnce(app, "As 2s 3s 4s 5s");
    std::set<int> counts;
    for (int step = 0; step < 120 && counts.count(5) == 0; ++step) {
      counts.insert(FramedCards(BaseGameScene::Instance->GetNode()));
      app.Wait(0.05);
    }
    EXPECT_THAT(counts, testing::IsSupersetOf({1, 3, 5}));
    app.Settle();
  });
  // A pair's two cards light a tenth apart, though others lie between them.
  AtTable([](lab::Driver& app) {
    PlayRaisingOnce(app, "Js 2c 5d Jh 9c");
    const auto framed = [](int count) {
      return [count] { return FramedCards(BaseGameScene::Instance->GetNode()) >= count; };
    };
    SecondsUntil(app, framed(1));
    EXPECT_NEAR(SecondsUntil(app, framed(2)), 0.1, 0.02);
    app.Settle();
  });
}

// Flush Rush lights its rated cards one at a time, and offers the raise only once they are lit.
TEST(MisStudGameController, FlushRushLightsItsCardsBeforeTheRaise) {
  AtTable([](lab::Driver& app) {
    ChangeVariant(app, "Flush Variant");
    app.Cards(Ids("Ah 3h 4h 5h 6c 9c Qc"));
    app.Play({"chip3", "ok", "noBet", "noBet"});
    app.Tap("noBet");
    std::vector<int> counts;
    for (int step = 0; step < 400 && !app.CanTap("raise"); ++step) {
      const int framed = FramedCards(BaseGameScene::Instance->GetNode());
      if (counts.empty() || counts.back() != framed) counts.push_back(framed);
      app.Wait(0.02);
    }
    EXPECT_EQ(counts, (std::vector<int>{0, 1, 2, 3, 4}));
  });
}

// At the slowest pace Flush Rush's seven cards dim a tenth of a second apart slowed twice over, and
// its rated cards then light a tenth apart slowed once.
TEST(MisStudGameController, FlushRushDimsAtItsPaceTwiceOver) {
  RunAtSpeedLevel("MisStud", GameType::MIS_STUD, 0, [](lab::Driver& app) {
    app.Play({"settings", "optionJackpot", "close"});
    app.SetBankroll(1000);
    ChangeVariant(app, "Flush Variant");
    const double speed = BaseGameScene::Instance->GetGameSpeed();
    ASSERT_GT(speed, 1.5);
    const CardIds dealt = Ids("Ah 3h 4h 5h 6c 9c Qc");
    app.Cards(dealt);
    app.Play({"chip3", "ok", "noBet", "noBet"});
    app.Tap("noBet");
    const auto dimmed = [](int id) {
      return [id] {
        for (const CardView* card : CardsOnScreen()) {
          if (card->ID() == id && card->IsFaceShown() &&
              card->GetNode().Find("cardFace").GetColor() != Color::White()) {
            return true;
          }
        }
        return false;
      };
    };
    const auto framed = [](int count) {
      return [count] { return FramedCards(BaseGameScene::Instance->GetNode()) >= count; };
    };
    SecondsUntil(app, dimmed(dealt[0]));
    // All seven dim before the first lights.
    EXPECT_NEAR(SecondsUntil(app, framed(1)), 7 * 0.1 * speed * speed, 0.1);
    EXPECT_NEAR(SecondsUntil(app, framed(2)), 0.1 * speed, 0.02);
    app.Settle();
  });
}

// What is lit stays lit: All Or Nothing's four cards until the hand's rating dims them one by one,
// a rating and its name through the raise that follows until the street's own takes over, and
// through a fold.
TEST(MisStudGameController, LitCardsStayLitUntilTheNextRatingTakesOver) {
  AtTable([](lab::Driver& app) {
    ChangeVariant(app, "Flush Variant");
    app.Cards(Ids("Ah 3h 4h 5h 6c 9c Qc"));
    app.Play({"chip3", "ok", "enterBet", "chip2", "ok", "noBet"});
    app.Tap("noBet");
    std::vector<int> counts;
    for (int step = 0; step < 800 && !app.CanTap("raise"); ++step) {
      const int framed = LitCards();
      if (counts.empty() || counts.back() != framed) counts.push_back(framed);
      app.Wait(0.02);
    }
    ASSERT_GE(counts.size(), 9U);
    EXPECT_EQ(std::vector(counts.begin(), counts.begin() + 9),
              (std::vector<int>{0, 1, 2, 3, 4, 3, 2, 1, 0}));

    const Node named = Scenes::Root().Find("userHand");
    ASSERT_TRUE(named.IsShown());
    app.Tap("raise");
    app.Wait(0.5);
    EXPECT_EQ(LitCards(), 4);
    EXPECT_TRUE(named.IsShown());
    app.Settle();
    app.Tap("fold");
    app.Wait(0.1);
    EXPECT_EQ(LitCards(), 4);
    app.Settle();
  });
  // A folded hand's cards stay lit as lost after its name goes, until they are taken.
  AtTable([](lab::Driver& app) {
    app.Cards(Ids("2s 7c 9d Jh 4c"));
    app.Play({"chip3", "ok", "noBet", "noBet"});
    app.Settle();
    app.Tap("fold");
    const Node named = Scenes::Root().Find("userHand");
    SecondsUntil(app, [&] { return named.IsShown(); });
    SecondsUntil(app, [&] { return !named.IsShown(); });
    app.Wait(0.3);
    ASSERT_FALSE(CardsOnScreen().empty());
    EXPECT_GT(LitCards("enemyFrame"), 0);
    app.Settle();
  });
}

// The trail stays on a street raised until its card has turned, and on the street folded or the
// six-card bonus until a bonus's result is told; betting opens with it on the ante.
TEST(MisStudGameController, TheTrailStaysOnItsSpotUntilTheNextStepTakesIt) {
  AtTable([](lab::Driver& app) {
    app.Play({"chip3", "ok", "noBet", "noBet"});
    app.Settle();
    app.Tap("raise1");
    app.Wait(0.5);
    EXPECT_TRUE(TrailCircles("thirdStreetSpot"));
    app.Settle();
    EXPECT_TRUE(TrailCircles("fourthStreetSpot"));
    app.Tap("fold");
    app.Wait(0.5);
    EXPECT_TRUE(TrailCircles("fourthStreetSpot"));
    app.Settle();
    EXPECT_TRUE(TrailCircles("anteSpot"));
  });
  AtTable([](lab::Driver& app) {
    app.Cards(Ids("2s 7c 9d Jh 4c Kd"));
    app.Play({"chip3", "ok", "noBet", "enterBet", "chip2", "deal"});
    app.Settle();
    app.Tap("fold");
    std::vector<std::string> marked;
    for (int step = 0; step < 800; ++step) {
      const std::string spot = MarkedSpot({"sixCardSpot", "anteSpot"});
      if (marked.empty() || marked.back() != spot) marked.push_back(spot);
      if (app.CanTap("chipStrip")) break;
      app.Wait(0.05);
    }
    const auto onBonus = std::ranges::find(marked, "sixCardSpot");
    ASSERT_NE(onBonus, marked.end());
    // The bonus's result told, its trail goes with the texts until betting opens.
    EXPECT_EQ(std::vector(onBonus, marked.end()),
              (std::vector<std::string>{"sixCardSpot", "none", "anteSpot"}));
  });
  // A folded hand's three-card result takes the trail off the street folded.
  AtTable([](lab::Driver& app) {
    app.Cards(Ids("2s 7c 9d Jh 4c Kd"));
    app.Play({"chip3", "ok", "enterBet", "chip2", "ok", "noBet"});
    app.Settle();
    app.Tap("fold");
    std::vector<std::string> marked;
    for (int step = 0; step < 800; ++step) {
      const std::string spot = MarkedSpot({"thirdStreetSpot", "anteSpot"});
      if (marked.empty() || marked.back() != spot) marked.push_back(spot);
      if (app.CanTap("chipStrip")) break;
      app.Wait(0.05);
    }
    EXPECT_EQ(marked, (std::vector<std::string>{"thirdStreetSpot", "none", "anteSpot"}));
  });
}

// Each bonus's win panel shows its winnings with the stake, and each is named before it is paid.
TEST(MisStudGameController, TellsEachBonusBeforeItIsPaid) {
  AtTable([](lab::Driver& app) {
    app.Cards(Ids("As 2s 3s 4s 5s Ks"));
    app.Play({"chip3", "ok", "enterBet", "chip2", "ok", "enterBet", "chip2", "deal"});
    for (int street = 0; street < 3; ++street) {
      app.Settle();
      app.Tap("raise1");
    }
    const std::vector<std::string> seen = TextsSeenUntil(
        app, [&] { return app.CanTap("rebet"); }, 60);
    const auto at = [&](const std::string& text, ptrdiff_t from = 0) {
      return std::find(seen.begin() + from, seen.end(), text) - seen.begin();
    };
    const ptrdiff_t threeCard = at("3 Card Bonus\nStraight flush");
    const ptrdiff_t sixCard = at("6 Card Bonus\nStraight Flush");
    EXPECT_LT(at("410", threeCard), sixCard);
    EXPECT_EQ(at("400", threeCard), std::ssize(seen));
    EXPECT_LT(at("2010", sixCard), std::ssize(seen));
  });
}

// The bet panel keeps the hand's bets, and a lost six-card bonus, until the table is cleared; a won
// six-card bonus leaves it as its chips go, three quarters of a second before the balance takes it.
TEST(MisStudGameController, TheBetPanelKeepsTheHandUntilTheTableIsCleared) {
  for (const char* decision : {"raise1", "fold"}) {
    AtTable([&](lab::Driver& app) {
      app.Cards(Ids("2s 7c 9d Jh 4s 8h"));
      app.Play({"chip3", "ok", "noBet", "enterBet", "chip2", "deal"});
      if (decision == std::string("raise1")) app.Play({"raise1", "raise1"});
      app.Tap(decision);
      app.Wait(1);  // once the panel has counted the raise
      const int bet = PanelAmount("currentBetPanel");
      SecondsUntil(app, [&] { return PanelAmount("currentBetPanel") < bet; });
      EXPECT_NEAR(SecondsUntil(app, [&] { return app.CanTap("lastBet"); }), 0, 0.05) << decision;
    });
  }
  AtTable([&](lab::Driver& app) {
    app.Cards(Ids("Ks Kc Kd 7h 4s 9d"));
    app.Play({"chip3", "ok", "noBet", "enterBet", "chip2", "deal"});
    for (int street = 0; street < 2; ++street) app.Play({"raise1"});
    app.Tap("raise1");
    app.Wait(1);
    const int bet = PanelAmount("currentBetPanel");
    ASSERT_LT(SecondsUntil(app, [&] { return PanelAmount("currentBetPanel") < bet; }), 25);
    const int before = PanelAmount("userMoneyPanel");
    EXPECT_NEAR(SecondsUntil(app, [&] { return PanelAmount("userMoneyPanel") > before; }), 0.75,
                0.05);
  });
}

// A lost bonus's words join its hand's name, which stays until the bonus is done with.
TEST(MisStudGameController, ALostBonusKeepsItsHandNamed) {
  AtTable([](lab::Driver& app) {
    app.Cards(Ids("2s 7c 9d Jh 4c Kd"));
    app.Play({"chip3", "ok", "enterBet", "chip2", "ok", "noBet"});
    app.Settle();
    app.Tap("fold");
    const auto named = [&] {
      return std::ranges::any_of(
          app.Texts(), [](const std::string& text) { return text.starts_with("3 Card Bonus\n"); });
    };
    for (double waited = 0; waited < 20 && !app.Shows("No three card bonus win"); waited += 0.05) {
      app.Wait(0.05);
    }
    ASSERT_TRUE(app.Shows("No three card bonus win"));
    EXPECT_TRUE(named());
    app.Settle();
    EXPECT_FALSE(named());
  });
}

// A Flush Rush hand folded at the deal turns all seven cards and is named on its first six: three
// hearts, not the four that the seventh card would make.
TEST(MisStudGameController, AFoldedFlushRushIsNamedOnItsFirstSixCards) {
  AtTable([](lab::Driver& app) {
    ChangeVariant(app, "Flush Variant");
    app.Cards(Ids("Ah 3h 4h 5c 6c 9d Qh"));
    app.Play({"chip3", "ok", "noBet", "enterBet", "chip2", "ok", "noBet"});
    app.Settle();
    app.Tap("fold");
    bool namedSix = false, namedSeven = false;
    for (double waited = 0; waited < 20 && !app.Shows("No three card bonus win"); waited += 0.05) {
      namedSix = namedSix || app.Shows("3 cards flush");
      namedSeven = namedSeven || app.Shows("4 cards flush");
      app.Wait(0.05);
    }
    EXPECT_TRUE(namedSix);
    EXPECT_FALSE(namedSeven);
    app.Settle();
  });
}

// All Or Nothing is told in the words of its result, and its win panel shows the winnings alone.
// A raise lays its chips for a second, turns the street's card and offers the next decision half a
// second later.
TEST(MisStudGameController, OffersTheNextStreetAfterTheRaisesBeat) {
  AtTable([](lab::Driver& app) {
    app.Play({"chip3", "ok", "noBet", "noBet"});
    app.Tap("raise1");
    app.Wait(1.45);
    EXPECT_FALSE(app.CanTap("raise1"));
    app.Wait(0.15);
    EXPECT_TRUE(app.CanTap("raise1"));
  });
}

TEST(MisStudGameController, TellsAllOrNothingInItsOwnWords) {
  AtTable([](lab::Driver& app) {
    ChangeVariant(app, "Flush Variant");
    app.Cards(Ids("Ah 3h 4h 5h 6c 9c Qc"));
    app.Play({"chip3", "ok", "enterBet", "chip2", "ok", "noBet"});
    app.Tap("noBet");
    const std::vector<std::string> seen = TextsSeenUntil(app, [&] { return app.CanTap("raise"); });
    EXPECT_NE(std::ranges::find(seen, "All same suit"), seen.end());
    EXPECT_NE(std::ranges::find(seen, "300"), seen.end()) << "four hearts pay 30 to 1 on 10";
    EXPECT_EQ(std::ranges::find(seen, "310"), seen.end());
  });
}

// A bonus's words go at once when its result has been told, the hand's name with them: the
// three-card and six-card bonuses' after a fold, and All Or Nothing's as the hand goes on.
TEST(MisStudGameController, ABonusesWordsGoAtOnceWhenItsResultIsTold) {
  AtTable([](lab::Driver& app) {
    app.Cards(Ids("As 2c Ks Tc Qs 6s"));
    app.Play({"chip3", "ok", "enterBet", "chip2", "ok", "enterBet", "chip2", "deal"});
    app.Settle();
    app.Tap("fold");
    EXPECT_TRUE(GoesAtOnce(app, "loseCaption", "No three card bonus win"));
    EXPECT_FALSE(app.Shows("\nKing high"));
    EXPECT_TRUE(GoesAtOnce(app, "loseCaption", "No six card bonus win"));
    EXPECT_FALSE(app.Shows("\nAce high"));
    app.Settle();
  });
  AtTable([](lab::Driver& app) {
    ChangeVariant(app, "Flush Variant");
    app.Cards(Ids("Ah 3c 4h 5h 6c 9c Qc"));
    app.Play({"chip3", "ok", "enterBet", "chip2", "ok", "noBet"});
    app.Tap("noBet");
    EXPECT_TRUE(GoesAtOnce(app, "loseCaption", "Lose All or Nothing bet"));
    app.Settle();
  });
}

// Opening the table wipes Flush Rush's stale figures once, as it does the table's own; hands that
// Flush Rush already has on record stay.
TEST(MisStudGameController, FlushRushWipesStaleFiguresOnceAndKeepsTheHandsOnRecord) {
  constexpr char FLAG[] = "StatReportFlushRush_didResetedOldValue";
  constexpr char ROUNDS[] = "StatReportFlushRush1_totalRound";
  constexpr char FROM_ADS[] = "StatReportFlushRush1_totalChipFromAds";
  const struct {
    int rounds;
    const char* fromAdsAfter;
  } cases[] = {{0, "0"}, {4, "50"}};
  for (const auto& [rounds, fromAdsAfter] : cases) {
    const lab::TempFolder data;
    PrepareStore(data, [&](Store& store) {
      if (rounds > 0) store.SetInt(ROUNDS, rounds);
      store.SetString(FROM_ADS, "50");
    });
    RunApp({.table = "MisStud", .dataFolder = data.Path()}, [&](lab::Driver& app) {
      app.Settle();
      const Store& store = Store::GetInstance();
      EXPECT_EQ(store.GetInt(FLAG), 1) << rounds;
      EXPECT_EQ(store.GetInt(ROUNDS), rounds);
      EXPECT_EQ(store.GetString(FROM_ADS), fromAdsAfter) << rounds;
      // What is counted after the check outlasts the next visit.
      Store::GetInstance().SetString(FROM_ADS, "70");
    });
    RunApp({.table = "MisStud", .dataFolder = data.Path()}, [&](lab::Driver& app) {
      app.Settle();
      EXPECT_EQ(Store::GetInstance().GetString(FROM_ADS), "70") << rounds;
    });
  }
}

// All Or Nothing lights its row in the look of a win whatever the result, a lost bet included.
TEST(MisStudGameController, LightsAllOrNothingsRowAsWonEvenWhenLost) {
  AtTable([](lab::Driver& app) {
    ChangeVariant(app, "Flush Variant");
    app.Cards(Ids("Ah 3h 4c 5h 6c 9c Qc"));
    app.Play({"chip3", "ok", "enterBet", "chip2", "ok", "noBet"});
    app.Tap("noBet");
    const auto lit = [](const char* look) {
      int rows = 0;
      for (const Node& group :
           BaseGameScene::Instance->Find("payoutPanel").Find("content").Children()) {
        const std::vector<Node> children = group.Children();  // after the heading
        for (size_t i = 1; i < children.size(); ++i) rows += children[i].Get(look).AsBool();
      }
      return rows;
    };
    for (int step = 0; step < 400 && lit("won") + lit("lost") == 0; ++step) app.Wait(0.05);
    EXPECT_EQ(lit("won"), 1);
    EXPECT_EQ(lit("lost"), 0);
  });
}

// A lit row takes the pay list to its section's own place: the hand's rows at the top, All Or
// Nothing's a little before the middle, whichever row of them lights.
TEST(MisStudGameController, ScrollsThePaysToEachSectionsPlace) {
  AtTable([](lab::Driver& app) {
    const ScrollView pays(BaseGameScene::Instance->Find("payList"));
    const auto waitForLitRow = [&] {
      for (int step = 0; step < 600 && LitPayRows() == 0; ++step) app.Wait(0.05);
      app.Wait(1);
    };
    // King high loses, and its row is the last of the hand's.
    app.Cards(Ids("2c 7d 9h Ks 4s"));
    app.Play({"chip3", "ok", "noBet", "noBet", "raise1", "raise1", "raise1"});
    waitForLitRow();
    EXPECT_EQ(pays.Fraction(), 0);
    app.Settle();

    // The three-card bonus goes to the bottom, the six-card rows below it, but not so far as to
    // leave its lit row out of sight: a mini royal heads a section that the bottom hides.
    const auto threeCardPlace = [&](const std::string& cards) {
      app.Cards(Ids(cards));
      app.Play({"chip3", "ok", "enterBet", "chip2", "ok", "noBet", "raise1", "raise1"});
      app.Tap("raise1");
      for (int step = 0; step < 600 && pays.Fraction() == 0; ++step) app.Wait(0.05);
      app.Wait(1);
      const double place = pays.Fraction();
      app.Settle();
      return place;
    };
    EXPECT_EQ(threeCardPlace("2c 7d 9h 9s 4s"), 1) << "a pair";
    EXPECT_THAT(threeCardPlace("2c 7d Qs Ks As"), testing::AllOf(testing::Gt(0), testing::Lt(1)))
        << "a mini royal";

    // The six-card table is shown towards its head, as far as its last row, lit, stays in sight.
    const auto sixCardRows = [] {
      for (const Node& group :
           BaseGameScene::Instance->Find("payoutPanel").Find("content").Children()) {
        if (group.Get("title").AsString() == "6 Card Bonus") return group.Children();
      }
      return std::vector<Node>{};
    };
    app.Cards(Ids("2c 7d 9h 9s 4s Kd"));
    app.Play({"chip3", "ok", "noBet", "enterBet", "chip2", "deal", "raise1", "raise1"});
    app.Tap("raise1");
    for (int step = 0; step < 800 && !sixCardRows().back().Get("lost").AsBool(); ++step) {
      app.Wait(0.05);
    }
    app.Wait(1);
    ASSERT_TRUE(sixCardRows().back().Get("lost").AsBool());
    EXPECT_GT(pays.Fraction(), pays.FractionOf(sixCardRows()[1]));
    EXPECT_LE(pays.Fraction(), pays.FractionOf(sixCardRows().back()));
    const std::vector<LitPayRow> lit = LitPayRowsSeen();
    ASSERT_EQ(lit.size(), 1u);
    EXPECT_TRUE(lit[0].inView);
    app.Settle();

    ChangeVariant(app, "Flush Variant");
    app.Cards(Ids("Ah 3h 4c 5h 6c 9c Qc"));
    app.Play({"chip3", "ok", "enterBet", "chip2", "ok", "noBet"});
    app.Tap("noBet");
    waitForLitRow();
    EXPECT_NEAR(pays.Fraction(), 1 - 0.55, 1e-6);
  });
}

// The hand's row stays lit while the three-card bonus's cards light and its hand is named, until
// the bonus's own row takes over; that stays lit until the cards are taken.
TEST(MisStudGameController, TheHandsRowStaysLitUntilTheBonusRowLights) {
  AtTable([](lab::Driver& app) {
    const auto litIn = [](const std::string& title) {
      int lit = 0;
      for (const Node& group :
           BaseGameScene::Instance->Find("payoutPanel").Find("content").Children()) {
        if (group.Get("title").AsString() != title) continue;
        const std::vector<Node> rows = group.Children();  // after the heading
        for (size_t i = 1; i < rows.size(); ++i) {
          lit += rows[i].Get("won").AsBool() || rows[i].Get("lost").AsBool();
        }
      }
      return lit;
    };
    app.Cards(Ids("2c 7d Qs Ks As"));
    app.Play({"chip3", "ok", "enterBet", "chip2", "ok", "noBet", "raise1", "raise1"});
    app.Tap("raise1");
    bool handLit = false;
    bool wentDark = false;
    for (int step = 0; step < 800 && litIn("3 Card Bonus") == 0; ++step) {
      app.Wait(0.05);
      const int hand = litIn("Mississippi Stud");
      handLit = handLit || hand > 0;
      wentDark = wentDark || (handLit && hand == 0 && litIn("3 Card Bonus") == 0);
    }
    EXPECT_TRUE(handLit);
    EXPECT_EQ(litIn("3 Card Bonus"), 1);
    EXPECT_FALSE(wentDark);

    // And a bonus's row stays lit, once paid, until the cards leave for the tray.
    const int ace = Ids("As").front();
    const auto staysLitInPlace = [&](const std::string& title) {
      for (int step = 0; step < 800 && litIn(title) == 0; ++step) app.Wait(0.05);
      const std::optional<Vec2> dealt = CardPlace(ace);
      bool darkInPlace = !dealt;
      for (int step = 0; step < 800 && !app.CanTap("chipStrip"); ++step) {
        app.Wait(0.05);
        darkInPlace = darkInPlace || (litIn(title) == 0 && CardPlace(ace) == dealt);
      }
      return !darkInPlace;
    };
    EXPECT_TRUE(staysLitInPlace("3 Card Bonus"));
    app.Cards(Ids("2c 7d Qs Ks As 9h"));
    app.Play({"chip3", "ok", "noBet", "enterBet", "chip2", "deal", "raise1", "raise1"});
    app.Tap("raise1");
    EXPECT_TRUE(staysLitInPlace("6 Card Bonus"));
  });
}

// The panel names the variant in force in its own words, and the All Or Nothing row stands
// outside Standard, though only Flush Rush offers the bet. Hints are an option in every variant.
TEST(MisStudGameController, NamesTheVariantAndOffersAllOrNothingAtFlushRushAlone) {
  AtTable([](lab::Driver& app) {
    const struct {
      const char* chosen;
      const char* named;
      bool hasRow, offers;
    } cases[] = {{"Big Raise Stud", "Big Raise Stud", true, false},
                 {"Flush Variant", "Flush variant", true, true},
                 {"Standard", "Standard rule", false, false}};
    for (const auto& [chosen, named, hasRow, offers] : cases) {
      ChangeVariant(app, chosen);
      app.Play({"settings"});
      EXPECT_TRUE(app.Shows(named)) << chosen;
      EXPECT_EQ(app.Shows("All Or Nothing bet"), hasRow) << chosen;
      EXPECT_TRUE(app.Shows("Hints")) << chosen;
      app.Play({"close", "chip3", "ok"});
      EXPECT_EQ(app.Shows("No All Or Nothing"), offers) << chosen;
      app.Play({"noBet"});
      app.Play({"noBet"});
      if (offers) app.Play({"noBet"});
      app.Play({"fold"});
      app.Settle();
    }
  });
}

// A change of variant takes back every bet laid and asks for the ante afresh, and the next ante
// is asked on the new variant's bets.
TEST(MisStudGameController, AChangeOfVariantTakesBackTheBetsLaid) {
  AtTable([](lab::Driver& app) {
    const auto shownBet = [&app] {
      const std::vector<std::string> texts = app.Texts();
      const auto label = std::ranges::find(texts, "Bet");
      return label != texts.end() && label + 1 != texts.end() ? *(label + 1) : "";
    };
    app.Play({"chip3", "ok", "enterBet", "chip3"});
    ASSERT_EQ(shownBet(), "50");
    ChangeVariant(app, "Flush Variant");
    EXPECT_EQ(shownBet(), "0");
    EXPECT_FALSE(app.CanTap("ok"));
    // The ante confirmed before the change is the one Last Bet lays again.
    app.Play({"lastBet"});
    app.Wait(1);
    EXPECT_EQ(shownBet(), "25");
    app.Play({"ok"});
    EXPECT_TRUE(app.Shows("No All Or Nothing"));
  });
}

// An ante confirmed with OK is the wallet's last ante at once, though the hand is never dealt.
TEST(MisStudGameController, TheWalletKeepsAConfirmedAnte) {
  AtTable([](lab::Driver& app) {
    app.Play({"chip3", "ok"});
    EXPECT_EQ(UserController::GetInstance().LastBet(0), 25);
  });
}

// In a visit's first round Rebet reads the wallet's shared slots, which hold a stake for every
// side bet even when the bet is switched off here; only what will be laid is tested.
TEST(MisStudGameController, RebetCountsOnlyTheBetsThatAreOffered) {
  AtTable([](lab::Driver& app) {
    app.Play({"settings", "optionThreeCardBet", "optionSixCardBet", "close"});
    app.SetBankroll(44 + 10);  // the wallet's unset slots hold 44 each
    app.Play({"rebet"});
    app.Settle();
    EXPECT_FALSE(app.CanTap("dialogOk"));
    EXPECT_TRUE(app.CanTap("raise3"));
    EXPECT_EQ(app.Bankroll(), 10);
  });
}

// The three-card rows are those the engine pays, and the settings offer no other table for them.
TEST(MisStudGameController, ShowsTheThreeCardPaysThatItPays) {
  AtTable([](lab::Driver& app) {
    app.Scroll("payList", 1);
    const std::vector<std::string> texts = app.Texts();
    const auto first = std::ranges::find(texts, "Mini Royal");
    ASSERT_GE(std::distance(first, texts.end()), 12);
    const std::vector<std::string> rows(first, first + 12);
    EXPECT_EQ(rows, (std::vector<std::string>{"Mini Royal", "50 to 1", "Straight Flush", "40 to 1",
                                              "Three of Kind", "30 to 1", "Straight", "6 to 1",
                                              "Flush", "3 to 1", "Pair", "1 to 1"}));
    app.Play({"settings", "settingsTab1"});
    EXPECT_TRUE(app.Shows("Six Card pays"));
    EXPECT_FALSE(app.Shows("Three Card pays"));
  });
}

// Train mode marks the advised button, the full raise with the 2x beside it; Flush Rush's one raise
// has its mark over its own button, and Big Raise has no advice.
TEST(MisStudGameController, HintsAtTheAdvisedButton) {
  AtTable([](lab::Driver& app) {
    const struct {
      const char* variant;
      const char* cards;
      const char* hint;
    } cases[] = {
        {"Standard", "8s 8c 2d 5h 9c", "raise2 raise3"},
        {"Standard", "Ts 3c 2d 5h 9c", "raise1"},
        {"Standard", "9s 4c 2d 5h Jc", "fold"},
        {"Flush Variant", "2s 5s 9c Kd 3h 4h 7c", "raise"},
        {"Flush Variant", "2s 5c 9d Kh 3h 4h 7c", "fold"},
        {"Big Raise Stud", "8s 8c 8d 5h 9c", ""},
    };
    for (const auto& [variant, cards, hint] : cases) {
      ChangeVariant(app, variant);
      app.Cards(Ids(cards));
      app.Play({"chip3", "ok"});
      while (app.CanTap("noBet")) app.Play({"noBet"});
      app.Settle();
      EXPECT_EQ(BaseGameScene::Instance->Find("actionBar").Get("hint").AsString(), hint)
          << variant << ": " << cards;
      app.Play({"fold"});
      app.Settle();
    }
  });
}

std::string Hint() {
  return BaseGameScene::Instance->Find("actionBar").Get("hint").AsString();
}

// The hint control is there whenever the player is to act. Before the deal it advises on All Or
// Nothing alone, leaving it, and at a decision it marks the advice again; with hints off it marks
// nothing.
TEST(MisStudGameController, TheHintControlMarksTheAdviceOfItsPhase) {
  AtTable([](lab::Driver& app) {
    ChangeVariant(app, "Flush Variant");
    app.Play({"hintControl"});
    EXPECT_EQ(Hint(), "") << "at the ante";
    app.Play({"chip3", "ok", "hintControl"});
    EXPECT_EQ(Hint(), "noBet") << "at All Or Nothing";
    app.Play({"noBet", "hintControl"});
    EXPECT_EQ(Hint(), "") << "at the three card bonus";
    app.Cards(Ids("2s 5s 9c Kd 3h 4h 7c"));
    while (app.CanTap("noBet")) app.Play({"noBet"});
    app.Settle();
    app.Play({"hintControl"});
    EXPECT_EQ(Hint(), "raise");
    app.Play({"settings", "optionHints", "close", "hintControl"});
    EXPECT_EQ(Hint(), "");
    app.Tap("fold");
    EXPECT_FALSE(app.CanTap("hintControl")) << "while the hand ends";
    app.Settle();
  });
}

}  // namespace
}  // namespace quenby
