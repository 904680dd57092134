// How the Spanish 21 rule sets value a hand and which pairs they let the player split. The
// Caribbean Blackjack and Ban Luck tables ask the same questions of their own hands.
#pragma once

#include <optional>

#include "cards/blackjack/blackjack_hand_ranker.h"
#include "cards/blackjack/blackjack_records.h"
#include "cards/blackjack/blackjack_variant.h"

namespace quenby::Spanish21Hands {

// What a hand's value depends on beyond its cards.
struct HandContext {
  // Without one no rule set's own rule applies.
  std::optional<BlackjackVariant> variant;
  bool isSplitCard = false;
  int pot = 0;
  bool didSwitch = false;  // Blackjack Switch's second cards were exchanged this round.
};

BlackjackHandRank CalculateRank(const CardIds& listCard, const HandContext& context);

// Never past the second split, and never in Double Madness. Two ten-valued cards of different ranks
// are a pair only with `enableSplitAny10`, or in Caribbean 21, where any two cards are.
bool CheckCanSplit(const CardIds& listCard, int pot, std::optional<BlackjackVariant> variant,
                   bool enableSplitAny10);

// Free Bet's free double: two cards that count 9 to 11, aces as one.
bool CheckCanFreeDouble(const CardIds& listCard);
// Free Bet's free split: a pair, of tens only with `enableFreeSplit10s`.
bool CheckCanFreeSplit(const CardIds& listCard, bool enableFreeSplit10s);

struct Bonus21 {
  Spanish21BonusType type = Spanish21BonusType::None;
  Decimal factor = 1;  // Times the stake, in place of even money.
};

// What a player's 21 wins in Spanish 21, by its length or its sevens and 6-7-8.
Bonus21 GetBonus21(const CardIds& listCard);

}  // namespace quenby::Spanish21Hands
