/*
 * Builds a card's log name from its id, rank and suit.
 */
#include "cards/card.h"

#include <array>

namespace quenby {

std::string Card::GetName(int id) {
  // Indexed by rank number: slot 1 stays empty because the ace is 14, and the joker reads "none".
  static constexpr std::array RANKS{"none", "",  "2",  "3", "4", "5", "6",  "7",
                                    "8",    "9", "10", "J", "Q", "K", "Ace"};
  static constexpr std::array SUITS{"Spades", "Clubs", "Diamonds", "Hearts", "NULL"};
  const Card card(id);
  return std::to_string(id) + "_" + RANKS[card.RankNumber()] + "_" +
         SUITS[static_cast<int>(card.Suit())];
}

}  // namespace quenby
