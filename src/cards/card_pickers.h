// Taking cards out of a list of ids: the highest, the most valuable, or given ones.
#pragma once

#include <vector>

#include "cards/card.h"

namespace quenby::CardUtils {

// The n highest ids, ascending; a shorter list comes back as it is.
CardIds FindFirstNCardHighestByRank(const CardIds& listCardOrigin, int n);
CardIds FindFirstTwoCardHighestByRank(const CardIds& ids);
// The cards that make the best poker hand and then its best kickers, n in all.
CardIds FindFirstNCardHighest(const CardIds& listCardOrigin, int n);

// The first id of that rank; 12 when there is none.
int GetFirstCardWithRank(const CardIds& ids, int rank);

// In all of these each listed card leaves once, and one that is not there is passed over.
CardIds GetListCardNotInListHighest(const CardIds& listHighestCard, CardIds listCard);
CardIds GetListCardNotInListHighest(const std::vector<Card>& listHighestCard, CardIds listCard);
// Empties `listCardsID` too.
void RemoveCards(CardIds& input, CardIds& listCardsID);
void RemoveCardWithRank(CardIds& input, int rank, int count);

}  // namespace quenby::CardUtils
