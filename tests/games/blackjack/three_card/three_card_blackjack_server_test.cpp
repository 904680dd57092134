#include "games/blackjack/three_card/three_card_blackjack_server.h"

#include <gtest/gtest.h>

#include "app/wallet/user_controller.h"
#include "cards/card_text.h"
#include "engine/core/random.h"
#include "lab/player.h"
#include "support/app_test.h"

namespace quenby {
namespace {

const std::vector<std::string> PLAY{"play"};
const std::vector<std::string> FOLD{"fold"};

lab::Plan PlanOf(std::map<std::string, Decimal, std::less<>> stakes,
                 std::vector<std::string> play) {
  return {.scene = "ThreeCardBlackjack", .stakes = std::move(stakes), .play = std::move(play)};
}

TEST(ThreeCardBlackjackServer, PaysEachBet) {
  // The player's three cards, then the dealer's.
  const struct {
    int acePlus;
    const char* cards;
    std::vector<std::string> play;
    int net;
  } cases[] = {
      {5, "As Ks Ac  Ts 9s 2s", {}, 145},    // a natural plays without asking
      {5, "As Ks Ac  Ts 9s 2s", FOLD, 145},  // and cannot be folded
      {0, "Ts 8s 8c  Th 6h 6d", PLAY, 0},    // the dealer's 16 pushes both
      {0, "As Ks 2c  Th 6h 6d", PLAY, 10},   // but a natural still wins the ante
      {0, "Ts 8s 8c  Th 7h 7d", PLAY, 20},   // 18 against 17
      {0, "Ts 8s 8c  Th 8h 8d", PLAY, 0},    // a tie
      {0, "As Ks 2c  Ah Kh 2d", PLAY, 20},   // two naturals
      {0, "Ts 8s 8c  Ah 2h Kd", PLAY, -20},  // against a natural
      {5, "2s 5c 9d  Th 7h 7d", FOLD, -15},  // nothing moves at the fold
      {5, "2s 5c 9d  Th 7h 7d", {}, -15},    // the hand is folded for want of a decision
      {5, "As Ac Ad  Th 7h 7d", FOLD, 490},  // AAA
      {5, "Qs Kd Ac  2h 3h 4d", FOLD, 40},   // ATT, and a natural against nothing
      {5, "5s 6d Ac  2h 3h 4d", PLAY, 5},    // Axx
      {5, "7s Ac 3d  Th 7h Kd", PLAY, 25},   // 21 of three cards beats the dealer's 20
  };
  for (const auto& [acePlus, cards, play, net] : cases) {
    EXPECT_EQ(lab::PlayRound(PlanOf({{"ante", 10}, {"aceplus", acePlus}}, play), Ids(cards)), net)
        << cards;
  }
}

TEST(ThreeCardBlackjackServer, TakesOneDealAndOneDecisionAtATime) {
  InOwnProcess([] {
    UserController& wallet = UserController::GetInstance();
    wallet.SetBankRoll(1000);
    ThreeCardBlackjackServer::Client nobody;
    ThreeCardBlackjackServer server(nobody);
    const Stakes stakes{{ThreeCardBlackjackBettingPhase::Ante, 10}};
    server.RequestRaise(true);
    Random::ForceCards(Ids("Ts 8s 8c  Th 7h 7d  As Ks Ac  2h 3h 4d"));
    server.RequestStartGame(stakes);
    server.RequestStartGame(stakes);
    EXPECT_EQ(wallet.BankRoll(), 990);
    EXPECT_EQ(server.GetRaiseMoney(), 10);
    server.RequestRaise(true);
    server.RequestRaise(true);
    EXPECT_EQ(wallet.BankRoll(), 1020);
    EXPECT_FALSE(server.IsDecisionOpen());

    server.RequestStartGame(stakes);  // a natural
    EXPECT_FALSE(server.CanFold());
    server.RequestRaise(false);
    EXPECT_TRUE(server.IsDecisionOpen());
    Random::ForceCards({});
  });
}

// The exact figures are counted apart in the hand's own tests.
TEST(ThreeCardBlackjackServer, ReturnsWhatWasCountedExactly) {
  const struct {
    const char* stake;
    const char* play;
    double exact;
  } returns[] = {{"aceplus", "fold", -0.027511}, {"ante", "optimal", -0.034151}};
  for (const auto& [stake, play, exact] : returns) {
    const lab::Odds odds = lab::MeasureOdds(PlanOf({{stake, 1}}, {play}), 300'000);
    EXPECT_NEAR(odds.mean, exact, 4.5 * odds.standardError) << stake;
  }
}

}  // namespace
}  // namespace quenby
