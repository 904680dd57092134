// The app's only source of chance. Seeded by the system unless Seed is called. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

namespace quenby::Random {

void Seed(uint64_t seed);

// A whole number from `low` up to but not including `high`; `low` when the range is empty.
int Range(int low, int high);
// A number from `low` up to `high`.
double Range(double low, double high);

template <class List>
void Shuffle(List& list) {
  for (int last = static_cast<int>(std::size(list)) - 1; last > 0; --last) {
    std::swap(list[last], list[Range(0, last + 1)]);
  }
}

// The lab's stacked deck: replaces the queue of card ids that the next draws must give.
void ForceCards(std::vector<int> ids);
// Takes the next id from that queue. Every draw of a card asks here first.
std::optional<int> NextForcedCard();
// What the queue still holds, in no particular order.
const std::vector<int>& ForcedCardsLeft();
// A forced card that the shoe no longer held, as when more copies are asked for than its decks
// have. The draw still gives it, unless a refusal is set: the lab's rounds refuse such a deck at
// the draw, before a table's rules meet a hand that no deck could deal.
void NoteMissingForcedCard(int id);
void RefuseMissingForcedCards(std::function<void(int id)> refuse);
// A card still queued that the shoe, after the last forced draw, held too few copies of. A round
// that ends before the queue does could never have dealt it; one that draws on may have filled
// its shoe again, and the next forced draw looks anew.
void NoteShortForcedCard(std::optional<int> id);
std::optional<int> ShortForcedCard();
// How many numbers and cards have been drawn: the lab tells from it whether a round was dealt.
uint64_t DrawCount();

}  // namespace quenby::Random
