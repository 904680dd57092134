#include "games/dice/poker_bo/poker_bo_server.h"

#include <algorithm>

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

int StraightUpPayOut(const CardIds& cards, int value) {
  if (value == FIVE_ACES_RANK) return PokerBoPays::FIVE_OF_KIND;
  switch (value / 100 * 100) {
    case STRAIGHT_RANK:
      return PokerBoPays::STRAIGHT;
    case FLUSH_RANK:
      return PokerBoPays::FLUSH;
    case FULL_HOUSE_RANK:
      return PokerBoPays::FULL_HOUSE;
    case FOUR_OF_KIND_RANK:
      return IsFiveOfOneRank(cards) ? PokerBoPays::FIVE_OF_KIND : PokerBoPays::FOUR_OF_KIND;
    case STRAIGHT_FLUSH_RANK:
      return PokerBoPays::STRAIGHT_FLUSH;
    case ROYAL_FLUSH_RANK:
      return PokerBoPays::ROYAL_FLUSH;
    default:
      return 0;
  }
}

}  // namespace

int PokerBoPayOut(PokerBoBetSlot slot, const CardIds& cards, const CardHand& hand) {
  const int value = hand.HandRank();
  switch (slot) {
    case HighCard:
      return value < ONE_PAIR_RANK ? PokerBoPays::HIGH_CARD : 0;
    case Pair:
      return value > ONE_PAIR_RANK && value < TWO_PAIR_RANK ? PokerBoPays::PAIR : 0;
    case TwoPair:
      return value > TWO_PAIR_RANK && value < THREE_OF_KIND_RANK ? PokerBoPays::TWO_PAIR : 0;
    case ThreeOfKind:
      return value > THREE_OF_KIND_RANK && value < STRAIGHT_RANK ? PokerBoPays::THREE_OF_KIND : 0;
    case StraightUp:
      return StraightUpPayOut(cards, value);
    default:
      return POKER_BO_SUIT_PAYS[CountSuit(cards, static_cast<CardSuit>(slot))];
  }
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
    if (settled.payOut <= 0) continue;
    result.winMoney[slot] = settled.winMoney;
    result.payOut[slot] = settled.payOut;
  }
  _round.Finish();
  _client.HandleEndGame(result);
}

}  // namespace quenby
