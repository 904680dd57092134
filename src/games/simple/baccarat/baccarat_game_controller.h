// The Baccarat table: a wager on the slider with the Tie bet beside it, the coup dealt card by card
// at the chosen pace, and the result that the engine settled as it dealt.
#pragma once

#include <optional>

#include "app/widgets/custom_slider.h"
#include "app/widgets/hand_rank_item.h"
#include "app/widgets/payout_section.h"
#include "games/simple/baccarat/baccarat_server.h"
#include "games/simple/baccarat/baccarat_views.h"
#include "table/betting/button_group.h"
#include "table/scene/base_game_scene.h"
#include "table/settings/base_setting_panel.h"

namespace quenby {

// How far a coup deals before it waits for Draw.
enum class BaccaratPace { EachCard, EachThirdCard, Automatic };

class BaccaratGameController : public BaseGameScene, private BaccaratServer::Client {
 public:
  explicit BaccaratGameController(Node node);

  // The cards a pace deals without a tap, of the six a coup may take.
  static int CardsWithoutDraw(BaccaratPace pace);

 private:
  void OnOpened() override;
  bool OffersJackpot() const override { return false; }

  // Between coups only; again whenever the bankroll changes.
  // Between coups, with the wager as it is unless `isRearmed`.
  void OpenWager(bool isRearmed = false);
  Choice DealChoice();
  Sequence AnimArmControls();
  void OnClickDeal();
  void OnClickChangeDrawOption(int drawOption);

  Sequence HandleStartGame(BaccaratCoup coup) override { return AnimStartGame(std::move(coup)); }
  Sequence AnimStartGame(BaccaratCoup coup);
  Sequence AnimDealCard(int cardID, bool isPlayerCard, int point);
  Sequence AnimEndGame(BaccaratCoup coup);

  BaseSettingPanel _settingPanel;
  BaccaratServer _server{*this};
  BaccaratCardController _cardController{GetNode()};
  BaccaratChipController _chipController{GetNode()};
  HandRankItem _userHandRankItem{Find("playerPoint")};
  HandRankItem _dealerHandRankItem{Find("bankerPoint")};
  ButtonGroup _buttons;
  Node _wagerPanel = Find("wagerPanel");
  CustomSlider _wagerSlider{Find("wagerSlider")};
  Toggle _tieBetToggle = Find<Toggle>("tieBet");
  Dropdown _paceChoice = Find<Dropdown>("paceChoice");
  Node _paceRow = Find("paceRow");
  PayoutPanelController _payoutPanel{Find("payoutPanel")};
  PayoutSection<BaccaratOutcome> _playerPays;
  PayoutSection<BaccaratOutcome> _tiePays;

  BaccaratPace _pace = BaccaratPace::EachThirdCard;
  // Cards that may still be dealt without waiting for Draw.
  int _drawCommandCount = 0;
  // Where the player last moved the slider, as a share of the most that could be wagered then.
  std::optional<Decimal> _lastWagerShare;
  bool _isSettingWager = false;
  // From the opening of the wager until a coup is dealt.
  bool _isIdle = false;
  Task _arming;
};

}  // namespace quenby
