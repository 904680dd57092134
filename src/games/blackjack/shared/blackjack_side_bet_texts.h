// What the blackjack tables call the outcomes of their side bets.
#pragma once

#include <string>

#include "cards/blackjack/blackjack_side_bets.h"

namespace quenby {

// The rows of the pay panel and of the settings' pay tables.
std::string MatchDealerRowName(BlackjackMatchTheDealerKind kind);
std::string SideBet213RowName(Blackjack213WinType winType);
std::string AnyPairRowName(BlackjackAnyPairWinType winType);
std::string Hot3RowName(BlackjackHot3WinType winType);
std::string Bonus16RowName(int dealerCardCount);

// The caption of a result, won or lost. `winType` is the number of the bet's own win type; for
// Bonus 16 the dealer's cards, and for Push 22, Bet the Bust and the Caribbean 21 insurance whether
// it won. Empty for a bet that has no caption.
std::string GetSideBetCaption(Spanish21BetingPhase bet, int winType);

}  // namespace quenby
