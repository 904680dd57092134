// The ways in which a classic round ends. Each finishes in the one clean-up.
#include "games/blackjack/classic/classic_blackjack_scene.h"
#include "stats/stat_controller.h"

namespace quenby {
namespace {

using enum CardHandCompareResult;

// After a split the banner goes by hands won and lost, not by money.
CardHandCompareResult OutcomeOf(const BlackjackResultResponse& round) {
  int score = 0;
  for (const BlackjackResult hand : round.result) {
    score += (hand == BlackjackResult::WIN) - (hand == BlackjackResult::LOSE);
  }
  if (score == 0) return Draw;
  return score > 0 ? Win : Lose;
}

}  // namespace

Sequence ClassicBlackjackScene::AnimPlayerBlackjack() {
  const int upCard = Server().GetDealerUpCard();
  co_await Beat(_style.beforeBlackjack);
  if (BlackjackHandRanker::IsAceCard(upCard) || BlackjackHandRanker::IsTenCard(upCard)) {
    co_await AnimShowDealerCard(0.5, 1.5);
  }
  const CardHandCompareResult outcome = OutcomeOf(Server().GetResult());
  co_await ShowBanner(outcome, Returned(HandSpots()));
  if (outcome == Win) PayBlackjack();
  co_await Beat(outcome == Win ? _style.blackjackShown : 2);
  SweepChips(HandSpots());
  co_await CleanUpAndShowUIAfterGame();
}

// Even money beside the ante, and the extra half where a double would lie. The hands' winnings
// come in without a sound; only the insurance's and the side bets' are heard.
void ClassicBlackjackScene::PayBlackjack() {
  const PotSpots spots = SpotsOf(BlackjackPot::MAIN);
  const Round::Bet bet = GetRound()[spots.bet];
  BaseChipController& chips = Chips();
  chips.AddChipWin(spots.bet, bet.stake, false);
  const BetSpot& doubles = chips[spots.doubles];
  chips[spots.bet].Include(chips.AddChip(chips.DealerPos(), chips.PositionOf(doubles.Place()),
                                         bet.Net() - bet.stake, 0, ChipMover::MAX_CHIP_PER_PILE,
                                         doubles.Room(), {.sounds = false}));
}

Sequence ClassicBlackjackScene::AnimGameResult() {
  const BlackjackResultResponse& round = Server().GetResult();
  const std::vector<BlackjackPot> pots = Server().GetListPlayingPot();
  const bool isSplit = pots.size() > 1;
  for (const BlackjackPot pot : pots) {
    co_await AnimAcesJackpot(static_cast<int>(pot), Server().GetListUserCard(pot));
  }

  // Two busted split hands turn the hole card only as the round is cleaned up.
  if (!round.listDealerMove.empty()) {
    co_await AnimateDealerDrawCard();
    co_await Beat(isSplit ? 2 : 1);
  } else if (isSplit) {
    co_await Beat(2);
  } else if (AlwaysShowsDealerCard()) {
    co_await AnimShowDealerCard();
  }

  Decimal net;
  for (const Decimal winMoney : round.winMoney) net += winMoney;
  co_await ShowBanner(OutcomeOf(round), isSplit || _style.bannerCountsStake ? 2 * net : net);
  PayWins(HandSpots(), false);
  // A blackjack found under an ace ends the round on the insurance look, and its loss stands 2 s.
  const bool endsOnInsurance = _insurrance && _insurrance->isDealerHaveBlackjack;
  co_await Beat(endsOnInsurance ? 2 : _style.resultShown);
  // Each hand goes home on its own, and only a hand that won rings. The money panels take the
  // hands' result only as the table is cleared.
  for (const BlackjackPot pot : pots) SweepChips({SpotsOf(pot).bet, SpotsOf(pot).doubles});
  // Two busted split hands keep their values beside them while the hole card turns.
  if (isSplit && round.listDealerMove.empty() && NeedsDealerCard()) co_await AnimShowDealerCard();
  co_await CleanUpAndShowUIAfterGame();
}

Sequence ClassicBlackjackScene::AnimSurrender() {
  StatReportBlackjack& reporter = _gameType == GameType::BLACKJACK
                                      ? StatController::Blackjack()
                                      : StatController::LuckyLadyBlackjack();
  // Half the stake is lost, so the hand counts with the losses, as at the other blackjack tables.
  reporter.ReportRound(0);
  reporter.ReportLose(0);
  reporter.ReportSurrender(0);

  const Decimal forfeit = -GetRound()[Spanish21BetingPhase::Ante].Net();
  SweepChips(HandSpots());
  co_await Beat(0.675);
  Chips().AddChip(Chips().StartPos(), Chips().DealerPos(), forfeit, 0, ChipMover::MAX_CHIP_PER_PILE,
                  ChipMover::FULL_ROOM, STACK_MOVE);
  co_await Beat(0.325);
  co_await CleanUpAndShowUIAfterGame();
}

// The pause between two cards grows with the dealer's total.
Sequence ClassicBlackjackScene::AnimateDealerDrawCard() {
  const BlackjackResultResponse& round = Server().GetResult();
  const std::vector<BlackjackHandRank>& moves = round.listDealerMove;
  if (!_look.IsRunning()) _cardController.ShowDealerCard();
  co_await Beat(0.95);
  ShowDealerRank(moves[1]);
  co_await Beat(0.5);
  for (size_t i = 2; i < moves.size(); ++i) {
    _cardController.DealDealerCard(round.listDealerCard[i]);
    co_await Beat(0.7);
    ShowDealerRank(moves[i]);
    if (i + 1 < moves.size()) co_await Beat(moves[i].point / 10.0 + 0.6);
  }
}

Sequence ClassicBlackjackScene::AnimShowDealerCard(double beforeRank, double afterRank) {
  if (_cardController.IsDealerCardShown() || _look.IsRunning()) co_return;
  if (_style.waitsForReveal) {
    co_await _cardController.AnimShowDealerCard();
  } else {
    _cardController.ShowDealerCard();
  }
  co_await Beat(beforeRank);
  ShowDealerRank(Server().GetDealerRank());
  co_await Beat(afterRank);
}

Spots ClassicBlackjackScene::HandSpots() {
  Spots spots;
  for (const BlackjackPot pot : Server().GetListPlayingPot()) {
    spots.insert(spots.end(), {SpotsOf(pot).bet, SpotsOf(pot).doubles});
  }
  return spots;
}

Sequence ClassicBlackjackScene::CleanUpAndShowUIAfterGame() {
  for (HandRankItem& label : _userHandRank) label.Dissmiss();
  if (NeedsDealerCard()) co_await AnimShowDealerCard();
  co_await AnimLateSideBets();
  _dealerHandRank.Dissmiss();
  if (_style.speedGoesBeforeCards) _speedPanel.Dissmiss();
  co_await _cardController.AnimMoveAllCardToPot();
  _gameResultPanel.HideAll();
  CloseRound({.keepsPayRows = _style.keepsPayRowsToDeal, .bannerFades = true});
  // The next hand's bets come by themselves a moment on. The chips, Last Bet and Rebet stand
  // until then, but a tap on them would lay the bets a second time, so they take none.
  if (!IsGamePlaying() && Settings().AutoRebet()) {
    _chipBetPanel.Show();
    _buttons.ShowDimmed({"lastBet", "rebet"},
                        {{"lastBet", "Last Bet", [] {}}, Choice::Main("rebet", "Rebet", [] {})},
                        "lastBet rebet");
  }
}

}  // namespace quenby
