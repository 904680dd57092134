/*
 * Deals one five-card hand and settles every staked slot against it within a single call. Suit
 * slots are paid by counting cards, the others by the hand's rank value, and several slots can win
 * on the same deal. The client is called once, after the round is finished, with the cards, the
 * hand and the winning slots.
 */
#include "games/dice/poker_bo/poker_bo_server.h"

#include <algorithm>
#include <optional>

#include "cards/card_hand_ranker.h"

namespace quenby {
namespace {

using enum PokerBoBetSlot;
using namespace CardHandRank;

int CountSuit(const CardIds& cards, CardSuit suit) {
  return static_cast<int>(
      std::ranges::count_if(cards, [suit](int id) { return Card(id).Suit() == suit; }));
}

bool IsFiveOfOneRank(const CardIds& cards) {
  return std::ranges::all_of(cards,
                             [&cards](int id) { return Card(id).Rank() == Card(cards[0]).Rank(); });
}

}  // namespace

std::optional<PokerBoTopHand> PokerBoTopHandOf(const CardIds& cards, const CardHand& hand) {
  using enum PokerBoTopHand;
  const int value = hand.HandRank();
  // Tested before the rounding below, which would drop the digits that tell this value apart.
  if (value == FIVE_ACES_RANK) return FiveOfKind;
  // Integer division clears the last two digits, so 437 becomes 400 and matches its category.
  switch (value / 100 * 100) {
    case STRAIGHT_RANK:
      return Straight;
    case FLUSH_RANK:
      return Flush;
    case FULL_HOUSE_RANK:
      return FullHouse;
    case FOUR_OF_KIND_RANK:
      // Five cards of one rank, possible with six decks, can share the value of four of a kind, so
      // the cards themselves decide.
      return IsFiveOfOneRank(cards) ? FiveOfKind : FourOfKind;
    case STRAIGHT_FLUSH_RANK:
      return StraightFlush;
    case ROYAL_FLUSH_RANK:
      return RoyalFlush;
    default:
      return std::nullopt;
  }
}

namespace {

// The slot below a straight that the hand's value falls in.
std::optional<PokerBoBetSlot> LowHandOf(int value) {
  if (value < ONE_PAIR_RANK) return HighCard;
  if (value > ONE_PAIR_RANK && value < TWO_PAIR_RANK) return Pair;
  if (value > TWO_PAIR_RANK && value < THREE_OF_KIND_RANK) return TwoPair;
  if (value > THREE_OF_KIND_RANK && value < STRAIGHT_RANK) return ThreeOfKind;
  return std::nullopt;
}

}  // namespace

std::string PokerBoTopHandName(PokerBoTopHand hand) {
  // Indexed by the enum's number, so the names must keep the order of PokerBoTopHand.
  constexpr const char* NAMES[] = {"Royal Flush",    "Straight Flush", "Five of a Kind",
                                   "Four of a Kind", "Full House",     "Flush",
                                   "Straight"};
  return NAMES[static_cast<int>(hand)];
}

Decimal PokerBoPayOut(PokerBoBetSlot slot, const CardIds& cards, const CardHand& hand) {
  const int value = hand.HandRank();
  if (slot == StraightUp) {
    const std::optional<PokerBoTopHand> top = PokerBoTopHandOf(cards, hand);
    return top ? POKER_BO_TOP_PAYS.Pay(*top) : Decimal();
  }
  // Relies on the enum order: suits come before HighCard. Only the exact hand pays, so two pair
  // loses on the Pair slot.
  if (slot >= HighCard) return LowHandOf(value) == slot ? POKER_BO_HAND_PAYS.Pay(slot) : Decimal();
  return POKER_BO_SUIT_PAYS.Pay(CountSuit(cards, static_cast<CardSuit>(slot)));
}

void PokerBoServer::RequestStartGame(const Stakes& stakes) {
  if (!ResetStartGame(stakes)) return;
  GenerateCard(POKER_BO_DECKS);
  _listUserCard = DrawCards(POKER_BO_CARD_COUNT, POKER_BO_DECKS);
  PokerBoResult result{.cards = _listUserCard,
                       .hand = CardHandRanker::CalculateHandRankFromListCardID(_listUserCard)};
  DecidePokerJackpot(_listUserCard);
  for (const SpotId spot : stakes.Spots()) {
    const auto slot = static_cast<PokerBoBetSlot>(spot.index);
    const SideBetResult settled =
        _round.SettleAt(spot, PokerBoPayOut(slot, result.cards, result.hand));
    // Losing slots stay out of both maps, so a key in either marks a win.
    if (settled.payOut <= 0) continue;
    result.winMoney[slot] = settled.winMoney;
    result.payOut[slot] = settled.payOut;
  }
  _round.Finish();
  _client.HandleEndGame(result);
}

}  // namespace quenby
