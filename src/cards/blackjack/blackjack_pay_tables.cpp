/*
 * Holds the fixed pay lists and looks up what an outcome pays under the player's choices. Chosen
 * picks the list or the blackjack rate, and the GetPayOut methods for side bets look the outcome
 * up in the list; the Bet the Bust list stands alone and needs no choice.
 */
#include "cards/blackjack/blackjack_pay_tables.h"

#include <algorithm>

namespace quenby {
namespace {

using enum BlackjackMatchTheDealerKind;
using enum BlackjackAnyPairWinType;

template <class T, size_t N>
const T& Chosen(const std::array<T, N>& choices, int choice) {
  // The cast turns a negative choice into a huge number, so one test catches both ends: -1 and N
  // both give the first entry.
  return choices[static_cast<size_t>(choice) < N ? choice : 0];
}

}  // namespace

// clang-format off
const std::array<PayTable<BlackjackMatchTheDealerKind>, 2> BlackjackPayTables::MATCH_DEALER{{
    {{DOUBLE_SUITED, 18}, {SUITED_NON_SUITED, 13}, {SUITED, 9}, {DOUBLE_NON_SUITED, 8},
     {NON_SUITED, 4}},
    {{DOUBLE_SUITED, 24}, {SUITED_NON_SUITED, 15}, {SUITED, 12}, {DOUBLE_NON_SUITED, 6},
     {NON_SUITED, 3}}}};

// A choice is a position here, so inserting or reordering lists changes what an existing choice
// pays.
const std::array<PayTable<BlackjackAnyPairWinType>, 4> BlackjackPayTables::ANY_PAIR{{
    {{SuitedPair, 12}, {NonSuitedPair, 10}},
    {{SuitedPair, 12}, {NonSuitedPair, 12}},
    {{SuitedPair, 15}, {NonSuitedPair, 10}},
    {{SuitedPair, 25}, {NonSuitedPair, 8}}}};

const std::array<PayTable<int>, 2> BlackjackPayTables::BONUS_16{{
    {{6, 100}, {5, 50}, {4, 10}, {3, 5}, {2, 3}},
    {{6, 100}, {5, 50}, {4, 10}, {3, 5}, {2, 4}}}};

const PayTable<int> BlackjackPayTables::BET_THE_BUST{
    {0, 3.5_m}, {1, 1.5_m}, {2, 1.5_m}, {3, 1}, {4, 1}, {5, 1}, {6, 2.5_m}, {7, 3}, {8, 3}, {9, 3}};
// clang-format on

const PayTable<BlackjackMatchTheDealerKind>& BlackjackPayTables::MatchDealer() const {
  return Chosen(MATCH_DEALER, matchDealerTable);
}

const PayTable<BlackjackAnyPairWinType>& BlackjackPayTables::AnyPair() const {
  return Chosen(ANY_PAIR, anyPairTable);
}

const PayTable<int>& BlackjackPayTables::Bonus16() const {
  return Chosen(BONUS_16, bonus16Table);
}

Decimal BlackjackPayTables::GetPayOutMatchDealer(BlackjackMatchTheDealerKind winType) const {
  return MatchDealer().Pay(winType);
}

Decimal BlackjackPayTables::GetPayOutAnyPair(BlackjackAnyPairWinType winType) const {
  return AnyPair().Pay(winType);
}

Decimal BlackjackPayTables::GetPayOutBonus16(int count) const {
  // Counts above the first row's key are cut to it, so seven cards pay 100 like six. This needs
  // the highest count to stay first in each list.
  return Bonus16().Pay(std::min(count, Bonus16()[0].key));
}

Decimal BlackjackPayTables::GetPayOutBlackjack() const {
  return Chosen(BLACKJACK, bjPayOutOption);
}

Decimal BlackjackPayTables::GetPayOutBetTheBust(int dealerBustCardRank) {
  // Key 0 is an ace and pays 3.5, so the caller must know that the dealer busted before asking.
  return BET_THE_BUST.Pay(dealerBustCardRank);
}

}  // namespace quenby
