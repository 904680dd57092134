/*
 * Shows the trainer's table: it deals the cards, offers the plays, counts down the time, marks the
 * answer and fills in the score card. The controllers do not call each other; the button
 * controller passes taps on through its callbacks, and the rest show what they are handed. Dealing
 * and the countdown are sequences that run over many frames, so a caller can await their end.
 */
#include "games/blackjack/trainer/blackjack_trainer_views.h"

#include <cmath>

#include "app/sound/sound_manager.h"
#include "app/text/money_text.h"
#include "cards/card_utils.h"

namespace quenby {
namespace {

// Any card would do, as only its back is seen.
constexpr int HOLE_CARD = 2;
constexpr int TICKS_A_SECOND = 10;

// Every deck count but 1 and 2 reads as "4+ Decks". The surrender texts are indexed by the number
// of SurrenderKind.
std::string RuleText(const BlackjackTrainerRules& rules) {
  static constexpr std::array SURRENDERS{"No Surrender", "Late Surrender Available",
                                         "Surrender against 2 to 10"};
  const std::string decks = rules.deck == 1   ? "Single Deck"
                            : rules.deck == 2 ? "2 Decks"
                                              : "4+ Decks";
  return decks + (rules.peekBlackjack ? " - American Style\n" : " - European Style\n") +
         (rules.hit17 ? "Dealer Hit Soft 17\n" : "Dealer Stand Soft 17\n") +
         (rules.allowDouble ? "Double After Split Allowed\n" : "Double After Split Not Allowed\n") +
         SURRENDERS[static_cast<int>(rules.surrenderKind)];
}

// Hard and pair hands without soft ones give "Hard, Pair"; with no kind on, the text is empty.
std::string HandKindText(const BlackjackTrainerDrill& drill) {
  if (drill.hardHandEnable && drill.softHandEnable && drill.pairHandEnable) return "All Hands";
  std::string text;
  for (const auto& [isOn, name] : {std::pair(drill.hardHandEnable, "Hard"),
                                   {drill.softHandEnable, "Soft"},
                                   {drill.pairHandEnable, "Pair"}}) {
    if (isOn) text += (text.empty() ? "" : ", ") + std::string(name);
  }
  return text;
}

std::string LastWrongText(const std::string& hand, BlackjackAction chosen,
                          BlackjackAction correct) {
  return "Hand: " + hand + "\nYou Choose: " + BlackjackTrainerServer::GetActionString(chosen) +
         "\nYou Should :" + BlackjackTrainerServer::GetActionString(correct);
}

}  // namespace

BlackjackTrainerCardController::BlackjackTrainerCardController(Node scene)
    : BaseCardController(scene),
      _userRow(scene.Find("userCards")),
      _dealerRow(scene.Find("dealerCards")) {
  _dealsEvenly = false;
}

// The hand is taken by value, because the sequence goes on after the caller's own copy may be
// gone.
Sequence BlackjackTrainerCardController::AnimateStartGame(BlackjackTrainerHand hand) {
  const CardIds userCards{hand.first, hand.second};
  const CardIds dealerCards{hand.upCard, HOLE_CARD};
  co_await DealRow(_listUserCard, userCards, _userRow, _timeCardMove / 2);
  co_await DealRow(_listDealerCard, dealerCards, _dealerRow, _timeCardMove / 2);
  // The slice holds the up card alone, which leaves the hole card face down.
  co_await FlipCards(_listUserCard + Slice(_listDealerCard, 0, 1), 0.2);
  co_await Wait(2 * _timeCardMove * _speed);
}

BlackjackTrainerButtonController::BlackjackTrainerButtonController(Node node, Taps taps)
    : View(node),
      _nextHandButton(OnClick("nextHand", taps.onNextHand)),
      _resultButton(OnClick("showResult", taps.onResult)) {
  using enum BlackjackAction;
  for (const auto& [action, name] : {std::pair(Split, "split"),
                                     {Hit, "hit"},
                                     {Stand, "stand"},
                                     {Double, "double"},
                                     {Surrender, "surrender"}}) {
    // Each button keeps its own copy of onPlay, since `taps` ends with the constructor.
    _playButtons[action] = OnClick(name, [this, action, onPlay = taps.onPlay] {
      SoundManager::PlayButtonTapSound();
      // Done before onPlay, so that a second tap finds the plays disabled and whatever onPlay
      // shows or hides is not undone here.
      DismissAllExcept(action);
      onPlay(action);
    });
  }
  DismissAll();
}

void BlackjackTrainerButtonController::DismissAll() {
  // No button stands for None, so this hides every play.
  DismissAllExcept(BlackjackAction::None);
  _nextHandButton.SetActive(false);
  _resultButton.SetActive(false);
}

void BlackjackTrainerButtonController::ShowButtons(const std::vector<BlackjackAction>& actions) {
  DismissAll();
  // DismissAll has just disabled the panel, so it has to be enabled again after it.
  _ingamePanel.SetEnabled(true);
  // Every action must have a button: `at` throws for None.
  for (const BlackjackAction action : actions) _playButtons.at(action).SetActive(true);
}

void BlackjackTrainerButtonController::DismissAllExcept(BlackjackAction action) {
  _ingamePanel.SetEnabled(false);
  for (const auto& [play, button] : _playButtons) button.SetActive(play == action);
}

Sequence BlackjackTrainerMiscUiController::ShowTimer(double time) {
  _timePanel.SetActive(true);
  // Counting whole ticks keeps rounding errors from piling up, as they would by taking 0.1 away
  // each time. A time of 2.5 is 25 ticks, shown as 2.5, 2.4 and so on.
  for (auto ticks = std::lround(time * TICKS_A_SECOND);;) {
    const double left = static_cast<double>(ticks) / TICKS_A_SECOND;
    _timePanel.SetText(Utility::NumberText(left));
    // Runs from 1 down to 0. The time must be above zero, so a drill without a limit has no use
    // for this sequence.
    _timePanel.Set("share", left / time);
    // Tested after the text is set, so that the zero is shown before the sequence ends.
    if (ticks <= 0) co_return;
    co_await WaitIdle(1.0 / TICKS_A_SECOND);
    // A tick that ends while the table is covered is waited out but not counted.
    if (!GetNode().Get("covered").AsBool()) --ticks;
  }
}

void BlackjackTrainerMiscUiController::ShowIncorrect(BlackjackAction correctAction) {
  _inCorrectPanel.SetText("Correct play was " +
                          BlackjackTrainerServer::GetActionString(correctAction));
  FadeIn(_inCorrectPanel);
}

void BlackjackTrainerMiscUiController::FadeIn(Node mark) {
  // Made clear before it is switched on, so that it does not flash at full strength.
  mark.SetAlpha(0);
  mark.SetActive(true);
  Fade(mark, 1, _speed);
}

void BlackjackTrainerMiscUiController::DismissAll() {
  _timePanel.SetActive(false);
  for (const Node& mark : {_correctPanel, Node(_inCorrectPanel)}) {
    // The fade ends after the loop is over, so the callback holds its own copy of the node. Marks
    // already hidden are skipped.
    if (mark.IsActive()) Fade(mark, 0, _speed).Then([mark] { mark.SetActive(false); });
  }
}

// Hides the marks within the call, where DismissAll lets them fade first.
void BlackjackTrainerMiscUiController::DismissAllNow() {
  _timePanel.SetActive(false);
  _correctPanel.SetActive(false);
  _inCorrectPanel.SetActive(false);
}

void BlackjackTrainerDrillGamePlayPanel::SetInfor(const BlackjackTrainerDrill& drill,
                                                  int totalHand) {
  Find<Text>("ruleText").SetText(RuleText(drill.rules));
  Find<Text>("handType").SetText(HandKindText(drill));
  GetNode().Set("totalHand", totalHand);
  // An empty reporter sets the right, wrong and accuracy figures to zero, with all the hands left.
  UpdateStatistic(totalHand, BlackjackTrainerStatReporter());
  _textLastWrong.SetText(LastWrongText("", BlackjackAction::None, BlackjackAction::None));
  SetActive(true);
}

void BlackjackTrainerDrillGamePlayPanel::UpdateStatistic(
    int handLeft, const BlackjackTrainerStatReporter& drill) {
  GetNode().Set("handLeft", handLeft);
  GetNode().Set("correct", drill.GetTotalCorrect());
  GetNode().Set("wrong", drill.GetTotalWrong());
  GetNode().Set("accuracy", drill.GetAccuracy());
}

void BlackjackTrainerDrillGamePlayPanel::UpdateLastWrongHand(const BlackjackTrainerAnswer& answer) {
  using CardUtils::GetCardRankName;
  // Unpacks the fields in the order they are declared, so a field added to the hand must be added
  // here too.
  const auto [first, second, upCard] = answer.hand;
  _textLastWrong.SetText(LastWrongText(
      GetCardRankName(first) + "," + GetCardRankName(second) + " vs " + GetCardRankName(upCard),
      answer.chosen, answer.correct));
}

}  // namespace quenby
