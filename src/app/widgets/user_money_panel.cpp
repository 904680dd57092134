#include "app/widgets/user_money_panel.h"

#include "app/dialogs/dialog_manager.h"
#include "app/sound/sound_manager.h"
#include "app/text/money_text.h"

namespace quenby {
namespace {

// A change of ten chips or more takes ten steps; a smaller one creeps by fifths of a chip.
constexpr int STEPS = 10;
constexpr Decimal CREEP = 0.2_m;
constexpr int MOST_STEPS = 50;

}  // namespace

void UserMoneyPanel::UpdateMoneyValue(Decimal nextValue, bool isWinMoney) {
  Show();
  if (isWinMoney) SoundManager::PlayKachingSound();
  // A count already on its way to this amount runs on as it was.
  if (nextValue == _counter.Target() && _counter.Current() != nextValue) return;
  Decimal step = (nextValue - _counter.Target()) / STEPS;
  if (step.Abs() < 1) step = step > 0 ? CREEP : -CREEP;
  _counter.Run(
      nextValue,
      {.step = step.Round(1),
       .interval = 0.05,
       .mostSteps = MOST_STEPS,
       .joinsRunning = true,
       .endsAFrameLater = true},
      _convertKM ? Utility::ConvertToKM(nextValue.Round()) : Utility::ConvertMoneyExact(nextValue));
}

void UserMoneyPanel::SetMoney(Decimal money) {
  _moneyText.SetText(Utility::ConvertMoneyExact(money));
}

UserMoneyPanelOnClick::UserMoneyPanelOnClick(Node button) : View(button) {
  Button(button).OnClick(*this, [] {
    SoundManager::PlayButtonTapSound();
    DialogManager::ShowDialogClickUserMoneyPanel();
  });
}

}  // namespace quenby
