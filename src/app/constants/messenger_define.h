// The events that cross from one part of the app to another. What a rules engine tells its own
// table goes through that game's listener instead.
#pragma once

#include "engine/core/decimal.h"
#include "engine/core/event.h"

namespace quenby::MessengerDefine {

// A chip of the chip bar was tapped.
inline constexpr Event<Decimal> ChipBetClick{"ChipBetClick"};

// The wallet changed outside a round, so the table refreshes its balance.
inline constexpr Event<> OnChangeBankroll{"OnChangeBankroll"};
inline constexpr Event<> OnUserMoneyChange{"OnUserMoneyChange"};
// The same after a refill or an advert's reward, when bets may be laid out.
inline constexpr Event<> RequestGetMoneyAfterWatchAds{"RequestGetMoneyAfterWatchAds"};
// The player accepted an advert for chips.
inline constexpr Event<> WatchAdsReceiveMoney{"WatchAdsReceiveMoney"};
inline constexpr Event<> OnFinishWatchRewarded{"OnFinishWatchRewarded"};
// The wallet's count of free chips rose by this much. A permanent event.
inline constexpr Event<Decimal> OnReceiveFreeChips{"OnReceiveFreeChips"};
inline constexpr Event<> OnSlotMachineFinishCountReceiveTicket{
    "OnSlotMachineFinishCountReceiveTicket"};

inline constexpr Event<> OnChangeCardBack{"OnChangeCardBack"};
// A round's chips have been added to the statistics.
inline constexpr Event<> OnRoundCounted{"OnRoundCounted"};
// True when the player takes the offer of one more card.
inline constexpr Event<bool> HigherHandRankPanelWatchResult{"HigherHandRankPanelWatchResult"};

// The newest game was opened for the first time, so its rules are shown.
inline constexpr Event<> OnReceiveNewGamePlayed{"OnReceiveNewGamePlayed"};

inline constexpr Event<bool> OnPaigowCardChangePosition{"OnPaigowCardChangePosition"};

}  // namespace quenby::MessengerDefine
