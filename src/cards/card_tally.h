// The evaluator under every poker ranker: how many cards of each rank and suit a hand holds, packed
// into two words. Tallies add and subtract, so trying a hand without two of its cards is two
// subtractions, and nothing is allocated. A tally holds up to seven cards.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <span>

#include "cards/card.h"

namespace quenby {

class CardTally {
 public:
  // A set of ranks. The operations below give one and read one.
  using Ranks = std::uint64_t;

  static constexpr size_t CAPACITY = 7;

  // The tally of the one card at `position`; `cards` are ids or Cards.
  template <class T>
  static CardTally OfCard(std::span<const T> cards, size_t position) {
    const Card card(cards[position]);
    if (static_cast<unsigned>(card.ID()) < STANDARD.size()) [[likely]] {
      return STANDARD[card.ID()];
    }
    if (card.Suit() == CardSuit::Null) return {};
    if (card.RankNumber() != 0 || card.Rank() == JOKER_INDEX) return Known(card);
    // An id that is no card pairs only with its like, so it borrows the spare field of the first.
    size_t first = 0;
    while (Card(cards[first]).Rank() != card.Rank()) ++first;
    return CardTally(first, card.Suit());
  }

  // The tally of the first `limit` cards.
  template <class T>
  static CardTally Of(std::span<const T> cards, size_t limit) {
    CardTally tally;
    for (size_t i = 0; i < limit && i < cards.size(); ++i) tally = tally + OfCard(cards, i);
    return tally;
  }

  constexpr CardTally() = default;
  constexpr CardTally operator+(CardTally other) const {
    other._ranks += _ranks;
    other._suits += _suits;
    return other;
  }
  constexpr CardTally operator-(CardTally other) const {
    other._ranks = _ranks - other._ranks;
    other._suits = _suits - other._suits;
    return other;
  }

  // The ranks by how often they are held. Six of a rank also read as a pair, seven as three.
  Ranks All() const { return _ranks; }
  Ranks Singles() const { return _ranks & ~(_ranks >> 1) & ~(_ranks >> 2) & ONES; }
  Ranks Pairs() const { return (_ranks >> 1) & ~_ranks & ONES; }
  Ranks Threes() const { return (_ranks >> 1) & _ranks & ONES; }
  Ranks FoursOrFives() const { return (_ranks >> 2) & ONES; }
  bool IsFiveAces() const { return _ranks == 5 * One(CardRankNumber::Ace); }

  bool IsFlush(int length) const { return (_suits + 0x1111 * (8 - length)) & 0x8888; }

  // Whether the hand is `length` cards of consecutive ranks, the ace counting high or low.
  bool IsStraight(int length) const {
    const int lowest = std::countr_zero(_ranks | One(CardRankNumber::Ace));
    const bool isRun = (_ranks >> lowest == Run(length)) & (lowest >= Shift(2));
    return isRun | IsAceLowStraight(length) | IsJokerHighStraight(length);
  }
  bool IsAceLowStraight(int length) const {
    return _ranks == One(CardRankNumber::Ace) + Run(length - 1) * One(2);
  }
  // The joker is not wild, but its place is just above the king.
  bool IsJokerHighStraight(int length) const {
    return _ranks == One(JOKER_FIELD_RANK) + Run(length - 1) * One(15 - length);
  }
  // The deciding rank of a straight.
  int StraightTop(int length) const { return IsAceLowStraight(length) ? length : Highest(_ranks); }

  // Whether some five of these standard cards are a straight.
  bool HoldsStraight() const {
    Ranks held = (_ranks | _ranks >> 1 | _ranks >> 2) & ONES;
    held |= held >> Shift(CardRankNumber::Ace) << Shift(1);
    return held & held >> 3 & held >> 6 & held >> 9 & held >> 12;
  }

  // Orders hands of one size as comparing their cards from the highest down does. Below 2^39.
  std::uint64_t CardOrder() const { return _ranks >> Shift(2); }

  // Rank numbers; 0 for an empty set and for the joker.
  static int Highest(Ranks ranks) { return RANK_BY_WIDTH[std::bit_width(ranks)]; }
  static int Lowest(Ranks ranks) { return Highest(ranks & -ranks); }
  static bool HasSeveral(Ranks ranks) { return ranks & (ranks - 1); }

 private:
  // Ranks are 21 fields of three bits: seven spare ones, the joker's, then the two up to the ace.
  static constexpr int JOKER_INDEX = Card(Card::JOKER_CARD_ID).Rank();
  static constexpr int JOKER_FIELD_RANK = 1;
  static constexpr Ranks ONES = 0111'111'111'111'111'111'111;

  static constexpr int Field(int rank) { return CAPACITY + rank - JOKER_FIELD_RANK; }
  static constexpr int Shift(int rank) { return 3 * Field(rank); }
  static constexpr Ranks One(int rank) { return Ranks{1} << Shift(rank); }
  static constexpr Ranks Run(int length) { return ONES & ((Ranks{1} << 3 * length) - 1); }

  constexpr CardTally(size_t field, CardSuit suit)
      : _ranks(Ranks{1} << 3 * field), _suits(1u << 4 * static_cast<int>(suit)) {}
  static constexpr CardTally Known(Card card) {
    return CardTally(Field(card.RankNumber() ? card.RankNumber() : JOKER_FIELD_RANK), card.Suit());
  }

  static const std::array<CardTally, Card::DECK_SIZE> STANDARD;
  static const std::array<std::uint8_t, 65> RANK_BY_WIDTH;

  Ranks _ranks = 0;
  std::uint32_t _suits = 0;  // Four bits a suit.
};

inline constexpr std::array<CardTally, Card::DECK_SIZE> CardTally::STANDARD = [] {
  std::array<CardTally, Card::DECK_SIZE> tallies;
  for (int id = 0; id < Card::DECK_SIZE; ++id) tallies[id] = Known(Card(id));
  return tallies;
}();

inline constexpr std::array<std::uint8_t, 65> CardTally::RANK_BY_WIDTH = [] {
  std::array<std::uint8_t, 65> ranks{};
  for (int rank = 2; rank <= CardRankNumber::Ace; ++rank) {
    for (int bit = 1; bit <= 3; ++bit) ranks[Shift(rank) + bit] = rank;
  }
  return ranks;
}();

}  // namespace quenby
