// The Omaha table against computer players: hold'em's table with four hole cards, the human's low
// beside his cards while it stands, and each half of a pot shown with the hand that won it.
#pragma once

#include "games/poker_players/omaha/omaha_server.h"
#include "games/poker_players/omaha/omaha_setting_panel.h"
#include "games/poker_players/texas_holdem/texas_holdem_scene_controller.h"

namespace quenby {

class OmahaPokerGameController : public TexasHoldemGameController {
 public:
  explicit OmahaPokerGameController(Node node);

  // The pace of every table, not hold'em's own.
  double GetGameSpeed() const override { return BaseGameScene::GetGameSpeed(); }

  // "Low Hand 65432".
  static std::string LowHandLabel(const CardHand& low);
  // The low's cards from the ace up, as the panel shows them.
  static CardIds SortLowHand(CardIds cards);

  // The cards that carry a badge: "HIGH" on those that make the high hand's kind (a pair's two,
  // a straight's five), "LOW" on every card of a low.
  // The cards of his best high that carry its badge.
  static CardIds BadgedCards(const OmahaHandRanker::OmahaHand& hand);

 private:
  OmahaPokerServer& Omaha() const { return static_cast<OmahaPokerServer&>(Server()); }
  const OmahaPokerSettingPanel& OmahaSettings() const {
    return static_cast<const OmahaPokerSettingPanel&>(TableSettings());
  }

  bool RequestStart() override;
  BaseStatReporterPoker& Reporter() const override;
  void ShowHumanHand(int myHandRank) override;
  // The hole cards come from the dealer, the board from the shoe.
  bool DealsBoardFromDealer() const override { return false; }
  bool ShowsPotAfterBlinds() const override { return true; }
  bool RunOutWaitsForCards() const override { return false; }
  bool BoardGapFollowsPaceTwice() const override { return false; }
  // Its seats clear as the last swept card lands.
  double SweepPause() const override { return 0; }
  bool ShowsPotAfterFold() const override { return true; }
  bool ChipsFlyToShare() const override { return true; }
  bool ShareShowsItsAmount() const override { return false; }
  bool ShowsEachPotWinner() const override { return true; }
  // Only what the hand won him in all counts as his biggest win.
  bool CountsPotsAsBiggestWins() const override { return false; }
  double HandAutoStartDelay() const override { return AUTO_START_DELAY; }
  PokerCardController::ShowcasePace Showcase() const override {
    return {.fades = true, .pause = 0.3, .pauseFollowsSpeed = false};
  }
  Sequence AnimShowPotWinner(Stud5Pot pot) override;
  void OnTableCleared() override { ShowLowPanel({}); }
  // The panel gives way to the raise panel and comes back after it. The levels that the raise
  // panel opens on are written to the log.
  void OnRaisePanelShown(bool shown) override;
  PokerRaisePanel::Steps RaiseSteps() const override;
  // Each pot paid is given a longer look before the next.
  Stud5Constant NormalTiming() const override {
    Stud5Constant timing;
    timing.timeDelayBetweenPotWin = 1.85;
    return timing;
  }

  // The human's low under the board, or nothing when he has none.
  void ShowLowPanel(const CardHand& low);
  void KeepLowOnRecord(const CardHand& low) const;

  Node _lowPanel = Find("lowPanel");
  bool _hasLow = false;
  // The seats whose name is the low they won, in place of the hand they showed down.
  std::vector<int> _namedLows;
};

}  // namespace quenby
