#include "cards/blackjack/three_card_blackjack_ranker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <tuple>

#include "cards/card_text.h"

namespace quenby {
namespace {

using namespace ThreeCardBlackjackRanker;
using enum ThreeCardBlackjackAcePlusWinType;
using enum BlackjackResult;

TEST(ThreeCardBlackjackRanker, CountsTheBestOfThePairsAndTheThree) {
  const struct {
    const char* cards;
    int point;
    bool isBlackjack;
    const char* counting;
  } cases[]{
      {"Ks Qs 5c", 20, false, "Ks Qs"},     // the three bust
      {"7s As 3c", 21, false, "7s As 3c"},  // above every pair
      {"As Kd Ac", 21, true, "As Kd"},
      {"9s 5c Ad", 20, false, "9s Ad"},
      {"As Ac Ad", 13, false, "As Ac Ad"},
      // The first two pairs tie to the second; any later tie keeps the one before.
      {"9s 9c 9d", 18, false, "9s 9d"},
      {"2s 3c 4d", 9, false, "2s 3c 4d"},
      {"Ts 6s 6c", 16, false, "Ts 6c"},
      {"As Kd Qc", 21, true, "As Qc"},
  };
  for (const auto& [cards, point, isBlackjack, counting] : cases) {
    const ThreeCardBlackjackHandRank hand = GetHandRank(Ids(cards));
    EXPECT_EQ(hand.point, point) << cards;
    EXPECT_EQ(hand.isBlackjack, isBlackjack) << cards;
    EXPECT_EQ(hand.listHighestCard, Ids(counting)) << cards;
    EXPECT_EQ(hand.cards, Ids(counting)) << cards;
  }
}

TEST(ThreeCardBlackjackRanker, NamesTheAcesAndTensOfAcePlus) {
  const std::pair<const char*, ThreeCardBlackjackAcePlusWinType> cases[]{
      {"As Ac Ad", AAA}, {"As Kd Ac", AAT}, {"As 5d Ac", AAx},    {"Qs Kd Ac", ATT},
      {"5s Td Ac", ATx}, {"5s 6d Ac", Axx}, {"2s 3c 4d", No_Ace}, {"Ks Qd Jc", No_Ace},
  };
  for (const auto& [cards, kind] : cases) EXPECT_EQ(GetAcePlusType(Ids(cards)), kind) << cards;
}

TEST(ThreeCardBlackjackRanker, SettlesARaiseByWhetherTheDealerQualifies) {
  const struct {
    const char* user;
    const char* dealer;
    BlackjackResult result;
    int ante;
    int raise;
    bool qualified;
  } cases[]{
      {"Ts 8s 8c", "Th 6h 6d", DRAW, 0, 0, false},  // 18 against 16
      {"As Ks 2c", "Th 6h 6d", WIN, 1, 0, false},   // a natural against 16
      {"Ts 8s 8c", "Th 7h 7d", WIN, 1, 1, true},    // 18 against 17
      {"Ts 8s 8c", "Th 8h 8d", DRAW, 0, 0, true},
      {"As Ks 2c", "Ah Kh 2d", WIN, 1, 1, true},  // two naturals
      {"Tc 7c 7s", "Th 8h 8d", LOSE, -1, -1, true},
      {"Ts 8s 8c", "Ah 2h Kd", LOSE, -1, -1, true},
  };
  for (const auto& [user, dealer, result, ante, raise, qualified] : cases) {
    const ThreeCardBlackjackShowdownPays pays =
        Showdown(GetHandRank(Ids(user)), GetHandRank(Ids(dealer)));
    EXPECT_EQ(pays.result, result) << user << " | " << dealer;
    EXPECT_EQ(std::tuple(pays.ante, pays.raise, pays.isDealerQualified),
              std::tuple(ante, raise, qualified))
        << user << " | " << dealer;
  }
}

TEST(ThreeCardBlackjackRanker, AcePlusReturnsWhatWasCounted) {
  Decimal returned;
  int hands = 0;
  ForEachHand(3, [&](const CardIds& cards) {
    const Decimal pay = ACE_PLUS_PAYS.Pay(GetAcePlusType(cards));
    if (pay > 0) returned += pay + 1;
    ++hands;
  });
  EXPECT_NEAR(returned.ToDouble() / hands, 0.972489, 5e-7);
}

// Cards by blackjack value, 1 for the ace to 10 for any ten-valued card, since suits decide
// nothing here. A hand of values stands for every hand of cards with those values.
class ValueDeck {
 public:
  ValueDeck() {
    _left.fill(4);
    _left[10] = 16;
  }

  // The ways to take the values from what is left, which is then that much smaller.
  double Take(std::initializer_list<int> values) {
    double ways = 1;
    for (const int value : values) ways *= _left[value]--;
    std::map<int, int> repeats;
    for (const int value : values) ways /= ++repeats[value];
    return ways;
  }

  static int IdOf(int value) { return value == 10 ? 36 : (value - 1) * 4; }

 private:
  std::array<int, 11> _left{};
};

ThreeCardBlackjackHandRank RankOf(std::initializer_list<int> values) {
  CardIds cards;
  for (const int value : values) cards.push_back(ValueDeck::IdOf(value));
  return GetHandRank(cards);
}

// The player sees three cards and the dealer's first, and folds when raising would lose more
// than the ante.
TEST(ThreeCardBlackjackRanker, AnteReturnsWhatWasCountedWithTheBestFolds) {
  double net = 0;
  double deals = 0;
  for (int a = 1; a <= 10; ++a) {
    for (int b = a; b <= 10; ++b) {
      for (int c = b; c <= 10; ++c) {
        ValueDeck deck;
        const double userWays = deck.Take({a, b, c});
        const ThreeCardBlackjackHandRank user = RankOf({a, b, c});
        for (int up = 1; up <= 10; ++up) {
          ValueDeck afterUp = deck;
          const double upWays = userWays * afterUp.Take({up});
          double raised = 0;
          double holes = 0;
          for (int d = 1; d <= 10; ++d) {
            for (int e = d; e <= 10; ++e) {
              ValueDeck rest = afterUp;
              const double ways = rest.Take({d, e});
              const ThreeCardBlackjackShowdownPays pays = Showdown(user, RankOf({up, d, e}));
              raised += ways * (pays.ante + pays.raise);
              holes += ways;
            }
          }
          net += upWays * std::max(raised / holes, -1.0);
          deals += upWays;
        }
      }
    }
  }
  EXPECT_NEAR(net / deals, -0.034151, 5e-7);
}

}  // namespace
}  // namespace quenby
