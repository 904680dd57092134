/*
 * Ranks a five-card hand with wild deuces and joker by turning it into a natural one.
 * CalculateHandRank splits the wilds from the naturals; a hand without wilds goes to the ordinary
 * ranker, any other through TransformWild, which tries the categories from the best down and picks
 * the card that each wild plays as. CompareHandRank goes by category first and by the transformed
 * cards only within one, so listAfterTransform has to be filled in both hands.
 */
#include "games/holdem_dealer/ultimate/dj_wild_card_hand_ranker.h"

#include <algorithm>
#include <optional>

#include "cards/card_hand_ranker.h"
#include "cards/card_lists.h"

namespace quenby::DjWildCardHandRanker {
namespace {

using enum DjWildHandRank;
using namespace CardUtils;

constexpr int FIVE = CardHand::HAND_LIMIT;

// What the wild cards make of a hand.
struct Transform {
  DjWildHandRank rankType;
  CardIds highest;
  CardIds playAs;
};

CardIds Joined(CardIds first, const CardIds& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// The wilds fill the gaps from the top down, then lengthen the run upward and, from an ace,
// downward. The naturals are of different ranks.
std::optional<Transform> TransformStraight(const CardIds& naturals, bool isAceHigh) {
  const CardIds sorted = CardHandRanker::Sorted(naturals, isAceHigh);
  const int low = GetCardRankNumber(sorted.front(), isAceHigh);
  const int high = GetCardRankNumber(sorted.back(), isAceHigh);
  // Naturals five or more ranks apart, such as a five and a ten, cannot share one run.
  if (high - low >= FIVE) return std::nullopt;

  // The run is the five ranks that end at top, which is capped at the ace. A queen and a king with
  // three wilds give ten to ace: the wilds become the ace, then the jack and the ten.
  const int top = std::min(low + FIVE - 1, CardRankNumber::Ace);
  CardIds playAs;
  const auto add = [&](int rank, int suitedLike) {
    playAs.push_back(GetCardIdFromRankAndSuit(rank, GetCardSuit(suitedLike)));
  };
  for (int rank = high - 1; rank > low; --rank) {
    if (!HasCardRank(rank, naturals)) add(rank, sorted.back());
  }
  for (int rank = high + 1; rank <= top; ++rank) add(rank, sorted.back());
  for (int rank = low - 1; rank > top - FIVE; --rank) add(rank, sorted.front());

  const DjWildHandRank suited = top == CardRankNumber::Ace ? RoyalFlush : StraightFlush;
  return Transform{IsSameSuit(naturals) ? suited : Straight, Joined(sorted, playAs), playAs};
}

Transform TransformWild(const CardIds& dealt, CardIds naturals) {
  if (naturals.empty()) return {FiveWild, dealt, dealt};
  const size_t wildCount = dealt.size() - naturals.size();
  const auto copies = [=](int id) { return CardIds(wildCount, id); };

  std::optional<Transform> straight;
  // A repeated rank rules out a straight. The ace is tried high first, then low, so an ace, a
  // three and a four with two wilds still make a run up to the five.
  if (FindListRank(naturals).size() == naturals.size()) {
    straight = TransformStraight(naturals, true);
    if (!straight) straight = TransformStraight(naturals, false);
  }
  // These returns follow the order of DjWildHandRank: royal flush, five of a kind, straight flush.
  // A ten with four wilds could be five tens, but has to leave here as a royal flush.
  if (straight && straight->rankType == RoyalFlush) return *straight;
  if (IsSameRank(naturals)) return {FiveKind, dealt, copies(naturals.front())};
  if (straight && straight->rankType == StraightFlush) return *straight;

  CardHandRanker::SortHandRankBackward(naturals, true);
  const ByRank<CardIds> groups = FindListRank(naturals);
  // On a tie max_element keeps the first group, so the order of ByRank decides which rank the
  // wilds join.
  const auto& [rank, set] =
      *std::ranges::max_element(groups, {}, [](const auto& group) { return group.second.size(); });
  const auto joining = [&](DjWildHandRank rankType, const CardIds& made, int playAs) {
    return Transform{rankType, Joined(made, copies(playAs)), copies(playAs)};
  };
  // Two sevens and a king with two wilds give 2 + 2 = 4, hence four of a kind. Five cannot come
  // up, as naturals of one rank have returned above.
  const size_t setSize = set.size() + wildCount;
  if (setSize == 4) return joining(FourKind, set, GetCardIdFromRankAndSuit(rank, CardSuit::Spades));
  // Two natural pairs leave one wild, and it joins the pair that the sort put in front: K K 9 9
  // becomes kings full of nines.
  if (CountPair(naturals) == 2) return joining(FullHouse, naturals, naturals.front());
  // In a flush the wilds repeat its top card; they do not become its ace.
  if (IsSameSuit(naturals)) return joining(Flush, naturals, naturals.front());
  if (straight) return *straight;
  // One wild beside four unpaired naturals gives a setSize of 2, so a hand with a wild is never
  // below a pair.
  return joining(setSize == 3 ? ThreeKind : Pair, set, set.front());
}

DjWildHandRank NaturalCategory(int value) {
  if (value == CardHandRank::FIVE_ACES_RANK) return FiveKind;
  if (value == CardHandRank::ROYAL_FLUSH_RANK) return RoyalFlush;
  // The cast needs each remaining enum value to equal the base that GetBareRank returns for that
  // category.
  return static_cast<DjWildHandRank>(GetBareRank(value));
}

CardHand AsNatural(const WildCardHandRankInfos& hand) {
  return CardHandRanker::CalculateHandRankFromListCardID(hand.listAfterTransform);
}

}  // namespace

bool IsWildCard(int id) {
  return id == Card::JOKER_CARD_ID || GetCardRankNumber(id) == CardRankNumber::Two;
}

WildCardHandRankInfos CalculateHandRank(const CardIds& listCard) {
  WildCardHandRankInfos hand{.listAfterTransform = listCard, .listCardOrigin = listCard};
  CardIds naturals;
  for (const int id : listCard) (IsWildCard(id) ? hand.listWildCardID : naturals).push_back(id);

  if (hand.listWildCardID.empty()) {
    const CardHand natural = AsNatural(hand);
    hand.listHighestID = CardHandRanker::GetHighestCards(listCard, natural);
    hand.rankType = NaturalCategory(natural.HandRank());
    hand.rank = natural.HandRank();
    return hand;
  }

  const Transform transform = TransformWild(listCard, naturals);
  hand.listHighestID = transform.highest;
  hand.listWildPlayAsID = transform.playAs;
  hand.listAfterTransform = Joined(transform.playAs, naturals);
  hand.rankType = transform.rankType;
  if (hand.rankType < StraightFlush) hand.rank = AsNatural(hand).HandRank();
  return hand;
}

CardHandCompareResult CompareHandRank(const WildCardHandRankInfos& hand1,
                                      const WildCardHandRankInfos& hand2) {
  // Two hands of the same category from royal flush up draw here, while two fives of a kind still
  // go on to their cards.
  if (hand1.rankType != hand2.rankType || hand1.rankType >= RoyalFlush) {
    return CardHandComparer::CompareValues(hand1.rankType, hand2.rankType);
  }
  return CardHandComparer::ComparePokerRank(AsNatural(hand1), AsNatural(hand2));
}

}  // namespace quenby::DjWildCardHandRanker
