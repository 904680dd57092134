#include "games/poker_players/shared/emoticons.h"

#include <array>

#include "engine/core/random.h"

namespace quenby {
namespace EmoticonHolder {
namespace {

using List = std::vector<std::string_view>;

// In the order of EmoticonType: the six action stickers, the eight feelings, then the answers to
// the human's fold and all-in and the look of one who is about to act.
const std::array<List, 17> FACES{{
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

// The same moods said in a word or two, in the same order.
const std::array<List, 17> PHRASES{{
    {"I'm out", "Not this one", "Too rich"},
    {"I'll see that", "Call", "Count me in"},
    {"Check", "Your move", "Pass"},
    {"Bet's on", "Try this", "Pay to see"},
    {"Raise!", "And more", "Up it goes"},
    {"All in!", "Everything", "Here goes"},
    {"Lovely!", "Yes!", "Ha ha!"},
    {"Fair play", "Respect", "Nice one"},
    {"Uh-oh", "Oh dear", "Gulp"},
    {"Whoa!", "Really?", "No way!"},
    {"Sigh…", "Not again", "Oh well"},
    {"Ugh", "Pfft", "Please…"},
    {"Grr!", "Come on!", "Seriously?"},
    {"Hmm…", "Interesting", "Go on…"},
    {"Scared?", "Wise choice", "Bye now"},
    {"Brave!", "Bold move", "Bluffing?"},
    {"Let me think", "Hmm, hmm", "One moment"},
}};

const List NONE_LIST;

const List& From(const std::array<List, 17>& catalogue, EmoticonType type) {
  const auto index = static_cast<size_t>(type);
  return index < catalogue.size() ? catalogue[index] : NONE_LIST;
}

}  // namespace

const List& ListOf(EmoticonType type, Catalogue catalogue) {
  return From(catalogue == Catalogue::PHRASES ? PHRASES : FACES, type);
}

std::string GetEmoticonSprite(EmoticonType type, Catalogue catalogue) {
  const List& list = ListOf(type, catalogue);
  if (list.empty()) return {};
  return std::string(list[Random::Range(0, static_cast<int>(list.size()))]);
}

Catalogue DrawCatalogue(bool hasPhrases) {
  return hasPhrases && Random::Range(0, 100) % 2 == 1 ? Catalogue::PHRASES : Catalogue::FACES;
}

}  // namespace EmoticonHolder

EmoticonPlayer::EmoticonPlayer(Node node)
    : View(node), _hasPhrases(node.Get("hasPhrases").AsBool()) {
  SetActive(false);
}

void EmoticonPlayer::Show(EmoticonType type) {
  const EmoticonHolder::Catalogue catalogue = EmoticonHolder::DrawCatalogue(_hasPhrases);
  const std::string sprite = EmoticonHolder::GetEmoticonSprite(type, catalogue);
  if (sprite.empty()) return Dismiss();
  GetNode().Set("phrase", catalogue == EmoticonHolder::Catalogue::PHRASES);
  _image.SetText(sprite);
  _life.Stop();
  // The bubble shows, at its full size, a moment after it is asked for; its lifetime counts from
  // the asking.
  _appear = AfterIdle(APPEAR_DELAY, [this] { SetActive(true); });
  // On real time, so that a picture lasts as long whatever the table's speed does to the clock.
  _life = AfterIdle(_lifeTime, [this] { Dismiss(); });
}

void EmoticonPlayer::Dismiss() {
  _appear.Stop();
  _life.Stop();
  SetActive(false);
}

}  // namespace quenby
