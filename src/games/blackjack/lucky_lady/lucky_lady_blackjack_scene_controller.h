// The Lucky Lady table: the classic round with the Lucky Lady bet.
#pragma once

#include "games/blackjack/classic/classic_blackjack_scene.h"
#include "games/blackjack/lucky_lady/lucky_lady_blackjack_server.h"

namespace quenby {

class LuckyLadyBlackjackSceneController : public ClassicBlackjackScene {
 public:
  explicit LuckyLadyBlackjackSceneController(Node node);

 private:
  BlackjackServer& Server() override { return _server; }
  BettingPlan GetBettingPlan() const override;
  // The trail keeps to the ante while the Lucky Lady bet is asked for and laid.
  void ShowPhase(SpotId, bool takesChips) override {
    ClassicBlackjackScene::ShowPhase(Spanish21BetingPhase::Ante, takesChips);
  }

  Sequence AnimOpening(BlackjackDealCardResponse deal) override;
  Sequence AnimLuckyLady(LuckyLadyResult result);

  LuckyLadyBlackjackServer _server{*this};
  PayoutSection<LuckyLadyWinType> _payoutTable;
};

}  // namespace quenby
