// The bets of Caribbean Stud and Oasis Poker, and what the engine tells the table.
#pragma once

#include <array>

#include "cards/card_hand.h"
#include "cards/card_hand_comparer.h"
#include "engine/core/decimal.h"

namespace quenby {

// The three bets before the deal, the raise, and Oasis Poker's fee: one ante on each of as many
// fee spots as the switch costs, lost as it is laid.
enum class PokerStudBettingPhase {
  Ante,
  SixCard,
  PowerPlay,
  Raise,
  SwitchFee1,
  SwitchFee2,
  SwitchFee3
};

enum class PokerStudGameVariant { Standard, Oasis };

// Oasis Poker's switch costs antes by the number of cards given up: five cost less than four, and
// four less than three, which is why three is the last switch before the raise.
inline constexpr std::array<int, 6> SWITCH_FEE_ANTES{0, 1, 2, 3, 2, 1};

inline constexpr std::array<PokerStudBettingPhase, 3> SWITCH_FEE_SPOTS{
    PokerStudBettingPhase::SwitchFee1, PokerStudBettingPhase::SwitchFee2,
    PokerStudBettingPhase::SwitchFee3};

// A showdown, seen from the player. What each bet won is in the round.
struct PokerStudResultResponse {
  CardHandCompareResult compareResult = CardHandCompareResult::Lose;
  Decimal anteMoney;
  Decimal flopMoney;  // The raise, two antes.
  CardHand dealerHand;
  CardHand userHand;
  Decimal flopWinAdditionMoney;  // The raise's winnings beyond its stake.
  Decimal powerPlayWinMoney;     // Signed: winnings, 0 for a push, minus the bet for a loss.
  bool isQualified = true;
};

}  // namespace quenby
