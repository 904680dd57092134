// The numbers and defaults that are built in.
#pragma once

#include <array>
#include <string_view>

#include "engine/core/decimal.h"

namespace quenby {
namespace GameSetting {

inline constexpr int currentAppVersionCode = 96;

inline constexpr Decimal OneThousand = Decimal::Pow10(3);
inline constexpr Decimal OneMillion = Decimal::Pow10(6);
inline constexpr Decimal OneBillion = Decimal::Pow10(9);
inline constexpr Decimal OneTrillion = Decimal::Pow10(12);
inline constexpr Decimal OneQuadrillion = Decimal::Pow10(15);
inline constexpr Decimal OneQuintillion = Decimal::Pow10(18);
inline constexpr Decimal OneSextillion = Decimal::Pow10(21);
inline constexpr Decimal OneOctillion = Decimal::Pow10(27);

// The wallet.
inline constexpr Decimal DEFAULT_MONEY = 2345;
inline constexpr Decimal DEFAULT_BET_MONEY = 44;
inline constexpr Decimal DEFAULT_ADS_MONEY = 3109;  // an advert is worth three of these
inline constexpr Decimal JackpotBetMoney = 2;
inline constexpr int DEFAULT_REFILL_TIME = 20;     // free refills a day
inline constexpr int DEFAULT_BANKROLL_OPTION = 4;  // all the money
inline constexpr char DEFAULT_CARD_BACK_NAME[] = "-1";
inline constexpr int SLOT_MACHINE_DAILY_FREE_TICKET = 30;
inline constexpr int SLOT_MACHINE_ADS_TICKET = 3;

// Times, in seconds.
inline constexpr int IsolateCheckNewGameInterval = 259'200;
inline constexpr double WinJackpotChipInterval = 0.3;
inline constexpr double DEFAULT_TIME_AUTO_HIDE_DIALOG = 5;

inline constexpr int DefaultDialogItemFontSize = 45;

// Tables with computer players.
inline constexpr std::array<std::string_view, 14> LIST_PLAYER_NAME{
    "Marley", "Presley", "Harley", "Miley", "Riley", "Ashley", "Windy",
    "Everly", "Stormy",  "Cloudy", "Sunny", "Foggy", "Icy",    "Rainy"};
inline constexpr int BAN_LUCK_MAX_COM = 5;
inline constexpr int OMAHA_MAX_PLAYER = 7;
inline constexpr int TEXAS_HOLDEM_MAX_RAISE = 7;
inline constexpr int STUD5_MAX_CARD = 5;
inline constexpr int STUD5_MAX_PLAYER = 5;
inline constexpr int STUD5_MAX_STAKE = 700;
inline constexpr int STUD5_MAX_TURN_DURATION = 45;
inline constexpr int STUD5_DEFAULT_PLAYER = 5;
inline constexpr int STUD5_DEFAULT_STAKE = 10;
inline constexpr int STUD5_DEFAULT_TURN_DURATION = 30;
inline constexpr int STUD5_DEFAULT_VARIANT = 0;

// Whether the cloud's configuration version differed from the stored one at the last check.
inline bool HaveNewConfig = false;
// The stored interval that GetShowAdsInterval last found; 0 when there was none.
inline int showAdsIntervalConfig = 0;

// Seconds between two full-screen adverts at the current game.
int GetShowAdsInterval();

}  // namespace GameSetting

namespace ConstantDefine {

// The pay row of a hand that won nothing.
inline constexpr int PAYOUT_PANEL_LOSE_HAND_INDEX = -1;

}  // namespace ConstantDefine
}  // namespace quenby
