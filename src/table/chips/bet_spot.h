// The chips on one bet (QML: BetSpot): its stake, and the winnings that are paid to it.
#pragma once

#include "table/chips/chip_mover.h"

namespace quenby {

class BetSpot : public Owner {
 public:
  BetSpot(Node place, ChipMover& mover) : _place(std::move(place)), _mover(mover) {}

  const Node& Place() const { return _place; }
  // The stake that lies here.
  Decimal Money() const { return _money; }

  // Flies chips in. Once the last has landed, the spot shows one pile of its total.
  void Add(Vec2 from, Decimal money);
  // Flies in equal stacks that stand side by side, as for a raise of so many antes.
  void AddStacks(Vec2 from, Decimal moneyEach, int count);
  // Flies winnings in beside the stake, a share for each of its stacks.
  void Pay(Vec2 from, Decimal winMoney);
  // Counts chips that lie elsewhere as this bet's, so that they leave with it.
  void Include(const ChipList& chips);
  // Shows the stake afresh, as after the spot has moved.
  void Restack();

  // Empties the spot and hands over all its chips.
  ChipList Take();

 private:
  void SetMoney(Decimal money);
  // Stacks that stand side by side have no room to pile.
  size_t MostPerStack() const;
  Vec2 StackPosition(int index) const;

  Node _place;
  ChipMover& _mover;
  Decimal _money;
  int _stackCount = 1;
  ChipList _stake;
  ChipList _winnings;
  Task _restack;
};

}  // namespace quenby
