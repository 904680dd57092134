#include "games/four_card/shared/best_four_card_controller.h"

#include <algorithm>
#include <utility>

namespace quenby {
namespace {

// Half a card's flight: each card sets off this long after the one before, row after row.
constexpr double HALF_A_FLIGHT = 0.35 / 2;

}  // namespace

// The player's cards turn half a second after the last card has landed, 0.3 s apart.
BestFourCardController::BestFourCardController(Node scene)
    : HoldemCardController(scene, {.hole = HALF_A_FLIGHT,
                                   .beforeBoard = 0,
                                   .board = HALF_A_FLIGHT,
                                   .beforeFlip = 0.5,
                                   .flip = FLIP_GAP}) {}

void BestFourCardController::ShowBestFour(const CardHand& hand, bool isUser,
                                          std::optional<bool> isWin) {
  MarkCards(isUser ? _listUserCard : _listDealerCard, hand.GetListCardID(), isWin.value_or(isUser));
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

// The dealer's cards go to the discards first, one after another; the sixth card lands, and turns
// a moment later.
Sequence BestFourCardController::DealSixthCard(int cardID) {
  return AnimSixCard(std::exchange(_listDealerCard, {}), _listUserCard, cardID, _timeCardMove);
}

Sequence BestFourCardController::ShowSixCardHand(CardHand hand, bool isWin) {
  return AnimShowHighestCardStandardPoker(std::move(hand), isWin, _listUserCard);
}

}  // namespace quenby
