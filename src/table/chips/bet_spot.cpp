#include "table/chips/bet_spot.h"

#include <algorithm>
#include <utility>

#include "app/text/money_text.h"

namespace quenby {
namespace {

constexpr double STACK_PITCH = 90;
constexpr double STACK_MARGIN = 104;
constexpr double TIME_BETWEEN_STACKS = 0.2;
constexpr Vec2 WIN_OFFSET{-36, 64};

void Append(ChipList& list, const ChipList& more) {
  list.insert(list.end(), more.begin(), more.end());
}

}  // namespace

void BetSpot::Add(Vec2 from, Decimal money) {
  const bool wasEmpty = _stake.empty();
  SetMoney(_money + money);
  Append(_stake, _mover.AddChip(from, StackPosition(0), money));
  if (wasEmpty) return;
  _restack.Stop();
  _restack = After(_mover.FlightTime(ChipMover::SplitMoney(money).size()), [this] { Restack(); });
}

void BetSpot::AddStacks(Vec2 from, Decimal moneyEach, int count) {
  SetMoney(_money + moneyEach * count);
  _stackCount = std::max(count, 1);
  for (int i = 0; i < count; ++i) {
    Append(_stake, _mover.AddChip(from, StackPosition(i), moneyEach, 0, MostPerStack()));
  }
}

void BetSpot::Pay(Vec2 from, Decimal winMoney) {
  for (int i = 0; i < _stackCount; ++i) {
    Include(_mover.AddChip(from, StackPosition(i) + WIN_OFFSET, winMoney / _stackCount,
                           TIME_BETWEEN_STACKS * i, MostPerStack()));
  }
}

void BetSpot::Include(const ChipList& chips) {
  Append(_winnings, chips);
}

void BetSpot::Restack() {
  _mover.Remove(std::exchange(_stake, {}));
  for (int i = 0; i < _stackCount; ++i) {
    Append(_stake,
           _mover.AddChipAtPosNoAnimMove(StackPosition(i), _money / _stackCount, MostPerStack()));
  }
}

ChipList BetSpot::Take() {
  _restack.Stop();
  SetMoney(0);
  _stackCount = 1;
  Append(_stake, std::exchange(_winnings, {}));
  return std::exchange(_stake, {});
}

void BetSpot::SetMoney(Decimal money) {
  _money = money;
  _place.Set("amount", money > 0 ? Utility::ConvertMoneyNormal(money) : "");
}

size_t BetSpot::MostPerStack() const {
  return _stackCount > 1 ? ChipMover::MAX_CHIP_PER_POS : ChipMover::MAX_CHIP_PER_PILE;
}

Vec2 BetSpot::StackPosition(int index) const {
  const double room = std::max(_place.Size().x - STACK_MARGIN, STACK_PITCH / 2);
  const double pitch = _stackCount > 1 ? std::min(STACK_PITCH, room / (_stackCount - 1)) : 0;
  return _mover.PositionOf(_place) + Vec2{pitch * (index - (_stackCount - 1) / 2.0), 0};
}

}  // namespace quenby
