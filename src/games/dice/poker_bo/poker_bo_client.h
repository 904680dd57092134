// The Roulette Poker table: chips laid on nine slots, Deal, five cards that decide them all, and
// the winners paid before the table opens again.
#pragma once

#include "app/widgets/hand_rank_item.h"
#include "app/widgets/payout_section.h"
#include "games/dice/poker_bo/poker_bo_server.h"
#include "games/dice/poker_bo/poker_bo_views.h"
#include "table/betting/button_group.h"
#include "table/board/board_win_banner.h"
#include "table/jackpot/morvane_jackpot_controller.h"
#include "table/scene/base_game_scene.h"

namespace quenby {

class PokerBoClient : public BaseGameScene, private PokerBoServer::Client {
 public:
  explicit PokerBoClient(Node node);

 private:
  void OnOpened() override;
  void OnChipBetClick(Decimal amount) override;
  Decimal GetLaidBet() const override { return _board.Laid(); }

  void HandleEndGame(PokerBoResult result) override { _step = PlayHand(std::move(result)); }
  Sequence PlayHand(PokerBoResult result);

  void OnClicDeal();
  void OnClickRebet();
  void OnClickRebetX2();
  // Chips on their way to a slot: slots, Last Bet and Double wait for them.
  bool IsBetting() const { return _board.IsLaying() || _board.IsPaused(); }
  void OnBoardChanged();
  void ShowControls(bool isBetting);

  PokerBoServer _server{*this};
  PokerBoSettingPanel _settingPanel;
  PokerBoChipController _chipController{GetNode()};
  PokerBoCardController _cardController{GetNode()};
  MorvaneJackpotController _jackPotPanel{Find("jackpotPanel"), _gameType};
  HandRankItem _userHandRankItem{Find("userHand")};
  PayoutPanelController _payoutPanel{Find("payoutPanel")};
  PayoutSection<int> _suitPays;
  PayoutSection<PokerBoBetSlot> _handPays;
  PayoutSection<PokerBoTopHand> _topPays;
  SlotBoard _board;
  ButtonGroup _buttons;
  Node _modes = Find("boardModes");
  BoardWinBanner _winBanner{Find("boardWin")};
  Task _step;
  // What lay on the board when it last changed, which tells a chip laid from a board emptied.
  Decimal _laid;
  bool _isClearing = false;
};

}  // namespace quenby
