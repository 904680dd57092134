// Questions about a list of card ids: what it holds, how often, and in which pairs and sets. A rank
// is a rank number with the ace high unless a flag says otherwise; lists keep the input's order.
#pragma once

#include <utility>
#include <vector>

#include "cards/card.h"
#include "cards/card_utils.h"

namespace quenby {

// Ranks in order of first appearance, each with its value.
template <class T>
using ByRank = std::vector<std::pair<int, T>>;

namespace CardUtils {

bool ContainsCardRank(int rank, const CardIds& ids, bool isAceHigh = true);
bool ContainsCardRank(int rank, const std::vector<Card>& cards);
bool HasCardRank(int rank, const CardIds& ids);
bool HasCardID(int id, const CardIds& ids);
bool HasAce(const CardIds& ids);
bool HasAce(const std::vector<Card>& cards);
bool HasJokerRank(const CardIds& ids);
bool HasJokerRank(const std::vector<Card>& cards);
bool HasFaceCard(const CardIds& ids);
// Both ends are included.
bool HasCardRankInRange(int rankLow, int rankHigh, const CardIds& ids);
bool IsCardRankInRange(int max, int min, int cardID);

int CountCardID(const CardIds& ids, int cardID);
int CountRank(const CardIds& ids, int rank);
int CountSuit(const CardIds& ids, CardSuit suit);
// `value` is a blackjack count, 1 to 10.
int CountContainsCardRankValue(int value, const CardIds& ids);

CardIds GetListCardHaveRank(CardIds ids, int rank);
CardIds GetListCardHaveSuit(CardIds ids, CardSuit suit);

// For an empty list these give 0, 0, 1999 and 99.
int GetMaxRank(const CardIds& ids);
int GetHighestCardRank(const CardIds& ids, bool aceHigh);
int GetMinRank(const CardIds& ids);
int GetLowestCardRank(const CardIds& ids);

// True for an empty list.
bool IsSameSuit(CardSuit suit, const CardIds& ids);
bool IsSameSuit(const CardIds& ids);
bool IsSameRank(const CardIds& ids);

// A pair is a rank held exactly twice, three of a kind one held exactly three times.
std::vector<CardIds> FindListPair(const CardIds& listCardOrigin, bool willSort);
int CountPair(const CardIds& ids);
bool HasPair(const CardIds& ids);
bool HasPairOf(const CardIds& ids, int rank);
int CountThreeOfKind(const CardIds& ids);
bool HasThreeOfKind(const CardIds& ids);
ByRank<int> FindCountRank(const CardIds& ids);
ByRank<CardIds> FindListRank(const CardIds& ids);

// The ids of the longest suit; among equals the one with the higher top card, and then the first of
// clubs, hearts, diamonds, spades.
CardIds FindListHighestFlush(const CardIds& ids);
CardIds FindListHighestFlush(const std::vector<Card>& cards);

}  // namespace CardUtils
}  // namespace quenby
