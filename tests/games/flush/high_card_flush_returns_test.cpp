// The exact returns of the High Card Flush side bets and of Flush Rush played best, worked out
// from the ranks each suit holds, apart from the engine, and checked against the engine's play.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

#include "cards/card_text.h"
#include "games/flush/high_card_flush/hcf_pay_tables.h"
#include "lab/player.h"
#include "launch/launch.h"

namespace quenby {
namespace {

constexpr int RANKS = 13;
constexpr int MASKS = 1 << RANKS;

double Choose(int n, int k) {
  if (k < 0 || k > n) return 0;
  double result = 1;
  for (int i = 0; i < k; ++i) result = result * (n - i) / (i + 1);
  return result;
}

// The longest run of ranks in one suit's set, the ace counting low and high.
int LongestRun(int mask) {
  const int extended = mask | (mask & 1) << RANKS;
  int longest = 0;
  for (int run = 0, bit = 0; bit <= RANKS; ++bit) {
    run = extended >> bit & 1 ? run + 1 : 0;
    longest = std::max(longest, run);
  }
  return std::min(longest, RANKS);
}

// Over every hand of `cards` cards: the chance that `score` of the four suits' sets, the highest
// of the four, takes each value up to `top`.
template <class Score>
std::vector<double> Chances(int cards, int top, Score score) {
  // ways[used][best]: suits so far, using `used` cards, whose highest score is `best`.
  std::vector<std::vector<double>> ways(cards + 1, std::vector<double>(top + 1));
  ways[0][0] = 1;
  std::vector<std::vector<double>> suit(RANKS + 1, std::vector<double>(top + 1));
  for (int mask = 0; mask < MASKS; ++mask) {
    suit[std::popcount(static_cast<unsigned>(mask))][std::min(score(mask), top)] += 1;
  }
  for (int s = 0; s < 4; ++s) {
    std::vector<std::vector<double>> next(cards + 1, std::vector<double>(top + 1));
    for (int used = 0; used <= cards; ++used) {
      for (int best = 0; best <= top; ++best) {
        if (ways[used][best] == 0) continue;
        for (int k = 0; used + k <= cards; ++k) {
          for (int own = 0; own <= top; ++own) {
            next[used + k][std::max(best, own)] += ways[used][best] * suit[k][own];
          }
        }
      }
    }
    ways = std::move(next);
  }
  std::vector<double> chances = ways[cards];
  for (double& chance : chances) chance /= Choose(Card::DECK_SIZE, cards);
  return chances;
}

double Return(const std::vector<double>& chances, const std::map<int, int>& pays) {
  double total = 0;
  for (const auto& [length, pay] : pays) total += chances[length] * (pay + 1);
  return total;
}

double Return(const std::vector<double>& chances, const PayTable<int>& pays) {
  std::map<int, int> byLength;
  for (const auto& [length, pay] : pays) byLength[length] = static_cast<int>(pay.ToDouble());
  return Return(chances, byLength);
}

double Measured(int variant, const char* stake, int64_t rounds) {
  const lab::Odds odds = lab::MeasureOdds(
      {.scene = "HighCardFlush", .variant = variant, .stakes = {{stake, 1}}, .play = {"fold"}},
      rounds);
  return 1 + odds.mean;
}

TEST(HighCardFlushReturns, SideBetsByEnumeration) {
  const auto popcount = [](int mask) { return std::popcount(static_cast<unsigned>(mask)); };
  // The Flush bet on each table that the settings offer; the default is played below.
  const PayTableOption<int> flushPays = HighCardFlushOptions::FlushPays();
  const std::vector<double> flushChances = Chances(7, 7, popcount);
  const double flushReturns[] = {0.924708, 0.921928};
  ASSERT_EQ(flushPays.lines.front().pays.size(), std::size(flushReturns));
  for (size_t column = 0; column < std::size(flushReturns); ++column) {
    EXPECT_NEAR(Return(flushChances, flushPays.Column(column)), flushReturns[column], 5e-7)
        << column;
  }
  const double flush = Return(flushChances, flushPays.Column(flushPays.defaultValue));
  // Second Chance on the player's seven and the three community cards.
  const double secondChance = Return(Chances(10, 7, LongestRun), HCF_SECOND_CHANCE_PAYS);
  EXPECT_NEAR(secondChance, 0.907214, 5e-7);
  // All Or Nothing on four cards: all of one suit, or four suits.
  const double allOrNothing =
      (4 * Choose(RANKS, 4) * (ALL_OR_NOTHING_ONE_SUIT_PAYS + 1) +
       RANKS * RANKS * RANKS * RANKS * (ALL_OR_NOTHING_FOUR_SUITS_PAYS + 1)) /
      Choose(52, 4);
  EXPECT_NEAR(allOrNothing, 0.960480, 5e-7);

  // The Straight Flush bet by the longest run in one suit, with the pays the table settles with.
  const double straightFlush = Return(Chances(7, 7, LongestRun), HCF_STRAIGHT_FLUSH_PAYS);
  EXPECT_NEAR(straightFlush, 0.869136, 5e-7);
  const lab::Odds odds = lab::MeasureOdds(
      {.scene = "HighCardFlush", .stakes = {{"sflush", 1}}, .play = {"fold"}}, 200'000);
  EXPECT_NEAR(1 + odds.mean, straightFlush, 4.5 * odds.standardError);

  // Same Suit on seven cards: each suit's better row of its run and its count, the best suit's pay.
  const auto sameSuit = [](int mask) {
    const auto row = [](const FlushRushPayList& pays, int length) {
      return length < 4 ? 0 : pays[7 - std::min(length, 7)];
    };
    return std::max(row(HCF_SAME_SUIT_STRAIGHT_FLUSH_PAYS, LongestRun(mask)),
                    row(HCF_SAME_SUIT_FLUSH_PAYS, std::popcount(static_cast<unsigned>(mask))));
  };
  std::map<int, int> byPay;
  for (const int pay : HCF_SAME_SUIT_STRAIGHT_FLUSH_PAYS) byPay[pay] = pay;
  for (const int pay : HCF_SAME_SUIT_FLUSH_PAYS) byPay[pay] = pay;
  const double sameSuitReturn = Return(Chances(7, byPay.rbegin()->first, sameSuit), byPay);
  EXPECT_NEAR(sameSuitReturn, 0.792389, 5e-7);
  const lab::Odds chased = lab::MeasureOdds({.scene = "HighCardFlush",
                                             .variant = 4,
                                             .stakes = {{"samesuit", 1}},
                                             .play = {"check", "check", "fold"}},
                                            200'000);
  EXPECT_NEAR(1 + chased.mean, sameSuitReturn, 4.5 * chased.standardError);

  // The engine's play agrees within four standard errors.
  constexpr int64_t ROUNDS = 100'000;
  EXPECT_NEAR(Measured(0, "flush", ROUNDS), flush, 4 * 0.0145);
  EXPECT_NEAR(Measured(3, "secondchance", ROUNDS), secondChance, 4 * 0.037);
  EXPECT_NEAR(Measured(2, "allornothing", ROUNDS), allOrNothing, 4 * 0.0116);
}

// Flush Rush: a seven-card hand nets rate + 2 antes, or -3; folding at four loses 1, at six 2.
// The rate is the better of the straight flush's and the flush's rows, on the table's own pays.
using Shape = std::array<int, 4>;

// The rate of one suit's set of ranks, -1 where it pays nothing; read once for every set.
const std::vector<int>& SuitRates() {
  static const std::vector<int> rates = [] {
    const auto row = [](const FlushRushPayList& pays, int length) {
      return length < 4 ? -1 : pays[7 - std::min(length, 7)];
    };
    std::vector<int> byMask(MASKS);
    for (int mask = 0; mask < MASKS; ++mask) {
      byMask[mask] =
          std::max(row(HCF_FLUSH_RUSH_STRAIGHT_FLUSH_PAYS, LongestRun(mask)),
                   row(HCF_FLUSH_RUSH_FLUSH_PAYS, std::popcount(static_cast<unsigned>(mask))));
    }
    return byMask;
  }();
  return rates;
}

double Net(const Shape& suits) {
  const std::vector<int>& rates = SuitRates();
  int rate = -1;
  for (const int mask : suits) rate = std::max(rate, rates[mask]);
  return rate < 0 ? -3 : rate + 2;
}

uint64_t Key(Shape suits) {
  std::ranges::sort(suits);
  uint64_t key = 0;
  for (const int mask : suits) key = key << RANKS | static_cast<uint64_t>(mask);
  return key;
}

Shape With(Shape suits, int id) {
  suits[id % 4] |= 1 << (id / 4);
  return suits;
}

bool Holds(const Shape& suits, int id) {
  return (suits[id % 4] >> (id / 4) & 1) != 0;
}

double SixMean(const Shape& six, std::unordered_map<uint64_t, double>& known) {
  const uint64_t key = Key(six);
  if (const auto found = known.find(key); found != known.end()) return found->second;
  double total = 0;
  for (int id = 0; id < Card::DECK_SIZE; ++id) {
    if (!Holds(six, id)) total += Net(With(six, id));
  }
  return known[key] = total / (Card::DECK_SIZE - 6);
}

TEST(HighCardFlushReturns, FlushRushPlayedBest) {
  std::unordered_map<uint64_t, double> sixes;
  std::unordered_map<uint64_t, double> fours;
  sixes.reserve(size_t{1} << 21);
  double total = 0;
  ForEachHand(4, [&](const CardIds& four) {
    Shape start{};
    for (const int id : four) start = With(start, id);
    const uint64_t key = Key(start);
    auto found = fours.find(key);
    if (found == fours.end()) {
      double sum = 0;
      for (int a = 0; a < Card::DECK_SIZE; ++a) {
        for (int b = a + 1; b < Card::DECK_SIZE; ++b) {
          if (Holds(start, a) || Holds(start, b)) continue;
          sum += std::max(-2.0, SixMean(With(With(start, a), b), sixes));
        }
      }
      found = fours.emplace(key, std::max(-1.0, sum / Choose(48, 2))).first;
    }
    total += found->second;
  });
  const double best = total / Choose(Card::DECK_SIZE, 4);
  EXPECT_NEAR(best, -0.183266, 5e-7);

  // The lab's best play works the same out over the engine's own ratings.
  const lab::Odds odds = lab::MeasureOdds(
      {.scene = "HighCardFlush", .variant = 2, .stakes = {{"ante", 1}}, .play = {"best"}}, 100'000);
  EXPECT_NEAR(odds.mean, best, 4 * odds.standardError);
}

}  // namespace
}  // namespace quenby
