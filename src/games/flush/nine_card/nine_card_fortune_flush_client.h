// The Nine Card Fortune Flush table: a colour, then the ante and up to three side bets, nine cards,
// and a raise of one ante or a fold. There is no dealer; every bet pays on the player's cards.
#pragma once

#include "app/widgets/hand_rank_item.h"
#include "games/flush/nine_card/nine_card_fortune_flush_server.h"
#include "games/flush/nine_card/nine_card_fortune_flush_setting_panel.h"
#include "games/flush/nine_card/nine_card_views.h"
#include "table/scene/spot_table_scene.h"

namespace quenby {

class NineCardFortuneFlushClient : public SpotTableScene,
                                   private NineCardFortuneFlushServer::Client {
 public:
  explicit NineCardFortuneFlushClient(Node node);

 private:
  BettingPlan GetBettingPlan() const override;
  void RequestStartGame(const Stakes& stakes) override;
  // Each hand begins with the colour, unless it rebets by itself.
  void OpenBetting() override;
  // A rebet of its own that is refused asks for the ante in the colour last played.
  // A rebet from the colours, or of its own, lays its bets with the marker away.
  void ShowPhase(SpotId spot, bool takesChips) override {
    if (!_isAskingColour) SetColour(_isRed);
    if (takesChips) _isMarkerAwayAtRebet = false;
    SpotTableScene::ShowPhase(spot, takesChips);
    if (_isMarkerAwayAtRebet) _trail.Dissmiss();
  }
  // A chip tapped while the colour is asked plays the last colour.
  void OnChipBetClick(Decimal chip) override;

  Sequence AnimStartGame(NineCardStartModel model) override;
  Sequence AnimEndGame(NineCardEndModel model) override;

  void SetColour(bool isRed);
  // Rebet stands beside the colours until one is chosen.
  void OfferRebetBesideColours();
  // Lays the chip bar's chips out, the first time in a visit.
  void FillChipsOnce();
  void OfferDecision();
  // Lights a bet's cards and pay row, and names the group.
  Sequence ShowGroup(NineCardFortuneFlushBettingPhase bet, HighCardFlushCardHand hand);
  Sequence RevealSideBet(NineCardFortuneFlushBettingPhase bet, NineCardSideBetResult result);
  Sequence AnimMainBets(HighCardFlushCardHand anteHand);
  // The ante and the raise leave the table, and the bet, together.
  void CollectMainBets();
  void ReportHand();
  void FinishHand();

  bool _isRed = true;
  bool _isAskingColour = false;
  // The marker stays away while a rebet begun with it away lays its bets.
  bool _isMarkerAwayAtRebet = false;
  // A hand has been dealt since the table opened.
  bool _hasDealt = false;
  Task _chipsBesideColours;
  bool _hasChips = false;
  NineCardFortuneFlushSettingPanel _settingPanel;
  NineCardFortuneFlushServer _server{*this};
  NineCardFortuneFlushChipController _chipController{GetNode()};
  NineCardFortuneFlushCardController _cardController{GetNode()};
  HandRankItem _userHandRankItem{Find("userHand")};
  NineCardFortuneFlushPayoutTable _payoutTable{_payoutPanel};
};

}  // namespace quenby
