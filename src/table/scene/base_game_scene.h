// The base of every table's scene controller, on a TableFrame: the opening, the money panels, the
// speed, the jackpot, and the beginning and end of each hand.
#pragma once

#include <deque>
#include <initializer_list>
#include <optional>
#include <set>
#include <vector>

#include "app/catalogue/game_type.h"
#include "app/info/playing_panel.h"
#include "app/widgets/base_ui_controller.h"
#include "app/widgets/chip_bet_panel_controller.h"
#include "app/widgets/game_result_panel.h"
#include "app/widgets/speed_panel_controller.h"
#include "app/widgets/user_money_panel.h"
#include "cards/card_hand.h"
#include "table/rules/base_game_server.h"
#include "table/scene/table_menus.h"
#include "table/slot_machine/slot_machine_button.h"

namespace quenby {

class BaseCardController;
class BaseChipController;
class BaseJackpotPanelController;
class BaseSettingPanel;

class BaseGameScene : public View, private RoundListener {
 public:
  static inline Ref<BaseGameScene> Instance;

  ~BaseGameScene() override;

  // From the moment the engine begins a hand until EndRound.
  bool IsGamePlaying() const { return _isGamePlaying; }
  bool FinishInit() const { return _finishInit; }
  // Open for bets, with none laid: no hand is being played and the felt is bare.
  bool IsAtRest() const { return _finishInit && !_isGamePlaying && GetTotalBet() == 0; }
  // The factor on every wait.
  virtual double GetGameSpeed() const { return _speedPanel.SpeedFactor(); }
  // The factor the view on `node` was handed, where it follows the table's speed.
  std::optional<double> PaceOf(const Node& node) const;
  int GetGameVariant() const;
  // Chips that lie on the felt before the deal, and are still in the bankroll.
  virtual Decimal GetLaidBet() const { return 0; }
  // What RequestGetMoneyAfterWatchAds credits now, and so what every offer of an advert names.
  virtual Decimal AdvertReward() const;

 protected:
  explicit BaseGameScene(Node node);

  // For the table's constructor. A table with a jackpot has chips too, and the cards that win it.
  void SetController(BaseGameServer& server, BaseSettingPanel& settings,
                     BaseChipController* chips = nullptr,
                     BaseJackpotPanelController* jackpotPanel = nullptr,
                     BaseCardController* cards = nullptr);
  // In its place, for a table that answers the settings and statistics buttons itself.
  void SetServer(BaseGameServer& server);
  // These views follow the table's speed from now on.
  void Pace(std::initializer_list<BaseUiController*> views);
  // This one keeps its own pace, whatever the table's speed.
  void Unpace(BaseUiController& view);
  // The speed control shows from the opening and between hands too, not only during a hand.
  void KeepSpeedInReach();
  // A wait at the table's speed.
  Pause Beat(double seconds) const { return Wait(seconds * _speed); }

  // The table has finished opening and may take bets.
  virtual void OnOpened() = 0;
  // The opening marks the spot that betting will open on, where the table has a trail.
  virtual void MarkOpeningSpot() {}
  // The table's start has run its last step: any chips set aside have come back by now.
  virtual void OnStartFinished() {}
  // The opening's pauses, in plain seconds: before the chip bar is built, before the money shows,
  // and before the table opens. A table without a chip bar builds none.
  struct Opening {
    // Frames that pass before anything of the opening is done.
    int framesFirst = 0;
    // Frames that pass after a table that opens first has opened, or after the trail has marked
    // its spot at the start, before the chips' pause.
    int framesAfterOpening = 0;
    double beforeChips = 0.25;
    double beforeMoney = 0.2;
    double beforeOpen = 1.25;
    bool buildsChips = true;
    // The table takes bets as soon as it has applied its variant, and its chips and money follow
    // at their pauses.
    bool opensFirst = false;
    // The round clock starts as the chip bar is built, before the money shows.
    bool clocksBeforeMoney = false;
    // Otherwise it starts this long after the opening's last step, in plain seconds.
    double beforeClock = 0;
    // The variant and the options are applied once the first frames have passed, with a table
    // that opens first, rather than as the scene starts. The table shows the stored variant's
    // look meanwhile (`ShowVariantLook`).
    bool variantAfterFirstFrames = false;
    // When the trail first marks the spot that betting opens on: as betting opens, or ahead of
    // it, as the table starts, with the chip bar or with the money.
    enum class Trail { WithBetting, AtStart, WithChips, WithMoney };
    Trail trail = Trail::WithBetting;
  };
  Opening _opening;
  // The trail has been placed since the table opened: by the opening, or by betting that has gone
  // on ahead of it.
  bool _isTrailPlaced = false;
  // The opening has shown the money; before then a view that merely refreshes leaves it be.
  bool IsMoneyShown() const { return _isMoneyShown; }
  bool _isMoneyShown = false;
  // Whether betting that opened first leaves the trail to the opening's own step.
  bool TrailWaitsForOpening() const {
    return _opening.opensFirst && _opening.trail != Opening::Trail::WithBetting && !_isTrailPlaced;
  }
  // At the opening, and between hands when the player has chosen another variant.
  virtual void ExecuteChangeVariant() {}
  // What a table that applies its variant a few frames in shows of it from the first frame: its
  // name, spots and pay rows, so that nothing of another variant shows meanwhile.
  virtual void ShowVariantLook() {}
  // After that, and whenever an option changes, even during a hand: hand them to engine and views.
  virtual void ApplyOptions() {}
  // Whether a change now waits for the end of the hand, so that a bet which is already paid is
  // shown with the pay table that paid it.
  virtual bool HoldsOptions() const { return !GetRound().IsOpen(); }
  virtual void OnOptionsChanged();
  // The player has closed the settings.
  virtual void OnSettingsClosed() {}
  // The speed control has set a new speed, the paced views have it already.
  virtual void OnSpeedChanged() {}
  virtual void OnChipBetClick(Decimal) {}
  virtual void OnSuccessWatchAdsHigherHandRankPanel() {}
  virtual void RequestGetMoneyAfterWatchAds();

  // What the bet panel shows: the laid chips, and the hand's stakes whose result has not been
  // shown or that the panel holds.
  virtual Decimal GetTotalBet() const;
  // Whether the bankroll covers a debit. If not, the player is offered chips: the amount, or what
  // it lacks where `namesShortfall`.
  bool CanAfford(Decimal amount, bool namesShortfall = false);
  // The same, offering `named` where the bankroll falls short.
  bool CanAffordNaming(Decimal amount, Decimal named);
  // The last debit refused fell short by more than any refill or advert brings, so the player can
  // only go on with a smaller bet.
  bool LastRefusalPastAnyRefill() const;
  // Brings both money panels and the chip bar up to date at the end of this frame. The balance
  // holds back what has been credited but not yet shown.
  void UpdateBettingUI(bool willScrollChipBetPanel = false);
  // Keeps the balance as it stands on screen, while the bet panel goes on counting, for a table
  // that shows a debit or a win at a later step of the hand. The hand's end lets it go.
  void HoldBalance();
  void ReleaseBalance();
  // Chips that came to the wallet while the balance is held, such as a refill, show on it at once;
  // what it holds back still waits for its step.
  void ShowCreditWhileHeld();
  // The player has seen how this bet came out.
  void MarkShown(SpotId spot);
  bool IsMarkedShown(SpotId spot) const { return _shownSpots.contains(spot); }
  // What the bet panel counts of this bet during a hand: its stake, until it has been shown.
  Decimal StakeOnPanel(SpotId spot) const;
  // At a table whose bet panel keeps these bets' stakes until the hand ends, though their results
  // have been shown and their chips collected. For the table's constructor.
  void HoldOnPanel(const std::vector<SpotId>& spots) {
    _heldOnPanel.insert(spots.begin(), spots.end());
  }
  // The same for one bet, for the rest of this hand only: its result reaches the balance, and its
  // stake stays on the bet panel until the hand ends.
  void KeepOnPanel(SpotId spot) {
    if (_keptOnPanel.insert(spot).second) UpdateBettingUI();
  }
  // Shows that a held bet is lost, and takes its stake off the bet panel for the rest of the hand.
  void DropFromPanel(SpotId spot);
  // Takes a bet's stake off the bet panel for the rest of the hand; the balance still waits for
  // the bet to be shown.
  void TakeOffPanel(SpotId spot);
  const Round& GetRound() const { return _baseServer->GetRound(); }
  BaseSettingPanel& Settings() const { return *_baseSettingPanel; }
  BaseChipController& Chips() { return *_baseChipController; }

  // Whether a hand that begins now takes the jackpot bet, and so can win.
  virtual bool OffersJackpot() const;
  // Taken as each hand begins. Call it for a further bet in the same hand, as at a split.
  void BetJackPot();
  // What BetJackPot would take now.
  Decimal JackpotBetDue() const;
  // What the next deal will take for the jackpot beside the bets: a test of the bankroll before a
  // deal counts it, so that the wallet never goes below nothing.
  Decimal JackpotBetToCome() const { return _isGamePlaying ? 0 : JackpotBetDue(); }
  // Shows the coming hand's jackpot bet as taken, ahead of its deal: the chip flies, and the
  // balance and the jackpot count it. The wallet pays it only with the hand, so nothing is lost if
  // the hand is never dealt; BetJackPot then takes it without a second chip.
  void ShowJackpotBetAhead();
  // Gives back the look of a jackpot bet shown ahead of a hand that will not be dealt with it.
  void WithdrawJackpotBetAhead();
  // What the balance holds back for a jackpot bet shown ahead.
  Decimal JackpotBetShownAhead() const { return _jackpotBetAhead ? JackpotBetDue() : 0; }
  bool HasJackpotToShow() const { return !_jackpotWins.empty(); }
  // Shows the oldest win that the engine has decided, once the cards that make it lie face up: it
  // waits for those still turning, and leaves a win whose cards are face down for the result
  // banner.
  Sequence AnimWinJackpot();
  // As a jackpot's chips set off for the player.
  virtual void OnJackpotChipsLeave() {}
  // Every win still waiting, each as soon as its cards are shown: for the end of a hand, whose
  // cards are all face up or turning.
  Sequence AnimWaitingJackpots();
  // The size of this hand's win, for its banner.
  WinTier GetWinTier(Decimal shown) const;

  // Offers one more card from those that are left. Yes ends in
  // OnSuccessWatchAdsHigherHandRankPanel.
  Sequence ShowCanHaveHigherHandPanel(CardIds listCard, CardIds listCardLeft);

  void ReportHandPoker(const CardHand& hand);
  void ReportHand3Card(const CardHand& hand);
  // Counts a round and a fold, for a hand that gets no result banner.
  void ReportFold();
  void RequestShowRatePanel(bool didWin);
  // The advert and the rate prompt after a hand that ended with `net`, for a table that shows
  // them a while after EndRound(false).
  void ShowAdsAfter(Decimal net);
  // Ends the hand, once: reports its money, then with `showAds` the advert and the rate prompt,
  // then applies a variant or options that were chosen meanwhile, unless `appliesChanges` is false
  // for a table that leaves the hand on the felt: it calls ApplyWaitingChanges when it clears the
  // felt. The round's time goes to analytics unless `logsRoundTime` is false, for a hand whose
  // time runs on into the next. False if no hand was being played.
  bool EndRound(bool showAds = true, bool appliesChanges = true, bool logsRoundTime = true);
  // A variant or options chosen during the hand, now in force.
  void ApplyWaitingChanges();

  const GameType _gameType;
  double _speed = 1;
  UserMoneyPanel _userMoneyPanel{Find("userMoneyPanel")};
  UserMoneyPanel _currentBetMoneyPanel{Find("currentBetPanel")};
  ChipBetPanelController _chipBetPanel{Find("chipBar")};
  SpeedPanelController _speedPanel;
  bool _speedAlwaysInReach = false;
  // The bet display stands down while a hand is played, where the table shows the hand's stake
  // itself.
  bool _betHiddenInHand = false;
  // For a table that shows no bet display while nothing is bet. For the table's constructor.
  void HideBetWhenNone() {
    _betHiddenWhenNone = true;
    _currentBetMoneyPanel.Dismiss();
  }
  GameResultPanel _gameResultPanel{Find("resultPanel")};
  PlayingPanel _playingPanel{Find("tableTitle")};

 private:
  struct JackpotWin {
    JackpotHand hand;
    CardIds cards;
    Decimal money;
    std::string message;
    // Out of the jackpot.
    bool isTaken = false;
  };

  void OnStart() final;
  void AddCommonListeners();
  Sequence AnimOpening();
  void ApplyVariantAndOptions();
  void MarkOpeningTrail();
  Sequence CheckConfig();
  void FinishStart();
  void OnSpeedPanelValueChanged();
  Sequence RefreshMoney();

  void OnRoundBegun() final;
  void OnJackpotDecided(JackpotHand hand, CardIds cards) final;
  bool IsShown(const JackpotWin& win) const;

  UserMoneyPanelOnClick _bankrollButton{Find("bankroll")};
  SlotMachineButton _slotMachineButton{Find("slotMachineSlot")};
  // A new player's first hand goes by without the news.
  TableMenus _menus{GetNode(), [this] { return _endedAHand && IsAtRest(); }};
  BaseGameServer* _baseServer = nullptr;
  bool _betHiddenWhenNone = false;
  BaseSettingPanel* _baseSettingPanel = nullptr;
  BaseChipController* _baseChipController = nullptr;
  BaseJackpotPanelController* _baseJackPotPanel = nullptr;
  BaseCardController* _baseCardController = nullptr;
  std::vector<BaseUiController*> _pacedViews{&_gameResultPanel};

  bool _finishInit = false;
  bool _isGamePlaying = false;
  bool _endedAHand = false;
  bool _tookJackpotBet = false;
  bool _jackpotBetAhead = false;
  bool _optionsAreWaiting = false;
  std::set<SpotId> _shownSpots;
  std::set<SpotId> _heldOnPanel;
  std::set<SpotId> _droppedFromPanel;
  std::set<SpotId> _keptOnPanel;
  std::deque<JackpotWin> _jackpotWins;
  Task _refresh;
  bool _willScrollChips = false;
  bool _balanceHeld = false;
  Decimal _bankrollWhenHeld;
  Decimal _lastShortfall;
};

}  // namespace quenby
