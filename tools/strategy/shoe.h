// Cards as the strategy sees them: only their points matter, 1 for the ace up to 10.
#pragma once

#include <compare>
#include <cstdint>

namespace quenby::strategy {

inline constexpr int ACE = 1;
inline constexpr int TEN = 10;
inline constexpr int BEST_TOTAL = 21;

// A hand, or the cards that have left the shoe: how many of each point, in no order.
class Cards {
 public:
  Cards With(int point) const {
    Cards more = *this;
    more._counts += std::uint64_t{1} << BITS * (point - 1);
    more._hardTotal += point;
    ++more._size;
    return more;
  }

  int Count(int point) const { return _counts >> BITS * (point - 1) & ((1 << BITS) - 1); }
  int Size() const { return _size; }
  bool IsSoft() const { return Count(ACE) > 0 && _hardTotal + 10 <= BEST_TOTAL; }
  int Total() const { return IsSoft() ? _hardTotal + 10 : _hardTotal; }
  bool IsBust() const { return _hardTotal > BEST_TOTAL; }

  auto operator<=>(const Cards&) const = default;

 private:
  static constexpr int BITS = 6;

  int _size = 0;  // First, so that shorter hands sort first.
  int _hardTotal = 0;
  std::uint64_t _counts = 0;
};

struct Shoe {
  int decks;
  Cards dealt;

  Shoe Without(int point) const { return {decks, dealt.With(point)}; }
  int Count(int point) const { return decks * (point == TEN ? 16 : 4) - dealt.Count(point); }
  int Size() const { return decks * 52 - dealt.Size(); }
  double Chance(int point) const { return static_cast<double>(Count(point)) / Size(); }
};

}  // namespace quenby::strategy
