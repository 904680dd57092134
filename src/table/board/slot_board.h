// A betting board of many slots, for the tables that take every bet at once. The chip picker only
// chooses the chip; a tap on a slot lays it there. The chips lie on the felt undebited until the
// round takes them, so leaving the table loses none. A delete mode takes slots back one by one, a
// double mode lays a slot's bet again, and the last bet is kept per slot under the table's keys.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/widgets/money_run_animation.h"
#include "engine/ui/view.h"
#include "table/chips/base_chip_controller.h"
#include "table/rules/stakes.h"

namespace quenby {

// A slot and the name of its BoardSlot in the scene, which is also the name of its chips' spot.
struct BoardSlot {
  SpotId spot;
  std::string_view name;
};

// How a table keeps its last bet: under `prefix` and the slot's number.
struct LastBetKeys {
  std::string prefix;
  // A round overwrites only the slots that it bet, so bets of older rounds come back too, and the
  // defaults are stored once, when nothing is.
  bool keepsOlderSlots = false;
  // Offered while nothing is stored.
  Stakes defaults;
};

enum class SlotLook { Empty, Bet, Doubling, Won, WonUnbet, Lost };

// The pace of laying slot after slot, in seconds at the table's speed. After each slot's chips
// its amount waits `beforeAmount`, and the next slot `afterAmount` more; with `spread`, many
// slots share that much time in all, a frame each at least.
struct LayPace {
  double beforeAmount = 0;
  double afterAmount = 0;
  double spread = 0;
};

class SlotBoard : public View {
 public:
  struct Hooks {
    // Whether the bankroll covers `total` laid on the board, else the player is told; `added` is
    // what the tap would lay on what lies there.
    std::function<bool(Decimal total, Decimal added)> canAfford;
    // After anything laid, taken back or switched.
    std::function<void()> onChange;
    // Whether the slots take a tap now; without it they do whenever the board is open.
    std::function<bool()> takesTaps = {};
    // How Double All and the last bet lay their slots: all at once without it, else in turn,
    // the board taking no taps meanwhile.
    std::optional<LayPace> laysInTurn = {};
    // The table's speed, which the pace of laying in turn and the tags follow.
    std::function<double()> speed = [] { return 1.0; };
    // The seconds, at the table's speed, over which a slot's tag comes up as it appears, and
    // over which a bet's tag fades out as the bet leaves.
    double tagFadeIn = 0;
    double tagFadeOut = 0;
    // Whether a tag counts its way to each new amount.
    bool countsTags = false;
    // Whether a tap that a slot takes sounds the button's tap, whether or not it lays a chip.
    bool slotTapsHeard = false;
  };

  SlotBoard(Node board, Node chipBar, BaseChipController& chips, std::vector<BoardSlot> slots,
            LastBetKeys keys, Hooks hooks);

  const std::vector<BoardSlot>& Slots() const { return _slots; }

  // The chip that a tap lays. An amount that the chip bar does not show selects nothing, and a
  // tap then lays the lowest chip.
  void SelectChip(Decimal amount);
  Decimal SelectedChip() const;

  // Lays, doubles or takes back the slot's bet, as the modes say. Ignored during a round.
  void Tap(SpotId spot);
  void ToggleDelete();
  void ToggleDouble();
  bool IsDeleting() const { return _isDeleting; }
  bool IsDoubling() const { return _isDoubling; }
  void LeaveModes();
  // Lays every bet again. With nothing laid it lays the chosen chip on the first slot.
  void DoubleAll();
  // Lays the stored last bet on an empty board.
  void PlaceLastBet();
  // Gives every chip back.
  void ClearAll();
  // What Last Bet lays: the stored bets, or the defaults while none is stored.
  Stakes StoredLastBet() const;
  // Whether Double All or the last bet is still laying its slots.
  bool IsLaying() const { return _laying.IsRunning(); }
  // The slots, Double All and the last bet take no taps for this long.
  void PauseTaps(double seconds);
  bool IsPaused() const { return _tapPause.IsRunning(); }

  // What lies on the board, and is still the player's.
  Decimal Laid() const { return _isLocked ? Decimal() : _bets.Total(); }
  const Stakes& Bets() const { return _bets; }
  // Whether it takes bets: from Open until TakeBets.
  bool IsOpen() const { return !_isLocked; }
  int BetCount() const { return static_cast<int>(_bets.Spots().size()); }
  bool IsEmpty() const { return BetCount() == 0; }
  Decimal StakeOn(SpotId spot) const { return _bets[spot]; }

  // Stores the bets as the last bet, and hands them to the round: the board shows them, but no
  // longer counts them as laid, and takes no taps until it is opened again.
  Stakes TakeBets();
  // An empty board for the next round, both modes off.
  void Open();

  // An empty look takes the slot's win away too.
  void SetLook(SpotId spot, SlotLook look);
  // The slot's colours fade away over `seconds` as it is left empty, at once when that is 0; the
  // next look comes quickly.
  void FadeToEmpty(SpotId spot, double seconds);
  // The slot's colours give way to `look` over `seconds`, at once when that is 0.
  void FadeLook(SpotId spot, SlotLook look, double seconds);
  // Lights the slot as won, blinking it twice first; `speed` is the table's factor on its times.
  void BlinkWon(SpotId spot, double speed);
  // The winnings of a slot, in place of its bet; counted up where tags count.
  void ShowWin(SpotId spot, Decimal winMoney);
  // How much larger the slot writes its wins, from now on.
  void SetWinScale(SpotId spot, double scale);
  // In place of the bet, all that a won slot pays back, stake and winnings, in short.
  void ShowPaid(SpotId spot, Decimal paid);
  // The slot's tag keeps reading what it reads now, as its chips leave, until the board opens.
  void KeepTag(SpotId spot);

 private:
  // The slot's place in _slots, or the count of slots where it has none.
  size_t IndexOf(SpotId spot) const;
  Node SlotNode(SpotId spot) const;
  // Lays this much more on the slot, the bankroll asked already, and tells no one.
  void Lay(SpotId spot, Decimal amount);
  void LayAll(const Stakes& bets);
  Sequence LayInTurn(Stakes bets);
  Sequence AnimBlinkWon(SpotId spot, double speed);
  // Counts the slot's tag to its bet, where tags count.
  void CountTag(SpotId spot);
  void ShowModes();
  std::string KeyOf(SpotId spot) const;

  Node _chipBar;
  BaseChipController& _chips;
  std::vector<BoardSlot> _slots;
  // Beside _slots: a board of fifty slots looks them up on every tap, and the scene is large.
  std::vector<Node> _slotNodes;
  // Beside _slotNodes, where tags count.
  std::deque<MoneyRunAnimation> _tagCounts;
  LastBetKeys _keys;
  Hooks _hooks;
  Stakes _bets;
  Decimal _selectedChip = 1;
  bool _isDeleting = false;
  bool _isDoubling = false;
  bool _isLocked = true;
  Task _laying;
  Task _tapPause;
};

}  // namespace quenby
