/*
 * Runs an endless wave over the node's letters: enabling gathers the children named "letter" and
 * starts a coroutine that lifts and drops them in turn, rests and repeats.
 */
#include "app/widgets/text_jump.h"

#include <utility>

namespace quenby {
namespace {

constexpr double CHAR_JUMP_TIME = 0.15;
constexpr double INTERVAL_BETWEEN_CHAR = 0.1;
constexpr double INTERVAL_BETWEEN_EACH_JUMP = 1;

}  // namespace

void TextJump::OnEnable() {
  StopAll();
  // Leaving before the exchange below keeps the longer first wait for a showing that is really
  // visible.
  if (!GetNode().IsShown()) return;
  std::vector<Node> letters = GetNode().Children();
  std::erase_if(letters, [](const Node& child) { return child.Name() != "letter"; });
  // The first showing rests a round's pause before the letters hop; a later one only a moment.
  const double firstWait =
      std::exchange(_hoppedBefore, true) ? 0.1 : 0.1 + INTERVAL_BETWEEN_EACH_JUMP;
  Hop(std::move(letters), firstWait);
}

Sequence TextJump::Hop(std::vector<Node> letters, double firstWait) {
  const Vec2 top{0, GetNode().Get("jumpHeight").AsDouble()};
  for (const Node& letter : letters) letter.SetOffset({});
  co_await WaitIdle(firstWait);
  while (true) {
    for (const Node& letter : letters) {
      Shift(letter, top, CHAR_JUMP_TIME).Idle();
      co_await WaitIdle(INTERVAL_BETWEEN_CHAR);
      Shift(letter, {}, CHAR_JUMP_TIME).SetEase(Ease::InQuad).Idle();
    }
    // Five letters rest 0.1 x 5 + 1 = 1.5 seconds; with no letters the loop still waits a second
    // each round.
    co_await WaitIdle(INTERVAL_BETWEEN_CHAR * letters.size() + INTERVAL_BETWEEN_EACH_JUMP);
  }
}

}  // namespace quenby
