#include "games/poker_players/shared/computer_poker_scene.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/constants/game_setting.h"
#include "app/constants/messenger_define.h"
#include "app/dialogs/dialog_manager.h"
#include "app/sound/sound_manager.h"
#include "app/wallet/user_controller.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/anal_manager.h"
#include "table/cards/base_card_controller_poker.h"
#include "table/settings/base_setting_panel.h"

namespace quenby {
namespace {

using enum Stud5Action;

// A turn this long has no limit: its ring stands still.
constexpr double LONGEST_RING = 60;

}  // namespace

Sequence CountDownUncovered(Owner& /*owner*/, double seconds, std::function<bool()> covered,
                            std::function<void(bool, double, double)> changed,
                            std::function<void()> call) {
  constexpr double STEP = 0.1;
  bool wasCovered = false;
  for (double left = seconds; left > 0;) {
    co_await WaitIdle(STEP);
    const bool isCovered = covered();
    if (isCovered != wasCovered) changed(isCovered, left, seconds);
    wasCovered = isCovered;
    if (!isCovered) left -= STEP;
  }
  if (call) call();
}

void SceneTurnTimer::Start(double seconds, bool realtime, std::function<void()> call) {
  _task.Stop();
  if (!realtime) {
    _task = CountDownUncovered(_owner, seconds, _covered, _coverChanged, std::move(call));
    return;
  }
  _task = _owner.AfterRealtime(seconds, std::move(call));
}

ComputerPokerScene::ComputerPokerScene(Node node, int seatCount)
    : BaseGameScene(node),
      _seats(node, seatCount),
      _pot(Find("pot"), [this](int seat) { return _seats.GetAvatarTrans(seat); }),
      _cards(node, _seats),
      _buttons(Find("actionBar"), Find("raisePanel"),
               {.act = [this](Stud5Action action) { OnClickAction(action); },
                .openRaise = [this] { OnClickRaise(); },
                .confirmRaise = [this] { OnClickConfirmBet(); },
                .cancelRaise = [this] { OnClickCancelRaise(); },
                .restart = [this] { OnClickRestartNow(); }}) {
  _chipBetPanel.Dissmiss();
  _pot.Dismiss();
  // The settings open with the table, and the money shows a moment later. The players bet from
  // their own stacks at the table: there is no chip bar.
  _opening = {.beforeChips = 0.25,
              .beforeMoney = 0.2,
              .beforeOpen = 0,
              .buildsChips = false,
              .opensFirst = true};
  _buttons.RaisePanel().OnClose([this] { OnRaisePanelShown(false); });
  ApplyTiming(1);
  // A free refill comes through the bus, not through the engine.
  Listen(MessengerDefine::RequestGetMoneyAfterWatchAds,
         [this] { OnRequestGetMoneyAfterWatchAds(); });
  // The page opens before the table has finished starting, which may still hand back chips the
  // player had set aside: the page is read afresh against the bankroll it then stands on. A
  // bankroll chosen later fits the stake that the page holds, leaving what the player has slid
  // there; one chosen during a hand waits for its end.
  Listen(MessengerDefine::OnChangeBankroll, [this] {
    if (IsGamePlaying()) {
      _refitAfterHand = true;
      return;
    }
    RefitStake(!FinishInit());
  });
  _timer.WatchCover([this] { return GetNode().Get("covered").AsBool(); },
                    [this](bool covered, double left, double turn) {
                      if (turn >= LONGEST_RING) return;
                      if (covered) return _seats[HUMAN].FreezeTimeline();
                      _seats[HUMAN].ShowTimeline(left, turn, true);
                    });
}

void ComputerPokerScene::SetEngine(ComputerPokerServer& engine, BaseSettingPanel& settings) {
  _engine = &engine;
  SetController(engine, settings);
  // Between hands the table waits on its settings, whose start button deals.
  settings.SetStart([this] { OnStartGameClick(); });
  Pace({&_cards, &_seats});
}

bool ComputerPokerScene::AutoStarts() const {
  return Settings().AutoRebet();
}

CardIds ComputerPokerScene::BestCardsOf(const Stud5Player& player) const {
  return MakingCards(player.hand);
}

void ComputerPokerScene::OnOpened() {
  _chipBetPanel.Dissmiss();
  FitStakeToBankroll();
}

void ComputerPokerScene::FitStakeToBankroll() {
  const bool fits = RefitStake(true);
  // The page opens first, so that an offer of chips stands over it.
  Settings().Show();
  if (fits) return;
  // Chips set aside come back as the start finishes, and may cover the stake: the offer waits.
  const UserController& wallet = UserController::GetInstance();
  if (!FinishInit() && wallet.Money() > wallet.BankRoll()) {
    _offerWaitsForStart = true;
  } else {
    OfferRefill();
  }
}

void ComputerPokerScene::OnStartFinished() {
  if (std::exchange(_offerWaitsForStart, false) && !IsGamePlaying() && !_stakeFits) OfferRefill();
}

bool ComputerPokerScene::RefitStake(bool afresh) {
  _refitAfterHand = false;
  _stakeFits = FitStake(afresh);
  Settings().ShowStoredOptions();
  return _stakeFits;
}

void ComputerPokerScene::OfferRefillWhenShort() {
  if (UserController::GetInstance().BankRoll() < Stake()) OfferRefill();
}

void ComputerPokerScene::OfferRefill() {
  DialogManager::Show("Not Enough Money, watch ads to receive some?",
                      GameSetting::DEFAULT_TIME_AUTO_HIDE_DIALOG, [this] {
                        AdsManager::GetInstance().CheckAndShowInterstitialAdsNotEnoughMoney();
                        RequestRefill(Random::Range(1, 20));
                      });
}

void ComputerPokerScene::ApplyOptions() {
  if (!IsGamePlaying()) ApplyTiming(_speed);
}

void ComputerPokerScene::OnSettingsClosed() {
  if (_notice.OnClosed(IsGamePlaying(), HandChoices())) {
    DialogManager::ShowChangeTakeEffectNextHand();
  }
}

void ComputerPokerScene::OnSettingsConfirmed() {
  const bool playing = IsGamePlaying();
  _notice.OnClosed(playing, HandChoices());
  if (playing) return DialogManager::ShowChangeTakeEffectNextHand();
  OnStartGameClick();
}

void ComputerPokerScene::ApplyTiming(double speed) {
  const Stud5Constant normal = NormalTiming();
  _constant = normal.Scaled(speed);
  // The cards follow the table's speed by themselves.
  _cards.SetTimeConstant(normal.timeCardMove, normal.timeCardShowUp,
                         normal.timeWaitBetweenEachCardDeal);
  _pot.SetSpeed(_constant.timeShowChipPot, _constant.maxDelayBetweenChipShowPot,
                _constant.easeTypeChipPot);
  _pot.SetSpeedPotItem(_constant.timePotMoneyItemMoveFromPotToSeat);
  _pot.SetChipsFlyToShare(ChipsFlyToShare());
  _pot.SetShareShowsAmount(ShareShowsItsAmount());
  _seats.SetTiming(_constant, _pot.PotMoneyTrans());
  _buttons.SetSpeed(_constant.timeShowListActionButtons, _constant.timeHideListActionButtons);
  _buttons.RaisePanel().SetSpeed(_constant.timeShowRaisePanel, _constant.timeHideRaisePanel);
}

void ComputerPokerScene::Follow(Task step) {
  _step.Stop();
  _step = std::move(step);
}

void ComputerPokerScene::HandleRanking() {
  _ranking.Stop();
  _ranking = AnimRanking();
}

Sequence ComputerPokerScene::AnimRanking() {
  while (_engine->GetAwaiting() == ComputerPokerServer::Awaiting::Ranking) {
    co_await NextFrame();
    _engine->Continue();
  }
}

void ComputerPokerScene::OnStartGameClick() {
  if (IsGamePlaying() || _engine->IsGamePlaying()) return;
  _buttons.Dismiss(true);
  _step.Stop();
  _cards.ResetTable();
  _seats.HideAll();
  _pot.Dismiss();
  ApplyTiming(_speed);
  _notice.Dealt(HandChoices());
  // A hand that the bankroll cannot cover never begins: the page stays, under the offer of chips.
  if (UserController::GetInstance().BankRoll() < LeastToStart()) Settings().Show();
  if (!CanAfford(LeastToStart()) || !RequestStart()) return Settings().Show();
  Settings().Close();
  // A hand counts from its deal, so that no result nor fold ever outnumbers the hands.
  Reporter().ReportRound(0, 1);
  _roundsAtDeal = Reporter().Get(Stats::ROUND);
  _handCounted = false;
  _humanWon = false;
  _roundCurrentRaise = 0;
  _roundLastRaise = 0;
  SoundManager::PlayStartGameSound();
  UpdateBettingUI();
}

void ComputerPokerScene::ShowSeats(const std::vector<Stud5Player>& players) {
  _seats.UpdateAllSeat(players);
}

void ComputerPokerScene::MarkSeats() {
  for (const Stud5Player& player : _engine->GetListPlayer()) {
    Stud5Seat& seat = _seats[player.id];
    if (player.HasFolded()) {
      seat.ShowBlackMask();
    } else if (player.moneyLeft < 1) {
      seat.ShowAllin();
    }
  }
}

void ComputerPokerScene::RecordShownHand(const Stud5Player& player) const {
  if (player.id != HUMAN) return;
  UserController::GetInstance().LogHighestHand(player.hand.GetListCardID(), player.hand.HandRank(),
                                               _gameType);
  // The statistics count the royal flushes that he shows down.
  if (player.hand.HandRank() >= CardHandRank::ROYAL_FLUSH_RANK) Reporter().ReportRoyalFlush(0);
}

// The turns.

void ComputerPokerScene::HandleNextTurn(int seatPos, Stud5Actions possibleActions,
                                        Decimal lastRaise, Decimal currentRaise,
                                        double turnDuration) {
  _roundLastRaise = lastRaise;
  _roundCurrentRaise = currentRaise;
  for (int seat = 0; seat < _seats.SeatCount(); ++seat) _seats[seat].DismissTimeline();
  // Every seat's ring runs over the whole turn, a computer's as the human's.
  _seats[seatPos].ShowTimeline(turnDuration, turnDuration);
  if (seatPos != HUMAN) return _engine->RequestEmoticonPreComAction(seatPos);
  SoundManager::PlayMyTurnSound();
  _buttons.ShowButton(std::move(possibleActions));
}

void ComputerPokerScene::OnClickAction(Stud5Action action) {
  _buttons.Dismiss(true);
  switch (action) {
    case FOLD:
      _engine->RequestFold(HUMAN);
      break;
    case CHECK:
      _engine->RequestCheck(HUMAN);
      break;
    case CALL:
      _engine->RequestCall(HUMAN, _roundCurrentRaise);
      break;
    case ALL_IN:
      _engine->RequestAllIn(HUMAN);
      break;
    default:
      break;
  }
}

void ComputerPokerScene::OnClickRaise() {
  // Within what the human may bring his round to, which never passes what he has.
  const ComputerPokerServer::RaiseBounds bounds = _engine->GetRaiseBounds(HUMAN);
  _buttons.ShowConfirmRaise();
  OnRaisePanelShown(true);
  const Decimal least = _roundLastRaise + _roundCurrentRaise;
  // A share of the pot is offered against what the human holds, not against the slider's most,
  // which a limit on the pot may bring down to the pot itself.
  _buttons.RaisePanel().Show(least > 0 ? bounds.min : Decimal(), bounds.max,
                             _engine->GetCurrentPotMoney(), _engine->GetStake(),
                             UserController::GetInstance().BankRoll(), RaiseSteps());
}

void ComputerPokerScene::OnClickConfirmBet() {
  const Decimal amount = _buttons.RaisePanel().GetCurrentRaiseValue();
  _buttons.Dismiss(true);
  const bool taken = _roundLastRaise == 0 ? _engine->RequestBet(HUMAN, amount)
                                          : _engine->RequestRaise(HUMAN, amount);
  if (!taken) _buttons.ShowLastButtons();
}

void ComputerPokerScene::OnClickCancelRaise() {
  _buttons.RaisePanel().Dismiss();
  _buttons.ShowLastButtons();
}

void ComputerPokerScene::HandleActionResponse(int playerID, Decimal stackAmount,
                                              Decimal remainStack, Stud5Action action) {
  if (playerID == HUMAN && action == FOLD) {
    KeepHandOnRecord();
    Reporter().ReportFold(0);
  }
  if ((action == RAISE || action == ALL_IN) && stackAmount > _roundCurrentRaise) {
    _roundCurrentRaise = stackAmount;
  }
  Follow(AnimActionResponse(playerID, stackAmount, remainStack, action));
}

Sequence ComputerPokerScene::AnimActionResponse(int playerID, Decimal stackAmount,
                                                Decimal remainStack, Stud5Action action) {
  _buttons.Dismiss(true);
  Stud5Seat& seat = _seats[playerID];
  seat.DismissTimeline();
  seat.UpdateStackLeft(remainStack);
  seat.ShowAction(action, stackAmount);
  if (playerID != HUMAN) {
    _engine->RequestEmoticonPosComAction(playerID, action);
  } else {
    UpdateBettingUI();
    _engine->RequestComEmoticonPostPlayerAction(action);
    if (action == FOLD && OffersRestartOnFold()) _buttons.ShowReStartGameButton();
  }
  co_await Wait(_constant.timeFadeInShowActionItem + 1.3 * _constant.timeFadeOutShowActionItem);
  if (action == FOLD) {
    co_await Beat(0.39);
    _cards.FoldCardAtSeat(playerID);
    seat.ShowFoldEffect();
    co_await Wait(_constant.timePotMoneyItemMoveFromSeatToPot);
    if (ShowsPotAfterFold()) _pot.UpdateMoney(_engine->GetPotMoney(), true);
  }
  if (action == ALL_IN) seat.ShowAllin();
  if (ShowsBetsInPot()) _pot.UpdateMoney(_engine->GetCurrentPotMoney(), true);
  _engine->HandleNextTurn();
}

void ComputerPokerScene::HandleConcludeRound(Stud5PotPlayer returnStackPlayer, Decimal potMoney,
                                             std::vector<int> listPlayingPlayer) {
  Follow(AnimConcludeRound(returnStackPlayer, potMoney, std::move(listPlayingPlayer)));
}

Sequence ComputerPokerScene::AnimConcludeRound(Stud5PotPlayer returnStackPlayer, Decimal potMoney,
                                               std::vector<int> listPlayingPlayer) {
  co_await Wait(_constant.timeDelayConcludeRoundForLastPlayerActionUpdated);
  _buttons.Dismiss(false);
  for (int seat = 0; seat < _seats.SeatCount(); ++seat) _seats[seat].DismissTimeline();
  if (returnStackPlayer.id >= 0) {
    // What nobody could match goes back before the rest flies in.
    Stud5Seat& seat = _seats[returnStackPlayer.id];
    seat.UpdateStackLeft(_engine->GetPlayer(returnStackPlayer.id).moneyLeft);
    seat.UpdatePlayerActionMoneyItem(-returnStackPlayer.stack, true);
    if (returnStackPlayer.id == HUMAN) UpdateBettingUI();
    co_await Wait(_constant.timeAnimReturnStack + 0.5 * _speed);
  }
  // The players still in send their badges in, a check's too; a folded seat's badge is cleared
  // where it lies, and a seat that had nothing left to bet this round has none to send.
  for (const int seat : listPlayingPlayer) {
    if (_seats[seat].ShowsActionItem()) _seats[seat].MoveActionItemToPot();
  }
  co_await Wait(_constant.timePotMoneyItemMoveFromSeatToPot + _constant.timeFadeOutShowActionItem);
  _pot.UpdateMoney(potMoney, true);
  _seats.DismissAllEffect();
  _seats.ResetAllActionItem();
  MarkSeats();
  co_await Beat(1);
  _engine->RequestNextRound();
}

// The end of a hand.

void ComputerPokerScene::HandleEndGame(std::vector<Stud5Pot> listPotWin, bool isAllFold) {
  Follow(AnimEndGame(std::move(listPotWin), isAllFold));
}

void ComputerPokerScene::ShowHighestCard(int seat) {
  _cards.AnimShowcase(seat, BestCardsOf(_engine->GetPlayer(seat)), Showcase());
}

Sequence ComputerPokerScene::AwaitRunOutLook(double streetBegan) {
  const double took = Clock::Time() - streetBegan;
  const double late = std::ceil(took / RUN_OUT_LOOK - 1e-6) * RUN_OUT_LOOK - took;
  if (late > 1e-6) co_await Wait(late);
}

Sequence ComputerPokerScene::LiftWinner(int seat) {
  constexpr double GROWTH_TIME = 0.25;
  _cards.RestoreGrownCards();
  co_await _seats.ShowWinPlayer(seat);
  const double growth = GetNode().Get("winnerCardGrowth").AsDouble();
  if (growth != 1) _cards.GrowSeatCards(seat, growth, GROWTH_TIME * _speed);
}

Sequence ComputerPokerScene::AnimShowPotWinner(Stud5Pot pot) {
  // The table dims around the winner while the cards are looked at; the other hands shown down
  // keep their look.
  LiftWinner(pot.winPlayerID);
  co_await Beat(0.5);
  // The cards light on their own while the table waits.
  ShowHighestCard(pot.winPlayerID);
  co_await Beat(2.05);
}

Sequence ComputerPokerScene::AnimEndGame(std::vector<Stud5Pot> listPotWin, bool isAllFold) {
  _buttons.Dismiss(true);
  for (int seat = 0; seat < _seats.SeatCount(); ++seat) _seats[seat].DismissTimeline();
  // Bets of a round that ended by folds are still beside their seats.
  Decimal total;
  for (const Stud5Pot& pot : listPotWin) total += pot.GetWinPlayer().stack;
  bool flew = false;
  for (int seat = 0; seat < _seats.SeatCount(); ++seat) {
    // A badge that has flown already, such as an ante's, keeps its amount but stays in the pot.
    if (!_seats[seat].ShowsActionItem() || _seats[seat].ActionAmount() <= 0) continue;
    _seats[seat].MoveActionItemToPot();
    flew = true;
  }
  if (flew) {
    co_await Wait(_constant.timeFadeOutShowActionItem +
                  _constant.timePotMoneyItemMoveFromSeatToPot);
  }
  _pot.UpdateMoney(total, true);
  const bool shown = !isAllFold && ShowsWinnerBeforePayout();
  const bool eachWinner = shown && ShowsEachPotWinner();
  if (shown && !eachWinner && !listPotWin.empty()) {
    co_await AnimShowPotWinner(listPotWin.front());
  }
  bool paying = false;
  for (const Stud5Pot& pot : listPotWin) {
    if (eachWinner) co_await AnimShowPotWinner(pot);
    // The human's bets are in the pot: they leave the Bet panel as its chips set off to a winner.
    if (!std::exchange(paying, true)) TakeHandOffBetPanel();
    const int winner = pot.winPlayerID;
    const Decimal amount = pot.GetWinPlayer().stack;
    if (winner == HUMAN) {
      if (CountsPotsAsBiggestWins()) Reporter().ReportBiggestWin(amount, 0);
      _humanWon = true;
    }
    _pot.MoveMoneyFromPotToSeat(amount, winner);
    co_await Wait(_constant.timePotMoneyItemMoveFromPotToSeat + 1);
    _seats[winner].AnimEatMoneyWin();
    _seats[winner].UpdateStackLeft(_engine->GetPlayer(winner).moneyLeft);
    if (winner == HUMAN) ReleaseBalance();
    co_await Wait(_constant.timeDelayBetweenPotWin);
  }
  CountHand();
  co_await Beat(2);
  _seats.HideBlackMask();
  if (PausesBetweenHands()) co_return _buttons.ShowReStartGameButton();
  co_await AnimClearTable();
  co_await AnimGoOn(HandAutoStartDelay());
}

void ComputerPokerScene::TakeHandOffBetPanel() {
  // The engine has paid every share already: the balance takes the human's as it reaches him.
  HoldBalance();
  for (const SpotId spot : GetRound().Spots()) TakeOffPanel(spot);
}

void ComputerPokerScene::CountHand() {
  if (_handCounted) return;
  _handCounted = true;
  KeepHandOnRecord();
  // A pot or a half of one taken wins the hand, even where his own chips were most of it. The
  // seats and the pot tell the result: no banner follows them.
  _humanWon ? Reporter().ReportWin(0, 1) : Reporter().ReportLose(0, 1);
}

void ComputerPokerScene::KeepHandOnRecord() {
  // The statistics wiped while the hand was played have lost its deal: it counts again.
  if (Reporter().Get(Stats::ROUND) >= _roundsAtDeal) return;
  Reporter().ReportRound(0, 1);
  _roundsAtDeal = Reporter().Get(Stats::ROUND);
}

Sequence ComputerPokerScene::AnimClearTable() {
  _buttons.Dismiss(true);
  // The seats are cleared one after another while the cards fly in.
  const double sweepTime = _cards.SweepTime();
  Sequence sweep = _cards.MoveAllCardToPot();
  const std::vector<Stud5Player> players = _engine->GetListPlayer();
  for (const Stud5Player& player : players) {
    _seats[player.id].DismissAllEffect();
    co_await Wait(sweepTime / static_cast<double>(players.size()));
  }
  co_await sweep;
  _seats.HideAll();
  _pot.Dismiss();
  OnTableCleared();
  // The hand is over once its table is clear, a paused one too: its advert or the rate prompt
  // comes now, and the settings deal again.
  if (IsGamePlaying()) EndRound();
}

Sequence ComputerPokerScene::AnimGoOn(double autoStartDelay) {
  // Nothing of the hand's buttons stays under the settings, nor for the next hand.
  _buttons.DismissRestartButton();
  if (_refitAfterHand) RefitStake(false);
  if (!AutoStarts()) {
    Settings().Show();
    co_return OfferRefillWhenShort();
  }
  if (autoStartDelay > 0) co_await WaitRealtime(autoStartDelay);
  OnStartGameClick();
}

void ComputerPokerScene::OnClickRestartNow() {
  _step.Stop();
  if (_engine->IsGamePlaying()) _engine->RequestStopGame();
  // Only a hand given up before its payout is lost here; one that was paid is counted already.
  CountHand();
  Follow(AnimStopNow());
}

Sequence ComputerPokerScene::AnimStopNow() {
  _buttons.DismissRestartButton();
  // A hand given up during its payout lets its dimmer go before the cards are swept.
  _seats.HideBlackMask();
  co_await AnimClearTable();
  co_await AnimGoOn(AUTO_START_DELAY);
}

void ComputerPokerScene::HandleOnEmoticon(int seatPos, EmoticonType type) {
  if (ShowsStickers()) _seats[seatPos].ShowEmoticon(type);
}

void ComputerPokerScene::OnRequestGetMoneyAfterWatchAds() {
  // During the payout the refill joins the balance at once; the human's share follows it there.
  ShowCreditWhileHeld();
  UpdateBettingUI();
  if (IsGamePlaying()) {
    _seats[HUMAN].UpdateStackLeft(UserController::GetInstance().BankRoll());
  } else {
    FitStakeToBankroll();
  }
}

}  // namespace quenby
