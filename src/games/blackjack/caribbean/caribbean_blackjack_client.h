// The Caribbean Blackjack table: two hands, their splits and the poker bet as timed sequences. The
// engine has settled each step before it answers, so the table only shows what happened.
#pragma once

#include <array>
#include <optional>
#include <set>

#include "app/widgets/custom_slider.h"
#include "app/widgets/payout_section.h"
#include "app/widgets/rich_text_item.h"
#include "games/blackjack/caribbean/caribbean_blackjack_server.h"
#include "games/blackjack/shared/blackjack_bet_info_panel.h"
#include "games/blackjack/shared/blackjack_button_controller.h"
#include "games/blackjack/shared/blackjack_card_controller.h"
#include "table/chips/base_chip_controller_blackjack.h"
#include "table/jackpot/morvane_jackpot_controller.h"
#include "table/scene/spot_table_scene.h"

namespace quenby {

class CaribbeanBlackjackClient : public SpotTableScene, private CaribbeanBlackjackServer::Client {
 public:
  explicit CaribbeanBlackjackClient(Node node);

 private:
  using Stage = CaribbeanBlackjackServer::Stage;

  BettingPlan GetBettingPlan() const override;
  void MarkOpeningSpot() override;
  void RequestStartGame(const Stakes& stakes) override { _server.RequestDeal(stakes); }
  // The light is for the hands in play only, not for the bets.
  void ShowPhase(SpotId spot, bool takesChips) override {
    SpotTableScene::ShowPhase(spot, takesChips);
    _trail.Dissmiss();
  }
  // The poker bet is chosen on a slider, up to the bet on each hand.
  void ShowSlider(std::optional<Decimal> most, std::optional<Decimal> value) override;
  Decimal GetSliderValue() const override { return _pokerSlider.GetCurrentValue(); }

  Sequence AnimStartGame(CaribbeanDeal deal) override;
  Sequence AnimInsurrance(CaribbeanInsurrance answer) override;
  Sequence AnimHit(CaribbeanCard card) override;
  Sequence AnimDouble(CaribbeanCard card) override;
  Sequence AnimSplit(CaribbeanSplit split) override;
  Sequence AnimStand(int pot) override;

  Sequence AnimPokerBet(CaribbeanPokerResult poker);
  // The look under an ace, after the insurance, or under a ten.
  Sequence AnimDealerCheck(bool isBlackjack, bool isAfterInsurrance = false);
  Sequence AskInsurrance();
  // Offers the next decision, or else shows how the round ended.
  void Proceed();
  // After a card to `pot`: moves to the hand now in play, if it is another, and offers its
  // decision `pause` later.
  Sequence ProceedFrom(int pot, double pause);
  // The pair moves apart and each card gets its partner, then its value.
  Sequence AnimSplitCards(CaribbeanSplit split);
  void ShowPot(int pot);
  void ShowRank(int pot, const BlackjackHandRank& rank);
  Sequence AnimGameResult();
  // A doubled hand's winnings come in three piles, one beside each of its stakes.
  Sequence PayHand(BlackjackPotResult hand);
  int PokerWinPiles(const CaribbeanPokerResult& poker) const;
  Sequence AnimDealerPlay();

  BlackjackBetInfoPanel& Label(int pot) { return _betInfo.at(pot - 1); }

  BaseSettingPanel _settingPanel;
  CaribbeanBlackjackServer _server{*this};
  MorvaneJackpotController _jackPotController;
  BaseChipControllerBlackjack _chipController;
  BlackjackCardController _cardController;
  HandRankItem _dealerHandRank{Find("dealerHand")};
  RichTextItem _dealerTextAnim{Find("dealerMessage")};
  std::array<BlackjackBetInfoPanel, CARIBBEAN_LAST_POT> _betInfo{
      BlackjackBetInfoPanel(Find("hand1Value")),  BlackjackBetInfoPanel(Find("hand2Value")),
      BlackjackBetInfoPanel(Find("split3Value")), BlackjackBetInfoPanel(Find("split4Value")),
      BlackjackBetInfoPanel(Find("split5Value")), BlackjackBetInfoPanel(Find("split6Value"))};
  PayoutSection<CaribbeanPokerHand> _pokerPays;
  BlackjackButtonController _buttonController{
      _buttons, [this](BlackjackAction action) { _server.RequestAction(action); },
      /*doubleHeardWhenTaken=*/true};
  Node _pokerPanel = Find("pokerPanel");
  CustomSlider _pokerSlider{Find("pokerSlider")};
  std::optional<CaribbeanInsurrance> _insurrance;
  std::set<int> _doubledPots;
};

}  // namespace quenby
