// The money in the middle of a poker table against computer players: a pile of chips on a few
// anchors (QML: ChipPile), the pot with its amount (PokerPot), and the winnings that leave it for
// a winner's seat.
#pragma once

#include <functional>
#include <vector>

#include "app/widgets/base_ui_controller.h"
#include "app/widgets/chip_item.h"
#include "engine/core/ease.h"
#include "engine/ui/controls.h"

namespace quenby {

// Splits an amount into the fewest chips, a group for each denomination, the smallest groups
// first. What is below the smallest chip is left out.
std::vector<std::vector<Decimal>> SplitIntoChips(Decimal money);

class Stud5ChipController : public BaseUiController {
 public:
  static constexpr int MAX_CHIP_PER_ROW = 15;

  explicit Stud5ChipController(Node node);

  void SetSpeed(double timeShow, double maxDelay, Ease ease);
  // A group taller than this runs on to the next anchor while the later groups leave one free.
  void SetStackHeight(int chips) { _stackHeight = chips; }
  // Lays the pile anew for `money`, the chips coming one by one with `doAnimation`.
  void UpdateChipInPot(Decimal money, bool doAnimation);
  void Dismiss();
  Decimal CurrentMoney() const { return _currentMoney; }
  // The chips that show now.
  int CountShown() const;

 private:
  ChipItem& GetChip(Decimal value);
  Sequence AnimReveal(std::vector<ChipItem*> chips);

  std::vector<Node> _anchors;
  std::vector<ChipItem*> _pool;
  double _timeShowChip = 1;
  double _timeMaxDelayBetweenChip = 0;
  Ease _ease = Ease::InCirc;
  int _stackHeight = MAX_CHIP_PER_ROW;
  Decimal _currentMoney;
  Task _reveal;
};

class Stud5PotController : public BaseUiController {
 public:
  // Where the winner of a pot sits: the pot's chips fly there.
  using SeatFinder = std::function<Node(int seat)>;

  Stud5PotController(Node node, SeatFinder seatAt);

  void UpdateMoney(Decimal money, bool doAnim);
  // One pot's winnings rise out of the pile and fly to the seat.
  void MoveMoneyFromPotToSeat(Decimal money, int seatPos);
  void SetSpeed(double timeShow, double maxDelay, Ease ease) {
    _chipInPotController.SetSpeed(timeShow, maxDelay, ease);
  }
  void SetSpeedPotItem(double potToSeat) { _timeItemMoveFromPotToSeat = potToSeat; }
  // Whether each chip of a share flies over from the pot, or the share's pile simply grows as the
  // pot's shrinks.
  void SetChipsFlyToShare(bool fly) { _chipsFlyToShare = fly; }
  // Whether a share carries its amount beside its chips, or only the chips.
  void SetShareShowsAmount(bool shows) { _shareShowsAmount = shows; }
  // The place that the seats' badges fly to.
  Node PotMoneyTrans() const { return _potMoneyTrans; }
  Decimal Shown() const { return _chipInPotController.CurrentMoney(); }
  void Dismiss();
  // Takes away the winnings that have not left yet.
  void DismissAll();

 private:
  Sequence AnimPotToSeat(Decimal money, int seatPos);

  Stud5ChipController _chipInPotController{Find("potChips")};
  Text _potMoneyText = Find<Text>("potMoneyText");
  Node _potMoneyTrans = Find("potMoneyTrans");
  Node _winItemPlace = Find("winItemPlace");
  Template _winItem = Find<Template>("winItemTemplate");
  SeatFinder _seatAt;
  double _timeItemMoveFromPotToSeat = 1;
  bool _chipsFlyToShare = false;
  bool _shareShowsAmount = true;
  std::vector<Node> _listItem;
};

}  // namespace quenby
