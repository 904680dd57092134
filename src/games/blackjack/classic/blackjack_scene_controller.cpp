#include "games/blackjack/classic/blackjack_scene_controller.h"

#include "services/cloud/server_data_key.h"

namespace quenby {

using enum Spanish21BetingPhase;

BlackjackSceneController::BlackjackSceneController(Node node)
    : ClassicBlackjackScene(node,
                            {.jackpotKey = ServerDataKey::Blackjack,
                             .shuffleNotice = 2.45,
                             .beforeBlackjack = 1.55,
                             .blackjackShown = 3,
                             .blackjackChecked = 1.5,
                             .noBlackjackChecked = 2.85,
                             .beforeDoubleCard = 0.75,
                             .doubleCardShown = 1.3,
                             .afterDouble = 0.23,
                             .afterDoubleSplit0 = 0.38,
                             .afterDoubleSplit1 = 0.23,
                             .endsDoubleAtOnce = true,
                             .afterDoubleSplit0Over = 0.5,
                             .resultShown = 2,
                             .announcesNoBlackjack = false,
                             .bannerCountsStake = true,
                             .speedGoesBeforeCards = true,
                             .keepsPayRowsToDeal = true},
                            {{MatchDealerUp, "matchUpSpot"},
                             {MatchDealerDown, "matchDownSpot"},
                             {SideBet213, "spot213"},
                             {SideBetAnyPair, "anyPairSpot"},
                             {Hot3, "hot3Spot"}}) {
  SetServer(_server);
  // The trail comes to the ante with the chip bar, before the money shows.
  _opening.trail = Opening::Trail::WithChips;
  // Its opening lets two frames pass before its first pause.
  _opening.framesFirst = 2;
}

BettingPlan BlackjackSceneController::GetBettingPlan() const {
  const BlackjackSettings& settings = _server.GetSettings();
  BettingPlan plan{
      .phases = {{Ante, "Ante", 0},
                 {.spot = MatchDealerUp,
                  .name = "Match Up",
                  .lastBetSlot = 1,
                  .enabled = settings.enableMatchDealerUp,
                  .askDelay = 0.15},
                 {MatchDealerDown, "Match Down", 2, settings.enableMatchDealerDown},
                 {SideBet213, "21+3", 3, settings.enable213},
                 {SideBetAnyPair, "Any Pair", 4, settings.enableAnyPair},
                 {Hot3, "Hot 3", 5, settings.enableHot3}},
      .dealDelay = 0.15,
      .rebetDelay = 0,
      .autoRebetDelay = 0.5,
      .dealButtonDelay = 0,
      .dealReadsLastListed = true,
      .autoRebetHeard = true,
      // A rebet, asked for or automatic, is not heard of as a game started.
      .startLog = BettingPlan::StartLog::AskedDealsOnly,
  };
  // A side bet that the player has switched off is not rebet, but Rebet still asks its stake of
  // the bankroll.
  for (BetPhase& phase : plan.phases) phase.rebetNeedsWhenOff = phase.spot != Ante;
  return plan;
}

void BlackjackSceneController::ApplyOptions() {
  ClassicBlackjackScene::ApplyOptions();
  _payoutTable.Update(_server.GetSettings());
}

// Once a side bet has been answered the speed can be set, until a bet takes chips again.
void BlackjackSceneController::ShowPhase(SpotId spot, bool takesChips) {
  ClassicBlackjackScene::ShowPhase(spot, takesChips);
  if (takesChips) {
    _speedPanel.Dissmiss();
  } else if (spot != _shownPhase && _shownPhase != Ante) {
    _speedPanel.Show();
  }
  _shownPhase = spot;
}

// The speed stays in reach through the hand only where betting left it so, after a side bet was
// passed by, or on a rebet. A hand dealt from the ante with every side bet off, or by the Hot 3
// bet's Deal, plays without it.
bool BlackjackSceneController::KeepsSpeedThroughHand() {
  return _dealtByRebet || _speedPanel.IsActive();
}

Sequence BlackjackSceneController::AnimOpening(BlackjackDealCardResponse deal) {
  const BlackjackServer::SideBetResults& results = _server.GetSideBetResults();
  const bool hasSideBets = GetTotalBet() > deal.anteMoney;
  co_await Beat(hasSideBets ? 2.25 : 1.5);
  co_await Reveal(MatchDealerUp, results.matchDealerUp);
  co_await Reveal(SideBet213, results.sideBet213);
  co_await Reveal(SideBetAnyPair, results.anyPair);
  co_await Reveal(Hot3, results.hot3);

  MoveTrailTo(Ante);
  co_await Beat(0.75);
  ShowUserRank(BlackjackPot::MAIN, deal.userHandRank);
  co_await AnimDealerCheck(deal);
}

bool BlackjackSceneController::NeedsDealerCard() {
  return AlwaysShowsDealerCard() || GetRound().StakeOn(MatchDealerDown) > 0;
}

Sequence BlackjackSceneController::AnimLateSideBets() {
  if (GetRound().StakeOn(MatchDealerDown) == 0) co_return;
  _gameResultPanel.HideAll();
  co_await Beat(0.75);
  co_await Reveal(MatchDealerDown, _server.GetSideBetResults().matchDealerDown);
}

}  // namespace quenby
