// The Video Poker table: the hands and the credits a hand, the deal, the holds, the draw hand by
// hand, and the credits. In the multi-game edition credits are bought with chips at a price, and
// stay chips of the bankroll; in a single-game edition a credit is a chip.
#pragma once

#include "app/widgets/user_money_panel.h"
#include "games/video_poker/video_poker_rebuy_panel.h"
#include "games/video_poker/video_poker_server.h"
#include "games/video_poker/video_poker_views.h"
#include "table/betting/button_group.h"
#include "table/scene/base_game_scene.h"
#include "table/settings/base_setting_panel.h"

namespace quenby {

class VideoPokerClient : public BaseGameScene, private VideoPokerServer::Client {
 public:
  explicit VideoPokerClient(Node node);

 private:
  void OnOpened() override;
  bool OffersJackpot() const override { return false; }
  Decimal AdvertReward() const override;
  void RequestGetMoneyAfterWatchAds() override;

  Sequence AnimStartGame(CardIds listCard) override;
  Sequence AnimGamePlay(std::vector<int> held);
  // After the banner of a round that won.
  Sequence AnimEndGame();

  // The credits that bets are tested against.
  Decimal AvailableCredits() const { return _server.GetTotalCredit(); }
  // The chips that stand as credits: the balance shows the chips left beside them, though they
  // stay in the bankroll. None on the bet panel.
  Decimal GetLaidBet() const override;
  Decimal GetTotalBet() const override { return BaseGameScene::GetTotalBet() - GetLaidBet(); }
  // Refuses a bet that the credits do not cover, offering more.
  bool CanBet(int needed);
  // Between rounds: the credits follow the bankroll in a single-game edition, and are never worth
  // more than it in the multi-game one.
  void SyncCredits();
  void ShowCredits(bool isWin = false);

  void ShowEntryButtons();
  void ShowHoldButtons();
  // See Pays with more than one hand, and Draw while the cards can still be held.
  void ShowDrawButtons(bool canDraw = false);
  void ApplyHandCount();
  void ApplyCreditCount();

  void OnClickBetHandCount();
  void OnClickBetCreditCount();
  void OnClickBetMax();
  void OnDealClick();
  void OnClickCard(int position);
  void OnClickStartGame();
  void OnClickSeePay();
  void OnClickShowRebuyButton();
  void OnBuy(Decimal price, Decimal count);

  const bool _isQuenby;
  VideoPokerServer _server{*this};
  BaseSettingPanel _settings;
  VideoPokerCardController _cards{GetNode()};
  VideoPokerPayTables _payTables{GetNode()};
  VideoPokerRebuyPanel _rebuyPanel;
  ButtonGroup _buttons;
  UserMoneyPanel _userCreditPanel{Find("userCreditPanel")};
  UserMoneyPanel _currentCreditCountPanel{Find("currentCreditCountPanel")};
  UserMoneyPanel _moneyWinText{Find("moneyWinText")};
  Node _moneyWinPanel{Find("moneyWinPanel")};
  int _currentHandCountIndex = 0;
  int _currentHandCount = 1;
  int _currentBetCreditCount = 1;
  bool _isHolding = false;
  bool _isDrawing = false;
  // The round's summary stands open: the credits ring up when it is closed.
  bool _isSummaryOpen = false;
  Task _step;
};

}  // namespace quenby
