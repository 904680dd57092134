#include "games/three_card/bonus_six/bonus_six_views.h"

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

Sequence BonusSixCardController::ShowHighestCardPlayer(CardHand hand, bool isWin) {
  // The cards go dark a tenth apart, and those of the hand light a fifth apart after a pause.
  return DimThenFrame(_listUserCard, MakingCards(hand), isWin, 0.1, 0.2, 0.2);
}

BonusSixChipController::BonusSixChipController(Node scene)
    : BaseChipController(scene, {{Ante, "anteSpot"},
                                 {Insurance, "insuranceSpot"},
                                 {FourthCard, "fourthCardSpot"},
                                 {FifthCard, "fifthCardSpot"},
                                 {SixthCard, "sixthCardSpot"}}) {}

}  // namespace quenby
