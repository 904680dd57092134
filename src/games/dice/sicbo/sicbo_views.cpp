#include "games/dice/sicbo/sicbo_views.h"

#include <algorithm>

#include "app/widgets/chip_item.h"
#include "games/dice/sicbo/sicbo_records.h"

namespace quenby {
namespace {

BaseChipController::SpotNames SpotNamesOf(const std::vector<BoardSlot>& slots) {
  BaseChipController::SpotNames names;
  for (const BoardSlot& slot : slots) names.emplace_back(slot.spot, slot.name);
  return names;
}

}  // namespace

std::vector<BoardSlot> SicboBoardSlots() {
  std::vector<BoardSlot> slots;
  const std::vector<std::string>& names = SicboSlotNames();
  for (int number = 0; number < std::ssize(names); ++number) {
    slots.push_back({SpotId(number), names[number]});
  }
  return slots;
}

std::vector<Decimal> SicboChipLadder() {
  std::vector<Decimal> ladder(LIST_CHIP_BET_AMOUNT.begin(), LIST_CHIP_BET_AMOUNT.end());
  ladder.insert(std::ranges::find(ladder, Decimal(100)), 50);
  return ladder;
}

SicboChipController::SicboChipController(Node scene)
    : BaseChipController(scene, SpotNamesOf(SicboBoardSlots())) {
  SetLadder(SicboChipLadder());
  // No amount lies in more than thirty chips.
  SetMostChips(30);
  // A bet's first seven chips fly together, at once and heard once however soon after another
  // bet, each to a point of its own in the slot; past fifteen chips a slot shows the fewest chips
  // of its bet instead, strewn afresh, a little after the last has landed. Winnings come a chip at
  // a time, each heard, at most seventeen; a slot's chips leave within 0.55 s in all, and a
  // cleared board within half a second.
  SetPace(
      {.bet = BetPace{.flight = {.before = 0, .between = 0, .throttled = false, .heardOnce = true},
                      .restackAtOnce = true,
                      .restackPast = 15,
                      .restackAfter = 1.1},
       .betMost = 7,
       .win = FlightPace{.before = 0, .between = 0.085, .throttled = false},
       .winWait = 0,
       .winMost = 17,
       .toPlayer = 0.55,
       .toDealer = 0,
       .clearSweep = 0.5});
}

double SicboBannerSize(Decimal sum) {
  constexpr int THRESHOLDS[] = {1'444, 5'000, 12'000, 19'000};
  const auto passed = std::ranges::count_if(THRESHOLDS, [sum](int limit) { return sum > limit; });
  return std::min(1 + 0.175 * static_cast<double>(passed), 2.0);
}

}  // namespace quenby
