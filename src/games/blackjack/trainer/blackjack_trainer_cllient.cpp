/*
 * Runs the trainer's hands as a chain of requests and answers. The server's answers start AnimHand
 * and AnimResult through Follow, which keeps a single step in _step and stops the one before, so
 * an answered hand also loses its timer. AnimNextHand then asks for another hand, and the chain
 * goes round until no hand is left and the result button comes up. Starting a drill ends a hand
 * still in play and clears the table before the first hand is asked for.
 */
#include "games/blackjack/trainer/blackjack_trainer_cllient.h"

#include "app/dialogs/dialog_manager.h"
#include "app/sound/sound_manager.h"

namespace quenby {

// Some callbacks reach members built after their owner, such as _menuPanel in onBack, so none may
// be called while the panels are still being built.
BlackjackTrainerCllient::BlackjackTrainerCllient(Node node)
    : BaseGameScene(node),
      _buttonController(
          Find("playButtons"),
          {.onPlay = [this](BlackjackAction action) { _server.RequestAction(action); },
           .onNextHand = [this] { Follow(AnimNextHand()); },
           .onResult = [this] { OnClickResultButton(); }}),
      _drillResultPanel(Find("drillResultPanel"), [this] { OnDrillResultDismissed(); }),
      _strategyChartPanel(Find("chartPanel"), _actionHolder,
                          [this] { _practiceSettingPanel.Show(); }),
      _practiceSettingPanel(
          Find("practicePanel"), _strategyChartPanel,
          {.onStart = [this](const BlackjackTrainerDrill& drill) { StartDrill(drill); },
           .onBack = [this] { _menuPanel.Show(); }}),
      _menuPanel(Find("menuPanel"), {.practice = _practiceSettingPanel,
                                     .chart = _strategyChartPanel,
                                     .houseEdgeCalculator = _houseEdgeCalculator,
                                     .statistics = _statPanel}) {
  SetServer(_server);
  Pace({&_cardController, &_miscController});
  OpenOnClick(*this, "trainerMenu", _menuPanel);
  OpenOnClick(*this, "strategyChart", _strategyChartPanel);
  OpenOnClick(*this, "stats", _statPanel);
  OpenOnClick(*this, "settings", _practiceSettingPanel);
  _chipBetPanel.Dissmiss();
  // The table stands bare for a frame or two: the round's clock starts a frame in, the speed
  // control comes a frame later, and the menu springs open a frame after it. There are no chips
  // and no bets to open.
  _menuPanel.SetActive(false);
  _speedPanel.Dissmiss();
  _opening = {.framesFirst = 1,
              .beforeChips = 0,
              .beforeMoney = 0,
              .beforeOpen = 0,
              .buildsChips = false,
              .opensFirst = true};
}

void BlackjackTrainerCllient::OnOpened() {
  // Not held in _step, so no Follow can stop the menu from opening.
  AnimOpenMenu();
}

Sequence BlackjackTrainerCllient::AnimOpenMenu() {
  co_await NextFrame();
  _speedPanel.Show();
  co_await NextFrame();
  _menuPanel.Show();
}

void BlackjackTrainerCllient::StartDrill(const BlackjackTrainerDrill& drill) {
  if (_server.RequestStartDrill(drill)) return;
  _menuPanel.Show();
  DialogManager::Show("The strategy chart for these rules is missing.");
}

void BlackjackTrainerCllient::HandleStartDrill(const BlackjackTrainerDrill& drill,
                                               int totalHandCount) {
  // A drill can be started from the settings in the middle of a hand. That hand is closed first,
  // without ads, and then ClearTable stops its step.
  if (IsGamePlaying()) EndHand(false);
  ClearTable();
  _gamePlayPanel.SetInfor(drill, totalHandCount);
  _statController.SetDrillReporter(drill.rules);
  _houseEdgeCalculator.Dismiss();
  _menuPanel.SetCanResume(true);
  _menuPanel.Dismiss();
  // Held as a step, so another drill started within the 0.5 s drops this request.
  Follow(After(0.5, [this] { _server.RequestStartHand(); }));
}

void BlackjackTrainerCllient::HandleStartHand(double timePerRound,
                                              const BlackjackTrainerHand& hand) {
  Follow(AnimHand(timePerRound, hand));
}

void BlackjackTrainerCllient::HandleHandResult(const BlackjackTrainerAnswer& answer) {
  // Reported first, because AnimResult shows the drill's figures, and they must count this answer.
  _statController.Report(answer);
  Follow(AnimResult(answer));
}

Sequence BlackjackTrainerCllient::AnimHand(double timePerRound, BlackjackTrainerHand hand) {
  co_await _cardController.AnimateStartGame(hand);
  _buttonController.ShowButtons(_server.GetListAction(hand));
  // With no time limit the hand waits for a click.
  if (timePerRound <= 0) co_return;
  co_await _miscController.ShowTimer(timePerRound);
  _buttonController.DismissAll();
  // Nothing may come after this request: its answer goes on through Follow, which stops this
  // sequence.
  _server.RequestAction(BlackjackAction::None);
}

Sequence BlackjackTrainerCllient::AnimResult(BlackjackTrainerAnswer answer) {
  co_await Beat(0.2);
  if (answer.IsCorrect()) {
    _miscController.ShowCorrect();
  } else {
    _gamePlayPanel.UpdateLastWrongHand(answer);
    _miscController.ShowIncorrect(answer.correct);
  }
  _gamePlayPanel.UpdateStatistic(answer.handLeft, _statController.GetCurrentDrillReporter());
  co_await Beat(0.5);
  EndHand(true);
  co_await Beat(0.5);
  answer.handLeft > 0 ? _buttonController.ShowNextHand() : _buttonController.ShowResultButton();
}

Sequence BlackjackTrainerCllient::AnimNextHand() {
  _buttonController.DismissAll();
  co_await _cardController.AnimMoveAllCardToPot();
  _miscController.DismissAll();
  _server.RequestStartHand();
}

void BlackjackTrainerCllient::Follow(Task step) {
  _step.Stop();
  _step = std::move(step);
}

void BlackjackTrainerCllient::ClearTable() {
  // The step is stopped first, or it could resume and go on with its hand on the cleared table.
  _step.Stop();
  _cardController.Reset();
  _buttonController.DismissAll();
  _miscController.DismissAllNow();
}

// No chip bar needs the room between hands, so the speed stays in reach. A drill hand plays no
// money, and the analytics hear nothing of its time.
void BlackjackTrainerCllient::EndHand(bool showAds) {
  EndRound(showAds, true, false);
  _speedPanel.Show();
}

void BlackjackTrainerCllient::OnClickResultButton() {
  SoundManager::PlayButtonTapSound();
  _drillResultPanel.Show(_statController.GetCurrentDrillReporter());
}

void BlackjackTrainerCllient::OnDrillResultDismissed() {
  ClearTable();
  // The drill is over, so the menu offers no way back to it until HandleStartDrill allows one
  // again.
  _menuPanel.SetCanResume(false);
  _menuPanel.Show();
}

}  // namespace quenby
