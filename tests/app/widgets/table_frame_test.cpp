/*
 * Checks the widgets around a card table by putting up one frame, attaching a controller to a
 * named part of it, then tapping, waiting and reading back what is on show. OnFrame sets the stage
 * and the bodies drive it through app: Wait moves time by a given span, while Settle lets
 * movements come to their end. A check made right after a call, with no wait between, proves that
 * something happens at once. Figures read in mid-movement are compared with a tolerance.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "app/constants/messenger_define.h"
#include "app/ports/stats_port.h"
#include "app/text/money_text.h"
#include "app/widgets/chip_bet_panel_controller.h"
#include "app/widgets/chip_item.h"
#include "app/widgets/game_result_panel.h"
#include "app/widgets/poker_payout_section.h"
#include "app/widgets/speed_panel_controller.h"
#include "app/widgets/user_money_panel.h"
#include "engine/core/clock.h"
#include "engine/ui/controls.h"
#include "support/stage.h"

namespace quenby {
namespace {

using testing::ElementsAre;

// The body gets the root of the frame, and the tests find the chip bar, the panels and the labels
// from there by name.
void OnFrame(const std::function<void(lab::Driver&, Node)>& body) {
  RunOnStage(R"(TableFrame { title: "Test Poker"; motto: "Pays three to two" })", body);
}

TEST(ChipBar, OpensDimsAndScrollsByTheBalance) {
  OnFrame([](lab::Driver& app, Node frame) {
    auto& bar = frame.Find("chipBar").Attach<ChipBetPanelController>();
    const auto strip = frame.Find<ScrollView>("chipStrip");
    std::vector<Decimal> taps;
    bar.Listen(MessengerDefine::ChipBetClick, [&](Decimal chip) { taps.push_back(chip); });

    // A bankroll of 60,000 would pay for chip6, worth 50,000, but the 1000 given during the
    // opening would not. That chip6 ends at half alpha therefore shows that the later figure held
    // and was not replaced when the opening finished.
    app.SetBankroll(60'000);
    bar.InitListChipBet();
    app.Wait(0.5);
    bar.UpdateChipBetAvailStatus(1000);  // must outlast the opening
    // The chips hold back their taps until all are there, but the strip scrolls meanwhile.
    EXPECT_FALSE(app.CanTap("chip0"));
    EXPECT_TRUE(app.CanTap("higherChips"));
    app.Tap("higherChips");
    app.Wait(0.5);
    EXPECT_GT(strip.Fraction(), 0.2);
    bar.Dissmiss();  // must not cut the opening short
    app.Settle();
    bar.Show();
    EXPECT_EQ(frame.Find("chip5").Alpha(), 1);
    EXPECT_EQ(frame.Find("chip6").Alpha(), 0.5);
    // A dimmed chip still reports its tap: chip6 gives 50,000 though only 1000 is available. The
    // taps on higherChips move the strip towards chip14 and add nothing to taps.
    app.Play({"chip0", "chip6", "higherChips", "higherChips", "chip14"});
    EXPECT_THAT(taps, ElementsAre(1, 50'000, Decimal::Pow10(21)));

    const auto scrollFor = [&](Decimal money, bool willScroll) {
      bar.UpdateChipBetAvailStatus(money, willScroll);
      app.Settle();
      return strip.Fraction();
    };
    // The last chip tapped was chip14, worth 10 to the 21st, so the strip moves even though
    // willScroll is false.
    EXPECT_NEAR(scrollFor(1001, false), 0.126, 1e-3) << "the last chip has become too dear";
    // With chip1 tapped in place of chip14, the drop to 1000 leaves the strip where it is until
    // willScroll asks for a move.
    app.Play({"chip1"});
    EXPECT_NEAR(scrollFor(1000, false), 0.126, 1e-3);
    EXPECT_NEAR(scrollFor(1000, true), 0, 1e-3);
    EXPECT_NEAR(scrollFor(Decimal::Pow10(12), true), 0.73, 1e-3);
  });
}

// A tapped chip gives way to 0.6 and comes back at an even pace, a tenth of a second each way.
TEST(ChipBar, ATappedChipShrinksAndGrowsEvenly) {
  OnFrame([](lab::Driver& app, Node frame) {
    auto& bar = frame.Find("chipBar").Attach<ChipBetPanelController>();
    app.SetBankroll(60'000);
    bar.InitListChipBet();
    app.Settle();
    const Node picture = frame.Find("chip3").Find("chipPicture");
    app.Tap("chip3");
    std::vector<double> scales;
    // Eighteen samples a sixtieth of a second apart take in 0.1 s down, the short rest and 0.1 s
    // back, so the last one must be at full size again.
    for (int frameCount = 0; frameCount < 18; ++frameCount) {
      scales.push_back(picture.Get("scale").AsDouble());
      app.Wait(1.0 / 60);
    }
    const auto lowest = std::ranges::min_element(scales);
    EXPECT_NEAR(*lowest, 0.6, 0.02);
    // It comes to rest there for a frame before it grows back.
    EXPECT_EQ(std::ranges::count_if(scales, [](double scale) { return scale < 0.6 + 1e-9; }), 2);
    EXPECT_NEAR(scales.back(), 1, 1e-9);
    // Each frame of the way down takes off as much as the one before it.
    std::vector<double> steps;
    // Takes only whole steps of the way down. Samples still at 1 are passed over, and the step
    // that ends on the lowest scale is left out, since it may be cut short at 0.6. min_element
    // gives the first of equal lows, so the way back stays out too.
    for (auto it = scales.begin(); it + 1 < lowest; ++it) {
      if (*it < 1) steps.push_back(*it - *(it + 1));
    }
    // With no steps collected, the loop below would pass without comparing anything.
    ASSERT_GE(steps.size(), 3u);
    // A fall of 0.4 over six frames, 0.1 s at 60 a second, is about 0.067 a frame.
    for (const double step : steps) EXPECT_NEAR(step, 0.4 / 6, 0.01);
  });
}

TEST(ChipSprites, OnlyAnExactDenominationHasItsOwn) {
  // The trailing .0 makes no difference, as the value is what has to match.
  EXPECT_EQ(ChipSpriteHolder::GetChipSprite(50'000.0_m), "Chip/6");
  EXPECT_EQ(ChipSpriteHolder::GetChipSprite(Decimal::Pow10(21)), "Chip/14");
  // 5000 is no chip's amount, so it gets Chip/0 and not the picture of a neighbour.
  EXPECT_EQ(ChipSpriteHolder::GetChipSprite(5'000), "Chip/0");
  EXPECT_EQ(ChipSpriteHolder::GetChipSprite(50), "Chip/fifty");
}

TEST(SpeedPanel, WrapsAndIsKeptForEachGame) {
  OnFrame([](lab::Driver& app, Node frame) {
    const Node node = frame.Find("speedPanel");
    std::vector<double> factors;
    // The callback refers to panel while panel is still being built, which works because the first
    // call comes with a tap. Three taps must give exactly three factors, so neither the
    // constructor nor Show may call it.
    SpeedPanelController panel(node, GameType::BLACKJACK,
                               [&] { factors.push_back(panel.SpeedFactor()); });
    panel.Show();
    app.Play({"speedPanel", "speedPanel", "speedPanel"});
    using testing::DoubleNear;
    // The third tap wraps from the smallest factor, 0.45, round to 1.55 at speed 0.
    EXPECT_THAT(factors, ElementsAre(DoubleNear(0.725, 1e-9), DoubleNear(0.45, 1e-9),
                                     DoubleNear(1.55, 1e-9)));
    // New controllers on the same node read the speed back, so it has to outlive the controller
    // that set it. Blackjack stands at 0 after the wrap, while Baccarat, untouched by the taps, is
    // at 2.
    EXPECT_EQ(SpeedPanelController(node, GameType::BLACKJACK).GetCurrentSpeed(), 0);
    EXPECT_EQ(SpeedPanelController(node, GameType::BACCARAT).GetCurrentSpeed(), 2);
  });
}

TEST(UserMoneyPanel, EndsOnItsTargetAndEveryAmountFits) {
  OnFrame([](lab::Driver& app, Node frame) {
    for (const char* name : {"userMoneyPanel", "currentBetPanel"}) {
      UserMoneyPanel panel(frame.Find(name));
      const auto label = panel.Find<Text>("moneyText");
      panel.UpdateMoneyValue(1000);
      // The first tenth of the way is written at once, before any time has passed.
      EXPECT_EQ(label.GetText(), "100");
      // Inc adds to the target of 1000, not to the 100 on show, and Dismiss must not keep the
      // label from reaching 1005.
      panel.Inc(5);
      panel.Dismiss();
      app.Settle();
      EXPECT_EQ(label.GetText(), "1005");

      for (const Decimal amount : {99'999_m, -99'999'999_m, 888'888_m, Decimal::Pow10(27)}) {
        panel.UpdateMoneyValue(amount);
        // Twelve looks 0.05 s apart cover 0.6 s, longer than a count of ten such ticks. The widths
        // of the amounts on the way are checked as well, and the target must have been reached by
        // the end.
        for (int tick = 0; tick < 12; ++tick, app.Wait(0.05)) {
          app.Draw();
          EXPECT_LE(label.Get("contentWidth").AsDouble(), label.Size().x) << label.GetText();
        }
        EXPECT_EQ(panel.GetCurrentBetMoney(), amount);
      }
    }
  });
}

// A new amount while the label still counts: the count on its way runs on beside the new one, so
// the two reach the new amount in half the time; Inc ends the running count first.
TEST(UserMoneyPanel, ACountOnItsWayRunsOnBesideTheNext) {
  OnFrame([](lab::Driver& app, Node frame) {
    UserMoneyPanel panel(frame.Find("userMoneyPanel"));
    const auto label = panel.Find<Text>("moneyText");
    panel.UpdateMoneyValue(1000);
    app.Wait(0.1);
    panel.UpdateMoneyValue(2000);
    // This is 1000 plus a tenth of the 1000 between the old target and the new one.
    EXPECT_EQ(label.GetText(), "1100");
    // Ten ticks of 0.05 s take 0.5 s for one count alone. Two counts side by side need about half
    // of that, so 0.3 s is enough.
    app.Wait(0.3);
    EXPECT_EQ(panel.GetCurrentBetMoney(), 2000);
    EXPECT_EQ(label.GetText(), Utility::ConvertMoneyExact(2000));

    // The same amount again, as a table refreshes its panels, lets the count run on at its pace.
    panel.UpdateMoneyValue(2500);
    app.Wait(0.1);
    panel.UpdateMoneyValue(2500);
    app.Wait(0.05);
    // The way from 2000 to 2500 goes in steps of 50, so after 0.15 s the amount is near 2200. A
    // refresh that jumped to the target would fail here.
    EXPECT_LT(panel.GetCurrentBetMoney(), 2400);
    app.Settle();
    EXPECT_EQ(label.GetText(), Utility::ConvertMoneyExact(2500));

    panel.UpdateMoneyValue(3000);
    app.Wait(0.1);
    panel.Inc(1000);
    app.Wait(0.3);
    // Inc first finishes the count to 3000 and then runs alone towards 4000, so 0.3 s is too short
    // for it. Had the old count run on beside it, the amount could have arrived by now.
    EXPECT_LT(panel.GetCurrentBetMoney(), 4000);
    app.Settle();
    EXPECT_EQ(label.GetText(), Utility::ConvertMoneyExact(4000));
  });
}

// The last tick shows the plain amount for its 0.05 s, and the ending comes a frame after that.
TEST(UserMoneyPanel, WritesItsEndingAFrameAfterTheLastTick) {
  OnFrame([](lab::Driver& app, Node frame) {
    UserMoneyPanel panel(frame.Find("userMoneyPanel"));
    const auto label = panel.Find<Text>("moneyText");
    const std::string ending = Utility::ConvertMoneyExact(100'000);
    // If the ending were written like the plain digits, the loop could not tell the last tick from
    // what follows it.
    ASSERT_NE(ending, "100000");
    panel.UpdateMoneyValue(100'000);
    // For both frame numbers, -1 means not seen yet.
    int lastTick = -1;
    int ended = -1;
    // Stops at the ending, or after 60 frames if it never comes.
    for (int frameCount = 0; frameCount < 60 && ended < 0; ++frameCount) {
      if (label.GetText() == "100000" && lastTick < 0) lastTick = frameCount;
      if (label.GetText() == ending) ended = frameCount;
      app.Wait(Clock::FRAME_TIME);
    }
    ASSERT_GE(lastTick, 0);
    // The 0.05 s of the last tick are three frames at 60 a second, and the ending takes one more.
    EXPECT_EQ(ended - lastTick, 4);
  });
}

TEST(GameResultPanel, ShowsOneBannerAndCountsEachRoundOnce) {
  OnFrame([](lab::Driver& app, Node frame) {
    // Stands in for the statistics and keeps the outcomes in the order they are reported.
    struct Tally : StatsPort {
      void ReportOutcome(GameType, HandOutcome outcome) override { outcomes.push_back(outcome); }
      std::vector<HandOutcome> outcomes;
    };
    // Plug takes ownership, so the tally is reached again through StatsPort::Get further down. The
    // cast there is valid because a Tally was plugged in here.
    StatsPort::Plug(std::make_unique<Tally>());
    auto& panel = frame.Find("resultPanel").Attach<GameResultPanel>();

    panel.ShowWin(GameType::MORVANE, 1250);
    app.Wait(1.5);
    EXPECT_TRUE(app.Shows("You win 1250") && app.Shows("+1250"));

    // Nothing left over from an earlier banner may hide or adorn the next one.
    panel.ShowWin(GameType::MORVANE, 30);
    panel.ShowLose(GameType::MORVANE, "Folded");
    panel.HideAll();
    panel.ShowLose(GameType::MORVANE);
    app.Wait(1.5);
    EXPECT_TRUE(app.Shows("Folded"));
    EXPECT_FALSE(app.Shows("30"));
    EXPECT_FALSE(app.Shows("-"));

    panel.ShowBaccaratTie(GameType::BACCARAT, 80, true);
    panel.ShowBaccaratTie(GameType::MORVANE, 0, false);
    // Hidden with no time in between, the tie banners must not come up later while the app
    // settles.
    panel.HideAll();
    app.Settle();
    EXPECT_FALSE(app.Shows("Push"));
    using enum HandOutcome;
    // Six banners give five outcomes: the two ties together count as a single Draw.
    EXPECT_THAT(static_cast<Tally&>(StatsPort::Get()).outcomes,
                ElementsAre(Win, Win, Lose, Lose, Draw));
  });
}

// Each banner comes up at an even pace over the table's speed, a second at normal speed, from its
// first frame's share at once.
TEST(GameResultPanel, BannersFadeInEvenly) {
  OnFrame([](lab::Driver& app, Node frame) {
    auto& panel = frame.Find("resultPanel").Attach<GameResultPanel>();
    // Waits add up from one call to the next, so the second wait of 0.25 s below reads the banner
    // at 0.5 s.
    const auto alphaAfter = [&](const char* banner, double seconds) {
      app.Wait(seconds);
      return frame.Find(banner).Alpha();
    };
    panel.ShowWin(GameType::MORVANE, 40);
    // With a fade of one second, alpha equals the seconds gone by, and the first frame's share is
    // there before any wait.
    EXPECT_NEAR(alphaAfter("winBanner", 0), Clock::FRAME_TIME, 1e-3);
    EXPECT_NEAR(alphaAfter("winBanner", 0.25), 0.25, 0.03);
    EXPECT_NEAR(alphaAfter("winBanner", 0.25), 0.5, 0.03);
    // The losing banner starts its own fade from the beginning, though the winning one is only
    // half way.
    panel.ShowLose(GameType::MORVANE);
    EXPECT_NEAR(alphaAfter("loseBanner", 0.5), 0.5, 0.03);
    app.Settle();
  });
}

TEST(PayoutPanel, ShowsLightsAndScrollsToTheRowThatPays) {
  OnFrame([](lab::Driver& app, Node frame) {
    using enum PokerHandType;
    const PayTable<PokerHandType> pays{{RoyalFlush, 100}, {FourOfKind, 40}, {FullHouse, 8},
                                       {Flush, 6},        {Straight, 4},    {ThreeOfKind, 1.5_m}};
    auto& panel = frame.Find("payoutPanel").Attach<PayoutPanelController>();
    // All three sections put their rows in the same list. The third lies too far down to be seen
    // at first, which is why its 66 to 1 is not shown until a highlight scrolls there.
    PokerPayoutSection first(panel, "First", pays), second(panel, "Second", pays),
        third(panel, "Third", {{Flush, 77}, {Straight, 66}});
    EXPECT_TRUE(app.Shows("1.5 to 1"));
    EXPECT_FALSE(app.Shows("66 to 1"));

    // The table has no row for OnePair, so the losing row is marked instead.
    first.ShowHightLight(OnePair);
    EXPECT_TRUE(first.LostItem().Get("lost").AsBool());
    // Lighting a row in one section also clears the mark in another, as the check on the first
    // section's losing row shows.
    third.ShowHightLight(Straight);
    app.Settle();
    EXPECT_TRUE(app.Shows("66 to 1"));
    EXPECT_TRUE(third.Item(Straight).Get("won").AsBool());
    EXPECT_FALSE(first.LostItem().Get("lost").AsBool());

    // A row by the hand's value: a bound itself belongs to the row below it.
    const std::pair<int, PayoutTableItem> rows[] = {
        {10'000, first.Item(RoyalFlush)}, {1900, first.Item(RoyalFlush)},
        {900, first.Item(RoyalFlush)},    {800, first.Item(FourOfKind)},
        {601, first.Item(FullHouse)},     {300, first.Item(TwoPair)},
        {-1, first.LostItem()},           {200, PayoutTableItem()},
        {114, PayoutTableItem()}};
    // For example, 900 gives the RoyalFlush row but 800, a bound, gives FourOfKind. Likewise 300
    // gives TwoPair, while 301 further down gives ThreeOfKind. For 200 and 114 the result is an
    // empty item.
    for (const auto& [hand, row] : rows)
      EXPECT_EQ(first.GetItemStandardPoker(hand, 0), row) << hand;
    // A hand below the second argument gets the losing row: 114 does so against 300, though
    // against 0 it got an empty item.
    EXPECT_EQ(first.GetItemStandardPoker(114, 300), first.LostItem());
    EXPECT_EQ(first.GetItemStandardPoker(301, 300), first.Item(ThreeOfKind));
    EXPECT_EQ(PayoutTableItem::PayText(0), "0 to 1");

    panel.ResetHightLight();
    // Pays set while the list is open must still be there after it has been closed and opened
    // again.
    first.SetPays({{RoyalFlush, 250}});
    app.Play({"closePays"});
    EXPECT_FALSE(app.Shows(" to 1"));
    app.Play({"openPays"});
    EXPECT_TRUE(app.Shows("250 to 1") && app.Shows("66 to 1"));
  });
}

// Open and Close each slide the list the whole way, from the other end, also when the list is
// still on its way back.
TEST(PayoutPanel, SlidesTheWholeWayFromTheOtherEnd) {
  OnFrame([](lab::Driver& app, Node frame) {
    frame.Find("payoutPanel").Attach<PayoutPanelController>();
    const Node table = frame.Find("payOutTable");
    const double closed = frame.Find("payoutPanel").Size().y;
    app.Tap("closePays");
    app.Wait(0.1);
    // The list has to be caught between its two ends, or the jump checked next would prove
    // nothing.
    ASSERT_GT(table.Offset().y, 0);
    ASSERT_LT(table.Offset().y, closed);
    app.Tap("openPays");
    // Read without a wait: opening first puts the list at its closed place, one panel height down,
    // and slides it from there to 0.
    EXPECT_NEAR(table.Offset().y, closed, 1e-6);
    app.Settle();
    EXPECT_NEAR(table.Offset().y, 0, 1e-6);
  });
}

// A lit row scrolls the list to itself, or where its section asks, to its head or to a row of its
// own choosing.
TEST(PayoutPanel, ScrollsToTheLitRowOrTheRowItsSectionNames) {
  OnFrame([](lab::Driver& app, Node frame) {
    auto& panel = frame.Find("payoutPanel").Attach<PayoutPanelController>();
    const auto name = [](int key) { return "Row " + std::to_string(key); };
    std::vector<PayTable<int>::Row> rows;
    for (int key = 9; key > 0; --key) rows.push_back({key, key});
    const PayTable<int> pays(rows);
    // The sections share the same keys, so a row has to be looked up through its own section. The
    // rows of last make the list longer below the three that are tested.
    PayoutSection<int> own(panel, "Own", pays, name), head(panel, "Head", pays, name),
        named(panel, "Named", pays, name), last(panel, "Last", pays, name);
    head.SetScrollRow();
    named.SetScrollRow(6);
    const ScrollView list(frame.Find("payList"));
    const auto scrollsTo = [&](PayoutSection<int>& section, PayoutTableItem row) {
      // Row 2 is lit every time, so only the section's scroll setting decides where the list goes.
      section.ShowHightLight(2);
      app.Settle();
      return std::abs(list.Fraction() - list.FractionOf(row)) < 0.01;
    };
    EXPECT_TRUE(scrollsTo(own, own.Item(2)));
    EXPECT_TRUE(scrollsTo(head, head.Item(9)));
    // Shows that the head and row 2 lie far enough apart for the tolerance to tell them from each
    // other.
    EXPECT_FALSE(scrollsTo(head, head.Item(2)));
    EXPECT_TRUE(scrollsTo(named, named.Item(6)));
  });
}

// A row far down is brought to the middle at an even pace over half a second; a place in the list
// is taken at once, and so is a row near the top of the window.
TEST(PayoutPanel, GlidesEvenlyToARowAndJumpsToAPlace) {
  OnFrame([](lab::Driver& app, Node frame) {
    auto& panel = frame.Find("payoutPanel").Attach<PayoutPanelController>();
    const auto name = [](int key) { return "Row " + std::to_string(key); };
    std::vector<PayTable<int>::Row> rows;
    for (int key = 30; key > 0; --key) rows.push_back({key, key});
    PayoutSection<int> section(panel, "Long", PayTable<int>(rows), name);
    const ScrollView list(frame.Find("payList"));
    app.Settle();

    const double target = list.FractionOf(section.Item(1));
    // The target must be far from the top, or half way could not be told from the start or the end
    // within 0.05.
    ASSERT_GT(target, 0.5);
    panel.ScrollToItem(section.Item(1));
    app.Wait(0.25);
    EXPECT_NEAR(list.Fraction(), target / 2, 0.05) << "half way at half time";
    // Together with the first wait this makes 0.55 s, just past the end of the glide.
    app.Wait(0.3);
    EXPECT_NEAR(list.Fraction(), target, 1e-3);

    panel.ScrollTo(0.2);
    EXPECT_NEAR(list.Fraction(), 0.2, 1e-3);
    panel.ScrollTo(0.9);
    EXPECT_NEAR(list.Fraction(), 0.9, 1e-3);

    // Back at the top, the first row is near enough to be taken without a glide, so the next check
    // needs no wait.
    panel.ScrollToTop();
    const PayoutTableItem nearTop = section.Item(30);
    panel.ScrollToItem(nearTop);
    EXPECT_NEAR(list.Fraction(), list.FractionOf(nearTop), 1e-3);
  });
}

TEST(PayoutPanel, MakesItsRowsAnewOnlyForOtherPaysOrALitRow) {
  OnFrame([](lab::Driver& app, Node frame) {
    using enum PokerHandType;
    const PayTable<PokerHandType> pays{{Flush, 6}, {Straight, 4}};
    auto& panel = frame.Find("payoutPanel").Attach<PayoutPanelController>();
    PokerPayoutSection section(panel, "Bonus", pays);
    // Comparing items tells whether a row is still the same one or has been made anew.
    const PayoutTableItem first = section.Item(Flush);
    section.SetPays(pays);
    EXPECT_EQ(section.Item(Flush), first);

    // Once a row has been lit, even equal pays make the rows anew, which is how the won mark goes
    // away.
    section.ShowHightLight(Flush);
    section.SetPays(pays);
    const PayoutTableItem unlit = section.Item(Flush);
    EXPECT_NE(unlit, first);
    EXPECT_FALSE(unlit.Get("won").AsBool());

    // One changed pay, 6 to 7, is enough to replace the row, and the old text must be gone
    // afterwards.
    section.SetPays({{Flush, 7}, {Straight, 4}});
    EXPECT_NE(section.Item(Flush), unlit);
    app.Settle();
    EXPECT_TRUE(app.Shows("7 to 1"));
    EXPECT_FALSE(app.Shows("6 to 1"));
  });
}

TEST(PayoutPanel, PutsTheLosingRowWhereTheTableListsIt) {
  OnFrame([](lab::Driver& app, Node frame) {
    auto& panel = frame.Find("payoutPanel").Attach<PayoutPanelController>();
    const auto name = [](int key) { return "Row " + std::to_string(key); };
    // The losing row, Beaten, belongs between Row 2 and Row 1 here.
    PayoutSection<int> section(panel, "Raise", {{3, 5}, {2, 3}, {1, 1}}, name, "Beaten", 1);
    // Gives the places of the four texts on the stage, listed in the order they should appear, so
    // a sorted result means the rows stand correctly.
    const auto order = [&] {
      const std::vector<std::string> texts = app.Texts();
      const auto at = [&](const std::string& text) {
        return std::ranges::find(texts, text) - texts.begin();
      };
      return std::vector{at("Row 3"), at("Row 2"), at("Beaten"), at("Row 1")};
    };
    app.Settle();
    EXPECT_TRUE(std::ranges::is_sorted(order()));
    // The new pay for row 3 makes the rows anew, and the losing row must return to its place among
    // them.
    section.SetPays({{3, 6}, {2, 3}, {1, 1}});
    app.Settle();
    EXPECT_TRUE(app.Shows("6 to 1"));
    EXPECT_TRUE(std::ranges::is_sorted(order()));
  });
}

}  // namespace
}  // namespace quenby
