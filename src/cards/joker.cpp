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
struct Choice {
  int card;
  const char* why;
};

Choice RuleCard(const CardIds& list, bool fourAces) {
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

void Tell(const Choice& choice) {
  if (!choice.why) return;
  Log::Info(std::string(choice.why) + ", Joker play as: " +
            CardUtils::GetCardRankNameAndSuit(choice.card) + " ID:" + std::to_string(choice.card));
}

struct Score {
  bool isSevenCardStraightFlush;
  int value;
  auto operator<=>(const Score&) const = default;
};

// `hand` holds the others and, last, the card tried.
Score ScoreOf(const CardIds& hand) {
  return {IsSevenCardStraightFlush(hand), CardHandRanker::CalculateBestValue(hand)};
}

// What a card other than an ace is for: a straight, a flush or a straight flush; else nothing.
const char* RunOf(int value) {
  switch (CardUtils::GetBareRank(value)) {
    case STRAIGHT_FLUSH_RANK:
    case ROYAL_FLUSH_RANK:
      return "Possible Straight Flush";
    case FLUSH_RANK:
      return "Possible Flush";
    case STRAIGHT_RANK:
      return "Possible Straight";
    default:
      return nullptr;
  }
}

// The rules read runs from the lowest card up and can miss a straight or a royal flush higher in
// the hand; a hand is valued for what it holds, so any card that makes more takes the rules' place.
Choice BestCard(const CardIds& others, bool fourAces) {
  Choice best = RuleCard(others, fourAces);
  CardIds hand = others;
  hand.push_back(best.card);
  Score bestScore = ScoreOf(hand);
  for (int id = 0; id < Card::DECK_SIZE; ++id) {
    const bool isAce = GetCardRankNumber(id) == ACE;
    if (!isAce && CardUtils::HasCardID(id, others)) continue;
    hand.back() = id;
    const Score score = ScoreOf(hand);
    const char* run = RunOf(score.value);
    if (!isAce && !run) continue;
    if (score > bestScore) {
      best = {id, run ? run : "No special hand"};
      bestScore = score;
    }
  }
  return best;
}

}  // namespace

int PlayAs(const CardIds& others, bool fourAces) {
  const Choice choice = RuleCard(others, fourAces);
  Tell(choice);
  return choice.card;
}

CardIds Transform(CardIds listCard, int* playedAs) {
  const auto joker = std::ranges::find(listCard, Card::JOKER_CARD_ID);
  if (joker == listCard.end()) return listCard;
  listCard.erase(joker);
  const Choice choice = BestCard(listCard, CardUtils::CountRank(listCard, ACE) >= 4);
  Tell(choice);
  const int card = choice.card;
  listCard.push_back(card);
  if (playedAs) *playedAs = card;
  return listCard;
}

CardHand Rank(const CardIds& listCard) {
  return CardHandRanker::CalculateHandRankFromListCardID(Transform(listCard));
}

bool IsSevenCardStraightFlush(const CardIds& listCard) {
  // The joker tries every card, and seldom are all seven of one suit: that is cheap to rule out.
  if (listCard.size() != 7) return false;
  const CardSuit suit = GetCardSuit(listCard.front());
  if (!std::ranges::all_of(listCard, [&](int id) { return GetCardSuit(id) == suit; })) return false;
  return CardUtils::FindListHighestStraight(listCard, true).size() == 7;
}

}  // namespace quenby::Joker
