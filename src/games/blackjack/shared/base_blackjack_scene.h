// What the blackjack tables share whatever their engine: settings, jackpot, chips, cards, the
// dealer's label, and the showing of an aces jackpot and of a side bet.
#pragma once

#include <functional>

#include "app/widgets/hand_rank_item.h"
#include "games/blackjack/shared/blackjack_card_controller.h"
#include "games/blackjack/shared/blackjack_jackpot_controller.h"
#include "games/blackjack/shared/blackjack_payout_panel_controller.h"
#include "games/blackjack/shared/spanish21_setting_panel.h"
#include "table/chips/base_chip_controller_blackjack.h"
#include "table/scene/spot_table_scene.h"

namespace quenby {

class BaseBlackjackScene : public SpotTableScene {
 protected:
  // The scene holds a JackpotPanel `jackpotPanel`, a HandRankLabel `dealerHand`, and the
  // HandPlaces.
  BaseBlackjackScene(Node node, BlackjackKeySet keySet, const char* jackpotKey,
                     BaseChipController::SpotNames spots,
                     std::initializer_list<std::string_view> handNames);

  // For the table's constructor, once its engine exists.
  void SetServer(BaseGameServer& server);

  // Call it for each hand in the order in which the engine gave them to the jackpot.
  Sequence AnimAcesJackpot(int pot, CardIds cards);
  // The aces stand out until their jackpot's chips set off.
  void OnJackpotChipsLeave() override { _cardController.ResetHightLight(); }
  // One of the shared side bets, with its caption and its pay row. One that was not placed takes no
  // time. `winType` is as for GetSideBetCaption.
  Sequence AnimSideBet(BlackjackPayoutPanelController& pays, Spanish21BetingPhase bet, int winType);
  // The same for a bet whose row lies elsewhere: `lightRow` lights it as the caption comes.
  Sequence AnimSideBet(std::function<void()> lightRow, Spanish21BetingPhase bet, int winType);
  void ShowDealerRank(const BlackjackHandRank& rank);
  // Where the table plays a choice of rule sets, the top bar names the one in play.
  void ExecuteChangeVariant() override;

  // The waits of a side bet's reveal, in seconds at normal speed: before the caption, from the
  // caption to its pay row, from the caption to the chips, and after the chips. The trail circles
  // the bet while it is shown, or else stays with the ante.
  struct SideBetPace {
    double before = 0.77;
    double rowLit = 0.65;
    double shown = 1.7;
    double after = 0.57;
    bool trailVisitsBet = false;
  };
  SideBetPace _sideBetPace;
  // One bet that keeps a pace of its own.
  Sequence AnimSideBet(std::function<void()> lightRow, Spanish21BetingPhase bet, int winType,
                       SideBetPace pace);

  Spanish21SettingPanel _settingPanel;
  BlackjackJackpotController _jackPotController;
  BaseChipControllerBlackjack _chipController;
  BlackjackCardController _cardController;
  HandRankItem _dealerHandRank{Find("dealerHand")};

 private:
  const bool _playsRuleSets;
};

}  // namespace quenby
