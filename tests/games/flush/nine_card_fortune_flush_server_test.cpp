#include "games/flush/nine_card/nine_card_fortune_flush_server.h"

#include <gtest/gtest.h>

#include "app/wallet/user_controller.h"
#include "cards/card_text.h"
#include "engine/core/random.h"
#include "lab/player.h"
#include "support/app_test.h"

namespace quenby {
namespace {

using enum NineCardFortuneFlushBettingPhase;

lab::Plan PlanOf(std::map<std::string, Decimal, std::less<>> stakes,
                 std::vector<std::string> play) {
  return {.scene = "NineCardFortuneFlush", .variant = 1, .stakes = stakes, .play = play};
}

TEST(NineCardFortuneFlushServer, PlaysTheWorkedRound) {
  const lab::Plan plan =
      PlanOf({{"ante", 10}, {"first3", 5}, {"player6", 5}, {"bonus9", 5}}, {"red", "raise"});
  EXPECT_EQ(lab::PlayRound(plan, {3, 51, 6, 19, 35, 43, 8, 13, 26}), 90);
}

TEST(NineCardFortuneFlushServer, JudgesEachBetOnItsOwnCardsInTheChosenColour) {
  // Nine cards in the order drawn: First 3 on the first three, Player's 6 on the rest, the ante
  // and the bonus on all nine. Stakes: ante 10, each side bet 5.
  const struct {
    const char* cards;
    std::vector<std::string> play;
    int net;
  } cases[] = {
      // Three hearts and three diamonds make three, not six: a push, and the bonus loses.
      {"2h 5h 9h  3d 6d Td  2s 4c 8s", {"red", "raise"}, 25 + 10 - 5},
      // Two hearts and a diamond in front: First 3 pays 2 to 1 on two.
      {"2h 5h 9d  3s 6c Ts  2c 4c 8s", {"red", "raise"}, 10 - 20 - 5 - 5},
      // Three suited hearts hold nothing of black.
      {"2h 5h 9h  3s 6c Td  2d 4h 8d", {"black", "raise"}, -5 - 20 - 5 - 5},
      // A fold loses the ante alone; six spades of black still pay the bonus 20 to 1.
      {"2s 5s 9s  3s 6s Ts  2d 4h 8d", {"black", "fold"}, 25 - 10 + 10 + 100},
      // Six of one suit in cards 4 to 9 pay the Player's 6 like four; four in all win the ante.
      {"2c 5d 9h  3d 6d Td  Jd 4d 8d", {"red", "raise"}, -5 + 15 + 20 + 500},
      // Four exactly: ante and raise win, the bonus starts at five.
      {"2d 5d 9s  3d 6c Ts  Jd 4c 8s", {"red", "raise"}, 10 + 20 - 5 - 5},
      // All nine in one suit: the last two cards count as much as the first seven.
      {"Ah Kh Qh  Jh Th 9h  8h 7h 6h", {"red", "raise"}, 25 + 20 + 15 + 25'000},
      {"Ah Kh Qh  Jh Th 9h  8h 7h 6d", {"red", "raise"}, 25 + 20 + 15 + 5'000},
      {"Ac Kc Qc  Jc Tc 9c  8c 7h 6d", {"black", "raise"}, 25 + 20 + 15 + 500},
      // Two of the colour at most: ante and raise lose.
      {"Ac Kh Qs  Jd Th 9s  8c 7s 6c", {"red", "raise"}, -5 - 20 - 5 - 5},
      // Red unless chosen otherwise.
      {"2h 5h 9h  3h 6s Ts  2c 4c 8s", {"raise"}, 25 + 20 - 5 - 5},
  };
  for (const auto& [cards, play, net] : cases) {
    const lab::Plan plan =
        PlanOf({{"ante", 10}, {"first3", 5}, {"player6", 5}, {"bonus9", 5}}, play);
    EXPECT_EQ(lab::PlayRound(plan, Ids(cards)), net) << cards;
  }
}

class Table : public NineCardFortuneFlushServer::Client {
 public:
  NineCardFortuneFlushServer server{*this};
};

TEST(NineCardFortuneFlushServer, DealsOnceAndDecidesOnce) {
  InOwnProcess([] {
    UserController& wallet = UserController::GetInstance();
    wallet.SetBankRoll(1000);
    Table table;
    table.server.RequestEndGame(true);  // nothing is dealt yet
    EXPECT_EQ(wallet.BankRoll(), 1000);

    Random::ForceCards(Ids("2d 5d 9s  3d 6c Ts  Jd 4c 8s"));
    table.server.RequestStartGame({{Ante, 100}, {First3, 10}}, true);
    EXPECT_EQ(wallet.BankRoll(), 1000 - 110 + 30);
    table.server.RequestStartGame({{Ante, 100}}, true);  // a second deal while the hand is open
    EXPECT_EQ(wallet.BankRoll(), 920);
    table.server.RequestEndGame(true);
    EXPECT_EQ(wallet.BankRoll(), 920 - 100 + 400);
    table.server.RequestEndGame(true);
    table.server.RequestEndGame(false);
    EXPECT_EQ(wallet.BankRoll(), 1220);
    EXPECT_EQ(table.server.GetRound().Net(), 220);
  });
}

// The chance of each way that nine cards split into the two suits of a colour and the rest, in the
// first three and the last six: the ways to draw them out of the order drawn, over all the ways.
struct Split {
  int first[3];  // the colour's two suits, then the others, among cards 1 to 3
  int last[3];   // the same among cards 4 to 9
  double chance;
};

std::vector<Split> Splits() {
  const auto choose = [](int n, int k) {
    double ways = 1;
    for (int i = 0; i < k; ++i) ways = ways * (n - i) / (i + 1);
    return k < 0 || k > n ? 0.0 : ways;
  };
  const double all = choose(52, 3) * choose(49, 6);
  std::vector<Split> splits;
  for (int a = 0; a <= 3; ++a) {
    for (int b = 0; a + b <= 3; ++b) {
      for (int c = 0; c <= 6; ++c) {
        for (int d = 0; c + d <= 6; ++d) {
          const int o = 3 - a - b, p = 6 - c - d;
          const double ways = choose(13, a) * choose(13, b) * choose(26, o) * choose(13 - a, c) *
                              choose(13 - b, d) * choose(26 - o, p);
          if (ways > 0) splits.push_back({{a, b, o}, {c, d, p}, ways / all});
        }
      }
    }
  }
  return splits;
}

// A deal of that split, red: diamonds, hearts, and black cards for the rest.
CardIds RedDealOf(const Split& split) {
  int next[3] = {0, 0, 0};
  const int suits[3][2] = {{2, 2}, {3, 3}, {0, 1}};
  CardIds cards;
  for (const int* group : {split.first, split.last}) {
    for (int kind = 0; kind < 3; ++kind) {
      for (int i = 0; i < group[kind]; ++i, ++next[kind]) {
        const int index = next[kind];
        cards.push_back((index % 13) * 4 + suits[kind][index / 13]);
      }
    }
  }
  return cards;
}

// What a unit bet returns, stake included, counted on the pays as the rules state them.
struct Counted {
  double first3 = 0, player6 = 0, bonus9 = 0, bestPlay = 0;
};

Counted CountReturns() {
  Counted counted;
  for (const Split& s : Splits()) {
    const int front = std::max(s.first[0], s.first[1]);
    const int all = std::max(s.first[0] + s.last[0], s.first[1] + s.last[1]);
    counted.first3 += s.chance * (front == 3 ? 6 : front == 2 ? 3 : 0);
    const int back = std::max(s.last[0], s.last[1]);
    counted.player6 += s.chance * (back >= 4 ? 4 : back == 3 ? 3 : 0);
    const int bonus[] = {11, 21, 101, 1001, 5001};
    counted.bonus9 += s.chance * (all >= 5 ? bonus[all - 5] : 0);
    const bool raises = s.first[0] + s.first[1] > 0;
    counted.bestPlay += s.chance * (!raises ? -1 : all >= 4 ? 2 : all == 3 ? 0 : -2);
  }
  return counted;
}

TEST(NineCardFortuneFlushServer, ReturnsWhatWasCountedExactly) {
  const Counted counted = CountReturns();
  EXPECT_NEAR(counted.first3, 0.981176, 5e-7);
  EXPECT_NEAR(counted.player6, 0.986856, 5e-7);
  EXPECT_NEAR(counted.bonus9, 0.911102, 5e-7);
  EXPECT_NEAR(counted.bestPlay, -0.021690, 5e-7);

  // The engine, dealt one hand of every split and weighed by its chance, agrees to the last digit.
  Counted played;
  for (const Split& split : Splits()) {
    const CardIds cards = RedDealOf(split);
    const auto net = [&](std::map<std::string, Decimal, std::less<>> stakes,
                         std::vector<std::string> play) {
      return split.chance * lab::PlayRound(PlanOf(stakes, play), cards).ToDouble();
    };
    played.first3 += net({{"ante", 1}, {"first3", 1}}, {"fold"});
    played.player6 += net({{"ante", 1}, {"player6", 1}}, {"fold"});
    played.bonus9 += net({{"ante", 1}, {"bonus9", 1}}, {"fold"});
    played.bestPlay += net({{"ante", 1}}, {"best"});
  }
  EXPECT_NEAR(played.first3 + 2, counted.first3, 1e-12);
  EXPECT_NEAR(played.player6 + 2, counted.player6, 1e-12);
  EXPECT_NEAR(played.bonus9 + 2, counted.bonus9, 1e-12);
  EXPECT_NEAR(played.bestPlay, counted.bestPlay, 1e-12);
}

}  // namespace
}  // namespace quenby
