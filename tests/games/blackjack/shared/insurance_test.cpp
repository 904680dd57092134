#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "cards/card_text.h"
#include "engine/core/decimal.h"
#include "support/app_test.h"

namespace quenby {
namespace {

using namespace std::string_literals;

enum class Answer { Insure, Decline };

struct Said {
  std::string text;
  double seconds;  // after the answer
};

struct Case {
  const char* table;
  // An ante of 5, a bet of 5 on each hand at Caribbean Blackjack; the last tap deals.
  std::vector<std::string> opening;
  const char* cards;
  Answer answer;
  // What the dealer's side says once the player has answered, in this order.
  std::vector<Said> said;
  // What is offered when the question is over, and when.
  Said next;
  // The bankroll's change from the answer to then.
  Decimal moved;
};

const std::vector<std::string> CLASSIC{"chip1", "ok", "noBet", "noBet", "noBet", "noBet", "noBet"};
const std::vector<std::string> LUCKY_LADY{"chip1", "ok", "noBet"};
const std::vector<std::string> SPANISH_21{"chip1", "ok",    "noBet", "noBet",
                                          "noBet", "noBet", "noBet", "noBet"};
const std::vector<std::string> CARIBBEAN{"chip1", "ok", "noBet"};

std::string CaptionOf(const lab::Driver& app, const std::string& button) {
  for (const lab::Control& control : app.Controls()) {
    if (control.name == button) return control.caption;
  }
  return "(not offered)";
}

// The first moment each line of `said` stands whole, and the moment `next` may be tapped.
std::vector<std::optional<double>> Timeline(lab::Driver& app, const Case& c) {
  std::vector<std::optional<double>> at(c.said.size() + 1);
  constexpr double STEP = 0.05;
  for (double clock = 0; clock < 15 && !at.back(); clock += STEP) {
    const std::vector<std::string> texts = app.Texts();
    for (size_t i = 0; i < c.said.size(); ++i) {
      if (!at[i] && std::ranges::find(texts, c.said[i].text) != texts.end()) at[i] = clock;
    }
    if (app.CanTap(c.next.text)) at.back() = clock;
    app.Wait(STEP);
  }
  return at;
}

// Under an ace each table asks the same question with the same two buttons, insurance costing
// half a bet, and refused while the bankroll cannot cover a whole bet. Then the dealer looks,
// says what it found, pays or takes the insurance and the hand plays on, or the round ends.
TEST(Insurance, PlaysAlikeAtEveryTable) {
  using enum Answer;
  const Case cases[] = {
      {"BlackJack", CLASSIC, "9s 7s As 6c", Insure, {{"No Blackjack", 2.75}}, {"hit", 4.5}, -2.5_m},
      {"BlackJack",
       CLASSIC,
       "9s 7s As Kc",
       Insure,
       {{"Blackjack", 3.1}, {"You lose", 5.35}},
       {"rebet", 8.3},
       5},
      {"BlackJack",
       CLASSIC,
       "9s 7s As Kc",
       Decline,
       {{"Blackjack", 2.4}, {"You lose", 3.15}},
       {"rebet", 6.1},
       0},
      {"LuckyLadyBlackjack",
       LUCKY_LADY,
       "9s 7s As 6c",
       Insure,
       {{"No Blackjack", 2.75}},
       {"hit", 4.5},
       -2.5_m},
      {"LuckyLadyBlackjack",
       LUCKY_LADY,
       "9s 7s As Kc",
       Insure,
       {{"Blackjack", 3.1}, {"You lose", 5.35}},
       {"rebet", 8.3},
       5},
      {"LuckyLadyBlackjack",
       LUCKY_LADY,
       "9s 7s As Kc",
       Decline,
       {{"Blackjack", 2.4}, {"You lose", 3.15}},
       {"rebet", 6.1},
       0},
      // Spanish 21 deals the dealer first, and asks for Bet the Bust once the insurance is lost.
      {"Spanish21",
       SPANISH_21,
       "As 6c 9s 7s",
       Insure,
       {{"Checking for blackjack", 1}, {"No Blacjack", 3.1}},
       {"nobust", 4.35},
       -2.5_m},
      {"Spanish21",
       SPANISH_21,
       "As Kc 9s 7s",
       Insure,
       {{"Checking for blackjack", 1}, {"Blacjack", 3.35}},
       {"rebet", 9.3},
       5},
      {"Spanish21",
       SPANISH_21,
       "As Kc 9s 7s",
       Decline,
       {{"Checking for blackjack", 0.5}, {"Blacjack", 2.85}},
       {"rebet", 7.5},
       0},
      // Caribbean Blackjack deals the dealer two, then the hands in turn.
      {"CaribbeanBlackjack",
       CARIBBEAN,
       "As 6c 9s 8c 7d 5h",
       Insure,
       {{"Checking for blackjack", 1.05}, {"No Blacjack", 3.1}},
       {"hit", 3.85},
       -2.5_m},
      {"CaribbeanBlackjack",
       CARIBBEAN,
       "As Kc 9s 8c 7d 5h",
       Insure,
       {{"Checking for blackjack", 1.05}, {"Blacjack", 3.4}},
       {"rebet", 13.2},
       5},
      {"CaribbeanBlackjack",
       CARIBBEAN,
       "As Kc 9s 8c 7d 5h",
       Decline,
       {{"Checking for blackjack", 0.55}, {"Blacjack", 2.9}},
       {"rebet", 11.35},
       0},
  };
  for (const Case& c : cases) {
    const std::string name = c.table + " "s + c.cards + (c.answer == Insure ? " insured" : "");
    RunApp({.table = c.table}, [&](lab::Driver& app) {
      app.SetBankroll(1000);
      for (size_t i = 0; i + 1 < c.opening.size(); ++i) app.Play({c.opening[i]});
      app.Cards(Ids(c.cards));
      app.Play({c.opening.back()});
      ASSERT_TRUE(app.Shows("Dealer have ace!")) << name;
      EXPECT_EQ(CaptionOf(app, "insure"), "Insurance 2.5") << name;
      EXPECT_EQ(CaptionOf(app, "decline"), "Continue") << name;

      if (c.answer == Insure) {
        // Less than a whole bet is not enough: the question stays.
        app.SetBankroll(4);
        app.Play({"insure"});
        EXPECT_TRUE(app.Shows("You received")) << name;
        app.Play({"dialogOk"});
        EXPECT_TRUE(app.CanTap("insure")) << name;
        app.SetBankroll(1000);
      }
      const Decimal before = app.Bankroll();
      app.Tap(c.answer == Insure ? "insure" : "decline");
      const std::vector<std::optional<double>> at = Timeline(app, c);
      for (size_t i = 0; i < c.said.size(); ++i) {
        ASSERT_TRUE(at[i]) << name << ": " << c.said[i].text;
        EXPECT_NEAR(*at[i], c.said[i].seconds, 0.15) << name << ": " << c.said[i].text;
      }
      ASSERT_TRUE(at.back()) << name << ": " << c.next.text;
      EXPECT_NEAR(*at.back(), c.next.seconds, 0.15) << name << ": " << c.next.text;
      EXPECT_EQ(app.Bankroll(), before + c.moved) << name;
    });
  }
}

}  // namespace
}  // namespace quenby
