#include "games/three_card/three_card_rummy/three_card_rummy_client.h"

#include "stats/stat_controller.h"

namespace quenby {
namespace {

using enum RevealStep;
using enum ThreeCardRummyBettingPhase;

const Spots MAIN_BETS{Ante, Raise};
const Spots BONUS{Bonus};

// A lost bet's words fade in slowly; they go at once as the table is cleared for the next step,
// but for the Bonus's, which fade as they came.
constexpr double LOSS_FADE = 0.75;
// clang-format off
// A side bet's stake stays on the bet panel until its result has been told in full, a while after
// the balance has taken a win.
const RevealScript PAIR_PLUS_REVEAL{
    .won = {{ShowText, 0.85}, {PayBeside}, {HideText, 1}, {FloatAmount, 1}, {ShowWinPanel, 1},
            {Sweep, 1.5}, {ShowBalance, 1}, {LeavePanel}},
    .lost = {{.step = ShowText, .wait = 0.5, .textFade = LOSS_FADE}, {Sweep, 1}, {ClearText},
             {LeavePanel}}};
const RevealScript LOST_BONUS{
    .won = {},
    .lost = {{.step = ShowText, .wait = 0.75, .textFade = LOSS_FADE}, {Sweep},
             {.step = HideText, .wait = 0.5, .textFade = LOSS_FADE}, {LeavePanel}}};
constexpr double SIX_CARD_LOSS_READ = 0.5;
const RevealScript SIX_CARD_REVEAL{
    .won = {{ShowText, 0.85}, {PayBeside}, {HideText, 1}, {FloatAmount, 1}, {ShowWinPanel, 1},
            {Sweep, 1.5}, {ShowBalance, 1}, {LeavePanel}},
    .lost = {{.step = ShowText, .wait = SIX_CARD_LOSS_READ, .textFade = LOSS_FADE}, {Sweep, 1},
             {ClearText}, {LeavePanel}}};
// clang-format on

}  // namespace

ThreeCardRummyClient::ThreeCardRummyClient(Node node) : DealerPokerScene(node) {
  SetController(_server, _settingPanel, &_chipController, &_jackPotPanel, &_cardController);
  // The dealer's words keep their own typing pace, whatever the table's speed.
  Pace({&_cardController, &_userPoints, &_dealerPoints});
  // The trail marks the ante a frame in; the chips and the money come together a frame later
  // and a fifth of a second on.
  _opening = {.framesFirst = 1,
              .framesAfterOpening = 1,
              .beforeChips = 0.2,
              .beforeMoney = 0,
              .trail = Opening::Trail::AtStart};
  _wonAmountTime = 2;
  HoldOnPanel({Ante, Raise, PairPlus, Bonus, SixCard});
  // The marker stays on the last bet through the deal, until the hand moves it.
  _trailStaysAtDeal = true;
}

BettingPlan ThreeCardRummyClient::GetBettingPlan() const {
  return {.phases = {{Ante, "Ante", 0},
                     {PairPlus, "Pair Plus", 1, _settingPanel.EnablePairPlus()},
                     {Bonus, "Bonus", 2, _settingPanel.EnableBonus()},
                     {SixCard, "Six Card", 3, _settingPanel.EnableSixCardBet()}},
          .askDelay = 0.5,
          .dealDelay = 0,
          .rebetDelay = 1,
          .speedAtRebet = true,
          .jackpotAtRebet = true,
          .clearPause = 1,
          .lastBetPause = 0.5,
          .dealReadsLastListed = true,
          .autoRebetHeard = true,
          .rebetSpot = Raise,
          .startLog = BettingPlan::StartLog::AskedDealsOnly};
}

void ThreeCardRummyClient::ApplyOptions() {
  const PayTable<int> sixCardPays = SharedOptions::SixCardPays().Chosen();
  _server.SetSixCardPays(sixCardPays);
  _payoutTable.sixCard.SetPays(sixCardPays);
}

Sequence ThreeCardRummyClient::AnimStartGame(ThreeCardRummyDeal deal) {
  Sequence dealing = _cardController.AnimateStartGame(deal.listUserCard, deal.listDealerCard);
  co_await Beat(2);
  co_await dealing;
  MoveTrailTo(Raise);
  co_await Beat(0.75);
  co_await AnimPairPlus(deal);
  _userHandRankItem.Dissmiss();
  _userPoints.Show(deal.playerPoints);
  co_await Beat(1.15);
  co_await AnimBonus(deal.bonusWinType, deal.playerPoints);
  OfferDecision();
}

Sequence ThreeCardRummyClient::AnimPairPlus(ThreeCardRummyDeal deal) {
  if (deal.pairPlus.betMoney == 0) co_return;
  co_await Beat(0.55);
  _userHandRankItem.ShowPokerHandRank(deal.userPairPlusHand, true);
  co_await Beat(0.55);
  _payoutTable.pairPlus.HightLightIfListed(deal.userPairPlusHand);
  co_await Beat(1);
  const SideBetReveal reveal{PairPlus, "Pair Plus Win", "No Pair Plus"};
  co_await RevealSideBet(InStacksOfStake(reveal), PAIR_PLUS_REVEAL);
}

// A won Bonus lights its row after its text, and its floating winnings take the points' place for
// a while.
Sequence ThreeCardRummyClient::AnimBonus(ThreeCardRummyBonusBetWinType winType, int points) {
  const Round::Bet bet = GetRound()[Bonus];
  if (bet.stake == 0) co_return;
  if (bet.Net() <= 0) {
    const SideBetReveal reveal{Bonus, "", "No Bonus Win"};
    co_await RevealSideBet(reveal, LOST_BONUS);
    co_return;
  }
  _miscController.ShowTextWin(GetBonusWinText(winType));
  co_await Beat(0.5);
  _payoutTable.bonus.ShowHightLight(winType);
  // Each stack waits its moment, the last too, before the second that the table gives the felt.
  co_await LayStacksOfStake(Bonus);
  co_await Beat(1);
  DismissPoints();
  _miscController.ShowTempWinObject(bet.Net());
  co_await Beat(1);
  _miscController.ShowWinPanel(bet.returned);
  co_await Beat(1);
  co_await Beat(1 + SweepChips(BONUS));
  _miscController.Reset();
  Collect(BONUS);
  _userPoints.Show(points);
  co_await Beat(0.5);
  TakeOffPanel(Bonus);
}

void ThreeCardRummyClient::OfferDecision() {
  static const ButtonSlots SLOTS{"fold", "raise"};
  // A raise the bankroll can't cover meets the not-enough-money box, and the choice stands.
  _buttons.Show(SLOTS, {Choice::Fold([this] {
                          _trail.Dissmiss();
                          _server.RequestRaise(false);
                        }),
                        Choice::Bet("raise", "Raise", _server.GetRaiseMoney(), [this] {
                          _trail.Dissmiss();
                          if (!_server.RequestRaise(true)) OfferDecision();
                        })});
}

Sequence ThreeCardRummyClient::AnimEndGame(ThreeCardRummyShowdown showdown) {
  _buttons.HideAll();
  if (showdown.isRaise) {
    co_await AnimShowdown(showdown);
  } else {
    co_await AnimFold(showdown.dealerPoints);
  }
  co_await AnimSixCard(showdown.sixCard);
  co_await CleanUp();
}

Sequence ThreeCardRummyClient::AnimShowdown(ThreeCardRummyShowdown showdown) {
  ShowRaise(Raise);
  co_await Beat(1);
  co_await _cardController.AnimShowDealerCard();
  co_await Beat(0.95);
  _dealerPoints.Show(showdown.dealerPoints);
  co_await AnimWinJackpot();
  co_await Beat(0.95);
  if (!showdown.isDealerQualified) {
    // The words are typed while the table waits.
    _qualifiedText.ShowNotQualified(2);
    co_await Beat(0.95);
  } else if (showdown.result == CardHandCompareResult::Draw) {
    co_await Beat(0.55);
  }
  if (showdown.result == CardHandCompareResult::Win && showdown.isDealerQualified) {
    _payoutTable.raise.ShowHightLight(ThreeCardRummyServer::GetRaisePay(showdown.playerPoints));
  }
  // The banner counts only the outcome here; the round is counted by the table.
  StatController::ThreeCardRummy().ReportRound(0);
  co_await ShowBanner(showdown.result, Returned(MAIN_BETS));
  co_await AnimMainBetChips(showdown.result);
  MarkShown(Ante);
  MarkShown(Raise);
  co_await Beat(0.75);
  _gameResultPanel.HideAll();
  SweepChips(MAIN_BETS);
}

// A lost hand's chips go to the dealer; a won bet's winnings are laid beside it, the ante's first.
// The bankroll then stands a moment longer for each pile of winnings.
Sequence ThreeCardRummyClient::AnimMainBetChips(CardHandCompareResult result) {
  constexpr double CHIP_FLIGHT = 0.3;
  constexpr double PER_PILE = 0.285;
  const bool anteWon = GetRound()[Ante].Net() > 0;
  if (!anteWon && result != CardHandCompareResult::Draw) {
    Chips().MoveChipToDealer(MAIN_BETS);
    co_await Beat(0.3 + CHIP_FLIGHT);
  }
  int piles = 0;
  for (const SpotId spot : MAIN_BETS) {
    const Decimal winMoney = GetRound()[spot].Net();
    if (winMoney <= 0) continue;
    Chips().AddChipWin(spot, winMoney);
    co_await Beat(CHIP_FLIGHT * 0.5);
    ++piles;
  }
  co_await Wait(PER_PILE * piles);
}

Sequence ThreeCardRummyClient::AnimFold(int dealerPoints) {
  ReportFold();
  DismissPoints();
  _cardController.FadeOutUserCard();
  Collect(MAIN_BETS);
  co_await Beat(0.5);
  if (_settingPanel.EnableShowCardAfterFold() || GetRound().StakeOn(SixCard) > 0) {
    co_await _cardController.AnimShowDealerCard();
    co_await Beat(1.05);
    _dealerPoints.Show(dealerPoints);
  }
}

Sequence ThreeCardRummyClient::AnimSixCard(SixCardBonusResult sixCard) {
  if (sixCard.betMoney == 0) co_return;
  // After a showdown its names and points stand a while before they make way.
  const bool raised = GetRound().StakeOn(Raise) > 0;
  if (!raised) _userHandRankItem.Dissmiss();
  if (raised) {
    co_await Beat(1.5);
    HideHandRanks();
    DismissPoints();
    _qualifiedText.Dissmiss();
    _gameResultPanel.HideAll();
    co_await Beat(0.5);
    _cardController.ResetHightLight();
    co_await Beat(1.05);
  }
  co_await _cardController.ShowHightLightSixCard(sixCard.hand, sixCard.winMoney > 0);
  co_await Beat(0.55);
  _userHandRankItem.ShowPokerHandRank(sixCard.hand);
  co_await Beat(0.95);
  // A win lights its row with its words, a loss once its words have been read.
  const auto lightRow = [this, hand = sixCard.hand] { _payoutTable.sixCard.HightLight(hand); };
  if (GetRound()[SixCard].Net() > 0) {
    lightRow();
  } else {
    After(SIX_CARD_LOSS_READ * _speed, lightRow);
  }
  const SideBetReveal reveal{SixCard, "Six Card Bonus Win", "No Six Card Bonus"};
  co_await RevealSideBet(InStacksOfStake(reveal), SIX_CARD_REVEAL);
  ResetPoints();
}

// The cards go first; the table is cleared behind them, the bet panel empties, and the marker is
// back on the ante a moment before the betting opens.
Sequence ThreeCardRummyClient::CleanUp() {
  co_await _cardController.AnimMoveAllCardToPot();
  for (const SpotId spot : GetRound().Spots()) TakeOffPanel(spot);
  HideHandRanks();
  _qualifiedText.Dissmiss();
  _gameResultPanel.HideAllImmediately();
  ResetPoints();
  Collect(MAIN_BETS);
  MoveTrailTo(Ante);
  co_await Beat(0.2);
  CloseRound();
}

void ThreeCardRummyClient::DismissPoints() {
  _userPoints.FadeOut();
  _dealerPoints.FadeOut();
}

void ThreeCardRummyClient::ResetPoints() {
  _userPoints.Dissmiss();
  _dealerPoints.Dissmiss();
}

}  // namespace quenby
