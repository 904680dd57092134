/*
 * Runs what the tables share: the opening, the start and end of a hand, and money panels that keep
 * pace with what the player has seen. The round moves the bankroll at once, and RefreshMoney hides
 * results that are not shown yet; UpdateBettingUI starts it unless one is already running.
 * MarkShown, TakeOffPanel and the balance hold steer what the panels give away. OnStart sets off
 * AnimOpening and two timers, and uses the jackpot panel that SetController stored. OnRoundBegun
 * and EndRound bracket a hand with _isGamePlaying, and options changed in between may wait for its
 * end.
 */
#include "table/scene/base_game_scene.h"

#include <algorithm>
#include <utility>

#include "app/catalogue/game_catalogue.h"
#include "app/constants/messenger_define.h"
#include "app/dialogs/dialog_manager.h"
#include "app/info/rate_panel.h"
#include "app/ports/ports.h"
#include "app/sound/sound_manager.h"
#include "app/store/my_player_data_saver.h"
#include "app/wallet/advert_reward.h"
#include "app/wallet/bankroll_setting_panel.h"
#include "cards/card_hand_ranker.h"
#include "engine/core/log.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/anal_manager.h"
#include "services/cloud/remote_config.h"
#include "stats/panels/stats_button.h"
#include "stats/stat_controller.h"
#include "table/chips/base_chip_controller.h"
#include "table/higher_hand/higher_hand_rank_panel.h"
#include "table/jackpot/base_jackpot_panel_controller.h"
#include "table/rules/better_hands.h"
#include "table/rules/poker_bonuses.h"
#include "table/settings/base_setting_panel.h"

namespace quenby {
namespace {

// Looks the scene up at each call and keeps no reference to it. With no scene it answers with
// speed 1, variant 0 and no reward.
class OpenTable : public TablePort {
 public:
  double GetGameSpeed() override {
    return BaseGameScene::Instance ? BaseGameScene::Instance->GetGameSpeed() : 1;
  }
  int GetGameVariant() override {
    return BaseGameScene::Instance ? BaseGameScene::Instance->GetGameVariant() : 0;
  }
  std::optional<Decimal> GetAdvertReward() override {
    if (!BaseGameScene::Instance) return std::nullopt;
    return BaseGameScene::Instance->AdvertReward();
  }
};

}  // namespace

BaseGameScene::BaseGameScene(Node node)
    : View(node),
      _gameType(Utility::GetCurrentGameType()),
      _speedPanel(Find("speedPanel"), _gameType, [this] { OnSpeedPanelValueChanged(); }) {
  Instance = this;
  TablePort::Plug(std::make_unique<OpenTable>());
  UserController::GetInstance().UpdateMoney();
  AnalManager::GetInstance().LogSessionStart();
  // The casino asks for its adverts by its own name, at the table it opens on.
  if (Utility::IsQuenbyApp() && _gameType == GameType::MORVANE) {
    AdsManager::SetAdsId(GameType::QUENBY);
  }
}

BaseGameScene::~BaseGameScene() {
  AnalManager::GetInstance().LogSessionEnd();
}

int BaseGameScene::GetGameVariant() const {
  return _baseSettingPanel ? _baseSettingPanel->GameVariant() : 0;
}

void BaseGameScene::SetServer(BaseGameServer& server) {
  _baseServer = &server;
  server.SetRoundListener(this);
}

// The chips, jackpot panel and cards may be null, but a jackpot panel needs the other two. The
// settings get hooks into this scene, so that they can ask whether a hand is on and report
// changes.
void BaseGameScene::SetController(BaseGameServer& server, BaseSettingPanel& settings,
                                  BaseChipController* chips,
                                  BaseJackpotPanelController* jackpotPanel,
                                  BaseCardController* cards) {
  SetServer(server);
  _baseSettingPanel = &settings;
  _baseChipController = chips;
  _baseJackPotPanel = jackpotPanel;
  _baseCardController = cards;
  Expect(!jackpotPanel || (chips && cards), "a jackpot needs the table's chips and cards");
  settings.SetHooks({.isGamePlaying = [this] { return _isGamePlaying; },
                     .onChange = [this] { OnOptionsChanged(); },
                     .onVariantChange = [this] { ExecuteChangeVariant(); },
                     .onDismiss = [this] { OnSettingsClosed(); }});
  OnClick("settings", [&settings] { settings.Show(); });
  Find("stats").Attach<StatsButton>(settings.VariantNames());
  if (chips) Pace({chips});
}

void BaseGameScene::Pace(std::initializer_list<BaseUiController*> views) {
  _pacedViews.insert(_pacedViews.end(), views);
}

std::optional<double> BaseGameScene::PaceOf(const Node& node) const {
  for (const BaseUiController* view : _pacedViews) {
    if (view->GetNode() == node) return view->Speed();
  }
  return std::nullopt;
}

void BaseGameScene::Unpace(BaseUiController& view) {
  std::erase(_pacedViews, &view);
}

// The flag makes EndRound leave the speed panel open after a hand.
void BaseGameScene::KeepSpeedInReach() {
  _speedAlwaysInReach = true;
  _speedPanel.Show();
}

void BaseGameScene::OnStart() {
  // A table that opens before its chips are built shows its chip bar empty meanwhile.
  if (_opening.buildsChips) _chipBetPanel.AwaitBuild();
  AddCommonListeners();
  if (_baseJackPotPanel) _baseJackPotPanel->Init();
  OnSpeedPanelValueChanged();
  // When the variant is to wait for the first frames, only its look is shown here, and AnimOpening
  // applies it with the options later.
  _opening.variantAfterFirstFrames ? ShowVariantLook() : ApplyVariantAndOptions();
  AfterRealtime(0.3, [this] { CheckConfig(); });
  // This timer, the config check and AnimOpening run side by side, so none of them may count on
  // another having finished.
  AfterRealtime(0.71, [this] { FinishStart(); });
  AnimOpening();
}

void BaseGameScene::AddCommonListeners() {
  using namespace MessengerDefine;
  // The last event is qualified because the scene has a method of the same name, which would be
  // found first. That method pays the reward and then broadcasts the event; this listener only
  // refreshes the panels, so nothing is paid twice.
  for (const Event<> event :
       {OnUserMoneyChange, OnChangeBankroll, MessengerDefine::RequestGetMoneyAfterWatchAds}) {
    Listen(event, [this] { UpdateBettingUI(true); });
  }
  Listen(WatchAdsReceiveMoney, [this] {
    AdsManager::GetInstance().CheckAndShowInterstitialAdsNotEnoughMoney();
    RequestGetMoneyAfterWatchAds();
  });
  Listen(OnFinishWatchRewarded, [this] {
    // A rewarded advert ends outside the table's own flow, so it leaves a mark in the log.
    Log::Error("OnFinishWatchRewarded");
    RequestGetMoneyAfterWatchAds();
  });
  Listen(ChipBetClick, [this](Decimal chip) { OnChipBetClick(chip); });
  Listen(HigherHandRankPanelWatchResult, [this](bool accepted) {
    if (accepted) return OnSuccessWatchAdsHigherHandRankPanel();
    DialogManager::Show("You canceled", GameSetting::DEFAULT_TIME_AUTO_HIDE_DIALOG);
  });
}

// Plays the opening in steps that _opening switches and times: the first frames, the variant, the
// chips, the money, then the table itself. OnOpened runs once, either early or after the money,
// and the trail is marked at the one point that its setting names.
Sequence BaseGameScene::AnimOpening() {
  using enum Opening::Trail;
  // The chip bar stays out of sight until its chips are built, and at a table that builds none,
  // until the table itself brings it.
  _chipBetPanel.Dissmiss();
  // A pause of none takes no frame: what follows it comes in the same frame.
  for (int frame = 0; frame < _opening.framesFirst; ++frame) co_await NextFrame();
  if (_opening.variantAfterFirstFrames) ApplyVariantAndOptions();
  if (_opening.opensFirst) OnOpened();
  if (_opening.trail == AtStart) MarkOpeningTrail();
  for (int frame = 0; frame < _opening.framesAfterOpening; ++frame) co_await NextFrame();
  if (_opening.beforeChips > 0) co_await Wait(_opening.beforeChips);
  if (_opening.buildsChips) {
    _chipBetPanel.Show();
    _chipBetPanel.InitListChipBet();
  }
  if (_opening.trail == WithChips) MarkOpeningTrail();
  if (_opening.clocksBeforeMoney) AnalManager::GetInstance().LogRoundStart();
  if (_opening.beforeMoney > 0) co_await Wait(_opening.beforeMoney);
  UpdateBettingUI();
  _isMoneyShown = true;
  if (_opening.trail == WithMoney) MarkOpeningTrail();
  if (_opening.beforeOpen > 0) co_await Wait(_opening.beforeOpen);
  if (!_opening.opensFirst) OnOpened();
  // The round start was already logged before the money in this case, so leaving here keeps it
  // from being logged twice.
  if (_opening.clocksBeforeMoney) co_return;
  if (_opening.beforeClock > 0) co_await Wait(_opening.beforeClock);
  AnalManager::GetInstance().LogRoundStart();
}

void BaseGameScene::ApplyVariantAndOptions() {
  ExecuteChangeVariant();
  ApplyOptions();
}

// Betting that has already moved past the first spot keeps the trail where it put it.
void BaseGameScene::MarkOpeningTrail() {
  if (std::exchange(_isTrailPlaced, true)) return;
  MarkOpeningSpot();
}

Sequence BaseGameScene::CheckConfig() {
  // Nothing below runs until the version check is over, so HaveNewConfig is read after it.
  co_await RemoteConfig::CheckConfigVersion(*this);
  _menus.OnConfigChecked();
  if (Utility::IsQuenbyApp()) RemoteConfig::CheckShowUltimatePokerQuenby(*this);
  if (GameSetting::HaveNewConfig) AdsManager::GetInstance().CheckConfig();
}

void BaseGameScene::FinishStart() {
  BankrollSettingPanel::CheckAndShow();
  SoundManager::PlayStartGameSound();
  if (Utility::IsQuenbyApp() && _gameType != GameType::MORVANE) {
    UserController::GetInstance().SetDidPlayOtherGame();
  }
  // Set before the hook, so that code run from OnStartFinished already finds the start complete.
  _finishInit = true;
  OnStartFinished();
}

void BaseGameScene::OnSpeedPanelValueChanged() {
  // The new speed reaches the paced views before OnSpeedChanged runs, so the hook can rely on them
  // being up to date.
  _speed = GetGameSpeed();
  for (BaseUiController* view : _pacedViews) view->SetSpeed(_speed);
  OnSpeedChanged();
}

void BaseGameScene::OnOptionsChanged() {
  // A jackpot switched off before the hand is dealt takes nothing from it.
  if (JackpotBetDue() == 0) WithdrawJackpotBetAhead();
  // Options that must wait are only marked here. ApplyWaitingChanges calls this method again after
  // the hand, when _isGamePlaying is false and they go through.
  _optionsAreWaiting = _isGamePlaying && HoldsOptions();
  if (!_optionsAreWaiting) ApplyOptions();
}

Decimal BaseGameScene::AdvertReward() const {
  return GetWatchAdsMoney();
}

void BaseGameScene::RequestGetMoneyAfterWatchAds() {
  UserController& user = UserController::GetInstance();
  // Read once, so that the credit, the report and the free-chip total agree on the amount. The
  // credit goes to the user and not to the round, so the hand's net is untouched.
  const Decimal amount = AdvertReward();
  user.Credit(amount);
  StatController::ReportChipFromAds(_gameType, GetGameVariant(), amount);
  user.SetChipFromFreeBankroll(user.ChipFromFreeBankroll() + amount);
  Messenger::Broadcast(MessengerDefine::RequestGetMoneyAfterWatchAds);
}

// Chips laid but not yet staked count at all times; the round's stakes join them only during a
// hand, since its ledger can still be read afterwards.
Decimal BaseGameScene::GetTotalBet() const {
  Decimal total = GetLaidBet();
  if (!_isGamePlaying) return total;
  for (const SpotId spot : GetRound().Spots()) total += StakeOnPanel(spot);
  return total;
}

// What a spot adds to the bet panel. A stake leaves the panel once its result is shown, unless the
// spot is held or kept there. A dropped spot counts 0 even when it is held, and so does a charge,
// which was never the player's bet.
Decimal BaseGameScene::StakeOnPanel(SpotId spot) const {
  const Round::Bet bet = GetRound()[spot];
  if (!_isGamePlaying || bet.charged || _droppedFromPanel.contains(spot)) return 0;
  const bool held = _heldOnPanel.contains(spot) || _keptOnPanel.contains(spot);
  return _shownSpots.contains(spot) && !held ? 0 : bet.stake;
}

bool BaseGameScene::CanAfford(Decimal amount, bool namesShortfall) {
  const Decimal bankroll = UserController::GetInstance().BankRoll();
  // For 100 against a bankroll of 70, the box names 30 when it is to name the shortfall and 100
  // otherwise.
  return CanAffordNaming(amount, namesShortfall ? amount - bankroll : amount);
}

bool BaseGameScene::CanAffordNaming(Decimal amount, Decimal named) {
  const Decimal bankroll = UserController::GetInstance().BankRoll();
  // Stored for accepted amounts too, where it is 0 or less, so an old refusal does not linger.
  // LastRefusalPastAnyRefill compares it with the largest advert reward.
  _lastShortfall = amount - bankroll;
  if (amount <= bankroll) return true;
  // A refill's chips reach the money views with the box's OK.
  DialogManager::ShowNotEnoughMoney(named);
  return false;
}

bool BaseGameScene::LastRefusalPastAnyRefill() const {
  return _lastShortfall > GetMaxWatchAdsMoney();
}

void BaseGameScene::UpdateBettingUI(bool willScrollChipBetPanel) {
  // A wish to scroll is kept until the refresh uses it, so a later call without one in the same
  // frame does not cancel it.
  _willScrollChips |= willScrollChipBetPanel;
  if (!_refresh.IsRunning()) _refresh = RefreshMoney();
}

// Once a frame at most, so that the panels never count through a state that is half made.
Sequence BaseGameScene::RefreshMoney() {
  co_await EndOfFrame();
  // Returns are in the bankroll as soon as a bet settles, so those not yet shown are taken off
  // again. From 1000, a bet of 10 that wins 10 leaves 1010 in the bankroll; the panel shows 990
  // until the spot is marked shown. A charge works the other way: 25 is already gone from the
  // bankroll and is added back until then.
  Decimal unshown, unshownCharges;
  for (const JackpotWin& win : _jackpotWins) unshown += win.money;
  for (const SpotId spot : GetRound().Spots()) {
    if (!_isGamePlaying || _shownSpots.contains(spot)) continue;
    const Round::Bet bet = GetRound()[spot];
    unshown += bet.returned;
    if (bet.charged) unshownCharges += bet.stake;
  }
  // A charge lay on no spot of the player's, so it leaves the balance only once it is shown.
  Decimal balance = UserController::GetInstance().BankRoll() - GetLaidBet() + unshownCharges -
                    JackpotBetShownAhead();
  // The player may have put a win aside, by choosing a smaller bankroll, before it is shown.
  balance -= std::min(unshown, std::max(balance, Decimal()));
  // A hold freezes only this panel; the bet panel and the chips still follow the current figures.
  if (!_balanceHeld) _userMoneyPanel.UpdateMoneyValue(balance);
  if (_betHiddenWhenNone) {
    UserBetPanel(_currentBetMoneyPanel).Show(GetTotalBet());
  } else {
    _currentBetMoneyPanel.UpdateMoneyValue(GetTotalBet());
  }
  if (_betHiddenInHand && _isGamePlaying) _currentBetMoneyPanel.Dismiss();
  _chipBetPanel.UpdateChipBetAvailStatus(balance, std::exchange(_willScrollChips, false));
}

void BaseGameScene::HoldBalance() {
  _balanceHeld = true;
  _bankrollWhenHeld = UserController::GetInstance().BankRoll();
}

void BaseGameScene::ShowCreditWhileHeld() {
  if (!_balanceHeld) return;
  const Decimal bankroll = UserController::GetInstance().BankRoll();
  // The mark moves up with each call, so a credit is shown once. Held at 500, a bankroll of 530
  // adds 30 to the panel, and a later 550 adds only 20. A fall moves the mark as well but shows
  // nothing.
  const Decimal credit = bankroll - std::exchange(_bankrollWhenHeld, bankroll);
  if (credit > 0) _userMoneyPanel.Inc(credit);
}

void BaseGameScene::ReleaseBalance() {
  // Without a hold there is nothing to catch up on, so no refresh is asked for.
  if (!std::exchange(_balanceHeld, false)) return;
  UpdateBettingUI();
}

void BaseGameScene::MarkShown(SpotId spot) {
  // Only the first mark of a spot in a hand asks for a refresh.
  if (_shownSpots.insert(spot).second) UpdateBettingUI();
}

void BaseGameScene::DropFromPanel(SpotId spot) {
  TakeOffPanel(spot);
  MarkShown(spot);
}

// Takes the stake off the bet panel while its return stays hidden from the balance. DropFromPanel
// does both at once.
void BaseGameScene::TakeOffPanel(SpotId spot) {
  _droppedFromPanel.insert(spot);
  UpdateBettingUI();
}

void BaseGameScene::OnRoundBegun() {
  Expect(!_isGamePlaying, "a hand began before the last one had ended");
  // Set before BetJackPot and the refresh, because the panel figures count the round's stakes only
  // while a hand is on. The marks of the last hand are cleared first for the same reason: a spot
  // still marked as shown would give away its new result.
  _isGamePlaying = true;
  _tookJackpotBet = false;
  _shownSpots.clear();
  _droppedFromPanel.clear();
  _keptOnPanel.clear();
  _speedPanel.Show();
  BetJackPot();
  UpdateBettingUI();
  AfterRealtime(0, MyPlayerDataSaver::Save);
}

Sequence BaseGameScene::ShowCanHaveHigherHandPanel(CardIds listCard, CardIds listCardLeft) {
  const auto [winMoney, loseMoney] = _baseServer->GetHigherHandRankWinMoney();
  // The panel is filled completely before it is shown.
  co_await HigherHandRankPanel::GetInstance().SetInfo(
      GetHaveHigherRankThanStraight(listCard, listCardLeft), winMoney, loseMoney,
      CardHandRanker::Sorted(listCard), listCardLeft);
  HigherHandRankPanel::GetInstance().Show();
}

void BaseGameScene::ReportHandPoker(const CardHand& hand) {
  // Values from the royal's base upwards are reported as a royal without asking the ranker for a
  // type.
  const bool isRoyal = hand.HandRank() >= CardHandRank::ROYAL_FLUSH_RANK;
  StatController::ReportPokerHand(
      _gameType, GetGameVariant(),
      isRoyal ? PokerHandType::RoyalFlush : CardHandRanker::FindHandTypeFromHand(hand));
}

void BaseGameScene::ReportHand3Card(const CardHand& hand) {
  using enum PokerHandType;
  // In the order of ThreeCardBonusWinType.
  static constexpr PokerHandType TYPES[] = {RoyalFlush, StraightFlush, ThreeOfKind, Straight,
                                            Flush,      OnePair,       Highcard};
  // The win type is the index: MiniRoyal at 0 is reported as a royal flush, and None at 6 as a
  // high card, so the list needs its seventh entry.
  StatController::ReportPokerHand(_gameType, GetGameVariant(),
                                  TYPES[static_cast<int>(GetThreeCardBonusWinType(hand))]);
}

void BaseGameScene::ReportFold() {
  StatController::ReportFoldedHand(_gameType, GetGameVariant());
}

void BaseGameScene::ShowAdsAfter(Decimal net) {
  // A hand that breaks even is no loss for the adverts and counts as a win for the rating panel.
  AdsManager::GetInstance().CheckAndShowInterstitialAds(net < 0);
  RequestShowRatePanel(net >= 0);
}

void BaseGameScene::RequestShowRatePanel(bool didWin) {
  // The counter rises after lost hands too, though only a win asks for the panel.
  RatePanel::IncreaseCounter();
  if (didWin) RatePanel::RequestShow();
}

// Closes the round, reports its net, and then brings the scene back to betting. A second call for
// the same hand returns false before anything is reported again.
bool BaseGameScene::EndRound(bool showAds, bool appliesChanges, bool logsRoundTime) {
  if (!Expect(_isGamePlaying, "a hand was ended twice")) return false;
  _baseServer->GetRound().Finish();
  const Decimal net = GetRound().Net();
  StatController::ReportWinLoseMoney(_gameType, GetGameVariant(), net);
  if (logsRoundTime) AnalManager::GetInstance().LogRoundEnd();
  if (showAds) ShowAdsAfter(net);
  // Must come before the waiting changes are applied, or OnOptionsChanged could take the hand as
  // still running and put the options off again.
  _isGamePlaying = false;
  _endedAHand = true;
  Expect(_jackpotWins.empty(), "a jackpot was won on cards that were never shown");
  // A win that was paid is out of the jackpot, shown or not.
  for (const JackpotWin& win : _jackpotWins) {
    if (!win.isTaken) _baseJackPotPanel->DoReward(win.money);
  }
  _jackpotWins.clear();
  if (!_speedAlwaysInReach) _speedPanel.Dissmiss();
  if (appliesChanges) ApplyWaitingChanges();
  // Cleared directly and not through ReleaseBalance, since the refresh on the next line is needed
  // whether or not the balance was held.
  _balanceHeld = false;
  UpdateBettingUI(true);
  return true;
}

void BaseGameScene::ApplyWaitingChanges() {
  // The variant comes before the options, the same order as in ApplyVariantAndOptions.
  if (_baseSettingPanel) _baseSettingPanel->CheckChangeGameVariant();
  if (_optionsAreWaiting) OnOptionsChanged();
}

}  // namespace quenby
