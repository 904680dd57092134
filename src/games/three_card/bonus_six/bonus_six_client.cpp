#include "games/three_card/bonus_six/bonus_six_client.h"

#include <algorithm>

#include "app/constants/game_setting.h"
#include "stats/stat_controller.h"

namespace quenby {
namespace {

using enum BonusSixBettingPhase;

const Spots HAND_BETS{Ante, FourthCard, FifthCard};
const Spots BOUGHT{Insurance, SixthCard};
const Spots ALL_BETS{Ante, FourthCard, FifthCard, Insurance, SixthCard};
constexpr double TIME_BETWEEN_WIN_PILES = 0.2;
// Groups past these have no room beside the bets: the chips are a picture of the win.
constexpr int MOST_WIN_GROUPS = 3;

}  // namespace

BonusSixClient::BonusSixClient(Node node) : SpotTableScene(node) {
  SetController(_server, _settingPanel, &_chipController, &_jackPotPanel, &_cardController);
  Pace({&_cardController, &_userHandRankItem});
  HoldOnPanel({Ante, FourthCard, FifthCard, SixthCard});
  _winSoundBySize = false;
  // The marker stays on the insurance through the deal, until the hand moves it.
  _trailStaysAtDeal = true;
  // The chip bar comes a fifth of a second in, with the money and the marker on the ante.
  _opening = {
      .framesFirst = 2, .beforeChips = 0.2, .beforeMoney = 0, .trail = Opening::Trail::WithChips};
}

BettingPlan BonusSixClient::GetBettingPlan() const {
  return {.phases = {{.spot = Ante, .name = "Ante", .lastBetSlot = 0, .dealsOnward = true},
                     {.spot = Insurance,
                      .name = "Insurance",
                      .lastBetSlot = 1,
                      .shareOfAnte = Decimal(1) / 2}},
          .askDelay = 0.2,
          .dealDelay = 0,
          .rebetDelay = 0,
          .speedAtRebet = true,
          .clearPause = 1,
          .lastBetPause = 0.5};
}

void BonusSixClient::RequestStartGame(const Stakes& stakes) {
  _server.RequestStartGame(stakes[Ante], stakes[Insurance] > 0);
}

// The bet panel counts the wagers on the hand. The insurance is bought beside them: a rebet shows
// it with the ante, until the first card bet.
Decimal BonusSixClient::GetTotalBet() const {
  const bool countsInsurance = _dealtByRebet && GetRound().StakeOn(FourthCard) == 0;
  return SpotTableScene::GetTotalBet() - (countsInsurance ? 0 : StakeOnPanel(Insurance));
}

// The insurance's chips are on the felt half a second before the first card.
Sequence BonusSixClient::HandleStartGame(CardIds listCard, bool isInsured) {
  if (isInsured) co_await Beat(0.5);
  Sequence dealing = _cardController.DealCards(std::move(listCard));
  co_await Beat(2);
  co_await dealing;
  MoveTrailTo(FourthCard);
  OfferBet();
}

// Each card bet takes the jackpot bet again, and the bankroll must cover both; a bet it can't
// cover meets the not-enough-money box, and the choice stands.
void BonusSixClient::OfferBet() {
  static const ButtonSlots SLOTS{"fold", "bet"};
  Choice bet = Choice::Bet("bet", "Bet", _server.GetAnte(), [this] {
    if (!_server.RequestBet()) return OfferBet();
    BetJackPot();
  });
  bet.cost += JackpotBetDue();
  _buttons.Show(SLOTS, {Choice::Fold([this] { _server.RequestFold(); }), std::move(bet)});
}

// The marker moves on with the chips, and the card is dealt; a second later, once it is up, the
// player decides again.
Sequence BonusSixClient::HandleBet(BonusSixCardModel model) {
  const bool isFourth = model.cardIndex == BonusSixServer::SHOWN_AT_DEAL;
  ShowRaise(isFourth ? FourthCard : FifthCard);
  if (isFourth) MoveTrailTo(FifthCard);
  const CardIds card{model.cardId};
  Sequence dealing = _cardController.DealCards(card);
  co_await Beat(1);
  co_await dealing;
  if (model.cardIndex + 1 < BonusSixServer::HAND_CARDS) co_return OfferBet();
  co_await ShowHand(model.hand);
  if (model.result) co_return co_await AnimEndGame(*model.result);
  MoveTrailTo(SixthCard);
  OfferSixthCard(model.hand);
}

void BonusSixClient::OfferSixthCard(const CardHand& hand) {
  static const ButtonSlots SLOTS{"fold stand", "buy"};
  Choice buy = Choice::Bet("buy", "Buy Sixth Card", _server.GetAnte(), [this, hand] {
    if (!_server.RequestBuy6Card()) OfferSixthCard(hand);
  });
  if (BONUS_SIX_PAYS.RowOf(hand.HandRank())) {
    return _buttons.Show(SLOTS, {{"stand", "Stand",
                                  [this] {
                                    _trail.Dissmiss();
                                    _server.RequestStand();
                                  }},
                                 std::move(buy)});
  }
  Choice surrender = Choice::Fold([this] { _server.RequestFold(); });
  surrender.caption = "Surrender";
  _buttons.Show(SLOTS, {std::move(surrender), std::move(buy)});
}

Sequence BonusSixClient::HandleBuySixCard(BonusSixCardModel model) {
  ShowRaise(SixthCard);
  co_await Beat(0.5);
  const CardIds card{model.cardId};
  Sequence dealing = _cardController.DealCards(card);
  co_await Beat(1.5);
  co_await dealing;
  co_await ShowHand(model.hand, 1, 0, 0.75);
  co_await AnimEndGame(*model.result);
}

Sequence BonusSixClient::HandleStand(BonusSixCardModel model) {
  co_await AnimEndGame(*model.result);
}

// The hand's name comes first, and its row in the pay table after `rowAfter`.
Sequence BonusSixClient::ShowHand(CardHand hand, double nameAfter, double rowAfter, double rowFor) {
  const bool pays = BONUS_SIX_PAYS.RowOf(hand.HandRank()).has_value();
  co_await _cardController.ShowHighestCardPlayer(hand, pays);
  co_await Beat(nameAfter);
  _userHandRankItem.ShowPokerHandRank(hand);
  if (rowAfter > 0) co_await Beat(rowAfter);
  _payoutTable.HightLight(hand.HandRank());
  co_await Beat(rowFor);
}

Sequence BonusSixClient::AnimEndGame(LoneHandResult result) {
  _buttons.HideAll();
  co_await AnimWinJackpot();
  if (_server.IsInsured()) {
    co_await Beat(0.5);
    SweepChips(BOUGHT);
    co_await Beat(0.5);
    StatController::BonusSix().ReportInsurrance();
  }
  if (result.row) {
    // The winnings are laid first; a larger win stands a little longer before its banner.
    co_await LayWin(result);
    const double longer = std::min(4.0, 0.1 * (result.winMoney / _server.GetAnte()).ToDouble());
    co_await Beat(0.35 + longer);
    co_await ShowBanner(CardHandCompareResult::Win, Returned(HAND_BETS));
    co_await Beat(1.25);
  } else {
    co_await ShowBanner(CardHandCompareResult::Lose, 0);
    co_await Beat(1.15);
  }
  // The chips are still on their way when the table is cleared; the money shows once it is.
  SweepChips(HAND_BETS);
  co_await Beat(1.15);
  co_await CleanUp();
}

// An ante comes back beside each bet, and the rest of the win follows in groups, one stack beside
// each bet, as long as the rows have room.
Sequence BonusSixClient::LayWin(LoneHandResult result) {
  const Decimal ante = _server.GetAnte();
  const int factor = static_cast<int>(result.payOut.ToInt64());
  double landing = 0;
  for (const SpotId spot : HAND_BETS) {
    if (landing > 0) co_await Beat(TIME_BETWEEN_WIN_PILES);
    landing = Chips().AddChipWin(spot, ante);
  }
  if (factor > 1) {
    const Decimal group = (result.winMoney - 3 * ante) / factor;
    for (int i = 0; i < factor && i < MOST_WIN_GROUPS; ++i) {
      co_await Beat(TIME_BETWEEN_WIN_PILES);
      for (const SpotId spot : HAND_BETS) landing = Chips().AddChipWinStack(spot, group / 3);
    }
  }
  co_await Wait(landing);
}

// The player gives up the hand; what was staked is lost. The marker stays until betting opens.
Sequence BonusSixClient::HandleFold() {
  StatController::BonusSix().ReportLose(0, 1);
  ReportFold();
  co_await CleanUp();
}

// The hand keeps its name until its cards are gone, and the panels keep its money.
Sequence BonusSixClient::CleanUp() {
  _gameResultPanel.HideAll();
  SweepChips(ALL_BETS);
  _payoutPanel.ResetHightLight();
  co_await _cardController.AnimMoveAllCardToPot();
  _userHandRankItem.Dissmiss();
  CloseRound({.bannerFades = true});
}

}  // namespace quenby
