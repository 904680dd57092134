#include "table/betting/betting_phases.h"

#include <gmock/gmock.h>

#include "app/wallet/user_controller.h"
#include "support/stage.h"
#include "support/table_probes.h"

namespace quenby {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

enum Spot { Ante, Blind, Trips, Pair };
using Hand = std::vector<Decimal>;

// An ante with a blind, and two side bets.
struct FakeTable : BettingPhases::Table {
  BettingPlan GetBettingPlan() const override { return plan; }
  bool CanBet(const Stakes& stakes) override {
    const Decimal total = stakes.Total();
    if (total <= UserController::GetInstance().BankRoll()) return true;
    refused.push_back(total);
    return false;
  }
  void ShowStake(SpotId spot, Decimal stake) override { felt[spot.index] = stake; }
  void ShowPhase(SpotId spot, bool) override { shown = spot.index; }
  void ShowOptions() override {}
  void Deal(const Stakes& stakes, bool) override {
    shownAtDeal.push_back(shown);
    dealt.push_back({stakes[Ante], stakes[Blind], stakes[Trips], stakes[Pair]});
    felt = Hand(4);
  }
  double GetGameSpeed() const override { return speed; }
  void ShowSlider(std::optional<Decimal> most, std::optional<Decimal> value) override {
    sliderMost = most;
    sliderStart = value;
  }
  Decimal GetSliderValue() const override { return sliderValue; }

  BettingPlan plan{{{Ante, "Ante", 0, true, {Blind}}, {Trips, "Trips", 1}, {Pair, "Pair", 2}}};
  Hand felt = Hand(4);
  std::vector<Decimal> refused;
  std::vector<Hand> dealt;
  int shown = -1;
  std::vector<int> shownAtDeal;
  std::optional<Decimal> sliderMost;
  std::optional<Decimal> sliderStart;
  Decimal sliderValue;
  double speed = 1;
};

void WithBetting(const std::function<void(lab::Driver&, FakeTable&, BettingPhases&)>& body) {
  RunOnStage("Item { Item { width: 1400; height: 104; ActionBar { id: bar } } }",
             [&](lab::Driver& app, Node stage) {
               FakeTable table;
               ButtonGroup buttons(stage.Find("bar"), [](Decimal) { return true; });
               BettingPhases betting(table, buttons);
               app.SetBankroll(150);
               betting.Open();
               body(app, table, betting);
             });
}

TEST(BettingPhases, TestAStakeAgainstWhatItReallyDebits) {
  WithBetting([](lab::Driver& app, FakeTable& table, BettingPhases& betting) {
    betting.AddChip(100);
    betting.AddChip(25);
    app.Play({"ok"});
    betting.AddChip(5);  // while the question stands
    app.Play({"enterBet"});
    betting.AddChip(100);
    betting.AddChip(1);
    app.Play({"clear", "lastBet", "ok", "noBet"});
    EXPECT_THAT(table.refused, ElementsAre(200, 151));
    EXPECT_THAT(table.dealt, ElementsAre(Hand{25, 25, 44, 0}));
  });
}

TEST(BettingPhases, RebetLeavesOutWhatIsOffAndARefusalReturnsToBetting) {
  WithBetting([](lab::Driver& app, FakeTable& table, BettingPhases& betting) {
    betting.OpenWithRebet();
    app.Settle();
    EXPECT_THAT(table.refused, ElementsAre(4 * 44));
    table.plan.phases[1].enabled = false;
    betting.Revise();
    app.Play({"rebet"});

    // Later rebets repeat the last hand, so a bet that has come back on stays out.
    table.plan.phases[1].enabled = true;
    betting.OpenWithRebet();
    app.Settle();
    EXPECT_THAT(table.dealt, ElementsAre(Hand{44, 44, 0, 44}, Hand{44, 44, 0, 44}));
  });
}

// A bet switched off is not laid, but its stake may still be asked of the bankroll.
TEST(BettingPhases, RebetCanNeedTheStakeOfABetThatIsOff) {
  WithBetting([](lab::Driver& app, FakeTable& table, BettingPhases& betting) {
    table.plan.phases[1].enabled = false;
    table.plan.phases[1].rebetNeedsWhenOff = true;
    betting.Revise();
    app.Play({"rebet"});
    EXPECT_THAT(table.refused, ElementsAre(4 * 44));
    EXPECT_THAT(table.dealt, IsEmpty());
    app.SetBankroll(4 * 44);
    app.Play({"rebet"});
    app.Settle();
    EXPECT_THAT(table.dealt, ElementsAre(Hand{44, 44, 0, 44}));
  });
}

TEST(BettingPhases, AChangeOfOptionReturnsDeadStakesAndCancelsAPendingDeal) {
  WithBetting([](lab::Driver& app, FakeTable& table, BettingPhases& betting) {
    betting.AddChip(10);
    app.Play({"ok", "noBet", "enterBet", "lastBet"});
    app.Tap("deal");
    table.plan.phases[0].copies = {};
    table.plan.phases[2].enabled = false;
    betting.Revise();
    app.Settle();
    EXPECT_THAT(table.dealt, IsEmpty());
    EXPECT_EQ(table.felt, (Hand{10, 0, 0, 0}));
    app.Play({"ok", "noBet"});
    EXPECT_THAT(table.dealt, ElementsAre(Hand{10, 0, 0, 0}));
  });
}

// Bets taken back return their chips and are asked for again; the bets after them keep theirs.
TEST(BettingPhases, BetsTakenBackAreAskedForAgain) {
  WithBetting([](lab::Driver& app, FakeTable& table, BettingPhases& betting) {
    betting.TakeBack({Trips});
    betting.AddChip(10);
    EXPECT_EQ(table.felt, (Hand{10, 10, 0, 0}));
    app.Play({"ok", "enterBet", "lastBet", "ok", "enterBet"});
    betting.AddChip(5);
    betting.TakeBack({Trips});
    EXPECT_EQ(table.felt, (Hand{10, 10, 0, 5}));
    EXPECT_TRUE(app.Shows("Bet Trips"));
    app.Play({"noBet", "deal"});
    EXPECT_THAT(table.dealt, ElementsAre(Hand{10, 10, 0, 5}));
  });
}

// A bet that comes on before the one being asked takes its turn, and the stake laid there goes
// back; the new question waits the pause before any question, at the table's speed.
TEST(BettingPhases, ABetComingOnBeforeTheOneAskedTakesItsTurnAfterThePause) {
  WithBetting([](lab::Driver& app, FakeTable& table, BettingPhases& betting) {
    table.speed = 2;
    table.plan.phases[1].enabled = false;
    table.plan.phases[1].swapsWithNext = true;
    betting.Revise();
    betting.AddChip(10);
    app.Play({"ok", "enterBet"});
    betting.AddChip(5);
    table.plan.phases[1].enabled = true;
    betting.Revise();
    EXPECT_EQ(table.felt, (Hand{10, 10, 0, 0}));
    EXPECT_EQ(table.shown, Trips);
    EXPECT_TRUE(IsAwayFor(app, "enterBet", 0.45, 0.55));
    EXPECT_TRUE(app.Shows("Bet Trips"));
  });
}

// With no ante to ask for, the first side bet is asked after the pause before any question, as
// after an ante, with the light on it meanwhile: when betting opens, and when the ante goes off
// while it is asked.
TEST(BettingPhases, WithoutAnAnteTheFirstSideBetIsAskedAfterThePause) {
  for (const bool opens : {true, false}) {
    WithBetting([opens](lab::Driver& app, FakeTable& table, BettingPhases& betting) {
      table.speed = 2;
      table.plan.askDelay = 0.25;
      table.plan.phases[0].enabled = false;
      opens ? betting.Open() : betting.Revise();
      EXPECT_EQ(table.shown, Trips) << opens;
      EXPECT_TRUE(IsAwayFor(app, "enterBet", 0.45, 0.55)) << opens;
    });
  }
}

// The pause after an answer adds to the next bet's own, and a plan may keep both to plain seconds
// whatever the table's speed.
TEST(BettingPhases, WaitsAfterAnAnswerAndInPlainSecondsIfAsked) {
  WithBetting([](lab::Driver& app, FakeTable& table, BettingPhases& betting) {
    table.speed = 2;
    table.plan.askDelay = 0.2;
    table.plan.phases[0].leaveDelay = 0.1;
    table.plan.fixedPhaseWaits = true;
    betting.Revise();
    betting.AddChip(10);
    app.Tap("ok");
    app.Wait(0.25);
    EXPECT_FALSE(app.CanTap("enterBet"));
    app.Wait(0.1);
    EXPECT_TRUE(app.CanTap("enterBet"));
  });
}

// Clear's pause follows the table's speed; Last Bet's may stand in plain seconds.
TEST(BettingPhases, LastBetMayPauseInPlainSecondsWhileClearFollowsTheSpeed) {
  WithBetting([](lab::Driver& app, FakeTable& table, BettingPhases& betting) {
    table.speed = 2;
    table.plan.clearPause = 1;
    table.plan.lastBetPause = 0.5;
    table.plan.fixedLastBetPause = true;
    betting.Revise();
    betting.AddChip(10);
    app.Tap("clear");
    EXPECT_TRUE(IsAwayFor(app, "lastBet", 1.9, 2.1));
    app.Tap("lastBet");
    EXPECT_TRUE(IsAwayFor(app, "ok", 0.45, 0.55));
  });
}

// A last bet the bankroll cannot cover is refused, and the turn's buttons stand as they were:
// only a stake that is laid takes them away for Last Bet's pause.
TEST(BettingPhases, ARefusedLastBetLeavesTheButtonsStanding) {
  WithBetting([](lab::Driver& app, FakeTable& table, BettingPhases& betting) {
    table.plan.lastBetPause = 0.5;
    betting.Revise();
    app.SetBankroll(80);  // the ante with its blind needs 88
    app.Tap("lastBet");
    EXPECT_THAT(table.refused, ElementsAre(88));
    EXPECT_TRUE(app.CanTap("lastBet"));
    EXPECT_TRUE(app.CanTap("rebet"));
    EXPECT_EQ(table.felt, Hand(4));

    app.SetBankroll(150);
    app.Tap("lastBet");
    EXPECT_TRUE(IsAwayFor(app, "ok", 0.45, 0.55));
    app.Play({"ok", "enterBet"});
    app.SetBankroll(100);  // 88 laid, and the trips' 44 would pass it
    app.Tap("lastBet");
    EXPECT_TRUE(app.CanTap("lastBet"));
    EXPECT_TRUE(app.CanTap("noBet"));
    EXPECT_EQ(table.felt, (Hand{44, 44, 0, 0}));
  });
}

// With the ante off, Rebet stands beside the first question; refused, that question stands at
// once, without the pause before a question.
TEST(BettingPhases, ARefusedRebetLeavesTheFirstQuestionStanding) {
  WithBetting([](lab::Driver& app, FakeTable& table, BettingPhases& betting) {
    table.plan.phases[0].enabled = false;
    table.plan.askDelay = 0.5;
    betting.Revise();
    app.Settle();
    app.SetBankroll(50);  // the trips and the pair need 88
    app.Tap("rebet");
    EXPECT_THAT(table.refused, ElementsAre(88));
    EXPECT_TRUE(app.CanTap("rebet"));
    EXPECT_TRUE(app.CanTap("enterBet"));
    EXPECT_EQ(table.shown, Trips);
  });
}

TEST(BettingPhases, NothingIsDealtWithoutAStakeOrWithoutCover) {
  WithBetting([](lab::Driver& app, FakeTable& table, BettingPhases& betting) {
    betting.AddChip(10);
    table.plan.phases[0].enabled = false;
    betting.Revise();
    EXPECT_EQ(betting.LaidTotal(), 0);
    app.Settle();
    app.Play({"noBet", "noBet"});
    EXPECT_TRUE(app.Shows("You need to have at least 1 bet!"));

    app.Tap("dialogOk");
    app.Settle();
    app.Play({"enterBet", "lastBet", "ok"});
    app.SetBankroll(43);
    app.Play({"noBet"});
    app.Settle();
    EXPECT_THAT(table.dealt, IsEmpty());
    EXPECT_EQ(table.felt, Hand(4));
    EXPECT_TRUE(app.CanTap("enterBet"));
  });
}

TEST(BettingPhases, AQuestionLaysItsShareOfTheAnteAndRebetRepeatsTheAnswer) {
  WithBetting([](lab::Driver& app, FakeTable& table, BettingPhases& betting) {
    table.plan.phases = {{Ante, "Ante", 0},
                         {.spot = Pair, .name = "Half", .lastBetSlot = 2, .shareOfAnte = 0.5_m}};
    betting.Open();
    betting.AddChip(100);
    betting.AddChip(25);
    app.Play({"ok"});
    betting.AddChip(5);  // no chips for a question
    app.Play({"enterBet", "noBet"});
    EXPECT_THAT(table.refused, ElementsAre(187.5_m));
    betting.OpenWithRebet();
    app.Settle();

    betting.Open();
    betting.AddChip(25);
    app.Play({"ok", "enterBet"});
    betting.OpenWithRebet();
    app.Settle();
    EXPECT_THAT(table.dealt, ElementsAre(Hand{125, 0, 0, 0}, Hand{125, 0, 0, 0},
                                         Hand{25, 0, 0, 12.5_m}, Hand{25, 0, 0, 12.5_m}));
  });
}

// The slider reaches as far as the ante, takes no chips, and what it shows is tested with the
// ante before the deal. A refused amount stays on the slider.
TEST(BettingPhases, ASliderBetReachesTheAnteAndIsTestedWithIt) {
  WithBetting([](lab::Driver& app, FakeTable& table, BettingPhases& betting) {
    table.plan.phases = {{Ante, "Ante", 0, true, {Blind}},
                         {.spot = Pair, .name = "Poker", .lastBetSlot = 2, .onSlider = true}};
    betting.Open();
    app.SetBankroll(60);
    betting.AddChip(25);
    app.Play({"ok"});
    EXPECT_EQ(table.sliderMost, 25);
    EXPECT_EQ(table.sliderStart, std::nullopt);
    betting.AddChip(5);
    table.sliderValue = 12;
    app.Play({"enterBet"});
    EXPECT_THAT(table.refused, ElementsAre(62));
    EXPECT_EQ(table.sliderMost, 25);
    EXPECT_EQ(table.sliderStart, 12);
    table.sliderValue = 10;
    app.Play({"enterBet"});
    app.Settle();
    EXPECT_EQ(table.sliderMost, std::nullopt);
    EXPECT_THAT(table.dealt, ElementsAre(Hand{25, 25, 0, 10}));
  });
}

// The button that ends a bet reads by its place in the list where a table says so, or as the
// table names it, while its name says whether it deals.
TEST(BettingPhases, TheButtonAfterABetReadsAsTheTableNamesIt) {
  WithBetting([](lab::Driver& app, FakeTable& table, BettingPhases& betting) {
    const auto caption = [&](const std::string& name) {
      for (const lab::Control& control : app.Controls()) {
        if (control.name == name) return control.caption;
      }
      return std::string("(none)");
    };
    struct Case {
      bool byPlace;
      std::string doneCaption;
      std::string trips;
    };
    for (const Case& c :
         {Case{false, "", "Deal"}, Case{true, "", "OK"}, Case{true, "Finish", "Finish"}}) {
      SCOPED_TRACE(c.trips);
      table.plan.phases[1].doneCaption = c.doneCaption;
      table.plan.phases[2].enabled = false;
      table.plan.dealReadsLastListed = c.byPlace;
      betting.Open();
      betting.AddChip(5);
      EXPECT_EQ(caption("ok"), "OK");
      app.Play({"ok", "enterBet"});
      betting.AddChip(5);
      EXPECT_EQ(caption("deal"), c.trips);
    }
    table.plan.phases[2].enabled = true;
    betting.Open();
    app.Play({"lastBet", "ok", "noBet", "enterBet", "lastBet"});
    EXPECT_EQ(caption("deal"), "Deal");
    app.Tap("deal");
    app.Settle();
    EXPECT_EQ(table.dealt.size(), 1u);
  });
}

TEST(BettingPhases, TheSpotShownUpToTheDealIsTheLastAskedOrTheRebetsOwn) {
  WithBetting([](lab::Driver& app, FakeTable& table, BettingPhases& betting) {
    table.plan.rebetSpot = Blind;
    betting.AddChip(10);
    app.Play({"ok", "noBet", "noBet"});
    betting.RebetNow();
    app.Settle();
    // Once the deal is over, the next opening shows the ante again.
    betting.Open();
    EXPECT_EQ(table.shown, Ante);
    EXPECT_THAT(table.shownAtDeal, ElementsAre(Pair, Blind));
  });
}

}  // namespace
}  // namespace quenby
