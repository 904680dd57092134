#include "cards/joker.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>

#include "cards/card_hand_ranker.h"
#include "cards/card_lists.h"
#include "cards/card_runs.h"
#include "cards/card_utils.h"
#include "engine/core/log.h"

namespace quenby::Joker {
namespace {

using namespace CardHandRank;
using CardUtils::GetCardIdFromRankAndSuit;
using CardUtils::GetCardRankNumber;
using CardUtils::GetCardSuit;

constexpr int ACE = CardRankNumber::Ace;
constexpr int NONE = -1;

int ValueWith(CardIds ids, int card) {
  ids.push_back(card);
  return CardHandRanker::CalculateBestValue(ids);
}

bool HoldsAce(const CardIds& ids) {
  return std::ranges::any_of(ids, [](int id) { return GetCardRankNumber(id) == ACE; });
}

// Ranks read with the ace low when the cards hold an ace and a two.
int RankIn(int id, bool aceLow) {
  return GetCardRankNumber(id, !aceLow);
}

// The card that a joker adds to a run with at most one rank missing.
int FillRun(CardIds run) {
  const bool aceLow = HoldsAce(run) && CardUtils::HasCardRank(CardRankNumber::Two, run);
  std::ranges::sort(run, {}, [=](int id) { return RankIn(id, aceLow); });
  for (size_t i = 1; i < run.size(); ++i) {
    if (RankIn(run[i], aceLow) - RankIn(run[i - 1], aceLow) == 2) {
      return GetCardIdFromRankAndSuit(RankIn(run[i - 1], aceLow) + 1, GetCardSuit(run[i - 1]));
    }
  }
  const int top = RankIn(run.back(), aceLow);
  if (top == CardRankNumber::King) return GetCardIdFromRankAndSuit(ACE, GetCardSuit(run.front()));
  if (top == ACE) {
    return GetCardIdFromRankAndSuit(RankIn(run.front(), aceLow) - 1, GetCardSuit(run.front()));
  }
  return GetCardIdFromRankAndSuit(top + 1, GetCardSuit(run.back()));
}

int MissingRanks(const CardIds& cards) {
  const bool aceLow = HoldsAce(cards) && CardUtils::HasCardRank(CardRankNumber::Two, cards);
  std::set<int> ranks;
  for (const int id : cards) ranks.insert(RankIn(id, aceLow));
  return *ranks.rbegin() - *ranks.begin() + 1 - static_cast<int>(ranks.size());
}

bool HoldsAllOf(const std::vector<CardIds>& candidates, const CardIds& cards) {
  return std::ranges::any_of(candidates, [&](const CardIds& candidate) {
    return std::ranges::all_of(cards, [&](int id) { return CardUtils::HasCardID(id, candidate); });
  });
}

// The filler of the best straight among the runs: four or more in a row, or two joined with
// another run so that exactly one rank is missing.
int FillRuns(std::vector<CardIds> runs, bool sameSuit) {
  for (CardIds& run : runs) {
    CardIds unique;
    for (const int id : run) {
      if (!CardUtils::HasCardID(id, unique)) unique.push_back(id);
    }
    run = unique;
  }
  std::vector<CardIds> candidates;
  for (size_t i = 0; i < runs.size(); ++i) {
    if (runs[i].size() >= 4 && !HoldsAllOf(candidates, runs[i])) candidates.push_back(runs[i]);
    if (runs[i].size() != 2) continue;
    for (size_t j = 0; j < runs.size(); ++j) {
      if (j == i) continue;
      if (sameSuit && GetCardSuit(runs[j].front()) != GetCardSuit(runs[i].front())) continue;
      CardIds joined = runs[i];
      for (const int id : runs[j]) {
        if (!CardUtils::HasCardID(id, joined)) joined.push_back(id);
      }
      if (MissingRanks(joined) == 1 && !HoldsAllOf(candidates, joined)) {
        candidates.push_back(joined);
      }
    }
  }
  int best = NONE;
  int bestValue = STRAIGHT_RANK;
  for (const CardIds& candidate : candidates) {
    const int filler = FillRun(candidate);
    const int value = ValueWith(candidate, filler);
    if (value > bestValue) std::tie(best, bestValue) = std::pair(filler, value);
  }
  return best;
}

int FillStraight(const CardIds& list, bool sameSuit) {
  const int filler = FillRuns(CardUtils::FindListStraight(list, sameSuit), sameSuit);
  if (filler != NONE) return filler;
  return FillRuns(CardUtils::FindListPossibleStraight(list, 1, true, sameSuit), sameSuit);
}

int FillFlush(const CardIds& list) {
  std::optional<CardIds> longest;
  for (const auto suit :
       {CardSuit::Spades, CardSuit::Hearts, CardSuit::Clubs, CardSuit::Diamonds}) {
    const CardIds group = CardUtils::GetListCardHaveSuit(list, suit);
    if (!longest || group.size() > longest->size() ||
        (group.size() == longest->size() && group.size() >= 4 &&
         CardUtils::GetMaxRank(group) > CardUtils::GetMaxRank(*longest))) {
      longest = group;
    }
  }
  if (longest->size() < 4) return NONE;
  const CardSuit suit = GetCardSuit(longest->front());
  for (int rank = ACE; rank >= CardRankNumber::Two; --rank) {
    if (!CardUtils::HasCardRank(rank, *longest)) return GetCardIdFromRankAndSuit(rank, suit);
  }
  return NONE;
}

// The card that the first fitting rule names, and what the log says of it; no words for the ace
// that a made hand takes.
std::pair<int, const char*> RuleCard(const CardIds& list, bool fourAces) {
  if (fourAces) return {0, "Possible 5 ace"};
  if (const int filler = FillStraight(list, true); filler != NONE) {
    return {filler, "Possible Straight Flush"};
  }
  const int aces = CardUtils::CountRank(list, ACE);
  if (aces == 3 || CardHandRanker::CalculateBestValue(list) > FULL_HOUSE_RANK ||
      (CardUtils::CountPair(list) >= 2 && aces == 2)) {
    return {0, nullptr};
  }
  if (const int filler = FillFlush(list); filler != NONE) return {filler, "Possible Flush"};
  if (const int filler = FillStraight(list, false); filler != NONE) {
    return {filler, "Possible Straight"};
  }
  for (int ace = 0; ace < 4; ++ace) {
    if (!CardUtils::HasCardID(ace, list)) return {ace, "No special hand"};
  }
  return {0, "No special hand"};
}

}  // namespace

int PlayAs(const CardIds& others, bool fourAces) {
  const auto [card, why] = RuleCard(others, fourAces);
  if (why) {
    Log::Info(std::string(why) + ", Joker play as: " + CardUtils::GetCardRankNameAndSuit(card) +
              " ID:" + std::to_string(card));
  }
  return card;
}

CardIds Transform(CardIds listCard, int* playedAs) {
  const auto joker = std::ranges::find(listCard, Card::JOKER_CARD_ID);
  if (joker == listCard.end()) return listCard;
  listCard.erase(joker);
  const int card = PlayAs(listCard, CardUtils::CountRank(listCard, ACE) >= 4);
  listCard.push_back(card);
  if (playedAs) *playedAs = card;
  return listCard;
}

CardHand Rank(const CardIds& listCard) {
  return CardHandRanker::CalculateHandRankFromListCardID(Transform(listCard));
}

bool IsSevenCardStraightFlush(const CardIds& listCard) {
  if (listCard.size() != 7) return false;
  const CardSuit suit = GetCardSuit(listCard.front());
  if (!std::ranges::all_of(listCard, [&](int id) { return GetCardSuit(id) == suit; })) return false;
  return CardUtils::FindListHighestStraight(listCard, true).size() == 7;
}

}  // namespace quenby::Joker
