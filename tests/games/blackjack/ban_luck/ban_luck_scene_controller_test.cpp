#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <tuple>

#include "app/catalogue/game_catalogue.h"
#include "app/catalogue/game_type.h"
#include "app/constants/game_setting.h"
#include "app/sound/audio_name.h"
#include "app/store/player_pref_key.h"
#include "app/text/money_text.h"
#include "app/wallet/user_controller.h"
#include "app/widgets/speed_panel_controller.h"
#include "cards/card_text.h"
#include "engine/core/clock.h"
#include "engine/ui/scenes.h"
#include "games/blackjack/ban_luck/ban_luck_views.h"
#include "lab/screen.h"
#include "lab/temp_folder.h"
#include "services/analytics/anal_manager.h"
#include "stats/stat_controller.h"
#include "support/app_test.h"
#include "support/table_probes.h"
#include "table/cards/base_card_controller.h"
#include "table/scene/base_game_scene.h"

namespace quenby {
namespace {

// The banker's 16, then the seats: 18; a Ban Luck; 16; 16 in four cards; a Five Dragon.
constexpr char ROUND[] = "9s 7s Ts 8s As Kd Kh 6h 5c 5d 2c 4c 2d 3d 4d 2h 3h";

// What a money panel in the bottom bar reads once it has counted.
std::string Panel(lab::Driver& app, const std::string& name) {
  app.Wait(0.5);
  return BaseGameScene::Instance->Find<Text>(name + "/moneyText").GetText();
}

void AtTable(const std::function<void(lab::Driver&)>& body) {
  RunApp({.table = "BanLuck"}, [&](lab::Driver& app) {
    app.SetBankroll(1200);
    app.Settle();
    body(app);
  });
}

// The table has no chip bar: the wager opens 0.6 s in, and Deal follows it a tenth later.
TEST(BanLuckSceneController, OpensTheWagerAMomentIn) {
  RunApp({.table = "HiLo"}, [](lab::Driver& app) {
    app.Open("BanLuck");
    const double slider = SecondsUntil(app, [&app] { return app.CanTap("slider"); });
    const double deal = slider + SecondsUntil(app, [&app] { return app.CanTap("ok"); });
    EXPECT_NEAR(slider, 0.6, 0.1);
    EXPECT_NEAR(deal - slider, 0.1, 0.03);
  });
}

// The speed control stays in reach through the hand and between hands, the wager's choice among
// them.
TEST(BanLuckSceneController, OffersTheSpeedWithTheWagerAndThroughTheHand) {
  AtTable([](lab::Driver& app) {
    EXPECT_TRUE(app.CanTap("slider"));
    EXPECT_TRUE(app.CanTap("speedPanel"));
    app.Cards(Ids(ROUND));
    app.Play({"ok"});
    app.Settle();
    EXPECT_TRUE(app.CanTap("speedPanel"));
    app.Play({"revealAll"});
    app.Settle();
    EXPECT_TRUE(app.CanTap("speedPanel"));
    app.Play({"newBet"});
    app.Settle();
    EXPECT_TRUE(app.CanTap("slider"));
    EXPECT_TRUE(app.CanTap("speedPanel"));
  });
}

// A seat tells its bet, its point once it is shown, and how many cards it holds, a line each.
TEST(BanLuckSceneController, EachSeatTellsItsBetPointAndCards) {
  AtTable([](lab::Driver& app) {
    const auto shows = [&app](const std::string& part) {
      const std::vector<std::string> texts = app.Texts();
      return std::ranges::any_of(
          texts, [&](const std::string& text) { return text.find(part) != std::string::npos; });
    };
    app.Cards(Ids(ROUND));
    app.Play({"ok"});
    app.Settle();
    EXPECT_TRUE(shows("\nPoint \nCard: 2"));
    EXPECT_TRUE(shows("Bet: "));
    app.Play({"revealAll"});
    app.Settle();
    EXPECT_TRUE(shows("Point: 18"));
    EXPECT_TRUE(shows("Five Dragon"));
    EXPECT_TRUE(shows("Card: 5"));
    // The shown rank is written in plain red.
    const Node info = BaseGameScene::Instance->Find("seat0").Find("seatInfo");
    EXPECT_THAT(info.Get("markup").AsString(), testing::HasSubstr("\n<color=#FF0000>"));
  });
}

// How a seat's cards lie, a letter a card, "U" face up and "D" face down: those on the felt, then
// the seat's own pictures of them. A card in flight lies nowhere.
std::string Faces(int seat) {
  const Node node = BaseGameScene::Instance->Find("seat" + std::to_string(seat));
  const auto facesOn = [](const std::vector<Node>& places) {
    std::string faces;
    for (const Node& place : places) {
      if (!place.IsShown()) continue;
      for (const CardView* card : CardsOnScreen()) {
        const Vec2 off = card->GetNode().WorldPosition() - place.WorldPosition();
        if (std::abs(off.x) < 1 && std::abs(off.y) < 1) faces += card->IsCardBack() ? 'D' : 'U';
      }
    }
    return faces;
  };
  std::vector<Node> pictures;
  for (int i = 0; i < 5; ++i) pictures.push_back(node.Find("image" + std::to_string(i)));
  return facesOn(PlacesOf(node.Find("seat" + std::to_string(seat) + "Cards"))) + "|" +
         facesOn(pictures);
}

// The seats' cards lie face down on the felt from the deal on, while each seat's pictures show its
// first card. A seat's cards turn only as it is settled: the Ban Luck as it is dealt, the others as
// they are revealed, the felt's cards before the pictures.
TEST(BanLuckSceneController, LaysTheSeatsCardsFaceDownUntilEachIsRevealed) {
  AtTable([](lab::Driver& app) {
    app.Cards(Ids(ROUND));
    app.Tap("ok");
    for (int beat = 0; beat < 400 && Faces(4) != "DD|UD"; ++beat) app.Wait(0.05);
    for (int seat = 0; seat < 5; ++seat) EXPECT_EQ(Faces(seat), "DD|UD") << seat;
    app.Settle();
    const std::vector<std::string> dealt{"DD|UD", "UU|UU", "DD|UD", "DDDD|UDDD", "DDDDD|UDDDD"};
    for (int seat = 0; seat < 5; ++seat) EXPECT_EQ(Faces(seat), dealt[seat]) << seat;

    app.Tap("reveal0");
    std::string felt;
    for (int frame = 0; frame < 120 && Faces(0).ends_with("|UD"); ++frame) {
      felt = Faces(0).substr(0, 2);
      app.Wait(1.0 / 60);
    }
    EXPECT_EQ(felt, "UU");
    EXPECT_EQ(Faces(0), "UU|UU");
    app.Settle();
    EXPECT_EQ(Faces(3), dealt[3]);
    app.Play({"revealAll"});
    app.Settle();
    for (int seat = 0; seat < 5; ++seat) {
      EXPECT_THAT(Faces(seat), testing::Not(testing::HasSubstr("D"))) << seat;
    }
    // Until the cards are collected, the banker's hand keeps its name too.
    EXPECT_TRUE(app.CanTap("newBet"));
    EXPECT_TRUE(BaseGameScene::Instance->Find("userHand").IsShown());
  });
}

// While the seats take their turns, a seat counts only the cards that have come to it. As the
// banker's turn is told, the seats still open are lit and the settled one dimmed.
TEST(BanLuckSceneController, CountsTheCardsThatHaveComeAndLightsTheOpenSeats) {
  AtTable([](lab::Driver& app) {
    app.Cards(Ids(ROUND));
    app.Tap("ok");
    const Node riley = BaseGameScene::Instance->Find("seat4").Find("seatInfo");
    std::set<char> counts;
    for (int frame = 0; frame < 3000 && !app.Shows("Your turn"); ++frame) {
      app.Wait(1.0 / 60);
      const std::string turn = BaseGameScene::Instance->Find("indicator").Get("text").AsString();
      if (!turn.ends_with("'s turn")) continue;
      const std::string info = riley.Get("text").AsString();
      const char count = info.back();
      const size_t landed = Faces(4).find('|');
      counts.insert(count);
      EXPECT_LE(count - '0', static_cast<int>(landed)) << info;
    }
    EXPECT_THAT(counts, testing::IsSupersetOf({'2', '3', '4', '5'}));
    app.Wait(0.5);
    for (int seat = 0; seat < 5; ++seat) {
      EXPECT_DOUBLE_EQ(BaseGameScene::Instance->Find("seat" + std::to_string(seat)).Alpha(),
                       seat == 1 ? 0.5 : 1)
          << seat;
    }
  });
}

TEST(BanLuckSceneController, OpensTheWagerOnlyBetweenRounds) {
  AtTable([](lab::Driver& app) {
    app.Cards(Ids(ROUND));
    app.Play({"ok"});
    app.Settle();
    EXPECT_TRUE(app.CanTap("revealAll"));
    app.SetBankroll(5000);
    app.Settle();
    EXPECT_FALSE(app.CanTap("slider"));
    app.Play({"revealAll"});
    app.Settle();
    app.SetBankroll(6000);
    app.Settle();
    EXPECT_FALSE(app.CanTap("slider"));
    app.Play({"newBet"});
    app.Settle();
    EXPECT_TRUE(app.CanTap("slider"));
  });
}

// The message pops in for the first seat's turn and then only changes its words, so that a seat
// that draws nothing is not named in letters still growing.
TEST(BanLuckSceneController, NamesEachSeatsTurnAtFullSize) {
  AtTable([](lab::Driver& app) {
    app.Cards(Ids(ROUND));
    app.Tap("ok");
    std::set<std::string> seats;
    double smallestLater = 1;
    for (int frame = 0; frame < 3000 && !app.CanTap("revealAll"); ++frame) {
      app.Wait(1.0 / 60);
      const Node label = BaseGameScene::Instance->Find("indicator");
      const std::string text = label.Get("text").AsString();
      if (!text.ends_with("'s turn")) continue;
      seats.insert(text);
      if (seats.size() > 1) smallestLater = std::min(smallestLater, label.Get("scale").AsDouble());
    }
    EXPECT_EQ(seats.size(), 5);
    EXPECT_GE(smallestLater, 0.99);
  });
}

// The line that says the seats are drawing stands clear of the piles on their bets.
TEST(BanLuckSceneController, KeepsTheWaitingLineOffTheBets) {
  AtTable([](lab::Driver& app) {
    app.Cards(Ids(ROUND));
    app.Tap("ok");
    bool waited = false;
    std::set<std::string> chipsOnWords;
    for (int frame = 0; frame < 300 && !app.CanTap("revealAll"); ++frame) {
      app.Wait(0.1);
      waited |= app.Shows("Players are drawing");
      for (const std::string& chip : lab::ChipsOnText("waitingWords")) chipsOnWords.insert(chip);
    }
    EXPECT_TRUE(waited);
    EXPECT_THAT(chipsOnWords, testing::IsEmpty());
  });
}

// The seats dim as their turns begin, and the waiting text follows a frame later: by the frame it
// shows, the seats have begun to fade.
TEST(BanLuckSceneController, TheWaitingTextFollowsTheSeatsDimmingByAFrame) {
  AtTable([](lab::Driver& app) {
    app.Cards(Ids(ROUND));
    app.Tap("ok");
    const Node waiting = BaseGameScene::Instance->Find("waitingText");
    for (int frame = 0; frame < 1200 && !waiting.IsActive(); ++frame) app.Wait(1.0 / 60);
    ASSERT_TRUE(waiting.IsActive());
    EXPECT_LT(BaseGameScene::Instance->Find("seat1").Alpha(), 1);
  });
}

// Deals the round and reveals every seat, which leaves the pause between hands.
void PlayTheRoundToThePause(lab::Driver& app) {
  app.Cards(Ids(ROUND));
  app.Play({"ok"});
  app.Settle();
  app.Play({"revealAll"});
  app.Settle();
}

// The wager reopens where the player last moved the slider, as a share of the new range but never
// below its middle; a slider he never moved reopens at the last wager.
TEST(BanLuckSceneController, ReopensTheWagerWhereThePlayerLeftIt) {
  struct Case {
    std::optional<double> moved;
    std::string reopens;
  };
  for (const auto& [moved, reopens] : {Case{std::nullopt, "50"}, Case{0.8, "160"}, {0.3, "100"}}) {
    AtTable([&](lab::Driver& app) {
      if (moved) app.Slide("slider", *moved);
      PlayTheRoundToThePause(app);
      app.SetBankroll(2400);
      app.Play({"newBet"});
      app.Settle();
      EXPECT_EQ(BaseGameScene::Instance->Find<Text>("sliderAmount").GetText(), reopens)
          << moved.value_or(0);
    });
  }
}

// The slider goes in whole chips up to a twelfth of the bankroll, and its middle and the share
// where it was left are of that twelfth to the cent: a bankroll of 2,355 opens it at 99 of 196.25,
// and one last left at the top of 108.25 reopens at 998 of 1,000.
TEST(BanLuckSceneController, MeasuresTheWagerAgainstAWholeTwelfth) {
  RunApp({.table = "BanLuck"}, [](lab::Driver& app) {
    const Text amount = BaseGameScene::Instance->Find<Text>("sliderAmount");
    app.SetBankroll(2355);
    app.Settle();
    EXPECT_EQ(amount.GetText(), "99");
    app.SetBankroll(1299);
    app.Settle();
    app.Slide("slider", 1);
    EXPECT_EQ(amount.GetText(), "108");
    PlayTheRoundToThePause(app);
    app.SetBankroll(12'000);
    app.Play({"newBet"});
    app.Settle();
    EXPECT_EQ(amount.GetText(), "998");
  });
}

// A wager is written whole up to 99,999, not in the short form of larger amounts.
TEST(BanLuckSceneController, WritesTheWagerWhole) {
  RunApp({.table = "BanLuck"}, [](lab::Driver& app) {
    app.SetBankroll(240'000);
    app.Settle();
    EXPECT_EQ(BaseGameScene::Instance->Find<Text>("sliderAmount").GetText(), "10000");
  });
}

// A seat stacks its bet in the table's own denominations, six chips at most: a bet of 100,000 to
// 200,000 stands as six chips of 1,000.
TEST(BanLuckSceneController, StacksEachBetInSixChipsAtMost) {
  RunApp({.table = "BanLuck"}, [](lab::Driver& app) {
    app.SetBankroll(2'400'000);
    app.Settle();
    app.Cards(Ids(ROUND));
    app.Play({"ok"});
    app.Settle();
    // The seat with Ban Luck has been paid, and its chips are gone.
    EXPECT_EQ(lab::ChipsShown(), 4 * 6);
  });
}

// A new round, Rebet's too, clears the seats away and brings them back one by one, a tenth apart.
TEST(BanLuckSceneController, EachRoundBringsTheSeatsInOneByOne) {
  AtTable([](lab::Driver& app) {
    PlayTheRoundToThePause(app);
    std::vector<Node> seats;
    for (int seat = 0; seat < 5; ++seat) {
      seats.push_back(BaseGameScene::Instance->Find("seat" + std::to_string(seat)));
    }
    app.Cards(Ids(ROUND));
    app.Tap("rebet");
    SecondsUntil(app, [&] {
      return std::ranges::none_of(seats, [](const Node& seat) { return seat.IsShown(); });
    });
    for (int seat = 0; seat < 5; ++seat) {
      const double after = SecondsUntil(app, [&] { return seats[seat].IsShown(); });
      if (seat > 0) {
        EXPECT_NEAR(after, 0.1, 0.02) << seat;
      }
      for (int later = seat + 1; later < 5; ++later) {
        EXPECT_FALSE(seats[later].IsShown()) << later;
      }
    }
  });
}

// A special hand's banner types itself in while the seat waits a second of its own pace, whatever
// the table's speed, and the seat's result follows a second of the table's later, however long the
// banner's words.
TEST(BanLuckSceneController, ASpecialHandsBannerTypesWhileTheSeatWaits) {
  for (const int level : {SpeedPanelController::NORMAL_LEVEL, 0}) {
    RunAtSpeedLevel("BanLuck", GameType::BAN_LUCK, level, [&](lab::Driver& app) {
      app.SetBankroll(1200);
      app.Settle();
      const double speed = BaseGameScene::Instance->GetGameSpeed();
      const Node seat = BaseGameScene::Instance->Find("seat1");
      const Node banner = seat.Find("seatBanner");
      const Node result = seat.Find("seatResult");
      app.Cards(Ids(ROUND));
      app.Tap("ok");
      SecondsUntil(app, [&] { return banner.IsShown(); });
      EXPECT_NEAR(SecondsUntil(app, [&] { return result.IsShown(); }), 1 + speed, 0.05) << level;
    });
  }
}

// A seat dimmed as the last round ended comes back at its dimmed light and brightens over a
// quarter of a second.
TEST(BanLuckSceneController, ADimmedSeatBrightensAsItComesBack) {
  AtTable([](lab::Driver& app) {
    PlayTheRoundToThePause(app);
    const Node seat = BaseGameScene::Instance->Find("seat1");
    ASSERT_DOUBLE_EQ(seat.Alpha(), 0.5);
    app.Cards(Ids(ROUND));
    app.Tap("rebet");
    SecondsUntil(app, [&] { return !seat.IsShown(); });
    SecondsUntil(app, [&] { return seat.IsShown(); });
    EXPECT_LT(seat.Alpha(), 0.9);
    EXPECT_NEAR(SecondsUntil(app, [&] { return seat.Alpha() == 1; }), 0.25 - 0.1, 0.05);
  });
}

// The wager of 50 needs a bankroll of 600; with less, Rebet opens the wager instead.
TEST(BanLuckSceneController, HoldsARebetToTheLimitsOfANewWager) {
  AtTable([](lab::Driver& app) {
    PlayTheRoundToThePause(app);
    app.Cards(Ids(ROUND));
    app.Play({"rebet"});
    app.Settle();
    EXPECT_TRUE(app.CanTap("revealAll"));
    app.Play({"revealAll"});
    app.Settle();

    UserController::GetInstance().SetBankRoll(599);
    app.Play({"rebet"});
    app.Settle();
    EXPECT_FALSE(app.CanTap("revealAll"));
    EXPECT_TRUE(app.Shows("You received"));  // the chips offered for it, over the wager
    EXPECT_TRUE(app.Shows("select min wager"));
  });
}

// The banker may always hit; from 16 he may also reveal each seat or all of them, and only on a
// free hand of 15 may he escape, which hands every seat its bet back and settles nothing.
TEST(BanLuckSceneController, OffersTheBankersChoicesByHisPoint) {
  const std::vector<std::string> reveals{"revealAll", "reveal0", "reveal1",
                                         "reveal2",   "reveal3", "reveal4"};
  for (const auto& [banker, isFreeHand] : {std::pair{"9c 6c", true}, {"9c 7c", false}}) {
    AtTable([&](lab::Driver& app) {
      app.Cards(Ids(std::string(banker) + " Ts 8s Td 8d Th 8h Tc 8c Js 7s"));
      app.Play({"ok"});
      app.Settle();
      EXPECT_TRUE(app.CanTap("hit")) << banker;
      EXPECT_EQ(app.CanTap("escape"), isFreeHand) << banker;
      for (const std::string& reveal : reveals)
        EXPECT_EQ(app.CanTap(reveal), !isFreeHand) << banker << " " << reveal;
      if (!isFreeHand) return;
      app.Play({"escape"});
      app.Settle();
      EXPECT_EQ(app.Bankroll(), 1200) << banker;
      EXPECT_TRUE(app.CanTap("newBet"));
    });
  }
}

// Escape on a free hand stands beside Hit, in the place Reveal All takes from 16, at each shape of
// the window.
TEST(BanLuckSceneController, EscapeStandsBesideHitWhereRevealAllWould) {
  for (const auto& [width, height] : {std::pair(1920, 1080), {2340, 1080}, {1440, 1080}}) {
    RunApp({.table = "BanLuck", .width = width, .height = height}, [&](lab::Driver& app) {
      const auto place = [&app](const std::string& name) {
        for (const lab::Control& control : app.Controls()) {
          if (control.name == name) return std::tuple(control.x, control.y, control.width);
        }
        ADD_FAILURE() << name << " is not offered";
        return std::tuple(0, 0, 0);
      };
      app.SetBankroll(1200);
      app.Settle();
      app.Cards(Ids("9c 6c Ts 8s Td 8d Th 8h Tc 8c Js 7s"));
      app.Play({"ok"});
      app.Settle();
      const auto escape = place("escape");
      const auto [hitX, hitY, hitWidth] = place("hit");
      app.Play({"escape"});
      app.Settle();
      app.Play({"newBet"});
      app.Settle();
      app.Cards(Ids("9c 7c Ts 8s Td 8d Th 8h Tc 8c Js 7s"));
      app.Play({"ok"});
      app.Settle();
      EXPECT_EQ(escape, place("revealAll")) << width << "x" << height;
      const auto [x, y, escapeWidth] = escape;
      EXPECT_EQ(y, hitY) << width << "x" << height;
      EXPECT_GT(hitX - (x + escapeWidth), 0) << width << "x" << height;
      EXPECT_LT(hitX - (x + escapeWidth), escapeWidth / 4) << width << "x" << height;
    });
  }
}

// New Bet answers with a tap; Rebet starts the next round without a sound of its own.
TEST(BanLuckSceneController, OnlyNewBetSoundsInThePauseBetweenHands) {
  for (const char* answer : {"newBet", "rebet"}) {
    AtTable([&](lab::Driver& app) {
      PlayTheRoundToThePause(app);
      const EffectsHeard heard;
      app.Tap(answer);
      EXPECT_EQ(heard.Count(AudioName::BUTTON_TAP), answer == std::string("newBet") ? 1 : 0)
          << answer;
    });
  }
}

// Once the felt's cards have been collected, the banker's label and the seats' panels, with their
// cards and results, stay 0.3 s more.
TEST(BanLuckSceneController, TheHandStaysAMomentAfterItsCardsAreCollected) {
  AtTable([](lab::Driver& app) {
    PlayTheRoundToThePause(app);
    const Node label = BaseGameScene::Instance->Find("userHand");
    ASSERT_TRUE(label.IsShown());
    app.Tap("newBet");
    const size_t dealt = CardsOnScreen().size();
    SecondsUntil(app, [dealt] { return CardsOnScreen().size() < dealt; });
    const size_t onThePanels = CardsOnScreen().size();
    EXPECT_GT(onThePanels, 0u);
    app.Wait(0.25);
    EXPECT_TRUE(label.IsShown());
    EXPECT_EQ(CardsOnScreen().size(), onThePanels);
    EXPECT_TRUE(app.Shows("You win") || app.Shows("You lose") || app.Shows("Push"));
    app.Wait(0.1);
    EXPECT_FALSE(label.IsShown());
    EXPECT_TRUE(CardsOnScreen().empty());
  });
}

// The pause between hands looks for New Bet or Rebet every tenth of a second: taken just after a
// look, the cards are collected at the next.
TEST(BanLuckSceneController, LooksForTheNextHandEveryTenthOfASecond) {
  AtTable([](lab::Driver& app) {
    app.Cards(Ids(ROUND));
    app.Play({"ok"});
    app.Settle();
    app.Tap("revealAll");
    for (int frame = 0; frame < 6000 && !app.CanTap("newBet"); ++frame) app.Wait(1.0 / 60);
    app.Wait(0.03);
    const auto places = [] {
      std::vector<Vec2> places;
      for (const CardView* card : CardsOnScreen())
        places.push_back(card->GetNode().WorldPosition());
      return places;
    };
    const std::vector<Vec2> dealt = places();
    app.Tap("newBet");
    app.Wait(0.04);
    EXPECT_EQ(places(), dealt);
    app.Wait(0.08);
    EXPECT_NE(places(), dealt);
  });
}

// Falling below the least bankroll in the pause between hands offers chips, and the pause stays.
TEST(BanLuckSceneController, OffersChipsWhenTheBankrollFallsShortBetweenHands) {
  AtTable([](lab::Driver& app) {
    PlayTheRoundToThePause(app);
    app.SetBankroll(19);
    app.Wait(1);
    EXPECT_TRUE(app.Shows("You received"));
    EXPECT_TRUE(app.Shows("New Bet"));
  });
}

// Below the least bankroll a rebet offers chips and the pause between hands stays.
TEST(BanLuckSceneController, RefusesARebetBelowTheLeastBankroll) {
  AtTable([](lab::Driver& app) {
    PlayTheRoundToThePause(app);
    UserController::GetInstance().SetBankRoll(19);
    app.Tap("rebet");
    app.Wait(1);
    EXPECT_TRUE(app.Shows("You received"));
    EXPECT_TRUE(app.Shows("Rebet"));
    EXPECT_TRUE(app.Shows("New Bet"));
    EXPECT_FALSE(app.Shows("Betting round"));
  });
}

// The chips of a refill stand on the bankroll at once as its OK is tapped, without a count.
TEST(BanLuckSceneController, ARefillStandsOnTheBankrollAtOnce) {
  AtTable([](lab::Driver& app) {
    PlayTheRoundToThePause(app);
    UserController::GetInstance().SetBankRoll(19);
    const std::string before = PanelMoney("userMoneyPanel");
    std::set<std::string> shown;
    const auto look = [&](double seconds) {
      for (double t = 0; t < seconds; t += 0.05) {
        app.Wait(0.05);
        shown.insert(PanelMoney("userMoneyPanel"));
      }
    };
    app.Tap("rebet");
    look(0.5);
    ASSERT_TRUE(app.Shows("You received"));
    app.Tap("dialogOk");
    app.Step();
    const std::string refilled = UserController::GetInstance().BankRoll().ToString();
    EXPECT_EQ(PanelMoney("userMoneyPanel"), refilled);
    look(1);
    shown.erase(refilled);
    shown.erase("19");
    shown.erase(before);
    EXPECT_THAT(shown, testing::IsEmpty());
  });
}

// The banker's Ban Ban triples every seat's bet as it is announced, the seats that push or draw
// included. On the least wager each seat bets 1 or 2.
TEST(BanLuckSceneController, TheBankersSpecialHandMultipliesEverySeatsBet) {
  AtTable([](lab::Driver& app) {
    app.Slide("slider", 0);
    app.Cards(Ids("As Ac 2s Js Ad Jc 3s 4s 5s 6s 7s 8s"));
    app.Play({"ok"});
    app.Settle();
    EXPECT_TRUE(app.Shows("Free Hand"));
    int seats = 0;
    for (const std::string& text : app.Texts()) {
      if (!text.starts_with("\nBet: ")) continue;
      ++seats;
      EXPECT_TRUE(text.starts_with("\nBet: 3\n") || text.starts_with("\nBet: 6\n")) << text;
    }
    EXPECT_EQ(seats, 5);
  });
}

// The developer's test deal fills every seat's five places, and is offered only with the developer
// tools and between rounds. Dealt twice, and again at the deal, it still leaves the round's cards
// room in every row.
TEST(BanLuckSceneController, OffersTheTestDealToDevelopersBetweenRounds) {
  AtTable([](lab::Driver& app) { EXPECT_FALSE(app.CanTap("testDeal")); });
  RunApp({.table = "BanLuck", .dev = true}, [](lab::Driver& app) {
    app.SetBankroll(1200);
    app.Settle();
    app.Play({"testDeal"});
    app.Wait(0.5);
    app.Play({"testDeal"});
    app.Settle();
    app.Play({"testDeal"});
    app.Cards(Ids(ROUND));
    app.Play({"ok"});
    app.Settle();
    EXPECT_FALSE(app.CanTap("testDeal"));
    app.Play({"revealAll"});
    app.Settle();
    app.Play({"newBet"});
    app.Settle();
    EXPECT_TRUE(app.CanTap("testDeal"));
  });
}

// What the banker pays a seat leaves the balance only as that seat's cards are turned, and the bet
// panel never counts it, as the banker lays nothing down. Seat 1's Ban Luck is settled as it is
// dealt; the reveal settles all the others at once and turns them one by one.
TEST(BanLuckSceneController, ShowsEachSeatsResultAsItsCardsAreTurned) {
  AtTable([](lab::Driver& app) {
    app.Cards(Ids(ROUND));
    app.Tap("ok");
    EXPECT_EQ(Panel(app, "userMoneyPanel"), Utility::ConvertMoneyExact(1200));
    EXPECT_LT(app.Bankroll(), 1200);
    EXPECT_EQ(Panel(app, "currentBetPanel"), "0");
    app.Settle();
    const Decimal beforeReveal = app.Bankroll();
    EXPECT_EQ(Panel(app, "userMoneyPanel"), Utility::ConvertMoneyExact(beforeReveal));
    app.Tap("revealAll");
    EXPECT_EQ(Panel(app, "userMoneyPanel"), Utility::ConvertMoneyExact(beforeReveal));
    EXPECT_LT(app.Bankroll(), beforeReveal);
    EXPECT_EQ(Panel(app, "currentBetPanel"), "0");
    app.Settle();
    EXPECT_EQ(Panel(app, "userMoneyPanel"), Utility::ConvertMoneyExact(app.Bankroll()));
  });
}

// Each deal, asked for or a rebet, tells the analytics that a game started, and the round's time
// runs from the deal, not from when the wager was opened.
TEST(BanLuckSceneController, TimesEachRoundFromItsDeal) {
  struct Heard : AnalyticsClient {
    void LogEvent(std::string_view, std::string_view parameter, std::string_view value) override {
      if (parameter == "StartGame") starts->push_back(Clock::Time());
      if (parameter == "RoundTime") ends->push_back({Clock::Time(), std::stoi(std::string(value))});
    }
    std::shared_ptr<std::vector<double>> starts = std::make_shared<std::vector<double>>();
    std::shared_ptr<std::vector<std::pair<double, int>>> ends =
        std::make_shared<std::vector<std::pair<double, int>>>();
  };
  AtTable([](lab::Driver& app) {
    auto heard = std::make_unique<Heard>();
    const auto starts = heard->starts;
    const auto ends = heard->ends;
    AnalManager::GetInstance().SetClient(std::move(heard));
    for (const char* deal : {"ok", "rebet"}) {
      // The wager waits a while before each deal.
      app.Wait(30);
      app.Cards(Ids(ROUND));
      app.Play({deal});
      app.Settle();
      app.Play({"revealAll"});
      app.Settle();
    }
    ASSERT_EQ(starts->size(), 2U);
    ASSERT_EQ(ends->size(), 2U);
    for (size_t round = 0; round < 2; ++round) {
      const auto [endedAt, seconds] = (*ends)[round];
      EXPECT_EQ(seconds, static_cast<int>(endedAt - (*starts)[round])) << round;
    }
  });
}

// Under the banker's Ban-Ban every seat's bet is tripled: its two further piles fly in together,
// each pile's chips following one another on their own.
TEST(BanLuckSceneController, ASeatsFurtherPilesFlyInTogether) {
  AtTable([](lab::Driver& app) {
    // The banker's two aces, then the seats' hands.
    app.Cards(Ids("As Ah  Ts 8s  Kd 7d  Kh 6h  Tc 9h  9c 8c"));
    const Node layer = BaseGameScene::Instance->Find("chipLayer");
    const Node seat = BaseGameScene::Instance->Find("seat0Bet");
    struct Seen {
      Node chip;
      Vec2 first;
      Vec2 last;
      double setOff = -1;
      // Where it first came to rest after setting off.
      std::optional<Vec2> rest;
    };
    std::vector<Seen> chips;
    app.Tap("ok");
    SecondsUntil(app, [&app] { return app.Shows("Dealer have Ban-Ban. All player x3 their bet"); });
    for (const Node& chip : layer.Children()) {
      if (chip.IsShown()) chips.push_back({chip, chip.WorldPosition(), chip.WorldPosition()});
    }
    const size_t before = chips.size();
    for (int frame = 0; frame < 360; ++frame) {
      for (const Node& chip : layer.Children()) {
        if (!chip.IsShown() || chip.Alpha() <= 0 || !chip.FindOptional("chipFace")) continue;
        const auto seen = std::ranges::find(chips, chip, &Seen::chip);
        if (seen == chips.end()) {
          chips.push_back({chip, chip.WorldPosition(), chip.WorldPosition()});
          continue;
        }
        const Vec2 now = chip.WorldPosition();
        const bool still = std::hypot(now.x - seen->last.x, now.y - seen->last.y) < 0.01;
        if (seen->setOff >= 0 && still && !seen->rest) seen->rest = now;
        seen->last = now;
        if (seen->setOff < 0 && std::hypot(now.x - seen->first.x, now.y - seen->first.y) > 0.5) {
          seen->setOff = Clock::Time();
        }
      }
      app.Wait(1.0 / 60);
    }
    // Seat 0's new chips, by the pile each comes to rest in.
    std::map<long, std::vector<double>> piles;
    const Vec2 at = seat.WorldPosition();
    for (size_t i = before; i < chips.size(); ++i) {
      const Seen& chip = chips[i];
      if (!chip.rest || std::hypot(chip.rest->x - at.x, chip.rest->y - at.y) > 120) continue;
      piles[std::lround(chip.rest->x)].push_back(chip.setOff);
    }
    ASSERT_EQ(piles.size(), 2U) << "the two further piles";
    std::vector<double> firsts;
    for (auto& [x, setOff] : piles) firsts.push_back(std::ranges::min(setOff));
    std::ranges::sort(firsts);
    EXPECT_NEAR(firsts[1] - firsts[0], 0, 0.005) << "the further piles set off together";
    for (auto& [x, setOff] : piles) {
      ASSERT_GT(setOff.size(), 1U);
      std::ranges::sort(setOff);
      EXPECT_GT(setOff[1] - setOff[0], 0.05) << "a pile's chips come one after another";
    }
  });
}

// A seat's special hand shows its banner beside its name.
TEST(BanLuckSceneController, ASpecialHandKeepsTheSeatsName) {
  AtTable([](lab::Driver& app) {
    app.Cards(Ids(ROUND));
    app.Play({"ok"});
    EXPECT_TRUE(app.Shows("Ban-Luck x2 bet"));
    EXPECT_TRUE(app.Shows(std::string(GameSetting::LIST_PLAYER_NAME[1])));
  });
}

// The banker pays more than he takes, and the round is his biggest loss under Ban Luck.
TEST(BanLuckSceneController, CountsTheBankersLossAsTheRound) {
  AtTable([](lab::Driver& app) {
    const Decimal before = UserController::GetInstance().BankRoll();
    app.Cards(Ids(ROUND));
    app.Play({"ok"});
    app.Settle();
    app.Play({"revealAll"});
    app.Settle();
    const Decimal net = UserController::GetInstance().BankRoll() - before;
    ASSERT_LT(net, 0);
    EXPECT_EQ(StatController::Spanish21().Get(Stats::BIGGEST_LOSE, Variants::All()), net);
    EXPECT_EQ(StatController::Spanish21().Get(Stats::CHIP_LOSE, Variants::All()), net);
  });
}

// The seats' chips land on flights of the same length at any speed; only the gaps between the chips
// of a pile follow the table's speed.
TEST(BanLuckSceneController, LaysEachPileOnFlightsOfOneLengthAtAnySpeed) {
  for (const int level : {SpeedPanelController::NORMAL_LEVEL, 0}) {
    RunAtSpeedLevel("BanLuck", GameType::BAN_LUCK, level, [&](lab::Driver& app) {
      app.SetBankroll(1200);
      app.Settle();
      const double speed = BaseGameScene::Instance->GetGameSpeed();
      struct Track {
        Vec2 at;
        double start = -1, stop = -1;
      };
      std::map<std::string, Track> chips;
      app.Cards(Ids(ROUND));
      app.Tap("ok");
      // The seats' bets, until the last has landed.
      double end = 20;
      for (double t = 0; t < end; t += Clock::FRAME_TIME) {
        if (end == 20 && app.Shows("Players finish Betting")) end = t + 0.5;
        int index = 0;
        for (const Node& chip : Scenes::Root().Find("chipLayer").Children()) {
          const std::string key = std::to_string(index++);
          if (!chip.FindOptional("chipFace")) continue;
          const Vec2 at = chip.WorldPosition();
          auto [track, isNew] = chips.try_emplace(key, Track{at});
          Track& seen = track->second;
          const bool moved = !isNew && std::hypot(at.x - seen.at.x, at.y - seen.at.y) > 0.01;
          if (moved && seen.start < 0) seen.start = t - Clock::FRAME_TIME;
          if (moved) seen.stop = t;
          seen.at = at;
        }
        app.Wait(Clock::FRAME_TIME);
      }
      std::vector<double> starts;
      for (const auto& [key, seen] : chips) {
        if (seen.start < 0) continue;
        EXPECT_NEAR(seen.stop - seen.start, 0.3, 0.04) << "at speed " << speed;
        starts.push_back(seen.start);
      }
      ASSERT_GE(starts.size(), 5U);
      EXPECT_EQ(speed == 1, level == SpeedPanelController::NORMAL_LEVEL);
      std::ranges::sort(starts);
      double gap = 1;
      for (size_t i = 1; i < starts.size(); ++i) {
        if (starts[i] - starts[i - 1] > 0.001) gap = std::min(gap, starts[i] - starts[i - 1]);
      }
      EXPECT_NEAR(gap, 0.07 * speed, 0.02) << "at speed " << speed;
    });
  }
}

// Every chip that a seat lays is heard as it sets off, however close together they come.
TEST(BanLuckSceneController, HearsEveryChipThatTheSeatsLay) {
  AtTable([](lab::Driver& app) {
    app.Cards(Ids(ROUND));
    const EffectsHeard heard;
    app.Tap("ok");
    SecondsUntil(app, [&] { return app.Shows("Players finish Betting"); });
    app.Wait(0.5);
    EXPECT_EQ(heard.Count(AudioName::CHIP_MOVE), static_cast<size_t>(lab::ChipsShown()));
  });
}

// The collect goes through every card made so far, a beat and the deal sound each, also for those
// that are not out in this hand.
TEST(BanLuckCardController, HearsEveryCardMadeSoFarAtTheCollect) {
  AtTable([](lab::Driver& app) {
    BanLuckCardController cards(BaseGameScene::Instance->GetNode());
    const std::vector<CardIds> seats(BAN_LUCK_MAX_COM, CardIds{0, 1});
    const auto collect = [&] {
      const EffectsHeard heard;
      cards.AnimMoveAllCardToPotBanLuck();
      app.Wait(3 * 0.35 * 0.25 * 15 + 1.5);
      return heard.Count(AudioName::CARD_DEAL);
    };
    cards.AnimateStartGame(seats, {2, 3}, [](int) {});
    app.Wait(2);
    for (int seat = 0; seat < 3; ++seat) cards.DealCardToComputer(seat, 4 + seat);
    app.Wait(1);
    EXPECT_EQ(collect(), 15U);
    cards.AnimateStartGame(seats, {2, 3}, [](int) {});
    app.Wait(2);
    EXPECT_EQ(collect(), 15U);
  });
}

}  // namespace
}  // namespace quenby
