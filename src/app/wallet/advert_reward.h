// What a refill, or an advert watched for chips, is worth.
#pragma once

#include <algorithm>

#include "app/constants/game_setting.h"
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

}  // namespace quenby
