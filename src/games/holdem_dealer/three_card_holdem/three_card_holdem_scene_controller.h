// The Three Card Hold'em table: decisions in, timed sequences out.
#pragma once

#include "app/widgets/rich_text_item.h"
#include "games/holdem_dealer/three_card_holdem/three_card_holdem_server.h"
#include "games/holdem_dealer/three_card_holdem/three_card_holdem_views.h"
#include "table/scene/dealer_poker_scene.h"
#include "table/settings/base_setting_panel.h"

namespace quenby {

// Runs the table by standing on both sides of its server: a request goes down to _server, and the
// answer comes back through the privately inherited Client overrides, each of which returns a
// Sequence. The members are built in the order declared and after the scene base, so GetNode, Find
// and _payoutPanel are ready for them.
class ThreeCardHoldemSceneController : public DealerPokerScene,
                                       private ThreeCardHoldemServer::Client {
 public:
  explicit ThreeCardHoldemSceneController(Node node);

 private:
  BettingPlan GetBettingPlan() const override;
  // The table has no options, so every hand takes part.
  bool OffersJackpot() const override { return true; }
  // The answer comes through FlopRoundResponse before this call returns. If DealHoldem returns
  // false, FlopRoundResponse is not called.
  void RequestStartGame(const Stakes& stakes) override { _server.RequestFlopRound(stakes); }

  Sequence FlopRoundResponse(PokerVMStartGameModel model, CardHand userHand,
                             PairBetWinType pairBet) override;
  Sequence RiverRoundResponse(CardHand userHand) override;
  Sequence GameResultResponse(ThreeCardHoldemGameResultModel model) override;
  Sequence OnFoldResponse() override;

  Sequence AnimPairBet(PairBetWinType winType);
  Sequence AnimMainBets(ThreeCardHoldemGameResultModel model);

  // Beside the bet of one ante.
  void OfferDecision(Choice otherwise, bool isLast = false);
  void ShowUserHand(const CardHand& hand);
  Decimal PairWinnings() const;
  void ReportBiggestWin(Decimal money) const;

  BaseSettingPanel _settingPanel;
  // Takes the scene as its client while the scene is still being built, which works because the
  // constructor only stores the reference.
  ThreeCardHoldemServer _server{*this};
  ThreeCardHoldemChipController _chipController{GetNode()};
  ThreeCardHoldemCardViewController _cardController{GetNode()};
  RichTextItem _qualifiedText{Find("qualifiedText")};
  ThreeCardHoldemPayoutTable _payoutTable{_payoutPanel};
};

}  // namespace quenby
