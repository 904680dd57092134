/*
 * Keeps the stakes of a board's slots in _bets and mirrors them in chips, looks and tags. Taps,
 * doubling and the last bet are tested against the bankroll first and then reach Lay, at once or
 * slot by slot in a coroutine. Deleting and doubling are modes that exclude each other and change
 * what a tap does. TakeBets stores the stakes and locks the board for the round; Open empties and
 * unlocks it for the next.
 */
#include "table/board/slot_board.h"

#include <algorithm>

#include "app/sound/sound_manager.h"
#include "app/store/my_player_data_saver.h"
#include "app/text/money_text.h"
#include "app/widgets/chip_item.h"

namespace quenby {
namespace {

// The slot's QML `look`.
constexpr const char* LOOKS[] = {"", "bet", "double", "won", "open", "lost"};

}  // namespace

SlotBoard::SlotBoard(Node board, Node chipBar, BaseChipController& chips,
                     std::vector<BoardSlot> slots, LastBetKeys keys, Hooks hooks)
    : View(std::move(board)),
      _chipBar(std::move(chipBar)),
      _chips(chips),
      _slots(std::move(slots)),
      _keys(std::move(keys)),
      _hooks(std::move(hooks)) {
  std::vector<std::string_view> names;
  for (const BoardSlot& slot : _slots) names.push_back(slot.name);
  // _slotNodes, and _tagCounts where tags count, run parallel to _slots, so one index serves all
  // three.
  _slotNodes = GetNode().FindEach(names);
  if (_hooks.countsTags) {
    for (const Node& slot : _slotNodes) {
      slot.Set("countsAmount", true);
      _tagCounts.emplace_back(slot.Find("tagCount"));
    }
  }
  for (size_t i = 0; i < _slots.size(); ++i) {
    Button(_slotNodes[i]).OnClick(*this, [this, spot = _slots[i].spot] { Tap(spot); });
  }
  // With older slots kept, StoredLastBet never falls back on the defaults, so they are written to
  // the store here. Only the first slot's stored stake decides whether that is needed.
  if (_keys.keepsOlderSlots && MyPlayerDataSaver::GetDecimal(KeyOf(_slots.front().spot)) <= 0) {
    for (const SpotId spot : _keys.defaults.Spots()) {
      MyPlayerDataSaver::SetDecimal(KeyOf(spot), _keys.defaults[spot]);
    }
  }
  SelectChip(_selectedChip);
}

// An amount that is not among the chips is still kept, but the bar gets -1 and SelectedChip then
// answers with the first chip of the list.
void SlotBoard::SelectChip(Decimal amount) {
  _selectedChip = amount;
  const auto found = std::ranges::find(LIST_CHIP_BET_AMOUNT, amount);
  const int index = found == LIST_CHIP_BET_AMOUNT.end()
                        ? -1
                        : static_cast<int>(found - LIST_CHIP_BET_AMOUNT.begin());
  _chipBar.Set("selected", index);
}

Decimal SlotBoard::SelectedChip() const {
  return std::ranges::count(LIST_CHIP_BET_AMOUNT, _selectedChip) > 0 ? _selectedChip
                                                                     : LIST_CHIP_BET_AMOUNT[0];
}

void SlotBoard::Tap(SpotId spot) {
  if (_isLocked || IsLaying() || IsPaused() || (_hooks.takesTaps && !_hooks.takesTaps())) return;
  if (_hooks.slotTapsHeard) SoundManager::PlayButtonTapSound();
  const Decimal bet = _bets[spot];
  if (_isDeleting) {
    if (bet <= 0) return;
    _chips.MoveChipToUser({spot}, false);
    _bets.Set(spot, 0);
    CountTag(spot);
    // A bet taken back leaves its slot bare at once.
    FadeToEmpty(spot, 0);
    // The mode ends with the last bet, as nothing is left to take back.
    if (IsEmpty()) _isDeleting = false;
    ShowModes();
    return;
  }
  // Doubling adds the slot's own stake, so 25 becomes 50; an empty slot takes the selected chip
  // even in that mode.
  const Decimal amount = _isDoubling && bet > 0 ? bet : SelectedChip();
  // The hook gets the new total and the part that is added: with 30 laid, doubling a 10 asks for
  // 40 and 10.
  if (!_hooks.canAfford(Laid() + amount, amount)) return;
  Lay(spot, amount);
  _hooks.onChange();
}

// Tests no bankroll and does not call onChange; callers do the first before it and the second once
// after all their chips.
void SlotBoard::Lay(SpotId spot, Decimal amount) {
  _bets.Set(spot, _bets[spot] + amount);
  _chips.AddChipBet(spot, amount);
  // While LayInTurn holds the tag's old amount, the count waits; it is made up for when the hold
  // ends.
  if (!SlotNode(spot).Get("holdsAmount").AsBool()) CountTag(spot);
  SetLook(spot, _isDoubling ? SlotLook::Doubling : SlotLook::Bet);
}

void SlotBoard::ToggleDelete() {
  if (_isLocked || IsLaying()) return;
  _isDeleting = !_isDeleting;
  _isDoubling = false;
  // With one bet or none there is nothing to choose among.
  if (_isDeleting && BetCount() <= 1) {
    // This also leaves the mode that was just switched on.
    ClearAll();
    return;
  }
  ShowModes();
}

void SlotBoard::ToggleDouble() {
  if (_isLocked || IsLaying() || IsPaused()) return;
  _isDoubling = !_isDoubling;
  _isDeleting = false;
  ShowModes();
  if (!_isDoubling) return;
  // A single bet is doubled at once; with several, the mode waits for taps on the slots to double.
  if (BetCount() == 1) {
    DoubleAll();
  } else if (IsEmpty()) {
    // Switched off before laying, so that the slots take the Bet look rather than Doubling.
    _isDoubling = false;
    PlaceLastBet();
  }
}

void SlotBoard::LeaveModes() {
  // With no mode on, this returns before ShowModes, so onChange is not called for nothing.
  if (!_isDeleting && !_isDoubling) return;
  _isDeleting = false;
  _isDoubling = false;
  ShowModes();
}

void SlotBoard::DoubleAll() {
  if (_isLocked || IsLaying() || IsPaused()) return;
  if (IsEmpty()) {
    // On an empty board this stands for a tap on the first slot, with all of a tap's own tests.
    Tap(_slots.front().spot);
    return;
  }
  if (!_hooks.canAfford(2 * Laid(), Laid())) return;
  LayAll(_bets);
}

void SlotBoard::PlaceLastBet() {
  if (_isLocked || IsLaying() || IsPaused() || !IsEmpty()) return;
  const Stakes last = StoredLastBet();
  if (last.Total() <= 0 || !_hooks.canAfford(last.Total(), last.Total())) return;
  LayAll(last);
}

// Callers have tested the bankroll for the whole sum. Either way of laying ends in a single
// onChange.
void SlotBoard::LayAll(const Stakes& bets) {
  if (_hooks.laysInTurn) {
    _laying = LayInTurn(bets);
    return;
  }
  // DoubleAll passes _bets itself: each stake is read before its own Lay raises it, so 10 and 20
  // become 20 and 40.
  for (const SpotId spot : bets.Spots()) Lay(spot, bets[spot]);
  _hooks.onChange();
}

// Takes the stakes by value, as the coroutine runs on after its caller has returned, and _bets
// changes while it lays.
Sequence SlotBoard::LayInTurn(Stakes bets) {
  // A spread is shared only among more slots than this; fewer go a frame each.
  constexpr size_t MOST_AT_ONCE = 9;
  const LayPace pace = *_hooks.laysInTurn;
  const Spots spots = bets.Spots();
  // A spread of 0.9 over 12 slots adds 0.075 to each wait; over nine or fewer it adds nothing.
  const double interval = pace.spread > 0 && spots.size() > MOST_AT_ONCE
                              ? pace.spread / static_cast<double>(spots.size())
                              : 0;
  for (const SpotId spot : spots) {
    const Node slot = SlotNode(spot);
    const bool amountWaits = pace.beforeAmount > 0;
    // The tag keeps the amount that lay there until the chips are down.
    if (amountWaits) {
      slot.Set("heldAmount", _bets[spot] > 0 ? Utility::ConvertMoneyExact(_bets[spot]) : "");
      slot.Set("holdsAmount", true);
    }
    Lay(spot, bets[spot]);
    if (amountWaits) {
      // The speed is asked for anew at each wait, so a change takes effect while chips are still
      // being laid.
      co_await Wait(pace.beforeAmount * _hooks.speed());
      slot.Set("holdsAmount", false);
      CountTag(spot);
    }
    const double wait = (pace.afterAmount + interval) * _hooks.speed();
    co_await (wait > 0 ? Wait(wait) : NextFrame());
  }
  _laying = {};
  _hooks.onChange();
}

// The timer does nothing at its end; only its running matters. A new pause replaces the old one,
// even a longer one.
void SlotBoard::PauseTaps(double seconds) {
  _tapPause.Stop();
  _tapPause = After(seconds, [] {});
}

void SlotBoard::ClearAll() {
  // Needs the spots of _bets, so it comes before they are emptied; CountTag reads _bets and comes
  // after.
  _chips.ClearBets(_bets.Spots());
  for (const BoardSlot& slot : _slots) SetLook(slot.spot, SlotLook::Empty);
  _bets = {};
  for (const BoardSlot& slot : _slots) CountTag(slot.spot);
  _isDeleting = false;
  _isDoubling = false;
  ShowModes();
}

Stakes SlotBoard::TakeBets() {
  // Zeroing all slots first leaves only this round's bets in the store. With older slots kept, a
  // slot without a bet keeps the stake of an earlier round.
  if (!_keys.keepsOlderSlots) {
    for (const BoardSlot& slot : _slots) MyPlayerDataSaver::SetDecimal(KeyOf(slot.spot), 0);
  }
  for (const SpotId spot : _bets.Spots()) MyPlayerDataSaver::SetDecimal(KeyOf(spot), _bets[spot]);
  // Locked before ShowModes, which then leaves the looks alone. The stakes stay in _bets until the
  // board is cleared or opened.
  _isLocked = true;
  _isDeleting = false;
  _isDoubling = false;
  ShowModes();
  return _bets;
}

// Unlike ClearAll, this does not touch the chips themselves.
void SlotBoard::Open() {
  _isLocked = false;
  _bets = {};
  _isDeleting = false;
  _isDoubling = false;
  const double tagFade = _hooks.tagFadeIn * _hooks.speed();
  const double tagFadeOut = _hooks.tagFadeOut * _hooks.speed();
  for (const BoardSlot& slot : _slots) {
    SetLook(slot.spot, SlotLook::Empty);
    // The tags the round left go at once, a kept one with the win's beside it; only a bet taken
    // off the open board fades its tag out.
    SlotNode(slot.spot).Set("tagFadeOut", 0.0);
    SlotNode(slot.spot).Set("holdsAmount", false);
    SlotNode(slot.spot).Set("win", "");
    CountTag(slot.spot);
    if (tagFade > 0) SlotNode(slot.spot).Set("tagFade", tagFade);
    // Set only after the old tags are gone, so it governs just the bets taken off from now on.
    if (tagFadeOut > 0) SlotNode(slot.spot).Set("tagFadeOut", tagFadeOut);
  }
  ShowModes();
}

void SlotBoard::CountTag(SpotId spot) {
  if (_tagCounts.empty()) return;
  const size_t index = IndexOf(spot);
  if (index == _slots.size()) return;
  MoneyRunAnimation& count = _tagCounts[index];
  // A slot left empty counts its next bet up from nothing.
  if (_bets[spot] > 0) {
    count.UpdateMoneyValue(_bets[spot]);
  } else {
    count.SetCurrent(0);
    count.SetText("");
  }
}

void SlotBoard::SetLook(SpotId spot, SlotLook look) {
  const Node slot = SlotNode(spot);
  // Replaces the time that an earlier FadeLook left on the node; an empty look leaves that time
  // standing.
  if (look != SlotLook::Empty) slot.Set("lookFade", -1.0);
  slot.Set("look", LOOKS[static_cast<int>(look)]);
  // A slot left empty no longer shows what it won.
  if (look == SlotLook::Empty) slot.Set("win", "");
}

void SlotBoard::FadeToEmpty(SpotId spot, double seconds) {
  FadeLook(spot, SlotLook::Empty, seconds);
}

void SlotBoard::FadeLook(SpotId spot, SlotLook look, double seconds) {
  const Node slot = SlotNode(spot);
  // The time goes in before the look, so that it is in place when the look changes.
  slot.Set("lookFade", seconds);
  slot.Set("look", LOOKS[static_cast<int>(look)]);
  if (look == SlotLook::Empty) slot.Set("win", "");
}

void SlotBoard::BlinkWon(SpotId spot, double speed) {
  AnimBlinkWon(spot, speed);
}

Sequence SlotBoard::AnimBlinkWon(SpotId spot, double speed) {
  // Lit, out, lit, out and lit, each a tenth of a second's fade and a tenth's rest, then a last
  // fifth of a second's fade to lit for good.
  constexpr int FADES = 5;
  constexpr double FADE = 0.1;
  for (int fade = 0; fade < FADES; ++fade) {
    FadeLook(spot, fade % 2 == 0 ? SlotLook::Won : SlotLook::Bet, FADE * speed);
    // Covers the fade and its equal rest: at speed 1 the last fade starts after five times 0.2,
    // one second in.
    co_await Wait(2 * FADE * speed);
  }
  FadeLook(spot, SlotLook::Won, 2 * FADE * speed);
}

void SlotBoard::ShowWin(SpotId spot, Decimal winMoney) {
  // Where tags count, a win counts its way up from nothing.
  if (const size_t index = IndexOf(spot); !_tagCounts.empty() && index < _slots.size()) {
    // This counter also shows the stake, so without the reset the win would run on from that
    // amount.
    _tagCounts[index].SetCurrent(0);
    _tagCounts[index].UpdateMoneyValue(winMoney);
  }
  SlotNode(spot).Set("win", Utility::ConvertMoneyNormal(winMoney));
}

void SlotBoard::SetWinScale(SpotId spot, double scale) {
  SlotNode(spot).Set("winScale", scale);
}

// Writes the same field as ShowWin, but rounded, and leaves the tag's counter alone.
void SlotBoard::ShowPaid(SpotId spot, Decimal paid) {
  SlotNode(spot).Set("win", Utility::ConvertToKM(paid.Round()));
}

void SlotBoard::KeepTag(SpotId spot) {
  const Node slot = SlotNode(spot);
  // The text is copied before the hold is switched on, so the tag never shows an older held
  // amount. Open releases it.
  slot.Set("heldAmount", slot.Get("tagAmount").AsString());
  slot.Set("holdsAmount", true);
}

// A spot without a slot gives _slots.size(), which must be tested before indexing, as CountTag
// does.
size_t SlotBoard::IndexOf(SpotId spot) const {
  const auto found =
      std::ranges::find_if(_slots, [spot](const BoardSlot& slot) { return slot.spot == spot; });
  return static_cast<size_t>(found - _slots.begin());
}

Node SlotBoard::SlotNode(SpotId spot) const {
  const size_t index = IndexOf(spot);
  return index == _slots.size() ? Node() : _slotNodes[index];
}

void SlotBoard::ShowModes() {
  for (const BoardSlot& slot : _slots) {
    const bool hasBet = _bets[slot.spot] > 0;
    SlotNode(slot.spot).Set("deleting", _isDeleting && hasBet);
    // On a locked board the looks belong to the round's result, so a won or lost slot is not
    // painted over.
    if (hasBet && !_isLocked) {
      SetLook(slot.spot, _isDoubling ? SlotLook::Doubling : SlotLook::Bet);
    }
  }
  _hooks.onChange();
}

Stakes SlotBoard::StoredLastBet() const {
  Stakes last;
  for (const BoardSlot& slot : _slots) {
    // A negative stored amount counts as no bet.
    last.Set(slot.spot, std::max(MyPlayerDataSaver::GetDecimal(KeyOf(slot.spot)), Decimal()));
  }
  return last.Total() > 0 || _keys.keepsOlderSlots ? last : _keys.defaults;
}

// A prefix "Bet" and index 3 give "Bet3". Changing a prefix or a spot's index cuts the board off
// from stakes already stored.
std::string SlotBoard::KeyOf(SpotId spot) const {
  return _keys.prefix + std::to_string(spot.index);
}

}  // namespace quenby
