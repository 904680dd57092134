// The Bonus Six table: an ante and the insurance in, a bet or a fold for each further card, and
// with insurance a sixth card bought or not. There is no dealer; the hand is paid on a fixed table.
#pragma once

#include "app/widgets/hand_rank_item.h"
#include "games/three_card/bonus_six/bonus_six_server.h"
#include "games/three_card/bonus_six/bonus_six_views.h"
#include "table/jackpot/morvane_jackpot_controller.h"
#include "table/scene/spot_table_scene.h"
#include "table/settings/base_setting_panel.h"

namespace quenby {

class BonusSixClient : public SpotTableScene, private BonusSixServer::Client {
 public:
  explicit BonusSixClient(Node node);

 private:
  BettingPlan GetBettingPlan() const override;
  // Every hand takes part, as the table has no options.
  bool OffersJackpot() const override { return true; }
  void RequestStartGame(const Stakes& stakes) override;
  Decimal GetTotalBet() const override;

  Sequence HandleStartGame(CardIds listCard, bool isInsured) override;
  Sequence HandleBet(BonusSixCardModel model) override;
  Sequence HandleBuySixCard(BonusSixCardModel model) override;
  Sequence HandleStand(BonusSixCardModel model) override;
  Sequence HandleFold() override;

  // The card bets and the sixth card are taken only while the bankroll covers them.
  void OfferBet();
  void OfferSixthCard(const CardHand& hand);
  // The hand lights, is named `nameAfter` seconds later, and stands `rowFor` with its row lit.
  Sequence ShowHand(CardHand hand, double nameAfter = 0.5, double rowAfter = 0.5,
                    double rowFor = 1.5);
  Sequence AnimEndGame(LoneHandResult result);
  Sequence LayWin(LoneHandResult result);
  Sequence CleanUp();

  BaseSettingPanel _settingPanel;
  BonusSixServer _server{*this};
  BonusSixChipController _chipController{GetNode()};
  BonusSixCardController _cardController{GetNode()};
  HandRankItem _userHandRankItem{Find("userHand")};
  MorvaneJackpotController _jackPotPanel{Find("jackpotPanel"), _gameType};
  LoneHandPayoutSection _payoutTable{_payoutPanel, "Bonus Six", BONUS_SIX_PAYS};
};

}  // namespace quenby
