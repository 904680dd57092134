#include <gmock/gmock.h>

#include "app/store/player_pref_key.h"
#include "cards/blackjack/blackjack_variant.h"
#include "cards/card_text.h"
#include "stats/stat_controller.h"
#include "support/app_test.h"

namespace quenby {
namespace {

void AtTable(BlackjackVariant variant, const std::function<void(lab::Driver&)>& body) {
  const lab::TempFolder data;
  PrepareStore(data, [variant](Store& store) {
    store.SetInt(PlayerPrefKey::GameVariantOption, static_cast<int>(variant));
  });
  RunApp({.table = "Spanish21", .dataFolder = data.Path()}, [&](lab::Driver& app) {
    app.SetBankroll(1000);
    body(app);
  });
}

// Two antes of 10, and a jackpot bet of 2 for each hand.
TEST(Spanish21SceneController, PlaysBlackjackSwitchOnTwoHands) {
  AtTable(BlackjackVariant::BlackjackSwitch, [](lab::Driver& app) {
    app.Cards(Ids("9s 8s Ks 6s 5s Kc Js"));
    app.Play({"chip2", "ok", "noBet", "noBet", "noBet", "noBet", "noBet", "noBet", "nobust"});
    EXPECT_EQ(app.Bankroll(), 1000 - 20 - 4);
    app.Play({"switch", "stand", "double"});
    EXPECT_EQ(app.Bankroll(), 1000 - 4 + 30);
    EXPECT_TRUE(app.CanTap("rebet"));
    const int variant = static_cast<int>(BlackjackVariant::BlackjackSwitch);
    EXPECT_EQ(StatController::Spanish21().Get(Stats::DOUBLE, variant), 1);
    EXPECT_EQ(StatController::Spanish21().Get(Stats::STAND, variant), 1);
  });
}

TEST(Spanish21SceneController, OffersTheThreeCardRaiseAndSettlesIt) {
  AtTable(BlackjackVariant::ThreeCardBlackjack, [](lab::Driver& app) {
    app.Cards(Ids("Ks 6s As Kc 5d 6c"));
    app.Play({"chip2", "ok", "noBet", "noBet", "noBet", "noBet"});
    EXPECT_FALSE(app.CanTap("stand"));
    app.Play({"play"});
    EXPECT_EQ(app.Bankroll(), 1000 + 10);
  });
}

}  // namespace
}  // namespace quenby
