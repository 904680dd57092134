#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <random>

#include "cards/card_text.h"
#include "four_card_deals.h"
#include "launch/launch.h"

namespace quenby {
namespace {

using namespace four_card_test;

// The five community cards C0 to C4, then the player's two. Across is C1 C3 C4, Down C0 C1 C2.
Decimal Net(Money stakes, const std::string& community, const std::string& player, Play play) {
  std::vector<int> cards = Ids(community);
  const CardIds own = Ids(player);
  cards.insert(cards.end(), own.begin(), own.end());
  return four_card_test::Net("CrissCrossPoker", 0, stakes, cards, play);
}

const Play EACH_ONCE{"raise1", "raise1", "raise1"};

TEST(CrissCrossPokerServer, PaysEachLineByTheTable) {
  const struct {
    Money stakes;
    const char* community;
    const char* player;
    Play play;
    int net;
  } cases[] = {
      // A royal Across, bet three times, and again in the Middle; Down loses.
      {{{"ante", 10}}, "2d Qs 7c Js Ts", "As Ks", {"raise3", "raise1", "raise1"}, 19990},
      // Tens Across push ante and bet, the Middle takes them and pushes; fives Down lose.
      {{{"ante", 10}}, "5s 2s 9d Ts 8h", "Tc 5d", EACH_ONCE, -20},
      // Two pair Across pays 2 on the street and the Middle, the ante even money.
      {{{"ante", 10}}, "2h 8s 7d Kh 4h", "Kc 4d", EACH_ONCE, 10 + 20 - 20 + 20},
      // Jacks pay 1 to 1 on both lines and the Middle.
      {{{"ante", 10}}, "2h Js 7d 3h 4c", "Jc 9d", {"raise2", "raise2", "raise3"}, 20 + 40 + 30},
      // A fold loses what was bet so far and still settles the bonus, which pays a pair of
      // sevens that would push a line.
      {{{"ante", 10}, {"fivecard", 5}}, "7s 7d 2c 9h Kd", "3c 4d", {"fold"}, -15},
      {{{"ante", 10}, {"fivecard", 5}}, "7s 7d 2c 9h Kd", "3c 4d", {"raise1", "fold"}, -25},
      {{{"ante", 10}, {"fivecard", 5}}, "7s 5d 2c 9h Kd", "3c 4d", {"fold"}, -25},
  };
  for (const auto& [stakes, community, player, play, net] : cases) {
    EXPECT_EQ(Net(stakes, community, player, play), net) << community << " / " << player;
  }
}

TEST(CrissCrossPokerServer, BetsOneToThreeAntesAStreet) {
  EXPECT_THROW(Net({{"ante", 10}}, "2h 8s 7d Kh 4h", "Kc 4d", {"raise4"}), UsageError);
}

// An outside model of five-card hands, by the Five Card Bonus rows: stake plus winnings.
int FiveCardReturned(const CardIds& five) {
  std::array<int, 15> counts{};
  bool flush = true;
  for (const int id : five) {
    ++counts[id / 4 == 0 ? 14 : id / 4 + 1];
    flush = flush && id % 4 == five[0] % 4;
  }
  std::vector<int> groups;
  int pairRank = 0;
  for (int rank = 2; rank <= 14; ++rank) {
    if (counts[rank] > 0) groups.push_back(counts[rank]);
    if (counts[rank] == 2) pairRank = std::max(pairRank, rank);
  }
  std::sort(groups.rbegin(), groups.rend());
  int top = 0;
  for (int low = 1; low <= 10 && groups.size() == 5; ++low) {
    bool run = true;
    for (int rank = low; rank < low + 5; ++rank) run = run && counts[rank == 1 ? 14 : rank] == 1;
    if (run) top = low + 4;
  }
  if (top && flush) return top == 14 ? 251 : 101;
  if (groups[0] == 4) return 41;
  if (groups[0] == 3 && groups[1] == 2) return 16;
  if (flush) return 11;
  if (top) return 7;
  if (groups[0] == 3) return 5;
  if (groups[0] == 2 && groups[1] == 2) return 4;
  return pairRank >= 6 ? 2 : 0;
}

TEST(CrissCrossPokerServer, FiveCardBonusReturnsWhatTheDeckGives) {
  double returned = 0, hands = 0;
  ForEachHand(5, [&](const CardIds& five) {
    returned += FiveCardReturned(five);
    ++hands;
  });
  EXPECT_NEAR(returned / hands, 0.964664, 5e-7);

  for (int seed = 0; seed < 200; ++seed) {
    CardIds deck(52);
    std::iota(deck.begin(), deck.end(), 0);
    std::shuffle(deck.begin(), deck.end(), std::mt19937(seed));
    std::vector<int> cards(deck.begin(), deck.begin() + 7);
    const CardIds community(deck.begin(), deck.begin() + 5);
    EXPECT_EQ(
        four_card_test::Net("CrissCrossPoker", 0, {{"ante", 1}, {"fivecard", 1}}, cards, {"fold"}),
        FiveCardReturned(community) - 3)
        << seed;
  }
}

}  // namespace
}  // namespace quenby
