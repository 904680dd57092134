// The cards that have not been drawn yet. Every draw is uniformly random, so their order means
// nothing and there is no shuffle.
#pragma once

#include <optional>

#include "cards/card.h"

namespace quenby {

class Shoe {
 public:
  // Starts afresh with whole decks, or with a pack of the game's own (a joker, no tens).
  void Fill(int deckCount);
  void Fill(CardIds cards) { _listCard = std::move(cards); }

  // Takes one card out. An empty shoe first fills itself with `deckCount` decks.
  int Draw(int deckCount);

  const CardIds& Cards() const { return _listCard; }
  int Count() const { return static_cast<int>(_listCard.size()); }

 private:
  // A forced card still to come that this shoe holds too few copies of.
  std::optional<int> ShortForcedCard() const;

  CardIds _listCard;
};

}  // namespace quenby
