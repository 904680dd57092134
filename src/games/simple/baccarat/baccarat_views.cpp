#include "games/simple/baccarat/baccarat_views.h"

namespace quenby {
namespace {

using enum BaccaratBettingPhase;

constexpr double SLIDE_TIME = 0.1;

}  // namespace

BaccaratCardController::BaccaratCardController(Node scene)
    : BaseCardController(scene),
      _playerHand(scene.Find("playerHand")),
      _bankerHand(scene.Find("bankerHand")),
      _cardPadding(_playerHand.Get("pitch").AsDouble()) {}

Sequence BaccaratCardController::AddToHand(CardViews& hand, Node anchor, int cardID) {
  CardView& card = GetCard(cardID);
  const Vec2 middle = card.GetNode().PositionOf(anchor);
  // A hand of n cards is centred on its place, so the next one lands half a hand to the right.
  const double right = 0.5 * static_cast<double>(hand.size() + 1) * _cardPadding;
  card.MoveToPos(middle + Vec2{right, 0}, _timeCardMove * _speed, anchor);
  co_await Wait(_timeCardMove * _speed);
  hand.push_back(&card);
  for (CardView* each : hand) {
    Move(each->GetNode(), each->GetNode().Position() - Vec2{_cardPadding / 2, 0},
         SLIDE_TIME * _speed);
  }
  co_await Wait(SLIDE_TIME * _speed);
  co_await card.AnimFlipCard();
}

void BaccaratChipController::AddChipBet(Decimal money, bool isTieBet) {
  BaseChipController::AddChipBet(Player, money);
  if (isTieBet) BaseChipController::AddChipBet(Tie, money);
}

Sequence BaccaratChipController::AnimAddChipWin(Decimal ante, bool isTieWin) {
  // Half a chip's flight between one pile and the next.
  constexpr double BETWEEN_PILES = 0.15;
  constexpr double AFTER_TIE = 0.5;
  AddChipWin(Player, ante);
  co_await Wait(BETWEEN_PILES * _speed);
  if (!isTieWin) co_return;
  for (int pile = 0; pile < BACCARAT_TIE_PAYS.Pay(BaccaratOutcome::Tie); ++pile) {
    AddChipWinStack(Tie, ante);
    co_await Wait(BETWEEN_PILES * _speed);
  }
  co_await Wait(AFTER_TIE * _speed);
}

}  // namespace quenby
