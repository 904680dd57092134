// The seats of a poker table against computer players, seat i for player i of the engine's list
// (QML: PokerSeat, named seat0, seat1 ...). A table with two layouts has one set of seats that
// its scene moves.
#pragma once

#include <memory>
#include <vector>

#include "app/widgets/base_ui_controller.h"
#include "games/poker_players/shared/poker_timing.h"
#include "games/poker_players/shared/stud5_seat.h"

namespace quenby {

class PokerSeatController : public BaseUiController {
 public:
  PokerSeatController(Node scene, int seatCount);

  // A seat number past the last addresses the first seat.
  Stud5Seat& operator[](int seat) { return *_seats.at(seat < SeatCount() ? seat : 0); }
  int SeatCount() const { return static_cast<int>(_seats.size()); }

  // Shows a seat for each player, bound to him, and hides the others.
  void UpdateAllSeat(const std::vector<Stud5Player>& players);
  void HideAll();
  void SetSpeed(double speed) override;
  // The badges' timings and the place in the pot that they fly to.
  void SetTiming(const Stud5Constant& constant, Node potMoneyTrans);
  void DismissAllEffect();
  void ResetAllActionItem();
  // Where a won pot flies: the seat's portrait.
  Node GetAvatarTrans(int seat) const;

  // Every seat goes back among the others, unlit, the dimmer staying as it is.
  void ResetWinPlayer();
  // Dims the table, unless it is dimmed already, and lifts the winner's seat over it.
  Sequence ShowWinPlayer(int seat);
  // The dimmer fades away; the winner stays lifted until the seats are cleared.
  void HideBlackMask();

 private:
  std::vector<std::unique_ptr<Stud5Seat>> _seats;
  // Absent where a table shows its winners without it.
  Node _resultMask;
};

}  // namespace quenby
