// The Blackjack Trainer's scene: the hands of a drill, and the ways between its panels.
#pragma once

#include "games/blackjack/trainer/blackjack_trainer_views.h"
#include "games/blackjack/trainer/panels/blackjack_trainer_house_edge_calculator_panel.h"
#include "games/blackjack/trainer/panels/blackjack_trainer_menu_panel.h"
#include "games/blackjack/trainer/panels/blackjack_trainer_practice_setting_panel.h"
#include "games/blackjack/trainer/panels/blackjack_trainer_setting_panel.h"
#include "games/blackjack/trainer/panels/blackjack_trainer_stat_panel.h"
#include "table/scene/base_game_scene.h"

namespace quenby {

// Owns the drill's server, its figures and the panels, and hears the server's answers through the
// private Client base. The members are built in the order they are declared, so whatever takes
// another member in its constructor must stand below it.
class BlackjackTrainerCllient : public BaseGameScene, private BlackjackTrainerServer::Client {
 public:
  explicit BlackjackTrainerCllient(Node node);

 private:
  void OnOpened() override;
  Sequence AnimOpenMenu();
  bool OffersJackpot() const override { return false; }

  void HandleStartDrill(const BlackjackTrainerDrill& drill, int totalHandCount) override;
  void HandleStartHand(double timePerRound, const BlackjackTrainerHand& hand) override;
  void HandleHandResult(const BlackjackTrainerAnswer& answer) override;

  // The records are taken by value because the sequence runs on after the call, when a reference
  // could have lost its object.
  Sequence AnimHand(double timePerRound, BlackjackTrainerHand hand);
  Sequence AnimResult(BlackjackTrainerAnswer answer);
  Sequence AnimNextHand();
  // Gives up the step under way for another.
  void Follow(Task step);
  void ClearTable();
  // showAds is true after an answered hand and false when a new drill cuts one short.
  void EndHand(bool showAds);

  void OnClickResultButton();
  void OnDrillResultDismissed();
  void StartDrill(const BlackjackTrainerDrill& drill);

  BlackjackTrainerCorrectActionHolder _actionHolder;
  BlackjackTrainerServer _server{*this, _actionHolder};
  BlackjackTrainerStatsController _statController;
  // The one step under way, whether a hand, a result, the way to the next hand or the pause before
  // a drill's first.
  Task _step;

  BlackjackTrainerCardController _cardController{GetNode()};
  BlackjackTrainerMiscUiController _miscController{Find("marks")};
  BlackjackTrainerDrillGamePlayPanel _gamePlayPanel{Find("drillPanel")};
  BlackjackTrainerButtonController _buttonController;

  BlackjackTrainerStatPanel _statPanel{Find("statPanel"), _statController};
  BlackjackTrainerDrillResultPanel _drillResultPanel;
  BlackjackTrainerSettingPanel _strategyChartPanel;
  BlackjackTrainerPracticeSettingPanel _practiceSettingPanel;
  BlackjackTrainerHouseEdgeCalculatorPanel _houseEdgeCalculator{Find("calculatorPanel"),
                                                                _strategyChartPanel};
  // Built from four of the panels above, so it stays below them.
  BlackjackTrainerMenuPanel _menuPanel;
};

}  // namespace quenby
