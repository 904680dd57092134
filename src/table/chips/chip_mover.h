// A pool of chips and the flights that they make. Every flight is planned whole when it is asked
// for, so a later order for a chip always wins and no chip is ever stranded.
#pragma once

#include <functional>
#include <vector>

#include "app/widgets/base_ui_controller.h"
#include "app/widgets/chip_item.h"

namespace quenby {

// A stack lists its bottom chip first.
using ChipList = std::vector<ChipItem*>;

class ChipMover : public BaseUiController {
 public:
  // A stack holds a few chips; a larger amount stands as a pile of stacks side by side.
  static constexpr size_t MAX_CHIP_PER_POS = 6;
  static constexpr size_t MAX_CHIP_PER_PILE = 3 * MAX_CHIP_PER_POS;

  // Chips are made on `layer`, and every position here is on it.
  explicit ChipMover(Node layer) : BaseUiController(std::move(layer)) {}

  // The largest chips that an amount covers, largest first. With `most` at most, they need not add
  // up to it.
  static std::vector<Decimal> SplitMoney(Decimal money, size_t most = MAX_CHIP_PER_PILE);
  // Where chip `index` of a pile of `count` lies, from the middle of the pile's place: the first
  // stack stands behind, the others before it, and no chip reaches below the place.
  static Vec2 PlaceInPile(size_t index, size_t count);

  // Where any node of the scene stands on this layer.
  Vec2 PositionOf(Node place) const { return place.WorldPosition() - GetNode().WorldPosition(); }

  // These chips count as lying on the table, and are out of sight until something places them.
  ChipItem& GetChip(Decimal money);
  ChipList GetListChipFromMoney(Decimal money, size_t most = MAX_CHIP_PER_PILE);

  // Flies chips one by one from where they are and piles them. Returns the seconds that takes.
  double AnimMoveChip(const ChipList& chips, Vec2 pos, double delay = 0);
  // Flies in the pile of an amount. `delay` is at normal speed; where piles stand close together,
  // `most` keeps each to one stack.
  ChipList AddChip(Vec2 startPos, Vec2 pos, Decimal money, double delay = 0,
                   size_t most = MAX_CHIP_PER_PILE);
  // The seconds that AddChip takes for so many chips.
  double FlightTime(size_t chipCount) const;
  ChipList AddChipAtPosNoAnimMove(Vec2 pos, Decimal money, size_t most = MAX_CHIP_PER_PILE);

  // Takes chips off the table, from the top, and frees each as it reaches `pos`. A pile too large
  // to go one by one leaves within `time`. Winnings ring as they arrive.
  void MoveChipsToTargetPos(const ChipList& chips, Vec2 pos, bool isChipWin, double time = 1);
  // Frees chips at once.
  void Remove(const ChipList& chips);
  virtual void Reset();

  // Every chip that is on the table and not on its way off.
  const ChipList& ChipsOnTable() const { return _onTable; }

 private:
  // Lets a sound through at uneven gaps, so that many chips clatter and do not buzz.
  struct Throttle {
    double gap;
    double spread;
    double lastTime = -1;

    bool Passes();
  };

  void PlayChipMoveSound(double delay);

  ChipList _listChip;
  ChipList _onTable;
  Throttle _moveSound{.gap = 0.2, .spread = 0.4};
  Throttle _cashSound{.gap = 0.07, .spread = 0.3};
};

}  // namespace quenby
