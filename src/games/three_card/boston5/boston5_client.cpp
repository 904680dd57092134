#include "games/three_card/boston5/boston5_client.h"

#include <algorithm>

#include "services/ads/ads_manager.h"

namespace quenby {
namespace {

using enum Boston5BettingPhase;

const Spots MAIN_BETS{Ante, FirstWager1, FirstWager2, SecondWager1, SecondWager2};
const Spots SECOND_WAGER{SecondWager1, SecondWager2};
// A bonus's winnings stay beside it until the hand's chips go.
const Spots ALL_BETS{Ante, FirstWager1, FirstWager2, SecondWager1, SecondWager2, Bonus, AnteBonus};

}  // namespace

Boston5Client::Boston5Client(Node node) : DealerPokerScene(node) {
  SetController(_server, _settingPanel, &_chipController);
  Pace({&_cardController});
  HoldOnPanel(MAIN_BETS);
  // The marker stays on the bonus through the deal, until the second wager is laid.
  _trailStaysAtDeal = true;
  // The marker is on the ante from the first frames; the chip bar and the money come together a
  // fifth of a second in.
  _opening = {
      .framesFirst = 2, .beforeChips = 0.2, .beforeMoney = 0, .trail = Opening::Trail::AtStart};
}

BettingPlan Boston5Client::GetBettingPlan() const {
  // The ante is read from the wallet's last bet as the table opens, and never written back. Last
  // Bet then offers the ante last laid, also one that was cleared.
  return {.phases = {{.spot = Ante,
                      .name = "Ante",
                      .lastBetSlot = 0,
                      .copies = {FirstWager1, FirstWager2},
                      .storesLastBet = false,
                      .lastBetFollowsLaid = true},
                     {.spot = Bonus, .name = "Bonus", .lastBetSlot = 1, .shareOfAnte = 1}},
          .askDelay = 0.2,
          // No bonus deals at once; the bonus lies half a second first.
          .dealDelay = 0,
          .dealButtonDelay = 0.5,
          .clearPause = 1,
          .lastBetPause = 0.5,
          .offersRebet = false,
          .startLog = BettingPlan::StartLog::Never};
}

void Boston5Client::RequestStartGame(const Stakes& stakes) {
  _server.RequestStartGame(stakes[Ante], stakes[Bonus] > 0);
}

Sequence Boston5Client::HandleStartGame(Boston5Deal deal) {
  _speedPanel.Dissmiss();
  co_await _cardController.AnimStartGame(deal.listUserCard, deal.listDealerCard);
  if (deal.bonus.winMoney > 0) {
    co_await AnimBonusWin(Bonus, deal.bonus.payOut, 0.2);
  } else if (deal.bonus.betMoney > 0) {
    // A lost bonus goes to the dealer as soon as it is known; the bet panel counts it until the
    // second wager is laid.
    if (const double longer = SweepChips({Bonus}); longer > 0) co_await Beat(longer);
  }
  // The marker stays on the bonus until the second wager is laid.
  MoveTrailTo(Bonus);
  static const ButtonSlots SLOTS{"raise"};
  const Decimal wager = Boston5Server::SECOND_WAGER_ANTES * _server.GetAnte();
  _buttons.Show(
      SLOTS, {Choice::Bet("raise", "Raise", wager, [this] { _secondWager = AnimSecondWager(); })});
}

// The wager's chips are laid, and the panels count it, as it is tapped; the engine takes it half a
// second later. From the tap the bet panel holds the hand's five antes alone: a won bonus's money
// joins the balance, though its chips stay beside it.
Sequence Boston5Client::AnimSecondWager() {
  const Decimal ante = _server.GetAnte();
  for (const SpotId spot : SECOND_WAGER) Chips().AddChipBet(spot, ante);
  _secondWagerLaid = Boston5Server::SECOND_WAGER_ANTES * ante;
  MarkShown(Bonus);
  UpdateBettingUI();
  co_await Beat(0.5);
  _secondWagerLaid = 0;
  MoveTrailTo(SecondWager1);
  _server.RequestBet();
}

// The winnings are laid beside the bonus, a stack of an ante apart for each ante won, as many as
// have room, a fifth of a second after each other; a fifth after the last sets off, their amount
// floats up while it is still on its way.
Sequence Boston5Client::AnimBonusWin(SpotId spot, Decimal pay, double wait) {
  constexpr int MOST_STACKS = 5;
  constexpr double BETWEEN_STACKS = 0.2;
  const Decimal winMoney = GetRound()[spot].Net();
  const int stacks = static_cast<int>(std::min<int64_t>(pay.ToInt64(), MOST_STACKS));
  for (int stack = 0; stack < stacks; ++stack) {
    Chips().AddChipWinStack(spot, winMoney / pay);
    co_await Beat(BETWEEN_STACKS);
  }
  _miscController.ShowTempWinObject(winMoney);
  co_await Beat(wait);
}

Sequence Boston5Client::HandleBet(Boston5Showdown showdown) {
  for (const SpotId spot : SECOND_WAGER) ShowRaise(spot);
  co_await _cardController.AnimShow2CardUser(showdown.lastUserCards, showdown.userHand);
  _userHandRankItem.ShowPokerHandRank(showdown.userHand);
  co_await Beat(1);
  co_await AnimAnteBonus(showdown);

  const bool dealerWins = showdown.result == CardHandCompareResult::Lose;
  co_await _cardController.AnimShowDealerCard(showdown.dealerHand, dealerWins);
  _dealerHandRankItem.ShowPokerHandRank(showdown.dealerHand);
  co_await Beat(1);
  co_await AnimResult(showdown.result);

  // The hand ends with no count towards the rate prompt; the advert gate is asked as for a hand
  // that was not lost, whatever its result.
  co_await CloseHand(ALL_BETS, SweepCards(), {.showAds = false});
  AdsManager::GetInstance().CheckAndShowInterstitialAds(false);
}

// The marker is back on the ante, the bet panel empty and the balance whole as the cards are gone,
// a moment before the betting opens.
Sequence Boston5Client::SweepCards() {
  co_await _cardController.AnimMoveAllCardToPot();
  MoveTrailTo(Ante);
  for (const SpotId spot : ALL_BETS) {
    TakeOffPanel(spot);
    MarkShown(spot);
  }
}

Sequence Boston5Client::AnimAnteBonus(Boston5Showdown showdown) {
  if (showdown.anteBonusWin > 0) co_await AnimBonusWin(AnteBonus, showdown.anteBonusPay, 1.2);
}

// A win nets four antes. The banner alone tells the result, with no sound of its own, and a won
// hand's chips go home without its winnings laid beside them. The chips set off half a second after
// the banner, and the cards half a second after them; the balance waits for the cards.
Sequence Boston5Client::AnimResult(CardHandCompareResult result) {
  const Decimal ante = _server.GetAnte();
  if (result == CardHandCompareResult::Lose) {
    _gameResultPanel.ShowLose(_gameType);
  } else if (result == CardHandCompareResult::Win) {
    _gameResultPanel.ShowWin(_gameType, 4 * ante, _wonAmountTime, GetWinTier(4 * ante));
  } else {
    _gameResultPanel.ShowDraw(_gameType);
  }
  co_await Beat(0.5);
  SweepChips(ALL_BETS);
  co_await Beat(0.5);
}

}  // namespace quenby
