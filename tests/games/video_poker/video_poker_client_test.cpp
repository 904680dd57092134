#include "games/video_poker/video_poker_client.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/constants/messenger_define.h"
#include "app/constants/url_define.h"
#include "app/info/rate_panel.h"
#include "app/sound/audio_name.h"
#include "app/text/money_text.h"
#include "app/wallet/bankroll_option.h"
#include "app/wallet/user_controller.h"
#include "cards/card_text.h"
#include "stats/stat_controller.h"
#include "support/app_test.h"
#include "support/table_probes.h"
#include "table/scene/base_game_scene.h"
#include "table/slot_machine/slot_machine_server.h"

namespace quenby {
namespace {

void Hold(lab::Driver& app, std::initializer_list<int> positions) {
  for (const int position : positions) app.Tap("hold" + std::to_string(position));
}

// Buys `count` credits at 100 chips on the panel that the table opens with.
void BuyAtHundred(lab::Driver& app, int count) {
  app.Tap("price4");
  const double most = (UserController::GetInstance().BankRoll() / 100).Truncate().ToDouble();
  app.Slide("slider", (count - 1) / (most - 1));
  app.Tap("okRebuy");
  app.Settle();
}

TEST(VideoPokerRebuy, OffersThePricesBelowTheDearestThatABankrollReaches) {
  const struct {
    Decimal bankroll;
    int enabled, current;
  } cases[] = {{150, 4, 2}, {4, 0, 0},    {5, 1, 0},
               {999, 4, 2}, {1000, 5, 2}, {Decimal::Pow10(22), 14, 7}};
  for (const auto& [bankroll, enabled, current] : cases) {
    const VideoPokerRebuyOffer offer = OfferVideoPokerRebuy(bankroll);
    EXPECT_EQ(offer.enabledCount, enabled) << bankroll.ToString();
    if (enabled > 0) {
      EXPECT_EQ(offer.currentIndex, current) << bankroll.ToString();
    }
  }
  EXPECT_EQ(VideoPokerCreditsWithin(150, 10), 15);
  EXPECT_EQ(VideoPokerCreditsWithin(150, 100), 1);
}

// The chips left count down from the bankroll to what the first credits leave, and follow the
// slider at once.
TEST(VideoPokerRebuy, TheSliderOfASmallBankrollStartsHalfway) {
  RunApp({.table = "VideoPoker"}, [](lab::Driver& app) {
    app.SetBankroll(150);
    app.Play({"close"});
    app.Tap("rebuy");
    const auto chipsLeft = [] {
      return BaseGameScene::Instance->Find("rebuyChips").Find("moneyText").Get("text").AsString();
    };
    // Ten steps of 8, a twentieth of a second apart.
    EXPECT_EQ(chipsLeft(), "142");
    app.Wait(0.2);
    EXPECT_EQ(chipsLeft(), "110");
    app.Settle();
    // 1, 5, 10 and 25 a credit, starting at 10: 1 to 15 credits, from 8, which leave 70 chips.
    const auto texts = app.Texts();
    EXPECT_THAT(texts, testing::IsSupersetOf({"8", "70"}));
    app.Slide("slider", 1);
    EXPECT_TRUE(app.Shows("15"));
    EXPECT_EQ(chipsLeft(), "0");
    // 100 would buy a single credit.
    app.Tap("price4");
    app.Settle();
    EXPECT_TRUE(app.CanTap("dialogOk"));
  });
}

// Every price, the dearest too, stands above the count to buy and its heading, at every shape of
// window.
TEST(VideoPokerRebuy, ThePricesStandAboveTheCount) {
  for (const auto& [width, height] : {std::pair(1920, 1080), std::pair(1440, 1080)}) {
    RunApp({.table = "VideoPoker", .width = width, .height = height}, [&](lab::Driver& app) {
      app.SetBankroll(Decimal::Pow10(22));
      app.Play({"close", "rebuy"});
      const Node heading = BaseGameScene::Instance->Find("creditsHeading");
      ASSERT_TRUE(heading.IsShown());
      // Centred, upwards.
      const double headingTop = heading.WorldPosition().y + heading.Size().y / 2;
      int prices = 0;
      for (const lab::Control& control : app.Controls()) {
        if (!control.name.starts_with("price")) continue;
        ++prices;
        const double bottom = control.node.WorldPosition().y - control.node.Size().y / 2;
        EXPECT_GT(bottom, headingTop) << control.caption << " " << width;
      }
      EXPECT_EQ(prices, 15) << width;
    });
  }
}

// The count clicks as it is set for a price, whether or not it moves, and at most every tenth of a
// second as it slides.
TEST(VideoPokerRebuy, TheSliderClicksAtMostEveryTenth) {
  RunApp({.table = "VideoPoker"}, [](lab::Driver& app) {
    app.SetBankroll(100000);
    app.Play({"close"});
    app.Wait(1);
    EffectsHeard ear;
    app.Tap("rebuy");
    app.Settle();
    EXPECT_EQ(ear.Count(AudioName::KEYBOARD_TYPING2), 1U);
    // Opened again on the same bankroll, the count it is set to is the same, and still clicks.
    app.Play({"close"});
    app.Wait(1);
    app.Tap("rebuy");
    app.Settle();
    EXPECT_EQ(ear.Count(AudioName::KEYBOARD_TYPING2), 2U);
    const size_t heard = TypingHeardOverAQuickSlide(app, "slider");
    EXPECT_LE(heard, 3U);
    EXPECT_GE(heard, 1U);
  });
}

// A hand's cards grey, or light, a tenth apart, and its next step follows a quarter after the last:
// from the draw, the new cards and the hand's result take their beats, then a second, then the
// entry buttons.
TEST(VideoPokerClient, TellsAHandAtItsPace) {
  const struct {
    const char* cards;
    double result;
  } cases[] = {{"3s 8c Td Qh 5d", 0.4 + 0.25}, {"Js Jc 9d 4h 2c", 0.4 + 0.75 + 0.25 + 0.25}};
  for (const auto& [cards, result] : cases) {
    RunApp({.table = "VideoPoker"}, [&](lab::Driver& app) {
      app.SetBankroll(5000);
      app.Play({"okRebuy"});
      app.Settle();
      app.Cards(Ids(std::string("2s 7h 9c 4d Ks ") + cards));
      app.Tap("deal");
      app.Settle();
      app.Tap("draw");
      const double drawn = 0.1 + 0.2 + 5 * 0.1 + 0.25;
      EXPECT_NEAR(SecondsUntil(app, [&] { return app.CanTap("deal"); }), drawn + result + 1 + 0.1,
                  0.05)
          << cards;
    });
  }
}

// The draw button stands a frame and a tenth past its tap, and a second tap in that time draws
// nothing more.
TEST(VideoPokerClient, TheDrawButtonGoesAMomentAfterItsTap) {
  RunApp({.table = "VideoPoker"}, [](lab::Driver& app) {
    app.SetBankroll(5000);
    app.Play({"okRebuy"});
    app.Settle();
    app.Cards(Ids("2s 7h 9c 4d Ks 3s 8c Td Qh 5d"));
    app.Tap("deal");
    app.Settle();
    app.Tap("draw");
    app.Wait(0.09);
    EXPECT_TRUE(app.CanTap("draw"));
    app.Tap("draw");
    app.Wait(0.05);
    EXPECT_FALSE(app.CanTap("draw"));
    app.Settle();
    EXPECT_TRUE(app.CanTap("deal"));
  });
}

// The machine and its buttons come up from clear over a second and a half as the table opens; the
// buttons of the hold and of the next round come up again over three tenths.
TEST(VideoPokerClient, TheMachineAndItsButtonsComeUpFromClear) {
  const lab::TempFolder data;
  RunApp({.dataFolder = data.Path()}, [](lab::Driver& app) {
    app.Open("VideoPoker");
    const Node machine = BaseGameScene::Instance->Find("oneHand").Parent();
    const Node bar = BaseGameScene::Instance->Find("actionBar");
    app.Wait(0.75);
    EXPECT_THAT(machine.Alpha(), testing::AllOf(testing::Gt(0.3), testing::Lt(0.95)));
    EXPECT_THAT(bar.Alpha(), testing::AllOf(testing::Gt(0.3), testing::Lt(0.6)));
    app.Wait(0.8);
    EXPECT_DOUBLE_EQ(machine.Alpha(), 1);
    EXPECT_DOUBLE_EQ(bar.Alpha(), 1);
    app.SetBankroll(5000);
    app.Play({"okRebuy"});
    for (const char* next : {"draw", "deal"}) {
      app.Tap(next == std::string("draw") ? "deal" : "draw");
      while (!app.CanTap(next)) app.Wait(1.0 / 60);
      EXPECT_LT(bar.Alpha(), 0.2) << next;
      app.Wait(0.15);
      EXPECT_NEAR(bar.Alpha(), 0.5, 0.15) << next;
      app.Wait(0.2);
      EXPECT_DOUBLE_EQ(bar.Alpha(), 1) << next;
    }
  });
}

// The win counter comes up with a round's first winning hand and stands until the next deal; a
// round that wins nothing shows none.
TEST(VideoPokerClient, ShowsTheWinCounterFromTheFirstWinningHand) {
  RunApp({.table = "VideoPoker"}, [](lab::Driver& app) {
    const Node winPanel = BaseGameScene::Instance->Find("moneyWinPanel");
    EXPECT_FALSE(winPanel.IsShown());
    app.SetBankroll(5000);
    app.Play({"okRebuy"});
    for (const auto& [cards, shown] :
         {std::pair{"Js Jc 9d 4h 2c", true}, {"3s 8c Td Qh 5d", false}}) {
      app.Cards(Ids(std::string("2s 7h 9c 4d Ks ") + cards));
      app.Play({"deal"});
      EXPECT_FALSE(winPanel.IsShown()) << cards;
      app.Play({"draw"});
      EXPECT_EQ(winPanel.IsShown(), shown) << cards;
    }
  });
}

// Credits stay chips of the bankroll: a round moves it by what it won or lost at their price, and
// chips that arrive after the purchase, such as a slot win, stay. The balance shows the chips left
// beside the credits, and stands through the round.
TEST(VideoPokerClient, ARoundMovesTheBankrollOnlyByItsCredits) {
  RunApp({.table = "VideoPoker"}, [](lab::Driver& app) {
    const auto chipsLeft = [&app] {
      app.Settle();
      return BaseGameScene::Instance->Find("userMoneyPanel/moneyText").Get("text").AsString();
    };
    app.SetBankroll(5000);
    app.Play({"close", "rebuy"});
    BuyAtHundred(app, 40);
    EXPECT_TRUE(app.Shows("40"));
    EXPECT_EQ(app.Bankroll(), 5000);
    EXPECT_EQ(chipsLeft(), "1000");
    // The wallet names what it shows: the chips left beside the credits, not the bankroll.
    EXPECT_TRUE(app.Shows("Chips left"));
    EXPECT_FALSE(app.Shows("Bankroll"));
    UserController::GetInstance().Credit(15000);
    Messenger::Broadcast(MessengerDefine::OnChangeBankroll);
    EXPECT_EQ(chipsLeft(), "16000");

    app.Play({"betMax"});
    app.Cards(Ids("As Ks Qs Js 9s"));
    app.Play({"deal"});
    // From the deal to the round's end the credits are the round's own.
    EXPECT_FALSE(app.CanTap("rebuy"));
    Hold(app, {0, 1, 2, 3, 4});
    app.Tap("draw");
    EXPECT_FALSE(app.CanTap("rebuy"));
    const Text balance = BaseGameScene::Instance->Find<Text>("userMoneyPanel/moneyText");
    // The hand's label and the win counter tell the win; no banner follows them.
    bool bannered = false;
    for (int step = 0; step < 100 && !app.CanTap("rebuy"); ++step) {
      bannered |= app.Shows("You win");
      EXPECT_EQ(balance.GetText(), "16000") << step;
      app.Wait(0.1);
    }
    EXPECT_FALSE(bannered);
    app.Settle();
    // 40 - 5 + 30 credits, and the flush's 25 at 100 chips each.
    EXPECT_TRUE(app.Shows("65"));
    EXPECT_EQ(app.Bankroll(), 5000 + 15000 + 2500);
    EXPECT_EQ(chipsLeft(), "16000");
    EXPECT_TRUE(app.CanTap("rebuy"));
  });
}

// The speed control stands from the opening on, between rounds as well as through them.
TEST(VideoPokerClient, KeepsTheSpeedInReachFromTheOpeningOn) {
  RunApp({.table = "VideoPoker"}, [](lab::Driver& app) {
    app.SetBankroll(5000);
    app.Play({"close"});
    EXPECT_TRUE(app.CanTap("speedPanel"));
    app.Play({"rebuy"});
    BuyAtHundred(app, 10);
    app.Play({"deal"});
    EXPECT_TRUE(app.CanTap("speedPanel"));
    app.Play({"draw"});
    app.Settle();
    ASSERT_TRUE(app.CanTap("deal"));
    EXPECT_TRUE(app.CanTap("speedPanel"));
  });
}

// Every button, and every card held, taps once; a winning hand names itself without a sound.
TEST(VideoPokerClient, TapsOnceForEachButtonAndPaysWithoutASound) {
  RunApp({.table = "VideoPoker"}, [](lab::Driver& app) {
    app.SetBankroll(5000);
    app.Wait(11);  // past the quiet start, so that every tap is heard
    app.Play({"close", "rebuy"});
    BuyAtHundred(app, 40);
    EffectsHeard ear;
    app.Cards(Ids("Js Jd 7h 9c 2c"));  // the jacks held win on every hand
    const std::vector<std::string> taps{"betOne", "hands", "hands", "betMax",
                                        "deal",   "hold0", "hold1", "draw"};
    for (const std::string& tap : taps) {
      app.Play({tap});
      app.Settle();
    }
    EXPECT_EQ(ear.Count(AudioName::BUTTON_TAP), taps.size());
    EXPECT_EQ(ear.Count(AudioName::DING), 0U);
    EXPECT_TRUE(app.Shows("Jacks or better"));
  });
}

// The entry buttons come back as the round ends, and the rate prompt half a second after them. A
// round counts twice towards it, as it is settled and as it closes: two short of the prompt, one
// round brings it.
TEST(VideoPokerClient, TheRatePromptComesAMomentAfterTheEntryButtons) {
  RunApp({.table = "VideoPoker"}, [](lab::Driver& app) {
    UrlDefine::APP_PAGE = "https://store.test/maker";
    for (int i = 0; i < 49; ++i) RatePanel::IncreaseCounter();
    app.SetBankroll(5000);
    app.Play({"close", "rebuy"});
    BuyAtHundred(app, 40);
    app.Cards(Ids("As Ks Qs Js 9s"));
    app.Play({"betMax", "deal"});
    Hold(app, {0, 1, 2, 3, 4});
    app.Tap("draw");
    SecondsUntil(app, [&app] { return app.CanTap("deal"); });
    EXPECT_NEAR(SecondsUntil(app, [&app] { return app.CanTap("later"); }), 0.5, 0.05);
  });
}

// A hand dealt and left unplayed costs its stake, in credits bought or in the bankroll itself.
TEST(VideoPokerClient, LeavingADealtHandLosesItsStake) {
  for (const lab::DriveOptions& options :
       {lab::DriveOptions{.table = "VideoPoker"}, lab::DriveOptions{.game = "VideoPoker"}}) {
    SCOPED_TRACE(options.table + options.game);
    const Decimal price = options.game.empty() ? 100 : 1;
    RunApp(options, [price](lab::Driver& app) {
      app.SetBankroll(5000);
      if (price > 1) BuyAtHundred(app, 12);
      app.Cards(Ids("As 2d 7h 9c Jc"));
      app.Play({"betMax", "deal"});
      EXPECT_EQ(app.Bankroll(), 5000 - 5 * price);
      app.Open("Sicbo");
      app.Settle();
      EXPECT_EQ(app.Bankroll(), 5000 - 5 * price);
    });
  }
}

TEST(VideoPokerClient, RefusesABetThatTheCreditsDoNotCover) {
  RunApp({.table = "VideoPoker"}, [](lab::Driver& app) {
    app.SetBankroll(5000);
    app.Play({"close", "rebuy"});
    BuyAtHundred(app, 12);
    app.Play({"hands", "betOne", "betOne", "betOne"});
    EXPECT_TRUE(app.CanTap("HAND: 3"));
    // Five credits on three hands is 15.
    app.Play({"betOne"});
    EXPECT_TRUE(app.Shows("Not enough credit, please rebuy!"));
    app.Play({"dialogCancel", "betMax"});
    EXPECT_TRUE(app.Shows("Not enough credit, please rebuy!"));
    // Four on three hands is all of them.
    app.Play({"dialogCancel", "deal"});
    EXPECT_TRUE(app.CanTap("draw"));
  });
}

// The worked round, in a single-game edition, where a credit is a chip of the bankroll.
// The machine is cleared before the stake leaves the credits, as the first card comes.
TEST(VideoPokerClient, TakesTheStakeFromTheCreditsAsTheCardsCome) {
  RunApp({.table = "VideoPoker"}, [](lab::Driver& app) {
    app.SetBankroll(5000);
    app.Play({"close", "rebuy"});
    BuyAtHundred(app, 12);
    const auto credits = [] {
      return BaseGameScene::Instance->Find("userCreditPanel")
          .Find("moneyText")
          .Get("text")
          .AsString();
    };
    ASSERT_EQ(credits(), "12");
    app.Tap("deal");
    app.Wait(0.1);
    EXPECT_EQ(credits(), "12");
    app.Settle();
    EXPECT_EQ(credits(), "11");
  });
}

// A card can be held as soon as it lands, before the rest are dealt and Draw comes, and the hold
// lasts through the draw.
TEST(VideoPokerClient, ACardCanBeHeldAsItIsDealt) {
  RunApp({.table = "VideoPoker"}, [](lab::Driver& app) {
    app.SetBankroll(5000);
    app.Play({"okRebuy"});
    app.Settle();
    app.Cards(Ids("As 7h 9c 4d Ks Ad 2c 3d 5h 8s"));
    app.Tap("deal");
    app.Wait(0.3);
    EXPECT_TRUE(app.CanTap("hold0"));
    EXPECT_FALSE(app.CanTap("hold3"));
    EXPECT_FALSE(app.CanTap("draw"));
    app.Tap("hold0");
    const Node held = BaseGameScene::Instance->Find("oneHand").Find("place0").Find("held");
    EXPECT_TRUE(held.IsActive());
    app.Settle();
    EXPECT_TRUE(held.IsActive());
    app.Tap("draw");
    app.Settle();
    EXPECT_TRUE(app.Shows("Jacks or better"));
  });
}

TEST(VideoPokerClient, SeePaysShowsTheWholeTableOverSeveralHands) {
  RunApp({.table = "VideoPoker"}, [](lab::Driver& app) {
    app.SetBankroll(5000);
    app.Play({"close", "rebuy"});
    BuyAtHundred(app, 12);
    app.Play({"hands"});
    EXPECT_FALSE(app.Shows("4000"));
    // It springs open, and fades away, as the other panels do.
    const Node overlay = BaseGameScene::Instance->Find("seePaysOverlay");
    app.Tap("seePays");
    app.Wait(0.2);
    EXPECT_LT(overlay.Scale(), 1);
    EXPECT_LT(overlay.Alpha(), 1);
    app.Settle();
    EXPECT_TRUE(app.Shows("ROYAL FLUSH"));
    EXPECT_TRUE(app.Shows("4000"));
    app.Tap("hidePays");
    app.Wait(0.25);
    EXPECT_TRUE(overlay.IsShown());
    EXPECT_LT(overlay.Alpha(), 1);
    app.Settle();
    EXPECT_FALSE(app.Shows("4000"));
    // A deal leaves it open, and it stays in reach while the hands are drawn, and only it.
    app.Play({"seePays", "deal"});
    EXPECT_TRUE(app.Shows("4000"));
    app.Play({"seePays"});
    EXPECT_FALSE(app.Shows("4000"));
    app.Tap("draw");
    app.Wait(0.5);
    EXPECT_TRUE(app.CanTap("seePays"));
    EXPECT_FALSE(app.CanTap("deal"));
    app.Tap("seePays");
    app.Wait(0.3);
    EXPECT_TRUE(app.Shows("4000"));
    app.Tap("seePays");
    EXPECT_FALSE(app.CanTap("deal"));
    app.Settle();
    EXPECT_TRUE(app.CanTap("deal"));
  });
}

// Over several hands each row's pay counts to the new bet, to 4000 for a royal flush at five.
TEST(VideoPokerClient, TheRowsOfSeveralHandsCountToEachBet) {
  RunApp({.table = "VideoPoker"}, [](lab::Driver& app) {
    app.SetBankroll(5000);
    app.Play({"close", "rebuy"});
    BuyAtHundred(app, 20);
    app.Play({"hands"});
    app.Tap("betMax");
    app.Wait(0.1);
    EXPECT_FALSE(app.Shows("4000"));
    EXPECT_FALSE(app.Shows("45"));  // a full house
    app.Settle();
    EXPECT_TRUE(app.Shows("4000"));
    EXPECT_TRUE(app.Shows("45"));
  });
}

TEST(VideoPokerClient, ASingleGameEditionPlaysTheBankroll) {
  RunApp({.game = "VideoPoker"}, [](lab::Driver& app) {
    app.SetBankroll(100);
    app.Settle();
    EXPECT_FALSE(app.CanTap("rebuy"));
    app.Play({"hands"});
    app.Cards({33, 34, 12, 51, 5, 32, 18, 19, 25, 42, 8, 35, 21, 31});
    app.Play({"deal"});
    Hold(app, {0, 1});
    app.Play({"draw"});
    // Three hands that win show no summary.
    EXPECT_FALSE(app.Shows("Total Win"));
    EXPECT_EQ(app.Bankroll(), 109);
    EXPECT_TRUE(app.Shows("109"));

    // With no credits left, an advert brings two gifts of chips, and one box says so.
    app.SetBankroll(0);
    app.Settle();
    Messenger::Broadcast(MessengerDefine::WatchAdsReceiveMoney);
    app.Settle();
    EXPECT_THAT(app.Texts(), testing::Contains(testing::HasSubstr("You have received")).Times(1));
    EXPECT_TRUE(app.Shows("You have received 6218 credits"));
    EXPECT_EQ(app.Bankroll(), 2 * 3109);
  });
}

// An advert watched from the rebuy panel is told of once, and its OK brings the panel back. A free
// refill, taken on a price out of reach, is told only by its own dialog, and the panel then offers
// on the new bankroll.
TEST(VideoPokerRebuy, AnAdvertsChipsComeWithOneDialog) {
  RunApp({.table = "VideoPoker"}, [](lab::Driver& app) {
    app.Play({"moreChip", "dialogOk"});
    EXPECT_EQ(app.Bankroll(), 2345 + 2 * 3109);
    EXPECT_THAT(app.Texts(), testing::Contains("You have received 6218 chip").Times(1));
    app.Play({"dialogOk"});
    EXPECT_FALSE(app.CanTap("dialogOk"));
    EXPECT_TRUE(app.CanTap("okRebuy"));
  });
  RunApp({.table = "VideoPoker"}, [](lab::Driver& app) {
    app.SetBankroll(150);
    app.Play({"close", "rebuy", "price4"});
    const Decimal refilled = app.Bankroll();
    ASSERT_GT(refilled, 150);
    app.Play({"dialogOk"});
    EXPECT_FALSE(app.Shows("You have received 6218 chip"));
    EXPECT_FALSE(app.CanTap("dialogOk"));
    // Ten chips a credit, the slider halfway, and what that leaves.
    const Decimal most = (refilled / 10).Truncate();
    const Decimal left = refilled - ((most + 1) / 2).Truncate() * 10;
    EXPECT_EQ(BaseGameScene::Instance->Find("rebuyChips").Find("moneyText").Get("text").AsString(),
              Utility::ConvertMoneyNormal(left));
  });
}

// The stake of a hand has left the bankroll at the deal: a smaller bankroll chosen while it is
// dealt is what stays, and a hand that loses takes nothing more.
TEST(VideoPokerClient, ABankrollChosenMidHandKeepsItsChipsThroughALoss) {
  RunApp({.game = "VideoPoker"}, [](lab::Driver& app) {
    app.SetBankroll(100);
    app.Settle();
    app.Cards(Ids("2s 7d 9c Jh 4s 3h 8c Td Kc 5d"));
    app.Play({"betMax", "deal"});
    ApplyBankrollOption(BankrollOption::Fixed, 2);
    app.Play({"draw"});
    const UserController& user = UserController::GetInstance();
    EXPECT_EQ(user.BankRoll(), 2);
    EXPECT_EQ(user.Money(), 95);
  });
}

TEST(VideoPokerClient, FiveHandsThatWinEndWithTheirSummary) {
  RunApp({.game = "VideoPoker"}, [](lab::Driver& app) {
    app.SetBankroll(100);
    app.Settle();
    app.Play({"hands", "hands"});
    app.Cards(Ids("Ah Ad Ac As 2d"));
    app.Play({"deal"});
    Hold(app, {0, 1, 2, 3});
    EffectsHeard ear;
    app.Play({"draw"});
    EXPECT_TRUE(app.Shows("Four of a Kind: 5"));
    EXPECT_TRUE(app.Shows("Total Win: 125"));
    EXPECT_EQ(app.Bankroll(), 100 + 125 - 5);
    // The summary's OK rings the credits up as a win; until then they stand as the stake left them.
    const auto credits = [] {
      return BaseGameScene::Instance->Find("userCreditPanel")
          .Find("moneyText")
          .Get("text")
          .AsString();
    };
    app.Wait(3);
    EXPECT_EQ(credits(), "95");
    EXPECT_EQ(ear.Count(AudioName::KA_CHING), 0U);
    app.Play({"dialogOk"});
    EXPECT_EQ(ear.Count(AudioName::KA_CHING), 1U);
    EXPECT_EQ(credits(), "220");
    // Each hand is a round of the statistics, the banner that sums them up none.
    const StatReporterVideoPoker& stats = StatController::VideoPoker();
    EXPECT_EQ(stats.Get(Stats::ROUND), 5);
    EXPECT_EQ(stats.Get(Stats::WIN), 5);
    EXPECT_EQ(stats.Get(Stats::FOUR_OF_KIND), 5);
  });
}

// Without a summary, a won hand's credits count up quietly.
TEST(VideoPokerClient, AWonHandWithoutASummaryCountsItsCreditsQuietly) {
  RunApp({.game = "VideoPoker"}, [](lab::Driver& app) {
    app.SetBankroll(100);
    app.Wait(11);  // past the quiet start, so that a sound would be heard
    app.Cards(Ids("Ah Ad Ac As 2d"));
    app.Play({"deal"});
    Hold(app, {0, 1, 2, 3});
    EffectsHeard ear;
    app.Play({"draw"});
    EXPECT_EQ(app.Bankroll(), 100 + 25 - 1);
    EXPECT_TRUE(app.CanTap("deal"));
    EXPECT_EQ(ear.Count(AudioName::KA_CHING), 0U);
  });
}

// The daily free spins come at this table too: it keeps the slot machine's countdown.
TEST(VideoPokerClient, TheDailySpinTicketsArriveAtTheTable) {
  RunApp({.table = "VideoPoker"}, [](lab::Driver& app) {
    EXPECT_TRUE(app.Shows("30 spins"));
    app.AdvanceDate(21.1);
    app.Wait(3);
    EXPECT_EQ(SlotMachineServer::GetTicketCount(), 60);
  });
}

}  // namespace
}  // namespace quenby
