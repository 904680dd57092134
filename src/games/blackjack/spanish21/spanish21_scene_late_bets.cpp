// The bets laid with chips once the cards are out: Bet the Bust, asked once a round, and Caribbean
// 21's insurance against an ace, open beside the first decision.
#include <numeric>

#include "app/dialogs/dialog_manager.h"
#include "games/blackjack/spanish21/spanish21_scene_controller.h"

namespace quenby {
namespace {

using enum Spanish21BetingPhase;

}  // namespace

namespace {

// A second tap that comes late finds no button in the place of the one tapped.
constexpr double AFTER_LATE_BET = 0.4;

}  // namespace

void Spanish21SceneController::AskBetTheBust() {
  MoveTrailTo(BetTheBust);
  _buttons.Show(SLOTS,
                {{"nobust", "No Bet the Bust", [this] { FinishLateBet(); }},
                 Choice::Main("betthebust", "Bet the Bust", [this] { EnterLateBet(BetTheBust); })});
}

void Spanish21SceneController::EnterLateBet(SpotId spot) {
  _lateBet = LateBet{spot, 0};
  MoveTrailTo(spot);
  _chipBetPanel.Show();
  UpdateBettingUI();
  ShowLateBetButtons();
}

void Spanish21SceneController::ShowLateBetButtons() {
  const LateBet& bet = *_lateBet;
  const bool isBust = bet.spot == SpotId(BetTheBust);
  std::vector<Choice> choices;
  if (bet.amount > 0) {
    choices.push_back({"clearbet", "Clear", [this] { SetLateBet(0); }});
  } else if (isBust && _lastBetTheBust > 0) {
    Choice last = Choice::Bet("lastbet", "Last Bet", _lastBetTheBust,
                              [this] { SetLateBet(_lastBetTheBust); });
    last.look = Choice::Look::Plain;
    choices.push_back(last);
  }
  if (isBust) {
    choices.push_back({"cancelbet", "Cancel",
                       [this] {
                         SetLateBet(0);
                         FinishLateBet();
                       },
                       Choice::Look::Fold});
  }
  if (bet.amount > 0 || !isBust) {
    choices.push_back(
        Choice::Main("betdone", isBust ? "Place Bet" : "Done", [this] { FinishLateBet(); }));
  }
  _buttons.Show(SLOTS, std::move(choices));
}

void Spanish21SceneController::SetLateBet(Decimal amount) {
  _lateBet->amount = amount;
  Chips().SetBet(_lateBet->spot, amount);
  UpdateBettingUI();
  ShowLateBetButtons();
}

void Spanish21SceneController::OnChipBetClick(Decimal chip) {
  if (!_lateBet) return SpotTableScene::OnChipBetClick(chip);
  const Decimal amount = _lateBet->amount + chip;
  if (_lateBet->spot == SpotId(Caribbean21Insurance) && amount > InsuranceCap()) {
    DialogManager::Show("Insurance bet can not exceed half of total bet", 5);
    return;
  }
  // The stakes of the hand are debited already, so the bankroll has only this bet to cover.
  if (!CanAfford(amount)) return;
  SetLateBet(amount);
}

Decimal Spanish21SceneController::GetLaidBet() const {
  return SpotTableScene::GetLaidBet() + (_lateBet ? _lateBet->amount : Decimal());
}

// Half of what the hand has staked so far.
Decimal Spanish21SceneController::InsuranceCap() const {
  const Round& round = GetRound();
  Decimal staked;
  for (const SpotId spot : round.Spots()) staked += round.StakeOn(spot);
  return staked / 2;
}

Sequence Spanish21SceneController::FinishLateBet() {
  const LateBet bet = _lateBet.value_or(LateBet{BetTheBust, 0});
  _lateBet.reset();
  _chipBetPanel.Dissmiss();
  _buttons.HideAll();
  if (bet.spot == SpotId(BetTheBust)) {
    if (bet.amount > 0) _lastBetTheBust = bet.amount;
    _server.RequestBetTheBust(bet.amount);
    ShowSideSpots();
    UpdateBettingUI();
    MoveTrailTo(Spanish21Spot::BetOf(_server.GetCurrentPot()));
    co_await Beat(AFTER_LATE_BET);
    // Blackjack Switch asks before the dealer's look, which comes now.
    if (_server.GetVariant() == BlackjackVariant::BlackjackSwitch) {
      co_await AnimOpeningLook();
    } else {
      Proceed();
    }
    co_return;
  }
  _server.RequestCaribbean21Insurance(bet.amount);
  UpdateBettingUI();
  co_await Beat(AFTER_LATE_BET);
  ShowDecisions();
}

}  // namespace quenby
