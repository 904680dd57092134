// The Pai Gow Poker table: the bets, the deal, the player setting his hand, and the end of a hand.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "games/pai_gow/house_way_panel.h"
#include "games/pai_gow/pai_gow_poker_server.h"
#include "games/pai_gow/pai_gow_setting_panel.h"
#include "games/pai_gow/pai_gow_side_bet_panel.h"
#include "games/pai_gow/pai_gow_train_panels.h"
#include "games/pai_gow/pai_gow_views.h"
#include "table/scene/spot_table_scene.h"

namespace quenby {

class PaiGowSceneController : public SpotTableScene, private PaiGowPokerServer::Client {
 public:
  explicit PaiGowSceneController(Node node);

 private:
  BettingPlan GetBettingPlan() const override;
  void ApplyOptions() override;
  void ExecuteChangeVariant() override;
  // The bets on offer spread the felt's row of spots, so a change waits for the hand's end even
  // while the player sets his cards: a bet in play keeps its spot and its pays.
  bool HoldsOptions() const override { return true; }
  void OnOptionsChanged() override;
  // Push Ace High, asked after Fortune, is asked with a tap of its own.
  void ShowPhase(SpotId spot, bool takesChips) override;
  void RequestStartGame(const Stakes& stakes) override;
  // After a hand that did not rebet by itself its cards lie on the table, and Last Bet and Rebet
  // clear it first.
  void OpenBetting() override;
  // The speed control comes a frame after Last Bet and Rebet, with the lit ante.
  void OnOpened() override;
  Sequence KeepSpeedInReachNextFrame();
  Sequence CleanUpAndShowUIAfterGame(bool isRebet);

  Sequence AnimStartGame(PaiGowDeal deal) override;
  Sequence AnimEndGame(PaiGowResult result) override;

  Sequence AnimDealBets(PaiGowDeal deal);
  // A bet that the deal settles: its pay row lit, the cards that won it one after another, its
  // text, its chips and its line on the overlay.
  template <class Key>
  Sequence RevealBet(PaiGowSpot spot, PayoutSection<Key>& rows, PaiGowSideBet<Key> bet);
  Sequence AnimMoneySideBet(PaiGowSpot spot);
  // Fortune and Push Ace High, told while the hand ends: the player's hand names make way for it.
  template <class Key>
  Sequence RevealHandSideBet(PaiGowSpot spot, PayoutSection<Key>& rows, PaiGowSideBet<Key> bet);
  // Face Up: the dealer sets his open cards while the player sets his own.
  // The frames the house takes to set a hand, waited out before its setting is used.
  Sequence HouseSets(int frames);
  Sequence SetDealerInTheOpen();
  // The ante's result: its banner, or a foul's lose sound alone, since its banner was shown.
  Sequence ShowMainResult(Decimal winMoney, bool isFoul);
  // Finish, and House Way with it, while the player sets his hand; House Way comes up from clear
  // unless it stood there a moment ago.
  void OfferSetting(bool withHouseWay, bool fadesIn = true);
  // House Way is offered with the house-way tips, and never in train mode.
  bool OffersHouseWay() const;
  // The house way's setting of the player's seven framed and explained, when tips are on.
  void OfferHouseWayTip();
  // Unequal High Hand and Low Hand bets: the player is told, and the house way sets and finishes
  // his hand.
  void InsistOnHouseWay();
  // The dealer's house way chosen in the settings, while the player sets his hand too.
  void OnChangeHouseWay();
  Sequence ChangeHouseWayNextFrame(bool isSetting);
  // Stepped to in the settings: while the player sets his hand, his cards are dealt again in a
  // shuffled order, and then set by the new way before his eyes.
  void OnStepHouseWay();
  Sequence RedealAndSetByHouseWay();
  // Sets the player's hand by the house way, move by move; `moved` is left false when it already
  // stood so.
  Sequence SetByHouseWay(std::shared_ptr<bool> moved);
  Sequence SetByHouseWayAndFinish();
  // The House Way button: says so when the hand already stands as the house way sets it.
  Sequence TakeHouseWay();
  // Sets the hand by the house way, or says that it already stands so.
  Sequence TakeHouseWayOrSaySo(std::shared_ptr<bool> moved);
  void Finish();
  // The pay rows of the bets that the table takes now.
  void ShowOfferedPays();
  // A card dropped on another trades places with it: across the hands, or within one to reorder
  // it.
  void OnCardPress(Vec2 finger);
  void OnCardDrag(Vec2 finger);
  void OnCardRelease();
  // The names of the player's two hands, in gold while the back beats the front.
  void ShowUserHands();
  // The same while he sets them, unless train mode leaves him to judge them.
  void ShowUserHandsWhileSetting();
  // At once, as the house way sets the hand.
  void HideUserHands();
  // Fortune, Push Ace High and the hand bets are told in the names' place, which fade out and
  // come back as they were.
  void FadeOutUserHands();
  void FadeBackUserHands();
  // The table cleared: every name fades out.
  void HideHands();
  // The hands compared in turn on a darkened table: the fronts, the backs, and after a tie the
  // extra cards of No Push.
  Sequence AnimShowdown(PaiGowResult result);
  Sequence RevealHandBets();
  // The spots of the four bets that the deal settles, which make way while the hand is played.
  void ToggleShowSideBet(bool isShow);
  struct ShowdownTags {
    Node user;
    Node dealer;
  };
  // A hand's cards, its name and the tag of its result.
  struct ShowdownHand {
    CardIds cards;
    HandRankItem* label;
    Node tag;
  };
  struct ShowdownPair {
    ShowdownHand user;
    ShowdownHand dealer;
  };
  // A pair of hands slides towards each other, shows the results, and slides back.
  Sequence CompareHands(ShowdownPair pair, CardHandCompareResult result);
  Sequence ShowTieBreak();
  // A hand's result fades in beside it, from that hand's side.
  void ShowTag(const Node& tag, CardHandCompareResult shown);
  // The dealer's pai gow that pushes the hand in Face Up and Comission Free, until the player
  // closes it.
  Sequence AnnounceDealerPaiGow();
  void HideShowdown();
  // The house way's setting of the player's seven.
  void ShowHouseWayTip();
  // Counts the hand in train mode's records.
  void JudgeTraining(const PaiGowTrainVerdict& verdict);

  PaiGowSettingPanel _settingPanel;
  PaiGowPokerServer _server{*this};
  PaiGowChipController _chipController{GetNode()};
  // The spots on the felt, by name, left to right.
  std::vector<std::string> _shownRow;
  // The bet that the light last stood on while betting.
  std::optional<SpotId> _shownPhase;
  PaiGowCardController _cardController{GetNode()};
  PaiGowHandName _userFrontHand{Find("userFrontHand")};
  PaiGowHandName _userBackHand{Find("userBackHand")};
  PaiGowHandName _dealerFrontHand{Find("dealerFrontHand")};
  PaiGowHandName _dealerBackHand{Find("dealerBackHand")};
  PaigowPokerDealerHouseWayPanel _houseWayPanel{Find("houseWayPanel")};
  // No Push's extra cards are each marked as such while they lie on the felt.
  std::array<Node, 2> _extraMarks{Find("userExtraMark"), Find("dealerExtraMark")};
  Node _showdownMask{Find("showdownMask")};
  std::array<Node, 4> _laterSpots{Find("emperorSpot"), Find("jokoloSpot"), Find("insuranceSpot"),
                                  Find("lucky8sSpot")};
  Node _tieBreakSign{Find("tieBreakSign")};
  ShowdownTags _frontTags{Find("userFrontResult"), Find("dealerFrontResult")};
  ShowdownTags _backTags{Find("userBackResult"), Find("dealerBackResult")};
  ShowdownTags _extraTags{Find("userExtraResult"), Find("dealerExtraResult")};
  // Where No Push's extra cards meet at a tie-break.
  ShowdownTags _extraMeets{Find("userExtraMeet"), Find("dealerExtraMeet")};
  PaiGowPokerStatsController _trainStats;
  PaiGowTrainModeCardSubmitPanel _trainVerdict{Find("trainVerdict")};
  PaiGowSidebetPanel _sideBetPanel{Find("sideBetOverlay")};
  Task _sideBetPanelDismissal;
  Task _houseWayStep;
  Task _houseWayChange;
  Task _dealerInTheOpen;
  Task _speedComing;
  // From the end of a hand until its cards are swept for the next.
  bool _isGameWaitingNewHand = false;
  // The player may set his cards: from the offer of House Way and Finish until Finish is taken.
  bool _isOfferedSetting = false;
  bool _isOfferedHouseWay = false;
  // The front that the house way last gave the player's hand; empty from a change of way or the
  // hand's end until House Way is taken again.
  CardIds _houseWayFront;
  // The two switches whose change the player is told waits for the next hand, as last seen.
  bool _trainModeSeen = PaiGowSettings::TrainMode().IsOn();
  bool _wheelSeen = PaiGowSettings::Wheel12345().IsOn();
  DragArea _cardsArea{Find<DragArea>("userCardsArea")};
  CardView* _dragged = nullptr;
  Vec2 _grab;  // from the finger to the dragged card's centre
  PaiGowPayoutTable _payoutTable{_payoutPanel, PaiGowFortunePays().Chosen()};
};

}  // namespace quenby
