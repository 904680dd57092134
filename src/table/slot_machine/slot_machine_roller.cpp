#include "table/slot_machine/slot_machine_roller.h"

#include <algorithm>
#include <cmath>

#include "app/info/loading_spinner.h"
#include "app/sound/sound_manager.h"
#include "engine/core/random.h"

namespace quenby {
namespace {

constexpr int SYMBOLS_PER_SPIN = 100;
constexpr int FRESH_FILLER_EVERY = 17;
constexpr double TIME_SPIN = 3.5;

// Never the apple or the logo.
std::string RandomFiller() {
  using enum SlotMachineSlotItemType;
  const int symbol = Random::Range(static_cast<int>(TWO_STAR), static_cast<int>(LOGO));
  return SlotMachineSpriteHolder::GetSpriteOfType(static_cast<SlotMachineSlotItemType>(symbol));
}

}  // namespace

std::string SlotMachineSpriteHolder::GetSpriteOfType(SlotMachineSlotItemType type) {
  static constexpr std::array NAMES{"apple",     "lemon",  "watermelon", "orange",  "seven",
                                    "raspberry", "clover", "bell",       "diamond", "logo"};
  return std::string("Slot/") + NAMES[static_cast<int>(type)];
}

SlotMachineRoller::SlotMachineRoller(Node node) : View(node) {
  for (int reel = 0; reel < SLOT_REELS; ++reel) {
    _strips[reel].resize(SYMBOLS_PER_SPIN + SLOT_ROWS);
    std::ranges::generate(_strips[reel], RandomFiller);
    _reels[reel].Set("symbols", _strips[reel]);
  }
  InitFirstStart();
}

// A frame to begin, a frame for each seven symbols of a strip, one for the rest and one to place
// the strips.
Sequence SlotMachineRoller::InitFirstStart() {
  constexpr int SYMBOLS_A_FRAME = 7;
  LoadingSpinner::Show();
  co_await NextFrame();
  for (int built = 0; built < SYMBOLS_PER_SPIN; built += SYMBOLS_A_FRAME) co_await NextFrame();
  co_await NextFrame();
  LoadingSpinner::Hide();
}

// The strips take the result at their head and a few fresh fillers, a frame for each filler place,
// before the first reel starts.
Sequence SlotMachineRoller::AnimSpin(SlotWindow result) {
  co_await NextFrame();
  for (int reel = 0; reel < SLOT_REELS; ++reel) Prepare(reel, result[reel]);
  for (int index = SLOT_ROWS; index < SYMBOLS_PER_SPIN; index += FRESH_FILLER_EVERY) {
    for (std::vector<std::string>& strip : _strips) strip[index] = RandomFiller();
    co_await NextFrame();
  }
  SoundManager::GetInstance().PlaySoundEffect(AudioName::SLOT_MACHINE_SPIN);
  co_await NextFrame();

  Shake(_leftArrow);
  Roll(0);
  co_await Wait(Random::Range(0.15, 0.55));
  Roll(1);
  co_await Wait(Random::Range(0.15, 0.55));
  Shake(_rightArrow);
  Roll(2);
  co_await Wait(TIME_SPIN);
}

// What the reel shows now moves to the strip's far end, so the roll starts without a jump.
void SlotMachineRoller::Prepare(int reel, const SlotReel& result) {
  std::vector<std::string>& strip = _strips[reel];
  std::copy_n(strip.begin(), SLOT_ROWS, strip.end() - SLOT_ROWS);
  std::ranges::transform(result, strip.begin(), SlotMachineSpriteHolder::GetSpriteOfType);
}

void SlotMachineRoller::Roll(int reel) {
  const Node view = _reels[reel];
  view.Set("position", SYMBOLS_PER_SPIN);
  view.Set("symbols", _strips[reel]);
  Animate(SYMBOLS_PER_SPIN, 0, TIME_SPIN, [view](double position) {
    view.Set("position", position);
  }).SetEase(Ease::InOutCirc);
}

// The arrow chatters against the passing symbols, ever less as the reel runs down.
void SlotMachineRoller::Shake(Node arrow) {
  Animate(1, 0, TIME_SPIN,
          [arrow](double left) { arrow.SetRotation(50 * left * std::sin(150 * left * left)); })
      .SetEase(Ease::InOutCirc)
      .Delay(0.2);
}

}  // namespace quenby
