// Which picture shows a card, and the backs that the player can choose from.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace quenby::CardsSpriteHolder {

struct CardBack {
  std::string_view name;  // As the wallet stores it.
  std::string_view picture;
  std::string_view caption;
};

// The default comes first.
std::span<const CardBack> CardBacks();
// The player's back. An unknown name counts as the default.
int ChosenCardBackIndex();

// An id that has no face shows the back.
std::string GetCardSprite(int cardID, bool isCardBack);

}  // namespace quenby::CardsSpriteHolder
