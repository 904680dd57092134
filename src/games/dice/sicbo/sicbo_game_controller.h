// The Sic Bo table: chips laid on the board's slots, Start, the roll, and every slot lit as won,
// lost or won without a bet before the chips are paid and the table opens again.
#pragma once

#include "games/dice/sicbo/sicbo_dice_shaker.h"
#include "games/dice/sicbo/sicbo_server.h"
#include "games/dice/sicbo/sicbo_views.h"
#include "table/betting/button_group.h"
#include "table/board/board_win_banner.h"
#include "table/scene/base_game_scene.h"
#include "table/settings/base_setting_panel.h"

namespace quenby {

class SicboGameController : public BaseGameScene, private SicboServer::Client {
 public:
  explicit SicboGameController(Node node);

 private:
  void OnOpened() override;
  bool OffersJackpot() const override { return false; }
  // A chip is picked only while the table takes taps.
  void OnChipBetClick(Decimal amount) override {
    if (!IsBlocked()) _board.SelectChip(amount);
  }
  Decimal GetLaidBet() const override { return _board.Laid(); }
  // The bet panel goes as the dice are thrown.
  // While the last bet is laid, it shows the whole of it from the start.
  Decimal GetTotalBet() const override {
    if (IsGamePlaying()) return 0;
    return _board.IsLaying() && _lastBetShown > 0 ? _lastBetShown : BaseGameScene::GetTotalBet();
  }

  void AnimResult(SicboRollResult result) override { _step = PlayRoll(std::move(result)); }
  Sequence PlayRoll(SicboRollResult result);
  Sequence ShowWinBanner(Decimal sum);

  void OnClickStart();
  void OnBoardChanged();
  void ShowControls(bool isBetting);
  void ShowAnimStartGame();
  void DimBetting(bool isDim);
  // The whole table, its buttons and chips with the board, takes no tap: before the board first
  // opens, while slots are laid in turn, and a moment after chips are taken back.
  bool IsBlocked() const { return !_board.IsOpen() || _board.IsLaying() || _blocker.IsRunning(); }
  void BlockTaps(double seconds);
  Sequence Unblock(double seconds);
  // The last bet's whole shows on the bet panel as its chips begin to be laid.
  void ShowLastBetAhead(bool isLastBet);
  // After a tap that may have begun laying slots in turn.
  void ShowLaying(bool isLastBet);

  SicboServer _server{*this};
  BaseSettingPanel _settings;
  SicboChipController _chips{GetNode()};
  SlotBoard _board;
  ButtonGroup _buttons;
  Node _modes = Find("boardModes");
  SicboDiceShaker _shaker{Find("diceShaker")};
  BoardWinBanner _winBanner{Find("boardWin")};
  Task _step;
  Task _blocker;
  // What lay on the board when it last changed, which tells a bet taken back.
  Decimal _laid;
  // The last bet being laid, which the bet panel shows ahead of its chips.
  Decimal _lastBetShown;
};

}  // namespace quenby
