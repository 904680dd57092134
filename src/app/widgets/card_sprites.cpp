/*
 * Turns a card's id and the side that is up into a picture's name. The chosen back is looked up in
 * the wallet at each call, so a new choice counts from the next picture that is asked for.
 */
#include "app/widgets/card_sprites.h"

#include <algorithm>

#include "app/constants/game_setting.h"
#include "app/wallet/user_controller.h"
#include "cards/card.h"

namespace quenby::CardsSpriteHolder {
namespace {

// The position matters: entry 0 is both the fallback for an unknown name and the plain back.
constexpr CardBack CARD_BACKS[] = {
    {GameSetting::DEFAULT_CARD_BACK_NAME, "cardBack/cardBack", "Claret"},
    {"CardBack1", "cardBack/CardBack1", "Sapphire"},
    {"CardBack2", "cardBack/CardBack2", "Jade"},
    {"CardBack3", "cardBack/CardBack3", "Amethyst"},
    {"CardBack4", "cardBack/CardBack4", "Onyx"},
    {"CardBack5", "cardBack/CardBack5", "Amber"},
};

}  // namespace

std::span<const CardBack> CardBacks() {
  return CARD_BACKS;
}

int ChosenCardBackIndex() {
  const std::string_view name = UserController::GetInstance().CustomCardBackName();
  const auto* chosen = std::ranges::find(CARD_BACKS, name, &CardBack::name);
  return chosen == std::end(CARD_BACKS) ? 0 : static_cast<int>(chosen - CARD_BACKS);
}

std::string GetCardSprite(int cardID, bool isCardBack) {
  // A card without an id shows the plain back, whichever back the player chose.
  if (!isCardBack && cardID == -1) return std::string(CARD_BACKS[0].picture);
  // Here -1 comes only with `isCardBack` set, and so gets the chosen back. Face up, 12 gives
  // "Card/12", while an id beyond the joker's falls back to the chosen back.
  if (isCardBack || cardID < 0 || cardID > Card::JOKER_CARD_ID) {
    return std::string(CARD_BACKS[ChosenCardBackIndex()].picture);
  }
  return cardID == Card::JOKER_CARD_ID ? "JokerCard" : "Card/" + std::to_string(cardID);
}

}  // namespace quenby::CardsSpriteHolder
