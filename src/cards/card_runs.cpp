/*
 * Finds runs of neighbouring ranks in a list of ids and measures the gaps between them. The
 * searches sort first and then walk over adjacent pairs, so each step depends on that order. Since
 * the ace can stand at either end, a list that holds one is read both ways and the results are
 * joined. Same-suit searches run the same walk on each suit's cards alone.
 */
#include "cards/card_runs.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "cards/card_lists.h"
#include "cards/card_sort.h"

namespace quenby::CardUtils {
namespace {

using Runs = std::vector<CardIds>;
using CardHandRanker::Sorted;

void Append(Runs& runs, const Runs& more) {
  runs.insert(runs.end(), more.begin(), more.end());
}

// Leaves `run` empty for the next one and stores no empty run, so an empty result list means that
// nothing was found.
void EndRun(Runs& runs, CardIds& run) {
  if (!run.empty()) runs.push_back(std::exchange(run, {}));
}

// Filtering keeps the order, so each suit's cards reach `search` still sorted.
template <class Search>
Runs SearchEachSuit(const CardIds& sorted, Search search) {
  Runs runs;
  for (const auto suit :
       {CardSuit::Clubs, CardSuit::Hearts, CardSuit::Diamonds, CardSuit::Spades}) {
    Append(runs, search(GetListCardHaveSuit(sorted, suit)));
  }
  return runs;
}

Runs FindRuns(const CardIds& ids, bool aceHigh, bool sameSuit) {
  // Without an ace the low reading would only repeat the high one.
  if (!aceHigh && !HasAce(ids)) return {};
  const auto search = [=](const CardIds& sorted) {
    Runs runs;
    CardIds run;
    for (size_t i = 0; i + 1 < sorted.size(); ++i) {
      if (sorted[i] == Card::JOKER_CARD_ID) continue;
      const int step =
          GetCardRankNumber(sorted[i + 1], aceHigh) - GetCardRankNumber(sorted[i], aceHigh);
      if (step > 1) EndRun(runs, run);
      // A repeated rank has step 0 and neither extends nor ends the run: 5 6 6 7 gives 5 6 7 with
      // the first six.
      if (step != 1) continue;
      if (run.empty()) run.push_back(sorted[i]);
      run.push_back(sorted[i + 1]);
    }
    EndRun(runs, run);
    return runs;
  };
  const CardIds sorted = Sorted(ids, aceHigh);
  return sameSuit ? SearchEachSuit(sorted, search) : search(sorted);
}

bool HoldsAll(const CardIds& ids, const CardIds& wanted) {
  return std::ranges::all_of(wanted, [&](int id) { return HasCardID(id, ids); });
}

// Looks for exactly one missing rank, lowest first, and gives the card under it: 5 7 gives the
// five, while 5 8 gives nothing.
std::optional<int> FindIdBelowGap(const CardIds& ids, bool aceHigh) {
  const CardIds sorted = Sorted(ids, aceHigh);
  const auto found = std::ranges::adjacent_find(sorted, [=](int lower, int upper) {
    if (aceHigh && lower == Card::JOKER_CARD_ID) return false;
    return GetCardRankNumber(upper, aceHigh) - GetCardRankNumber(lower, aceHigh) == 2;
  });
  return found == sorted.end() ? std::nullopt : std::optional(*found);
}

}  // namespace

// Sorts the caller's list in place. Repeated ranks would count as -1, hence the floor of 0: 5 7 7
// 10 misses 1 + 0 + 2 = 3.
int FindStraightGap(CardIds& listCardOrigin, bool aceHigh) {
  CardHandRanker::SortHandRank(listCardOrigin, aceHigh);
  int missing = 0;
  for (size_t i = 1; i < listCardOrigin.size(); ++i) {
    missing += std::max(0, GetCardRankNumber(listCardOrigin[i], aceHigh) -
                               GetCardRankNumber(listCardOrigin[i - 1], aceHigh) - 1);
  }
  return missing;
}

// The second call sorts last, so `ids` is left with the ace low. A gap of 0 is not enough: a pair
// adds no gap, and an empty list or a single card has none either; IsSameRank turns those two
// away.
bool CheckIsStraight(CardIds& ids) {
  const int gapWithAceHigh = FindStraightGap(ids, true);
  const int gapWithAceLow = FindStraightGap(ids, false);
  return (gapWithAceHigh == 0 || gapWithAceLow == 0) && !IsSameRank(ids) && !HasPair(ids);
}

int FindGapItem(const CardIds& listCardOrigin) {
  constexpr int NO_GAP = 5;
  if (const auto id = FindIdBelowGap(listCardOrigin, true)) return *id;
  // In A 3 4 only the low reading has a gap of one rank, and the ace's id is returned.
  if (!HasAce(listCardOrigin)) return NO_GAP;
  return FindIdBelowGap(Sorted(listCardOrigin), false).value_or(NO_GAP);
}

Runs FindListStraight(const CardIds& ids, bool requireSameSuit) {
  Runs runs = FindRuns(ids, false, requireSameSuit);
  Append(runs, FindRuns(ids, true, requireSameSuit));
  Runs kept;
  for (size_t i = 0; i < runs.size(); ++i) {
    bool isCovered = false;
    for (size_t j = 0; j < runs.size(); ++j) {
      // Of two identical runs only the later is dropped. From A 2 3 K the low reading gives A 2 3
      // and the high one 2 3 and K A; 2 3 is covered, the other two stay.
      isCovered |= (runs[j].size() > runs[i].size() || j < i) && HoldsAll(runs[j], runs[i]);
    }
    if (!isCovered) kept.push_back(runs[i]);
  }
  return kept;
}

CardIds FindListHighestStraight(const CardIds& ids, bool requireSameSuit) {
  // The ace-high runs must come first. GetMaxRank counts the ace high in both A 2 3 4 5 and 10 J Q
  // K A, so they tie, and max_element keeps the earlier.
  Runs runs = FindRuns(ids, true, requireSameSuit);
  Append(runs, FindRuns(ids, false, requireSameSuit));
  if (runs.empty()) return {};
  return *std::ranges::max_element(
      runs, {}, [](const CardIds& run) { return std::pair(run.size(), GetMaxRank(run)); });
}

Runs FindListPossibleStraight(const CardIds& listCardOrigin, int straightGapAllow, bool isAceHigh,
                              bool requireSameSuit) {
  const CardIds sorted = Sorted(listCardOrigin, isAceHigh);
  if (requireSameSuit) {
    return SearchEachSuit(sorted, [=](const CardIds& suit) {
      return FindListPossibleStraight(suit, 1, isAceHigh, false);
    });
  }

  Runs runs;
  // The inner call has the ace low and so goes no deeper. The two readings are not merged: A 5 6 7
  // gives 5 6 7 twice.
  if (isAceHigh && HasAce(sorted)) {
    runs = FindListPossibleStraight(listCardOrigin, straightGapAllow, false, false);
  }
  CardIds run;
  int gapsUsed = 0;
  int lowerRank = 0;
  bool holdLowerRank = false;  // A step that fails on a repeated rank is tried again on its twin.
  for (size_t i = 0; i + 1 < sorted.size(); ++i) {
    if (sorted[i] == Card::JOKER_CARD_ID) continue;
    if (!std::exchange(holdLowerRank, false)) lowerRank = GetCardRankNumber(sorted[i], isAceHigh);
    const int upperRank = GetCardRankNumber(sorted[i + 1], isAceHigh);
    const int step = upperRank - lowerRank;
    if (step == 1 || (step == 2 && gapsUsed < straightGapAllow)) {
      // The lower card is already in the run if the step before added it; only a new run needs
      // both.
      if (!HasCardID(sorted[i], run)) run.push_back(sorted[i]);
      run.push_back(sorted[i + 1]);
      // A neighbour costs 0 and a skipped rank 1. With one gap allowed, 5 6 8 9 J spends it
      // between 6 and 8, so the run ends at 9.
      gapsUsed += step - 1;
    } else if (i + 2 < sorted.size() && upperRank == GetCardRankNumber(sorted[i + 2])) {
      holdLowerRank = true;
    } else {
      EndRun(runs, run);
      // The allowance belongs to a single run, so the next one starts with all of it.
      gapsUsed = 0;
    }
  }
  EndRun(runs, run);
  return runs;
}

}  // namespace quenby::CardUtils
