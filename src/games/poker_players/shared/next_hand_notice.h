// The settings that a poker table reads as it deals hold for the whole hand. A change made during
// a hand waits for the next one, and the player is told so once, as he closes the settings.
#pragma once

#include <utility>
#include <vector>

namespace quenby {

class NextHandNotice {
 public:
  // The values of those settings, in any fixed order.
  using Choices = std::vector<int>;

  // The hand is dealt with these.
  void Dealt(Choices choices) { _seen = std::move(choices); }
  // Whether closing the settings now should tell the player that his change waits: a hand is
  // being played, and they differ from what was dealt or from what he was told of last.
  bool OnClosed(bool playing, const Choices& now) {
    const bool changed = now != _seen;
    _seen = now;
    return playing && changed;
  }

 private:
  Choices _seen;
};

}  // namespace quenby
