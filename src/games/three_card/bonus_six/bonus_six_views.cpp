#include "games/three_card/bonus_six/bonus_six_views.h"

#include <algorithm>
#include <utility>

namespace quenby {
namespace {

using enum BonusSixBettingPhase;

constexpr double TURN_AFTER_LANDING = 0.1;

}  // namespace

BonusSixCardController::BonusSixCardController(Node scene)
    : BaseCardControllerPoker(scene), _row(scene.Find("userCards")) {
  _dealsEvenly = false;
}

// Each card turns a tenth of a second after it lands; the next sets off halfway through its
// flight. Ends as the last turns.
Sequence BonusSixCardController::DealCards(CardIds ids) {
  const std::vector<Node> places = PlacesOf(_row);
  for (const int id : ids) {
    CardView& card = DealCard(id, places.at(_listUserCard.size()));
    _listUserCard.push_back(&card);
    After((_timeCardMove + TURN_AFTER_LANDING) * _speed, [&card] { card.AnimFlipCard(); });
    co_await Wait(0.5 * _timeCardMove * _speed);
  }
  co_await Wait((0.5 * _timeCardMove + TURN_AFTER_LANDING) * _speed);
}

// Every card goes dark, a tenth of a second apart; a fifth after the last, those that make the hand
// light a fifth apart. It ends as the last lights.
Sequence BonusSixCardController::ShowHighestCardPlayer(CardHand hand, bool isWin) {
  constexpr double DIM_GAP = 0.1, BEFORE_LIGHT = 0.2, LIGHT_GAP = 0.2;
  const CardIds ids = MakingCards(hand);
  for (size_t i = 0; i < _listUserCard.size(); ++i) {
    if (i > 0) co_await Wait(DIM_GAP * _speed);
    _listUserCard[i]->DoBlackoutEffect(true);
  }
  co_await Wait(BEFORE_LIGHT * _speed);
  bool isFirst = true;
  for (CardView* card : _listUserCard) {
    if (std::ranges::count(ids, card->ID()) == 0) continue;
    if (!std::exchange(isFirst, false)) co_await Wait(LIGHT_GAP * _speed);
    card->DoHightLightEffect(isWin);
  }
}

BonusSixChipController::BonusSixChipController(Node scene)
    : BaseChipController(scene, {{Ante, "anteSpot"},
                                 {Insurance, "insuranceSpot"},
                                 {FourthCard, "fourthCardSpot"},
                                 {FifthCard, "fifthCardSpot"},
                                 {SixthCard, "sixthCardSpot"}}) {}

}  // namespace quenby
