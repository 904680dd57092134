// The Caribbean Stud table, with Oasis Poker's switch: decisions in, timed sequences out.
#pragma once

#include "app/widgets/rich_text_item.h"
#include "games/stud_dealer/caribbean_stud/poker_stud_server.h"
#include "games/stud_dealer/caribbean_stud/poker_stud_setting_panel.h"
#include "games/stud_dealer/caribbean_stud/poker_stud_views.h"
#include "table/scene/dealer_poker_scene.h"

namespace quenby {

// The engine is a member and this class is its client, through private inheritance. Button
// handlers send requests to `_server`, which updates the round and then calls back the Anim
// overrides to show it.
class PokerStudController : public BaseGameSceneUltimatePoker, private PokerStudServer::Client {
 public:
  explicit PokerStudController(Node node);

 private:
  BettingPlan GetBettingPlan() const override;
  void ExecuteChangeVariant() override;
  void ApplyOptions() override;
  void RequestStartGame(const Stakes& stakes) override;

  Sequence AnimDealCard(CardIds listUserCard, CardIds listDealerCard, CardHand userHandRank,
                        SixCardBonusResult sixCardResult) override;
  Sequence AnimSwitchCard(CardIds listCardOut, CardIds listCardIn, CardHand userHandRank,
                          int feeCount) override;
  Sequence AnimateResult(PokerStudResultResponse result) override;
  Sequence AnimFoldAndRestart() override;

  Sequence AnimSixCardResult(SixCardBonusResult sixCard);
  Sequence AnimPowerPlayResult();
  // Showdown and fold both end here; the round is closed only after the cards have gone.
  Sequence AnimCleanUp(RoundEnd how);
  // Runs after the deal, after a cancelled switch and after a switch of fewer than three cards.
  // Switch is offered only while the engine's moment is Decide.
  void OfferDecision();
  void OnClickSwitchCard();
  // If the bankroll falls short the panel stays open. With an ante of 10, no side bets and a fee
  // of three antes, it must hold 10 + 10 + 30 = 50.
  void OnClickDoneSwitchCard(bool willSwitch);

  PokerStudGameVariant Variant() const { return _settingPanel.Variant(); }
  bool IsStaked(SpotId spot) const { return GetRound().StakeOn(spot) > 0; }

  PokerStudSettingPanel _settingPanel;
  PokerStudServer _server{*this};
  PokerStudChipController _chipController{GetNode()};
  PokerStudCardViewController _cardController{GetNode()};
  PokerStudSwitchCardPanel _switchCardPanel{Find("switchCardPanel")};
  RichTextItem _qualifiedText{Find("qualifiedText")};
  PokerStudPayoutTable _payoutTable{_payoutPanel};
};

}  // namespace quenby
