// The Let It Ride table: a bet on each of three spots and the side bets in, a decision on each of
// the first two spots as the shared cards turn, and the hand paid on a fixed table.
#pragma once

#include "app/widgets/hand_rank_item.h"
#include "games/stud_dealer/let_it_ride/let_it_ride_server.h"
#include "games/stud_dealer/let_it_ride/let_it_ride_setting_panel.h"
#include "games/stud_dealer/let_it_ride/let_it_ride_views.h"
#include "table/jackpot/morvane_jackpot_controller.h"
#include "table/scene/spot_table_scene.h"

namespace quenby {

class LetItRideGameController : public SpotTableScene, private LetItRideServer::Client {
 public:
  explicit LetItRideGameController(Node node);

 private:
  BettingPlan GetBettingPlan() const override;
  void ApplyOptions() override;
  void RequestStartGame(const Stakes& stakes) override;

  Sequence HandleStartGame(LetItRideDeal deal) override;
  Sequence AnimDecision(int cardIndex, bool isPulled) override;
  Sequence AnimEndGame(LetItRideEnd end) override;

  Sequence AnimThreeCardResult(ThreeCardBetResult result);
  Sequence AnimFiveCardResult(LetItRideFiveCardBonusResult result);
  Sequence AnimSixCardResult(SixCardBonusResult result);
  Sequence AnimCleanUp();
  void OfferDecision();
  std::vector<Choice> DecisionChoices();
  // Takes the hand's name away, and the light from the cards that made it.
  void HideHandLabel();
  // The spots whose bets stayed on the table to the end.
  Spots Riding() const;
  bool IsStaked(SpotId spot) const { return GetRound().StakeOn(spot) > 0; }

  LetItRideSettingPanel _settingPanel;
  LetItRideServer _server{*this};
  LetItRideChipController _chipController{GetNode()};
  LetItRideCardController _cardController{GetNode()};
  HandRankItem _userHandRankItem{Find("userHand")};
  MorvaneJackpotController _jackPotPanel{Find("jackpotPanel"), _gameType};
  LetItRidePayoutTable _payoutTable{_payoutPanel};
};

}  // namespace quenby
