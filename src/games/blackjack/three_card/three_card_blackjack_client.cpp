#include "games/blackjack/three_card/three_card_blackjack_client.h"

#include <algorithm>

#include "app/wallet/user_controller.h"
#include "stats/stat_controller.h"

namespace quenby {
namespace {

using enum RevealStep;
using enum ThreeCardBlackjackBettingPhase;

// Beside SpotTableScene::Play, which hides the plain name in the table's own functions.
constexpr ThreeCardBlackjackBettingPhase PLAY = Play;
const Spots MAIN_BETS{Ante, PLAY};
constexpr double CHIP_MOVE = 0.3;
constexpr double HALF_A_CHIP_MOVE = CHIP_MOVE / 2;
// The won Ace Plus's stacks of its stake, the one at the spot among them.
constexpr int64_t ACE_PLUS_WIN_STACKS = 10;

// The kind was named on the hand's label: a win goes straight to its chips, laid before the
// reveal. A loss's words fade in over 0.75 s and go at once when its chips have gone.
// clang-format off
const RevealScript ACE_PLUS_REVEAL{
    .won = {{Pause, 1}, {FloatAmount, 1}, {ShowWinPanel}, {Sweep, 3}, {ShowBalance, 1},
            {LeavePanel}},
    .lost = {{ShowText, 0, {}, {}, 0.75}, {Sweep, 1}, {ClearText}, {LeavePanel}}};
// clang-format on

CardHandCompareResult OutcomeOf(BlackjackResult result) {
  constexpr CardHandCompareResult OUTCOMES[] = {
      CardHandCompareResult::Draw, CardHandCompareResult::Win, CardHandCompareResult::Lose};
  return OUTCOMES[static_cast<int>(result)];
}

}  // namespace

ThreeCardBlackjackClient::ThreeCardBlackjackClient(Node node) : SpotTableScene(node) {
  SetController(_server, _settingPanel, &_chipController);
  Pace({&_cardController, &_userHandRankItem, &_dealerHandRankItem});
  // The ante is lit as the table starts, the chips and the money come together 0.2 s in, and the
  // bets 1.25 s after.
  _opening = {
      .beforeChips = 0.2, .beforeMoney = 0, .beforeOpen = 1.25, .trail = Opening::Trail::AtStart};
  // The light stays on the last spot bet while the cards come and the Ace Plus is shown.
  _trailStaysAtDeal = true;
  // A refused Last Bet names the stake it lays, as at the other blackjack tables.
  _lastBetRefusalNamesOwnStake = true;
  // The Ace Plus stake leaves the bet panel a moment after its result reaches the balance.
  HoldOnPanel({AcePlus});
  // A won Ace Plus sets off for home and the balance takes it at its own time, however long a
  // large pile takes on its way.
  _revealAwaitsLargePiles = false;
}

BettingPlan ThreeCardBlackjackClient::GetBettingPlan() const {
  return {
      .phases = {{Ante, "Ante", 0},
                 {.spot = AcePlus, .name = "Ace Plus", .lastBetSlot = 1, .lastBetLaysAnte = true}},
      // The Ace Plus question and the deal follow their answers at once.
      .askDelay = 0,
      .dealDelay = 0,
      .rebetDelay = 0,
      .speedAtRebet = true,
      // Clear and Last Bet take the buttons away a moment.
      .clearPause = 1,
      .lastBetPause = 0.5,
      .rebetSpot = PLAY};
}

Sequence ThreeCardBlackjackClient::AnimStartGame(ThreeCardBlackjackDeal deal) {
  const bool hasAcePlus = GetRound().StakeOn(AcePlus) > 0;
  if (hasAcePlus) co_await Beat(0.5);
  Sequence dealing = _cardController.AnimateStartGame(deal.listUserCard, deal.listDealerCard);
  co_await Beat(2.5);
  co_await dealing;
  if (hasAcePlus) co_await AnimAcePlus(deal.userHandRank);

  MoveTrailTo(PLAY);
  _cardController.AnimShowHighestCardPlayer(deal.userHandRank);
  co_await Beat(0.55);
  _userHandRankItem.ShowBlackjackRank(deal.userHandRank, true, _gameType);
  co_await Beat(0.5);
  OfferDecision();
}

Sequence ThreeCardBlackjackClient::AnimAcePlus(ThreeCardBlackjackHandRank userHand) {
  const ThreeCardBlackjackAcePlusWinType kind = userHand.acePlusWinType;
  co_await _cardController.AnimAcePlus(userHand);
  co_await Beat(0.5);
  _userHandRankItem.ShowThreeCardBlackjackAcePlusWinType(kind);
  _payoutTable.ShowHightLight(kind);
  co_await Beat(2);
  _userHandRankItem.Dissmiss();
  co_await LayAcePlusWin();
  const SideBetReveal reveal{AcePlus, "", "No Aces"};
  // The cards keep their Ace Plus marks until each takes its mark for the hand.
  co_await RevealSideBet(reveal, ACE_PLUS_REVEAL);
}

// A stack of the stake at the spot, and a chip's flight later one more for each further time the
// bet pays, 0.2 s apart, as far as there is room.
Sequence ThreeCardBlackjackClient::LayAcePlusWin() {
  const Round::Bet bet = GetRound()[AcePlus];
  if (bet.Net() <= 0 || bet.stake <= 0) co_return;
  Chips().AddChipWin(AcePlus, bet.stake);
  co_await Beat(CHIP_MOVE);
  const int64_t more =
      std::min(((bet.Net() - bet.stake) / bet.stake).ToInt64(), ACE_PLUS_WIN_STACKS - 1);
  for (int64_t stack = 0; stack < more; ++stack) {
    Chips().AddChipWin(AcePlus, bet.stake);
    co_await Beat(0.2);
  }
}

void ThreeCardBlackjackClient::OfferDecision() {
  // Play keeps the place at the right whether or not Fold is offered beside it.
  static const ButtonSlots SLOTS{"fold", "play"};
  const Decimal raise = _server.GetRaiseMoney();
  Choice play = Choice::Bet("play", "Play", raise, [this] { OnClickPlay(); });
  if (_server.CanFold()) {
    _buttons.Show(SLOTS, {Choice::Fold([this] { OnClickFold(); }), std::move(play)});
  } else if (raise <= UserController::GetInstance().BankRoll()) {
    OnClickPlay();
  } else {
    _buttons.Show(SLOTS, {std::move(play)});
  }
}

void ThreeCardBlackjackClient::OnClickFold() {
  StatController::GetStatReporterFromGameType(_gameType).ReportFold(
      StatController::OwnVariant(_gameType).value_or(0));
  _trail.Dissmiss();
  _server.RequestRaise(false);
}

void ThreeCardBlackjackClient::OnClickPlay() {
  _trail.Dissmiss();
  _server.RequestRaise(true);
}

Sequence ThreeCardBlackjackClient::AnimEndGame(ThreeCardBlackjackShowdown showdown) {
  _buttons.HideAll();
  ReportBiggestWin({AcePlus}, MAIN_BETS);
  if (showdown.isRaise) {
    co_await AnimShowdown(showdown);
  } else {
    co_await AnimFold();
  }
  co_await CleanUp();
}

Sequence ThreeCardBlackjackClient::AnimShowdown(ThreeCardBlackjackShowdown showdown) {
  ShowRaise(PLAY);
  co_await Beat(1);
  _cardController.AnimShowDealerCard();
  co_await Beat(1.95);
  _cardController.AnimShowHighestCardDealer(showdown.dealerHandRank);
  co_await Beat(0.95);
  // A dealer who does not qualify has no value to show, only the words that say so.
  if (showdown.isDealerQualified) {
    _dealerHandRankItem.ShowBlackjackRank(showdown.dealerHandRank, false, _gameType);
    co_await Beat(showdown.isDraw ? 2.65 : 1.3);
  } else {
    // The words type on their own while the round goes on.
    _qualifiedText.ShowNotQualified();
    co_await Beat(1.3);
  }
  // The chips are settled before the banner tells the hand.
  const bool isAnteWon = GetRound()[Ante].Net() >= 1;
  const bool isPlayWon = GetRound()[PLAY].Net() >= 1;
  if (!isAnteWon && !showdown.isDraw) {
    SweepChips(MAIN_BETS);
    co_await Beat(0.3 + 0.3);
  } else {
    // Each won bet is paid at its spot, half a chip's flight after the one before.
    for (const SpotId spot : MAIN_BETS) {
      const Decimal winMoney = GetRound()[spot].Net();
      if (winMoney <= 0) continue;
      Chips().AddChipWin(spot, winMoney);
      co_await Beat(HALF_A_CHIP_MOVE);
    }
  }
  co_await Wait((isAnteWon ? 0.285 : 0) + (isPlayWon ? 0.57 : 0));
  co_await ShowBanner(OutcomeOf(showdown.result), Returned(MAIN_BETS));
  co_await Beat(2);
}

Sequence ThreeCardBlackjackClient::AnimFold() {
  _cardController.FadeOutUserCard();
  SweepChips(MAIN_BETS);
  co_await Beat(1);
  co_await ShowBanner(CardHandCompareResult::Lose, 0);
  co_await Beat(2);
}

// The banner and the labels stand until the cards have gone, and the marker is back on the ante a
// moment before the betting opens. The ante and the play stay on the bet panel, and their result
// off the balance, until then too.
Sequence ThreeCardBlackjackClient::CleanUp() {
  SweepChips(MAIN_BETS);
  co_await _cardController.AnimMoveAllCardToPot();
  for (const SpotId spot : MAIN_BETS) MarkShown(spot);
  _userHandRankItem.Dissmiss();
  _dealerHandRankItem.Dissmiss();
  _qualifiedText.Dissmiss();
  _gameResultPanel.HideAll();
  MoveTrailTo(Ante);
  co_await Beat(0.2);
  CloseRound({.bannerFades = true});
}

}  // namespace quenby
