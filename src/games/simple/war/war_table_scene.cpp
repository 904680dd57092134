#include "games/simple/war/war_table_scene.h"

#include <algorithm>

#include "cards/card_utils.h"

namespace quenby {
namespace {

constexpr double TURN_GAP = 0.5;
// From the dimming of every card to the lighting of the highest.
constexpr double HIGHEST_LIGHT_DELAY = 0.5;

}  // namespace

WarCardController::WarCardController(Node scene)
    : BaseCardController(scene),
      _userPlaces(PlacesOf(scene.Find("userCards"))),
      _dealerPlaces(PlacesOf(scene.Find("dealerCards"))) {
  _dealsEvenly = false;
}

Sequence WarCardController::DealOne(CardViews& list, int card, Node place, bool isFaceUp,
                                    double landing, bool atPace) {
  CardView& view = DealCard(card, place, atPace);
  list.push_back(&view);
  co_await Wait(_timeCardMove * landing * _speed);
  if (!isFaceUp) co_return;
  view.AnimFlipCard();
  co_await Wait(0.75 * _speed);
}

Sequence WarCardController::DealPair(int userCard, int dealerCard, int place, bool isDealerFaceUp) {
  co_await DealOne(_listUserCard, userCard, _userPlaces.at(place), true, 1.2, _userCardsAtPace);
  co_await DealOne(_listDealerCard, dealerCard, _dealerPlaces.at(place), isDealerFaceUp);
}

Sequence WarCardController::DealDealer(int card, int place) {
  co_await DealOne(_listDealerCard, card, _dealerPlaces.at(place), false);
}

Sequence WarCardController::TradeUserCard(int card) {
  CardViews given = _listUserCard;
  _listUserCard.clear();
  MoveListCardToPot(given, Swept::OnLanding);
  co_await Wait(_timeCardMove * 0.5 * _speed);
  // The new card is given a little longer to land than a dealt one.
  co_await DealOne(_listUserCard, card, _userPlaces.front(), true, 1.3, _userCardsAtPace);
}

Sequence WarCardController::TurnDealerCards() {
  for (CardView* card : _listDealerCard) {
    card->AnimFlipCard();
    co_await Wait(TURN_GAP * _speed);
  }
}

Sequence WarCardController::LightHighest() {
  const CardViews cards = CardsOnTable();
  int highest = 0;
  for (CardView* card : cards) {
    highest = std::max(highest, CardUtils::GetCardRankNumber(card->ID()));
    card->DoBlackoutEffect(true);
  }
  co_await Wait(HIGHEST_LIGHT_DELAY * _speed);
  // The player's in his own frame, the dealer's in the other.
  for (const bool isUser : {true, false}) {
    for (CardView* card : isUser ? _listUserCard : _listDealerCard) {
      if (CardUtils::GetCardRankNumber(card->ID()) == highest) card->DoHightLightEffect(isUser);
    }
  }
}

WarTableScene::WarTableScene(Node node, WarShape shape)
    : SpotTableScene(node), _shape(std::move(shape)) {
  Pace({&_cardController, &_outcomeLine});
  // The marker stays where the last bet went until the round ends.
  _trailStaysAtDeal = true;
}

BettingPlan WarTableScene::GetBettingPlan() const {
  // Deal and Rebet deal at once; Clear and Last Bet take the buttons away for a moment.
  return {.phases = {{_shape.ante, "Ante", 0},
                     {.spot = _shape.sideBet,
                      .name = _shape.sideBetName,
                      .lastBetSlot = 1,
                      .followsAnteAcrossVisits = _shape.sideBetFollowsAnte,
                      .offersRebetOnceCleared = true}},
          .dealDelay = 0,
          .rebetDelay = 0,
          .speedAtRebet = true,
          .fixedPhaseWaits = _shape.fixedPhaseWaits,
          .clearPause = 1,
          .lastBetPause = 0.5,
          .rebetSpot = _shape.rebetSpot};
}

const std::string& WarTableScene::LineOf(CardHandCompareResult result) const {
  if (result == CardHandCompareResult::Win) return _shape.ending.higherText;
  return result == CardHandCompareResult::Draw ? _shape.ending.equalText : _shape.ending.lowerText;
}

Sequence WarTableScene::AnimEnd(CardHandCompareResult banner, Decimal winFigure, std::string line) {
  const WarEnding& ending = _shape.ending;
  const bool isWin = banner == CardHandCompareResult::Win;
  co_await Beat(isWin ? ending.winLead : ending.otherLead);
  ShowLine(line);
  co_await Beat(isWin ? ending.winLine : ending.otherLine);
  if (!ending.keepsLine) {
    _outcomeLine.Dissmiss();
    co_await Beat(0.25);
  }
  co_await ShowBanner(banner, winFigure);
  // The winnings of every bet that won are laid together.
  bool isPaid = false;
  bool isWarPaid = false;
  for (const SpotId spot : _shape.mainBets) {
    const Decimal winMoney = GetRound()[spot].Net();
    if (winMoney <= 0) continue;
    isPaid = true;
    isWarPaid |= spot == _shape.war;
    Chips().AddChipWin(spot, winMoney);
  }
  if (isWarPaid) co_await Beat(ending.afterWarPay);
  co_await Beat(isWin ? ending.winBannerWait : ending.otherBannerWait);
  // Every chip on the table then leaves as one heap, the winnings with the stakes. The main bets
  // stay on the bet panel, and their result off the balance, until the cards have gone.
  bool isKept = false;
  for (const SpotId spot : _shape.mainBets) isKept |= GetRound()[spot].returned > 0;
  isKept ? Chips().MoveAllChipToUser(isPaid) : Chips().MoveAllChipToDealer();
  co_await Beat(ending.sweepWait);
  _cardController.ResetHightLight();
  // The banner and the line stand while the cards go; the banner goes as betting opens.
  co_await _cardController.AnimMoveAllCardToPot();
  _outcomeLine.Dissmiss();
  CloseRound();
}

}  // namespace quenby
