#include "games/four_card/shared/best_four_card_controller.h"

#include <algorithm>
#include <utility>

namespace quenby {

BestFourCardController::BestFourCardController(Node scene)
    : HoldemCardController(scene, {.hole = 0.1, .beforeBoard = 0.2, .board = 0.1}),
      _sixthRow(scene.FindOptional<Node>("sixthCard")) {}

void BestFourCardController::ShowBestFour(const CardHand& hand, bool isUser, bool withBoard) {
  const CardViews& cards = withBoard ? CardsOnTable() : isUser ? _listUserCard : _listDealerCard;
  MarkCards(cards, hand.GetListCardID(), isUser);
}

Sequence BestFourCardController::ShowBestFourOnBoard(CardHand hand) {
  const CardViews cards = CardsOnTable();
  for (CardView* card : cards) card->DoBlackoutEffect(true);
  co_await Wait(_timeCardMove * _speed);
  const CardIds ids = hand.GetListCardID();
  for (CardView* card : cards) {
    if (std::ranges::count(ids, card->ID()) > 0) card->DoHightLightEffect(true);
  }
}

Sequence BestFourCardController::DealSixthCard(int cardID) {
  _sixthCard.clear();  // the last hand's went to the pot with the rest
  if (!_sixthRow) {
    co_await AnimSixCard(std::exchange(_listDealerCard, {}), _listUserCard, cardID, _timeCardMove);
    co_return;
  }
  CardIds ids(1, cardID);
  co_await DealRow(_sixthCard, std::move(ids), _sixthRow, 0);
  co_await FlipCards(_sixthCard, 0);
}

void BestFourCardController::ShowSixCardHand(const CardHand& hand, bool isWin) {
  MarkCards(_listUserCard + _sixthCard, MakingCards(hand), isWin);
}

}  // namespace quenby
