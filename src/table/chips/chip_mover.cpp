#include "table/chips/chip_mover.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <ranges>
#include <set>

#include "app/sound/sound_manager.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"

namespace quenby {
namespace {

// Each chip stands this far above the one below, so that every rim shows.
constexpr double CHIP_RISE = ChipMover::CHIP_RISE;
// A full stack, bottom edge to top, and the baseline that centres it.
constexpr double STACK_HEIGHT =
    ChipMover::CHIP_SIZE + CHIP_RISE * (ChipMover::MAX_CHIP_PER_POS - 1);
constexpr double TIME_CHIP_MOVE = 0.3;
constexpr double TIME_BETWEEN_CHIPS = 0.07;
constexpr double TIME_FADE = 0.1;
// A heap from all over the table leaves within this, whatever the table's pace.
constexpr double TIME_HEAP_LEAVES = 1;
constexpr size_t LARGE_PILE = 24;
// A pile sent to a place leaves together up to this many chips, and a chip at a time above it.
constexpr size_t PILE_TOGETHER = 5;
constexpr double TIME_PILE_PER_CHIP = 0.1;
constexpr double TIME_PILE_MOST = 3.5;
// How long after they set off a few chips counted off together are taken away.
constexpr double TIME_FEW_COUNTED_GONE = 0.5;
// Chips in flight are drawn beneath every chip that lies on the table.
constexpr double FLYING_LAYER = -10'000;

// A gap between one chip and the next is a wait of its own, and like any wait it is over on the
// first frame at or after its time: a gap that falls between frames takes the later one.
double FramesApart(double gap) {
  return std::ceil(gap / Clock::FRAME_TIME - 1e-6) * Clock::FRAME_TIME;
}

// When a chip of a large pile sets off: a count runs down from `last` to 0 over `time`, and each
// chip leaves as soon as the count's whole part reaches its index.
double SteppedStart(size_t index, size_t last, double time) {
  if (index + 1 >= last) return 0;
  return time * static_cast<double>(last - 1 - index) / static_cast<double>(last);
}

}  // namespace

BetPace BetPace::TenthApart() {
  constexpr double GAP = 0.1;
  return {.flight = {.before = Clock::FRAME_TIME,
                     .between = GAP,
                     .after = TIME_CHIP_MOVE - GAP,
                     .throttled = false},
          .restackAtOnce = true,
          .landsApart = true};
}

BetPace BetPace::AllTogether(double flightScale) {
  return {.flight = {.before = 0,
                     .between = 0,
                     .after = flightScale * TIME_CHIP_MOVE,
                     .sounds = false,
                     .flightScale = flightScale}};
}

void ChipMover::Throttle::Draw() const {
  if (spread > 0) Random::Range(0.0, spread);
}

bool ChipMover::Throttle::Passes() {
  const double since = Clock::RealTime() - lastTime;
  // An even gap takes no draw, and is counted in whole frames.
  const double half = Clock::FRAME_TIME / 2;
  const bool passes = spread > 0    ? since > gap - Random::Range(0.0, spread)
                      : passesAtGap ? since > gap - half
                                    : since > gap + half;
  if (!passes) return false;
  lastTime = Clock::RealTime();
  return true;
}

std::vector<Decimal> ChipMover::SplitMoney(Decimal money, size_t most,
                                           std::span<const Decimal> ladder) {
  std::vector<Decimal> chips;
  Decimal left = money.Round();
  for (const Decimal chip : ladder | std::views::reverse) {
    for (; chip <= left && chips.size() < most; left -= chip) chips.push_back(chip);
  }
  return chips;
}

std::vector<size_t> ChipMover::PileHeights(size_t count) {
  if (count == 0) return {};
  const size_t stacks = std::min((count + MAX_CHIP_PER_POS - 1) / MAX_CHIP_PER_POS, MAX_STACKS);
  std::vector<size_t> heights(stacks, count / stacks);
  for (size_t i = 0; i < count % stacks; ++i) ++heights[i];
  return heights;
}

double ChipMover::StackHeight(size_t count) {
  return count == 0 ? 0 : CHIP_SIZE + CHIP_RISE * static_cast<double>(count - 1);
}

std::vector<ChipPose> ChipMover::LayRow(Vec2 centre, double room,
                                        const std::vector<size_t>& heights, double largest,
                                        bool shrinkCentred, double gap) {
  const double columns = static_cast<double>(std::max<size_t>(heights.size(), 1));
  const double scale =
      std::clamp((room - gap * (columns - 1)) / (columns * CHIP_SIZE), 0.0, largest);
  const double pitch = CHIP_SIZE * scale + gap;
  const double foot = STACK_HEIGHT * (shrinkCentred ? std::min(scale, 1.0) : 1.0);
  const double bottom = centre.y - foot / 2 + pitch / 2;
  std::vector<ChipPose> poses;
  for (size_t column = 0; column < heights.size(); ++column) {
    const double x = centre.x + pitch * (static_cast<double>(column) - (columns - 1) / 2);
    for (size_t level = 0; level < heights[column]; ++level) {
      const double rise = CHIP_RISE * scale * static_cast<double>(level);
      // A nearer pile covers a farther one, and a chip the one below it.
      poses.push_back({.at = {x, bottom + rise},
                       .scale = scale,
                       .layer = -centre.y + 0.01 * static_cast<double>(level)});
    }
  }
  return poses;
}

ChipItem& ChipMover::GetChip(Decimal money) {
  const auto free = std::ranges::find_if_not(_listChip, &ChipItem::IsActive);
  ChipItem& chip =
      free != _listChip.end() ? **free : *_listChip.emplace_back(&ChipItem::Create(GetNode()));
  chip.UpdateChip(money);
  chip.GetNode().SetAlpha(0);
  chip.GetNode().SetScale(1);
  chip.GetNode().Set("jackpot", false);
  chip.SetActive(true);
  _onTable.push_back(&chip);
  return chip;
}

ChipList ChipMover::GetListChipFromMoney(Decimal money, size_t most) {
  ChipList chips;
  for (const Decimal amount : SplitMoney(money, std::min(most, _mostChips), _ladder)) {
    chips.push_back(&GetChip(amount));
  }
  return chips;
}

double ChipMover::FlyTo(const ChipList& chips, const std::vector<ChipPose>& poses, double delay,
                        const FlightPace& pace, const std::set<const ChipItem*>& unheard) {
  const bool allUnheard =
      std::ranges::all_of(chips, [&](const ChipItem* chip) { return unheard.contains(chip); });
  for (size_t i = 0; i < chips.size() && i < poses.size(); ++i) {
    const Node chip = chips[i]->GetNode();
    const double start =
        pace.before + delay * _speed + FramesApart(pace.between * _speed) * static_cast<double>(i);
    chip.SetLayer(FLYING_LAYER + static_cast<double>(i));
    if (!_laidOut.erase(chips[i])) {
      Fade(chip, 1, TIME_FADE * _speed).Delay(start);
    } else if (delay > 0) {
      Fade(chip, 1, 0).Delay(delay * _speed);
    } else {
      chip.SetAlpha(1);
    }
    const double time = TIME_CHIP_MOVE * pace.flightScale * _speed;
    Scale(chip, poses[i].scale, time).Delay(start);
    const Tween flight = Move(chip, poses[i].at, time).Delay(start);
    if (pace.linear) flight.SetEase(Ease::Linear);
    flight.Then([chip, layer = poses[i].layer] { chip.SetLayer(layer); });
    if (pace.sounds && (i == 0 || !pace.heardOnce)) {
      PlayChipMoveSound(start, pace.throttled,
                        pace.heardOnce ? !allUnheard : !unheard.contains(chips[i]));
    }
  }
  return delay * _speed + FlightTime(chips.size(), pace);
}

void ChipMover::Ride(ChipItem& token, const ChipPose& pose, double delay,
                     const std::optional<FlightPace>& pace) {
  const Node node = token.GetNode();
  if (!pace) {
    node.SetPosition(pose.at);
    node.SetScale(pose.scale);
    return;
  }
  const double start = pace->before + delay * _speed;
  const double time = TIME_CHIP_MOVE * pace->flightScale * _speed;
  Scale(node, pose.scale, time).Delay(start);
  Move(node, pose.at, time).Delay(start);
}

void ChipMover::LayOut(const ChipList& chips, Vec2 from) {
  for (ChipItem* chip : chips) {
    chip->GetNode().SetPosition(from);
    _laidOut.insert(chip);
  }
}

void ChipMover::SetTo(const ChipList& chips, const std::vector<ChipPose>& poses) {
  for (size_t i = 0; i < chips.size() && i < poses.size(); ++i) {
    const Node& chip = chips[i]->GetNode();
    chip.SetPosition(poses[i].at);
    chip.SetScale(poses[i].scale);
    chip.SetLayer(poses[i].layer);
    chip.SetAlpha(1);
  }
}

double ChipMover::SetOneByOne(const ChipList& chips, const std::vector<ChipPose>& poses) {
  SetTo(chips, poses);
  double at = Clock::FRAME_TIME;
  for (size_t i = 0; i < chips.size() && i < poses.size(); ++i) {
    const Node& chip = chips[i]->GetNode();
    chip.SetAlpha(0);
    // A tween, so that a chip taken for something else meanwhile is left alone.
    Fade(chip, 1, 0).Delay(at);
    at += FramesApart(TIME_BETWEEN_CHIPS * _speed);
  }
  return at;
}

ChipList ChipMover::AddChip(Vec2 startPos, Vec2 pos, Decimal money, double delay, size_t most,
                            double room, const FlightPace& pace) {
  const ChipList chips = GetListChipFromMoney(money, most);
  for (ChipItem* chip : chips) chip->GetNode().SetPosition(startPos);
  FlyTo(chips, LayPile(pos, chips.size(), room), delay, pace);
  return chips;
}

void ChipMover::AddChipInto(Vec2 startPos, Vec2 pos, Decimal money) {
  const ChipList chips = TakeOff(AddChip(startPos, pos, money));
  After(FlightTime(chips.size()), [this, chips] { FreeIfOff(chips); });
}

double ChipMover::FlightTime(size_t chipCount, const FlightPace& pace) const {
  return pace.before + FramesApart(pace.between * _speed) * static_cast<double>(chipCount) +
         pace.after * _speed;
}

void ChipMover::SweepTo(const ChipList& chips, Vec2 pos, bool isChipWin, double time,
                        bool everyChipHeard) {
  const ChipList leaving = TakeOff(chips);
  if (leaving.size() < LARGE_PILE) return SendOneByOne(leaving, pos, isChipWin);
  const double span = time * _speed;
  const size_t last = leaving.size() - 1;
  for (size_t top = 0; top < leaving.size(); ++top) {
    const size_t index = last - top;
    const double start = SteppedStart(index, last, span);
    // Every other chip clatters, unless every one does, and rings as it lands.
    const bool even = index % 2 == 0;
    SendOff(leaving[top], pos, start, TIME_CHIP_MOVE * _speed, isChipWin && even, false);
    if (even || everyChipHeard) PlayChipMoveSound(start);
  }
  After(span, [this, leaving] { FreeIfOff(leaving); });
}

double ChipMover::MoveChipsToTargetPos(const ChipList& chips, Vec2 pos, bool isChipWin,
                                       bool heardOnce, bool throttled) {
  const ChipList leaving = TakeOff(chips);
  const double span =
      std::min(TIME_PILE_PER_CHIP * static_cast<double>(chips.size()), TIME_PILE_MOST) * _speed;
  const double flight = TIME_CHIP_MOVE * _speed;
  const bool together = leaving.size() <= PILE_TOGETHER;
  for (size_t top = 0; top < leaving.size(); ++top) {
    const size_t last = leaving.size() - 1;
    const double start = together ? 0 : SteppedStart(last - top, last, span);
    SendOff(leaving[top], pos, start, flight, isChipWin && !together, false, throttled);
    if (!(together && heardOnce) || top == 0) PlayChipMoveSound(start, throttled);
  }
  if (together && isChipWin && !leaving.empty()) {
    After(flight, [this, throttled] { PlayCashSound(throttled); });
  }
  After(span, [this, leaving] { FreeIfOff(leaving); });
  return span;
}

void ChipMover::MoveHeapTo(const ChipList& chips, Vec2 pos, bool isChipWin, bool heapHeard) {
  const ChipList leaving = TakeOff(chips);
  if (leaving.size() < LARGE_PILE) return SendOneByOne(leaving, pos, isChipWin);
  const size_t last = _listChip.size() - 1;
  // Only the first chip to leave in a frame is heard, and rings as it lands.
  std::set<long long> framesHeard;
  for (ChipItem* chip : leaving) {
    const auto made = static_cast<size_t>(std::ranges::find(_listChip, chip) - _listChip.begin());
    const double start = SteppedStart(made, last, TIME_HEAP_LEAVES);
    const long long frame = std::llround(std::ceil(start / Clock::FRAME_TIME - 1e-6));
    const bool first = framesHeard.insert(frame).second;
    SendOff(chip, pos, start, 2 * TIME_CHIP_MOVE * _speed, isChipWin && first);
    if (heapHeard && first) PlayChipMoveSound(start);
  }
}

ChipList ChipMover::TakeOff(const ChipList& chips) {
  // A copy first, since `chips` may be the very list that is being emptied.
  const ChipList topFirst(chips.rbegin(), chips.rend());
  ChipList leaving;
  for (ChipItem* chip : topFirst) {
    // A token made elsewhere that a spot counts as its own leaves with the spot's chips.
    const bool isToken = chip->IsActive() && std::ranges::find(_listChip, chip) == _listChip.end();
    if (std::erase(_onTable, chip) || isToken) leaving.push_back(chip);
  }
  return leaving;
}

void ChipMover::FreeIfOff(const ChipList& chips) {
  for (ChipItem* chip : chips) {
    if (std::ranges::find(_onTable, chip) == _onTable.end()) chip->SetActive(false);
  }
}

void ChipMover::SendOff(ChipItem* chip, Vec2 pos, double start, double flight, bool rings,
                        bool freeOnArrival, bool throttled) {
  Fade(chip->GetNode(), 0, flight / 3).Delay(start + flight * 2 / 3);
  Move(chip->GetNode(), pos, flight)
      .Delay(start)
      .Then([this, chip, rings, freeOnArrival, throttled] {
        if (freeOnArrival) chip->SetActive(false);
        if (rings) PlayCashSound(throttled);
      });
}

void ChipMover::LeaveAtPace(const ChipList& chips, Vec2 pos, bool isChipWin,
                            const FlightPace& pace) {
  const ChipList leaving = TakeOff(chips);
  const bool ringsAsLands = pace.sounds && pace.ringsAsLands;
  for (size_t i = 0; i < leaving.size(); ++i) {
    const double start = pace.before + FramesApart(pace.between * _speed) * static_cast<double>(i);
    SendOff(leaving[i], pos, start, pace.after * _speed, isChipWin && ringsAsLands, true,
            pace.throttled);
    if (!pace.sounds && i > 0) continue;
    PlayChipMoveSound(start, pace.throttled);
    if (isChipWin && !ringsAsLands) {
      After(start, [this, throttled = pace.throttled] { PlayCashSound(throttled); });
    }
  }
}

void ChipMover::SendOneByOne(const ChipList& leaving, Vec2 pos, bool isChipWin, double flight,
                             double gap) {
  double start = 0;
  // Each chip is heard as the next sets off.
  for (ChipItem* chip : leaving) {
    SendOff(chip, pos, start, flight * _speed, isChipWin);
    start += FramesApart(gap * _speed);
    PlayChipMoveSound(start);
  }
}

void ChipMover::ShareOut(const ChipList& chips, Vec2 lower, Vec2 upper, double gap) {
  ChipList leaving = TakeOff(chips);
  std::ranges::reverse(leaving);
  PlayChipMoveSound(0, false);
  for (size_t i = 0; i < leaving.size(); ++i) {
    SendOff(leaving[i], i < leaving.size() / 2 ? lower : upper,
            static_cast<double>(i) * gap * _speed, TIME_CHIP_MOVE * _speed, false);
  }
}

void ChipMover::SpreadTo(const ChipList& chips, Vec2 pos, bool isChipWin, double spread,
                         double flights, bool heard) {
  const ChipList leaving = TakeOff(chips);
  if (leaving.empty()) return;
  // The spread is in seconds already.
  const double gap = spread / static_cast<double>(leaving.size());
  const double flight = flights * TIME_CHIP_MOVE * _speed;
  for (size_t i = 0; i < leaving.size(); ++i) {
    const double start = gap * static_cast<double>(i);
    SendOff(leaving[i], pos, start, flight, heard && isChipWin, true, false);
    if (heard) PlayChipMoveSound(start, false);
  }
}

void ChipMover::SendTogether(const ChipList& chips, Vec2 pos, double flight) {
  for (ChipItem* chip : TakeOff(chips)) SendOff(chip, pos, 0, flight, false);
}

void ChipMover::CountOffTo(const ChipList& chips, Vec2 pos, bool isChipWin, double time) {
  ChipList leaving = TakeOff(chips);
  std::ranges::reverse(leaving);
  const double flight = TIME_CHIP_MOVE * _speed;
  if (leaving.size() <= PILE_TOGETHER) {
    // A few go together and stand where they went until they are taken away.
    for (ChipItem* chip : leaving) Move(chip->GetNode(), pos, flight);
    if (!leaving.empty()) PlayChipMoveSound(0, false);
    After(TIME_FEW_COUNTED_GONE * _speed, [this, leaving] { FreeIfOff(leaving); });
    return;
  }
  // The count's start stands for the last sound of each kind.
  const auto moveSound = std::make_shared<Throttle>(
      Throttle{.gap = 0.2, .spread = 0, .lastTime = Clock::RealTime(), .passesAtGap = true});
  const auto cashSound =
      std::make_shared<Throttle>(Throttle{.gap = 0.1, .spread = 0, .lastTime = Clock::RealTime()});
  const double step = time * _speed / static_cast<double>(leaving.size());
  for (size_t i = 0; i < leaving.size(); ++i) {
    const double start = step * static_cast<double>(i + 1);
    SendOff(leaving[i], pos, start, flight, false);
    After(start, [moveSound] {
      if (moveSound->Passes()) SoundManager::GetInstance().PlayChipMove();
    });
    if (!isChipWin) continue;
    After(start + flight, [this, chip = leaving[i], cashSound] {
      // A chip laid on the table again meanwhile has not come home.
      if (std::ranges::find(_onTable, chip) == _onTable.end() && cashSound->Passes()) {
        SoundManager::PlayCashSound();
      }
    });
  }
}

void ChipMover::Remove(const ChipList& chips) {
  for (ChipItem* chip : ChipList(chips)) {
    _laidOut.erase(chip);
    if (std::erase(_onTable, chip)) chip->SetActive(false);
  }
}

void ChipMover::Reset() {
  Remove(_onTable);
}

void ChipMover::PlayChipMoveSound(double delay, bool throttled, bool audible) {
  After(delay, [this, throttled, audible] {
    if (audible) {
      if (!throttled || _moveSound.Passes()) SoundManager::GetInstance().PlayChipMove();
    } else if (throttled) {
      // The throttle draws from the deck's random numbers: a silent chip still draws, so that the
      // cards dealt after it do not depend on which chips are heard.
      _moveSound.Draw();
    }
  });
}

void ChipMover::PlayCashSound(bool throttled) {
  if (!throttled || _cashSound.Passes()) SoundManager::PlayCashSound();
}

}  // namespace quenby
