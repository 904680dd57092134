#include "games/simple/red_dog/red_dog_server.h"

#include <gtest/gtest.h>

#include "app/wallet/user_controller.h"
#include "cards/card_text.h"
#include "engine/core/random.h"
#include "lab/player.h"
#include "support/app_test.h"

namespace quenby {
namespace {

using enum RedDogBettingPhase;

TEST(RedDogServer, PaysTheSpreadOrThreeOfAKind) {
  // The two cards, then the third where the hand calls for one.
  const struct {
    const char* cards;
    std::vector<std::string> play;
    int net;  // on an ante of 10
  } cases[] = {
      {"5s 7d 6h", {"raise"}, 100},  // spread 1 pays 5 on ante and raise
      {"5s 7d 5h", {"raise"}, -20},  // the edges lose
      {"5s 7d 7h", {"noraise"}, -10},
      {"Qs 8d Th", {"raise=5"}, 30},  // spread 3 pays 2 on the ante and a part raise
      {"4s 8d 6h", {"noraise"}, 20},
      {"4s 8d 6h", {"raise=0"}, 20},  // a raise of 0 is neither taken nor paid
      {"4s 8d Kh", {"raise=0"}, -10},
      {"2s Ad 9h", {"noraise"}, 10},  // spread 11 pays even money
      {"As 2d Kh", {"raise"}, 20},    // the ace is never low
      {"Ks Ad", {}, 0},               // adjacent ranks push with no third card
      {"9s Td", {}, 0},
      {"8s 8d 8h", {}, 110},  // three of a kind
      {"8s 8d 9h", {}, 0},    // a pair alone pushes
  };
  for (const auto& [cards, play, net] : cases) {
    const lab::Plan plan{.scene = "RedDog", .stakes = {{"ante", 10}}, .play = play};
    EXPECT_EQ(lab::PlayRound(plan, Ids(cards)), net) << cards;
  }
}

class Table : public RedDogServer::Client {
 public:
  RedDogServer server{*this};
};

TEST(RedDogServer, RefusesARaiseWithoutAFullAnteAndKeepsItsOwn) {
  InOwnProcess([] {
    UserController& wallet = UserController::GetInstance();
    wallet.SetBankRoll(3000);
    Table table;
    Random::ForceCards(Ids("2s 9d 5h"));
    table.server.RequestStartGame({{Ante, 2000}});
    EXPECT_FALSE(table.server.RequestConsecutiveCard(500));  // 1,000 left: less than an ante
    EXPECT_FALSE(table.server.RequestConsecutiveCard(-1));
    table.server.RequestStartGame({{Ante, 44}});  // a second deal while the hand is open
    EXPECT_EQ(table.server.GetCurrentRound(), 1);
    EXPECT_EQ(wallet.BankRoll(), 1000);
    EXPECT_TRUE(table.server.RequestConsecutiveCard(0));
    EXPECT_EQ(wallet.BankRoll(), 5000);  // 3,000 and an even-money ante of 2,000

    wallet.SetBankRoll(100);
    Random::ForceCards(Ids("2s 9d 5h"));
    table.server.RequestStartGame({{Ante, 40}});
    EXPECT_FALSE(table.server.RequestConsecutiveCard(41));  // no more than the ante
    EXPECT_TRUE(table.server.RequestConsecutiveCard(40));
    EXPECT_EQ(wallet.BankRoll(), 180);
  });
}

// Raising a full ante on spreads of 7 or more, counted over the ranks of one deck.
double RaiseOnWideSpreadsReturn() {
  const auto pays = [](int spread) {
    return spread == 1 ? 5 : spread == 2 ? 4 : spread == 3 ? 2 : 1;
  };
  double net = 0;
  for (int first = 2; first <= 14; ++first) {
    for (int second = 2; second <= 14; ++second) {
      const double chance = 4.0 / 52 * (first == second ? 3 : 4) / 51;
      const int spread = std::abs(first - second) - 1;
      if (spread < 0) {
        net += chance * 2.0 / 50 * 11;
      } else if (spread > 0) {
        const double inside = 4.0 * spread / 50;
        const int staked = spread >= 7 ? 2 : 1;
        net += chance * staked * (inside * pays(spread) - (1 - inside));
      }
    }
  }
  return net;
}

TEST(RedDogServer, ReturnsWhatWasCountedExactly) {
  const double counted = RaiseOnWideSpreadsReturn();
  EXPECT_NEAR(counted, -0.031554, 5e-7);
  const lab::Plan plan{.scene = "RedDog", .stakes = {{"ante", 1}}, .play = {"raise7"}};
  const lab::Odds odds = lab::MeasureOdds(plan, 200'000);
  EXPECT_NEAR(odds.mean, counted, 4.5 * odds.standardError);
}

}  // namespace
}  // namespace quenby
