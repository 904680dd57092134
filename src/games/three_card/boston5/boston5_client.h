// The Boston 5 table: three antes and the bonus in, the second wager, and the showdown of five
// cards against the dealer's five, with the ante bonus whatever the outcome. Its waits are fixed:
// the table has no speed.
#pragma once

#include "games/three_card/boston5/boston5_server.h"
#include "games/three_card/boston5/boston5_views.h"
#include "table/scene/dealer_poker_scene.h"
#include "table/settings/base_setting_panel.h"

namespace quenby {

class Boston5Client : public DealerPokerScene, private Boston5Server::Client {
 public:
  explicit Boston5Client(Node node);

  double GetGameSpeed() const override { return 1; }

 private:
  BettingPlan GetBettingPlan() const override;
  bool OffersJackpot() const override { return false; }
  void RequestStartGame(const Stakes& stakes) override;
  // The second wager cannot be folded away.
  Decimal StakeOwedLater(const Stakes& stakes) const override {
    return Boston5Server::SECOND_WAGER_ANTES * stakes[Boston5BettingPhase::Ante];
  }

  Sequence HandleStartGame(Boston5Deal deal) override;
  Sequence HandleBet(Boston5Showdown showdown) override;

  Sequence AnimSecondWager();
  Sequence AnimBonusWin(SpotId spot, Decimal pay, double wait);
  // The second wager counts in the panels from its tap, before the engine takes it.
  Decimal GetLaidBet() const override { return DealerPokerScene::GetLaidBet() + _secondWagerLaid; }
  Sequence AnimAnteBonus(Boston5Showdown showdown);
  Sequence AnimResult(CardHandCompareResult result);
  Sequence SweepCards();

  BaseSettingPanel _settingPanel;
  Boston5Server _server{*this};
  Boston5ChipController _chipController{GetNode()};
  Boston5CardController _cardController{GetNode()};
  Boston5PayoutTable _payoutTable{_payoutPanel};
  Task _secondWager;
  Decimal _secondWagerLaid;
};

}  // namespace quenby
