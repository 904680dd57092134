// The side bets' returns over every seven of the 53 cards. Only the colours matter to Jokolo, and
// no other bet tells one suit from another, so each is counted over one seven for every way of
// spreading ranks among suits, weighted by how many sevens share it: 7.4 million sevens in place
// of 154 million. The joker's sevens take most of the time, and the whole takes minutes on one
// core, so it runs only when asked: QUENBY_MEASURE=1 quenby-tests --gtest_filter='*ExactReturns*'
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <iostream>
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
  int64_t result = 1;
  for (int i = 1; i <= k; ++i) result = result * (n - k + i) / i;
  return result;
}

// Every set of four suit masks, one a suit, the ranks it holds as bits, taken once however the
// suits are ordered: the masks never rise from one suit to the next. `visit` gets the masks and
// how many sevens they stand for.
class SuitPatterns {
 public:
  SuitPatterns() {
    for (int mask = (1 << RANKS) - 1; mask >= 0; --mask) {
      _byCount[std::popcount(static_cast<unsigned>(mask))].push_back(mask);
    }
  }

  template <class Visit>
  void Each(int cards, Visit&& visit) {
    std::array<int, SUITS> masks{};
    Walk(0, cards, (1 << RANKS) - 1, masks, visit);
  }

 private:
  template <class Visit>
  void Walk(int suit, int left, int bound, std::array<int, SUITS>& masks, Visit& visit) {
    if (suit == SUITS - 1) {
      for (auto mask = From(left, bound); mask != _byCount[left].end(); ++mask) {
        masks[suit] = *mask;
        visit(masks, Orderings(masks));
      }
      return;
    }
    for (int count = 0; count <= left; ++count) {
      for (auto mask = From(count, bound); mask != _byCount[count].end(); ++mask) {
        masks[suit] = *mask;
        Walk(suit + 1, left - count, *mask, masks, visit);
      }
    }
  }

  // The first mask of so many ranks that does not exceed `bound`; they run downwards.
  std::vector<int>::const_iterator From(int count, int bound) const {
    return std::ranges::lower_bound(_byCount[count], bound, std::greater<>());
  }

  // The ways of giving the masks to the four suits: 4! over the orderings of equal masks.
  static int64_t Orderings(const std::array<int, SUITS>& masks) {
    int64_t same = 1;
    for (int i = 0, run = 1; i < SUITS; ++i) {
      run = i > 0 && masks[i] == masks[i - 1] ? run + 1 : 1;
      same *= run;
    }
    return 24 / same;
  }

  std::array<std::vector<int>, RANKS + 1> _byCount;
};

PayTable<PaigowFortuneWinType> DefaultFortunePays() {
  const PayTableOption<PaigowFortuneWinType> option = PaiGowFortunePays();
  std::vector<PayTable<PaigowFortuneWinType>::Row> rows;
  for (const auto& line : option.lines) rows.push_back({line.key, line.pays[2]});
  return PayTable<PaigowFortuneWinType>(std::move(rows));
}

TEST(PaiGowSideBets, ExactReturns) {
  if (!std::getenv("QUENBY_MEASURE")) GTEST_SKIP() << "a measurement, run on request";
  const PayTable<PaigowFortuneWinType> fortunePays = DefaultFortunePays();
  Tally all;
  SuitPatterns patterns;
  CardIds seven;
  seven.reserve(SEVEN);
  for (const bool joker : {false, true}) {
    patterns.Each(SEVEN - joker, [&](const std::array<int, SUITS>& masks, int64_t times) {
      seven.clear();
      for (int suit = 0; suit < SUITS; ++suit) {
        for (int rank = 0; rank < RANKS; ++rank) {
          if (masks[suit] >> rank & 1) seven.push_back(rank * SUITS + suit);
        }
      }
      if (joker) seven.push_back(Card::JOKER_CARD_ID);
      Count(seven, times, fortunePays, all);
    });
  }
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
