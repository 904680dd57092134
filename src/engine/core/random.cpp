/*
 * Supplies random numbers from a single generator state and card ids from a queue that callers can
 * force. Both forms of Range, and through them Shuffle, draw on Next, which seeds the state on
 * first use; NextForcedCard takes from the queue. Both paths raise drawCount. Nothing here is
 * locked.
 */
#include "engine/core/random.h"

#include <sodium.h>

#include <array>
#include <bit>

namespace quenby::Random {
namespace {

std::array<uint64_t, 4> state;
bool seeded = false;
std::vector<int> forcedCards;        // the next one is last
std::optional<int> shortForcedCard;  // see NoteShortForcedCard
uint64_t drawCount = 0;
std::function<void(int)> refuseMissing;

// xoshiro256**: 256 bits of state, enough to reach every order of a deck.
uint64_t Next() {
  ++drawCount;
  if (!seeded) [[unlikely]] {
    randombytes_buf(state.data(), sizeof state);
    seeded = true;
  }
  const uint64_t result = std::rotl(state[1] * 5, 7) * 9;
  const uint64_t shifted = state[1] << 17;
  state[2] ^= state[0];
  state[3] ^= state[1];
  state[1] ^= state[2];
  state[0] ^= state[3];
  state[2] ^= shifted;
  state[3] = std::rotl(state[3], 45);
  return result;
}

}  // namespace

void Seed(uint64_t seed) {
  for (uint64_t& word : state) {  // SplitMix64 spreads one word over the four
    word = seed += 0x9E3779B97F4A7C15;
    word = (word ^ word >> 30) * 0xBF58476D1CE4E5B9;
    word = (word ^ word >> 27) * 0x94D049BB133111EB;
    word ^= word >> 31;
  }
  // Keeps Next from overwriting this state with system bytes.
  seeded = true;
}

int Range(int low, int high) {
  if (high <= low) return low;
  // Widened first, because two ints far apart can differ by more than an int holds.
  const auto span = static_cast<uint32_t>(int64_t{high} - low);
  uint64_t product = (Next() >> 32) * span;
  // Drawing again in the few uneven cases keeps every result equally likely.
  if (static_cast<uint32_t>(product) < span) {
    // 2^32 mod span, by unsigned wraparound: 4 for a span of 6, so products whose low half is
    // under 4 are drawn again.
    const uint32_t uneven = (0 - span) % span;
    while (static_cast<uint32_t>(product) < uneven) product = (Next() >> 32) * span;
  }
  return static_cast<int>(low + static_cast<int64_t>(product >> 32));
}

double Range(double low, double high) {
  return low + (high - low) * static_cast<double>(Next() >> 11) * 0x1p-53;
}

uint64_t DrawCount() {
  return drawCount;
}

void ForceCards(std::vector<int> ids) {
  // Reversed so that taking the next id is a pop from the back: {5, 9} is held as {9, 5} and gives
  // 5 first.
  forcedCards.assign(ids.rbegin(), ids.rend());
  shortForcedCard.reset();
}

const std::vector<int>& ForcedCardsLeft() {
  return forcedCards;
}

void NoteShortForcedCard(std::optional<int> id) {
  shortForcedCard = id;
}

std::optional<int> ShortForcedCard() {
  return forcedCards.empty() ? std::nullopt : shortForcedCard;
}

void NoteMissingForcedCard(int id) {
  if (refuseMissing) refuseMissing(id);
}

void RefuseMissingForcedCards(std::function<void(int id)> refuse) {
  refuseMissing = std::move(refuse);
}

std::optional<int> NextForcedCard() {
  // Counts the request even when the queue is empty.
  ++drawCount;
  if (forcedCards.empty()) return std::nullopt;
  const int id = forcedCards.back();
  forcedCards.pop_back();
  return id;
}

}  // namespace quenby::Random
