#include "table/rules/shoe.h"

#include <algorithm>

#include "engine/core/random.h"

namespace quenby {

void Shoe::Fill(int deckCount) {
  _listCard.resize(deckCount * Card::DECK_SIZE);
  for (int i = 0; i < Count(); ++i) _listCard[i] = i % Card::DECK_SIZE;
}

int Shoe::Draw(int deckCount) {
  if (_listCard.empty()) Fill(deckCount);
  const std::optional<int> forced = Random::NextForcedCard();
  const auto drawn = forced ? std::ranges::find(_listCard, *forced)
                            : _listCard.begin() + Random::Range(0, Count());
  if (drawn == _listCard.end()) {
    Random::NoteMissingForcedCard(*forced);
    return *forced;
  }
  const int id = *drawn;
  *drawn = _listCard.back();
  _listCard.pop_back();
  return id;
}

}  // namespace quenby
