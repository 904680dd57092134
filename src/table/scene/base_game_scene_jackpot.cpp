// The jackpot's part in a hand: the bet as it begins, a win as it is decided, and the show.
#include <utility>

#include "app/constants/game_setting.h"
#include "app/dialogs/dialog_manager.h"
#include "app/sound/sound_manager.h"
#include "services/analytics/anal_manager.h"
#include "table/cards/base_card_controller.h"
#include "table/chips/base_chip_controller.h"
#include "table/chips/jackpot_show.h"
#include "table/jackpot/base_jackpot_panel_controller.h"
#include "table/scene/base_game_scene.h"
#include "table/scene/win_size.h"
#include "table/settings/base_setting_panel.h"

namespace quenby {

bool BaseGameScene::OffersJackpot() const {
  return Settings().EnableJackPot();
}

// Zero covers both a table without a jackpot panel and one whose jackpot is switched off, so
// callers need to test only the amount.
Decimal BaseGameScene::JackpotBetDue() const {
  return _baseJackPotPanel && OffersJackpot() ? GameSetting::JackpotBetMoney : 0;
}

void BaseGameScene::BetJackPot() {
  // With nothing due, a bet shown earlier is taken back, so a jackpot switched off after
  // ShowJackpotBetAhead leaves no hold on the balance.
  if (JackpotBetDue() == 0) return WithdrawJackpotBetAhead();
  // The flag falls here because JackpotBetShownAhead would otherwise go on holding back a bet that
  // the round has now debited, and the balance would count it twice.
  const bool shownAhead = std::exchange(_jackpotBetAhead, false);
  _tookJackpotBet = true;
  _baseServer->GetRound().Debit(GameSetting::JackpotBetMoney);
  _baseJackPotPanel->BetJackpot();
  if (!shownAhead) _baseChipController->BetJackPot();
  UpdateBettingUI();
}

void BaseGameScene::ShowJackpotBetAhead() {
  if (_jackpotBetAhead || JackpotBetDue() == 0) return;
  _jackpotBetAhead = true;
  _baseJackPotPanel->ShowBetAhead(true);
  _baseChipController->BetJackPot();
  UpdateBettingUI();
}

void BaseGameScene::WithdrawJackpotBetAhead() {
  // Clearing the flag first makes a repeated call do nothing, so Deal can call this whether or not
  // the hand took the bet.
  if (!std::exchange(_jackpotBetAhead, false)) return;
  if (_baseJackPotPanel) _baseJackPotPanel->ShowBetAhead(false);
  UpdateBettingUI();
}

WinTier BaseGameScene::GetWinTier(Decimal shown) const {
  return SizeOfWin(GetRound(), shown);
}

void BaseGameScene::OnJackpotDecided(JackpotHand hand, CardIds cards) {
  if (!_tookJackpotBet) return;
  BaseJackpotPanelController& panel = *_baseJackPotPanel;
  JackpotWin win{hand, std::move(cards)};
  if (const auto* type = std::get_if<PokerJackpotType>(&hand)) {
    win.money = panel.GetPokerJackpotWinMoney(*type);
    win.message = panel.GetDescriptionPoker(*type);
  } else {
    win.money = panel.GetBlackjackJackpotWinMoney(std::get<BlackjackJackPot>(hand));
    win.message = panel.GetDescriptionBlackjack(std::get<BlackjackJackPot>(hand));
  }
  if (win.money <= 0) return;
  // The money is credited as the win is decided, while the queue entry waits for AnimWinJackpot to
  // show it. A win priced at zero gets neither.
  _baseServer->GetRound().Credit(win.money);
  std::visit([](auto type) { AnalManager::GetInstance().LogJackPotWin(type); }, hand);
  _jackpotWins.push_back(win);
}

bool BaseGameScene::IsShown(const JackpotWin& win) const {
  return _baseCardController->AreShown(win.cards);
}

Sequence BaseGameScene::AnimWinJackpot() {
  if (!HasJackpotToShow()) co_return;
  // A copy, because the queue may change during the waits below.
  const JackpotWin win = _jackpotWins.front();
  WaitUntil turned([this, cards = win.cards] { return !_baseCardController->AreTurning(cards); });
  co_await turned;
  // Cards that have stopped turning but lie face down leave the win at the front of the queue for
  // a later call.
  if (!IsShown(win)) co_return;
  const JackpotShow show = GetJackpotShow(win.hand, win.money);

  _baseCardController->LightWinningCards(win.cards);
  SoundManager::PlayWinSoundEffect(WinTier::Jackpot);
  _gameResultPanel.ShowJackpot(win.money);
  co_await Beat(1.5);
  // The flag is shared with the dialog's callbacks, so it lives as long as either side needs it.
  const auto isRead = std::make_shared<bool>(false);
  const auto onClose = [isRead] { *isRead = true; };
  DialogManager::Show(win.message, 0, onClose, false, onClose);
  WaitUntil closed([isRead] { return *isRead; });
  co_await closed;

  co_await _baseChipController->AddChipJackPot(win.hand, win.money);
  // The jackpot gives up the win once its chips are laid.
  _baseJackPotPanel->DoReward(win.money);
  if (HasJackpotToShow()) _jackpotWins.front().isTaken = true;
  // The aces' chips keep their own pace; a poker hand's follow the table's speed.
  const double pace = std::holds_alternative<BlackjackJackPot>(win.hand) ? 1 : _speed;
  co_await Wait(show.pause * pace);
  _baseChipController->MoveJackpotChip(show.chipTime);
  OnJackpotChipsLeave();
  _gameResultPanel.HideAll();
  // With a chip time of 0.5 and a pace of 0.5 this waits 0.75 seconds.
  co_await Wait((1 + show.chipTime) * pace);
  if (HasJackpotToShow()) _jackpotWins.pop_front();
  UpdateBettingUI();
}

Sequence BaseGameScene::AnimWaitingJackpots() {
  while (HasJackpotToShow()) {
    // The queue may empty during this wait, so that ends it too, and the front is read only after
    // that test.
    WaitUntil shown([this] { return !HasJackpotToShow() || IsShown(_jackpotWins.front()); });
    co_await shown;
    co_await AnimWinJackpot();
  }
}

}  // namespace quenby
