// The player's stored choice of how much of the money the tables get.
#pragma once

#include "engine/core/decimal.h"

namespace quenby {

// The numbers are stored: never reorder.
enum class BankrollOption { Fixed, Quarter, Half, ThreeQuarters, All };
inline constexpr int BANKROLL_OPTION_COUNT = 5;

BankrollOption StoredBankrollOption();
Decimal StoredFixedBankroll();
bool AskBankrollAtStart();

// Stores the option, and turns bankroll mode on unless it is All.
void SetBankrollOption(BankrollOption option);
// The chips that an option gives: all the money, or else a whole number of chips. A `fixedAmount`
// below 1 keeps the bankroll.
Decimal GetUserChoosedBankroll(BankrollOption option, Decimal fixedAmount);
// Gives the tables that many, and tells the open one.
void ApplyBankrollOption(BankrollOption option, Decimal fixedAmount);

}  // namespace quenby
