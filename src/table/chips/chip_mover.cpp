#include "table/chips/chip_mover.h"

#include <algorithm>
#include <ranges>

#include "app/sound/sound_manager.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"

namespace quenby {
namespace {

constexpr double CHIP_HEIGHT = 8;
constexpr double TIME_CHIP_MOVE = 0.3;
constexpr double TIME_BETWEEN_CHIPS = 0.07;
constexpr double TIME_FADE = 0.1;
constexpr size_t LARGE_PILE = 24;
constexpr double FLYING_LAYER = 10'000;

Vec2 PlaceInStack(Vec2 pos, size_t index) {
  return {pos.x, pos.y + CHIP_HEIGHT * index};
}

// Nearer stacks cover farther ones.
double LayerInStack(Vec2 pos, size_t index) {
  return -pos.y + 0.01 * index;
}

}  // namespace

bool ChipMover::Throttle::Passes() {
  if (Clock::RealTime() - lastTime <= gap - Random::Range(0.0, spread)) return false;
  lastTime = Clock::RealTime();
  return true;
}

std::vector<Decimal> ChipMover::SplitMoney(Decimal money) {
  std::vector<Decimal> chips;
  Decimal left = money.Round();
  for (const Decimal chip : LIST_CHIP_BET_AMOUNT | std::views::reverse) {
    for (; chip <= left && chips.size() < MAX_CHIP_PER_POS; left -= chip) chips.push_back(chip);
  }
  return chips;
}

ChipItem& ChipMover::GetChip(Decimal money) {
  const auto free = std::ranges::find_if_not(_listChip, &ChipItem::IsActive);
  ChipItem& chip =
      free != _listChip.end() ? **free : *_listChip.emplace_back(&ChipItem::Create(GetNode()));
  chip.UpdateChip(money);
  chip.GetNode().SetAlpha(0);
  chip.SetActive(true);
  _onTable.push_back(&chip);
  return chip;
}

ChipList ChipMover::GetListChipFromMoney(Decimal money) {
  ChipList chips;
  for (const Decimal amount : SplitMoney(money)) chips.push_back(&GetChip(amount));
  return chips;
}

double ChipMover::AnimMoveChip(const ChipList& chips, Vec2 pos, double delay) {
  for (size_t i = 0; i < chips.size(); ++i) {
    const Node chip = chips[i]->GetNode();
    const double start = (delay + TIME_BETWEEN_CHIPS * i) * _speed;
    chip.SetLayer(FLYING_LAYER + i);
    Fade(chip, 1, TIME_FADE * _speed).Delay(start);
    Move(chip, PlaceInStack(pos, i), TIME_CHIP_MOVE * _speed).Delay(start).Then([chip, pos, i] {
      chip.SetLayer(LayerInStack(pos, i));
    });
    PlayChipMoveSound(start);
  }
  return delay * _speed + FlightTime(chips.size());
}

ChipList ChipMover::AddChip(Vec2 startPos, Vec2 pos, Decimal money, double delay) {
  const ChipList chips = GetListChipFromMoney(money);
  for (ChipItem* chip : chips) chip->GetNode().SetPosition(startPos);
  AnimMoveChip(chips, pos, delay);
  return chips;
}

double ChipMover::FlightTime(size_t chipCount) const {
  return (TIME_BETWEEN_CHIPS * chipCount + TIME_CHIP_MOVE) * _speed;
}

ChipList ChipMover::AddChipAtPosNoAnimMove(Vec2 pos, Decimal money) {
  const ChipList chips = GetListChipFromMoney(money);
  for (size_t i = 0; i < chips.size(); ++i) {
    const Node& chip = chips[i]->GetNode();
    chip.SetPosition(PlaceInStack(pos, i));
    chip.SetLayer(LayerInStack(pos, i));
    chip.SetAlpha(1);
  }
  return chips;
}

void ChipMover::MoveChipsToTargetPos(const ChipList& chips, Vec2 pos, bool isChipWin, double time) {
  // A copy, since `chips` may be the very list that is being emptied.
  const ChipList leaving(chips.rbegin(), chips.rend());
  const double gap = leaving.size() < LARGE_PILE ? TIME_CHIP_MOVE / 5 : time / leaving.size();
  const double flight = 2 * TIME_CHIP_MOVE * _speed;
  double start = 0;
  for (ChipItem* chip : leaving) {
    if (!std::erase(_onTable, chip)) continue;
    Fade(chip->GetNode(), 0, flight / 3).Delay(start + flight * 2 / 3);
    Move(chip->GetNode(), pos, flight).Delay(start).Then([this, chip, isChipWin] {
      chip->SetActive(false);
      if (isChipWin && _cashSound.Passes()) SoundManager::PlayCashSound();
    });
    PlayChipMoveSound(start);
    start += gap * _speed;
  }
}

void ChipMover::Remove(const ChipList& chips) {
  for (ChipItem* chip : ChipList(chips)) {
    if (std::erase(_onTable, chip)) chip->SetActive(false);
  }
}

void ChipMover::Reset() {
  Remove(_onTable);
}

void ChipMover::PlayChipMoveSound(double delay) {
  After(delay, [this] {
    if (_moveSound.Passes()) SoundManager::GetInstance().PlayChipMove();
  });
}

}  // namespace quenby
