#include "app/widgets/chip_item.h"

#include <algorithm>

namespace quenby {

std::string ChipSpriteHolder::GetChipSprite(Decimal money) {
  // Stacks at the dice and roulette tables use a chip of 50, which the chip bar does not offer.
  if (money == 50) return "Chip/fifty";
  const auto found = std::ranges::find(LIST_CHIP_BET_AMOUNT, money);
  const auto index = found == LIST_CHIP_BET_AMOUNT.end() ? 0 : found - LIST_CHIP_BET_AMOUNT.begin();
  return "Chip/" + std::to_string(index);
}

ChipItem& ChipItem::Create(Node parent) {
  return Template::Load("ChipItem").Create(parent).Attach<ChipItem>();
}

void ChipItem::UpdateChip(Decimal money, std::string_view sprite) {
  _money = money;
  _img.SetPicture(sprite);
}

}  // namespace quenby
