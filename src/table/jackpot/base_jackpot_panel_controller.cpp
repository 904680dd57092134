/*
 * Shows the jackpot's amount on a button and works out what each prize pays. The amount shown is
 * the pool plus `_betAhead`, a bet already displayed but not yet counted in the pool. Bets and
 * rewards change the pool, whose changes come back through OnPoolChanged to Redraw, which updates
 * the button and the info panel alike. Prizes are worked out from the pool alone, without the bet
 * shown ahead.
 */
#include "table/jackpot/base_jackpot_panel_controller.h"

#include <ranges>
#include <utility>

#include "app/info/notice.h"
#include "app/sound/sound_manager.h"
#include "app/text/money_text.h"
#include "services/jackpot/jackpot_controller.h"

namespace quenby {
namespace {

// The cloud's amount is normally there by then, and the device's own would only flash before it.
constexpr double BLANK_SECONDS = 1.5;

}  // namespace

BaseJackpotPanelController::BaseJackpotPanelController(Node node) : View(node) {
  Button(node).OnClick(*this, [this] { OnClickInfo(); });
  // A pool change or a call to ShowBetAhead may draw the amount sooner.
  AfterIdle(BLANK_SECONDS, [this] { Redraw(); });
}

void BaseJackpotPanelController::SetRules(std::span<const JackpotPrize> prizes,
                                          std::string ruleText) {
  _prizes = prizes;
  _ruleText = std::move(ruleText);
}

void BaseJackpotPanelController::BetJackpot() {
  // Offline the pool tells at once; the cloud's counter a moment later.
  _betAheadAdded = _betAhead > 0;
  // Reducing by a negative price adds the bet to the pool.
  _pool.ReduceBy(-JackpotController::JackPotBetPrice);
}

// Setting the bet ahead anew also clears the mark left by an earlier BetJackpot, so that a late
// pool change does not take the new one away.
void BaseJackpotPanelController::ShowBetAhead(bool shown) {
  _betAhead = shown ? JackpotController::JackPotBetPrice : 0;
  _betAheadAdded = false;
  Redraw();
}

void BaseJackpotPanelController::OnPoolChanged() {
  // Only the first change after BetJackpot drops the bet ahead, as the pool then includes it. With
  // a price of 100 and a pool of 5,000, the panel shows 5,100 before and after; without this it
  // would go on to 5,200. Changes that come before the bet is placed leave it showing.
  if (std::exchange(_betAheadAdded, false)) _betAhead = 0;
  Redraw();
}

void BaseJackpotPanelController::DoReward(Decimal money) {
  _pool.ReduceBy(money.ToInt64());
}

Decimal BaseJackpotPanelController::GetPokerJackpotWinMoney(PokerJackpotType type) const {
  return WinOf(PrizeFor(type));
}

std::string BaseJackpotPanelController::GetDescriptionPoker(PokerJackpotType type) const {
  return Describe(PrizeFor(type));
}

Decimal BaseJackpotPanelController::GetBlackjackJackpotWinMoney(BlackjackJackPot type) const {
  return WinOf(PrizeFor(type));
}

std::string BaseJackpotPanelController::GetDescriptionBlackjack(BlackjackJackPot type) const {
  return Describe(PrizeFor(type));
}

// The pool's share is cut to whole chips before the fixed chips are added: 10 percent of 12,345
// plus 50 is 1,234 + 50 = 1,284.
Decimal BaseJackpotPanelController::WinOf(const JackpotPrize& prize) const {
  return (Decimal(_pool.Amount()) * prize.percent / 100).Truncate() + prize.chips;
}

// The sum is worked out from the pool as it stands now, so for a prize with a percentage the text
// must be fetched before DoReward shrinks the pool. A prize without a hand name gives an empty
// text.
std::string BaseJackpotPanelController::Describe(const JackpotPrize& prize) const {
  if (prize.hand.empty()) return {};
  return "You have " + std::string(prize.hand) + " and won " + WinOf(prize).ToString() +
         " chip from jackpot!";
}

void BaseJackpotPanelController::Redraw() {
  const int64_t amount = _pool.Amount() + _betAhead;
  _valueText.SetText(Utility::ConvertMoneyNormal(amount));
  if (_infoPanel) _infoPanel->GetNode().Set("amount", std::to_string(amount));
}

void BaseJackpotPanelController::OnClickInfo() {
  Value::List rows;
  // Rows are listed in the reverse of the order given to SetRules.
  for (const JackpotPrize& prize : _prizes | std::views::reverse) {
    rows.push_back(
        Value::Map{{"hand", prize.hand}, {"chips", prize.chips}, {"percent", prize.percent}});
  }
  SoundManager::PlayButtonTapSound();
  Notice& panel = Notice::Open(
      "JackpotInfoPanel",
      {{"prizes", rows}, {"rule", _ruleText}, {"price", JackpotController::JackPotBetPrice}});
  panel.CloseOn("close");
  // Must be set before Redraw, which fills in the panel's amount through it.
  _infoPanel = &panel;
  Redraw();
}

}  // namespace quenby
