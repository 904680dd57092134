// The chips on one bet (QML: BetSpot): its stake, and the winnings that are paid to it.
#pragma once

#include <functional>
#include <map>
#include <optional>

#include "table/chips/chip_mover.h"

namespace quenby {

class BetSpot : public Owner {
 public:
  // The chips follow the spot wherever the table moves it, as a variant with another layout does.
  BetSpot(Node place, ChipMover& mover);

  const Node& Place() const { return _place; }
  // The stake that lies here.
  Decimal Money() const { return _money; }
  // How many stacks side by side the stake stands in.
  int StackCount() const { return _stackCount; }

  // Flies chips in. Once the last has landed, the spot shows one pile of its total. Chips from the
  // player's hand (`fromHand`) stand there in sight until they set off.
  void Add(Vec2 from, Decimal money, bool fromHand = false);
  // How chips that are bet here are laid, where this spot lays them otherwise than the table's
  // other spots.
  void SetPace(BetPace pace) { _pace = pace; }
  // Flies in equal stacks that stand side by side, as for a raise of so many antes, beside a stake
  // of the same amount that lies here already. `rest`, too little to share among them, counts in
  // the stake without chips of its own. Where `places` is more than `count`, they stand in that
  // many places side by side, each place that is left out drawn at random.
  void AddStacks(Vec2 from, Decimal moneyEach, int count, Decimal rest = 0, int places = 0,
                 bool fromHand = false);
  // Flies chips in to join the stack at `stack` of those that stand side by side, which then shows
  // one pile of its own total once they have landed; past the last, they stand as a stack of their
  // own beside the others. The stacks keep their own amounts, which need not be equal.
  void AddToStack(Vec2 from, Decimal money, int stack, bool fromHand = false);
  // What each stack side by side holds, where they were laid by `AddToStack`; else empty.
  const std::vector<Decimal>& StackMoney() const { return _stackMoney; }
  // Flies winnings in beside the stake, in the largest chips: in the spot's own row, or on the side
  // that the spot's `winSide` names, heard unless `sounds` is false. Returns the seconds until the
  // last has landed.
  double Pay(Vec2 from, Decimal winMoney, bool sounds = true);
  // Flies in one stack of winnings that stands apart, as the next of the stacks that a win is paid
  // in: beside the stake, or in the row that the spot's `winRoom` gives. Returns the seconds until
  // it has landed.
  double PayStack(Vec2 from, Decimal money);
  // Keeps places for this many more such stacks, so that each lands where it stays as the next
  // come: the row no longer widens about its middle as it fills.
  void KeepStackPlaces(size_t count);
  // Counts chips that lie elsewhere as this bet's, so that they leave with it.
  void Include(const ChipList& chips);
  // Lays a token, such as the mark of a doubled-up stake, on top of the stake's first pile, and
  // keeps it there at the pile's size wherever the pile is moved, as when winnings come in beside
  // it. It is not one of the bet's chips: it stays out of what `Take` hands over, and comes off.
  void Crown(ChipItem* token);
  // Shows the stake afresh, in piles of its total: at once, or a chip at a time.
  void Restack(bool oneByOne = false);
  // Writes no amount under the spot: its amount is another bet's, or the table writes none there.
  void LeaveAmount() { _writesAmount = false; }
  // The amount written under the spot stays at `shown` for this many seconds before it catches
  // up with the stake, unless the stake changes again meanwhile.
  void LagAmount(Decimal shown, double seconds);
  // The amount written under the spot stays when its chips leave during the hand, until the
  // player takes the bet back or the table is cleared.
  void KeepAmountTillCleared() { _keepsAmount = true; }
  // Writes the amount of what lies here now, where one was kept.
  void ClearAmount() {
    if (_keepsAmount) ShowAmount(_money);
  }
  // An amount written under the spot fades out as it is cleared, over the seconds this tells,
  // rather than going at once.
  void FadeClearedAmount(std::function<double()> seconds) {
    _clearedAmountFade = std::move(seconds);
  }

  // Empties the spot and hands over all its chips.
  ChipList Take();
  // The width that the spot's chips may take.
  double Room() const;
  // How many stacks paid apart it holds at their full size: those beside the stake, then those of
  // its rows for winnings; 0 where it has no row for winnings.
  int WinStacks() const;
  // How many of those stand beside the stake.
  int WinStacksBeside() const;

 private:
  void SetMoney(Decimal money);
  // `fades` where a cleared amount may fade out.
  void ShowAmount(Decimal money, bool fades = true);
  // Lays a bet at a pace whose bets land apart.
  void Land(ChipList chips, const BetPace& pace);
  // Where each chip of the stake, then of the winnings beside it, belongs now.
  std::vector<ChipPose> Poses();
  // The same where the spot strews its chips: each at a point of its own, at random within the
  // spot's area, which it keeps while it lies here.
  std::vector<ChipPose> Strewn(const ChipList& chips);
  // Sends every chip whose place has changed to its new one, at the usual pace or at `own`, and
  // silently where `sounds` is false. Returns the seconds that takes. Where `shiftsAside`, chips
  // that lay here already shift together as the first coming in sets off, at any pace.
  double Relay(double delay = 0, const std::optional<FlightPace>& own = {}, bool sounds = true,
               bool shiftsAside = false);
  // The largest that stacks of these heights are drawn: no larger than the spot's chips, and no
  // taller than the height that it leaves its piles, if it gives one.
  double Largest(const std::vector<size_t>& heights) const;
  // How many stacks each row for winnings holds side by side at their full size.
  int WinColumns() const;
  // Tells the spot how tall its tallest pile stands, so that its lettering can keep clear of it.
  void ShowPileHeight(const std::vector<ChipPose>& poses);
  // Sends the token on the stake to the top of its first pile, as the stake's chips are sent to
  // `poses`: at once, or at `pace` after `delay`.
  void RideCrown(const std::vector<ChipPose>& poses, double delay = 0,
                 const std::optional<FlightPace>& pace = {});

  Node _place;
  ChipMover& _mover;
  Decimal _money;
  int _stackCount = 1;
  ChipList _stake;
  std::vector<size_t> _stakeHeights;
  // The amount of each stack laid by `AddToStack`, in order.
  std::vector<Decimal> _stackMoney;
  ChipList _paid;
  // The heights of the stacks paid one by one, which stand apart; empty while the winnings stand
  // as one pile.
  std::vector<size_t> _paidHeights;
  ChipList _winnings;
  ChipItem* _crown = nullptr;
  // Where the stake and the winnings beside it were last sent.
  std::map<const ChipItem*, ChipPose> _poses;
  // How much later than the first stack each chip of stacks laid one after another sets off, until
  // they are sent.
  std::map<const ChipItem*, double> _lateBy;
  // Which of the stacks laid together each chip belongs to, where each stack keeps its own turns.
  std::map<const ChipItem*, int> _ownStack;
  // Where strewn chips lie, from the middle of the spot.
  std::map<const ChipItem*, Vec2> _strewn;
  Task _restack;
  Task _amountLag;
  // Chips of bets still on their way, laid at a pace whose bets land apart, and their landings.
  ChipList _landing;
  std::vector<Task> _landings;
  std::optional<BetPace> _pace;
  bool _writesAmount = true;
  bool _keepsAmount = false;
  std::function<double()> _clearedAmountFade;
};

}  // namespace quenby
