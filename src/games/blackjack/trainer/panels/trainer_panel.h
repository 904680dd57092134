// What the trainer's panels share: how they come and go, and their lists of rules.
#pragma once

#include <functional>
#include <string_view>

#include "engine/ui/view.h"
#include "games/blackjack/trainer/blackjack_trainer_rules.h"

namespace quenby {

class TrainerPanel : public View {
 public:
  using View::View;

  // Neither of these starts its animation anew for a panel that is already that way.
  virtual void Show();
  virtual void Dismiss();

 private:
  // The box of a panel that is leaving is disabled.
  bool IsOpen() const { return IsActive() && Find("box").IsEnabled(); }
};

// Handles a button's taps, after the tap sound.
Button OnTap(View& view, std::string_view button, std::function<void()> handler);
void OpenOnClick(View& view, std::string_view button, TrainerPanel& panel);
// Handles the player's picks from a TrainerRuleList.
Dropdown OnPick(View& view, std::string_view list, std::function<void()> handler);

// The five lists of a TrainerRuleLists, which hold the rules that they show.
class TrainerRuleSelectors : public View {
 public:
  // Four or more decks, soft 17 hit, double after split, no surrender, and a peek.
  static constexpr BlackjackTrainerRules COMMON{
      .hit17 = true, .allowDouble = true, .peekBlackjack = true};

  explicit TrainerRuleSelectors(
      Node node, std::function<void()> onPick = [] {});

  BlackjackTrainerRules Rules() const;
  // More decks than the list offers are its last item.
  void SetRules(const BlackjackTrainerRules& rules);

 private:
  Dropdown _decks;
  Dropdown _soft17;
  Dropdown _double;
  Dropdown _surrender;
  Dropdown _peek;
};

}  // namespace quenby
