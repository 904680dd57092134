// The Crazy Four Poker table: decisions in, timed sequences out.
#pragma once

#include "app/widgets/rich_text_item.h"
#include "games/four_card/crazy_four/crazy_four_setting_panel.h"
#include "games/four_card/crazy_four/crazy_four_views.h"
#include "games/four_card/crazy_four_poker_server.h"
#include "table/scene/dealer_poker_scene.h"

namespace quenby {

class CrazyFourSceneController : public DealerPokerScene, private CrazyFourPokerServer::Client {
 public:
  explicit CrazyFourSceneController(Node node);

 private:
  BettingPlan GetBettingPlan() const override;
  void ApplyOptions() override;
  void RequestStartGame(const Stakes& stakes) override { _server.RequestStartGame(stakes); }

  Sequence HandleStartGame(CrazyFourDeal deal) override;
  Sequence HandleEndGame(CrazyFourShowdown showdown) override;

  void OfferPlay(bool canPlay3);
  Sequence AnimDealerHand(CrazyFourShowdown showdown);
  Sequence AnimMainBets(CrazyFourShowdown showdown);
  Sequence AnimSuperBonus(CrazyFourPokerSuperBonusWinType type);
  Sequence AnimSixCard(SixCardBonusResult sixCard);
  void ShowUserHand(const CardHand& hand);
  bool IsStaked(SpotId spot) const { return GetRound().StakeOn(spot) > 0; }

  CrazyFourSettingPanel _settingPanel;
  CrazyFourPokerServer _server{*this};
  CrazyFourChipController _chipController{GetNode()};
  CrazyFourCardController _cardController{GetNode()};
  RichTextItem _qualifiedText{Find("qualifiedText")};
  CrazyFourPayoutTable _payoutTable{_payoutPanel};
};

}  // namespace quenby
