/*
 * Lights the cards that make a poker hand, and runs the six-card bonus's card on the base class's
 * pool. AnimSixCard notes that card in _currentSixCard, ShowHighestCardSixCard adds it from there
 * to a short list, and MoveSixCardToPot empties the note as it sweeps. The animated lighting dims
 * its cards first, then frames those whose ids the rankers return.
 */
#include "table/cards/base_card_controller_poker.h"

#include <algorithm>
#include <utility>

#include "cards/card_hand_ranker.h"
#include "cards/card_utils.h"
#include "cards/three_card_poker_hand_ranker.h"

namespace quenby {
namespace {

constexpr double TIME_BETWEEN_CARDS = 0.1;
constexpr double SIX_CARD_GAP = 14;

}  // namespace

CardIds MakingCards(const CardHand& hand) {
  if (hand.HandRank() == CardHandRank::SUPER_ROYAL_FLUSH_RANK) return hand.GetListCardID();
  return CardUtils::GetListCardIdFromCard(CardHandRanker::GetHighestCards(hand.ListCard(), hand));
}

CardIds MakingThreeCards(const CardHand& hand) {
  return CardUtils::GetListCardIdFromCard(
      ThreeCardPokerHandRanker::GetHighestCards(hand.ListCard(), hand));
}

Sequence BaseCardControllerPoker::MoveSixCardToPot() {
  // Emptied before the wait, so a second call meanwhile finds nothing to sweep.
  CardViews sixCard = std::exchange(_currentSixCard, {});
  if (sixCard.empty()) co_return;
  // Not awaited, because the sweep itself ends after its gap, by default half a move, with the
  // card still in flight; the wait below lasts the full move.
  MoveListCardToPot(std::move(sixCard), Swept::OnLanding);
  // The card is on its way the whole of this, unlike a card of a sweep.
  co_await Wait(_timeCardMove * _speed);
}

Sequence BaseCardControllerPoker::AnimSixCard(CardViews listDealerCard, CardViews& listUserCard,
                                              int sixCardID, double durationMove) {
  co_await MoveListCardToPot(listDealerCard, Swept::Stay);
  const Node last = listUserCard.back()->GetNode();
  const double scale = last.Scale();
  // Half a card and half the gap: a card 100 wide gives (100 + 14) / 2 = 57. The old last card
  // goes 57 left and the new one lands 57 right of where it stood, so they end 114 apart and the
  // row keeps its centre.
  const Vec2 slide{(last.Size().x * scale + SIX_CARD_GAP) / 2, 0};
  // Worked out before the slide starts, while the last card still stands at its old position.
  const Vec2 place = last.Position() + slide;
  for (const CardView* card : listUserCard) {
    Move(card->GetNode(), card->GetNode().Position() - slide, durationMove * _speed);
  }
  co_await Wait(durationMove * _speed);

  CardView& card = GetCard(sixCardID);
  listUserCard.push_back(&card);
  _currentSixCard = {&card};
  card.MoveToPos(place, _timeCardMove * _speed, last);
  co_await Wait(1.2 * _timeCardMove * _speed);
  card.AnimFlipCard();
}

Sequence BaseCardControllerPoker::AnimShowHighestCardStandardPoker(CardHand handRank, bool isWin,
                                                                   CardViews listCard) {
  co_await DimOneByOne(listCard);
  co_await AnimShowHighestCardFromListID(MakingCards(handRank), isWin, listCard, false,
                                         TIME_BETWEEN_CARDS);
}

Sequence BaseCardControllerPoker::ShowHighestCardSixCard(CardHand playerHand, bool isWin,
                                                         CardViews listCard) {
  // A list that already holds the sixth card is over the limit, and does not get it twice.
  if (listCard.size() <= CardHand::HAND_LIMIT) listCard = listCard + _currentSixCard;
  return AnimShowHighestCardStandardPoker(std::move(playerHand), isWin, std::move(listCard));
}

Sequence BaseCardControllerPoker::AnimShowHighestThreeCard(CardHand threeCardHand, bool isWin,
                                                           CardViews listAllCard,
                                                           CardViews listThreeCard) {
  const CardIds making = MakingThreeCards(threeCardHand);
  co_await DimOneByOne(listAllCard);
  // Only the cards that make the hand take a beat, in the order the hand ranks them.
  for (const int id : making) {
    const auto card = std::ranges::find(listThreeCard, id, &CardView::ID);
    if (card == listThreeCard.end()) continue;
    (*card)->DoHightLightEffect(isWin);
    // Taken out once lit, so a repeated id would light the next copy and not the same card again.
    listThreeCard.erase(card);
    co_await Wait(TIME_BETWEEN_CARDS * _speed);
  }
}

Sequence BaseCardControllerPoker::DimOneByOne(CardViews cards) {
  return AnimShowHighestCardFromListID({}, false, std::move(cards), false, TIME_BETWEEN_CARDS);
}

}  // namespace quenby
