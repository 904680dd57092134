/*
 * Shows a message by scaling it up, typing it out or erasing it from both ends. The calls that
 * start an effect stop the running sequences first, then set the label or hand over to Type or
 * Erase, coroutines that move on once a frame by the clock's frame time.
 */
#include "app/widgets/rich_text_item.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "app/sound/sound_manager.h"
#include "app/widgets/letters.h"
#include "engine/core/clock.h"

namespace quenby {
namespace {

constexpr double LETTERS_PER_SECOND = 20;
constexpr double KEY_SOUND_INTERVAL = 0.05;
// Three frames make 0.05 s only up to the clock's rounding, which must not count as more.
constexpr double CLOCK_ROUNDING = 1e-9;

std::string Join(const std::vector<std::string>& letters, size_t from, size_t to) {
  return std::accumulate(letters.begin() + from, letters.begin() + to, std::string());
}

}  // namespace

void RichTextItem::ShowCustom(std::string_view customRank) {
  StopSequences();
  SetActive(true);
  _label.SetText(customRank);
  _label.SetScale(0);
  Scale(_label, 1, 0.75 * _speed).SetEase(Ease::OutBack);
}

void RichTextItem::Retext(std::string_view text) {
  if (!IsActive() || _label.GetText().empty()) return ShowCustom(text);
  StopSequences();
  _label.SetText(text);
}

Sequence RichTextItem::ShowCustomTextAnim1(std::string customText, double speedFactor) {
  StopSequences();
  SetActive(true);
  _label.SetText("");
  return Type(std::move(customText), speedFactor);
}

Sequence RichTextItem::ShowNotQualified(double speedFactor) {
  return ShowCustomTextAnim1("Dealer not qualified", speedFactor);
}

Sequence RichTextItem::AnimDismiss1(double speedFactor) {
  StopSequences();
  return Erase(speedFactor);
}

// The text comes by value because the coroutine still reads it after the caller's own string may
// be gone.
Sequence RichTextItem::Type(std::string text, double speedFactor) {
  co_await NextFrame();
  const auto letters = SplitLetters(text);
  double lastKey = Clock::Time();
  // The key sounds in every frame that still has letters to type, the one that types the last
  // letter included.
  for (double typed = 0, shown = 0; shown < letters.size();) {
    if (Clock::Time() - lastKey > KEY_SOUND_INTERVAL + CLOCK_ROUNDING) {
      SoundManager::GetInstance().PlaySoundEffect(AudioName::KEYBOARD_TYPING);
      lastKey = Clock::Time();
    }
    // The fraction carries over between frames: at 60 frames a second and both factors 1, each
    // adds a third, so a letter appears about every third frame.
    typed += LettersThisFrame(speedFactor);
    shown = std::min(std::floor(typed), static_cast<double>(letters.size()));
    // SplitLetters drops the markup, so the message is plain while it is typed and gets its markup
    // back with the last letter.
    _label.SetText(shown < letters.size() ? Join(letters, 0, static_cast<size_t>(shown)) : text);
    co_await NextFrame();
  }
  _label.SetText(text);
}

Sequence RichTextItem::Erase(double speedFactor) {
  co_await NextFrame();
  const auto letters = SplitLetters(_label.GetText());
  for (double erased = LettersThisFrame(speedFactor);; erased += LettersThisFrame(speedFactor)) {
    const auto atEachEnd = static_cast<size_t>(erased);
    // Stops before the two ends meet, which also keeps Join's range valid: of 5 letters, 2 off
    // each end leave the middle one, and 3 end the loop.
    if (2 * atEachEnd >= letters.size()) break;
    _label.SetText(Join(letters, atEachEnd, letters.size() - atEachEnd));
    co_await NextFrame();
  }
  _label.SetText("");
  if (letters.empty()) Dissmiss();
}

// _speed stretches durations, so it divides here: at 0.5, with a speedFactor of 1, 40 letters pass
// in a second.
double RichTextItem::LettersThisFrame(double speedFactor) const {
  return Clock::DeltaTime() * LETTERS_PER_SECOND * speedFactor / _speed;
}

}  // namespace quenby
