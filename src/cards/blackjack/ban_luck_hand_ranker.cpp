/*
 * Scores a hand in one of two ways and compares scored hands by kind, then by points. A hand of up
 * to three cards with an ace goes through AcePoint and LicenseRank; any other is a plain sum, with
 * aces at 1, ranked by GeneralRank. CompareHand reads only the rank and points stored in the two
 * records.
 */
#include "cards/blackjack/ban_luck_hand_ranker.h"

#include <algorithm>

namespace quenby::BanLuckHandRanker {
namespace {

constexpr int BEST_TOTAL = 21;
constexpr int FREE_HAND = 15;
constexpr size_t FIVE_DRAGON_CARDS = 5;
// Up to this many cards an ace may count more than one.
constexpr size_t ACE_HIGH_CARDS = 3;

bool IsAceCard(int cardID) {
  return cardID < 4;
}

bool IsTenCard(int cardID) {
  return GetPointOfCard(cardID) == 10;
}

BLHandRank LicenseRank(int point) {
  // No bust case is needed, because AcePoint never exceeds 21: even an ace with two tens is 20 +
  // 1.
  if (point == FREE_HAND) return BLHandRank::FreeHand;
  return point > FREE_HAND && point <= BEST_TOTAL ? BLHandRank::License : BLHandRank::none;
}

BLHandRank GeneralRank(int point, size_t cardCount) {
  // The order of these tests matters: five cards over 21 bust, but five cards worth 12 are a Five
  // Dragon and not none.
  if (point > BEST_TOTAL) return BLHandRank::Bust;
  if (cardCount == FIVE_DRAGON_CARDS) return BLHandRank::FiveDragon;
  if (point > FREE_HAND) return BLHandRank::License;
  return point == FREE_HAND ? BLHandRank::FreeHand : BLHandRank::none;
}

// Two or three cards with at least one ace.
int AcePoint(const CardIds& cards) {
  const int aces = static_cast<int>(std::ranges::count_if(cards, IsAceCard));
  int others = 0;
  for (const int card : cards) others += IsAceCard(card) ? 0 : GetPointOfCard(card);
  if (cards.size() == 2) return aces == 2 ? BEST_TOTAL : 11 + others;
  if (aces == 3) return 13;
  // The first ace counts 11, or 10 where that makes 21 exactly, or else 1; a second counts 1.
  const int rest = others + (aces - 1);
  // Ace, 4 and 5 leave a rest of 9 and make 20; ace, 5 and 6 leave 11 and make 21; ace, 6 and 6
  // leave 12 and make 13.
  if (rest <= BEST_TOTAL - 11) return rest + 11;
  if (rest == BEST_TOTAL - 10) return BEST_TOTAL;
  return rest + 1;
}

int Strength(const BanLuckHandInfo& hand) {
  return static_cast<int>(hand.handRank);
}

}  // namespace

bool IsHaveAce(const CardIds& listCard) {
  return std::ranges::any_of(listCard, IsAceCard);
}

BanLuckHandInfo GetHandInfo(const CardIds& listCard) {
  BanLuckHandInfo hand{.cards = listCard};
  if (IsHaveAce(listCard) && listCard.size() <= ACE_HIGH_CARDS) {
    hand.point = listCard.size() == 1 ? 11 : AcePoint(listCard);
    hand.handRank = LicenseRank(hand.point);
    // An ace and a king come to 21, a License by points alone, so the two-card kinds must
    // overwrite that rank.
    if (listCard.size() == 2) {
      if (IsAceCard(listCard[0]) && IsAceCard(listCard[1])) hand.handRank = BLHandRank::BanBan;
      if (std::ranges::any_of(listCard, IsTenCard)) hand.handRank = BLHandRank::BanLuck;
    }
    if (listCard.size() == 1) hand.handRank = BLHandRank::none;
    return hand;
  }
  for (const int card : listCard) hand.point += GetPointOfCard(card);
  hand.handRank = GeneralRank(hand.point, listCard.size());
  return hand;
}

BanLuckHandCompareResult CompareHand(const BanLuckHandInfo& hand0, const BanLuckHandInfo& hand1) {
  using enum BanLuckHandCompareResult;
  if (Strength(hand0) != Strength(hand1)) return Strength(hand0) > Strength(hand1) ? WIN : LOSE;
  const bool isTie = hand0.handRank == BLHandRank::Bust ||
                     hand0.handRank == BLHandRank::FiveDragon || hand0.point == hand1.point;
  if (isTie) return DRAW;
  return hand0.point > hand1.point ? WIN : LOSE;
}

}  // namespace quenby::BanLuckHandRanker
