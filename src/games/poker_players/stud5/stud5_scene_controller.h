// The Five Card Stud table against computer players: the antes, the human's choice of the card to
// show, a card for each seat a round, the fifth face down in the Hong Kong game, and the showdown.
// Its waits are fixed: the table has no speed.
#pragma once

#include "games/poker_players/shared/computer_poker_scene.h"
#include "games/poker_players/stud5/stud5_choose_card_controller.h"
#include "games/poker_players/stud5/stud5_server.h"
#include "games/poker_players/stud5/stud5_setting_panel.h"

namespace quenby {

class Stud5GameController : public ComputerPokerScene,
                            private ComputerPokerScene::Relay<Stud5Server::Client> {
 public:
  explicit Stud5GameController(Node node);

  double GetGameSpeed() const override { return 1; }

 private:
  Decimal LeastToStart() const override { return _settings.GetStake(); }
  Decimal Stake() const override { return _settings.GetStake(); }
  bool RequestStart() override;
  BaseStatReporterPoker& Reporter() const override;
  NextHandNotice::Choices HandChoices() const override { return _settings.HandChoices(); }
  bool OffersRestartOnFold() const override { return false; }
  bool ShowsWinnerBeforePayout() const override { return false; }
  bool ShowsPotAfterFold() const override { return true; }
  PokerCardController::ShowcasePace Showcase() const override {
    return {.dimGap = 0.069, .pause = 0, .lightGap = 0.12};
  }
  // The amount is the slider's alone: no steps and no shares of the pot.
  PokerRaisePanel::Steps RaiseSteps() const override { return {.parts = 0}; }
  Decimal AdvertReward() const override { return Stud5Server::AdvertReward(ADVERT_STAKE); }
  void RequestRefill(int targetStake) override {
    _server.RequestGetMoneyAfterWatchAds(targetStake);
  }
  bool FitStake(bool afresh) override;

  void HandleStartGame(std::vector<Stud5Player> listPlayers, Decimal potMoney,
                       Decimal stake) override;
  void HandleRevealCard(int myCardOpenID) override;
  void HandleNextRound(std::map<int, int> listCard, int myHandRank, int roundCount) override;
  void HandleDealCard(std::map<int, int> listCard, int roundCount) override;
  void HandleShowdown(std::vector<Stud5Player> listPlayers) override;

  Sequence AnimStartGame(std::vector<Stud5Player> listPlayers, Decimal potMoney, Decimal stake);
  Sequence AnimRevealCard(int myCardOpenID);
  Sequence AnimDealRound(std::map<int, int> listCard, int myHandRank, int roundCount, bool runOut);
  Sequence AnimShowdown(std::vector<Stud5Player> listPlayers);
  // The fifth card of the Hong Kong game lies face down.
  bool IsHoleCard(int roundCount) const;

  Stud5GameSettingPanel _settings;
  Stud5Server _server{*this, _timer};
  Stud5ChooseCardController _chooseCardController;
  Stud5Variants _variant = Stud5Variants::ONE_DOWN_THREE_UP_ONE_DOWN;
  // The cards of the hand's start wait for the human's choice; his choice may come first.
  Task _choice;
};

}  // namespace quenby
