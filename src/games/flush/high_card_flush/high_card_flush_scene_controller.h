// The High Card Flush table in its four variants: decisions in, timed sequences out.
#pragma once

#include "app/widgets/rich_text_item.h"
#include "games/flush/high_card_flush/hcf_views.h"
#include "games/flush/high_card_flush/high_card_flush_server.h"
#include "games/flush/high_card_flush/high_card_flush_setting_panel.h"
#include "table/scene/dealer_poker_scene.h"

namespace quenby {

class HighCardFlushSceneController : public DealerPokerScene, private HighCardFlushServer::Client {
 public:
  explicit HighCardFlushSceneController(Node node);

 private:
  BettingPlan GetBettingPlan() const override;
  void ExecuteChangeVariant() override;
  void ApplyOptions() override;
  void RequestStartGame(const Stakes& stakes) override {
    _rebetMark.reset();
    _server.RequestStartGame(_settingPanel.Variant(), stakes);
  }
  Decimal CostToDeal(const Stakes& stakes) const override {
    return HighCardFlushServer::CostToDeal(_settingPanel.Variant(), stakes);
  }
  void OnRebetLaid() override;
  void ShowPhase(SpotId spot, bool takesChips) override;

  Sequence HandleStartGame(HighCardFlushDeal deal) override;
  Sequence HandleStreet(HighCardFlushStreet street) override;
  Sequence HandleEndGame(HighCardFlushShowdown showdown) override;

  Sequence AnimShowdown(HighCardFlushShowdown showdown);
  Sequence AnimFlushRushEnd(HighCardFlushShowdown showdown);
  // A rush's winnings: one ante on each of its three spots, then one for each further time the
  // rating pays, beside the ante.
  Sequence PayRush(int payOutRate);
  Sequence AnimFold(HighCardFlushShowdown showdown);
  Sequence AnimDealerHand(HighCardFlushShowdown showdown);
  Sequence AnimNameDealerHand(HighCardFlushShowdown showdown);
  Sequence AnimMainBets(Spots spots);
  // The main bets' winnings: the ante's, and half a flight later those of the raise, a pile
  // beside each stack of it, all at once. The table goes on as they fly.
  Sequence PayMainBets(Spots spots);

  Sequence AnimFlushBet(std::optional<HighCardFlushFlushBetResult> result, CardIds flush);
  Sequence AnimStraightFlushBet(std::optional<HighCardflushStraightFlushBetResult> result);
  Sequence AnimAllOrNothingBet(std::optional<MisStudFlushRushAllOrNothingResult> result);
  Sequence AnimSecondChanceBet(std::optional<HighCardFlushSecondChanceBetResult> result,
                               bool afterRaise);
  Sequence AnimSameSuitBet(std::optional<MisStudFlushRushResult> result);
  Sequence AnimChaseSideBets(HighCardFlushSideBets sideBets, CardIds flush);
  Sequence AnimXtraBet(int flushLength);
  Sequence RevealLit(SideBetReveal reveal, RevealScript script, double readTime);

  void OfferDecision();
  void ShowUserFlush(const HighCardFlushCardHand& hand);
  void ShowRating(const MisStudFlushRushResult& rating);
  void ReportHands();
  Sequence FinishHand(Spots spots);

  HighCardFlushSettingPanel _settingPanel;
  HighCardFlushServer _server{*this};
  HighCardFlushChipController _chipController{GetNode()};
  HighCardFlushCardController _cardController{GetNode()};
  RichTextItem _qualifiedText{Find("qualifiedText")};
  HighCardFlushPayoutTable _payoutTable{_payoutPanel};
  // The last side bet that a rebet has laid, lit while the rebet is dealt.
  std::optional<SpotId> _rebetMark;
};

}  // namespace quenby
