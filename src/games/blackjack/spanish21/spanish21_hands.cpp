/*
 * Holds the card rules that differ between the variants: how a hand ranks, when it may be split or
 * doubled free, and which bonus a 21 earns. The functions keep no state and judge only the cards
 * and context passed in. The server builds its list of offered actions from the split and double
 * checks.
 */
#include "games/blackjack/spanish21/spanish21_hands.h"

#include <algorithm>

#include "cards/card_lists.h"

namespace quenby::Spanish21Hands {
namespace {

using enum BlackjackVariant;
using enum Spanish21BonusType;
using namespace BlackjackHandRanker;

constexpr int BEST_TOTAL = 21;
// Splitting pot p fills pots 2p+1 and 2p+2, so pots 1 and 2 may split again into 3 to 6, and those
// may not.
constexpr int LAST_SPLITTABLE_POT = 2;

// By how many cards a 21 holds: five, six, seven or more.
constexpr std::pair<size_t, Bonus21> LONG_21S[] = {
    {7, {SevenCard21, 3}}, {6, {SixCard21, 2}}, {5, {FiveCard21, 1.5_m}}};

// Three cards of 6-7-8 or 7-7-7, by their suits: mixed, one suit, all spades.
constexpr Bonus21 BONUS_678[] = {{MixedSuit678, 1.5_m}, {SameSuit678, 2}, {Spades678, 3}};
constexpr Bonus21 BONUS_777[] = {{MixedSuit777, 1.5_m}, {SameSuit777, 2}, {Spades777, 3}};

// The index into the two bonus tables below their mixed, one-suit and spades entries; `cards` must
// not be empty.
int SuitClass(const CardIds& cards) {
  if (!CardUtils::IsSameSuit(cards)) return 0;
  return Card(cards[0]).Suit() == CardSuit::Spades ? 2 : 1;
}

bool IsRun678(const CardIds& cards) {
  CardIds ranks;
  // Ranks count from 0 for the ace, so 6-7-8 is 5, 6, 7. Sorting lets the cards come in any order.
  for (const int id : cards) ranks.push_back(Card(id).Rank());
  std::ranges::sort(ranks);
  return ranks == CardIds{5, 6, 7};
}

}  // namespace

BlackjackHandRank CalculateRank(const CardIds& listCard, const HandContext& context) {
  const bool isCaribbean = context.variant == Caribbean21;
  BlackjackHandRank hand = GetHandInfo(listCard, false, isCaribbean);
  if (isCaribbean) {
    // Every ace counts one, so an ace and a ten make 11 and no natural.
    if (hand.isBlackjack) {
      hand.isBlackjack = false;
      hand.point = 11;
      hand.handRank = BJHandRank::none;
      return hand;
    }
    hand.SelfCheckCaribbean21();
    return hand;
  }
  if (!hand.isBlackjack) return hand;
  // Until the switch is made, a natural in pot 1 or 2 is returned just as GetHandInfo() ranked it.
  const bool isSwitchHand = context.variant == BlackjackSwitch &&
                            (context.pot == 1 || context.pot == 2) && !context.didSwitch;
  if (isSwitchHand) return hand;
  hand.point = BEST_TOTAL;
  // An ace and a ten after a split count as an ordinary 21.
  if (context.isSplitCard) hand.isBlackjack = false;
  return hand;
}

bool CheckCanSplit(const CardIds& listCard, int pot, std::optional<BlackjackVariant> variant,
                   bool enableSplitAny10) {
  // With no variant given, the comparisons with a variant are false and the ordinary pair rules
  // apply.
  if (pot > LAST_SPLITTABLE_POT || variant == DoubleMadness || listCard.size() != 2) return false;
  if (variant == Caribbean21) return true;
  // Rank tells a king from a queen, so mixed tens split only through the option below.
  if (Card(listCard[0]).Rank() == Card(listCard[1]).Rank()) return true;
  return enableSplitAny10 && std::ranges::all_of(listCard, IsTenCard);
}

bool CheckCanFreeDouble(const CardIds& listCard) {
  if (listCard.size() != 2) return false;
  const int total = GetPointOfCard(listCard[0]) + GetPointOfCard(listCard[1]);
  return total >= 9 && total <= 11;
}

bool CheckCanFreeSplit(const CardIds& listCard, bool enableFreeSplit10s) {
  if (listCard.size() != 2) return false;
  // Tens are decided first, so even two kings are refused a free split while the option is off.
  if (std::ranges::all_of(listCard, IsTenCard)) return enableFreeSplit10s;
  return Card(listCard[0]).Rank() == Card(listCard[1]).Rank();
}

// Does not check the total, so the caller must pass a hand that makes 21. The long hands are tried
// from seven cards down, since a seven-card hand also meets the limits of five and six. Four cards
// earn nothing.
Bonus21 GetBonus21(const CardIds& listCard) {
  for (const auto& [length, bonus] : LONG_21S) {
    if (listCard.size() >= length) return bonus;
  }
  if (listCard.size() != 3) return {};
  if (CardUtils::CountRank(listCard, CardRankNumber::Seven) == 3) {
    return BONUS_777[SuitClass(listCard)];
  }
  return IsRun678(listCard) ? BONUS_678[SuitClass(listCard)] : Bonus21{};
}

}  // namespace quenby::Spanish21Hands
