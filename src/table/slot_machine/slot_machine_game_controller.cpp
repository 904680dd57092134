/*
 * Runs the slot machine's popup from the pull of the lever to the final total. OnClickSpin is the
 * gate: it refuses during a spin, offers an advert when no tickets are left, and otherwise gets
 * the result from the server and hands it to AnimSpin, which only plays it out. SetSpinning keeps
 * the flag, the lever and the close button in step throughout.
 */
#include "table/slot_machine/slot_machine_game_controller.h"

#include <string>

#include "app/constants/game_setting.h"
#include "app/constants/messenger_define.h"
#include "app/constants/resource_define.h"
#include "app/dialogs/dialog_manager.h"
#include "app/store/my_player_data_saver.h"
#include "app/util/panel_anim.h"
#include "engine/ui/scenes.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/anal_manager.h"

namespace quenby {
namespace {

// The rules page's rows, best first. An empty picture stands for any symbol.
Value::List PayRows() {
  using enum SlotMachineSlotItemType;
  Value::List rows;
  const auto add = [&rows](SlotMachineSlotItemType symbol, int count) {
    // BELL fills the places that may hold anything, since one or two bells win nothing: APPLE with
    // a count of 2 is judged as APPLE, APPLE, BELL and gives TWO_APPLE, whose pay of 2 is shown as
    // 200.
    const auto winType = GetWinOfLine(symbol, count > 1 ? symbol : BELL, count > 2 ? symbol : BELL);
    std::vector<std::string> pictures(count, SlotMachineSpriteHolder::GetSpriteOfType(symbol));
    pictures.resize(SLOT_REELS);
    const std::string pay = (SLOT_PAYS.Pay(winType) * SLOT_STAKE).ToString();
    rows.push_back(Value::Map{{"pictures", pictures}, {"pay", pay}});
  };
  for (const auto symbol :
       {DIAMOND, BELL, CLOVER, MONEY, SEVEN, THREE_STAR, TWO_STAR, ONE_STAR, APPLE}) {
    add(symbol, 3);
  }
  add(THREE_STAR, 1);
  add(APPLE, 2);
  return rows;
}

}  // namespace

void SlotMachineGameController::Show() {
  auto& popup = Scenes::Popup<SlotMachineGameController>(ResourceDefine::SLOT_MACHINE_PATH);
  popup.UpdateSpinLeft();
  Utility::AnimShow(popup);
}

SlotMachineGameController::SlotMachineGameController(Node node) : View(node) {
  _rulePanel.Set("pays", PayRows());
  OnClick("slotRules", [this] { Utility::AnimShow(*this, _rulePanel); });
  OnClick("rulePanel/close", [this] { Utility::AnimHide(*this, _rulePanel); });
  Listen(MessengerDefine::OnSlotMachineFinishCountReceiveTicket, [this] { UpdateSpinLeft(); });
  _lights.AnimIdle();
}

void SlotMachineGameController::OnClickSpin() {
  if (_isSpinning || !IsActive() || !Find("box").IsEnabled()) return;

  if (SlotMachineServer::GetTicketCount() == 0) {
    DialogManager::Show("Not enough spin, watch ads to receive some?", 5,
                        [this] { WatchAdsForSpins(); });
    return;
  }
  AdsManager::GetInstance().InitAdsStartTime();
  // The result is fixed before the reels move, and the save that follows does not wait for the
  // animation.
  AnimSpin(SlotMachineServer::RequestStartGame(SLOT_STAKE));
  MyPlayerDataSaver::Save();
}

void SlotMachineGameController::OnClickHideSlot() {
  if (!_isSpinning) Utility::AnimHide(*this);
}

// The spins are granted whether or not an advert could be shown.
void SlotMachineGameController::WatchAdsForSpins() {
  // The lever now stays disarmed until a spin ends or the popup is disabled. The dialog below can
  // still start a spin, because it calls OnClickSpin directly.
  _puller.SetArmed(false);
  AdsManager::GetInstance().ForceShowInterstitialAds(AdProvider::AUTO);
  AfterRealtime(1, [this] {
    constexpr int SPINS = GameSetting::SLOT_MACHINE_ADS_TICKET;
    AnalManager::GetInstance().LogWatchAdsReceiveSpinSlotMachine();
    SlotMachineServer::IncreaseTicket(SPINS, false);
    UpdateSpinLeft();
    DialogManager::Show("Received " + std::to_string(SPINS) + " spin!", 0,
                        [this] { OnClickSpin(); });
  });
}

void SlotMachineGameController::UpdateSpinLeft() {
  // Two digits: the count's first figure, or 0 below ten, and its last.
  const int spins = SlotMachineServer::GetTicketCount();
  const std::string figures = std::to_string(spins);
  _spinsLeft.SetText((spins < 10 ? '0' : figures.front()) + std::to_string(spins % 10));
}

// Each call with true needs a later one with false, or the popup can neither spin again nor be
// closed.
void SlotMachineGameController::SetSpinning(bool spinning) {
  _isSpinning = spinning;
  _puller.SetArmed(!spinning);
  _close.SetEnabled(!spinning);
}

Sequence SlotMachineGameController::AnimSpin(SlotSpin spin) {
  SetSpinning(true);
  // Amounts from the last spin may still be jumping, as AnimLineWin does not wait for them.
  _lineEffect.Dismiss();
  _moneyWinText.UpdateMoneyValue(0);
  UpdateSpinLeft();
  co_await _puller.AnimatePull();

  // The idle blinking loops without end, so it must stop first or it would overwrite the chase,
  // which runs alongside the reels.
  _lights.StopSequences();
  _lights.AnimSpin();
  co_await _roller.AnimSpin(spin.window);
  co_await Wait(0.25);

  Decimal total;
  for (const SlotLineWin& win : spin.wins) {
    // Lines play one after another and the total grows with them: wins of 2000 and 1000 show 2000,
    // then 3000.
    co_await _lineEffect.AnimLineWin(win.line, win.winType, win.winMoney);
    total += win.winMoney;
    ShowTotal(total);
  }
  if (!spin.wins.empty()) {
    AnalManager::GetInstance().LogSpinSlotMachine(total);
    // Listeners hear of the new bankroll only after the last line has played, and not at all when
    // nothing was won.
    Messenger::Broadcast(MessengerDefine::OnChangeBankroll);
  }
  SetSpinning(false);
}

void SlotMachineGameController::ShowTotal(Decimal total) {
  _moneyWinText.UpdateMoneyValue(total, true);
  const Node counter = _moneyWinText.GetNode();
  // The counter is captured by value because this function has returned long before the shrinking
  // starts.
  Scale(counter, 2, 1).SetEase(Ease::OutBack).Then([this, counter] {
    Scale(counter, 1, 0.3).Delay(0.05);
  });
}

}  // namespace quenby
