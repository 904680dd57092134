/*
 * Gives the trainer's panels guarded showing and hiding, tap and pick handlers that sound first,
 * and the rule lists with their mapping to and from BlackjackTrainerRules. Rules and SetRules
 * mirror each other, so a change to the order of a list must be made in both.
 */
#include "games/blackjack/trainer/panels/trainer_panel.h"

#include <algorithm>
#include <array>

#include "app/sound/sound_manager.h"
#include "app/util/panel_anim.h"

namespace quenby {
namespace {

// The charts' lists offer only the first three.
constexpr std::array DECKS{1, 2, 4, 5, 6, 8};

}  // namespace

void TrainerPanel::Show() {
  // A panel on its way out counts as not open, so it can be called back.
  if (!IsOpen()) Utility::AnimShow(*this);
}

void TrainerPanel::Dismiss() {
  if (IsOpen()) Utility::AnimHide(*this);
}

Button OnTap(View& view, std::string_view button, std::function<void()> handler) {
  return view.OnClick(button, [handler = std::move(handler)] {
    SoundManager::PlayButtonTapSound();
    handler();
  });
}

void OpenOnClick(View& view, std::string_view button, TrainerPanel& panel) {
  OnTap(view, button, [&panel] { panel.Show(); });
}

Dropdown OnPick(View& view, std::string_view list, std::function<void()> handler) {
  // A tap on the list itself just sounds here; the handler waits for a pick.
  const Button button = OnTap(view, list, [] {});
  button.On("picked", view, [handler = std::move(handler)] {
    SoundManager::PlayButtonTapSound();
    handler();
  });
  return Dropdown(button);
}

TrainerRuleSelectors::TrainerRuleSelectors(Node node, std::function<void()> onPick)
    : View(node),
      _decks(OnPick(*this, "decks", onPick)),
      _soft17(OnPick(*this, "soft17", onPick)),
      _double(OnPick(*this, "doubleAfterSplit", onPick)),
      _surrender(OnPick(*this, "surrenderRule", onPick)),
      _peek(OnPick(*this, "peek", onPick)) {}

BlackjackTrainerRules TrainerRuleSelectors::Rules() const {
  // In the lists for the true-or-false rules, item 0 stands for true. An index outside DECKS makes
  // at throw.
  return {.deck = DECKS.at(_decks.Index()),
          .hit17 = _soft17.Index() == 0,
          .allowDouble = _double.Index() == 0,
          .surrenderKind = static_cast<SurrenderKind>(_surrender.Index()),
          .peekBlackjack = _peek.Index() == 0};
}

void TrainerRuleSelectors::SetRules(const BlackjackTrainerRules& rules) {
  const int position = std::ranges::find(DECKS, rules.deck) - DECKS.begin();
  // 8 decks is at position 5, and a list with three active items cuts that to 2, which reads back
  // as 4. A count missing from DECKS also lands on the last item.
  _decks.SetIndex(std::min(position, _decks.Get("activeCount").AsInt() - 1));
  _soft17.SetIndex(!rules.hit17);
  _double.SetIndex(!rules.allowDouble);
  _surrender.SetIndex(static_cast<int>(rules.surrenderKind));
  _peek.SetIndex(!rules.peekBlackjack);
}

}  // namespace quenby
