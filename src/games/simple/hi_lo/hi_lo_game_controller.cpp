#include "games/simple/hi_lo/hi_lo_game_controller.h"

#include "app/text/money_text.h"
#include "stats/stat_controller.h"

namespace quenby {
namespace {

using enum HiLoBettingPhase;

}  // namespace

HiLoGameController::HiLoGameController(Node node) : SpotTableScene(node) {
  SetController(_server, _settingPanel, &_chipController);
  Pace({&_cardController, &_guessText});
  // Its opening lets a frame pass before its first pause.
  _opening.framesFirst = 1;
  // The pay table's lit row shows where the hand stands; no light circles a spot.
  _hasTrail = false;
  // The hand's stake, streak and best streak stand in for the bet while a hand is played.
  _betHiddenInHand = true;
  _multiplierPanel.SetActive(false);
  ShowHandFigures(false);
  _guessText.Dissmiss();
}

BettingPlan HiLoGameController::GetBettingPlan() const {
  return {.phases = {{Ante, "Ante", 0}},
          .dealDelay = 0,
          .offersRebet = false,
          .clearStaysAfterClear = true};
}

void HiLoGameController::ShowHandFigures(bool visible) {
  _handFigures.SetActive(visible);
  if (!visible) return;
  _stakeText.SetText(Utility::ConvertMoneyNormal(_server.GetRunningStake().Truncate()));
  _streakText.SetText(std::to_string(_server.GetStreak()));
  _bestStreakText.SetText(std::to_string(StatController::HighLow().GetHighestStreak()));
}

void HiLoGameController::ShowFaceUpCard() {
  const int point = HiLoServer::GetCardPoint(_server.GetFaceUpCard());
  _highText.SetText(MultiplierText(HiLoServer::GetPayOutHigh(point)));
  _lowText.SetText(MultiplierText(HiLoServer::GetPayOutLow(point)));
  _multiplierPanel.SetActive(true);
  _payoutTable.ShowHightLight(point);
  ShowHandFigures(true);
}

namespace {

const ButtonSlots GUESS_SLOTS{"lower", "higher", "collect"};
// Once a right guess is paid, and while a stake comes home, both guesses stand half-dimmed.
constexpr double BETWEEN_GUESSES = 0.5;
// A guess stands just short of full brightness while its card turns.
constexpr double GUESSED = 0.98;

}  // namespace

std::vector<Choice> HiLoGameController::GuessChoices() {
  return {{.name = "lower", .caption = "Lower", .action = [this] { Guess(false); }},
          {.name = "higher", .caption = "Higher", .action = [this] { Guess(true); }}};
}

void HiLoGameController::OfferGuess() {
  std::vector<Choice> choices = GuessChoices();
  if (_server.GetStreak() > 0) {
    const std::string caption =
        "Collect " + Utility::ConvertMoneyNormal(_server.GetRunningStake().Truncate());
    choices.push_back(Choice::Main("collect", caption, [this] { _server.RequestCollect(); }));
  }
  _buttons.Show(GUESS_SLOTS, std::move(choices));
}

// The guess stays lit, and the other dimmed, while its card turns.
void HiLoGameController::Guess(bool isHigh) {
  _buttons.ShowDimmed(GUESS_SLOTS, GuessChoices(), isHigh ? "higher" : "lower", ButtonGroup::DIMMED,
                      GUESSED);
  if (!_server.RequestHiLo(isHigh)) OfferGuess();
}

// What the card turned out to be, typed in: "Higher" a little faster than "Lower".
void HiLoGameController::NameGuess(bool isHigh) {
  _guessText.ShowCustomTextAnim1(isHigh ? "Higher" : "Lower", (isHigh ? 0.75 : 0.45) * _speed);
}

Sequence HiLoGameController::HandleStartGame(CardIds listFaceUpCard) {
  _chipBetPanel.Dissmiss();
  _buttons.HideAll();
  co_await _cardController.AnimStartGame(std::move(listFaceUpCard));
  ShowFaceUpCard();
  OfferGuess();
}

Sequence HiLoGameController::HandleWinBet(Decimal winMoney, CardIds listDealCard,
                                          CardIds listDealCardAfterAK, bool isHigh) {
  StatController::HighLow().ReportWin(0);
  StatController::HighLow().ReportRound(0);
  co_await _cardController.AnimDealListCardFaceDown(std::move(listDealCard));
  co_await Beat(0.64);
  NameGuess(isHigh);
  co_await Beat(1.17);
  const Decimal wonSoFar = _server.GetRunningStake().Truncate() - GetRound().StakeOn(Ante);
  co_await _chipController.AnimAddChipWin(winMoney, wonSoFar);
  _wonSpot.Set("amount", Utility::ConvertMoneyNormal(wonSoFar));
  co_await Beat(0.5);
  _buttons.ShowDimmed(GUESS_SLOTS, GuessChoices(), "", BETWEEN_GUESSES);
  // The old card's multipliers stand until the next card's replace them.
  _payoutPanel.ResetHightLight();
  _guessText.Dissmiss();
  // The running stake grows now; the streak follows with the next card.
  _stakeText.SetText(Utility::ConvertMoneyNormal(_server.GetRunningStake().Truncate()));
  _cardController.MoveFaceUpCardToTrap();
  co_await Beat(0.45);
  _cardController.MoveFaceDownCardToFaceUp();
  co_await Beat(0.45);
  if (!listDealCardAfterAK.empty()) {
    // An ace or a king cannot be guessed against, so a new card turns up in its place.
    _cardController.MoveFaceUpCardToTrap();
    co_await Beat(0.45);
    co_await _cardController.AnimStartGame(std::move(listDealCardAfterAK));
  } else {
    _cardController.DealCardFaceDown();
  }
  co_await Beat(0.5);
  ShowFaceUpCard();
  OfferGuess();
}

Sequence HiLoGameController::HandleLoseGame(int faceDownCard, bool isHigh) {
  StatController::HighLow().ReportLose(0);
  StatController::HighLow().ReportRound(0);
  _cardController.AnimShowFaceDownCard(faceDownCard);
  co_await Beat(0.75);
  NameGuess(isHigh);
  co_await Beat(0.77);
  // The wrong guess stays lit beside the right answer.
  _buttons.ShowAnswer(GUESS_SLOTS, GuessChoices(), isHigh ? "higher" : "lower",
                      isHigh ? "lower" : "higher", GUESSED);
  co_await Beat(2.5);
  // The guesses stand, deaf, until betting opens again.
  _chipController.MoveAllChipToDealer();
  _wonSpot.Set("amount", "");
  co_await AnimEndGame();
}

Sequence HiLoGameController::HandleCollect(Decimal currentBetMoney) {
  // The guesses stand dimmed while the stake comes home.
  _buttons.ShowDimmed(GUESS_SLOTS, GuessChoices(), "", BETWEEN_GUESSES);
  _chipController.MoveAllChipToUser(true);
  _wonSpot.Set("amount", "");
  _gameResultPanel.ShowWin(_gameType, currentBetMoney, 1);
  co_await Beat(2.15);
  co_await AnimEndGame();
}

Sequence HiLoGameController::AnimEndGame() {
  StatController::HighLow().ReportHighestStreak(_server.GetStreak());
  _multiplierPanel.SetActive(false);
  _payoutPanel.ResetHightLight();
  // The balance takes the hand's result as the cards leave, after the collected stake's banner.
  MarkShown(Ante);
  _guessText.Dissmiss();
  co_await _cardController.AnimMoveAllCardToPot();
  ShowHandFigures(false);
  _wonSpot.Set("amount", "");
  _chipBetPanel.Show();
  _gameResultPanel.HideAll();
  CloseRound({.bannerFades = true});
}

}  // namespace quenby
