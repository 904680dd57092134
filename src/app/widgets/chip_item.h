// The denominations, their pictures, and one chip on the felt.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/decimal.h"
#include "engine/ui/view.h"

namespace quenby {

inline constexpr std::array<Decimal, 15> LIST_CHIP_BET_AMOUNT{1,
                                                              5,
                                                              10,
                                                              25,
                                                              100,
                                                              1'000,
                                                              50'000,
                                                              1'000'000,
                                                              50'000'000,
                                                              Decimal::Pow10(9),
                                                              50'000'000'000,
                                                              Decimal::Pow10(12),
                                                              Decimal::Pow10(15),
                                                              Decimal::Pow10(18),
                                                              Decimal::Pow10(21)};

namespace ChipSpriteHolder {

// An amount that is no denomination gets the picture of the 1 chip. A 50 has a picture of its own,
// though the chip bar offers none.
std::string GetChipSprite(Decimal money);

}  // namespace ChipSpriteHolder

// Its node is a ChipItem.qml.
class ChipItem : public View {
 public:
  explicit ChipItem(Node node) : View(node) {}
  // A new chip, which lives as long as its node.
  static ChipItem& Create(Node parent);

  void UpdateChip(Decimal money) { UpdateChip(money, ChipSpriteHolder::GetChipSprite(money)); }
  // For a token, such as "Chip/freeBet".
  void UpdateChip(Decimal money, std::string_view sprite);
  Decimal GetMoney() const { return _money; }

 private:
  Image _img = Find<Image>("chipFace");
  Decimal _money;
};

}  // namespace quenby
