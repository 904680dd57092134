/*
 * Runs the strip of chips from which a bet is made up. A tapped chip broadcasts its amount, and
 * the panel listens to the same message to remember the last one. Balance updates dim the chips
 * that cost too much and may scroll the strip to a place that suits the balance. InitListChipBet
 * plays the opening, in which the chips appear one by one.
 */
#include "app/widgets/chip_bet_panel_controller.h"

#include <algorithm>

#include "app/constants/messenger_define.h"
#include "app/wallet/user_controller.h"
#include "app/widgets/chip_item.h"

namespace quenby {
namespace {

// Where the strip stands for a balance above each bound.
constexpr struct {
  // The bounds must fall from entry to entry, because ScrollTarget takes the first one that the
  // balance exceeds.
  Decimal bound;
  double fraction;
} SCROLL_TARGETS[] = {
    {Decimal::Pow10(12), 1}, {50'000'000'000, 0.73}, {Decimal::Pow10(9), 0.626},
    {50'000'000, 0.502},     {1'000'000, 0.377},     {50'000, 0.251},
    {1'000, 0.126},
};
// An arrow moves the strip by four chips.
constexpr double ARROW_STEP = 0.5;

// A balance of 2,000,000 gives 0.377, but exactly 1,000,000 is not above that bound and gives
// 0.251. At 1,000 or less the strip stands at its start.
double ScrollTarget(Decimal userMoney) {
  for (const auto& [bound, fraction] : SCROLL_TARGETS) {
    if (userMoney > bound) return fraction;
  }
  return 0;
}

}  // namespace

ChipBetItem::ChipBetItem(Node node, Decimal amount) : View(node), _itemBetAmount(amount) {
  Button(node).OnClick(*this, [this] { OnClick(); });
}

void ChipBetItem::OnClick() {
  // Only the picture gives way, so that a quick second tap still finds the whole button.
  if (GetNode().Get("givesWay").AsBool()) {
    const Node picture = Find("chipPicture");
    Scale(picture, 0.6, 0.1).SetEase(Ease::Linear).Then([this, picture] { Regrow(picture); });
  }
  Messenger::Broadcast(MessengerDefine::ChipBetClick, _itemBetAmount);
}

// It rests a frame at its smallest before it grows back.
Sequence ChipBetItem::Regrow(Node picture) {
  co_await NextFrame();
  Scale(picture, 1, 0.1).SetEase(Ease::Linear);
}

void ChipBetItem::UpdateAvailabilityStatus(Decimal userMoney) {
  // This only dims: a chip at half strength still broadcasts its amount when tapped.
  FadeAtOnce(GetNode(), userMoney >= _itemBetAmount ? 1 : 0.5, 0.35);
}

ChipBetPanelController::ChipBetPanelController(Node node) : View(node) {
  for (const Decimal amount : LIST_CHIP_BET_AMOUNT) {
    // The size is read before the chip is added, so the first one takes the node chip0.
    _listChipBet.emplace_back(Find("chip" + std::to_string(_listChipBet.size())), amount);
  }
  Listen(MessengerDefine::ChipBetClick, [this](Decimal chip) { _lastClickedChipAmount = chip; });
  OnClick("lowerChips", [this] { ScrollTo(_strip.Fraction() - ARROW_STEP); });
  OnClick("higherChips", [this] { ScrollTo(_strip.Fraction() + ARROW_STEP); });
}

void ChipBetPanelController::InitListChipBet() {
  _awaitsBuild = false;
  // An opening still under way is stopped, or two of them would switch the same chips off and on.
  _opening.StopAll();
  AnimInitListChip(_opening, *this);
}

Sequence ChipBetPanelController::AnimInitListChip(Owner&, ChipBetPanelController& bar) {
  // Only the chips hold back their taps: the strip scrolls and its arrows work meanwhile.
  for (ChipBetItem& chip : bar._listChipBet) {
    chip.SetActive(false);
    chip.GetNode().SetEnabled(false);
  }
  co_await Wait(0.1);

  // The balance is read after the wait, so a change made in the meantime counts.
  bar._userMoney = UserController::GetInstance().BankRoll();
  for (ChipBetItem& chip : bar._listChipBet) {
    chip.SetActive(true);
    chip.GetNode().SetAlpha(0.25);
    chip.UpdateAvailabilityStatus(bar._userMoney);
    co_await Wait(0.1);
  }

  for (ChipBetItem& chip : bar._listChipBet) chip.GetNode().SetEnabled(true);
  // The strip goes to its start first, so that the scroll to the balance's place runs from there.
  bar._strip.SetFraction(0);
  bar.UpdateChipBetAvailStatus(bar._userMoney, true);
}

void ChipBetPanelController::Show() {
  SetActive(true);
  if (_awaitsBuild) return;
  // The second and third chips stand for the whole row: if either is off, all are switched on.
  if (_listChipBet[1].IsActive() && _listChipBet[2].IsActive()) return;
  for (ChipBetItem& chip : _listChipBet) chip.SetActive(true);
}

void ChipBetPanelController::UpdateChipBetAvailStatus(Decimal userMoney, bool willScroll) {
  _userMoney = userMoney;
  // Otherwise the strip stays where the player left it. After a tap on 5,000, a fall of the
  // balance to 4,000 scrolls it to 0.126.
  if (willScroll || _lastClickedChipAmount > userMoney) ScrollTo(ScrollTarget(userMoney));
  for (ChipBetItem& chip : _listChipBet) chip.UpdateAvailabilityStatus(userMoney);
}

void ChipBetPanelController::ScrollTo(double fraction) {
  // The arrows rely on this clamp: one step down from 0.126 asks for -0.374 and ends at 0.
  _strip.ScrollTo(*this, std::clamp(fraction, 0.0, 1.0), 0.45);
}

}  // namespace quenby
