// The cards, buttons, marks and score card of the trainer's table.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "games/blackjack/trainer/blackjack_trainer_stats.h"
#include "table/cards/base_card_controller.h"

namespace quenby {

class BlackjackTrainerCardController : public BaseCardController {
 public:
  explicit BlackjackTrainerCardController(Node scene);

  // The hole card is only for show, and is never turned.
  Sequence AnimateStartGame(BlackjackTrainerHand hand);

 private:
  Node _userRow;
  Node _dealerRow;
};

// Each play keeps its place, offered or not, since the answers are timed.
class BlackjackTrainerButtonController : public View {
 public:
  struct Taps {
    std::function<void(BlackjackAction)> onPlay;
    std::function<void()> onNextHand;
    std::function<void()> onResult;
  };

  BlackjackTrainerButtonController(Node node, Taps taps);

  void DismissAll();
  void ShowButtons(const std::vector<BlackjackAction>& actions);
  // Leaves the chosen play standing, dimmed and deaf.
  void DismissAllExcept(BlackjackAction action);
  void ShowNextHand() { _nextHandButton.SetActive(true); }
  void ShowResultButton() { _resultButton.SetActive(true); }

 private:
  Node _ingamePanel = Find("plays");
  std::map<BlackjackAction, Button> _playButtons;
  Button _nextHandButton;
  Button _resultButton;
};

// The countdown, and the marks for a right and a wrong answer.
class BlackjackTrainerMiscUiController : public BaseUiController {
 public:
  using BaseUiController::BaseUiController;

  // Ends when the time is up. It stands still while any panel covers the table.
  Sequence ShowTimer(double time);
  void ShowCorrect() { FadeIn(_correctPanel); }
  void ShowIncorrect(BlackjackAction correctAction);
  void DismissAll();
  void DismissAllNow();

 private:
  void FadeIn(Node mark);

  Text _timePanel = Find<Text>("countdown");
  Node _correctPanel = Find("correctMark");
  Text _inCorrectPanel = Find<Text>("incorrectMark");
};

class BlackjackTrainerDrillGamePlayPanel : public View {
 public:
  using View::View;

  void SetInfor(const BlackjackTrainerDrill& drill, int totalHand);
  void UpdateStatistic(int handLeft, const BlackjackTrainerStatReporter& drill);
  void UpdateLastWrongHand(const BlackjackTrainerAnswer& answer);

 private:
  Text _textLastWrong = Find<Text>("lastWrong");
};

}  // namespace quenby
