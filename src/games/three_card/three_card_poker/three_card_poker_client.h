// The Three Card Poker table in its four variants: decisions in, timed sequences out.
#pragma once

#include "app/widgets/rich_text_item.h"
#include "games/three_card/three_card_poker/three_card_poker_server.h"
#include "games/three_card/three_card_poker/three_card_poker_setting_panel.h"
#include "games/three_card/three_card_poker/three_card_poker_views.h"
#include "table/scene/dealer_poker_scene.h"

namespace quenby {

class ThreeCardPokerClient : public BaseGameSceneUltimatePoker,
                             private ThreeCardPokerServer::Client {
 public:
  explicit ThreeCardPokerClient(Node node);

 private:
  BettingPlan GetBettingPlan() const override;
  void ExecuteChangeVariant() override;
  void ApplyOptions() override;
  bool OffersJackpot() const override;
  void RequestStartGame(const Stakes& stakes) override;
  Decimal CostToDeal(const Stakes& stakes) const override;

  Sequence AnimStartGame(ThreeCardPokerDeal deal) override;
  Sequence AnimStartGame3CardHoldem(PokerVMStartGameModel model, CardHand userHand,
                                    PairSuitedWinType pairSuited) override;
  Sequence AnimFirstRaiseThreeCardHoldem(CardHand userHand) override;
  Sequence AnimEndGame(ThreeCardPokerShowdown showdown) override;
  Sequence AnimEndGame3CardHoldem(ThreeCardHoldemShowdown end) override;

  void OfferPlay(int raiseCountAllow);
  void OfferRaise();
  Sequence AnimDealerHand(ThreeCardPokerShowdown showdown);
  Sequence AnimMainBets(CardHand userHand, CardHandCompareResult result, int raiseCount = 1);
  // A won Play pays a stack beside each ante that it stakes.
  Sequence PayMainWins(int raiseCount);
  Sequence AnimBlind(CardHand userHand);
  Sequence AnimSideBet(SpotId spot, std::string winText, std::string phase);
  // `nameTime` is how long the six-card hand's name stands before its result.
  Sequence AnimSixCard(SixCardBonusResult sixCard, bool played, double nameTime);
  Sequence AnimCleanUp();
  void ShowUserHandName(const CardHand& hand);
  void LightDealtHand(const CardHand& hand, bool withPairPlus);

  ThreeCardPokerVariant Variant() const { return _settingPanel.Variant(); }
  bool IsStaked(SpotId spot) const { return GetRound().StakeOn(spot) > 0; }
  bool HasWon(SpotId spot) const { return GetRound()[spot].Net() > 0; }
  // Of the hand as it was dealt, whatever the option says by now.
  bool IsSideBetOnlyHand() const { return !IsStaked(ThreeCardPokerBettingPhase::Ante); }

  ThreeCardPokerSettingPanel _settingPanel;
  ThreeCardPokerServer _server{*this};
  ThreeCardPokerChipController _chipController{GetNode()};
  ThreeCardPokerCardController _cardController{GetNode()};
  RichTextItem _qualifiedText{Find("qualifiedText")};
  ThreeCardPokerPayoutTable _payoutTable{_payoutPanel};

  // From the deal until its side bets are shown.
  bool _isDealing = false;
  Task _payTableChange;
  bool _payTableLaidOut = false;
};

}  // namespace quenby
