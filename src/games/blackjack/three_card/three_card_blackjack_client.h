// The Three Card Blackjack table: an ante and Ace Plus in, the deal, fold or play, and the
// showdown against a dealer who qualifies at 17.
#pragma once

#include "app/widgets/hand_rank_item.h"
#include "app/widgets/rich_text_item.h"
#include "games/blackjack/three_card/three_card_blackjack_server.h"
#include "games/blackjack/three_card/three_card_blackjack_views.h"
#include "table/scene/spot_table_scene.h"
#include "table/settings/base_setting_panel.h"

namespace quenby {

class ThreeCardBlackjackClient : public SpotTableScene, private ThreeCardBlackjackServer::Client {
 public:
  explicit ThreeCardBlackjackClient(Node node);

 private:
  BettingPlan GetBettingPlan() const override;
  void RequestStartGame(const Stakes& stakes) override { _server.RequestStartGame(stakes); }

  Sequence AnimStartGame(ThreeCardBlackjackDeal deal) override;
  Sequence AnimEndGame(ThreeCardBlackjackShowdown showdown) override;

  Sequence AnimAcePlus(ThreeCardBlackjackHandRank userHand);
  Sequence LayAcePlusWin();
  // A natural is played at once, when the bankroll covers the raise.
  void OfferDecision();
  void OnClickFold();
  void OnClickPlay();
  Sequence AnimShowdown(ThreeCardBlackjackShowdown showdown);
  Sequence AnimFold();
  Sequence CleanUp();

  BaseSettingPanel _settingPanel;
  ThreeCardBlackjackServer _server{*this};
  ThreeCardBlackjackChipController _chipController{GetNode()};
  ThreeCardBlackjackCardController _cardController{GetNode()};
  HandRankItem _userHandRankItem{Find("userHand")};
  HandRankItem _dealerHandRankItem{Find("dealerHand")};
  RichTextItem _qualifiedText{Find("qualifiedText")};
  ThreeCardBlackjackPayoutTable _payoutTable{_payoutPanel};
};

}  // namespace quenby
