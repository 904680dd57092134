#include <gmock/gmock.h>

#include "app/catalogue/game_catalogue.h"
#include "app/store/player_pref_key.h"
#include "app/wallet/user_controller.h"
#include "games/pai_gow/pai_gow_records.h"
#include "support/app_test.h"

namespace quenby {
namespace {

using testing::Contains;
using testing::Not;

// A-A dealt in front of A-K-K-Q-5: a foul, until the king and the second ace trade places.
const CardIds FOUL_DEALT{0, 5, 1, 10, 2, 15, 51, 20, 50, 25, 44, 30, 17, 35};

void DealAnteOnly(lab::Driver& app) {
  app.SetBankroll(1000);
  app.Cards(FOUL_DEALT);
  app.Play({"chip2", "ok", "noBet", "noBet", "noBet", "noBet", "noBet"});
}

TEST(PaiGowSceneController, RefusesAFoulAndTradesTheCardsDroppedOnEachOther) {
  RunApp({.table = "PaiGowPoker"}, [](lab::Driver& app) {
    UserController::GetInstance().SetDidPlayOtherGame();
    DealAnteOnly(app);
    app.Play({"finish"});
    EXPECT_TRUE(app.Shows("Foul: the back hand must beat the front"));
    EXPECT_EQ(app.Bankroll(), 990);

    // The second card of the back, the king of hearts, onto the ace of clubs in front.
    app.Drag("userCardsArea", -330, 0);
    app.Settle();
    EXPECT_TRUE(app.Shows("Ace high"));
    app.Play({"finish"});
    EXPECT_EQ(app.Bankroll(), 1010);
  });
}

TEST(PaiGowSceneController, SetsTheHandByTheHouseWayAndShowsTheDealersRule) {
  RunApp({.table = "PaiGowPoker"}, [](lab::Driver& app) {
    UserController::GetInstance().SetDidPlayOtherGame();
    DealAnteOnly(app);
    app.Play({"houseWay"});
    app.Tap("finish");
    app.Wait(3.5);
    EXPECT_TRUE(app.Shows("House way: Minesota"));
    EXPECT_TRUE(app.Shows("Dealer's 7 cards hand:"));
    app.Settle();
    EXPECT_EQ(app.Bankroll(), 1010);
  });
}

// The bets that the deal settles are listed with what they made, a win counted up to its amount,
// for a while after the last.
TEST(PaiGowSceneController, ListsTheDealsSideBetsWithTheirResults) {
  RunApp({.table = "PaiGowPoker"}, [](lab::Driver& app) {
    UserController::GetInstance().SetDidPlayOtherGame();
    app.SetBankroll(1000);
    // King high for the player, which Insurance pays 5 to 1, and no joker for Jokolo.
    app.Cards({41, 52, 35, 44, 50, 36, 24, 30, 18, 23, 9, 10, 7, 5});
    app.Play(
        {"chip2", "ok", "noBet", "noBet", "enterBet", "chip2", "ok", "noBet", "enterBet", "chip2"});
    app.Tap("deal");
    for (int i = 0; i < 120 && !app.Shows("Lost"); ++i) app.Wait(0.25);
    EXPECT_TRUE(app.Shows("Side bets at the deal"));
    EXPECT_THAT(app.Texts(), Contains("50"));
    app.Wait(10);
    EXPECT_FALSE(app.Shows("Lost"));
    EXPECT_TRUE(app.CanTap("finish"));
  });
}

void AtVariant(PaiGowPokerVariant variant, const std::function<void(lab::Driver&)>& body) {
  const lab::TempFolder data;
  PrepareStore(data, [variant](Store& store) {
    store.SetInt(PlayerPrefKey::GameVariantOption +
                     Utility::GetGameNameFromGameType(GameType::PAI_GOW_POKER),
                 static_cast<int>(variant));
  });
  RunApp({.table = "PaiGowPoker", .dataFolder = data.Path()}, [&body](lab::Driver& app) {
    UserController::GetInstance().SetDidPlayOtherGame();
    app.SetBankroll(1000);
    body(app);
  });
}

// Face Up: the dealer's joker plays as an ace for an ace-high back, which pushes the hand. The
// table says so and waits for the player before it pays; there is no showdown.
TEST(PaiGowSceneController, WaitsForThePlayerOverTheDealersPaiGow) {
  AtVariant(PaiGowPokerVariant::FaceUp, [](lab::Driver& app) {
    app.Cards({41, 52, 35, 44, 50, 36, 24, 30, 18, 23, 9, 10, 7, 5});
    app.Play({"chip2", "ok", "noBet", "noBet", "noBet", "noBet", "noBet", "noBet", "houseWay"});
    // It waits without keeping the app busy.
    app.Play({"finish"});
    EXPECT_TRUE(app.Shows("Dealer has Ace-high pai gow!"));
    EXPECT_FALSE(app.Shows("Tie Break"));
    EXPECT_THAT(app.Texts(), Not(Contains("Win")));
    app.Play({"dialogOk"});
    EXPECT_FALSE(app.Shows("pai gow!"));
    EXPECT_EQ(app.Bankroll(), 1000);
  });
}

// No Push: A-K in front beats the dealer's Q-10, his threes behind beat the player's twos, and the
// player's extra ace wins the tie-break over the dealer's five. The showdown shows each pair's
// result, then the sign and the extra cards'.
TEST(PaiGowSceneController, ComparesEachPairOfHandsAndBreaksTheTie) {
  AtVariant(PaiGowPokerVariant::NoPush, [](lab::Driver& app) {
    app.Cards({0, 8, 49, 9, 6, 14, 7, 23, 16, 28, 25, 37, 34, 46, 3, 18});
    app.Play({"chip2", "ok", "noBet", "noBet", "noBet", "noBet", "noBet"});
    app.Tap("finish");
    const auto waitFor = [&app](const std::string& text) {
      for (int i = 0; i < 200 && !app.Shows(text); ++i) app.Wait(0.05);
      return app.Shows(text);
    };
    ASSERT_TRUE(waitFor("Win"));
    EXPECT_FALSE(app.Shows("Tie Break"));
    EXPECT_THAT(app.Texts(), Contains("Lose"));
    EXPECT_TRUE(waitFor("Tie Break"));
    app.Settle();
    EXPECT_FALSE(app.Shows("Tie Break"));
    EXPECT_EQ(app.Bankroll(), 1010);
  });
}

}  // namespace
}  // namespace quenby
