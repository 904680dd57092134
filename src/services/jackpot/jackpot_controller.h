// The progressive jackpot in the cloud: one overall counter that all players share, and beside it
// a counter for each game. Every change is atomic, and an absent counter counts as START_VALUE.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "cards/poker_hand_type.h"
#include "engine/core/owner.h"
#include "services/jackpot/jackpot_types.h"

namespace quenby::JackpotController {

inline constexpr int JackPotBetPrice = 2;
// A jackpot that falls below MIN_VALUE starts again at START_VALUE.
inline constexpr int64_t MIN_VALUE = 5000;
inline constexpr int64_t START_VALUE = 5002;
// The maximum, unless the cloud names one above MIN_VALUE.
inline constexpr int64_t DEFAULT_MAX = 5'000'000;

PokerJackpotType HandTypeToPokerJackpotType(PokerHandType handType);

// Reports each value of the overall counter until the owner dies or the task is stopped.
Task RequestSubcribeOverall(Owner& owner, std::function<void(int64_t)> callBack);
// The same for the blackjack tables' counter, which no table follows yet.
Task RequestSubcribeBlackjack(Owner& owner, std::function<void(int64_t)> callBack);

// `gameKey` is a ServerDataKey, or "" for a game without a counter of its own.
void ReduceBy(int64_t amount, const std::string& gameKey);
// These two look at the counter as it then stands, so a device that comes late undoes no bet.
void RestartIfSpent(const std::string& gameKey);
void LimitTo(int64_t maximum);

}  // namespace quenby::JackpotController
