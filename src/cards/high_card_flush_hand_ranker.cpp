/*
 * Finds flushes and runs within one suit and compares hands by their flushes. CalculateHandRank
 * stores the best flush in the hand; IsNineHigh and the CompareHand for hands read that stored
 * flush, so ranking has to come first. For an id list, straight flushes are worked out afresh: the
 * ids are split by suit, sorted downwards and searched for the longest run with the ace high, then
 * low.
 */
#include "cards/high_card_flush_hand_ranker.h"

#include <algorithm>
#include <functional>

#include "cards/card_lists.h"
#include "cards/card_runs.h"
#include "cards/card_sort.h"
#include "cards/card_utils.h"

namespace quenby::HighCardFlushHandRanker {
namespace {

using enum CardSuit;
using CardUtils::GetCardRankNumber;

// Compares as flushes do: by length, then from the highest card down.
std::pair<size_t, std::vector<int>> Strength(const std::vector<Card>& flush) {
  std::vector<int> ranks;
  for (const Card card : flush) ranks.push_back(card.RankNumber());
  // Equal lengths compare rank by rank from the front: K-9-2 beats K-8-7 on its second card.
  std::ranges::sort(ranks, std::greater());
  return {flush.size(), ranks};
}

CardIds LongestDescendingRun(const CardIds& sorted, bool aceHigh, bool skipRepeats) {
  CardIds longest;
  for (size_t start = 0; start < sorted.size(); ++start) {
    CardIds run{sorted[start]};
    for (size_t i = start + 1; i < sorted.size(); ++i) {
      const int step =
          GetCardRankNumber(run.back(), aceHigh) - GetCardRankNumber(sorted[i], aceHigh);
      // A repeat is passed over only once the run has two cards. In 9-9-8-7 the first nine's run
      // stops at once and the second nine starts the run of three; in 9-8-8-7 the second eight is
      // skipped.
      if (step == 0 && skipRepeats && run.size() > 1) continue;
      if (step != 1) break;
      run.push_back(sorted[i]);
    }
    // One card is no run, and a later run must be longer to replace the first, so the higher of
    // equals stays.
    if (run.size() > std::max<size_t>(longest.size(), 1)) longest = run;
  }
  return longest;
}

}  // namespace

HighCardFlushCardHand CalculateHandRank(HighCardFlushCardHand originHand, FlushColor color) {
  std::vector<Card> best;
  for (const CardSuit suit : {Clubs, Diamonds, Hearts, Spades}) {
    const FlushColor own = suit == Diamonds || suit == Hearts ? FlushColor::Red : FlushColor::Black;
    if (color != FlushColor::Any && color != own) continue;
    std::vector<Card> flush = GetListOfSameSuit(suit, originHand.ListCard());
    if (Strength(flush) > Strength(best)) best = std::move(flush);
  }
  originHand.SetHighestFlush(std::move(best));
  return originHand;
}

CardHandCompareResult CompareHand(const HighCardFlushCardHand& hand0,
                                  const HighCardFlushCardHand& hand1) {
  return CardHandComparer::CompareValues(Strength(hand0.HighestFlush()),
                                         Strength(hand1.HighestFlush()));
}

CardHandCompareResult CompareHand(const CardIds& hand0, const CardIds& hand1) {
  // Each list is taken whole as a flush; suits are not checked.
  return CardHandComparer::CompareValues(Strength(CardUtils::GetListCardFromId(hand0)),
                                         Strength(CardUtils::GetListCardFromId(hand1)));
}

bool IsNineHigh(const HighCardFlushCardHand& hand) {
  return std::ranges::any_of(hand.HighestFlush(),
                             [](Card card) { return card.RankNumber() >= CardRankNumber::Nine; });
}

CardIds GetListOfSameSuit(CardSuit suit, const CardIds& cards) {
  return CardUtils::GetListCardHaveSuit(cards, suit);
}

std::vector<Card> GetListOfSameSuit(CardSuit suit, std::vector<Card> cards) {
  std::erase_if(cards, [=](Card card) { return card.Suit() != suit; });
  return cards;
}

std::array<CardIds, 4> FindListFlush(const CardIds& cards) {
  return {GetListOfSameSuit(Clubs, cards), GetListOfSameSuit(Diamonds, cards),
          GetListOfSameSuit(Hearts, cards), GetListOfSameSuit(Spades, cards)};
}

CardIds FindHighestStraight(const CardIds& listOriginCard, bool isMultiDeck) {
  if (listOriginCard.size() < 3) return {};
  CardIds sorted = listOriginCard;
  CardHandRanker::SortHandRankBackward(sorted, true);
  const CardIds high = LongestDescendingRun(sorted, true, isMultiDeck);
  if (!CardUtils::IsAce(sorted.front())) return high;
  // One ace moves to the end, where it can follow a two as rank 1. A-K-Q-3-2 first gives A-K-Q,
  // then 3-2-A from K-Q-3-2-A, and the tie goes to the low run.
  std::ranges::rotate(sorted, sorted.begin() + 1);
  const CardIds low = LongestDescendingRun(sorted, false, isMultiDeck);
  return high.size() > low.size() ? high : low;
}

CardIds CalculateStraightFlushHand(const CardIds& originHand) {
  CardIds longest;
  for (const CardSuit suit : {Spades, Hearts, Diamonds, Clubs}) {
    // FindHighestStraight returns nothing for fewer than three cards, so a suited 9-8 counts only
    // when its suit holds a third card.
    const CardIds run = FindHighestStraight(GetListOfSameSuit(suit, originHand), true);
    if (run.size() > longest.size()) longest = run;
  }
  return longest;
}

CardIds CalculateStraightFlushHand(const HighCardFlushCardHand& originHand) {
  return CardUtils::FindListHighestStraight(originHand.GetListCardID(), true);
}

bool HasCardRank(const std::vector<Card>& cards, int rank) {
  // Compares the rank index, so an ace is found with 0 and not with 14.
  return std::ranges::count(cards, rank, &Card::Rank) > 0;
}

bool HasCardRank(const CardIds& cards, int rank) {
  return HasCardRank(CardUtils::GetListCardFromId(cards), rank);
}

}  // namespace quenby::HighCardFlushHandRanker
