#include <gmock/gmock.h>

#include <algorithm>
#include <map>

#include "app/sound/audio_name.h"
#include "app/store/my_player_data_saver.h"
#include "app/store/player_pref_key.h"
#include "app/wallet/user_controller.h"
#include "cards/card_text.h"
#include "engine/core/clock.h"
#include "engine/ui/scenes.h"
#include "lab/screen.h"
#include "stats/stat_controller.h"
#include "support/app_test.h"
#include "support/table_probes.h"
#include "table/scene/base_game_scene.h"

namespace quenby {
namespace {

namespace Key = PlayerPrefKey;
using testing::Contains;
using testing::Not;

constexpr char TABLE[] = "NineCardFortuneFlush";

// Nine hearts: every bet wins in red. Nine spades: every bet wins in black.
const CardIds HEARTS = Ids("Ah Kh Qh  Jh Th 9h  8h 7h 6h");
const CardIds SPADES = Ids("As Ks Qs  Js Ts 9s  8s 7s 6s");
// No red card at all.
const CardIds BLACK_ONLY = Ids("2s 3c 4s  5c 6s 7c  8s 9c Ts");

void AtTable(Decimal bankroll, const std::function<void(lab::Driver&)>& body,
             const std::vector<std::pair<std::string, int>>& stored = {}) {
  const lab::TempFolder data;
  PrepareStore(data, [&](Store& store) {
    for (const auto& [key, value] : stored) store.SetInt(key, value);
  });
  RunApp({.table = TABLE, .dataFolder = data.Path()}, [&](lab::Driver& app) {
    app.SetBankroll(bankroll);
    body(app);
  });
}

// The chips come with the colour at the first hand of a visit; after a hand they wait beside the
// colours, and a chip tapped then plays the last colour.
TEST(NineCardFortuneFlushClient, TheChipsComeWithTheFirstColour) {
  AtTable(1000, [](lab::Driver& app) {
    app.Settle();
    EXPECT_FALSE(app.CanTap("chip2"));
    app.Play({"black"});
    EXPECT_TRUE(app.CanTap("chip2"));
    app.Play({"chip2", "ok", "noBet", "noBet", "noBet"});
    app.Settle();
    app.Play({"fold"});
    app.Settle();
    EXPECT_TRUE(app.CanTap("red"));
    EXPECT_TRUE(app.CanTap("chip2"));
  });
}

// The first colour of a visit lays the chips out one by one, a tenth of a second apart, and they
// take taps once all are there.
TEST(NineCardFortuneFlushClient, TheFirstColourLaysTheChipsOut) {
  AtTable(1000, [](lab::Driver& app) {
    app.Settle();
    app.Tap("black");
    EXPECT_FALSE(app.CanTap("chip1"));
    app.Wait(1.5);
    EXPECT_FALSE(app.CanTap("chip1"));
    app.Wait(0.2);
    EXPECT_TRUE(app.CanTap("chip1"));
  });
}

// After a hand the colours come back as the cards reach the pot, and the chips 0.2 s after them.
TEST(NineCardFortuneFlushClient, AfterAHandTheChipsFollowTheColours) {
  AtTable(1000, [](lab::Driver& app) {
    app.Play({"black", "chip2", "ok", "noBet", "noBet", "noBet"});
    app.Settle();
    app.Tap("fold");
    SecondsUntil(app, [&app] { return app.CanTap("red"); });
    EXPECT_FALSE(app.CanTap("chip2"));
    app.Wait(0.15);
    EXPECT_FALSE(app.CanTap("chip2"));
    app.Wait(0.1);
    EXPECT_TRUE(app.CanTap("chip2"));
  });
}

// A folded ante goes to the dealer at once, but stays counted in the bet until the hand is over,
// with a side bet's result to tell or without.
TEST(NineCardFortuneFlushClient, AFoldedAnteStaysInTheBetUntilTheHandEnds) {
  const std::vector<std::string> answers[] = {
      {"noBet", "noBet", "noBet"},
      // The bonus is laid at the ante's amount by its yes.
      {"noBet", "noBet", "enterBet"},
  };
  for (const auto& answered : answers) {
    AtTable(1000, [&](lab::Driver& app) {
      app.Cards(BLACK_ONLY);
      app.Play({"red", "chip2", "ok"});
      for (const std::string& answer : answered) app.Play({answer});
      app.Settle();
      app.Tap("fold");
      int lowest = 1000;
      for (int frames = 0; frames < 400 && BaseGameScene::Instance->IsGamePlaying(); ++frames) {
        lowest = std::min(lowest, std::stoi(PanelMoney("currentBetPanel")));
        app.Wait(0.05);
      }
      EXPECT_EQ(lowest, 10) << answered.back();
      app.Settle();
      EXPECT_EQ(PanelMoney("currentBetPanel"), "0");
    });
  }
}

// The ante's OK keeps it as the ante's last bet, in the wallet too, before any side bet is
// answered.
TEST(NineCardFortuneFlushClient, TheAntesOkKeepsItAsTheLastBet) {
  AtTable(1000, [](lab::Driver& app) {
    app.Play({"red", "chip2", "ok"});
    EXPECT_FALSE(BaseGameScene::Instance->IsGamePlaying());
    EXPECT_EQ(UserController::GetInstance().LastBet(0), 10);
  });
}

// A won ante and raise are paid together: both their piles set off in the same frame.
TEST(NineCardFortuneFlushClient, PaysTheAnteAndTheRaiseTogether) {
  AtTable(1000, [](lab::Driver& app) {
    const auto shown = [] {
      Decimal money;
      for (const ShownStack& stack : StacksShown()) money += stack.money;
      return money;
    };
    app.Cards(HEARTS);
    app.Play({"red", "chip2", "ok", "noBet", "noBet", "noBet"});
    app.Settle();
    app.Tap("raise");
    app.Wait(0.5);
    ASSERT_EQ(shown(), 20);
    SecondsUntil(app, [&] { return shown() > 20; });
    EXPECT_EQ(shown(), 40);
  });
}

// The wallet's panels read each amount after its caption.
std::string ShownAfter(lab::Driver& app, const std::string& caption) {
  const std::vector<std::string> texts = app.Texts();
  const auto at = std::ranges::find(texts, caption);
  return at != texts.end() && at + 1 != texts.end() ? *(at + 1) : "";
}

// A won ante and raise are in the money as their words have been read; they stay in the bet a
// moment longer, until their chips leave the table.
TEST(NineCardFortuneFlushClient, TheBetKeepsTheAnteAndTheRaiseUntilTheirChipsGo) {
  AtTable(1000, [](lab::Driver& app) {
    app.Cards(HEARTS);
    app.Play({"red", "chip2", "ok", "noBet", "noBet", "noBet"});
    app.Tap("raise");
    app.WaitFor([&] { return app.Shows("9 Cards Win +"); });
    app.Wait(1.45);
    EXPECT_NE(ShownAfter(app, "Bankroll"), "980");
    EXPECT_EQ(ShownAfter(app, "Bet"), "20");
    app.Wait(0.9);
    EXPECT_EQ(ShownAfter(app, "Bankroll"), "1020");
    EXPECT_EQ(ShownAfter(app, "Bet"), "0");
  });
}

TEST(NineCardFortuneFlushClient, WithoutDifferentBetsEachYesLaysTheAnteAndDealsAfterTheLast) {
  AtTable(1000, [](lab::Driver& app) {
    EXPECT_EQ(MyPlayerDataSaver::GetInt(Key::GameVariantOption), 1);
    app.Cards(HEARTS);
    app.Play({"red", "chip2", "ok", "enterBet", "enterBet", "enterBet"});
    EXPECT_FALSE(app.CanTap("deal"));
    ASSERT_TRUE(app.CanTap("raise"));
    EXPECT_EQ(app.Bankroll(), 1000 - 40 + 60);  // First 3 paid 5 to 1 already
    app.Play({"raise"});
    EXPECT_EQ(app.Bankroll(), 1000 - 50 + 60 + 40 + 40 + 50'010);
  });
}

// What the buttons offered now read, by name.
std::map<std::string, std::string> Captions(lab::Driver& app) {
  std::map<std::string, std::string> captions;
  for (const lab::Control& control : app.Controls()) captions[control.name] = control.caption;
  return captions;
}

// Each side bet is asked with No Bet and Enter, with different bets or without, and the decision
// is Raise without an amount.
TEST(NineCardFortuneFlushClient, AsksEachSideBetWithNoBetAndEnter) {
  for (const int differentBets : {0, 1}) {
    AtTable(1000,
            [&](lab::Driver& app) {
              app.Cards(HEARTS);
              app.Play({"red", "chip2", "ok"});
              for (int bet = 0; bet < 3; ++bet) {
                const auto captions = Captions(app);
                EXPECT_EQ(captions.at("noBet"), "No Bet") << differentBets << bet;
                EXPECT_EQ(captions.at("enterBet"), "Enter") << differentBets << bet;
                app.Play({"noBet"});
              }
              app.Settle();
              EXPECT_EQ(Captions(app).at("raise"), "Raise") << differentBets;
            },
            {{Key::NineCardBonusSettingDifferentBet, differentBets}});
  }
}

// The ante's OK waits a moment before the next offer and the Player's 6 a moment after its spot is
// marked; the 9 Card Bonus follows at once. With no side bet, the hand is dealt a moment after OK.
TEST(NineCardFortuneFlushClient, PacesEachSideBetOfferByTheOneBefore) {
  const struct {
    bool first3, player6, bonus9;
    std::vector<double> gaps;  // after OK on the ante, then after each No
  } cases[] = {
      {true, true, true, {0.25, 0.25, 0}}, {false, true, true, {0.5, 0}},
      {true, false, true, {0.25, 0}},      {false, false, true, {0.25}},
      {false, false, false, {0.25}},
  };
  for (const auto& [first3, player6, bonus9, gaps] : cases) {
    AtTable(1000,
            [&](lab::Driver& app) {
              app.Play({"red", "chip2"});
              const bool deals = !bonus9;
              for (size_t i = 0; i < gaps.size(); ++i) {
                const bool offersAny = first3 || player6 || bonus9;
                app.Tap(i > 0 ? "noBet" : offersAny ? "ok" : "deal");
                const auto done = [&] {
                  return deals ? BaseGameScene::Instance->IsGamePlaying() : app.CanTap("enterBet");
                };
                double waited = 0;
                for (; waited < 1 && !done(); waited += 0.05) app.Wait(0.05);
                EXPECT_NEAR(waited, gaps[i], 0.06)
                    << first3 << player6 << bonus9 << ", offer " << i;
              }
            },
            {{Key::NineCardBonusSettingFirst3, first3},
             {Key::NineCardBonusSettingPlayer6, player6},
             {Key::NineCardBonusSettingBonus9, bonus9}});
  }
}

// Without a First 3 the decision comes 2 s after the deal begins, not once the cards are done.
TEST(NineCardFortuneFlushClient, OffersTheRaiseTwoSecondsAfterTheDeal) {
  AtTable(1000, [](lab::Driver& app) {
    app.Cards(BLACK_ONLY);
    app.Play({"red", "chip2", "ok", "noBet", "noBet"});
    app.Tap("noBet");
    app.Wait(1.95);
    EXPECT_FALSE(app.CanTap("raise"));
    app.Wait(0.1);
    EXPECT_TRUE(app.CanTap("raise"));
  });
}

TEST(NineCardFortuneFlushClient, ASideBetTheBankrollCannotCoverIsPassedOver) {
  // The ante and the First 3 take 20 of 25: the Player's 6 is refused and the bonus asked next.
  AtTable(25, [](lab::Driver& app) {
    app.Cards(HEARTS);
    app.Play({"red", "chip2", "ok", "enterBet", "enterBet"});
    ASSERT_TRUE(app.CanTap("dialogOk"));
    app.Play({"dialogOk"});
    const Decimal refilled = app.Bankroll();
    EXPECT_TRUE(app.CanTap("enterBet")) << "the 9 Card Bonus is asked";
    EXPECT_TRUE(app.Shows("9 Card Bonus"));
    app.Play({"noBet"});
    ASSERT_TRUE(app.CanTap("raise"));
    app.Play({"raise"});
    // The ante and First 3 are taken at the deal, the First 3 pays 5 to 1, the raise costs 10 and
    // the ante and raise come back doubled; no Player's 6 was laid.
    EXPECT_EQ(app.Bankroll(), refilled - 20 + 60 - 10 + 40);
  });
}

// Each bet's result, the nine cards' too, is told in its own words over the felt, not by a banner,
// and every flush by its length, none too.
TEST(NineCardFortuneFlushClient, TellsEachResultInItsOwnWords) {
  const std::vector<std::pair<CardIds, std::vector<std::string>>> cases{
      {HEARTS, {"First 3 Win +", "Player's 6 Win +", "9 Cards Win +", "9 Cards Bonus Win +"}},
      {BLACK_ONLY,
       {"No First 3 Win", "No Player's 6 Win", "No 9 Cards Win", "No 9 Cards Bonus Win",
        "0 cards flush"}},
  };
  for (const auto& [cards, said] : cases) {
    AtTable(1000, [&](lab::Driver& app) {
      app.Cards(cards);
      app.Play({"red", "chip2", "ok", "enterBet", "enterBet"});
      std::vector<std::string> seen;
      const auto watch = [&](const std::string& step, const std::string& until) {
        app.Tap(step);
        for (int i = 0; i < 400 && !app.CanTap(until); ++i) {
          app.Wait(0.1);
          for (const std::string& text : app.Texts()) seen.push_back(text);
        }
      };
      watch("enterBet", "raise");
      watch("raise", "rebet");
      for (const std::string& text : said) {
        EXPECT_TRUE(std::ranges::any_of(seen, [&](const std::string& shown) {
          return shown.starts_with(text);
        })) << text;
      }
      EXPECT_THAT(seen, Not(Contains(testing::HasSubstr("You win"))));
    });
  }
}

// Each won bet's pay row lights beside those lit before it and stays lit until the hand is swept.
TEST(NineCardFortuneFlushClient, EachWonRowStaysLitUntilTheHandIsSwept) {
  AtTable(1000, [](lab::Driver& app) {
    std::vector<Node> rows;
    for (const Node& group :
         BaseGameScene::Instance->Find("payoutPanel").Find("content").Children()) {
      const std::vector<Node> children = group.Children();
      // Under each heading.
      if (children.size() > 1) rows.insert(rows.end(), children.begin() + 1, children.end());
    }
    const auto lit = [&] {
      return std::ranges::count_if(rows, [](const Node& row) { return row.Get("won").AsBool(); });
    };
    app.Cards(HEARTS);
    app.Play({"red", "chip2", "ok", "enterBet", "enterBet", "enterBet"});
    app.Tap("raise");
    long most = 0;
    for (int i = 0; i < 800 && !app.CanTap("rebet"); ++i) {
      most = std::max(most, static_cast<long>(lit()));
      app.Wait(0.05);
    }
    EXPECT_EQ(most, 4);
    EXPECT_EQ(lit(), 0);
  });
}

TEST(NineCardFortuneFlushClient, APushSaysSoAndGivesBothAntesBack) {
  AtTable(1000, [](lab::Driver& app) {
    app.Cards(Ids("Ah 2s 3c  4s 5h 6c  7s 8c 9h"));  // a flush of three hearts
    app.Play({"red", "chip2", "ok", "noBet", "noBet", "noBet"});
    app.Tap("raise");
    app.WaitFor([&] { return app.Shows("9 Cards Push"); });
    EXPECT_FALSE(app.Shows("You win"));
    app.WaitFor([&] { return !app.Shows("9 Cards Push"); });
    // The antes stand a moment once the words have gone, then go back.
    app.Wait(0.4);
    EXPECT_GT(lab::ChipsShown(), 0);
    app.Settle();
    EXPECT_EQ(app.Bankroll(), 1000);
    EXPECT_EQ(StatController::HighCardFlush().Get(Stats::DRAW, 1), 1);
  });
}

// A hand whose nine cards win, push and lose, with the words that tell each.
std::vector<std::pair<CardIds, std::string>> NineCardResults() {
  return {{HEARTS, "9 Cards Win +"},
          {Ids("Ah 2s 3c  4s 5h 6c  7s 8c 9h"), "9 Cards Push"},
          {BLACK_ONLY, "No 9 Cards Win"}};
}

// Deals `cards` to an ante on red with every side bet passed, up to the raise.
void RedAnteWithoutSideBets(lab::Driver& app, const CardIds& cards) {
  app.Cards(cards);
  app.Play({"red", "chip2", "ok", "noBet", "noBet", "noBet"});
}

// The nine cards' result is told in words alone: no win, loss or push sound rings with it, won,
// lost or pushed.
TEST(NineCardFortuneFlushClient, TellsTheNineCardsResultWithoutAResultSound) {
  for (const auto& [cards, words] : NineCardResults()) {
    AtTable(1000, [&](lab::Driver& app) {
      RedAnteWithoutSideBets(app, cards);
      const EffectsHeard ear;
      app.Tap("raise");
      app.WaitFor([&] { return app.Shows(words); });
      app.Settle();
      for (const char* sound : {AudioName::WIN, AudioName::BIG_WIN, AudioName::JACKPOT_WIN,
                                AudioName::LOSE, AudioName::DRAW}) {
        EXPECT_EQ(ear.Count(sound), 0U) << words << " " << sound;
      }
    });
  }
}

// The nine cards are counted among the hands once their result is told and their chips have
// left, won, pushed or lost.
TEST(NineCardFortuneFlushClient, CountsTheNineCardsOnceTheirChipsGo) {
  const auto flushesCounted = [] {
    const auto& flushes =
        Stats::HIGH_HANDS[static_cast<size_t>(StatReportHighCardFlush::HandType::Flush)];
    Decimal counted;
    for (int length = StatReportHighCardFlush::SHORTEST; length <= 9; ++length) {
      counted += StatController::HighCardFlush().Get(flushes.At(length), 1);
    }
    return counted;
  };
  for (const auto& [cards, words] : NineCardResults()) {
    AtTable(1000, [&](lab::Driver& app) {
      RedAnteWithoutSideBets(app, cards);
      app.Tap("raise");
      app.WaitFor([&] { return app.Shows(words); });
      EXPECT_EQ(flushesCounted(), 0) << words;
      app.Settle();
      EXPECT_EQ(flushesCounted(), 1) << words;
    });
  }
}

// A second after the raise the last six come out after a moment at the shoe, are dealt a tenth
// of a second apart and turned a fifth apart; the Player's 6 is looked at as the last has turned.
TEST(NineCardFortuneFlushClient, LooksAtThePlayersSixAsTheLastCardHasTurned) {
  AtTable(1000,
          [](lab::Driver& app) {
            app.Cards(HEARTS);
            app.Play({"red", "chip2", "ok", "enterBet"});
            ASSERT_TRUE(app.CanTap("raise"));
            app.Tap("raise");
            // 1 s, the deal of 2.3 s and nine cards lit 0.2 s apart.
            app.Wait(5.05);
            EXPECT_FALSE(app.Shows("6 cards flush"));
            app.Wait(0.1);
            EXPECT_TRUE(app.Shows("6 cards flush"));
          },
          {{Key::NineCardBonusSettingFirst3, 0}, {Key::NineCardBonusSettingBonus9, 0}});
}

// A win's words fly in and leave by themselves, at once, 1.95 s after they arrive.
TEST(NineCardFortuneFlushClient, AWinsWordsKeepTheirOwnTime) {
  AtTable(1000, [](lab::Driver& app) {
    app.Cards(HEARTS);
    app.Play({"red", "chip2", "ok", "enterBet", "noBet"});
    app.Tap("noBet");
    while (!app.Shows("First 3 Win +")) app.Wait(0.05);
    app.Wait(0.5 + 1.95 - 0.1);
    EXPECT_TRUE(app.Shows("First 3 Win +"));
    app.Wait(0.15);
    EXPECT_FALSE(app.Shows("First 3 Win +"));
  });
}

// The words come with their whole amount, rise into place over half a second and overshoot it a
// little on the way; the nine cards' own words the same.
TEST(NineCardFortuneFlushClient, AWinsWordsRiseIntoPlaceWithTheirWholeAmount) {
  for (const std::string words : {"First 3 Win +", "9 Cards Win +"}) {
    AtTable(1000, [&](lab::Driver& app) {
      app.Cards(HEARTS);
      app.Play({"red", "chip2", "ok", words == "First 3 Win +" ? "enterBet" : "noBet", "noBet"});
      app.Tap("noBet");
      if (words == "9 Cards Win +") {
        SecondsUntil(app, [&] { return app.CanTap("raise"); });
        app.Tap("raise");
      }
      const Text caption = Scenes::Root().Find<Text>("winCaption");
      ExpectDropIntoPlace(app, caption, words);
    });
  }
}

// A won side bet of 10 stands as a stake beside its own, which holds the next for a chip's flight
// whatever the pace, then as one more stake for each further time it pays, 0.12 s apart at the
// table's pace up to 10 to 1 and 0.08 s above: the First 3's three hearts five stacks, the
// Player's 6's three hearts two, and the bonus's six hearts twenty.
TEST(NineCardFortuneFlushClient, AWonSideBetStandsAsAStakeForEachTimeItPays) {
  RunAtSpeedLevel(TABLE, GameType::NINE_CARD_FORTUNE_FLUSH, 0, [](lab::Driver& app) {
    app.SetBankroll(1000);
    const double speed = BaseGameScene::Instance->GetGameSpeed();
    ASSERT_GT(speed, 1.2);
    app.Cards(Ids("Ah Kh Qh  Jh Th 9h  2s 3c 4s"));
    app.Play({"red", "chip2", "ok", "enterBet", "enterBet"});
    // Each stack is one chip of 10: the gaps between the chips that come out are the pace.
    const auto gapsUntil = [&](const std::string& words) {
      const std::vector<double> laid = ChipsAppearing(app, [&] { return app.Shows(words); });
      std::vector<double> gaps;
      for (size_t i = 1; i < laid.size(); ++i) gaps.push_back(laid[i] - laid[i - 1]);
      return gaps;
    };
    const auto expectPace = [&](const std::vector<double>& gaps, size_t stacks, double gap) {
      ASSERT_EQ(gaps.size() + 1, stacks) << testing::PrintToString(gaps);
      EXPECT_NEAR(gaps[0], 0.3, 0.02);
      for (size_t i = 1; i < gaps.size(); ++i) EXPECT_NEAR(gaps[i], gap * speed, 0.02) << i;
    };
    app.Tap("enterBet");
    SecondsUntil(app, [&] { return app.Shows("3 cards flush"); });
    expectPace(gapsUntil("First 3 Win +"), 5, 0.12);
    app.Settle();
    app.Tap("raise");
    SecondsUntil(app, [&] { return app.Shows("3 cards flush"); });
    expectPace(gapsUntil("Player's 6 Win +"), 2, 0.12);
    // The nine cards' own winnings are laid before their words.
    SecondsUntil(app, [&] { return app.Shows("9 Cards Win +"); });
    expectPace(gapsUntil("9 Cards Bonus Win +"), 20, 0.08);
  });
}

// The nine cards' winnings land on the ante and the raise together, and their words come 1.45 s
// after the flush is named and 0.35 s after a chip's flight, which takes as long at any pace.
TEST(NineCardFortuneFlushClient, TheAnteAndTheRaiseArePaidTogether) {
  RunAtSpeedLevel(TABLE, GameType::NINE_CARD_FORTUNE_FLUSH, 0, [](lab::Driver& app) {
    app.SetBankroll(1000);
    const double speed = BaseGameScene::Instance->GetGameSpeed();
    ASSERT_GT(speed, 1.2);
    app.Cards(HEARTS);
    app.Play({"red", "chip2", "ok", "noBet", "noBet", "noBet"});
    app.Tap("raise");
    SecondsUntil(app, [&] { return app.Shows("9 cards flush"); });
    const double named = Clock::Time();
    const std::vector<double> laid =
        ChipsAppearing(app, [&] { return app.Shows("9 Cards Win +"); });
    EXPECT_EQ(laid.size(), 1u) << testing::PrintToString(laid);
    EXPECT_NEAR(Clock::Time() - named, (1.45 + 0.35) * speed + 0.3, 0.03);
  });
}

// Nine hearts' bonus of 40 at 5000 to 1 stands as a stake beside its own and one more in each of
// the twenty places of its rows, a picture of the win rather than shares of it. Its 66 chips go
// home without holding the hand up: the cards go 1.25 s after its words, 0.75 s after its chips
// set off, and two half seconds later.
TEST(NineCardFortuneFlushClient, AWinLargerThanItsRowsStandsInStakesAndGoesHomeAtTheHandsPace) {
  AtTable(1000, [](lab::Driver& app) {
    const double speed = BaseGameScene::Instance->GetGameSpeed();
    app.Cards(HEARTS);
    app.Play({"red", "chip3", "chip2", "chip1", "ok", "noBet", "noBet"});
    app.Tap("enterBet");
    app.Settle();
    app.Tap("raise");
    SecondsUntil(app, [&] { return app.Shows("9 Cards Bonus Win +"); });
    // Once the last has landed, before they go.
    app.Wait(0.9 * speed);
    const std::vector<ShownStack> stacks = StacksShown();
    EXPECT_EQ(stacks.size(), 22u);
    for (const ShownStack& stack : stacks) EXPECT_EQ(stack.money, 40);
    EXPECT_EQ(lab::ChipsShown(), 66);
    EXPECT_NEAR(SecondsUntil(app, CardsMoved()), (1.25 + 0.75 + 0.5 + 0.5 - 0.9) * speed, 0.03);
  });
}

// The marker stands through the deal where the bets left it: on the raise once the last side bet
// is answered, on the 9 Card Bonus when its chips are dealt, and after a rebet from the colours on
// the last of the Player's 6 and the 9 Card Bonus that it laid, or nowhere. The deal then takes it
// to the raise.
TEST(NineCardFortuneFlushClient, TheMarkerStandsThroughTheDealWhereTheBetsLeftIt) {
  const std::vector<std::string> spots{"anteSpot", "first3Spot", "player6Spot", "bonus9Spot",
                                       "raiseSpot"};
  const struct {
    int differentBets;
    std::vector<std::string> firstHand;  // played out and folded first, where given
    std::vector<std::string> taps;
    std::string marked;
    bool autoRebet = false;
  } cases[] = {
      {0, {}, {"red", "chip2", "ok", "noBet", "noBet", "noBet"}, "raiseSpot"},
      {0, {}, {"red", "chip2", "ok", "enterBet", "enterBet", "enterBet"}, "raiseSpot"},
      {1, {}, {"red", "chip2", "ok", "noBet", "noBet", "enterBet", "chip1", "deal"}, "bonus9Spot"},
      {0, {"red", "chip2", "ok", "noBet", "enterBet", "enterBet"}, {"rebet"}, "bonus9Spot"},
      {0, {"red", "chip2", "ok", "noBet", "enterBet", "noBet"}, {"rebet"}, "player6Spot"},
      {0, {"red", "chip2", "ok", "enterBet", "noBet", "noBet"}, {"rebet"}, "none"},
      // A rebet of its own.
      {0, {"red", "chip2", "ok", "noBet", "enterBet", "noBet"}, {}, "player6Spot", true},
  };
  for (const auto& c : cases) {
    AtTable(1000,
            [&](lab::Driver& app) {
              app.Settle();
              if (!c.firstHand.empty()) {
                app.Cards(BLACK_ONLY);
                for (const std::string& tap : c.firstHand) app.Play({tap});
                app.Settle();
                app.Cards(BLACK_ONLY);
                app.Tap("fold");
                // Away from the hand's end until the rebet lays its bets.
                const auto playing = [] { return BaseGameScene::Instance->IsGamePlaying(); };
                if (c.autoRebet) SecondsUntil(app, [&] { return !playing(); });
                while (c.autoRebet && !playing()) {
                  ASSERT_EQ(MarkedSpot(spots), "none");
                  app.Wait(0.05);
                }
                if (!c.autoRebet) app.Settle();
              }
              for (const std::string& tap : c.taps) {
                app.Settle();
                app.Tap(tap);
              }
              app.Wait(0.5);
              EXPECT_EQ(MarkedSpot(spots), c.marked) << c.marked;
              app.Settle();
              ASSERT_TRUE(app.CanTap("raise"));
              EXPECT_EQ(MarkedSpot(spots), "raiseSpot");
            },
            {{Key::NineCardBonusSettingDifferentBet, c.differentBets},
             {Key::AutoStartGameOption, c.autoRebet}});
  }
}

// The speed comes into reach with a Rebet, the 9 Card Bonus's Deal, or a Player's 6 passed by
// where no bonus follows; a hand dealt as the last side bet is answered plays without it.
TEST(NineCardFortuneFlushClient, OffersTheSpeedOnlyWhereTheBetsDealWithIt) {
  const struct {
    int differentBets, bonus9;
    std::vector<std::string> taps;
    bool showsSpeed;
  } cases[] = {
      {0, 1, {"red", "chip2", "ok", "noBet", "noBet", "noBet"}, false},
      {0, 1, {"red", "chip2", "ok", "enterBet", "enterBet", "enterBet"}, false},
      {1, 1, {"red", "chip2", "ok", "noBet", "noBet", "enterBet", "chip1", "deal"}, true},
      {0, 0, {"red", "chip2", "ok", "noBet", "noBet"}, true},
      {0, 0, {"red", "chip2", "ok", "noBet", "enterBet"}, false},
      {0, 1, {"red", "rebet"}, true},
  };
  for (const auto& c : cases) {
    AtTable(1000,
            [&](lab::Driver& app) {
              app.Settle();
              if (c.taps.back() == "rebet") {
                app.Cards(BLACK_ONLY);
                app.Play({"red", "chip2", "ok", "noBet", "noBet", "noBet"});
                app.Settle();
                app.Tap("fold");
                app.Settle();
              }
              for (const std::string& tap : c.taps) {
                app.Settle();
                if (tap == "red" && !app.CanTap("red")) continue;
                app.Tap(tap);
              }
              app.Settle();
              ASSERT_TRUE(app.CanTap("raise"));
              EXPECT_EQ(app.CanTap("speedPanel"), c.showsSpeed) << c.taps.back();
            },
            {{Key::NineCardBonusSettingDifferentBet, c.differentBets},
             {Key::NineCardBonusSettingBonus9, c.bonus9}});
  }
}

TEST(NineCardFortuneFlushClient, SideBetsTakeTheirOwnChipsWithDifferentBets) {
  AtTable(1000,
          [](lab::Driver& app) {
            app.Cards(SPADES);
            app.Play({"black", "chip2", "ok", "enterBet", "chip1", "ok", "noBet", "enterBet",
                      "chip3", "deal"});
            EXPECT_EQ(app.Bankroll(), 1000 - 40 + 30);
            app.Play({"fold"});
            // The ante is lost; the bonus of nine spades pays all the same, and black wins.
            EXPECT_EQ(app.Bankroll(), 1000 - 40 + 30 + 25 * 5001);
            EXPECT_EQ(StatController::HighCardFlush().Get(Stats::FOLD, 1), 1);
          },
          {{Key::NineCardBonusSettingDifferentBet, 1}});
}

// What is left after the stakes must cover them again with the raise: one ante left beside a
// Player's 6 can only fold, and the refusal names the stakes and the raise together.
TEST(NineCardFortuneFlushClient, TheRaiseIsTestedAgainstTheStakesOnTheTable) {
  const struct {
    Decimal bankroll;
    bool raises;
  } cases[] = {{30, false}, {50, true}};
  for (const auto& c : cases) {
    AtTable(c.bankroll,
            [&](lab::Driver& app) {
              UserController::GetInstance().SetEnableBankroll(true);
              app.Cards(HEARTS);
              app.Play({"red", "chip2", "ok", "enterBet", "noBet"});
              EXPECT_EQ(app.Bankroll(), c.bankroll - 20);
              app.Tap("raise");
              app.Settle();
              if (c.raises) {
                EXPECT_EQ(app.Bankroll(), c.bankroll + 20 + 30);
                return;
              }
              EXPECT_TRUE(
                  app.Shows("Not enough chip in your bankroll!\nYou need 30 chips.\nOpen bankroll "
                            "management?"));
              EXPECT_EQ(app.Bankroll(), 10);
            },
            {{Key::NineCardBonusSettingFirst3, 0}});
  }
}

TEST(NineCardFortuneFlushClient, RebetLaysOnlyTheBetsThatAreOffered) {
  // Remembered side bets of 44 that are turned off are not laid, but Rebet still wants them in the
  // bankroll: 10 + 3 x 44.
  for (const int bankroll : {141, 142}) {
    SCOPED_TRACE(bankroll);
    AtTable(bankroll,
            [&](lab::Driver& app) {
              app.Cards(BLACK_ONLY);
              app.Play({"rebet"});
              if (bankroll < 142) {
                EXPECT_FALSE(app.CanTap("fold"));
                return;
              }
              ASSERT_TRUE(app.CanTap("fold"));
              EXPECT_EQ(app.Bankroll(), bankroll - 10);
              app.Play({"fold"});
              // The first hand came from Rebet; the chips are there for the next.
              app.Play({"red"});
              EXPECT_TRUE(app.CanTap("chip1"));
            },
            {{Key::UserLastBet, 10},
             {Key::UserLastBet1, 44},
             {Key::UserLastBet2, 44},
             {Key::UserLastBet3, 44},
             {Key::NineCardBonusSettingFirst3, 0},
             {Key::NineCardBonusSettingPlayer6, 0},
             {Key::NineCardBonusSettingBonus9, 0}});
  }
}

// Without different bets too, the first Rebet of a visit lays the side bets the wallet remembers,
// and a yes is remembered for the next visit.
TEST(NineCardFortuneFlushClient, WithoutDifferentBetsTheSideBetsAreRememberedAcrossVisits) {
  AtTable(1000, [](lab::Driver& app) {
    for (const int slot : {1, 2, 3})
      UserController::GetInstance().SetLastBet(slot, 10 * (slot + 1));
    app.Cards(BLACK_ONLY);
    app.Play({"rebet"});
    ASSERT_TRUE(app.CanTap("fold"));
    EXPECT_EQ(app.Bankroll(), 1000 - 44 - 20 - 30 - 40);
  });
  AtTable(1000, [](lab::Driver& app) {
    app.Cards(BLACK_ONLY);
    app.Play({"red", "chip2", "ok", "enterBet", "enterBet", "enterBet"});
    ASSERT_TRUE(app.CanTap("fold"));
    for (const int slot : {1, 2, 3}) EXPECT_EQ(UserController::GetInstance().LastBet(slot), 10);
  });
}

TEST(NineCardFortuneFlushClient, RebetsOnceByItselfInTheLastColour) {
  AtTable(1000,
          [](lab::Driver& app) {
            CardIds cards = BLACK_ONLY;
            cards.insert(cards.end(), SPADES.begin(), SPADES.end());
            app.Cards(cards);
            app.Play({"black", "chip2", "ok", "noBet", "noBet", "noBet"});
            app.Tap("fold");
            // The colours and Rebet stand until the rebet deals, but nothing tapped between the
            // hands deals a second time or changes the colour: the next is dealt once.
            bool coloursShown = false;
            for (int step = 0; step < 300 && !app.CanTap("raise"); ++step) {
              coloursShown = coloursShown || (app.CanTap("red") && app.CanTap("Rebet"));
              for (const char* name : {"rebet", "red", "deal", "chip2"}) {
                if (app.CanTap(name)) app.Tap(name);
              }
              app.Wait(0.1);
            }
            EXPECT_TRUE(coloursShown);
            app.Settle();
            EXPECT_EQ(app.Bankroll(), 980);
            app.Tap("raise");
            for (int step = 0; step < 300 && app.Bankroll() == 970; ++step) app.Wait(0.1);
            EXPECT_EQ(app.Bankroll(), 1010) << "nine spades in black";
          },
          {{Key::AutoStartGameOption, 1}});
}

// By itself, the rebet comes 0.7 s after the cards have reached the pot.
TEST(NineCardFortuneFlushClient, RebetsByItselfAMomentAfterTheCardsAreSwept) {
  AtTable(1000,
          [](lab::Driver& app) {
            app.Play({"black", "chip2", "ok", "noBet", "noBet", "noBet"});
            app.Settle();
            app.Tap("fold");
            app.Wait(0.5);
            SecondsUntil(app, [] { return CardsOnScreen().empty(); });
            const double rebet = SecondsUntil(app, [] { return !StacksShown().empty(); });
            EXPECT_NEAR(rebet, 0.7, 0.05);
          },
          {{Key::AutoStartGameOption, 1}});
}

// A won side bet stands as a stack of its stake for each time it pays: First 3 at 5 to 1 as five.
// The second sets off once the first has landed, and the rest 0.12 s apart.
TEST(NineCardFortuneFlushClient, ASideBetWinStandsAsAStackOfItsStakeForEachTimeItPays) {
  AtTable(1000, [](lab::Driver& app) {
    app.Cards(HEARTS);
    app.Play({"red", "chip2", "ok", "enterBet", "noBet"});
    app.Tap("noBet");
    const std::vector<double> came =
        ChipsAppearing(app, [&app] { return app.Shows("First 3 Win +"); });
    ASSERT_EQ(came.size(), 5u);
    EXPECT_NEAR(came[1] - came[0], 0.3, 0.02);
    for (size_t i = 2; i < came.size(); ++i) EXPECT_NEAR(came[i] - came[i - 1], 0.12, 0.02) << i;
    size_t stakes = 0;
    for (const ShownStack& stack : StacksShown()) stakes += stack.money == 10;
    EXPECT_EQ(stakes, 5u + 2);  // besides the ante and the First 3's own stake
  });
}

// A fold is one round, one fold and one loss.
TEST(NineCardFortuneFlushClient, AFoldCountsAsALostRound) {
  AtTable(1000, [](lab::Driver& app) {
    app.Play({"red", "chip2", "ok", "noBet", "noBet", "noBet", "fold"});
    app.Settle();
    const auto& stats = StatController::HighCardFlush();
    for (const Stat& stat : {Stats::ROUND, Stats::FOLD, Stats::LOSE})
      EXPECT_EQ(stats.Get(stat, 1), 1);
  });
}

TEST(NineCardFortuneFlushClient, AChipAtTheColourChoicePlaysTheLastColour) {
  AtTable(1000, [](lab::Driver& app) {
    CardIds cards = BLACK_ONLY;
    cards.insert(cards.end(), SPADES.begin(), SPADES.end());
    app.Cards(cards);
    app.Play({"black", "chip2", "ok", "noBet", "noBet", "noBet", "fold"});
    ASSERT_TRUE(app.CanTap("red"));
    app.Play({"chip2", "ok", "noBet", "noBet", "noBet", "raise"});
    EXPECT_EQ(app.Bankroll(), 1000 - 10 + 20);
  });
}

// A chip or a Rebet the bankroll cannot cover, tapped at the colour choice, is refused and leaves
// the colours standing: no colour is taken, and the ante's buttons do not come.
TEST(NineCardFortuneFlushClient, ARefusedTapAtTheColourChoiceLeavesTheColoursStanding) {
  for (const char* tap : {"chip2", "rebet"}) {
    AtTable(1000, [tap](lab::Driver& app) {
      app.Play({"black", "chip2", "ok", "noBet", "noBet", "noBet", "fold"});
      app.Settle();
      ASSERT_TRUE(app.CanTap("red")) << tap;
      app.SetBankroll(5);
      app.Tap(tap);
      app.Wait(0.1);
      ASSERT_TRUE(app.CanTap("dialogOk")) << tap;
      app.Play({"dialogOk"});
      app.Wait(1);
      EXPECT_TRUE(app.CanTap("red")) << tap;
      EXPECT_TRUE(app.CanTap("black")) << tap;
      EXPECT_TRUE(app.CanTap("rebet")) << tap;
      EXPECT_FALSE(app.CanTap("lastBet")) << tap;
    });
  }
}

TEST(NineCardFortuneFlushClient, EachAnteShowsItsOwnPile) {
  AtTable(1000, [](lab::Driver& app) {
    app.Cards(BLACK_ONLY);
    app.Play({"red", "chip2", "ok", "noBet", "noBet", "noBet", "fold", "red", "chip2"});
    EXPECT_THAT(app.Texts(), Contains("10"));
    EXPECT_THAT(app.Texts(), Not(Contains("20")));
  });
}

}  // namespace
}  // namespace quenby
