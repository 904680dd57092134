#include "games/three_card/bonus_six/bonus_six_views.h"

namespace quenby {
namespace {

using enum BonusSixBettingPhase;

constexpr double TIME_BETWEEN_CARDS = 0.2;

}  // namespace

BonusSixCardController::BonusSixCardController(Node scene)
    : BaseCardControllerPoker(scene), _row(scene.Find("userCards")) {}

Sequence BonusSixCardController::DealCards(CardIds ids) {
  const size_t first = _listUserCard.size();
  co_await DealRow(_listUserCard, std::move(ids), _row, 0.5 * _timeCardMove);
  co_await Wait(0.1 * _speed);
  co_await FlipCards(Slice(_listUserCard, first, _listUserCard.size() - first), TIME_BETWEEN_CARDS);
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
