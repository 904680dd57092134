/*
 * Turns the decisions open to a hand into choices and shows them in fixed slots. A tap on an
 * action goes to the handler given at construction, while insurance answers through the callback
 * passed with it.
 */
#include "games/blackjack/shared/blackjack_button_controller.h"

#include <algorithm>

namespace quenby {

using enum BlackjackAction;

namespace {

// One place for each decision of a hand. Insurance stands where nothing follows it, so that a late
// second tap costs no chips; Continue takes the main place, as Hit does after it.
const ButtonSlots SLOTS{"insure", "surrender", "split", "double", "stand", "hit decline"};

}  // namespace

void BlackjackButtonController::ShowFlopButton(const Actions& actions, Decimal cost,
                                               Decimal splitExtra) {
  std::vector<Choice> choices;
  // Walking this list rather than `actions` fixes the order of the choices and gives one button
  // for an action listed twice.
  for (const BlackjackAction action : {Surrender, Split, Double, Stand, Hit}) {
    if (std::ranges::count(actions, action) > 0) {
      choices.push_back(ChoiceOf(action, cost, splitExtra));
    }
  }
  _buttons.Show(SLOTS, std::move(choices));
}

void BlackjackButtonController::ShowDoubleDownRescuseButton(bool allowRedouble, int redoubleCount,
                                                            int maxDoubleCount, Decimal cost) {
  Choice redouble = ChoiceOf(Double, cost);
  // The caption counts the redouble on offer, not those made: after one redouble it starts with 2.
  redouble.caption =
      "Redouble\n" + std::to_string(redoubleCount + 1) + R"(\\)" + std::to_string(maxDoubleCount);
  Choice stand = ChoiceOf(Stand, cost);
  stand.look = Choice::Look::Main;
  std::vector<Choice> choices{stand};
  if (allowRedouble) choices.push_back(redouble);
  _buttons.Show(SLOTS, std::move(choices));
}

void BlackjackButtonController::ShowInsurrance(Decimal cost,
                                               std::function<void(bool isBet)> onAnswer,
                                               Decimal needed) {
  Choice insure = Choice::Bet("insure", "Insurance", cost, [onAnswer] { onAnswer(true); });
  insure.look = Choice::Look::Plain;
  // With a cost of 5 and 15 needed, the choice carries 15; the default of 0 leaves the cost as it
  // is.
  insure.cost = std::max(cost, needed);
  _buttons.Show(SLOTS,
                {insure, Choice::Main("decline", "Continue", [onAnswer] { onAnswer(false); })});
}

Choice BlackjackButtonController::ChoiceOf(BlackjackAction action, Decimal cost,
                                           Decimal splitExtra) const {
  // The choice keeps `this`, so the controller must outlive the buttons it has shown.
  const auto take = [this, action] { _onAction(action); };
  if (action == Hit) return Choice::Main("hit", "Hit", take);
  if (action == Stand) return {"stand", "Stand", take};
  if (action == Surrender) return {"surrender", "Surrender", take, Choice::Look::Fold};
  // Only Split and Double should get this far, as whatever is not Split becomes a double.
  Choice bet = action == Split ? Choice::Bet("split", "Split", cost, take)
                               : Choice::Bet("double", "Double", cost, take);
  bet.look = Choice::Look::Plain;
  bet.heardWhenTaken = action == Double && _doubleHeardWhenTaken;
  // At a cost of 10 with 5 extra, a split carries 15 while a double stays at 10.
  if (action == Split) bet.cost += splitExtra;
  return bet;
}

}  // namespace quenby
