// The Criss Cross Poker table: decisions in, timed sequences out.
#pragma once

#include "app/widgets/hand_rank_item.h"
#include "games/four_card/criss_cross/criss_cross_setting_panel.h"
#include "games/four_card/criss_cross/criss_cross_views.h"
#include "games/four_card/criss_cross_poker_server.h"
#include "table/scene/spot_table_scene.h"

namespace quenby {

class CrissCrossSceneController : public SpotTableScene, private CrissCrossPokerServer::Client {
 public:
  explicit CrissCrossSceneController(Node node);

 private:
  BettingPlan GetBettingPlan() const override;
  void RequestStartGame(const Stakes& stakes) override;
  void OpenBetting() override;
  void ShowPhase(SpotId spot, bool takesChips) override;
  void MarkOpeningSpot() override;
  // Both antes are lit while they are asked for: the Ante Down has a light of its own beside the
  // table's.
  void LightAnteDown(bool isLit);

  Sequence AnimStartGame(CardIds community, CardIds user) override;
  Sequence AnimBetStreet(CrissCrossPokerBettingPhase street, int betCount, Decimal ante) override;
  Sequence AnimEndGame(CrissCrossShowdown showdown) override;
  Sequence AnimFold(CrissCrossPokerFiveCardBonusResult bonus) override;

  void OfferStreet(CrissCrossPokerBettingPhase street);
  Sequence AnimBetOnStreet(int betCount);
  // A street bet counts in the panels from its tap, before the engine takes it.
  Decimal GetLaidBet() const override { return SpotTableScene::GetLaidBet() + _streetBetLaid; }
  Sequence AnimBonus(CrissCrossPokerFiveCardBonusResult bonus, bool isFold);
  static void ReportBonus(const CrissCrossPokerFiveCardBonusResult& bonus);
  static void ReportLines(const CrissCrossShowdown& showdown);
  Sequence AnimResult(CrissCrossShowdown showdown);
  Sequence AnimLostLines();
  void CleanUp(RoundEnd how);
  enum class NextBets { Open, LastBet, Rebet };
  // Last Bet and Rebet beside the hand left on the felt; a tap clears it once the bankroll covers
  // what the button lays.
  void OfferNextBets();
  void ClearFeltFor(NextBets next);
  // Clears the hand left on the felt, then opens betting, or lays the next bets as Last Bet or
  // Rebet does.
  Sequence AnimClearFelt(NextBets next);

  CrissCrossSettingPanel _settingPanel;
  CrissCrossPokerServer _server{*this};
  CrissCrossChipController _chipController{GetNode()};
  CrissCrossCardController _cardController{GetNode()};
  HandRankItem _bonusHand{Find("bonusHand")};
  CrissCrossPayoutTable _payoutTable{_payoutPanel};
  CrissCrossResultPanel _resultPanel{Find("crossResult")};
  BaseTrailController _anteDownTrail{Find("anteDownTrail")};

  // While the last street's cards turn, which the end of the hand and a fold wait for.
  bool _isTurning = false;
  // A finished hand stays on the felt until the next bets are laid.
  bool _isHandOnFelt = false;
  // The table clears it by itself: after a fold, and when it rebets alone.
  bool _clearsFeltItself = false;
  // The light is out at the antes, as after a fold.
  bool _antesUnlit = false;
  Task _clearing;
  Task _streetBet;
  Decimal _streetBetLaid;
};

}  // namespace quenby
