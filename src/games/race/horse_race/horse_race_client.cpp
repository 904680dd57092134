#include "games/race/horse_race/horse_race_client.h"

#include <algorithm>

#include "app/constants/messenger_define.h"
#include "app/dialogs/dialog_manager.h"
#include "app/sound/sound_manager.h"
#include "app/wallet/user_controller.h"
#include "services/analytics/anal_manager.h"
#include "stats/stat_controller.h"

namespace quenby {

HorseRaceClient::HorseRaceClient(Node node)
    : BaseGameScene(node),
      _buttons(Find("actionBar"), [this](Decimal cost) { return CanAfford(cost); }) {
  SetController(_server, _settings, &_chips);
  Pace({&_cards, &_lanes, &_icons});
  // The pause stands the race still, and nothing else of the app.
  for (Owner* view : std::initializer_list<Owner*>{&_cards, &_chips, &_lanes, &_icons}) {
    view->ShareHold(*this);
  }
  _chooseHorsePanel.Init();
  _chooseHorsePanel.OnClick("okBet", [this] { OnClickOkBet(); });
  // Chips that arrive while the panel is open, from a refill, an advert or the slot machine, widen
  // its range, so that a player who ran dry can still bet.
  using namespace MessengerDefine;
  for (const Event<> event :
       {OnUserMoneyChange, OnChangeBankroll, MessengerDefine::RequestGetMoneyAfterWatchAds}) {
    Listen(event, [this] {
      if (_isBetting) PreparePanel();
    });
  }
  _lanes.ResetFirstStart();
  _buttons.HideAll();
  _chips.Reset();
  // The race takes no chips from the bar, and its own opening places the horses at once.
  _opening = {.beforeChips = 0, .beforeMoney = 0, .beforeOpen = 0, .buildsChips = false};
}

void HorseRaceClient::OnOpened() {
  _speedPanel.Dissmiss();
  _chipBetPanel.Dissmiss();
  _step = Open();
}

Sequence HorseRaceClient::Open() {
  co_await Wait(0.1);
  // The first race's time runs from here, where the horses are placed.
  AnalManager::GetInstance().LogRoundStart();
  _cards.AnimFirstStart();
  co_await Wait(0.75);
  ShowDealButton();
}

namespace {

// Each control of the round comes up from clear over this time, whatever the table's speed.
constexpr double TIME_FADE = 0.3;
constexpr double BET_LOOK = 0.1;

// Its handler sounds the tap itself, so the button makes none of its own.
Choice HeardByHandler(Choice choice) {
  choice.silent = true;
  return choice;
}

}  // namespace

void HorseRaceClient::ShowDealButton() {
  _buttons.Show({HeardByHandler(Choice::Main("deal", "Deal", [this] { OnClickDeal(); }))});
  _buttons.FadeIn(TIME_FADE);
}

void HorseRaceClient::ShowStartBetButton() {
  _buttons.Show(
      {HeardByHandler(Choice::Main("startBet", "Place Bets", [this] { OnClickStartBet(); }))});
  _buttons.FadeIn(TIME_FADE);
}

void HorseRaceClient::ShowIngameButton(bool isPause) {
  if (isPause) {
    _buttons.Show({HeardByHandler(
        {.name = "pause", .caption = "Pause", .action = [this] { OnClickPause(true); }})});
  } else {
    _buttons.Show(
        {HeardByHandler(Choice::Main("resume", "Resume", [this] { OnClickPause(false); }))});
  }
}

void HorseRaceClient::OnClickDeal() {
  SoundManager::PlayButtonTapSound();
  _chipBetPanel.Dissmiss();
  _server.RequestStartGame();
}

Sequence HorseRaceClient::PlayRound(HorseRaceDeal deal) {
  // Known before the first wait: chips that arrive during the deal redraw the panel from them.
  _payouts = deal.payouts;
  _isBetting = true;
  _isWaitingBet = true;
  if (!_hasRaced) _speedPanel.Dissmiss();
  AnalManager::GetInstance().LogStartGame();
  co_await _cards.AnimStartGame(deal.startCards);
  _icons.AnimStartGame(deal.startCards, deal.payouts);
  co_await Beat(0.15);

  _buttons.Show({HeardByHandler(
      {.name = "skip", .caption = "Skip", .action = [this] { OnClickSkipIconAnimate(); }})});
  _buttons.FadeIn(TIME_FADE);
  PreparePanel();
  if (const Decimal bankroll = UserController::GetInstance().BankRoll();
      bankroll < HorseRaceChooseHorsePanel::MULTI_LEAST) {
    DialogManager::ShowNotEnoughMoney(bankroll < HorseRaceChooseHorsePanel::SINGLE_LEAST
                                          ? HorseRaceChooseHorsePanel::SINGLE_LEAST
                                          : HorseRaceChooseHorsePanel::MULTI_LEAST);
  }
  // The player's answers are looked for every tenth of a beat, and taken up at the next look.
  while (_isWaitingBet) co_await WaitIdle(BET_LOOK * _speed);
  // The skip step once more: the icons stop where they are, and the start-bet control stands by
  // the panel until the bets are confirmed.
  OnClickSkipIconAnimate();
  _chooseHorsePanel.Show();
  while (_isBetting) co_await WaitIdle(BET_LOOK * _speed);

  _chooseHorsePanel.Hide();
  _icons.HideListPayout();
  _buttons.HideAll();
  // The bets confirmed at OK, and nothing that the panel shows as it fades.
  _server.RequestBet(_listBetInfo);
  co_await Beat(0.3);
  for (const CardSuit suit : HORSE_BET_ORDER) {
    if (_listBetInfo[suit] <= 0) continue;
    _chips.AddChipBet(suit, _listBetInfo[suit]);
    co_await Beat(0.5);
  }
  UpdateBettingUI();
  co_await Beat(0.5);
  co_await _cards.AnimMoveStartCardToTrap();
  _lanes.AnimShowLine();
  co_await Beat(0.8);
  ShowIngameButton(true);
  _buttons.FadeIn(TIME_FADE);
  _hasRaced = true;
  KeepSpeedInReach();
  for (size_t i = 0; i < deal.raceCards.size(); ++i) {
    co_await _cards.AnimDealCardRace(deal.raceCards[i], i + 1 == deal.raceCards.size());
  }
  _server.RequestResult();
}

void HorseRaceClient::PreparePanel() {
  _chooseHorsePanel.UpdatePanel(_payouts, UserController::GetInstance().BankRoll());
}

void HorseRaceClient::OnClickSkipIconAnimate() {
  SoundManager::PlayButtonTapSound();
  ShowStartBetButton();
  _icons.StopAnimStartGame();
  _icons.ShowPayoutInfo();
}

void HorseRaceClient::OnClickStartBet() {
  SoundManager::PlayButtonTapSound();
  _isWaitingBet = false;
  _buttons.HideAll();
}

void HorseRaceClient::OnClickOkBet() {
  if (!_isBetting || _isWaitingBet) return;
  SoundManager::PlayButtonTapSound();
  const Stakes bets = _chooseHorsePanel.GetListBet();
  if (bets.Total() <= 0) {
    DialogManager::Show("Please place your bet!", 5);
    return;
  }
  // The range follows the bankroll as the panel opens; a refill or a slot win meanwhile changes
  // nothing, but what the bankroll no longer covers is refused here.
  if (!CanAfford(bets.Total())) return;
  _listBetInfo = bets;
  _isBetting = false;
}

void HorseRaceClient::OnClickPause(bool isPause) {
  SoundManager::PlayButtonTapSound();
  SetHeld(isPause);
  ShowIngameButton(!isPause);
}

Sequence HorseRaceClient::PlayEnd(std::vector<HorseRaceResult> result, CardSuit winCardSuit) {
  SetHeld(false);
  _buttons.HideAll();
  _cards.ShowWinLose(winCardSuit);
  _lanes.ShowWinnerHorse(winCardSuit);
  co_await Beat(2);
  // A race is one hand: won when a horse that was backed wins, which its banner counts, and lost
  // once however many horses lost with it.
  StatController::HorseRace().ReportRound(0, 1);
  const bool isWon = std::ranges::any_of(result, [](const auto& bet) { return bet.winMoney > 0; });
  if (!isWon) StatController::HorseRace().ReportLose(0, 1);
  for (const HorseRaceResult& bet : result) {
    if (bet.winMoney > 0) continue;
    _chips.MoveChipToDealer({bet.suitCard});
    MarkShown(bet.suitCard);
    co_await Beat(0.8);
  }
  for (const HorseRaceResult& bet : result) {
    if (bet.winMoney <= 0) continue;
    co_await _chips.AddChipWinAtSuit(bet.suitCard, bet.payoutRate, bet.winMoney);
    co_await Beat(0.8);
    _gameResultPanel.ShowWin(_gameType, bet.winMoney, 1, GetWinTier(bet.winMoney));
    StatController::HorseRace().ReportBiggestWin(bet.winMoney, 0);
  }
  co_await Beat(2);
  _gameResultPanel.HideAll();
  _cards.AnimEndGame();
  _chips.MoveAllChipToUser(true);
  co_await Beat(1);
  // A won bet reaches the balance only once its chips have come home.
  _lanes.Reset();
  EndRound();
  // The horses take no chips from the bar: the panel sets every amount.
  _chipBetPanel.Dissmiss();
  co_await Beat(0.5);
  ShowDealButton();
}

}  // namespace quenby
