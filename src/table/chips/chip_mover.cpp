#include "table/chips/chip_mover.h"

#include <algorithm>
#include <array>
#include <ranges>

#include "app/sound/sound_manager.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"

namespace quenby {
namespace {

constexpr double CHIP_HEIGHT = 12;
// Chips laid by hand never sit quite square on one another.
constexpr std::array<double, ChipMover::MAX_CHIP_PER_POS> CHIP_SHIFT{0, 3, -2, 2, -3, 1};
// Where the stacks of a pile stand, by how many there are: one in the middle; two side by side, the
// later a little nearer; three as one behind with one before it on each side.
using Stacks = std::array<Vec2, 3>;
constexpr std::array<Stacks, 3> PILES{Stacks{Vec2{0, 0}}, Stacks{Vec2{-20, 4}, Vec2{20, -6}},
                                      Stacks{Vec2{0, 8}, Vec2{-30, -8}, Vec2{30, -8}}};
constexpr double TIME_CHIP_MOVE = 0.3;
constexpr double TIME_BETWEEN_CHIPS = 0.07;
constexpr double TIME_FADE = 0.1;
constexpr size_t LARGE_PILE = 24;
constexpr double FLYING_LAYER = 10'000;

struct PilePlace {
  Vec2 stack;  // Where the bottom chip of its stack lies.
  size_t level;
};

// The stacks of a pile stand about as high as one another.
PilePlace PlaceOf(size_t index, size_t count) {
  const size_t stacks = std::clamp<size_t>(
      (count + ChipMover::MAX_CHIP_PER_POS - 1) / ChipMover::MAX_CHIP_PER_POS, 1, PILES.size());
  const size_t height = (count + stacks - 1) / stacks;
  const size_t stack = std::min(index / height, stacks - 1);
  return {PILES[stacks - 1][stack], index - stack * height};
}

// Nearer stacks cover farther ones, and a chip the one below it.
double LayerInPile(Vec2 pos, size_t index, size_t count) {
  return -(pos.y + PlaceOf(index, count).stack.y) + 0.01 * index;
}

}  // namespace

bool ChipMover::Throttle::Passes() {
  if (Clock::RealTime() - lastTime <= gap - Random::Range(0.0, spread)) return false;
  lastTime = Clock::RealTime();
  return true;
}

std::vector<Decimal> ChipMover::SplitMoney(Decimal money, size_t most) {
  std::vector<Decimal> chips;
  Decimal left = money.Round();
  for (const Decimal chip : LIST_CHIP_BET_AMOUNT | std::views::reverse) {
    for (; chip <= left && chips.size() < most; left -= chip) chips.push_back(chip);
  }
  return chips;
}

Vec2 ChipMover::PlaceInPile(size_t index, size_t count) {
  const auto [stack, level] = PlaceOf(index, count);
  return stack + Vec2{CHIP_SHIFT[level % CHIP_SHIFT.size()], CHIP_HEIGHT * level};
}

ChipItem& ChipMover::GetChip(Decimal money) {
  const auto free = std::ranges::find_if_not(_listChip, &ChipItem::IsActive);
  ChipItem& chip =
      free != _listChip.end() ? **free : *_listChip.emplace_back(&ChipItem::Create(GetNode()));
  chip.UpdateChip(money);
  chip.GetNode().SetScale(GetNode().Get("chipScale").AsDouble());
  chip.GetNode().SetAlpha(0);
  chip.SetActive(true);
  _onTable.push_back(&chip);
  return chip;
}

ChipList ChipMover::GetListChipFromMoney(Decimal money, size_t most) {
  ChipList chips;
  for (const Decimal amount : SplitMoney(money, most)) chips.push_back(&GetChip(amount));
  return chips;
}

double ChipMover::AnimMoveChip(const ChipList& chips, Vec2 pos, double delay) {
  for (size_t i = 0; i < chips.size(); ++i) {
    const Node chip = chips[i]->GetNode();
    const double start = (delay + TIME_BETWEEN_CHIPS * i) * _speed;
    chip.SetLayer(FLYING_LAYER + i);
    Fade(chip, 1, TIME_FADE * _speed).Delay(start);
    const double layer = LayerInPile(pos, i, chips.size());
    Move(chip, pos + PlaceInPile(i, chips.size()), TIME_CHIP_MOVE * _speed)
        .Delay(start)
        .Then([chip, layer] { chip.SetLayer(layer); });
    PlayChipMoveSound(start);
  }
  return delay * _speed + FlightTime(chips.size());
}

ChipList ChipMover::AddChip(Vec2 startPos, Vec2 pos, Decimal money, double delay, size_t most) {
  const ChipList chips = GetListChipFromMoney(money, most);
  for (ChipItem* chip : chips) chip->GetNode().SetPosition(startPos);
  AnimMoveChip(chips, pos, delay);
  return chips;
}

double ChipMover::FlightTime(size_t chipCount) const {
  return (TIME_BETWEEN_CHIPS * chipCount + TIME_CHIP_MOVE) * _speed;
}

ChipList ChipMover::AddChipAtPosNoAnimMove(Vec2 pos, Decimal money, size_t most) {
  const ChipList chips = GetListChipFromMoney(money, most);
  for (size_t i = 0; i < chips.size(); ++i) {
    const Node& chip = chips[i]->GetNode();
    chip.SetPosition(pos + PlaceInPile(i, chips.size()));
    chip.SetLayer(LayerInPile(pos, i, chips.size()));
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
