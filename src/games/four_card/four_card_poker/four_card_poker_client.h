// The Four Card Poker table in its three variants: decisions in, timed sequences out.
#pragma once

#include "games/four_card/four_card_poker/four_card_poker_setting_panel.h"
#include "games/four_card/four_card_poker/four_card_poker_views.h"
#include "games/four_card/four_card_poker_server.h"
#include "games/four_card/shared/best_four_scene.h"

namespace quenby {

class FourCardPokerClient : public BestFourScene, private FourCardPokerServer::Client {
 public:
  explicit FourCardPokerClient(Node node);

 private:
  BettingPlan GetBettingPlan() const override;
  void ExecuteChangeVariant() override;
  void ShowVariantLook() override;
  // The variant's name, motto, spots and pay rows.
  void ShowVariant();
  void ApplyOptions() override;
  // The pay rows of the options chosen.
  void ShowPays();
  bool OffersJackpot() const override;
  void RequestStartGame(const Stakes& stakes) override;

  Sequence HandleStartGame(FourCardDeal deal) override;
  Sequence HandleStartGameNoFlopPineApple(FourCardDeal deal) override;
  Sequence HandleEndGame(FourCardShowdown showdown) override;
  Sequence HandleEndGameNoFlopPineApple(FourCardShowdown showdown) override;

  void OfferRaise();
  void ShowRaiseButtons();
  Sequence OnFinishDiscard();
  Sequence AnimDealerHand(CardHand dealerHand);
  Sequence AnimBonus(FourCardPokerBonusWinType type);
  Sequence AnimSideBet(SpotId spot, std::string name);
  // How many antes the raise holds.
  int RaiseCount() const;

  FourCardPokerVariant Variant() const { return _settingPanel.Variant(); }
  bool IsPineapple() const { return Variant() == FourCardPokerVariant::NoFlopPineapple; }

  FourCardPokerSettingPanel _settingPanel;
  FourCardPokerServer _server{*this};
  FourCardPokerChipController _chipController{GetNode()};
  FourCardPokerCardController _cardController{GetNode()};
  FourCardPokerPayoutTable _payoutTable{_payoutPanel};
  NoFlopPineappleDiscardPanel _discardPanel{Find("discardPanel")};
};

}  // namespace quenby
