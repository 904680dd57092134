/*
 * Draws cards at random from those left, or takes the forced card when there is one. After a
 * forced draw it reports whether the shoe can still supply the forced cards to come.
 */
#include "table/rules/shoe.h"

#include <algorithm>
#include <array>

#include "engine/core/random.h"

namespace quenby {

void Shoe::Fill(int deckCount) {
  _listCard.resize(deckCount * Card::DECK_SIZE);
  for (int i = 0; i < Count(); ++i) _listCard[i] = i % Card::DECK_SIZE;
}

std::optional<int> Shoe::ShortForcedCard() const {
  std::array<int, Card::DECK_SIZE + 1> held{};  // the joker's last
  const auto slot = [](int id) { return static_cast<size_t>(std::clamp(id, 0, Card::DECK_SIZE)); };
  for (const int id : _listCard) ++held[slot(id)];
  for (const int id : Random::ForcedCardsLeft()) {
    // With one copy held and two forced, the second takes the count to -1 and is the card
    // returned.
    if (--held[slot(id)] < 0) return id;
  }
  return std::nullopt;
}

int Shoe::Draw(int deckCount) {
  if (_listCard.empty()) Fill(deckCount);
  const std::optional<int> forced = Random::NextForcedCard();
  const auto drawn = forced ? std::ranges::find(_listCard, *forced)
                            : _listCard.begin() + Random::Range(0, Count());
  // A forced card that is not held is noted and still dealt, and the shoe keeps its cards.
  if (drawn == _listCard.end()) {
    Random::NoteMissingForcedCard(*forced);
    return *forced;
  }
  // The last card fills the gap, so nothing else has to shift.
  const int id = *drawn;
  *drawn = _listCard.back();
  _listCard.pop_back();
  if (forced) Random::NoteShortForcedCard(ShortForcedCard());
  return id;
}

}  // namespace quenby
