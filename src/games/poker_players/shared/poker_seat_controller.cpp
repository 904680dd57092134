#include "games/poker_players/shared/poker_seat_controller.h"

namespace quenby {

PokerSeatController::PokerSeatController(Node scene, int seatCount) : BaseUiController(scene) {
  for (int seat = 0; seat < seatCount; ++seat) {
    _seats.push_back(std::make_unique<Stud5Seat>(Find("seat" + std::to_string(seat))));
  }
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
}

void PokerSeatController::SetSpeed(double speed) {
  BaseUiController::SetSpeed(speed);
  for (const auto& seat : _seats) seat->SetSpeed(_speed);
}

void PokerSeatController::SetTiming(const Stud5Constant& constant, Node potMoneyTrans) {
  for (const auto& seat : _seats) {
    seat->SetSpeedAction(constant.timeFadeInShowActionItem, constant.timeFadeOutShowActionItem,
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
  return seat >= 0 && seat < static_cast<int>(_seats.size()) ? _seats[seat]->GetAvatarTrans()
                                                             : Node();
}

}  // namespace quenby
