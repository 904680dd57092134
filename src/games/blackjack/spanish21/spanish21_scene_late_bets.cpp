// The bets laid with chips once the cards are out: Bet the Bust, asked once a round, and Caribbean
// 21's insurance against an ace, open beside every decision.
#include <numeric>

#include "app/dialogs/dialog_manager.h"
#include "app/wallet/user_controller.h"
#include "games/blackjack/spanish21/spanish21_scene_controller.h"

namespace quenby {
namespace {

using enum Spanish21BetingPhase;

// A second tap that comes late finds no button in the place of the one tapped.
constexpr double AFTER_LATE_BET = 0.4;
// Plain seconds from Cancel to the next step.
constexpr double CANCEL_PAUSE = 0.2;

// The wallet keeps the last Bet the Bust between visits; it reads the default bet until one is
// laid.
constexpr int BET_THE_BUST_SLOT = 8;

Decimal LastBetTheBust() {
  return UserController::GetInstance().LastBet(BET_THE_BUST_SLOT);
}

}  // namespace

Sequence Spanish21SceneController::AskBetTheBust() {
  co_await Beat(0.5);
  // The spot shows while it is asked for, so that a chip laid on it lies on its ring.
  ShowSideSpots();
  MoveTrailTo(BetTheBust);
  // Asked as the side bets before the deal are, with the same pair of buttons.
  _buttons.Show({{"nobust", "No Bet the Bust", [this] { FinishLateBet(); }},
                 Choice::Main("betthebust", "Bet the Bust", [this] { EnterLateBet(BetTheBust); })});
}

void Spanish21SceneController::EnterLateBet(SpotId spot) {
  // Bet the Bust is gone into as the side bets before the deal are, and noted as they are.
  if (spot == SpotId(BetTheBust)) OnEnterSideBet(spot);
  // The insurance opens again on what lies on it already, and Clear takes it all back.
  _lateBet =
      LateBet{spot, spot == SpotId(Caribbean21Insurance) ? GetRound().StakeOn(spot) : Decimal()};
  // The chips take the speed control's place until the bet is done. The light stays where it is:
  // on Bet the Bust since it was asked, on the hand in play for the insurance.
  _speedPanel.Dissmiss();
  _chipBetPanel.Show();
  UpdateBettingUI();
  ShowLateBetButtons();
}

void Spanish21SceneController::ShowLateBetButtons() {
  // Cancel stands beside Clear once chips lie on the spot, as on the betting phases.
  const LateBet& bet = *_lateBet;
  const bool isBust = bet.spot == SpotId(BetTheBust);
  std::vector<Choice> choices;
  if (bet.amount > 0) choices.push_back({"clearbet", "Clear", [this] { SetLateBet(0); }});
  if (isBust) {
    choices.push_back({"cancelbet", "Cancel", [this] {
                         if (_lateBet->amount > 0) SetLateBet(0);
                         _buttons.HideAll();
                         After(CANCEL_PAUSE, [this] { FinishLateBet(); });
                       }});
  }
  if (bet.amount == 0 && isBust) {
    Choice last = Choice::Bet("lastbet", "Last Bet", LastBetTheBust(), [this] {
      const Decimal amount = LastBetTheBust();
      if (CanAfford(amount)) SetLateBet(amount);
    });
    choices.push_back(last);
  } else {
    // Bet the Bust ends with the OK of the side bets before the deal.
    choices.push_back(Choice::Main("betdone", isBust ? "OK" : "Done", [this] { FinishLateBet(); }));
  }
  _buttons.Show(std::move(choices));
}

void Spanish21SceneController::SetLateBet(Decimal amount) {
  // The insurance is taken chip by chip and given back whole.
  if (IsInsuring() && amount == 0) _server.WithdrawCaribbean21Insurance();
  _lateBet->amount = amount;
  Chips().SetBet(_lateBet->spot, amount);
  UpdateBettingUI();
  ShowLateBetButtons();
}

void Spanish21SceneController::OnChipBetClick(Decimal chip) {
  if (!_lateBet) return SpotTableScene::OnChipBetClick(chip);
  const Decimal amount = _lateBet->amount + chip;
  if (IsInsuring() && amount > InsuranceCap()) {
    DialogManager::Show("Insurance bet can not exceed half of total bet", 5);
    return;
  }
  // The stakes of the hand are debited already, and so are the insurance's earlier chips: the
  // bankroll has only what this tap will debit to cover.
  if (!CanAfford(IsInsuring() ? chip : amount)) return;
  if (IsInsuring()) _server.AddCaribbean21Insurance(chip);
  SetLateBet(amount);
}

bool Spanish21SceneController::IsInsuring() const {
  return _lateBet && _lateBet->spot == SpotId(Caribbean21Insurance);
}

// Bet the Bust is debited when it is placed; the insurance's chips are in the round already.
Decimal Spanish21SceneController::GetLaidBet() const {
  const Decimal late = _lateBet && !IsInsuring() ? _lateBet->amount : Decimal();
  return SpotTableScene::GetLaidBet() + late;
}

// Caribbean 21's insurance is paid for chip by chip as it is laid, and stands beside its spot but
// not in the bet.
Decimal Spanish21SceneController::GetTotalBet() const {
  const Decimal total = SpotTableScene::GetTotalBet();
  const SpotId insurance = Caribbean21Insurance;
  if (!IsGamePlaying() || IsMarkedShown(insurance)) return total;
  return total - GetRound().StakeOn(insurance);
}

// Half of what the hand has staked so far, the insurance aside.
Decimal Spanish21SceneController::InsuranceCap() const {
  const Round& round = GetRound();
  Decimal staked;
  for (const SpotId spot : round.Spots()) {
    if (spot != SpotId(Caribbean21Insurance)) staked += round.StakeOn(spot);
  }
  return staked / 2;
}

Sequence Spanish21SceneController::FinishLateBet() {
  const LateBet bet = _lateBet.value_or(LateBet{BetTheBust, 0});
  _lateBet.reset();
  _chipBetPanel.Dissmiss();
  _speedPanel.Show();
  _buttons.HideAll();
  if (bet.spot == SpotId(BetTheBust)) {
    if (bet.amount > 0) UserController::GetInstance().SetLastBet(BET_THE_BUST_SLOT, bet.amount);
    _server.RequestBetTheBust(bet.amount);
    ShowSideSpots();
    UpdateBettingUI();
    ShowPotInPlay(_server.GetCurrentPot());
    if (_server.GetVariant() == BlackjackVariant::BlackjackSwitch) {
      for (const int pot : _server.GetListPlayingPot()) ShowUserRank(pot);
    }
    // Blackjack Switch asks before its hands' values have stood their while and the dealer looks,
    // which keeps a late second tap off its buttons.
    if (_server.GetVariant() == BlackjackVariant::BlackjackSwitch) {
      co_await Beat(0.75);
      co_await AnimOpeningLook();
    } else {
      co_await Beat(AFTER_LATE_BET);
      Proceed();
    }
    co_return;
  }
  UpdateBettingUI();
  co_await Beat(AFTER_LATE_BET);
  ShowDecisions();
}

}  // namespace quenby
