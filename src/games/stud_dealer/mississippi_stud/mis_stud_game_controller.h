// The Mississippi Stud table, in its three variants: bets in, timed sequences out. There is no
// dealer; the hand is paid on a fixed table, and each further card is bought with a raise.
#pragma once

#include "app/widgets/hand_rank_item.h"
#include "games/stud_dealer/mississippi_stud/mis_stud_server.h"
#include "games/stud_dealer/mississippi_stud/mis_stud_setting_panel.h"
#include "games/stud_dealer/mississippi_stud/mis_stud_views.h"
#include "table/jackpot/morvane_jackpot_controller.h"
#include "table/scene/spot_table_scene.h"

namespace quenby {

class MisStudGameController : public SpotTableScene, private MisStudServer::Client {
 public:
  explicit MisStudGameController(Node node);

 private:
  BettingPlan GetBettingPlan() const override;
  void ExecuteChangeVariant() override;
  void ApplyOptions() override;
  void RequestStartGame(const Stakes& stakes) override;

  Sequence HandleStartGame(MisStudDeal deal) override;
  Sequence AnimBetStreet(MisStudStreet street) override;
  Sequence AnimEndGame(MisStudEnd end) override;

  Sequence AnimAllOrNothingResult(MisStudFlushRushAllOrNothingResult result);
  // Lights the best Flush Rush hand of the cards turned so far, and names it.
  Sequence ShowFlushRushHand(int cardCount, bool isLoss, double beforeName);
  Sequence AnimMainResult(MisStudEnd end);
  Sequence LayMainWinnings(MisStudEnd end);
  Sequence AnimFold(MisStudEnd end);
  Sequence AnimThreeCardResult(ThreeCardBetResult threeCard);
  Sequence AnimSixCardResult(SixCardBonusResult sixCard);
  Sequence CleanUp();

  void OfferDecision();
  void ShowHint();
  // The decision that the cards turned so far stand before.
  MisStudBettingPhase DecisionPhase() const;
  MisStudBettingPhase RaiseSpot(const MisStudStreet& street) const;

  MisStudGameVariant Variant() const { return _settingPanel.Variant(); }
  bool IsStaked(SpotId spot) const { return GetRound().StakeOn(spot) > 0; }

  MisStudSettingPanel _settingPanel;
  MisStudServer _server{*this};
  MisStudChipController _chipController{GetNode()};
  MisStudCardController _cardController{GetNode()};
  HandRankItem _userHandRankItem{Find("userHand")};
  MorvaneJackpotController _jackPotPanel{Find("jackpotPanel"), _gameType};
  MisStudPayoutTable _payoutTable{_payoutPanel};
  // A raise's cards are still turning; the end of the hand waits for them.
  bool _isTurning = false;
};

}  // namespace quenby
