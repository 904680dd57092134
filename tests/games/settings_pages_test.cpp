#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/store/my_player_data_saver.h"
#include "engine/core/store.h"
#include "support/app_test.h"

namespace quenby {
namespace {

// Brings a row of the open settings into reach, on the options or the pay tables, scrolling the
// page down as far as it must.
void BringIntoReach(lab::Driver& app, const std::string& control) {
  for (const char* page : {"optionPage", "payPage"}) {
    if (std::string(page) == "payPage") {
      app.Tap("settingsTab1");
      app.Settle();
    }
    for (const double fraction : {0.0, 0.25, 0.5, 0.75, 1.0}) {
      if (app.CanTap(control)) return;
      if (!app.CanTap(page)) break;
      app.Scroll(page, fraction);
      app.Settle();
    }
    if (!app.CanTap("settingsTab1")) break;
  }
  ASSERT_TRUE(app.CanTap(control)) << control;
}

std::string CaptionOf(const lab::Driver& app, const std::string& control) {
  for (const lab::Control& shown : app.Controls()) {
    if (shown.name == control) return shown.caption;
  }
  return {};
}

// Each table's page from a fresh store: what a row shows first, and where a player's one change
// to it is kept once the page closes. A switch is changed by a tap, which stores the opposite of
// its first value; a slider by a slide; a choice, a pay table among them, by a tap on another.
TEST(SettingsPages, EachTableOffersItsOptionsAtTheirFirstValuesUnderTheirKeys) {
  const struct {
    const char* table;
    const char* control;
    // The row's caption before the change, where it shows a value.
    std::optional<std::string> first;
    // A slider's new value; none for a tap.
    std::optional<double> slideTo;
    const char* key;
    int stored;
  } cases[] = {
      {"Morvane", "optionBonusBet", {}, {}, "MvBonusBetOption", 0},
      {"Morvane", "optionC5Bet", {}, {}, "MvC5BetOption", 0},
      {"UltimateTexasHoldem", "optionTripsBet", {}, {}, "UltimateTexasHoldemTripBetOption", 0},
      {"UltimateTexasHoldem",
       "optionHoleCardBet",
       {},
       {},
       "UltimateTexasHoldemHoleCardBonusOption",
       0},
      {"UltimateTexasHoldem", "optionSideBetsOnly", {}, {}, "SideBetOnlyUltimate Poker", 1},
      {"ThreeCardPoker", "optionPairPlusBet", {}, {}, "ThreeCardPokerPairPlusOption", 0},
      {"ThreeCardPoker", "optionSixCardBet", {}, {}, "Three Card PokerSixCardOption", 0},
      {"ThreeCardRummy", "optionBonusBet", {}, {}, "ThreeCardRummyBonusOption", 0},
      {"MisStud", "optionThreeCardBet", {}, {}, "MisStudThreeCardOption", 0},
      {"MisStud", "optionHints", {}, {}, "ShowHintOptionMississippi Stud", 0},
      {"StudPoker", "optionPowerPlayBet", {}, {}, "CaribbeanStudPowerPlayOption", 0},
      {"LetItRide", "optionFiveCardBet", {}, {}, "SixCardOption", 0},
      {"CrazyFourPoker", "optionQueenUpBet", {}, {}, "CrazyFourPokerQueenUpOption", 0},
      {"FourCardPoker", "optionAceUpBet", {}, {}, "FourCardPokerAceUpFour Card Poker", 0},
      {"CrissCrossPoker", "optionFiveCardBonus", {}, {}, "CrissCrossPokerFiveCardBonusOption", 0},
      {"HighCardFlush", "optionFlushBet", {}, {}, "HighCardFlushSettingFlushBet", 0},
      {"NineCardFortuneFlush",
       "optionDifferentBets",
       {},
       {},
       "NineCardBonusSettingDifferentBet",
       1},
      {"PokerBo", "optionJackpot", {}, {}, "EnableJackPotOptionRoulette Poker", 0},
      {"CaribbeanBlackjack", "optionJackpot", {}, {}, "EnableJackPotOptionCaribbean Blackjack", 0},
      {"PaiGowPoker", "optionFortune", {}, {}, "PaigowFortuneSideBetOption", 0},
      {"PaiGowPoker", "optionCommission", "5", 3, "PaigowCommissionOption", 3},
      // The blackjack rules are kept as the page closes.
      {"BlackJack", "optionDealerHitsSoft17", {}, {}, "BlackjackHit17", 1},
      {"BlackJack", "optionDecks", "6", 4, "BlackjackDeckCount", 4},
      {"BlackJack", "optionRedouble", "0", 1, "BlackjackRedoubleCount", 1},
      {"Spanish21", "optionRedouble", "2", 3, "Spanish21RedoubleCount", 3},
      {"Spanish21", "optionShuffle", "25", 50, "Spanish21ShuffleMode", 50},
      {"Spanish21", "optionBlackjackPays1", {}, {}, "BlackjackPayOutOptionSpanish 21", 1},
      // A pay table is kept by its number, counted from the table's first.
      {"UltimateTexasHoldem", "optionTripsPays3", {}, {}, "UltimateTexasHoldemTripPayTable", 4},
      {"UltimateTexasHoldem", "optionHoleCardPays5", {}, {}, "HoleCardBonusPayTable", 5},
      {"FourCardPoker", "optionAceUpPays0", {}, {}, "FourCardPokerAceUpTable", 0},
      {"CrazyFourPoker", "optionQueenUpPays0", {}, {}, "QueenUpSideBetOptionCrazy Four", 0},
      {"HighCardFlush", "optionFlushPays1", {}, {}, "HighCardFlushSettingFlushPayTable", 1},
      {"ThreeCardPoker", "optionThreeCardPays4", {}, {}, "ThreeCardTableOptionThree Card Poker", 4},
      {"TexasHoldem", "optionTimePerTurn", "15", 20, "TexasHoldemTimeDuration", 20},
      {"TexasHoldem", "optionRaisesPerRound", "3", 5, "TexasHoldemMaxRaise", 5},
      {"TexasHoldem", "optionStickersAndEmoticons", {}, {}, "TexasHoldemShowSticker", 0},
      {"TexasHoldem", "optionPauseBetweenHands", {}, {}, "TexasHoldemPauseBetweenHands", 1},
      {"OmahaPoker", "optionHighlow", {}, {}, "OmahaHighLowMode", 0},
      {"OmahaPoker", "optionRaisesPerRound", "3", 2, "OmahaPokerMaxRaise", 2},
  };
  for (const auto& c : cases) {
    RunApp({.table = c.table}, [&](lab::Driver& app) {
      app.Settle();
      // The computer tables stand on their page between hands.
      if (app.CanTap("settings")) {
        app.Tap("settings");
        app.Settle();
      }
      BringIntoReach(app, c.control);
      if (c.first) {
        EXPECT_EQ(CaptionOf(app, c.control), *c.first) << c.table << " " << c.control;
      }
      EXPECT_FALSE(Store::GetInstance().HasKey(c.key)) << c.table << " " << c.key;
      if (c.slideTo) {
        app.Slide(c.control, *c.slideTo);
      } else {
        app.Tap(c.control);
      }
      app.Settle();
      app.Tap("close");
      app.Settle();
      EXPECT_EQ(MyPlayerDataSaver::GetInt(c.key, -1), c.stored) << c.table << " " << c.control;
    });
  }
}

}  // namespace
}  // namespace quenby
