#include "games/simple/baccarat/baccarat_game_controller.h"

#include <algorithm>

#include "app/constants/messenger_define.h"
#include "app/dialogs/dialog_manager.h"
#include "app/sound/sound_manager.h"
#include "app/store/my_player_data_saver.h"
#include "app/store/player_pref_key.h"
#include "app/wallet/user_controller.h"
#include "stats/stat_controller.h"

namespace quenby {
namespace {

using enum BaccaratBettingPhase;

std::string OutcomeName(BaccaratOutcome outcome) {
  switch (outcome) {
    case BaccaratOutcome::PlayerWins:
      return "Player wins";
    case BaccaratOutcome::Tie:
      return "Tie";
    case BaccaratOutcome::BankerWins:
      return "Banker wins";
  }
  return {};
}

constexpr int CARDS_IN_A_COUP = 6;

}  // namespace

int BaccaratGameController::CardsWithoutDraw(BaccaratPace pace) {
  switch (pace) {
    case BaccaratPace::EachCard:
      return 1;
    case BaccaratPace::EachThirdCard:
      return 4;
    case BaccaratPace::Automatic:
      return CARDS_IN_A_COUP;
  }
  return CARDS_IN_A_COUP;
}

BaccaratGameController::BaccaratGameController(Node node)
    : BaseGameScene(node),
      _buttons(Find("actionBar"), [this](Decimal cost) { return CanAfford(cost); }),
      _playerPays(_payoutPanel, "Player bet", BACCARAT_PLAYER_PAYS, OutcomeName, "Banker wins"),
      _tiePays(_payoutPanel, "Tie bet", BACCARAT_TIE_PAYS, OutcomeName, "Player or Banker wins") {
  SetController(_server, _settingPanel, &_chipController);
  Pace({&_cardController, &_chipController, &_userHandRankItem, &_dealerHandRankItem});
  _playerPays.Item(BaccaratOutcome::Tie).SetPayText("Push");
  _wagerPanel.SetActive(false);
  _userHandRankItem.Dissmiss();
  _dealerHandRankItem.Dissmiss();
  // The wager is armed a fifth of a second into the table; there is no chip bar to wait for.
  _opening = {.beforeChips = 0.2, .beforeMoney = 0, .beforeOpen = 0};

  const int stored = MyPlayerDataSaver::GetInt(PlayerPrefKey::BaccaratDrawOption, 1);
  OnClickChangeDrawOption(stored);
  _paceChoice.SetIndex(static_cast<int>(_pace));
  _paceChoice.OnChanged(*this, [this](int index) { OnClickChangeDrawOption(index); });
  _tieBetToggle.SetOn(false);
  // Only the player's own moves of the slider are remembered, as a share of its range.
  _wagerSlider.OnChange([this](Decimal wager) {
    if (!_isSettingWager) _lastWagerShare = wager / _wagerSlider.GetMaxValue();
  });
  _wagerSlider.ShowNormalAmount();
  _wagerSlider.LimitTypingSound(0.1);
  Listen(MessengerDefine::OnChangeBankroll, [this] {
    if (_isIdle) OpenWager();
  });
  // An advert's chips arm the wager afresh, from where the player last moved it.
  Listen(MessengerDefine::RequestGetMoneyAfterWatchAds, [this] {
    if (_isIdle) OpenWager(true);
  });
}

void BaccaratGameController::OnOpened() {
  OpenWager();
}

void BaccaratGameController::OnClickChangeDrawOption(int drawOption) {
  // A pace we do not know asks for Draw before every card but the first, as the slowest does.
  const bool isKnown = drawOption >= 0 && drawOption <= 2;
  _pace = isKnown ? static_cast<BaccaratPace>(drawOption) : BaccaratPace::EachCard;
  MyPlayerDataSaver::SetInt(PlayerPrefKey::BaccaratDrawOption, drawOption);
}

// The slider reaches a twelfth of the bankroll, and never less than its minimum of 1. It opens
// where the player last moved it, as a share of that most, but never below the middle.
void BaccaratGameController::OpenWager(bool isRearmed) {
  _isIdle = true;
  _chipBetPanel.Dissmiss();
  const Decimal bankroll = UserController::GetInstance().BankRoll();
  if (bankroll < BaccaratServer::MIN_BANKROLL) {
    _arming.Stop();
    _wagerPanel.SetActive(false);
    _buttons.HideAll();
    UpdateBettingUI();
    DialogManager::ShowNotEnoughMoney(BaccaratServer::MIN_BANKROLL);
    return;
  }
  const Decimal most =
      std::max(Decimal(1), (bankroll / BaccaratServer::BANKROLL_PER_WAGER).Floor());
  const Decimal middle = ((1 + most) / 2).Floor();
  Decimal start = _lastWagerShare ? std::max(middle, (*_lastWagerShare * most).Round()) : middle;
  const bool isShown = _wagerPanel.IsActive() && !isRearmed;
  if (isShown) start = _wagerSlider.GetCurrentValue();
  _wagerPanel.SetActive(true);
  _isSettingWager = true;
  _wagerSlider.InitThenShow(1, most, std::clamp(start, Decimal(1), most));
  _isSettingWager = false;
  if (!isShown) {
    _arming.Stop();
    _arming = AnimArmControls();
  } else if (!_arming.IsRunning()) {
    _buttons.Show({DealChoice()});
  }
  UpdateBettingUI();
}

Choice BaccaratGameController::DealChoice() {
  return Choice::Main("deal", "Deal", [this] { OnClickDeal(); });
}

// The wager comes first; then, a tenth of a second apart, Deal, the Tie bet, the pace and the
// pace's name, and Deal takes taps from the last of them on.
Sequence BaccaratGameController::AnimArmControls() {
  // A row dims itself when disabled, so it is hidden only after that.
  for (const Node& row : {Node(_tieBetToggle), _paceRow}) {
    row.SetEnabled(false);
    row.SetAlpha(0);
  }
  _paceRow.Set("wordsOpacity", 0);
  _buttons.HideAll();
  co_await Wait(0.2);
  _buttons.ShowDimmed({"deal"}, {DealChoice()}, "deal");
  for (const Node& row : {Node(_tieBetToggle), _paceRow}) {
    co_await Wait(0.1);
    row.SetEnabled(true);
    row.SetAlpha(1);
  }
  co_await Wait(0.1);
  _paceRow.Set("wordsOpacity", 1);
  _buttons.Show({DealChoice()});
}

void BaccaratGameController::OnClickDeal() {
  if (!_isIdle) return;
  const Decimal wager = _wagerSlider.GetCurrentValue();
  const bool isTieBet = _tieBetToggle.IsOn();
  if (!CanAfford(wager * (isTieBet ? 2 : 1))) return OpenWager();
  _isIdle = false;
  _arming.Stop();
  _wagerPanel.SetActive(false);
  _buttons.HideAll();
  _server.RequestStartGame(wager, isTieBet);
  if (!GetRound().IsOpen() && !IsGamePlaying()) OpenWager();
}

Sequence BaccaratGameController::AnimStartGame(BaccaratCoup coup) {
  _drawCommandCount = 1;
  UpdateBettingUI();
  _chipController.AddChipBet(coup.ante, coup.isTieBet);
  co_await Beat(0.5);
  _drawCommandCount = CardsWithoutDraw(_pace);

  // Drawn Player, Player, Banker, Banker; shown one to each in turn.
  const CardIds& user = coup.userCards;
  const CardIds& banker = coup.bankerCards;
  co_await AnimDealCard(user[0], true, BaccaratServer::GetPointOfCard(user[0]));
  co_await AnimDealCard(banker[0], false, BaccaratServer::GetPointOfCard(banker[0]));
  co_await AnimDealCard(user[1], true, coup.userPoint2Card);
  co_await AnimDealCard(banker[1], false, coup.dealerPoint2Card);
  if (user.size() > 2) co_await AnimDealCard(user[2], true, coup.userPoint3Card);
  if (banker.size() > 2) co_await AnimDealCard(banker[2], false, coup.dealerPoint3Card);
  co_await Beat(1);
  _server.RequestEndgame();
  co_await AnimEndGame(std::move(coup));
}

Sequence BaccaratGameController::AnimDealCard(int cardID, bool isPlayerCard, int point) {
  while (_drawCommandCount < 1) {
    _buttons.Show({Choice::Main("draw", "Draw", [this] { ++_drawCommandCount; })});
    while (_drawCommandCount < 1) co_await WaitIdle(0.1 * _speed);
  }
  _buttons.HideAll();
  // The point is named as the card turns over, once it has reached the hand.
  if (isPlayerCard) {
    _cardController.DealPlayerCard(cardID);
  } else {
    _cardController.DealBankerCard(cardID);
  }
  co_await Beat(_cardController.CardMoveTime());
  co_await Beat(0.25);
  (isPlayerCard ? _userHandRankItem : _dealerHandRankItem).ShowBaccaratHankRank(point);
  co_await Beat(0.45);
  --_drawCommandCount;
}

Sequence BaccaratGameController::AnimEndGame(BaccaratCoup coup) {
  const bool isWon = coup.outcome == BaccaratOutcome::PlayerWins;
  // A push lights no row of its own.
  if (!coup.isTie) _playerPays.ShowHightLight(coup.outcome);
  if (coup.isTieBet) _tiePays.ShowHightLight(coup.outcome, coup.isTie);
  if (isWon || coup.isTie) {
    SoundManager::PlayWinSoundEffect(GetWinTier(coup.winMoney));
    if (coup.isTieWin) {
      // A won Tie bet is kept at the nine wagers that its banner shows; any other coup at its net.
      StatController::Baccarat().ReportBiggestWin(coup.winMoney, 0);
      _gameResultPanel.ShowBaccaratTie(_gameType, coup.winMoney, true);
    } else {
      if (coup.isTieBet) {
        _chipController.MoveChipToDealer({Tie});
        MarkShown(Tie);
        co_await Beat(0.5);
      }
      if (coup.isTie) {
        _gameResultPanel.ShowBaccaratTie(_gameType, coup.winMoney, false);
      } else {
        _gameResultPanel.ShowWin(_gameType, coup.winMoney, 2.5);
      }
    }
    co_await Beat(0.5);
    if (isWon || coup.isTieWin) co_await _chipController.AnimAddChipWin(coup.ante, coup.isTieWin);
    co_await Beat(0.95);
    _chipController.MoveAllChipToUser(true);
  } else {
    _gameResultPanel.ShowLose(_gameType);
    SoundManager::PlayLostSound();
    co_await Beat(0.5);
    _chipController.MoveAllChipToDealer();
  }
  // The money shows the credit once the chips have reached the player.
  co_await Beat(0.25);
  MarkShown(Player);
  MarkShown(Tie);

  co_await _cardController.AnimMoveAllCardToPot();
  _gameResultPanel.HideAllImmediately();
  _payoutPanel.ResetHightLight();
  _userHandRankItem.Dissmiss();
  _dealerHandRankItem.Dissmiss();
  co_await Beat(0.2);
  _cardController.Reset();
  EndRound();
  OpenWager();
}

}  // namespace quenby
