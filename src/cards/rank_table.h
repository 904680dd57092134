// Values of hands read from tables instead of worked out. A hand is summed into one word: three
// bits a rank hold how many cards it has, and four bits a suit above them. A perfect hash of the
// rank counts finds the value; only a suit of five or more needs more than that. Five cards, the
// commonest case, skip the hash: a sum of keys of their ranks is the place of their value. The
// tables are built from the ranker itself the first time that they are needed (a few tens of
// milliseconds), and take about 1.6 megabytes.
#pragma once

#include <array>
#include <atomic>
#include <bit>
#include <cstdint>
#include <span>

#include "cards/card.h"

namespace quenby::RankTable {

inline constexpr size_t CAPACITY = 7;

namespace detail {

using Tally = std::uint64_t;

// The rank counts, then a count of ids that are no cards, then the suits.
constexpr int NOT_A_CARD_SHIFT = 39;
constexpr int SUITS_SHIFT = 48;
constexpr Tally COUNTS = (Tally{1} << SUITS_SHIFT) - 1;
constexpr Tally NOT_A_CARD = Tally{7} << NOT_A_CARD_SHIFT;
// Each suit's count starts at 3, so that five or more set its top bit.
constexpr Tally SUITS_START = Tally{0x3333} << SUITS_SHIFT;
constexpr Tally FIVE_OF_A_SUIT = Tally{0x8888} << SUITS_SHIFT;
// Ids from 52 to 63 have entries that mark them; larger and negative ones are caught by their bits.
constexpr unsigned ENTRY_COUNT = 64;

constexpr std::array<Tally, ENTRY_COUNT> MakeTallies() {
  std::array<Tally, ENTRY_COUNT> tallies{};
  for (unsigned id = 0; id < ENTRY_COUNT; ++id) {
    const Card card(static_cast<int>(id));
    tallies[id] = id < static_cast<unsigned>(Card::DECK_SIZE)
                      ? Tally{1} << 3 * (card.RankNumber() - CardRankNumber::Two) |
                            Tally{1} << (SUITS_SHIFT + 4 * static_cast<int>(card.Suit()))
                      : Tally{1} << NOT_A_CARD_SHIFT;
  }
  return tallies;
}

// Five cards have a shorter way. Each rank has a key, and no two hands of five share a sum of
// keys, so that the sum is where the value lies. The keys were found by taking, rank by rank, the
// smallest that keeps every sum apart; Build checks that they still do.
constexpr std::array<Tally, 13> FIVE_KEYS{0,    1,    6,     31,    108,   366,  926,
                                          2286, 5733, 12905, 27316, 44676, 94545};
constexpr unsigned FIVE_KEY_LIMIT = 5 * 94545 + 1;
constexpr Tally FIVE_KEY_BITS = (Tally{1} << std::bit_width(FIVE_KEY_LIMIT)) - 1;
static_assert(FIVE_KEY_BITS < Tally{1} << NOT_A_CARD_SHIFT);

// The same as a tally, but with the rank's key in place of its count.
constexpr std::array<Tally, ENTRY_COUNT> MakeFiveTallies() {
  std::array<Tally, ENTRY_COUNT> tallies = MakeTallies();
  for (unsigned id = 0; id < static_cast<unsigned>(Card::DECK_SIZE); ++id) {
    tallies[id] = (tallies[id] & ~COUNTS) |
                  FIVE_KEYS[Card(static_cast<int>(id)).RankNumber() - CardRankNumber::Two];
  }
  return tallies;
}

}  // namespace detail

// Everything that a lookup reads lies in this one object, so that a loop over many hands finds it
// all from one address.
struct Tables {
  static constexpr int SLOT_BITS = 17;
  static constexpr int BUCKET_BITS = 15;
  // An odd number with which every hand of counts gets a slot of its own, found by trying the
  // numbers of a splitmix sequence in turn. Being a constant, it stays in a register across a loop
  // of lookups; Build fails at once if the hands ever change so that it no longer fits.
  static constexpr std::uint64_t MULTIPLIER = 0xe220a8397b1dcdaf;

  // What each id adds to a hand's sum.
  std::array<detail::Tally, detail::ENTRY_COUNT> tallies = detail::MakeTallies();
  // What the tables cannot answer at once: a suit of five or more, or ids that are no cards; and
  // until they are built, everything.
  std::atomic<detail::Tally> rareTallies = ~detail::Tally{0};
  std::array<std::uint32_t, size_t{1} << BUCKET_BITS> displacements{};
  // For each hand of counts: its value, and its value as a flush of five.
  std::array<std::uint16_t, size_t{1} << SLOT_BITS> values{};
  std::array<std::uint16_t, size_t{1} << SLOT_BITS> flushesOfFive{};
  // The best five of the ranks of one suit, five to seven of them.
  std::array<std::uint16_t, size_t{1} << 13> flushes{};
  // Five cards without a flush, by the sum of their keys.
  std::array<detail::Tally, detail::ENTRY_COUNT> fiveTallies = detail::MakeFiveTallies();
  std::array<std::uint16_t, detail::FIVE_KEY_LIMIT> fives{};
};

// Built once, on the first call of Build, which the lookups below make for themselves.
inline Tables TABLES;
void Build();

namespace detail {

// Where the value of a hand of counts lies: its bucket's displacement moves its slot.
[[gnu::always_inline]] inline std::uint32_t SlotOf(Tally counts) {
  const std::uint64_t hash = counts * Tables::MULTIPLIER;
  return TABLES.displacements[hash >> (64 - Tables::BUCKET_BITS)] ^
         ((hash >> (64 - Tables::BUCKET_BITS - Tables::SLOT_BITS)) &
          ((1u << Tables::SLOT_BITS) - 1));
}

// A suit of five or more, ids that are no cards, or tables not yet built.
int FindRareValue(std::span<const int> ids, size_t count, Tally tally);

// Five ids that FindValueOfFive leaves to FindValue.
int FindRareFive(std::span<const int, 5> ids);

}  // namespace detail

inline constexpr int NOT_FOUND = -1;

// The value of the best five of the first `count` ids, at most seven, as the ranker gives it. Shoes
// may repeat cards. NOT_FOUND when an id is the joker or no card at all, or when a hand of six or
// seven with a flush repeats a card: the ranker itself has to see those.
[[gnu::always_inline]] inline int FindValue(std::span<const int> ids, size_t count) {
  // The sums stay in ordinary registers: the compiler would otherwise gather the ids and cards
  // through vector registers, which takes longer than the sums themselves. Spelt out card by card,
  // they leave no loop to keep count of.
  unsigned allIds = 0;
#pragma GCC unroll 7
  for (size_t i = 0; i < count; ++i) {
    allIds |= static_cast<unsigned>(ids[i]);
    asm("" : "+r"(allIds));
  }
  if (allIds >= detail::ENTRY_COUNT || count > CAPACITY) [[unlikely]] {
    return NOT_FOUND;
  }
  detail::Tally tally = detail::SUITS_START;
#pragma GCC unroll 7
  for (size_t i = 0; i < count; ++i) {
    tally += TABLES.tallies[static_cast<unsigned>(ids[i])];
    asm("" : "+r"(tally));
  }
  if (tally & TABLES.rareTallies.load(std::memory_order_acquire)) [[unlikely]] {
    return detail::FindRareValue(ids, count, tally);
  }
  return TABLES.values[detail::SlotOf(tally & detail::COUNTS)];
}

// The same for exactly five ids, by their keys, which saves the hash.
[[gnu::always_inline]] inline int FindValueOfFive(std::span<const int, 5> ids) {
  unsigned allIds = 0;
#pragma GCC unroll 5
  for (const int id : ids) {
    allIds |= static_cast<unsigned>(id);
    asm("" : "+r"(allIds));
  }
  if (allIds >= detail::ENTRY_COUNT) [[unlikely]] {
    return NOT_FOUND;
  }
  detail::Tally tally = detail::SUITS_START;
#pragma GCC unroll 5
  for (const int id : ids) {
    tally += TABLES.fiveTallies[static_cast<unsigned>(id)];
    asm("" : "+r"(tally));
  }
  // Ids that are no cards, a flush, or tables not yet built: the longer way sees to them all.
  if (tally & TABLES.rareTallies.load(std::memory_order_acquire)) [[unlikely]] {
    return detail::FindRareFive(ids);
  }
  return TABLES.fives[tally & detail::FIVE_KEY_BITS];
}

}  // namespace quenby::RankTable
