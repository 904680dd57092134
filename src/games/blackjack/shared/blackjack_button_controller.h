// The decisions of a blackjack hand as buttons, each in one place for the whole round, shown or
// not, with Hit at the right.
#pragma once

#include <functional>
#include <vector>

#include "cards/blackjack/blackjack_records.h"
#include "table/betting/button_group.h"

namespace quenby {

class BlackjackButtonController {
 public:
  using Actions = std::vector<BlackjackAction>;
  using Handler = std::function<void(BlackjackAction)>;

  // With `doubleHeardWhenTaken`, a double that the bankroll cannot cover is refused in silence.
  BlackjackButtonController(ButtonGroup& buttons, Handler onAction,
                            bool doubleHeardWhenTaken = false)
      : _buttons(buttons),
        _onAction(std::move(onAction)),
        _doubleHeardWhenTaken(doubleHeardWhenTaken) {}

  // `cost` is that of a double or a split; a split needs `splitExtra` more in the bankroll, for
  // the jackpot bet its second hand takes.
  void ShowFlopButton(const Actions& actions, Decimal cost, Decimal splitExtra = 0);
  // After a double, with Stand as the main choice. `redoubleCount` is how many redoubles have been
  // made.
  void ShowDoubleDownRescuseButton(bool allowRedouble, int redoubleCount, int maxDoubleCount,
                                   Decimal cost);
  // The bankroll must cover `needed` for the insurance to be taken, where that is more than it
  // costs.
  void ShowInsurrance(Decimal cost, std::function<void(bool isBet)> onAnswer, Decimal needed = 0);

 private:
  Choice ChoiceOf(BlackjackAction action, Decimal cost, Decimal splitExtra = 0) const;

  ButtonGroup& _buttons;
  Handler _onAction;
  bool _doubleHeardWhenTaken;
};

}  // namespace quenby
