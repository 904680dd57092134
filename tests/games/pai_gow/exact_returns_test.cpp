// The side bets' returns over every seven of the 53 cards. Only the colours matter to Jokolo, and
// the other bets see a suit only where it could make a flush, so each of those is counted over one
// seven of every class that they cannot tell apart, weighted by how many sevens the class holds:
// under half a million sevens in place of 154 million, shared out over the cores.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstdint>
#include <iostream>
#include <thread>
#include <vector>

#include "games/pai_gow/pai_gow_pay_tables.h"
#include "games/pai_gow/pai_gow_side_bets.h"

namespace quenby {
namespace {

using namespace PaiGowSideBets;

constexpr int RANKS = 13;
constexpr int SUITS = 4;
constexpr int SEVEN = 7;

struct Tally {
  int64_t sevens = 0;
  int64_t emperor = 0;  // units returned, stake included
  int64_t insurance = 0;
  int64_t jokolo = 0;
  int64_t fortune = 0;
  int64_t wild = 0;
  int64_t natural = 0;
  int64_t fiveAces = 0;
  int64_t royals = 0;
  int64_t royalMatch = 0;
};

template <class Key>
int64_t Returned(const PayTable<Key>& pays, Key key) {
  const Decimal pay = pays.Pay(key);
  return pay > 0 ? (pay + 1).ToInt64() : 0;
}

void Count(const CardIds& seven, int64_t times, const PayTable<PaigowFortuneWinType>& fortunePays,
           Tally& tally) {
  const SevenRank rank = RankSeven(seven);
  const SevenStraightFlush run = FindSevenStraightFlush(seven);
  tally.sevens += times;
  tally.emperor += times * Returned(PaiGowEmperorPays(), Emperor(rank, run));
  tally.insurance += times * Returned(PaiGowInsurancePays(), Insurance(rank));
  const PaigowFortuneWinType fortune = Fortune(seven, rank, run);
  tally.fortune += times * Returned(fortunePays, fortune);
  tally.wild += times * (run == SevenStraightFlush::Wild);
  tally.natural += times * (run == SevenStraightFlush::Natural);
  tally.fiveAces += times * (rank.highest.HandRank() == CardHandRank::FIVE_ACES_RANK);
  tally.royals += times * (fortune == PaigowFortuneWinType::RoyalFlush ||
                           fortune == PaigowFortuneWinType::RoyalRM);
  tally.royalMatch += times * (fortune == PaigowFortuneWinType::RoyalRM);
}

int64_t Choose(int n, int k) {
  if (k < 0 || k > n) return 0;
  int64_t result = 1;
  for (int i = 1; i <= k; ++i) result = result * (n - k + i) / i;
  return result;
}

// One seven standing for `times` sevens that no bet but Jokolo tells apart.
struct Class {
  CardIds seven;
  int64_t times = 0;
};

// What the bets can see of a seven: its ranks; the joker; the one suit that could make a flush
// with it (five cards, or four and the joker), with the ranks it holds; and, beside such a suit,
// whether the two cards off it share a suit, for the royal match. Where no suit can make a flush,
// the suits are dealt round the ranks in turn, so that none holds more than two.
class Classes {
 public:
  explicit Classes(bool joker) : _joker(joker), _cards(SEVEN - joker), _flushAt(5 - joker) {
    std::array<int, RANKS> counts{};
    SpreadRanks(0, _cards, counts);
    for (int mask = 0; mask < 1 << RANKS; ++mask) {
      const int held = std::popcount(static_cast<unsigned>(mask));
      if (held >= _flushAt && held <= _cards) BesideFlush(mask, _cards - held);
    }
  }

  const std::vector<Class>& All() const { return _all; }

 private:
  void SpreadRanks(int rank, int left, std::array<int, RANKS>& counts) {
    if (rank == RANKS) {
      if (left == 0) AddUnsuited(counts);
      return;
    }
    for (int count = 0; count <= std::min(left, SUITS); ++count) {
      counts[rank] = count;
      SpreadRanks(rank + 1, left - count, counts);
    }
    counts[rank] = 0;
  }

  // The ranks alone: every way of giving them suits, less those where one suit could make a
  // flush. Only one suit can, so that is four times the ways where the first suit does.
  void AddUnsuited(const std::array<int, RANKS>& counts) {
    // inFirst[k]: the ways of giving suits so far with k cards in the first suit.
    std::vector<int64_t> inFirst(_cards + 1);
    inFirst[0] = 1;
    for (const int count : counts) {
      std::vector<int64_t> next(_cards + 1);
      for (int k = 0; k <= _cards; ++k) {
        if (inFirst[k] == 0) continue;
        next[k] += inFirst[k] * Choose(SUITS - 1, count);
        if (k < _cards && count > 0) next[k + 1] += inFirst[k] * Choose(SUITS - 1, count - 1);
      }
      inFirst = std::move(next);
    }
    int64_t flushes = 0;
    for (int k = _flushAt; k <= _cards; ++k) flushes += inFirst[k];
    int64_t all = 1;
    for (const int count : counts) all *= Choose(SUITS, count);
    Class spread;
    for (int rank = 0, next = 0; rank < RANKS; ++rank) {
      for (int copy = 0; copy < counts[rank]; ++copy)
        spread.seven.push_back(rank * SUITS + next++ % SUITS);
    }
    spread.times = all - SUITS * flushes;
    Add(std::move(spread));
  }

  // The flush suit is the first; the `rest` cards off it take the others.
  void BesideFlush(int mask, int rest) {
    CardIds flush;
    for (int rank = 0; rank < RANKS; ++rank) {
      if (mask >> rank & 1) flush.push_back(rank * SUITS);
    }
    const auto add = [&](std::initializer_list<int> others, int64_t ways) {
      Class c{flush, SUITS * ways};
      c.seven.insert(c.seven.end(), others.begin(), others.end());
      Add(std::move(c));
    };
    if (rest == 0) add({}, 1);
    for (int a = 0; a < RANKS && rest >= 1; ++a) {
      if (rest == 1) {
        add({a * SUITS + 1}, SUITS - 1);
        continue;
      }
      add({a * SUITS + 1, a * SUITS + 2}, Choose(SUITS - 1, 2));
      for (int b = a + 1; b < RANKS; ++b) {
        add({a * SUITS + 1, b * SUITS + 1}, SUITS - 1);
        add({a * SUITS + 1, b * SUITS + 2}, (SUITS - 1) * (SUITS - 2));
      }
    }
  }

  void Add(Class c) {
    if (_joker) c.seven.push_back(Card::JOKER_CARD_ID);
    _all.push_back(std::move(c));
  }

  bool _joker;
  int _cards;
  int _flushAt;
  std::vector<Class> _all;
};

PayTable<PaigowFortuneWinType> DefaultFortunePays() {
  const PayTableOption<PaigowFortuneWinType> option = PaiGowFortunePays();
  std::vector<PayTable<PaigowFortuneWinType>::Row> rows;
  for (const auto& line : option.lines) rows.push_back({line.key, line.pays[2]});
  return PayTable<PaigowFortuneWinType>(std::move(rows));
}

Tally& operator+=(Tally& a, const Tally& b) {
  a.sevens += b.sevens;
  a.emperor += b.emperor;
  a.insurance += b.insurance;
  a.jokolo += b.jokolo;
  a.fortune += b.fortune;
  a.wild += b.wild;
  a.natural += b.natural;
  a.fiveAces += b.fiveAces;
  a.royals += b.royals;
  a.royalMatch += b.royalMatch;
  return a;
}

// Each class once, shared out over the cores.
Tally CountAll(const std::vector<Class>& classes,
               const PayTable<PaigowFortuneWinType>& fortunePays) {
  const unsigned workers = std::max(1u, std::thread::hardware_concurrency());
  std::vector<Tally> tallies(workers);
  std::atomic<size_t> next = 0;
  constexpr size_t BATCH = 256;
  std::vector<std::thread> threads;
  for (unsigned w = 0; w < workers; ++w) {
    threads.emplace_back([&, w] {
      for (size_t from = next.fetch_add(BATCH); from < classes.size();
           from = next.fetch_add(BATCH)) {
        for (size_t i = from; i < std::min(from + BATCH, classes.size()); ++i) {
          Count(classes[i].seven, classes[i].times, fortunePays, tallies[w]);
        }
      }
    });
  }
  Tally all;
  for (unsigned w = 0; w < workers; ++w) {
    threads[w].join();
    all += tallies[w];
  }
  return all;
}

TEST(PaiGowSideBets, ExactReturns) {
  const PayTable<PaigowFortuneWinType> fortunePays = DefaultFortunePays();
  std::vector<Class> classes = Classes(false).All();
  const std::vector<Class> jokers = Classes(true).All();
  classes.insert(classes.end(), jokers.begin(), jokers.end());
  Tally all = CountAll(classes, fortunePays);
  // Jokolo by the colours alone: so many red cards, the rest black, and the joker or not.
  int64_t jokoloSevens = 0;
  for (const bool joker : {false, true}) {
    for (int red = 0; red <= SEVEN - joker; ++red) {
      const int black = SEVEN - joker - red;
      CardIds cards;
      // Diamonds and hearts are the suits 2 and 3; spades and clubs 0 and 1.
      for (int i = 0; i < red; ++i) cards.push_back(i / 2 * SUITS + 2 + i % 2);
      for (int i = 0; i < black; ++i) cards.push_back(i / 2 * SUITS + i % 2);
      if (joker) cards.push_back(Card::JOKER_CARD_ID);
      const int64_t times = Choose(26, red) * Choose(26, black);
      jokoloSevens += times;
      all.jokolo += times * Returned(PaiGowJokoloPays(), Jokolo(cards).first);
    }
  }

  const auto percent = [&](int64_t returned) { return 100.0 * returned / all.sevens; };
  std::cout.precision(7);
  std::cout << "Fortune on the default table " << percent(all.fortune) << "%, Emperor's Challenge "
            << percent(all.emperor) << "%, Insurance " << percent(all.insurance) << "%, Jokolo "
            << percent(all.jokolo) << "%\n";
  EXPECT_EQ(all.sevens, 154143080);
  EXPECT_EQ(jokoloSevens, 154143080);
  EXPECT_EQ(all.wild, 196);
  EXPECT_EQ(all.natural, 32);
  EXPECT_EQ(all.fiveAces, 1128);
  EXPECT_EQ(all.royals, 26092);
  EXPECT_EQ(all.royalMatch, 72);
  EXPECT_NEAR(percent(all.fortune), 91.3790, 5e-5);
  EXPECT_NEAR(percent(all.emperor), 95.6977, 5e-5);
  EXPECT_NEAR(percent(all.insurance), 92.6543, 5e-5);
  EXPECT_NEAR(percent(all.jokolo), 96.1018, 5e-5);
}

}  // namespace
}  // namespace quenby
