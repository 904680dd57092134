#include "games/poker_players/shared/emoticons.h"

#include <array>

#include "engine/core/random.h"

namespace quenby {
namespace EmoticonHolder {
namespace {

using List = std::vector<std::string_view>;

// In the order of EmoticonType: the six action stickers, the eight feelings, then the answers to
// the human's fold and all-in and the look of one who is about to act.
const std::array<List, 17> LISTS{{
    {"🙅", "🏳", "😴", "👋"},
    {"🤝", "👌", "🙂"},
    {"✋", "🤔", "😐"},
    {"💰", "😏", "🎯"},
    {"📈", "🔥", "😎"},
    {"🚀", "💥", "🤑"},
    {"😄", "😂", "🥳", "😁"},
    {"😌", "👍", "🙏"},
    {"😨", "😱", "😰"},
    {"😮", "😲", "🤯"},
    {"😢", "😞", "😔"},
    {"🤢", "😒", "🙄"},
    {"😠", "😤", "😡"},
    {"🧐", "🤨", "👀"},
    {"😏", "🙌", "😅"},
    {"😳", "😬", "🙈"},
    {"🤔", "💭", "⏳"},
}};

const List NONE_LIST;

}  // namespace

const List& ListOf(EmoticonType type) {
  const auto index = static_cast<size_t>(type);
  return index < LISTS.size() ? LISTS[index] : NONE_LIST;
}

std::string GetEmoticonSprite(EmoticonType type) {
  const List& list = ListOf(type);
  if (list.empty()) return {};
  return std::string(list[Random::Range(0, static_cast<int>(list.size()))]);
}

}  // namespace EmoticonHolder

EmoticonPlayer::EmoticonPlayer(Node node) : View(node) {
  SetActive(false);
}

void EmoticonPlayer::Show(EmoticonType type) {
  const std::string sprite = EmoticonHolder::GetEmoticonSprite(type);
  if (sprite.empty()) return Dismiss();
  _image.SetText(sprite);
  _life.Stop();
  SetActive(true);
  GetNode().SetScale(0.4);
  Scale(GetNode(), 1, 0.18).SetEase(Ease::OutBack).Realtime().Idle();
  // On real time, so that a picture lasts as long whatever the table's speed does to the clock.
  _life = AfterIdle(_lifeTime, [this] { SetActive(false); });
}

void EmoticonPlayer::Dismiss() {
  _life.Stop();
  SetActive(false);
}

}  // namespace quenby
