// The Casino Hi-Lo table: the ante from the chip bar, then Higher or Lower card after card at the
// face-up card's multipliers, the streak, and Collect.
#pragma once

#include "app/widgets/rich_text_item.h"
#include "games/simple/hi_lo/hi_lo_server.h"
#include "games/simple/hi_lo/hi_lo_views.h"
#include "table/scene/spot_table_scene.h"

namespace quenby {

class HiLoGameController : public SpotTableScene, private HiLoServer::Client {
 public:
  explicit HiLoGameController(Node node);

 private:
  BettingPlan GetBettingPlan() const override;
  bool OffersJackpot() const override { return false; }
  void RequestStartGame(const Stakes& stakes) override {
    _server.RequestDeal(stakes[HiLoBettingPhase::Ante]);
  }

  Sequence HandleStartGame(CardIds listFaceUpCard) override;
  Sequence HandleWinBet(Decimal winMoney, CardIds listDealCard, CardIds listDealCardAfterAK,
                        bool isHigh) override;
  Sequence HandleLoseGame(int faceDownCard, bool isHigh) override;
  Sequence HandleCollect(Decimal currentBetMoney) override;
  Sequence AnimEndGame();

  // Higher and Lower, and Collect after a right guess.
  std::vector<Choice> GuessChoices();
  void OfferGuess();
  void Guess(bool isHigh);
  void NameGuess(bool isHigh);
  // The face-up card's multipliers and row, and the running figures of the hand.
  void ShowFaceUpCard();
  void ShowHandFigures(bool visible);

  BaseSettingPanel _settingPanel;
  HiLoServer _server{*this};
  HiLoChipController _chipController{GetNode()};
  HiLoCardController _cardController{GetNode()};
  HiLoPayoutTable _payoutTable{_payoutPanel};
  RichTextItem _guessText{Find("guessText")};
  Node _multiplierPanel = Find("multiplierPanel");
  Text _highText = Find<Text>("highMultiplier");
  Text _lowText = Find<Text>("lowMultiplier");
  Node _handFigures = Find("handFigures");
  Node _wonSpot = Find("wonSpot");
  Text _stakeText = Find<Text>("runningStake");
  Text _streakText = Find<Text>("streak");
  Text _bestStreakText = Find<Text>("bestStreak");
};

}  // namespace quenby
