// The slot machine's popup: it takes the pull, has the spin settled, and then plays it out.
#pragma once

#include "app/widgets/money_run_animation.h"
#include "engine/ui/view.h"
#include "table/slot_machine/slot_machine_lights.h"
#include "table/slot_machine/slot_machine_line_effect_controller.h"
#include "table/slot_machine/slot_machine_puller.h"
#include "table/slot_machine/slot_machine_roller.h"
#include "table/slot_machine/slot_machine_server.h"
#include "table/slot_machine/slot_machine_time_counter_text.h"

namespace quenby {

class SlotMachineGameController : public View {
 public:
  // Opens it over the current scene.
  static void Show();

  explicit SlotMachineGameController(Node node);

 protected:
  // WatchAdsForSpins disarms the lever without setting _isSpinning, so the popup can still be
  // closed at that point. This arms the lever again for the next opening.
  void OnDisable() override { _puller.SetArmed(true); }

 private:
  void OnClickSpin();
  void OnClickHideSlot();
  void WatchAdsForSpins();
  void UpdateSpinLeft();
  void SetSpinning(bool spinning);
  Sequence AnimSpin(SlotSpin spin);
  void ShowTotal(Decimal total);

  // These members look up their nodes through Find, which needs the View base built first. They
  // are ready before the constructor's body, which already uses _rulePanel and _lights.
  SlotMachineRoller _roller{Find("roller")};
  SlotMachineLineEffectController _lineEffect{Find("lineEffect")};
  SlotMachinePuller _puller{Find("puller"), [this] { OnClickSpin(); }};
  SlotMachineLights _lights{Find("lights")};
  MoneyRunAnimation _moneyWinText{Find("win")};
  SlotMachineTimeCounterText _countdown{Find("nextReward")};
  Text _spinsLeft = Find<Text>("spinsLeft");
  Node _rulePanel = Find("rulePanel");
  Button _close = OnClick("closeSlot", [this] { OnClickHideSlot(); });
  // True from the start of AnimSpin until its last line has played; it holds off both a second
  // spin and closing.
  bool _isSpinning = false;
};

}  // namespace quenby
