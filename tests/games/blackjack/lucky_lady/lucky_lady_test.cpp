#include <gmock/gmock.h>

#include "cards/card_text.h"
#include "lab/player.h"
#include "stats/stat_controller.h"
#include "support/app_test.h"

namespace quenby {
namespace {

using testing::Contains;

constexpr char SCENE[] = "LuckyLadyBlackjack";

void AtTable(const std::function<void(lab::Driver&)>& body) {
  RunApp({.table = SCENE}, [&](lab::Driver& app) {
    app.SetBankroll(1000);
    body(app);
  });
}

TEST(LuckyLady, PaysOnTwoTenValuedCards) {
  const std::pair<const char*, Decimal> cases[] = {
      {"Qh Qh Ad Kc", 5000}, {"Qh Qh Ad 9c", 625}, {"Qs Qs Ad Kc", 95}, {"Kh Kh 9d 9c", 95},
      {"Kh Qh 9d 9c", 45},   {"Qh Qd 9d 9c", 20},  {"As 9s 9d 9c", -5}, {"As Ks 9d 9c", -5}};
  for (const auto& [cards, net] : cases) {
    EXPECT_EQ(lab::PlayRound({.scene = SCENE, .stakes = {{"lucky", 5}}}, Ids(cards)), net) << cards;
  }
}

TEST(LuckyLady, AnyHandDoublesOnceWhateverTheOtherTablesOptions) {
  lab::Plan plan{.scene = SCENE,
                 .settings = {{"BlackjackRedoubleCount", "2"}, {"Spanish21DoubleRescue", "1"}},
                 .stakes = {{"ante", 10}},
                 .play = {"hit", "double", "double"}};
  EXPECT_EQ(lab::PlayRound(plan, Ids("2s 3h Td 8c 4h Th")), 20);
  // The first hand busts, which hands play to the second.
  plan.play = {"split", "hit", "double"};
  EXPECT_EQ(lab::PlayRound(plan, Ids("8s 8h Td 8c Th 3d Kh 9d")), 10);
}

TEST(LuckyLady, AsksForInsuranceBeforeItShowsTwoQueensOfHearts) {
  AtTable([](lab::Driver& app) {
    app.Cards(Ids("Qh Qh Ad Kc"));
    app.Play({"chip2", "ok", "enterBet", "chip1", "deal"});
    EXPECT_FALSE(app.Shows("Queens of Heart"));
    EXPECT_THAT(app.Texts(), Contains("983"));
    app.Tap("insure");
    app.Wait(6.5);
    EXPECT_TRUE(app.Shows("dealer has BJ"));
    EXPECT_FALSE(app.Shows("You lose"));
    app.Settle();
    EXPECT_EQ(app.Bankroll(), 1000 - 2 + 5000);
    EXPECT_EQ(StatController::LuckyLadyBlackjack().Get(Stats::Q_HEART_DEALER_BJ), 1);
    EXPECT_EQ(StatController::LuckyLadyBlackjack().Get(Stats::ROUND), 1);
  });
}

TEST(LuckyLady, RebetLaysTheAnteAsDealtAndTheLastLuckyLadyBet) {
  AtTable([](lab::Driver& app) {
    app.Cards(Ids("6s 5h 9d 9c  6s 5h 9d 9c Th  6s 5h 9d 9c"));
    app.Play({"chip2", "ok", "enterBet", "chip1", "deal", "stand"});
    app.Play({"chip3", "ok", "noBet", "double"});
    app.SetBankroll(1000);
    app.Play({"rebet"});
    EXPECT_EQ(app.Bankroll(), 1000 - 2 - 25 - 5);
  });
}

TEST(LuckyLady, APlayerWithNoChipsLeftCanStillDecline) {
  AtTable([](lab::Driver& app) {
    app.SetBankroll(25);
    app.Cards(Ids("6s 5h 9d 9c"));
    app.Play({"chip3", "ok", "enterBet", "noBet"});
    EXPECT_TRUE(app.CanTap("stand"));
  });
}

}  // namespace
}  // namespace quenby
