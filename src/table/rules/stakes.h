// The bets of a table, and an amount for each.
#pragma once

#include <initializer_list>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/decimal.h"

namespace quenby {

// Names one bet to the engine, the betting phases and the chips alike. A table lists its bets in an
// enumeration of small values, which converts to this.
struct SpotId {
  template <class Enum>
  requires std::is_enum_v<Enum>
  constexpr SpotId(Enum spot) : index(static_cast<int>(spot)) {}
  constexpr explicit SpotId(int number) : index(number) {}

  friend constexpr auto operator<=>(SpotId, SpotId) = default;

  int index;
};

// A spot that was never set holds 0.
class Stakes {
 public:
  Stakes() = default;
  Stakes(std::initializer_list<std::pair<SpotId, Decimal>> amounts) {
    for (const auto& [spot, amount] : amounts) Set(spot, amount);
  }

  Decimal operator[](SpotId spot) const {
    return spot.index < std::ssize(_amounts) ? _amounts[spot.index] : Decimal();
  }

  void Set(SpotId spot, Decimal amount) {
    if (spot.index >= std::ssize(_amounts)) _amounts.resize(spot.index + 1);
    _amounts[spot.index] = amount;
  }

  Decimal Total() const {
    Decimal total;
    for (const Decimal amount : _amounts) total += amount;
    return total;
  }

  // The spots that hold something, in the order of their numbers.
  std::vector<SpotId> Spots() const {
    std::vector<SpotId> spots;
    for (int index = 0; index < std::ssize(_amounts); ++index) {
      if (_amounts[index] > 0) spots.emplace_back(index);
    }
    return spots;
  }

 private:
  std::vector<Decimal> _amounts;
};

}  // namespace quenby
