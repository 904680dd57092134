// The Texas Hold'em Bonus table: decisions in, timed sequences out.
#pragma once

#include <functional>

#include "games/holdem_dealer/holdem_bonus/mv_views.h"
#include "games/holdem_dealer/holdem_bonus/poker_mv_server.h"
#include "games/holdem_dealer/holdem_bonus/poker_mv_setting_panel.h"
#include "table/scene/dealer_poker_scene.h"

namespace quenby {

class MvSceneController : public DealerPokerScene, private PokerMVServer::Client {
 public:
  explicit MvSceneController(Node node);

 private:
  BettingPlan GetBettingPlan() const override;
  void ApplyOptions() override;
  void RequestStartGame(const Stakes& stakes) override { _server.RequestStartGame(stakes); }
  // The flop bet joins the Bet panel once the flop has been shown.
  Decimal GetTotalBet() const override;
  Decimal GetLaidBet() const override { return DealerPokerScene::GetLaidBet() + _betLaidAtTap; }

  Sequence StartGameResponse(PokerVMStartGameModel model) override;
  Sequence FlopRoundResponse(CardHand userHand) override;
  Sequence AnimTurnRound(CardHand userHand) override;
  Sequence RiverRoundResponse(PokerVMGameResultModel model) override;
  Sequence AnimFoldAndRestart(MvSideBetResults sideBets) override;

  Sequence AnimGameResult(PokerVMGameResultModel model);
  Sequence AnimMainBets(CardHandCompareResult result);
  Sequence AnimBonusBet(MvSideBetResults::Bonus bonus);
  Sequence AnimSixCardBet(SixCardBonusResult sixCard);
  Sequence AnimC5Bet(MvSideBetResults::C5 c5, bool turnsBoard = false);

  void OfferDecision();
  void LayBetAtTap();
  Sequence Decide(std::function<void()> request);
  void ShowUserHand(const CardHand& hand);
  void FinishHand(RoundEnd how);

  PokerMVSettingPanel _settingPanel;
  PokerMVServer _server{*this};
  ChipController _chipController{GetNode()};
  CardViewController _cardController{GetNode()};
  PokerMVPayoutTable _payoutTable{_payoutPanel};
  bool _isShowingFlop = false;
  // A bet tapped that the house has yet to take: it has left the balance, and on the river it is
  // on the Bet panel too.
  Decimal _betLaidAtTap = 0;
  bool _isBetAtTapOnPanel = false;
};

}  // namespace quenby
