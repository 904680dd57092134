// The human's decisions at a poker table against computer players: a bar with a button for each
// action on offer, the panel that sets the amount of a bet or raise, and the button that gives up
// the hand or ends a pause between hands.
#pragma once

#include <functional>

#include "engine/ui/controls.h"
#include "engine/ui/view.h"
#include "games/poker_players/shared/poker_players_model.h"
#include "table/betting/button_group.h"

namespace quenby {

// Its node is a PokerRaisePanel: a slider, minus and plus, and four shares of the pot.
class PokerRaisePanel : public View {
 public:
  // A quarter, a half, three quarters and all of the pot.
  static constexpr int POT_SHARES = 4;

  // How a table's panel opens.
  struct Steps {
    // A tap on minus or plus moves the slider by the maximum over this; 0 leaves the slider
    // alone, with no minus, plus or shares of the pot.
    int parts = 20;
    // The slider starts at the least amount rounded to tens, rather than at the least amount.
    bool roundedStart = false;
    // A step above ten is cut to tens, rather than the exact share of the most.
    bool stepInTens = false;
  };

  explicit PokerRaisePanel(Node node);

  // How long the panel takes to come up and to go, at the table's speed.
  void SetSpeed(double show, double hide) {
    _showTime = show;
    _hideTime = hide;
  }

  // From `minBet` (the stake when nothing is owed) up to `maxBet`; a share of the pot is offered
  // only where it lies above `minBet` and below the player's stack. A maximum below the minimum
  // leaves the slider at the maximum, which is everything the player has.
  void Show(Decimal minBet, Decimal maxBet, Decimal potMoney, Decimal stake,
            Decimal currentUserStack, Steps steps);
  void ChangeSliderValue(Decimal newValue);
  // The slider's amount, cut to a whole number.
  Decimal GetCurrentRaiseValue() const;
  void Dismiss();
  // Gone at once, its fade cut short, as when the bar lays out its buttons afresh.
  void Hide();
  // Heard each time the open panel is sent away, whatever sends it: a choice, a cancel or the
  // end of the turn.
  void OnClose(std::function<void()> closed) { _closed = std::move(closed); }

  Decimal Minimum() const { return _min; }
  Decimal Maximum() const { return _max; }
  Decimal Step() const { return _step; }
  // share 0 to 3: a quarter to all of the pot.
  static Decimal PotShare(Decimal pot, int share);
  // Where the slider stands as the panel opens: the least amount with its fraction cut off, or
  // rounded down to tens and then up to the next ten that reaches the least amount, where that
  // still lies below the most.
  static Decimal StartingValue(Decimal least, Decimal most, bool rounded);

 private:
  void Write();
  Decimal SliderValue() const;

  Slider _slider = Find<Slider>("raiseSlider");
  Text _amount = Find<Text>("raiseAmount");
  Button _minus = Find<Button>("raiseMinus");
  Button _plus = Find<Button>("raisePlus");
  std::array<Button, POT_SHARES> _shares{Find<Button>("potQuarter"), Find<Button>("potHalf"),
                                         Find<Button>("potThreeQuarters"), Find<Button>("potFull")};
  Decimal _pot;
  Decimal _min;
  Decimal _max;
  Decimal _step = 1;
  double _showTime = 0.25;
  double _hideTime = 0.25;
  Tween _fade;
  std::function<void()> _closed;
};

class PokerButtonBar : public Owner {
 public:
  struct Handlers {
    std::function<void(Stud5Action)> act;
    // Bet or Raise: the panel opens.
    std::function<void()> openRaise;
    std::function<void()> confirmRaise;
    std::function<void()> cancelRaise;
    std::function<void()> restart;
  };

  PokerButtonBar(Node actionBar, Node raisePanel, Handlers handlers);

  // The time the bar takes to come up from clear with a turn's actions or the restart button, and
  // to go, at the table's speed.
  void SetSpeed(double show, double hide) {
    _showTime = show;
    _hideTime = hide;
  }

  void ShowButton(Stud5Actions listAction);
  // The panel and its confirm button, with the actions that need no amount.
  void ShowConfirmRaise();
  // The actions of the last ShowButton again.
  void ShowLastButtons() { ShowButton(_listCurrentActions); }
  // It stays, alone, through the rest of the hand, until DismissRestartButton.
  void ShowReStartGameButton();
  void DismissRestartButton();
  // Takes the buttons away, all but the restart button once it is offered: at once, or clear at
  // once and gone after the bar's hide time, deaf to taps meanwhile.
  void Dismiss(bool hideImmediately);

  PokerRaisePanel& RaisePanel() { return _raisePanel; }
  const Stud5Actions& CurrentActions() const { return _listCurrentActions; }

 private:
  Choice ChoiceFor(Stud5Action action) const;
  void ShowRestartAlone();

  ButtonGroup _buttons;
  PokerRaisePanel _raisePanel;
  Handlers _handlers;
  Stud5Actions _listCurrentActions;
  double _showTime = 0.2;
  double _hideTime = 0.2;
  bool _restartShown = false;
};

}  // namespace quenby
