#include "games/poker_players/shared/poker_button_bar.h"

#include <algorithm>

#include "app/sound/sound_manager.h"
#include "app/text/money_text.h"

namespace quenby {
namespace {

using enum Stud5Action;

// Every place keeps its button from one turn to the next, whatever else is offered.
const ButtonSlots SLOTS{"fold", "allIn", "cancelRaise", "check call",
                        "bet raise confirmBet restart"};

}  // namespace

// The raise panel.

PokerRaisePanel::PokerRaisePanel(Node node) : View(node) {
  SetActive(false);
  _slider.OnChanged(*this, [this](double) {
    Write();
    SoundManager::GetInstance().PlayChipMove();
  });
  // The slider keeps a step's fraction, which the amount shown and bet leaves out.
  OnClick("raiseMinus", [this] { ChangeSliderValue(SliderValue() - _step); });
  OnClick("raisePlus", [this] { ChangeSliderValue(SliderValue() + _step); });
  for (int share = 0; share < POT_SHARES; ++share) {
    // The slider's own sound is all a share makes.
    _shares[share].OnClick(*this, [this, share] { ChangeSliderValue(PotShare(_pot, share)); });
  }
}

Decimal PokerRaisePanel::PotShare(Decimal pot, int share) {
  return pot * (share + 1) / 4;
}

Decimal PokerRaisePanel::StartingValue(Decimal least, Decimal most, bool rounded) {
  const Decimal whole = least.Truncate();
  if (!rounded || whole <= 10) return whole;
  Decimal start = (whole / 10).Truncate() * 10;
  if (start < least) {
    start += 10;
    if (most <= start) return whole;
  }
  return start;
}

void PokerRaisePanel::Show(Decimal minBet, Decimal maxBet, Decimal potMoney, Decimal stake,
                           Decimal currentUserStack, Steps steps) {
  _fade.Stop();
  SetActive(true);
  GetNode().SetAlpha(0);
  _fade = Fade(GetNode(), 1, _showTime);
  _pot = potMoney;
  const Decimal lastMin = _min;
  const Decimal lastMax = _max;
  _max = maxBet.Floor();
  // Never a range that runs backwards: with less than the minimum, the most is all there is.
  _min = std::min(minBet > 0 ? minBet : stake, _max);
  const bool stepped = steps.parts > 0;
  // The step is a share of the whole most, its fraction too; only the slider's top is whole.
  if (!stepped) {
    _step = 1;
  } else {
    _step = steps.stepInTens ? Utility::GetStepValue(maxBet, steps.parts) : maxBet / steps.parts;
  }
  Decimal start;
  if (steps.roundedStart) {
    // Against the most the player has, cents and all: a ten that reaches it still starts the
    // slider, which then stands at its whole top.
    start = StartingValue(_min, maxBet, true);
  } else {
    // The amount goes on the slider while it still has the last opening's range, which holds it;
    // then the new top and the new least hold it in turn. A least below the last one starts the
    // slider at the last one, where the new range reaches it.
    start = std::min(std::clamp(minBet, lastMin, lastMax), _max);
    start = std::max(start, _min).Truncate();
  }
  _slider.SetRange(_min.ToDouble(), _max.ToDouble(), 1);
  _slider.SetValue(std::clamp(start, _min, _max).ToDouble());
  _minus.SetActive(stepped);
  _plus.SetActive(stepped);
  for (int share = 0; share < POT_SHARES; ++share) {
    const Decimal amount = PotShare(potMoney, share);
    _shares[share].SetActive(stepped && currentUserStack > amount && amount > minBet);
  }
  Write();
}

void PokerRaisePanel::ChangeSliderValue(Decimal newValue) {
  _slider.SetValue(std::clamp(newValue, _min, _max).ToDouble());
  Write();
}

Decimal PokerRaisePanel::GetCurrentRaiseValue() const {
  return std::clamp(SliderValue().Floor(), _min, _max);
}

Decimal PokerRaisePanel::SliderValue() const {
  return Decimal::FromDouble(_slider.GetValue());
}

void PokerRaisePanel::Dismiss() {
  if (!IsActive()) return;
  _fade.Stop();
  _fade = Fade(GetNode(), 0, _hideTime).Then([this] { SetActive(false); });
  if (_closed) _closed();
}

void PokerRaisePanel::Hide() {
  if (!IsActive()) return;
  _fade.Stop();
  SetActive(false);
  if (_closed) _closed();
}

void PokerRaisePanel::Write() {
  _amount.SetText(Utility::ConvertMoneyNormal(GetCurrentRaiseValue()));
}

// The bar.

PokerButtonBar::PokerButtonBar(Node actionBar, Node raisePanel, Handlers handlers)
    : _buttons(actionBar, [](Decimal) { return true; }),
      _raisePanel(raisePanel),
      _handlers(std::move(handlers)) {}

Choice PokerButtonBar::ChoiceFor(Stud5Action action) const {
  const auto act = [this, action] { _handlers.act(action); };
  switch (action) {
    case FOLD:
      return Choice::Fold(act);
    case CHECK:
      return Choice::Check(act);
    case CALL:
      return {"call", "Call", act};
    case ALL_IN:
      return {"allIn", "All In", act};
    case BET:
      // A bet opens the raise panel as a raise does, with a tap of its own before the raise's.
      return Choice::Main("bet", "Bet", [this] {
        SoundManager::PlayButtonTapSound();
        _handlers.openRaise();
      });
    case RAISE:
      return Choice::Main("raise", "Raise", _handlers.openRaise);
    default:
      return Choice::Gap();
  }
}

void PokerButtonBar::ShowButton(Stud5Actions listAction) {
  // The buttons laid out afresh take the panel away with them, a fade begun by a cancel too.
  _raisePanel.Hide();
  std::vector<Choice> choices;
  for (const Stud5Action action : listAction) {
    if (Choice choice = ChoiceFor(action); !choice.name.empty()) choices.push_back(choice);
  }
  _buttons.Show(SLOTS, std::move(choices));
  _buttons.FadeIn(_showTime);
  _listCurrentActions = std::move(listAction);
}

void PokerButtonBar::ShowConfirmRaise() {
  std::vector<Choice> choices;
  for (const Stud5Action action : _listCurrentActions) {
    if (action == BET || action == RAISE) continue;
    if (Choice choice = ChoiceFor(action); !choice.name.empty()) choices.push_back(choice);
  }
  choices.push_back({.name = "cancelRaise",
                     .caption = "Cancel",
                     .action = _handlers.cancelRaise,
                     .silent = true});
  const bool opening = std::ranges::find(_listCurrentActions, BET) != _listCurrentActions.end();
  choices.push_back(Choice::Main("confirmBet", opening ? "Confirm bet" : "Confirm raise",
                                 _handlers.confirmRaise));
  _buttons.Show(SLOTS, std::move(choices));
}

void PokerButtonBar::ShowReStartGameButton() {
  _raisePanel.Hide();
  ShowRestartAlone();
  _buttons.FadeIn(_showTime);
}

void PokerButtonBar::ShowRestartAlone() {
  _restartShown = true;
  _buttons.Show(SLOTS, {{"restart", "New hand", [this] {
                           _restartShown = false;
                           _handlers.restart();
                         }}});
}

void PokerButtonBar::DismissRestartButton() {
  _restartShown = false;
  _buttons.HideAll();
}

void PokerButtonBar::Dismiss(bool hideImmediately) {
  _raisePanel.Dismiss();
  // The restart button stays as it stands.
  if (_restartShown) return ShowRestartAlone();
  if (hideImmediately) return _buttons.HideAll();
  _buttons.FadeAway(_hideTime);
}

}  // namespace quenby
