/*
 * Finds which cards of a dealt video poker hand to hold, and what that pays on average per credit.
 * FindBestHold and BestHoldReturn look up sums over all five-card hands, which are built once on
 * first use, and correct them for the discarded cards. BestHoldByDrawing works without those sums
 * by rating every possible draw. A hold is a five-bit mask.
 */
#include "lab/players/video_poker_best_hold.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "games/video_poker/video_poker_pay_table.h"
#include "games/video_poker/video_poker_server.h"

namespace quenby::lab {
namespace {

constexpr int DECK = Card::DECK_SIZE;
constexpr int FIVE = VideoPokerServer::HAND_CARDS;
constexpr int HOLDS = 1 << FIVE;

// Binomial coefficients up to 52 choose 5.
struct Choose {
  // Entries with k above n stay zero, and RankOf needs them: id 0 in the first place adds
  // CHOOSE(0, 1) = 0.
  std::array<std::array<int64_t, FIVE + 1>, DECK + 1> table{};
  constexpr Choose() {
    for (int n = 0; n <= DECK; ++n) {
      table[n][0] = 1;
      for (int k = 1; k <= FIVE && k <= n; ++k) table[n][k] = table[n - 1][k - 1] + table[n - 1][k];
    }
  }
  int64_t operator()(int n, int k) const { return table[n][k]; }
};
constexpr Choose CHOOSE;

// The place of rising ids among all sets of their size.
int64_t RankOf(const int* ids, int count) {
  // The ids must rise. The pairs {0,1}, {0,2}, {1,2}, {0,3} get 0, 1, 2, 3, and {50,51} gets 50 +
  // 1275 = 1325, the last of 1326, so the ranks fill a vector without gaps. An empty set gets 0.
  int64_t rank = 0;
  for (int i = 0; i < count; ++i) rank += CHOOSE(ids[i], i + 1);
  return rank;
}

// The ids of the dealt five that a hold keeps, rising with the dealt five.
int Kept(const std::array<int, FIVE>& sorted, int mask, int* out) {
  // Bit i stands for the i-th card: mask 10010 in binary writes sorted[1] and sorted[4] and
  // returns 2.
  int count = 0;
  for (int i = 0; i < FIVE; ++i) {
    if ((mask & (1 << i)) != 0) out[count++] = sorted[i];
  }
  return count;
}

// Relies on the royal flush being the first row of the pay table.
int RoyalRate(int creditsPerHand) {
  const VideoPokerPayRow& royal = VIDEO_POKER_PAYS.front();
  return creditsPerHand == VIDEO_POKER_MAX_CREDITS ? royal.payoutRateAtMaxBet : royal.payoutRate;
}

// For every set of up to five cards, the pay below five credits summed over all hands that hold
// it, and how many of those are royal flushes.
struct Sums {
  std::array<std::vector<int64_t>, FIVE + 1> pay;
  std::array<std::vector<int64_t>, FIVE + 1> royals;

  Sums() {
    for (int k = 0; k <= FIVE; ++k) {
      pay[k].assign(CHOOSE(DECK, k), 0);
      royals[k].assign(CHOOSE(DECK, k), 0);
    }
    // Each id stays below the one after it, so every hand comes up once, already rising as RankOf
    // requires.
    std::array<int, FIVE> ids{};
    for (ids[4] = 4; ids[4] < DECK; ++ids[4])
      for (ids[3] = 3; ids[3] < ids[4]; ++ids[3])
        for (ids[2] = 2; ids[2] < ids[3]; ++ids[2])
          for (ids[1] = 1; ids[1] < ids[2]; ++ids[1])
            for (ids[0] = 0; ids[0] < ids[1]; ++ids[0]) Add(ids);
  }

  void Add(const std::array<int, FIVE>& ids) {
    const VideoPokerHandResult result =
        VideoPokerServer::RateHand(CardIds(ids.begin(), ids.end()), 1);
    const bool royal = result.handType == PokerHandType::RoyalFlush;
    // A royal adds no pay here and is only counted, so that its rate, which depends on the
    // credits, can be applied later to the same sums.
    const int rate = royal ? 0 : result.payoutRate;
    // A hand is added to all 32 of its subsets. The empty one has a single cell, which gathers
    // every hand.
    for (int mask = 0; mask < HOLDS; ++mask) {
      std::array<int, FIVE> kept{};
      const int count = Kept(ids, mask, kept.data());
      const int64_t rank = RankOf(kept.data(), count);
      pay[count][rank] += rate;
      royals[count][rank] += royal ? 1 : 0;
    }
  }
};

const Sums& AllSums() {
  // Built on the first call and shared afterwards. The language makes concurrent first calls wait
  // for the one build.
  static const Sums sums;
  return sums;
}

// Each hold's average pay a credit. A hand that keeps a hold's cards and draws only from the
// undealt cards is counted by inclusion and exclusion over the dealt cards it also holds.
std::array<double, HOLDS> HoldReturns(std::array<int, FIVE> sorted, int creditsPerHand) {
  const Sums& sums = AllSums();
  const int royalRate = RoyalRate(creditsPerHand);
  std::array<double, HOLDS> total{};
  for (int mask = 0; mask < HOLDS; ++mask) {
    std::array<int, FIVE> kept{};
    const int count = Kept(sorted, mask, kept.data());
    const int64_t rank = RankOf(kept.data(), count);
    // This still includes hands that hold discarded cards, which cannot be drawn again. The next
    // loop takes them out.
    total[mask] = static_cast<double>(sums.pay[count][rank] + royalRate * sums.royals[count][rank]);
  }
  std::array<double, HOLDS> exact{};
  for (int mask = 0; mask < HOLDS; ++mask) {
    double sum = 0;
    // Steps through the masks that contain this one: from 5 it goes to 7, 13, 15, 21, 23, 29 and
    // 31, and then 37 ends the loop.
    for (int super = mask; super < HOLDS; super = (super + 1) | mask) {
      const int extra = std::popcount(static_cast<unsigned>(super & ~mask));
      // A hand with one discarded card counts 1 - 1 = 0 times, and one with two counts 1 - 2 + 1 =
      // 0.
      sum += (extra % 2 == 0 ? 1 : -1) * total[super];
    }
    const int drawn = FIVE - std::popcount(static_cast<unsigned>(mask));
    // Divides by the number of draws from the 47 undealt cards: keeping two gives CHOOSE(47, 3) =
    // 16215, keeping all five gives 1.
    exact[mask] = sum / static_cast<double>(CHOOSE(DECK - FIVE, drawn));
  }
  return exact;
}

std::array<int, FIVE> Sorted(const CardIds& dealt) {
  std::array<int, FIVE> sorted{};
  std::copy_n(dealt.begin(), FIVE, sorted.begin());
  std::sort(sorted.begin(), sorted.end());
  return sorted;
}

}  // namespace

BestHold FindBestHold(const CardIds& dealt, int creditsPerHand) {
  const std::array<int, FIVE> sorted = Sorted(dealt);
  const std::array<double, HOLDS> returns = HoldReturns(sorted, creditsPerHand);
  const auto best = std::ranges::max_element(returns);
  BestHold hold{{}, *best};
  for (int position = 0; position < FIVE; ++position) {
    const int id = dealt[position];
    // The best mask refers to sorted cards, but the caller wants places in the dealt order. For
    // ids 30, 4, 17, 9, 40 bit 0 means id 4, which is position 1.
    const auto at = std::ranges::find(sorted, id) - sorted.begin();
    if (((best - returns.begin()) & (1 << at)) != 0) hold.positions.push_back(position);
  }
  return hold;
}

double BestHoldByDrawing(const CardIds& dealt, int creditsPerHand) {
  std::vector<int> rest;
  for (int id = 0; id < DECK; ++id) {
    if (std::ranges::count(dealt, id) == 0) rest.push_back(id);
  }
  double best = 0;
  for (int mask = 0; mask < HOLDS; ++mask) {
    CardIds kept;
    for (int i = 0; i < FIVE; ++i) {
      if ((mask & (1 << i)) != 0) kept.push_back(dealt[i]);
    }
    const int drawn = FIVE - static_cast<int>(kept.size());
    double sum = 0;
    std::vector<bool> chosen(rest.size(), false);
    // next_permutation visits every choice only from the lowest order, with false before true.
    // With nothing to draw, the loop body runs once.
    std::fill(chosen.end() - drawn, chosen.end(), true);
    do {
      CardIds hand = kept;
      for (size_t i = 0; i < rest.size(); ++i) {
        if (chosen[i]) hand.push_back(rest[i]);
      }
      sum += VideoPokerServer::RateHand(hand, creditsPerHand).payoutRate;
    } while (std::next_permutation(chosen.begin(), chosen.end()));
    best = std::max(best, sum / static_cast<double>(CHOOSE(DECK - FIVE, drawn)));
  }
  return best;
}

double BestHoldReturn(int creditsPerHand) {
  double sum = 0;
  std::array<int, FIVE> ids{};
  for (ids[4] = 4; ids[4] < DECK; ++ids[4])
    for (ids[3] = 3; ids[3] < ids[4]; ++ids[3])
      for (ids[2] = 2; ids[2] < ids[3]; ++ids[2])
        for (ids[1] = 1; ids[1] < ids[2]; ++ids[1])
          for (ids[0] = 0; ids[0] < ids[1]; ++ids[0]) {
            // The loops produce rising ids, so HoldReturns can take them without sorting.
            sum += std::ranges::max(HoldReturns(ids, creditsPerHand));
          }
  return sum / static_cast<double>(CHOOSE(DECK, FIVE));
}

}  // namespace quenby::lab
