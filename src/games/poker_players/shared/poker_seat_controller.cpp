#include "games/poker_players/shared/poker_seat_controller.h"

namespace quenby {

namespace {

constexpr double MASK_FADE = 0.5;

}  // namespace

PokerSeatController::PokerSeatController(Node scene, int seatCount) : BaseUiController(scene) {
  for (int seat = 0; seat < seatCount; ++seat) {
    _seats.push_back(std::make_unique<Stud5Seat>(Find("seat" + std::to_string(seat))));
  }
  if (scene.Get("dimsForWinner").AsBool()) _resultMask = Find("resultMask");
  HideAll();
}

void PokerSeatController::UpdateAllSeat(const std::vector<Stud5Player>& players) {
  for (int seat = 0; seat < SeatCount(); ++seat) {
    Stud5Seat& view = *_seats[seat];
    view.ResetFirstStart();
    const bool taken = seat < static_cast<int>(players.size());
    view.SetActive(taken);
    if (taken) view.SetData(players[seat]);
  }
}

void PokerSeatController::HideAll() {
  for (const auto& seat : _seats) {
    seat->ResetFirstStart();
    seat->SetActive(false);
  }
  if (_resultMask) _resultMask.SetActive(false);
}

void PokerSeatController::ResetWinPlayer() {
  for (const auto& seat : _seats) seat->DoHightLightWin(false);
}

Sequence PokerSeatController::ShowWinPlayer(int seat) {
  ResetWinPlayer();
  // A second winner of the hand is lifted at once over the table that is dimmed already.
  if (_resultMask && !(_resultMask.IsActive() && _resultMask.Alpha() == 1)) {
    _resultMask.SetActive(true);
    _resultMask.SetAlpha(0);
    Fade(_resultMask, 1, MASK_FADE);
    co_await Wait(MASK_FADE);
  }
  (*this)[seat].DoHightLightWin(true);
}

void PokerSeatController::HideBlackMask() {
  // The winner stays lifted, and a folded seat dimmed, until the seats are cleared. Once clear, the
  // dimmer keeps nothing from a finger.
  if (_resultMask) Fade(_resultMask, 0, MASK_FADE).Then([this] { _resultMask.SetActive(false); });
}

void PokerSeatController::SetSpeed(double speed) {
  BaseUiController::SetSpeed(speed);
  for (const auto& seat : _seats) seat->SetSpeed(_speed);
}

void PokerSeatController::SetTiming(const Stud5Constant& constant, Node potMoneyTrans) {
  // The badge's fade-in time serves its fading out as well.
  for (const auto& seat : _seats) {
    seat->SetSpeedAction(constant.timeFadeInShowActionItem, constant.timeFadeInShowActionItem,
                         constant.easeInShowActionItem, constant.easeOutShowActionItem,
                         constant.timePotMoneyItemMoveFromSeatToPot, potMoneyTrans);
  }
}

void PokerSeatController::DismissAllEffect() {
  for (const auto& seat : _seats) seat->DismissAllEffect();
}

void PokerSeatController::ResetAllActionItem() {
  for (const auto& seat : _seats) seat->ResetActionItem();
}

Node PokerSeatController::GetAvatarTrans(int seat) const {
  if (seat < 0 || _seats.empty()) return {};
  return _seats[seat < SeatCount() ? seat : 0]->GetAvatarTrans();
}

}  // namespace quenby
