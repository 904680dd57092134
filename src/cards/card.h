// A playing card as a value. Every game deals, stores and shows cards by id: ids 0 to 51 are
// rank index x 4 + suit, with the aces first and the kings last, and 52 is the joker.
#pragma once

#include <string>
#include <vector>

namespace quenby {

// Card ids in order. A shoe of several decks repeats ids; equal ids are separate cards.
using CardIds = std::vector<int>;

enum class CardSuit { Spades, Clubs, Diamonds, Hearts, Null };

// What a rank is worth when cards are compared.
namespace CardRankNumber {
inline constexpr int Two = 2;
inline constexpr int Three = 3;
inline constexpr int Four = 4;
inline constexpr int Five = 5;
inline constexpr int Six = 6;
inline constexpr int Seven = 7;
inline constexpr int Eight = 8;
inline constexpr int Nine = 9;
inline constexpr int Ten = 10;
inline constexpr int Jack = 11;
inline constexpr int Queen = 12;
inline constexpr int King = 13;
inline constexpr int Ace = 14;
inline constexpr int Joker = 52;  // Its id: as a card the joker has rank number 0.
}  // namespace CardRankNumber

class Card {
 public:
  static constexpr int DECK_SIZE = 52;
  static constexpr int JOKER_CARD_ID = 52;
  // A filler that is never dealt. It has no suit and pairs with nothing, not even another filler.
  static constexpr int NULL_CARD_ID = 999;

  constexpr explicit Card(int id) : _cardID(id) {}

  constexpr int ID() const { return _cardID; }

  constexpr CardSuit Suit() const {
    if (_cardID == NULL_CARD_ID) return CardSuit::Null;
    return _cardID < 0 ? CardSuit::Spades : static_cast<CardSuit>(_cardID % 4);
  }

  // The rank index: 0 for the ace, 1 for the two, up to 12 for the king and 13 for the joker.
  constexpr int Rank() const { return _cardID / 4; }

  // 2 to 13, 14 for the ace, and 0 for the joker and anything else.
  constexpr int RankNumber() const {
    if (Rank() == 0) return CardRankNumber::Ace;
    return Rank() > 0 && Rank() < CardRankNumber::King ? Rank() + 1 : 0;
  }

  // A name for logs, such as "51_K_Hearts".
  static std::string GetName(int id);

  constexpr bool operator==(const Card&) const = default;

 private:
  int _cardID;
};

}  // namespace quenby
