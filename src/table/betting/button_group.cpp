/*
 * Holds the choices now on the bar and turns a tapped place back into the choice that stands
 * there. Every group is put up by the first Show, which wipes what the last one left: deafness,
 * light, blinking and hint. Anything that dims, lights or fades a group is therefore set after it,
 * as ShowDeaf does. A tap goes through OnTap, which tests the cost, takes the group down and runs
 * the action.
 */
#include "table/betting/button_group.h"

#include <algorithm>
#include <ranges>

#include "app/sound/sound_manager.h"
#include "app/text/money_text.h"
#include "engine/core/log.h"

namespace quenby {
namespace {

// Whether a list of names apart by spaces holds this one.
bool Names(std::string_view names, std::string_view name) {
  // Whole words are compared, so "bet" is not found in "bet4 bet2".
  for (const auto word : names | std::views::split(' ')) {
    if (std::string_view(word.begin(), word.end()) == name) return true;
  }
  return false;
}

}  // namespace

Choice Choice::Main(std::string name, std::string caption, std::function<void()> action) {
  return {std::move(name), std::move(caption), std::move(action), Look::Main};
}

// The cost goes both into the caption and into the field that OnTap tests, so the button names the
// very amount that is checked.
Choice Choice::Bet(std::string name, const std::string& caption, Decimal cost,
                   std::function<void()> action) {
  // Half a stake, as insurance is, says its half: the button must not promise less than it takes.
  return {std::move(name), caption + " " + Utility::ConvertMoneyExact(cost), std::move(action),
          Look::Main, cost};
}

Choice Choice::Check(std::function<void()> action) {
  return {"check", "Check", std::move(action)};
}

Choice Choice::Fold(std::function<void()> action) {
  return {"fold", "Fold", std::move(action), Look::Fold};
}

ButtonGroup::ButtonGroup(Node node, std::function<bool(Decimal)> canAfford)
    : View(node), _canAfford(std::move(canAfford)) {
  node.On("tapped", *this, [this](const Value::List& arguments) { OnTap(arguments[0].AsInt()); });
}

// The order is turned round so that an index in _choices is the place that OnTap receives: of
// Fold, Check and Bet, Bet is place 0.
void ButtonGroup::Show(std::vector<Choice> choices) {
  // The bar counts its places from the right.
  _choices.assign(choices.rbegin(), choices.rend());
  Value::List places;
  for (const Choice& choice : _choices) {
    places.push_back(Value::Map{{"name", choice.name},
                                {"caption", choice.caption},
                                {"main", choice.look == Choice::Look::Main},
                                {"fold", choice.look == Choice::Look::Fold}});
  }
  GetNode().Set("choices", places);
  GetNode().Set("deaf", false);
  GetNode().Set("lit", "");
  GetNode().Set("blink", "");
  _isDeaf = false;
  // A FadeAway still under way would otherwise end by hiding this new group.
  _fade.Stop();
  GetNode().SetAlpha(1);
  // A button that is coming up goes on doing so while it is still offered.
  std::erase_if(_buttonFades, [this](const auto& fade) {
    const bool isOffered = std::ranges::any_of(
        _choices, [&](const Choice& choice) { return choice.name == fade.first; });
    // The tween writes into this entry, so it is stopped before the entry is erased.
    if (!isOffered) fade.second.tween.Stop();
    return !isOffered;
  });
  ShowFadeLevels();
  ShowHint("");
}

void ButtonGroup::Show(const ButtonSlots& slots, std::vector<Choice> choices) {
  // Gaps have no name, so an empty name below means that the place is still free.
  std::vector<Choice> places(slots.size(), Choice::Gap());
  for (Choice& choice : choices) {
    const auto slot = std::ranges::find_if(
        slots, [&](std::string_view names) { return Names(names, choice.name); });
    // A choice without a place, or whose place is taken, is left out; the first to claim a place
    // keeps it.
    if (!Expect(slot != slots.end(), "a choice has no place among the buttons: " + choice.name) ||
        !Expect(places[slot - slots.begin()].name.empty(), "two choices share a place")) {
      continue;
    }
    places[slot - slots.begin()] = std::move(choice);
  }
  Show(std::move(places));
}

void ButtonGroup::ShowHint(std::string_view names) {
  GetNode().Set("hint", names);
}

void ButtonGroup::ShowAnswer(const ButtonSlots& slots, std::vector<Choice> choices,
                             std::string_view names, std::string_view lit, double litLevel) {
  ShowDeaf(slots, std::move(choices), lit, names, DIMMED, litLevel);
}

void ButtonGroup::ShowDimmed(const ButtonSlots& slots, std::vector<Choice> choices,
                             std::string_view lit, double dimmed, double litLevel) {
  ShowDeaf(slots, std::move(choices), lit, "", dimmed, litLevel);
}

// Must follow Show, which sets the alpha back to 1.
void ButtonGroup::FadeIn(double seconds) {
  GetNode().SetAlpha(0);
  _fade = Fade(GetNode(), 1, seconds).SetEase(Ease::Linear);
}

void ButtonGroup::FadeIn(std::string_view name, double seconds, double delay) {
  ButtonFade& fade = _buttonFades[std::string(name)];
  fade.tween.Stop();
  fade.level = 0;
  ShowFadeLevels();
  // The callback keeps a reference to the map's entry, which stays valid while other buttons are
  // added.
  fade.tween = Animate(0, 1, seconds,
                       [this, &fade](double level) {
                         fade.level = level;
                         ShowFadeLevels();
                       })
                   .SetEase(Ease::Linear)
                   .Delay(delay);
}

void ButtonGroup::FadeAway(double seconds) {
  GetNode().SetAlpha(0);
  GetNode().Set("deaf", true);
  _isDeaf = true;
  // The group is already clear, so this fade only measures the time until HideAll.
  _fade = Fade(GetNode(), 0, seconds).Then([this] { HideAll(); });
}

void ButtonGroup::ShowFadeLevels() {
  Value::Map levels;
  for (const auto& [name, fade] : _buttonFades) levels.emplace_back(name, fade.level);
  GetNode().Set("fadeLevels", levels);
}

void ButtonGroup::ShowDeaf(const ButtonSlots& slots, std::vector<Choice> choices,
                           std::string_view lit, std::string_view blink, double dimmed,
                           double litLevel) {
  // Comes first, since it clears the deafness, light and blinking set below.
  Show(slots, std::move(choices));
  GetNode().Set("dimmed", dimmed);
  GetNode().Set("litLevel", litLevel);
  GetNode().Set("deaf", true);
  GetNode().Set("lit", lit);
  GetNode().Set("blink", blink);
  _isDeaf = true;
}

bool ButtonGroup::Offers(std::string_view name) const {
  return !_isDeaf && std::ranges::any_of(_choices, [&](const Choice& choice) {
    return choice.action && choice.name == name;
  });
}

void ButtonGroup::OnTap(size_t place) {
  // A negative place becomes a huge size_t and is turned away here too.
  if (_isDeaf || place >= _choices.size()) return;
  // A copy, as HideAll empties the list before the action runs.
  const Choice choice = _choices[place];
  const bool heard = !choice.silent;
  if (heard && !choice.heardWhenTaken) SoundManager::PlayButtonTapSound();
  if (choice.cost > 0 && !_canAfford(choice.cost)) return;
  if (heard && choice.heardWhenTaken) SoundManager::PlayButtonTapSound();
  // Taken down before the action, so that a group which the action shows is not wiped.
  if (!choice.staysAtTap) HideAll();
  choice.action();
}

}  // namespace quenby
