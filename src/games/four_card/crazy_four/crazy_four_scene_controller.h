// The Crazy Four Poker table: decisions in, timed sequences out.
#pragma once

#include "app/widgets/rich_text_item.h"
#include "games/four_card/crazy_four/crazy_four_setting_panel.h"
#include "games/four_card/crazy_four/crazy_four_views.h"
#include "games/four_card/crazy_four_poker_server.h"
#include "games/four_card/shared/best_four_scene.h"

namespace quenby {

// Hands the laid stakes to the engine and takes back its two answers, the deal and the showdown,
// as sequences. It is the engine's client itself, by private inheritance, so outside code cannot
// use the table as one.
class CrazyFourSceneController : public BestFourScene, private CrazyFourPokerServer::Client {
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
  Sequence AnimSuperBonus(CrazyFourPokerSuperBonusWinType type);

  CrazyFourSettingPanel _settingPanel;
  // Takes this controller as its client while the controller is still being built; the engine's
  // constructor only keeps the reference.
  CrazyFourPokerServer _server{*this};
  CrazyFourChipController _chipController{GetNode()};
  BestFourCardController _cardController{GetNode()};
  RichTextItem _qualifiedText{Find("qualifiedText")};
  CrazyFourPayoutTable _payoutTable{_payoutPanel};
};

}  // namespace quenby
