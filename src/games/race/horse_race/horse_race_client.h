// The Horse Race table: the deal, the start cards counted into each horse's rate, the bets chosen
// in the choose-horse panel, the race card by card with its pause, and the winnings.
#pragma once

#include "games/race/horse_race/horse_race_bet_panel.h"
#include "games/race/horse_race/horse_race_server.h"
#include "games/race/horse_race/horse_race_views.h"
#include "table/betting/button_group.h"
#include "table/scene/base_game_scene.h"
#include "table/settings/base_setting_panel.h"

namespace quenby {

class HorseRaceClient : public BaseGameScene, private HorseRaceServer::Client {
 public:
  explicit HorseRaceClient(Node node);

 private:
  void OnOpened() override;
  bool OffersJackpot() const override { return false; }

  void AnimStartGame(HorseRaceDeal deal) override { _step = PlayRound(std::move(deal)); }
  void AnimEndGame(std::vector<HorseRaceResult> result, CardSuit winCardSuit) override {
    _step = PlayEnd(std::move(result), winCardSuit);
  }
  Sequence Open();
  Sequence PlayRound(HorseRaceDeal deal);
  Sequence PlayEnd(std::vector<HorseRaceResult> result, CardSuit winCardSuit);

  // The panel's ranges, from the bankroll as it is now.
  void PreparePanel();
  void ShowDealButton();
  void ShowStartBetButton();
  void ShowIngameButton(bool isPause);
  void OnClickDeal();
  void OnClickSkipIconAnimate();
  void OnClickStartBet();
  void OnClickOkBet();
  void OnClickPause(bool isPause);

  HorseRaceServer _server{*this};
  BaseSettingPanel _settings;
  HorseRaceCardController _cards{GetNode()};
  HorseRaceChipController _chips{GetNode()};
  HorseRaceMiscController _lanes{GetNode()};
  HorseRaceIconAnimator _icons{GetNode(), _cards};
  HorseRaceChooseHorsePanel _chooseHorsePanel{Find("chooseHorsePanel")};
  ButtonGroup _buttons;
  bool _isBetting = false;
  bool _isWaitingBet = false;
  // The speed is offered from the first race on, and stays on offer.
  bool _hasRaced = false;
  Stakes _listBetInfo;
  HorsePayouts _payouts;
  Task _step;
};

}  // namespace quenby
