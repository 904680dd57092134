// A clean soak means something only if a broken app fails it.
#include "lab/soak.h"

#include <gmock/gmock.h>

#include "app/wallet/user_controller.h"
#include "engine/ui/scenes.h"
#include "lab/failure.h"
#include "support/app_test.h"

namespace quenby {
namespace {

TEST(Soak, FindsEachKindOfFault) {
  // Each is done to the app once a second.
  const std::pair<const char*, void (*)(Owner&)> sabotages[] = {
      {"keep growing", [](Owner& owner) { owner.Listen(Scenes::Loaded, [](auto) {}); }},
      {"the balance shows", [](Owner&) { UserController::GetInstance().Credit(1); }},
      {"overdrawn", [](Owner&) { UserController::GetInstance().SetBankRoll(-5); }},
      {"dead end", [](Owner&) { Scenes::Root().Find("actionBar").SetActive(false); }},
      {"has no node", [](Owner&) { Scenes::Root().Find("nothing"); }},
      {"has no accessible name", [](Owner&) { Scenes::Root().Find("stats").Set("text", ""); }}};
  for (const auto& [finding, sabotage] : sabotages) {
    RunApp({.game = "ThreeCardHoldem"}, [&](lab::Driver& app) {
      Owner saboteur;
      saboteur.Every(1, [&] { sabotage(saboteur); });
      EXPECT_THAT(lab::Soak(app, "ThreeCardHoldem", 100, 1).faults,
                  testing::Contains(testing::HasSubstr(finding)));
    });
  }
}

// A Bonus Six hand that overdrew the bankroll, as its card bets may, and was then left undecided:
// the next table allows no overdraft, but only a further debit overdraws.
TEST(Soak, AnOverdraftIsTheDebitThatPassesTheBound) {
  lab::OverdraftWatch watch;
  watch.Check(100, -4);
  watch.Check(-2004, -2404);
  EXPECT_NO_THROW(watch.Check(-2004, -4));
  EXPECT_THROW(watch.Check(-2005, -4), lab::Failure);

  lab::OverdraftWatch fresh;
  EXPECT_THROW(fresh.Check(-5, -4), lab::Failure);
}

}  // namespace
}  // namespace quenby
