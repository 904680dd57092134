// Runs of consecutive ranks in a list of card ids, whole or with ranks missing. A run lists its ids
// from the bottom up. Same-suit searches go through clubs, hearts, diamonds and spades.
#pragma once

#include <vector>

#include "cards/card.h"

namespace quenby::CardUtils {

// Sorts the list and returns how many ranks are missing between its lowest and its highest.
int FindStraightGap(CardIds& listCardOrigin, bool aceHigh);

// Whether the ids are consecutive, the ace high or low, with no pair and more than one rank.
// Leaves the list sorted with the ace low.
bool CheckIsStraight(CardIds& ids);

// The id just below the first single missing rank, trying the ace high first; 5 when there is none.
int FindGapItem(const CardIds& listCardOrigin);

// Every run of two or more ranks, the ace counted both ways, except those that another contains.
std::vector<CardIds> FindListStraight(const CardIds& ids, bool requireSameSuit);

// The longest run, or nothing. Among equals the highest card decides, and here an ace counts 14
// even at the bottom of its run.
CardIds FindListHighestStraight(const CardIds& ids, bool requireSameSuit);

// Runs that may skip `straightGapAllow` single ranks (always one in a same-suit search). A repeated
// rank ends a run. With the ace high, the ace-low runs are found too and come first.
std::vector<CardIds> FindListPossibleStraight(const CardIds& listCardOrigin, int straightGapAllow,
                                              bool isAceHigh, bool requireSameSuit);

}  // namespace quenby::CardUtils
