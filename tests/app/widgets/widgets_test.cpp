#include <gmock/gmock.h>

#include <sstream>

#include "app/ports/stats_port.h"
#include "app/sound/audio_name.h"
#include "app/wallet/user_controller.h"
#include "app/widgets/card_custom_panel.h"
#include "app/widgets/card_view.h"
#include "app/widgets/custom_slider.h"
#include "app/widgets/drop_down_panel_controller.h"
#include "app/widgets/hand_rank_item.h"
#include "app/widgets/hand_rank_text_item.h"
#include "app/widgets/hight_light_button.h"
#include "app/widgets/more_game_effect.h"
#include "app/widgets/rich_text_item.h"
#include "app/widgets/text_jump.h"
#include "cards/blackjack/ban_luck_hand_info.h"
#include "cards/blackjack/blackjack_side_bets.h"
#include "cards/flush_rush_win_type.h"
#include "engine/core/scheduler.h"
#include "engine/ui/scenes.h"
#include "support/app_test.h"
#include "support/stage.h"
#include "support/table_probes.h"
#include "table/scene/base_game_scene.h"

namespace quenby {
namespace {

using testing::ElementsAre;

// Every different text that a label shows until the app is at rest.
std::vector<std::string> Watch(lab::Driver& app, Node label) {
  std::vector<std::string> seen{Text(label).GetText()};
  while (Scheduler::IsBusy()) {
    app.Step();
    if (Text(label).GetText() != seen.back()) seen.push_back(Text(label).GetText());
  }
  return seen;
}

TEST(CardView, TurnsOverAndComesBackCleanWhenReused) {
  RunOnStage("Item { anchors.fill: parent }", [](lab::Driver& app, Node stage) {
    CardView& card = CardView::Create(stage);
    const auto picture = [&] { return card.Find("cardFace").Get("source").AsString(); };
    card.SetID(52);
    card.AnimFlipCard();
    app.Wait(0.2);
    EXPECT_EQ(picture(), "cardBack/cardBack");
    card.SetActive(false);
    app.Settle();
    EXPECT_EQ(picture(), "JokerCard");
    EXPECT_EQ(card.GetNode().Stretch(), (Vec2{1, 1}));

    // A turn or a fade from the card's last use must not reach into its next.
    card.SetActive(true);
    card.DoHightLightEffect(true);
    card.DoNormalEffect(true);
    card.ShowCard(true);
    app.Wait(0.1);
    card.SetID(7);
    card.DoHightLightEffect(true);
    app.Settle();
    EXPECT_EQ(picture(), "cardBack/cardBack");
    EXPECT_EQ(card.GetNode().Stretch(), (Vec2{1, 1}));
    EXPECT_TRUE(card.Find("userFrame").IsActive());

    CardCustomPanel::Open();
    app.Settle();
    app.Play({"cardBack3", "close"});
    card.FoldCard();
    EXPECT_EQ(picture(), "Card/7");
    app.Settle();
    EXPECT_EQ(picture(), "cardBack/CardBack3");

    // A card without an id shows the plain back face up, whichever back is chosen.
    card.SetID(-1);
    card.ShowNoAnim();
    EXPECT_EQ(picture(), "cardBack/cardBack");

    UserController::GetInstance().SetCustomCardBackName("../nonsense");
    card.ResetCard();
    EXPECT_EQ(picture(), "cardBack/cardBack");
  });
}

// A back picked is marked in its frame, alone and without a tap, and is the one marked when the
// chooser opens again.
TEST(CardCustomPanel, MarksThePickedBackWithoutATap) {
  RunOnStage("Item { anchors.fill: parent }", [](lab::Driver& app, Node) {
    const auto chosen = [] {
      return Scenes::Popup<CardCustomPanel>("CardCustomPanel").GetNode().Get("chosen").AsInt();
    };
    app.Wait(11);
    CardCustomPanel::Open();
    app.Settle();
    EXPECT_EQ(chosen(), 0) << "the default back";
    EffectsHeard effects;
    app.Play({"cardBack2"});
    EXPECT_EQ(effects.Count(AudioName::BUTTON_TAP), 0);
    EXPECT_EQ(chosen(), 2);
    app.Play({"close"});
    CardCustomPanel::Open();
    app.Settle();
    EXPECT_EQ(chosen(), 2);
    EXPECT_EQ(UserController::GetInstance().CustomCardBackName(), "CardBack2");
  });
}

// A card drawn in a panel shows its frame at once when lit; one on the felt fades it in over half
// a second at the table's pace, and whitens as it does.
TEST(CardView, AFlatCardIsFramedAtOnceAndOneOnTheFeltFadesItsFrameIn) {
  RunOnStage("Item { anchors.fill: parent }", [](lab::Driver& app, Node stage) {
    CardView& felt = CardView::Create(stage);
    CardView& flat = CardView::Create(stage);
    flat.SetFlat(true);
    for (CardView* card : {&felt, &flat}) {
      card->SetSpeed(0.5);
      card->SetID(7);
      card->ShowNoAnim();
      card->DoBlackoutEffect(false, true);
      card->DoHightLightEffect(false);
      EXPECT_FALSE(card->Find("userFrame").IsActive());
      EXPECT_TRUE(card->Find("enemyFrame").IsActive());
    }
    const auto frameAlpha = [](CardView& card) { return card.Find("enemyFrame").Alpha(); };
    const auto isWhite = [](CardView& card) {
      return card.Find("cardFace").GetColor() == Color::White();
    };
    EXPECT_EQ(frameAlpha(flat), 1);
    EXPECT_TRUE(isWhite(flat));
    EXPECT_EQ(frameAlpha(felt), 0);
    EXPECT_FALSE(isWhite(felt));

    app.Wait(0.15);
    EXPECT_GT(frameAlpha(felt), 0);
    EXPECT_LT(frameAlpha(felt), 1);
    app.Wait(0.15);
    EXPECT_EQ(frameAlpha(felt), 1);
    EXPECT_TRUE(isWhite(felt));
    EXPECT_EQ(frameAlpha(flat), 1);
  });
}

// A card on the felt dims to 0.7 over half a second at the table's pace; a flat card, however it
// is asked, to 0.5 over 0.3 s, or at once.
TEST(CardView, AFlatCardDimsFurtherAndFaster) {
  RunOnStage("Item { anchors.fill: parent }", [](lab::Driver& app, Node stage) {
    CardView& felt = CardView::Create(stage);
    CardView& flat = CardView::Create(stage);
    CardView& flatAtOnce = CardView::Create(stage);
    flat.SetFlat(true);
    flatAtOnce.SetFlat(true);
    for (CardView* card : {&felt, &flat, &flatAtOnce}) {
      card->SetSpeed(2);
      card->SetID(7);
      card->ShowNoAnim();
      card->DoHightLightEffect(true);
      card->DoBlackoutEffect(card != &flatAtOnce);
      EXPECT_FALSE(card->Find("userFrame").IsActive());
    }
    const auto grey = [](CardView& card) { return card.Find("cardFace").GetColor().r; };
    EXPECT_NEAR(grey(flatAtOnce), 0.5, 1e-3);
    app.Wait(0.62);
    EXPECT_NEAR(grey(flat), 0.5, 1e-3);
    EXPECT_GT(grey(felt), 0.72);
    app.Wait(0.4);
    EXPECT_NEAR(grey(felt), 0.7, 1e-3);
  });
}

TEST(MoneyRunAnimation, CountsInEvenStepsFromItsLastTarget) {
  RunOnStage("TextLabel {}", [](lab::Driver& app, Node label) {
    MoneyRunAnimation money(label, false);
    money.UpdateMoneyValue(100);
    EXPECT_THAT(Watch(app, label), ElementsAre("7", "14", "21", "28", "36", "43", "50", "57", "64",
                                               "71", "78", "85", "92", "99", "100"));
    money.UpdateMoneyNoAnim(1000);
    money.Inc(140);
    money.Inc(140);
    EXPECT_EQ(Watch(app, label).front(), "1150");
    EXPECT_EQ(money.GetCurrentMoneyValue(), 1280);
    money.UpdateMoneyValue(-5);
    EXPECT_EQ(Watch(app, label).back(), "0");

    // A step's share of the count holds seven digits.
    money.UpdateMoneyNoAnim(0);
    money.UpdateMoneyValue(1'000'000'000);
    const std::vector<std::string> large = Watch(app, label);
    EXPECT_THAT(std::vector(large.begin(), large.begin() + 2),
                ElementsAre("71428570", "142857140"));
  });
}

TEST(RichTextItem, TypesAndErasesWholeLetters) {
  RunOnStage("MessageLabel {}", [](lab::Driver& app, Node label) {
    RichTextItem item(label);
    item.ShowNotQualified();
    item.ShowCustomTextAnim1("<b>A♠</b> up");
    EXPECT_THAT(Watch(app, label), ElementsAre("", "A", "A♠", "A♠ ", "A♠ u", "<b>A♠</b> up"));
    item.AnimDismiss1();
    EXPECT_THAT(Watch(app, label), ElementsAre("<b>A♠</b> up", "A♠ up", "♠ u", " ", ""));
    EXPECT_TRUE(item.IsActive());
    item.AnimDismiss1();
    app.Settle();
    EXPECT_FALSE(item.IsActive());
  });
}

// A key sounds once more than 0.05 s have passed since the last, in every frame that types, the
// frame of the last letter too; at 60 frames a second that is every fourth frame.
TEST(RichTextItem, TheKeySoundsAlsoAsTheLastLetterIsTyped) {
  RunOnStage("MessageLabel {}", [](lab::Driver& app, Node label) {
    for (const auto& [text, keys] : {std::pair{"1234567", 5U}, {"12345678", 6U}}) {
      const EffectsHeard effects;
      RichTextItem item(label);
      item.ShowCustomTextAnim1(text);
      Watch(app, label);
      EXPECT_EQ(effects.Count(AudioName::KEYBOARD_TYPING), keys) << text;
    }
  });
}

TEST(HandLabels, AnOldTimerOrFadeDoesNotHideANewText) {
  constexpr char LABELS[] = "Item { HandRankLabel { id: label } HandRankTag { id: tag; y: 99 } }";
  RunOnStage(LABELS, [](lab::Driver& app, Node stage) {
    HandRankItem label(stage.Find("label"));
    HandRankTextItem tag(stage.Find("tag"));
    CardHand hand;
    hand.SetHandRank(509);
    label.ShowCustom("Soon gone", 1);
    label.ShowCrazyFourPokerRank(hand);
    tag.Dismiss(true);
    tag.ShowRedHandRank(hand);
    app.Wait(2);
    EXPECT_THAT(app.Texts(), ElementsAre("Three of Kind", "Flush"));
    label.ShowCustom("Soon gone", 1);
    tag.Dismiss(true);
    app.Wait(2);
    EXPECT_THAT(app.Texts(), ElementsAre());
  });
}

TEST(HandLabels, NameAndCountTheHandsOfFlushRushAcePlusAndBanLuck) {
  RunOnStage("HandRankLabel {}", [](lab::Driver&, Node node) {
    struct Tally : StatsPort {
      void ReportNamedHand(GameType, NamedHand hand) override { hands.push_back(hand); }
      std::vector<NamedHand> hands;
    };
    StatsPort::Plug(std::make_unique<Tally>());
    HandRankItem label(node);
    std::vector<std::string> names;

    using enum MisStudFlushRushWinType;
    for (const auto type : {StraightFlush4, Flush7, Flush4, Lose}) {
      label.ShowFlushRushRank(type, 1);
      names.push_back(Text(node).GetText());
    }
    label.ShowThreeCardBlackjackAcePlusWinType(ThreeCardBlackjackAcePlusWinType::No_Ace);
    names.push_back(Text(node).GetText());
    for (const auto rank : {BLHandRank::License, BLHandRank::FreeHand, BLHandRank::BanBan}) {
      label.ShowBanLuckRank({.cards = {}, .point = 17, .handRank = rank});
      names.push_back(Text(node).GetText());
    }

    EXPECT_THAT(names, ElementsAre("4 cards straight flush", "7 cards flush", "4 cards flush",
                                   "1 card flush", "No Ace", "17", "FreeHand", "Ban Ban"));
    EXPECT_THAT(static_cast<Tally&>(StatsPort::Get()).hands, ElementsAre(NamedHand::BanBan));
  });
}

TEST(CustomSlider, StaysExactAtAnySize) {
  RunOnStage("BetSlider {}", [](lab::Driver& app, Node node) {
    CustomSlider slider(node);
    slider.InitThenShow(100, 1000, 0);
    EXPECT_EQ(slider.GetCurrentValue(), 550);
    app.Play({"plus"});
    EXPECT_EQ(slider.GetCurrentValue(), 600);

    const Decimal most = Decimal::Pow10(27) + 7;
    slider.InitThenShow(1, most, 3);
    app.Play({"plus"});
    EXPECT_EQ(slider.GetCurrentValue(), 5 * Decimal::Pow10(25) + 3);
    app.Slide("slider", 1);
    app.Play({"plus"});
    EXPECT_EQ(slider.GetCurrentValue(), most);
  });
}

// A screen reader hears the amount the slider shows, in the form it is shown, and not how far
// along its range the knob stands; at a table too, before and after a slide.
TEST(CustomSlider, AScreenReaderHearsTheAmountItShows) {
  const auto spoken = [](const lab::Driver& app) {
    const auto controls = app.Controls();
    return std::ranges::find(controls, "slider", &lab::Control::name)->caption;
  };
  RunOnStage("BetSlider {}", [&](lab::Driver& app, Node node) {
    const auto shown = [&] { return node.Find<Text>("sliderAmount").GetText(); };
    CustomSlider slider(node);
    const struct {
      Decimal min, max, start;
      const char* heard;
    } CASES[] = {{0, 1000, 250, "250"}, {0, 100'000, 25'000, "25K"}, {10, 10, 10, "10"}};
    for (const auto& [min, max, start, heard] : CASES) {
      slider.InitThenShow(min, max, start);
      app.Settle();
      EXPECT_EQ(spoken(app), heard);
      EXPECT_EQ(spoken(app), shown());
    }
  });
  RunApp({.table = "Baccarat"}, [&](lab::Driver& app) {
    const auto shown = [] {
      return BaseGameScene::Instance->Find("slider").Parent().Find<Text>("sliderAmount").GetText();
    };
    app.SetBankroll(1000);
    app.Settle();
    EXPECT_EQ(spoken(app), shown());
    app.Slide("slider", 1);
    app.Settle();
    EXPECT_EQ(spoken(app), shown());
    EXPECT_NE(spoken(app), "1");
  });
}

// The knob shows the amount, also when the range has closed up to a single amount.
TEST(CustomSlider, ItsKnobStandsWhereItsAmountLies) {
  RunOnStage("BetSlider {}", [](lab::Driver& app, Node node) {
    CustomSlider slider(node);
    const auto knob = [&app] {
      const auto controls = app.Controls();
      std::ostringstream place;
      place << std::ranges::find(controls, "slider", &lab::Control::name)
                   ->node.Get("value")
                   .AsDouble();
      return place.str();
    };
    const struct {
      Decimal min, max, start, narrowedTo;
      const char* knob;
    } CASES[] = {{0, 1000, 0, 0, "0"},      {0, 1000, 300, 0, "0"}, {0, 1000, 0, 500, "0"},
                 {0, 1000, 1000, 500, "1"}, {1, 1000, 1, 1, "1"},   {5, 5, 5, 5, "1"}};
    for (const auto& [min, max, start, narrowedTo, expected] : CASES) {
      // A start of 0 would be the middle.
      if (start == min) {
        slider.InitAtMinimum(min, max, 20);
      } else {
        slider.InitThenShow(min, max, start);
      }
      slider.SetMaxValue(narrowedTo);
      EXPECT_EQ(knob(), expected) << min.ToString() << " " << max.ToString() << " "
                                  << start.ToString() << " " << narrowedTo.ToString();
    }
  });
}

TEST(CustomSlider, TellsItsHandlerOfAmountsSetInCode) {
  RunOnStage("BetSlider {}", [](lab::Driver& app, Node node) {
    CustomSlider slider(node);
    std::vector<Decimal> heard;
    slider.OnChange([&](Decimal value) { heard.push_back(value); });
    slider.InitThenShow(0, 10, 5);
    slider.InitThenShow(0, 10, 5);  // the same amount again is still told
    slider.InitThenShow(1, 8, 0);   // a start of 0 is the middle, 4.5 to the even chip
    slider.InitThenShow(0, 8);      // no start: the middle too
    slider.SetMaxValue(20);         // the amount stands: nothing to tell
    slider.SetMaxValue(3);          // the amount is pulled in
    slider.InitAtMinimum(2, 8, 4);
    app.Play({"plus"});
    EXPECT_THAT(heard, ElementsAre(5, 5, 4, 4, 3, 2, 4));
  });
}

// A half chip to start with is kept, and shown; minus and plus then step from the whole chips on
// either side of it.
TEST(CustomSlider, StartsAtAHalfChipAndStepsFromTheWholeOnesBesideIt) {
  RunOnStage("BetSlider {}", [](lab::Driver& app, Node node) {
    CustomSlider slider(node);
    slider.ShowNormalAmount();
    for (const auto& [tap, after] : {std::pair{"plus", 3}, std::pair{"minus", 2}}) {
      slider.InitThenShowAt(0, 5, Decimal(5) / 2);
      EXPECT_EQ(slider.GetCurrentValue(), Decimal(5) / 2);
      EXPECT_TRUE(app.Shows("2.5"));
      app.Play({tap});
      EXPECT_EQ(slider.GetCurrentValue(), after) << tap;
    }
  });
}

TEST(DropDown, AGreyedItemIsReportedButNotChosen) {
  RunOnStage(R"(DropList { model: ["1", "5", "25"] })", [](lab::Driver& app, Node node) {
    DropDownPanelController list(node);
    std::vector<bool> reports;
    list.SetCallBack([&](bool enabled) { reports.push_back(enabled); });
    list.Show(2);
    app.Play({"option2", "option1"});
    EXPECT_THAT(reports, ElementsAre(false, true));
    EXPECT_EQ(list.GetCurrentIndex(), 1);
    EXPECT_FALSE(app.CanTap("option0"));
  });
}

TEST(EndlessEffects, MoveWithoutKeepingTheAppBusy) {
  constexpr char EFFECTS[] =
      R"(Item { JumpingText { id: word; text: "Hi" } TextLabel { id: more } GlowButton { id: lit } })";
  RunOnStage(EFFECTS, [](lab::Driver& app, Node stage) {
    stage.Find("word").Attach<TextJump>();
    stage.Find("more").Attach<MoreGameEffect>();
    stage.Find("lit").Attach<HIghtLightButton>().StartHightLight();
    app.Wait(0.2);
    EXPECT_FALSE(Scheduler::IsBusy());
    EXPECT_NEAR(stage.Find("more").GetColor().r, 0.8, 0.05);
    EXPECT_LT(stage.Find("litLook").Alpha(), 1);
    app.Wait(1);
    EXPECT_GT(stage.Find("letter").Offset().y, 0);
  });
}

// The word rests a whole pause before its first hops, and after being hidden and shown again
// starts over from its first letter almost at once.
TEST(TextJump, RestsBeforeTheFirstHopsOnly) {
  RunOnStage(R"(JumpingText { text: "Hi" })", [](lab::Driver& app, Node word) {
    word.Attach<TextJump>();
    const auto firstUp = [&] { return word.Find("letter").Offset().y > 0; };
    app.Wait(1);
    EXPECT_FALSE(firstUp());
    app.Wait(0.2);
    EXPECT_TRUE(firstUp());
    app.Wait(0.1);
    word.SetActive(false);
    word.SetActive(true);
    EXPECT_FALSE(firstUp());
    app.Wait(0.2);
    EXPECT_TRUE(firstUp());
  });
}

}  // namespace
}  // namespace quenby
