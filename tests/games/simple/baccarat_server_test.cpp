#include "games/simple/baccarat/baccarat_server.h"

#include <gtest/gtest.h>

#include <array>

#include "app/wallet/user_controller.h"
#include "cards/card_text.h"
#include "engine/core/random.h"
#include "lab/player.h"
#include "support/app_test.h"

namespace quenby {
namespace {

TEST(BaccaratServer, DealsByTheTableauAndSettles) {
  // P1 P2 B1 B2, then the Player's third card and the Banker's as they are drawn.
  const struct {
    const char* cards;
    int tie;
    int net;  // on a wager of 10
  } cases[] = {
      {"4s 3d 5h Kc 2s", 10, 70},  // 7 against 5, the Banker draws a 2: a tie with the Tie bet
      {"4s 3d 5h Kc 2s", 0, 0},    // the same tie returns the stake
      {"8s Kd 9h Tc", 0, -10},     // 8 against a natural 9
      {"8s Kd 9h Tc", 10, -20},      {"7s Kd 6h Tc", 0, 10},  // both stand, 7 beats 6
      {"7s Kd 6h Tc", 10, 0},         // the Tie stake is lost on a Player win
      {"6s Kd 6h Tc", 0, 0},          // 6 against 6: both stand
      {"Ks Qd 3h Tc 8s", 0, 10},      // Player 0 draws an 8; the Banker stands on 3 against an 8
      {"2s 2d 6h Tc 6s Ac", 0, -10},  // Player 4 draws a 6; the Banker draws on 6, to 7
      {"9s Ad 2h 2c 7s 5c", 0, -10},  // 9 and ace make 0 and draw a 7; the Banker 4 draws to 9
  };
  for (const auto& [cards, tie, net] : cases) {
    const lab::Plan plan{.scene = "Baccarat", .stakes = {{"player", 10}, {"tie", tie}}, .play = {}};
    EXPECT_EQ(lab::PlayRound(plan, Ids(cards)), net) << cards << " tie " << tie;
  }
}

TEST(BaccaratServer, CountsPoints) {
  EXPECT_EQ(BaccaratServer::GetPointOfHand(Ids("Ks Qd")), 0);
  EXPECT_EQ(BaccaratServer::GetPointOfHand(Ids("9s Ad")), 0);
  EXPECT_EQ(BaccaratServer::GetPointOfHand(Ids("7s 8d 9h")), 4);
  EXPECT_EQ(BaccaratServer::GetPointOfHand(Ids("As Td 5h")), 6);
}

class Table : public BaccaratServer::Client {
 public:
  Sequence HandleStartGame(BaccaratCoup coup) override {
    last = std::move(coup);
    return {};
  }
  BaccaratCoup last;
  BaccaratServer server{*this};
};

TEST(BaccaratServer, TestsTheWholeDebitAndKeepsItsShoe) {
  InOwnProcess([] {
    UserController& wallet = UserController::GetInstance();
    wallet.SetBankRoll(100);
    Table table;
    table.server.RequestStartGame(60, true);  // 120 with the Tie bet
    table.server.RequestStartGame(0, false);
    EXPECT_FALSE(table.server.GetRound().IsOpen());
    EXPECT_EQ(wallet.BankRoll(), 100);
    EXPECT_EQ(table.server.GetShoeCount(), 0);

    Random::ForceCards(Ids("4s 3d 5h Kc 2s"));
    table.server.RequestStartGame(50, true);  // all in
    EXPECT_EQ(wallet.BankRoll(), 450);        // settled as it is dealt
    table.server.RequestStartGame(1, false);  // but no other coup until the table has shown it
    EXPECT_EQ(wallet.BankRoll(), 450);
    table.server.RequestEndgame();
    EXPECT_TRUE(table.last.isTieWin);
    EXPECT_EQ(table.last.winMoney, 450);
    EXPECT_EQ(table.last.userCards, Ids("4s 3d"));
    EXPECT_EQ(table.last.bankerCards, Ids("5h Kc 2s"));
    EXPECT_EQ(table.server.GetShoeCount(), BaccaratServer::SHOE_CARDS - 5);

    // The shoe lasts until 5 or fewer are left, which stay in under six fresh decks.
    int coups = 1;
    while (table.server.GetShoeCount() > BaccaratServer::REFILL_AT) {
      const int before = table.server.GetShoeCount();
      table.server.RequestStartGame(1, false);
      table.server.RequestEndgame();
      ++coups;
      EXPECT_EQ(before - table.server.GetShoeCount(),
                std::ssize(table.last.userCards) + std::ssize(table.last.bankerCards));
    }
    const int left = table.server.GetShoeCount();
    table.server.RequestStartGame(1, false);
    table.server.RequestEndgame();
    const int dealt = std::ssize(table.last.userCards) + std::ssize(table.last.bankerCards);
    EXPECT_EQ(table.server.GetShoeCount(), left + BaccaratServer::SHOE_CARDS - dealt);
    EXPECT_GT(coups, 50);
  });
}

// The coup counted over point classes of a fresh six-deck shoe, drawn without replacement.
struct CoupOdds {
  double playerWins = 0;
  double ties = 0;
  double bankerWins = 0;
};

CoupOdds CountFreshShoe() {
  std::array<int, 10> left{};
  left[0] = 16 * 6;
  for (int point = 1; point <= 9; ++point) left[point] = 4 * 6;
  int total = 52 * 6;
  const auto take = [&](int point) {
    const double chance = static_cast<double>(left[point]) / total;
    --left[point];
    --total;
    return chance;
  };
  const auto give = [&](int point) {
    ++left[point];
    ++total;
  };
  // The Banker's drawing rule, a row for each of its points 0 to 6 and a column for the Player's
  // third card 0 to 9, or the last column when the Player stood.
  static constexpr const char* BANKER_DRAWS[] = {"11111111111", "11111111111", "11111111111",
                                                 "11111111011", "00111111001", "00001111001",
                                                 "00000011000"};
  CoupOdds odds;
  const auto score = [&](double chance, int player, int banker) {
    (player > banker ? odds.playerWins : player < banker ? odds.bankerWins : odds.ties) += chance;
  };
  const auto bankerThird = [&](double chance, int player, int banker, int column) {
    if (banker <= 6 && BANKER_DRAWS[banker][column] == '1') {
      for (int b3 = 0; b3 < 10; ++b3) {
        if (left[b3] == 0) continue;
        const double c = take(b3);
        score(chance * c, player, (banker + b3) % 10);
        give(b3);
      }
    } else {
      score(chance, player, banker);
    }
  };
  for (int p1 = 0; p1 < 10; ++p1) {
    const double c1 = take(p1);
    for (int p2 = 0; p2 < 10; ++p2) {
      const double c2 = c1 * take(p2);
      for (int b1 = 0; b1 < 10; ++b1) {
        const double c3 = c2 * take(b1);
        for (int b2 = 0; b2 < 10; ++b2) {
          const double c4 = c3 * take(b2);
          const int player = (p1 + p2) % 10, banker = (b1 + b2) % 10;
          if (player >= 8 || banker >= 8) {
            score(c4, player, banker);
          } else if (player >= 6) {
            bankerThird(c4, player, banker, 10);
          } else {
            for (int p3 = 0; p3 < 10; ++p3) {
              if (left[p3] == 0) continue;
              const double c5 = c4 * take(p3);
              bankerThird(c5, (player + p3) % 10, banker, p3);
              give(p3);
            }
          }
          give(b2);
        }
        give(b1);
      }
      give(p2);
    }
    give(p1);
  }
  return odds;
}

TEST(BaccaratServer, ReturnsWhatWasCountedExactly) {
  const CoupOdds counted = CountFreshShoe();
  EXPECT_NEAR(counted.playerWins + counted.ties + counted.bankerWins, 1, 1e-12);
  EXPECT_NEAR(counted.playerWins, 0.446279, 5e-7);
  EXPECT_NEAR(counted.ties, 0.095069, 5e-7);
  const double playerReturn = counted.playerWins - counted.bankerWins;  // a tie pushes
  EXPECT_NEAR(playerReturn, -0.012374, 5e-7);

  // The shoe lasts across coups, which moves the return by far less than the error here.
  const lab::Plan plan{.scene = "Baccarat", .stakes = {{"player", 1}}, .play = {}};
  const lab::Odds odds = lab::MeasureOdds(plan, 200'000);
  EXPECT_NEAR(odds.mean, playerReturn, 4.5 * odds.standardError);
  const lab::Plan tie{.scene = "Baccarat", .stakes = {{"player", 1}, {"tie", 1}}, .play = {}};
  const lab::Odds tieOdds = lab::MeasureOdds(tie, 200'000);
  EXPECT_NEAR(tieOdds.mean, playerReturn + 8 * counted.ties - 1, 4.5 * tieOdds.standardError);
}

}  // namespace
}  // namespace quenby
