/*
 * Deals all three rows of a hold'em round face down at the start, so that the later steps only
 * turn or light cards already lying there.
 */
#include "table/cards/holdem_card_controller.h"

namespace quenby {
namespace {

constexpr double TIME_BETWEEN_FLIPS = 0.2;

}  // namespace

HoldemCardController::HoldemCardController(Node scene, DealGaps gaps)
    : BaseCardControllerPoker(scene),
      _gaps(gaps),
      _userRow(scene.Find("userCards")),
      _boardRow(scene.Find("boardCards")),
      _dealerRow(scene.Find("dealerCards")) {}

Sequence HoldemCardController::AnimateStartGame(PokerVMStartGameModel model) {
  // The base class empties the player's and the dealer's lists, but not this one. Five cards left
  // in it would make DealRow start at the sixth place.
  _listCommunityCard.clear();
  co_await DealRow(_listUserCard, model.listUserCard, _userRow, _gaps.hole, _gaps.userCardsAtPace);
  // A wait of nothing would still cost a frame.
  if (_gaps.beforeBoard > 0) co_await Wait(_gaps.beforeBoard * _speed);
  co_await DealRow(_listCommunityCard, model.listCommunityCard, _boardRow, _gaps.board);
  if (_gaps.afterBoard > 0 && !_listCommunityCard.empty()) {
    co_await Wait(_gaps.afterBoard * _speed);
  }
  co_await DealRow(_listDealerCard, model.listDealerCard, _dealerRow, _gaps.hole);
  if (_gaps.beforeFlip > 0) co_await Wait(_gaps.beforeFlip * _speed);
  co_await FlipCards(_listUserCard, _gaps.flip);
}

Sequence HoldemCardController::ShowBoard(int count, double gap) {
  // FlipCards skips cards already face up, so a count of 3 and then 4 turns just the fourth.
  return FlipCards(Slice(_listCommunityCard, 0, count), gap);
}

Sequence HoldemCardController::ShowDealerCard() {
  return FlipCards(_listDealerCard, TIME_BETWEEN_FLIPS);
}

void HoldemCardController::ShowHighestCard(const CardHand& hand, bool isWin) {
  MarkCards(CardsOnTable(), MakingCards(hand), isWin);
}

}  // namespace quenby
