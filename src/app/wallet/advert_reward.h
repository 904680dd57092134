// What a refill, or an advert watched for chips, is worth.
#pragma once

#include <algorithm>

#include "app/constants/game_setting.h"
#include "app/ports/ports.h"
#include "app/wallet/user_controller.h"

namespace quenby {

inline Decimal GetMaxWatchAdsMoney() {
  return GameSetting::OneBillion;
}

// Enough for the last bet and a good many more.
inline Decimal GetWatchAdsMoney() {
  return std::min(UserController::GetInstance().LastBet() + 3 * GameSetting::DEFAULT_ADS_MONEY,
                  GetMaxWatchAdsMoney());
}

// What OK credits on an offer of chips for an advert: the open table's reward, which is the
// amount above unless the table pays its own. Every such offer names this.
inline Decimal OfferedAdvertMoney() {
  return TablePort::Get().GetAdvertReward().value_or(GetWatchAdsMoney());
}

}  // namespace quenby
