// What the scenes of the poker tables against computer players share: the seats, the pot, the
// cards and the human's buttons, the turn timer that the engine runs on the frame clock, and the
// timed sequences of a turn, of a round's end and of the payout. Each sequence ends by calling the
// engine back, so a hand moves as fast as the table shows it. A table adds its deal, its streets
// and its showdown.
#pragma once

#include "games/poker_players/shared/computer_poker_server.h"
#include "games/poker_players/shared/next_hand_notice.h"
#include "games/poker_players/shared/poker_button_bar.h"
#include "games/poker_players/shared/poker_card_controller.h"
#include "games/poker_players/shared/stud5_chip_controller.h"
#include "stats/reporters/poker_reporters.h"
#include "table/scene/base_game_scene.h"

namespace quenby {

// Counts `seconds` down in steps of a tenth, on real time that nobody waits for, none of them while
// `covered` holds; `changed` hears each change of that, with the time left and the whole. Then
// `call`, if there is one.
Sequence CountDownUncovered(Owner& owner, double seconds, std::function<bool()> covered,
                            std::function<void(bool covered, double left, double whole)> changed,
                            std::function<void()> call = {});

// The engine's one delayed call, on the table's clock or on real time.
class SceneTurnTimer : public TurnTimer {
 public:
  explicit SceneTurnTimer(Owner& owner) : _owner(owner) {}

  void Start(double seconds, bool realtime, std::function<void()> call) override;
  void Stop() override { _task.Stop(); }
  // The human's time runs only while `covered` is false; `changed` hears each change of it, with
  // the time left of the turn and the whole turn.
  void WatchCover(std::function<bool()> covered,
                  std::function<void(bool covered, double left, double turn)> changed) {
    _covered = std::move(covered);
    _coverChanged = std::move(changed);
  }

 private:
  Owner& _owner;
  std::function<bool()> _covered = [] { return false; };
  std::function<void(bool, double, double)> _coverChanged = [](bool, double, double) {};
  Task _task;
};

class ComputerPokerScene : public BaseGameScene {
 public:
  static constexpr int HUMAN = ComputerPokerServer::HUMAN;
  // The stake that these tables reckon an advert's reward from.
  static constexpr int ADVERT_STAKE = 20;
  // Between the last card of a hand that nobody could bet on any more and its showdown.
  static constexpr double RUN_OUT_PAUSE = 1;
  // How often a run-out looks whether the street it dealt is shown.
  static constexpr double RUN_OUT_LOOK = 0.2;
  // How long after a stopped hand's table is cleared the next one starts by itself, and after a
  // played one's at the tables that wait then too.
  static constexpr double AUTO_START_DELAY = 0.5;

 protected:
  // An engine's client that hands the betting's calls on to the scene; a table adds its deal.
  template <class Client>
  class Relay : public Client {
   public:
    explicit Relay(ComputerPokerScene& scene) : _scene(scene) {}

    void HandleNextTurn(int seatPos, Stud5Actions possibleActions, Decimal lastRaise,
                        Decimal currentRaise, double turnDuration) override {
      _scene.HandleNextTurn(seatPos, std::move(possibleActions), lastRaise, currentRaise,
                            turnDuration);
    }
    void HandleActionResponse(int playerID, Decimal stackAmount, Decimal remainStack,
                              Stud5Action action) override {
      _scene.HandleActionResponse(playerID, stackAmount, remainStack, action);
    }
    void HandleConcludeRound(Stud5PotPlayer returnStackPlayer, Decimal potMoney,
                             std::vector<int> listPlayingPlayer) override {
      _scene.HandleConcludeRound(returnStackPlayer, potMoney, std::move(listPlayingPlayer));
    }
    void HandleEndGame(std::vector<Stud5Pot> listPotWin, bool isAllFold) override {
      _scene.HandleEndGame(std::move(listPotWin), isAllFold);
    }
    void HandleOnEmoticon(int seatPos, EmoticonType type) override {
      _scene.HandleOnEmoticon(seatPos, type);
    }
    void HandleRanking() override { _scene.HandleRanking(); }
    void OnRequestGetMoneyAfterWatchAds() override { _scene.OnRequestGetMoneyAfterWatchAds(); }

   private:
    ComputerPokerScene& _scene;
  };

  ComputerPokerScene(Node node, int seatCount);

  // For the table's constructor, once its engine and settings exist.
  void SetEngine(ComputerPokerServer& engine, BaseSettingPanel& settings);

  // The table's rules.
  // What the bankroll must hold for a hand to begin: the ante, or a big blind.
  virtual Decimal LeastToStart() const = 0;
  // The stake on the settings page: the ante, or the small blind.
  virtual Decimal Stake() const = 0;
  // Brings the stake on the settings page within what the bankroll can bring. `afresh` reads the
  // store again first, and what the player slid or pressed since the page last closed goes. False
  // when not even the least stake fits.
  virtual bool FitStake(bool afresh) = 0;
  // The engine's refill for an advert, reckoned from a stake.
  virtual void RequestRefill(int targetStake) = 0;
  void RequestGetMoneyAfterWatchAds() override { RequestRefill(ADVERT_STAKE); }
  // Hands the settings to the engine. False when it did not begin a hand.
  virtual bool RequestStart() = 0;
  virtual BaseStatReporterPoker& Reporter() const = 0;
  // The settings that the table reads as it deals, which hold for the hand.
  virtual NextHandNotice::Choices HandChoices() const = 0;
  virtual bool ShowsStickers() const { return true; }
  virtual bool PausesBetweenHands() const { return false; }
  // The table's timings at its normal pace.
  virtual Stud5Constant NormalTiming() const { return {}; }
  // Whether a player who has folded may end the hand at once, or watches it to its end.
  virtual bool OffersRestartOnFold() const { return true; }
  // Whether the next hand is dealt without waiting for the settings' start button.
  virtual bool AutoStarts() const;
  // How long after a played hand's table is cleared the next one starts by itself.
  virtual double HandAutoStartDelay() const { return 0; }
  // The cards that make the hand's name, lit at the showdown: its kickers stay dim with the rest.
  virtual CardIds BestCardsOf(const Stud5Player& player) const;
  // How the table lights a hand's best cards.
  virtual PokerCardController::ShowcasePace Showcase() const { return {}; }
  // Lights the seat's best cards at the table's pace, while the table goes on.
  void ShowHighestCard(int seat);
  // Whether a showdown's winner is shown before he is paid; where the showdown lights each hand as
  // it is turned, the pots are paid at once.
  virtual bool ShowsWinnerBeforePayout() const { return true; }
  // Where a pot pays more than one hand, each winner is shown before his share flies; otherwise
  // the first winner is shown once, before all the pots.
  virtual bool ShowsEachPotWinner() const { return false; }
  // Each pot the human takes stands for his biggest win, beside what the hand won him in all.
  virtual bool CountsPotsAsBiggestWins() const { return true; }
  virtual Sequence AnimShowPotWinner(Stud5Pot pot);
  // Dims the table round the winner and lifts him over it; then his cards grow by the table's
  // `winnerCardGrowth`, and the last winner's take back their size.
  Sequence LiftWinner(int seat);
  // A run-out's street, dealt from `streetBegan`, is taken up at the engine's first look after
  // its cards are out; the engine looks every RUN_OUT_LOOK from the street's start.
  Sequence AwaitRunOutLook(double streetBegan);
  // Once the cards are swept and the seats emptied.
  virtual void OnTableCleared() {}
  // The raise panel opens over the felt, or closes.
  virtual void OnRaisePanelShown(bool /*shown*/) {}
  // Where the raise panel's slider starts and how far minus and plus move it.
  virtual PokerRaisePanel::Steps RaiseSteps() const { return {}; }
  // Whether the pot shows the chips of the rounds gone by again once a folded hand is swept.
  virtual bool ShowsPotAfterFold() const { return false; }
  // Whether the pot counts each bet of the round as it is made, or only once the round is over.
  virtual bool ShowsBetsInPot() const { return false; }
  // Whether each chip of a won share flies over from the pot, or the share's pile simply grows.
  virtual bool ChipsFlyToShare() const { return false; }
  // Whether a won share carries its amount to the winner, or only its chips.
  virtual bool ShareShowsItsAmount() const { return true; }

  // What the engine tells every table, each starting its sequence.
  void HandleNextTurn(int seatPos, Stud5Actions possibleActions, Decimal lastRaise,
                      Decimal currentRaise, double turnDuration);
  void HandleActionResponse(int playerID, Decimal stackAmount, Decimal remainStack,
                            Stud5Action action);
  void HandleConcludeRound(Stud5PotPlayer returnStackPlayer, Decimal potMoney,
                           std::vector<int> listPlayingPlayer);
  void HandleEndGame(std::vector<Stud5Pot> listPotWin, bool isAllFold);
  void HandleOnEmoticon(int seatPos, EmoticonType type);
  // The engine's valuing, a step each frame, beside whatever the table shows meanwhile.
  void HandleRanking();
  void OnRequestGetMoneyAfterWatchAds();
  // As the table opens and after a refill: the page is read afresh, and its stake fits the
  // bankroll, or chips are offered, over the settings that start the hand.
  void FitStakeToBankroll();
  // Fits the page's stake to the bankroll and shows it so; false when not even the least fits.
  bool RefitStake(bool afresh);
  // Whether the last fit found a stake the bankroll covers.
  bool _stakeFits = true;
  // A bankroll chosen during the hand: the page is fitted to it once the hand is over.
  bool _refitAfterHand = false;
  // A short bankroll's offer of chips held until the start has handed back what was set aside.
  bool _offerWaitsForStart = false;
  // Between hands, chips are offered for an advert once the bankroll is short of the stake.
  void OfferRefillWhenShort();
  void OfferRefill();

  void OnOpened() override;
  void OnStartFinished() override;
  // A new speed holds at once, during a hand too.
  void OnSpeedChanged() override { ApplyTiming(_speed); }
  void ApplyOptions() override;
  void OnSettingsClosed() override;
  // OK on the settings: during a hand the player is told that his changes wait for the next one,
  // whatever he changed; between hands it deals, as the start button does.
  void OnSettingsConfirmed();
  // Starts a hand from the settings, once the bankroll covers it, else offers a refill.
  void OnStartGameClick();
  // Gives up the step under way for another.
  void Follow(Task step);
  // Sets the timings at the table's speed, for the views too.
  void ApplyTiming(double speed);
  // The seats show the players of the hand, each with his money left.
  void ShowSeats(const std::vector<Stud5Player>& players);
  // Every seat that has folded dims again; every seat with nothing left shows its all-in.
  void MarkSeats();
  // A hand of the human's shown down is kept on record when it is his best at this table yet.
  void RecordShownHand(const Stud5Player& player) const;

  ComputerPokerServer& Engine() const { return *_engine; }

  PokerSeatController _seats;
  Stud5PotController _pot;
  PokerCardController _cards;
  PokerButtonBar _buttons;
  SceneTurnTimer _timer{*this};
  Stud5Constant _constant;
  Decimal _roundCurrentRaise;
  Decimal _roundLastRaise;

 private:
  void OnClickAction(Stud5Action action);
  void OnClickRaise();
  void OnClickConfirmBet();
  void OnClickCancelRaise();
  void OnClickRestartNow();

  Sequence AnimActionResponse(int playerID, Decimal stackAmount, Decimal remainStack,
                              Stud5Action action);
  // Every bet of the round flies in, those of players who folded in it too.
  Sequence AnimConcludeRound(Stud5PotPlayer returnStackPlayer, Decimal potMoney,
                             std::vector<int> listPlayingPlayer);
  Sequence AnimEndGame(std::vector<Stud5Pot> listPotWin, bool isAllFold);
  Sequence AnimClearTable();
  Sequence AnimStopNow();
  Sequence AnimRanking();
  // Where the table goes between hands: the next hand, on real time this long after, or the
  // settings with their start button.
  Sequence AnimGoOn(double autoStartDelay);
  // Counts the hand once, won or lost. It ends as its table is cleared.
  void CountHand();
  void TakeHandOffBetPanel();
  // Counts the hand's deal again where the statistics were wiped since, before its fold or result.
  void KeepHandOnRecord();

  ComputerPokerServer* _engine = nullptr;
  Task _step;
  Task _ranking;
  NextHandNotice _notice;
  // The hand that is shown has been counted, won or lost, and ended.
  bool _handCounted = false;
  // The hands on record once this one was dealt.
  Decimal _roundsAtDeal;
  bool _humanWon = false;
};

}  // namespace quenby
