/*
 * Animates both hands and ties the bets and pay tables to their places in the scene. AnimStartGame
 * must run first, as it fills the card lists that the later calls turn and frame; the player's
 * last two cards are shown next, then the dealer's hand.
 */
#include "games/three_card/boston5/boston5_views.h"

namespace quenby {
namespace {

using enum Boston5BettingPhase;

constexpr int HAND_CARDS = 5;
constexpr int DEALT_USER_CARDS = 3;
constexpr double TIME_BETWEEN_CARDS = 0.1;

}  // namespace

Boston5CardController::Boston5CardController(Node scene)
    : BaseCardControllerPoker(scene),
      _userRow(scene.Find("userCards")),
      _dealerRow(scene.Find("dealerCards")) {}

Sequence Boston5CardController::AnimStartGame(CardIds listUserCard, CardIds listDealerCard) {
  // The player's five come first; the last two are only backs until the second wager draws them.
  listUserCard.resize(HAND_CARDS, listUserCard.front());
  // The last two places hold copies of the first card's id, so they must stay face down until
  // SetID gives them their own.
  co_await DealRow(_listUserCard, std::move(listUserCard), _userRow, 0.5 * _timeCardMove);
  co_await Wait(0.5 * _timeCardMove * _speed);
  co_await DealRow(_listDealerCard, std::move(listDealerCard), _dealerRow, 0.5 * _timeCardMove);
  co_await Wait(0.5 * _timeCardMove * _speed);
  co_await FlipCards(Slice(_listUserCard, 0, DEALT_USER_CARDS), TIME_BETWEEN_CARDS);
  co_await Wait(TIME_BETWEEN_CARDS * _speed);
}

Sequence Boston5CardController::AnimShow2CardUser(CardIds lastUserCards, CardHand userHand) {
  ResetHightLight();
  for (size_t i = 0; i < lastUserCards.size(); ++i) {
    // The new ids go to indices 3 and 4 before the flip, so the cards turn to their real faces.
    _listUserCard.at(DEALT_USER_CARDS + i)->SetID(lastUserCards[i]);
  }
  co_await FlipCards(_listUserCard, TIME_BETWEEN_CARDS);
  co_await Wait(TIME_BETWEEN_CARDS * _speed);
  // Framed as a win whatever the outcome, since the dealer's cards are still to turn.
  co_await DimThenFrame(_listUserCard, MakingCards(userHand), true, TIME_BETWEEN_CARDS);
}

// The win here is the dealer's: the client passes true when the player loses.
Sequence Boston5CardController::AnimShowDealerCard(CardHand dealerHand, bool isWin) {
  co_await FlipCards(_listDealerCard, TIME_BETWEEN_CARDS);
  co_await Wait(TIME_BETWEEN_CARDS * _speed);
  co_await DimThenFrame(_listDealerCard, MakingCards(dealerHand), isWin, TIME_BETWEEN_CARDS);
}

// The ante bonus takes no stake but still needs a spot, where its winnings are laid.
Boston5ChipController::Boston5ChipController(Node scene)
    : BaseChipController(scene, {{Ante, "anteSpot"},
                                 {FirstWager1, "firstWager1Spot"},
                                 {FirstWager2, "firstWager2Spot"},
                                 {Bonus, "bonusSpot"},
                                 {SecondWager1, "secondWager1Spot"},
                                 {SecondWager2, "secondWager2Spot"},
                                 {AnteBonus, "anteBonusSpot"}}) {}

// The bonus on the first three cards is ranked as a three-card hand, so its rows ask for that
// scale.
Boston5PayoutTable::Boston5PayoutTable(PayoutPanelController& panel)
    : anteBonus(panel, "Ante Bonus", BOSTON5_ANTE_BONUS_PAYS),
      threeCard(panel, "Three Card Bonus", BOSTON5_THREE_CARD_PAYS,
                HandPayoutSection::Scale::ThreeCard) {}

}  // namespace quenby
