// The Three Card Rummy table: four bets in, raise or fold, and the showdown by points against a
// dealer who qualifies at 20 or fewer.
#pragma once

#include "app/widgets/rich_text_item.h"
#include "games/three_card/three_card_rummy/three_card_rummy_server.h"
#include "games/three_card/three_card_rummy/three_card_rummy_setting_panel.h"
#include "games/three_card/three_card_rummy/three_card_rummy_views.h"
#include "table/scene/dealer_poker_scene.h"

namespace quenby {

class ThreeCardRummyClient : public DealerPokerScene, private ThreeCardRummyServer::Client {
 public:
  explicit ThreeCardRummyClient(Node node);

 private:
  BettingPlan GetBettingPlan() const override;
  void ApplyOptions() override;
  void RequestStartGame(const Stakes& stakes) override { _server.RequestStartGame(stakes); }

  Sequence AnimStartGame(ThreeCardRummyDeal deal) override;
  Sequence AnimEndGame(ThreeCardRummyShowdown showdown) override;

  Sequence AnimPairPlus(ThreeCardRummyDeal deal);
  Sequence AnimBonus(ThreeCardRummyBonusBetWinType winType, int points);
  void OfferDecision();
  Sequence AnimShowdown(ThreeCardRummyShowdown showdown);
  Sequence AnimMainBetChips(CardHandCompareResult result);
  Sequence AnimFold(int dealerPoints);
  Sequence AnimSixCard(SixCardBonusResult sixCard);
  Sequence CleanUp();
  // Both hands' points fade out; or go at once.
  void DismissPoints();
  void ResetPoints();

  ThreeCardRummySettingPanel _settingPanel;
  ThreeCardRummyServer _server{*this};
  ThreeCardRummyChipController _chipController{GetNode()};
  ThreeCardRummyCardController _cardController{GetNode()};
  RichTextItem _qualifiedText{Find("qualifiedText")};
  ThreeCardRummyPointLabel _userPoints{Find("userPoints")};
  ThreeCardRummyPointLabel _dealerPoints{Find("dealerPoints")};
  ThreeCardRummyPayoutTable _payoutTable{_payoutPanel};
};

}  // namespace quenby
