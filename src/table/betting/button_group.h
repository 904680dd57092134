// The buttons that the player may tap now (QML: ActionBar). A tap takes the whole group away before
// its action runs, so nothing is decided twice, unless its choice stays at its tap; a choice that
// costs chips is refused, with the group left standing, unless the bankroll covers it.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/decimal.h"
#include "engine/ui/view.h"

namespace quenby {

struct Choice {
  // Main is brass. Fold is red, and stands clear of the places that other buttons use.
  enum class Look { Plain, Main, Fold };

  std::string name;  // Of the control; also what a hint points at.
  std::string caption;
  std::function<void()> action;
  Look look = Look::Plain;
  Decimal cost = 0;
  // A tap on it makes no sound, where the table's own sound, or none, answers it.
  bool silent = false;
  // Its tap is heard only once the bankroll covers its cost: a refused one is silent.
  bool heardWhenTaken = false;
  // The group stands on after its tap, until the table takes it away; the table then ignores a
  // second tap itself.
  bool staysAtTap = false;

  static Choice Main(std::string name, std::string caption, std::function<void()> action);
  // The main button of a bet, with its cost after the caption.
  static Choice Bet(std::string name, const std::string& caption, Decimal cost,
                    std::function<void()> action);
  static Choice Check(std::function<void()> action);
  static Choice Fold(std::function<void()> action);
  // An empty place, which lets the buttons to its left stay where they usually are.
  static Choice Gap() { return {}; }
};

// The places that a round's decisions keep, from left to right, so the main one comes last. A place
// lists the names that may stand in it, such as "bet4 bet2 bet1", and stays empty while none of
// them is offered: a button never moves because another has come or gone.
using ButtonSlots = std::vector<std::string_view>;

class ButtonGroup : public View {
 public:
  // `canAfford` tells the player when the answer is no.
  ButtonGroup(Node node, std::function<bool(Decimal)> canAfford);

  // Up to six, from left to right, so the main one comes last.
  void Show(std::vector<Choice> choices);
  // Each in the place that names it.
  void Show(const ButtonSlots& slots, std::vector<Choice> choices);
  void HideAll() { Show({}); }
  // Whether a button of this name is shown and takes taps.
  bool Offers(std::string_view name) const;
  // Bounces a mark over each named button, such as "bet" or "bet3 bet4", until the group changes;
  // "" removes them.
  void ShowHint(std::string_view names);
  // How far dimmed buttons stand, unless a table asks for another strength.
  static constexpr double DIMMED = 0.35;

  // Shows these choices dimmed and deaf to taps, with the named ones flashing, until the group
  // changes: the answer the player missed. Those named in `lit` stay lit at `litLevel`.
  void ShowAnswer(const ButtonSlots& slots, std::vector<Choice> choices, std::string_view names,
                  std::string_view lit = "", double litLevel = 1);
  // Shows these choices dimmed and deaf to taps but for the named ones, which stay lit at
  // `litLevel`, until the group changes: a guess standing while its card turns.
  void ShowDimmed(const ButtonSlots& slots, std::vector<Choice> choices, std::string_view lit = "",
                  double dimmed = DIMMED, double litLevel = 1);
  // Lets the group that was just shown come up from clear over this time, whatever the table's
  // speed. It may be tapped meanwhile.
  void FadeIn(double seconds);
  // The same for the one button of this name, which joins the others as they stand; with a
  // delay it stands clear until then. Several may come up in turn, and each goes on coming up
  // while it is offered.
  void FadeIn(std::string_view name, double seconds, double delay = 0);
  // Takes the group away over this time: clear and deaf to taps at once, and gone at its end
  // unless another group is shown first.
  void FadeAway(double seconds);

 private:
  void ShowDeaf(const ButtonSlots& slots, std::vector<Choice> choices, std::string_view lit,
                std::string_view blink, double dimmed, double litLevel = 1);
  void OnTap(size_t place);
  void ShowFadeLevels();

  std::function<bool(Decimal)> _canAfford;
  std::vector<Choice> _choices;
  bool _isDeaf = false;
  Tween _fade;
  // Each button that is coming up, and how far it has come.
  struct ButtonFade {
    Tween tween;
    double level = 0;
  };
  std::map<std::string, ButtonFade, std::less<>> _buttonFades;
};

}  // namespace quenby
