// The Blackjack table: the classic round with five side bets.
#pragma once

#include "games/blackjack/classic/classic_blackjack_scene.h"

namespace quenby {

class BlackjackSceneController : public ClassicBlackjackScene {
 public:
  explicit BlackjackSceneController(Node node);

 private:
  BlackjackServer& Server() override { return _server; }
  BettingPlan GetBettingPlan() const override;
  void ApplyOptions() override;
  void ShowPhase(SpotId spot, bool takesChips) override;
  bool KeepsSpeedThroughHand() override;
  // A last bet that the bankroll cannot cover names its own stake alone.
  bool CanLayLastBet(const Stakes& stakes) override {
    return CanAffordNaming(CostToDeal(stakes), stakes[_shownPhase]);
  }

  Sequence AnimOpening(BlackjackDealCardResponse deal) override;
  bool AlwaysShowsDealerCard() override { return _server.GetSettings().enableAlwayShowDealerCard; }
  bool NeedsDealerCard() override;
  Sequence AnimLateSideBets() override;

  template <class Result>
  Sequence Reveal(Spanish21BetingPhase bet, const Result& result) {
    return AnimSideBet(_payoutTable, bet, static_cast<int>(result.winType));
  }

  BlackjackServer _server{*this};
  BlackjackPayoutPanelController _payoutTable{_payoutPanel};
  SpotId _shownPhase = Spanish21BetingPhase::Ante;
};

}  // namespace quenby
