#include "games/three_card/boston5/boston5_client.h"

#include "app/sound/sound_manager.h"

namespace quenby {
namespace {

using enum Boston5BettingPhase;
using enum RevealStep;

const Spots MAIN_BETS{Ante, FirstWager1, FirstWager2, SecondWager1, SecondWager2};
const Spots SECOND_WAGER{SecondWager1, SecondWager2};

// clang-format off
// The bonuses are told by their chips and the floating winnings.
const RevealScript BONUS_REVEAL{
    .won = {{PayBeside, 0.2}, {FloatAmount, 1}, {Sweep, 1}},
    .lost = {{Sweep, 0.75}}};
const RevealScript ANTE_BONUS_REVEAL{
    .won = {{PayBeside, 0.5}, {FloatAmount, 1.2}, {Sweep, 0.5}}};
// clang-format on

}  // namespace

Boston5Client::Boston5Client(Node node) : DealerPokerScene(node) {
  SetController(_server, _settingPanel, &_chipController);
  Pace({&_cardController});
}

BettingPlan Boston5Client::GetBettingPlan() const {
  return {.phases = {{Ante, "Ante", 0, true, {FirstWager1, FirstWager2}},
                     {.spot = Bonus, .name = "Bonus", .lastBetSlot = 1, .shareOfAnte = 1}},
          .askDelay = 0.2,
          .dealDelay = 0.5,
          .clearPause = 1,
          .lastBetPause = 0.5,
          .offersRebet = false};
}

void Boston5Client::RequestStartGame(const Stakes& stakes) {
  _server.RequestStartGame(stakes[Ante], stakes[Bonus] > 0);
}

Sequence Boston5Client::HandleStartGame(Boston5Deal deal) {
  co_await _cardController.AnimStartGame(deal.listUserCard, deal.listDealerCard);
  co_await Beat(0.5);
  co_await AnimBonus(deal);
  MoveTrailTo(SecondWager1);
  static const ButtonSlots SLOTS{"raise"};
  const Decimal wager = Boston5Server::SECOND_WAGER_ANTES * _server.GetAnte();
  _buttons.Show(SLOTS, {Choice::Bet("raise", "Raise", wager, [this] {
                  _trail.Dissmiss();
                  _server.RequestBet();
                })});
}

Sequence Boston5Client::AnimBonus(Boston5Deal deal) {
  if (deal.bonus.betMoney == 0) co_return;
  const bool isWin = deal.bonus.winMoney > 0;
  _cardController.ShowThreeCardHand(deal.userThreeCardHand, isWin);
  _userHandRankItem.ShowPokerHandRank(deal.userThreeCardHand, true);
  _payoutTable.threeCard.HightLight(deal.userThreeCardHand);
  co_await Beat(1);
  const SideBetReveal reveal{Bonus, "", "", deal.bonus.winMoney};
  co_await RevealSideBet(reveal, BONUS_REVEAL);
  _userHandRankItem.Dissmiss();
  _cardController.ResetHightLight();
  _payoutPanel.ResetHightLight();
}

Sequence Boston5Client::HandleBet(Boston5Showdown showdown) {
  for (const SpotId spot : SECOND_WAGER) ShowRaise(spot);
  co_await Beat(0.5);
  co_await _cardController.AnimShow2CardUser(showdown.lastUserCards, showdown.userHand);
  _userHandRankItem.ShowPokerHandRank(showdown.userHand);
  ReportHandPoker(showdown.userHand);
  co_await Beat(1);
  co_await AnimAnteBonus(showdown);

  const bool dealerWins = showdown.result == CardHandCompareResult::Lose;
  co_await _cardController.AnimShowDealerCard(showdown.dealerHand, dealerWins);
  _dealerHandRankItem.ShowPokerHandRank(showdown.dealerHand);
  co_await Beat(1);
  co_await AnimResult(showdown.result);

  co_await CloseHand(MAIN_BETS, _cardController.AnimMoveAllCardToPot());
}

Sequence Boston5Client::AnimAnteBonus(Boston5Showdown showdown) {
  if (showdown.anteBonusWin == 0) co_return;
  _payoutTable.anteBonus.HightLight(showdown.userHand);
  const SideBetReveal reveal{AnteBonus, "", ""};
  co_await RevealSideBet(reveal, ANTE_BONUS_REVEAL);
}

// A win nets four antes; the lose banner names the five antes of the hand, bonus or not. The chips
// go half a second after the banner, and the table clears half a second after them.
Sequence Boston5Client::AnimResult(CardHandCompareResult result) {
  const Decimal ante = _server.GetAnte();
  if (result == CardHandCompareResult::Lose) {
    SoundManager::PlayLostSound();
    _gameResultPanel.ShowLose(_gameType, {}, 5 * ante);
  } else {
    co_await ShowBanner(result, 4 * ante);
    if (result == CardHandCompareResult::Win) co_await PayWins(MAIN_BETS);
  }
  co_await Beat(0.5);
  co_await Beat(0.5 + Collect(MAIN_BETS));
}

}  // namespace quenby
