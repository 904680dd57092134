// The app's modal messages, and the flow that answers a bet which the bankroll cannot cover.
#pragma once

#include <functional>
#include <string_view>

#include "engine/core/decimal.h"

namespace quenby::DialogManager {

using Action = std::function<void()>;

// A message box. After `timeHide` seconds, if above 0, it closes as Cancel does. Exactly one of the
// two actions runs, once; neither does if the scene ends first, so they may capture its views.
// A `fontSize` of 0 is the default.
void Show(std::string_view message, double timeHide = 0, Action callback = {},
          bool isTwoButton = false, Action cancelCallback = {}, int fontSize = 0);
void ShowChangeTakeEffectNextHand(std::string_view settingName = {});

// Offers the bankroll panel in bankroll mode, else gives a free refill, else offers an advert.
// `neededMoney` is the whole stake that the player tried to reach.
void ShowNotEnoughMoney(Decimal neededMoney);
// The same in credits, for video poker.
void ShowNotEnoughMoneyIsolateVideoPoker();
// The same for a tap on the balance.
void ShowDialogClickUserMoneyPanel();

}  // namespace quenby::DialogManager
