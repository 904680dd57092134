#include "cards/rank_table.h"

#include <algorithm>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "cards/card_hand_ranker.h"

namespace quenby::RankTable {
namespace {

constexpr int RANK_COUNT = 13;
constexpr size_t FIVE = 5;
constexpr size_t SLOT_COUNT = size_t{1} << Tables::SLOT_BITS;

// A hand of counts: how many of each rank, the two first.
struct Counts {
  std::array<std::uint8_t, RANK_COUNT> ofRank{};
  size_t size = 0;

  std::uint64_t Key() const {
    std::uint64_t key = 0;
    for (int rank = 0; rank < RANK_COUNT; ++rank) key |= std::uint64_t{ofRank[rank]} << 3 * rank;
    return key;
  }
  // Its cards, all of one suit or spread over the suits so that five make no flush.
  CardIds Ids(bool oneSuit) const {
    CardIds ids;
    for (int rank = 0; rank < RANK_COUNT; ++rank) {
      const int rankNumber = rank + CardRankNumber::Two;
      const int index = rankNumber == CardRankNumber::Ace ? 0 : rankNumber - 1;
      for (int copy = 0; copy < ofRank[rank]; ++copy) {
        ids.push_back(index * 4 + (oneSuit ? 0 : static_cast<int>(ids.size() % 4)));
      }
    }
    return ids;
  }
};

// Every hand of counts up to seven cards, since a shoe may hold them all of one rank.
// The smaller come first.
std::vector<Counts> EveryHand() {
  std::array<std::vector<Counts>, CAPACITY + 1> bySize;
  Counts hand;
  const auto fill = [&](const auto& self, int rank) -> void {
    if (rank == RANK_COUNT) {
      bySize[hand.size].push_back(hand);
      return;
    }
    for (hand.ofRank[rank] = 0; hand.size + hand.ofRank[rank] <= CAPACITY; ++hand.ofRank[rank]) {
      hand.size += hand.ofRank[rank];
      self(self, rank + 1);
      hand.size -= hand.ofRank[rank];
    }
    hand.ofRank[rank] = 0;
  };
  fill(fill, 0);
  std::vector<Counts> hands;
  for (const std::vector<Counts>& some : bySize)
    hands.insert(hands.end(), some.begin(), some.end());
  return hands;
}

// Places every key in its own slot. Buckets are placed largest first, each at the first
// displacement that finds all its slots free.
bool Place(const std::vector<std::uint64_t>& keys) {
  std::vector<std::vector<std::uint32_t>> buckets(TABLES.displacements.size());
  TABLES.displacements.fill(0);
  for (const std::uint64_t key : keys) {
    const std::uint64_t hash = key * Tables::MULTIPLIER;
    buckets[hash >> (64 - Tables::BUCKET_BITS)].push_back(detail::SlotOf(key));
  }
  std::vector<std::uint32_t> order(buckets.size());
  for (std::uint32_t i = 0; i < order.size(); ++i) order[i] = i;
  std::ranges::stable_sort(order, std::greater{},
                           [&](std::uint32_t i) { return buckets[i].size(); });

  std::vector<bool> taken(SLOT_COUNT);
  for (const std::uint32_t bucket : order) {
    std::vector<std::uint32_t>& slots = buckets[bucket];
    if (slots.empty()) break;
    std::ranges::sort(slots);
    if (std::ranges::adjacent_find(slots) != slots.end()) return false;
    std::uint32_t shift = 0;
    const auto fits = [&] {
      return std::ranges::none_of(slots, [&](std::uint32_t slot) { return taken[slot ^ shift]; });
    };
    while (shift < SLOT_COUNT && !fits()) ++shift;
    if (shift == SLOT_COUNT) return false;
    for (const std::uint32_t slot : slots) taken[slot ^ shift] = true;
    TABLES.displacements[bucket] = shift;
  }
  return true;
}

void Fill() {
  const std::vector<Counts> hands = EveryHand();
  std::vector<std::uint64_t> keys;
  for (const Counts& hand : hands) keys.push_back(hand.Key());
  if (!Place(keys)) throw std::logic_error("the hand tables' multiplier no longer fits their keys");

  // Up to five cards the ranker says; beyond, the best is the best without one of them, since
  // nothing there is a flush. The suits spread a hand of counts over them all, which for five
  // cards leaves at least two suits.
  for (size_t i = 0; i < hands.size(); ++i) {
    const Counts& hand = hands[i];
    const std::uint32_t slot = detail::SlotOf(keys[i]);
    if (hand.size <= FIVE) {
      TABLES.values[slot] = CardHandRanker::CalculateValueOfAnyCards(hand.Ids(false));
      TABLES.flushesOfFive[slot] =
          CardHandRanker::CalculateValueOfAnyCards(hand.Ids(hand.size == FIVE));
      continue;
    }
    for (int rank = 0; rank < RANK_COUNT; ++rank) {
      if (hand.ofRank[rank] == 0) continue;
      const std::uint32_t without = detail::SlotOf(keys[i] - (std::uint64_t{1} << 3 * rank));
      TABLES.values[slot] = std::max(TABLES.values[slot], TABLES.values[without]);
    }
  }

  // Fives by their keys, which must keep every hand of five apart.
  std::vector<bool> isTaken(detail::FIVE_KEY_LIMIT);
  for (size_t i = 0; i < hands.size(); ++i) {
    const Counts& hand = hands[i];
    if (hand.size != FIVE) continue;
    detail::Tally key = 0;
    for (int rank = 0; rank < RANK_COUNT; ++rank)
      key += detail::FIVE_KEYS[rank] * hand.ofRank[rank];
    if (isTaken[key]) throw std::logic_error("two hands of five share the sum of their keys");
    isTaken[key] = true;
    TABLES.fives[key] = TABLES.values[detail::SlotOf(keys[i])];
  }

  // A suit of five is valued as a flush; of six or seven, as its best five.
  for (unsigned ranks = 0; ranks < TABLES.flushes.size(); ++ranks) {
    const int count = std::popcount(ranks);
    if (count == static_cast<int>(FIVE)) {
      std::uint64_t key = 0;
      for (int rank = 0; rank < RANK_COUNT; ++rank)
        key |= std::uint64_t{ranks >> rank & 1} << 3 * rank;
      TABLES.flushes[ranks] = TABLES.flushesOfFive[detail::SlotOf(key)];
    }
    if (count <= static_cast<int>(FIVE) || count > static_cast<int>(CAPACITY)) continue;
    for (unsigned rest = ranks; rest; rest &= rest - 1) {
      TABLES.flushes[ranks] =
          std::max(TABLES.flushes[ranks], TABLES.flushes[ranks & ~(rest & -rest)]);
    }
  }
}

}  // namespace

namespace detail {

int FindRareValue(std::span<const int> ids, size_t count, Tally tally) {
  if (tally & NOT_A_CARD) return NOT_FOUND;
  Build();
  if (!(tally & FIVE_OF_A_SUIT)) return TABLES.values[SlotOf(tally & COUNTS)];
  if (count <= FIVE) return TABLES.flushesOfFive[SlotOf(tally & COUNTS)];
  // Six or seven, which the suit's own ranks decide unless a card comes twice.
  std::uint64_t cards = 0;
  std::uint64_t repeated = 0;
  for (size_t i = 0; i < count; ++i) {
    const int id = ids[i];
    const std::uint64_t card =
        std::uint64_t{1} << (id % 4 * RANK_COUNT + Card(id).RankNumber() - CardRankNumber::Two);
    repeated |= cards & card;
    cards |= card;
  }
  const int suit = (std::countr_zero(tally & FIVE_OF_A_SUIT) - SUITS_SHIFT) / 4;
  return repeated ? NOT_FOUND
                  : TABLES.flushes[cards >> RANK_COUNT * suit & ((1u << RANK_COUNT) - 1)];
}

int FindRareFive(std::span<const int, 5> ids) {
  return FindValue(ids, ids.size());
}

}  // namespace detail

void Build() {
  static std::once_flag once;
  std::call_once(once, [] {
    Fill();
    TABLES.rareTallies.store(detail::FIVE_OF_A_SUIT | detail::NOT_A_CARD,
                             std::memory_order_release);
  });
}

}  // namespace quenby::RankTable
