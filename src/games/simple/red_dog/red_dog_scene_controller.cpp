#include "games/simple/red_dog/red_dog_scene_controller.h"

#include <algorithm>

#include "app/sound/sound_manager.h"
#include "app/text/money_text.h"
#include "stats/stat_controller.h"

namespace quenby {
namespace {

using enum RedDogBettingPhase;

const Spots BETS{Ante, Raise};
// How long the row takes to centre itself again on a card that has landed.
constexpr double ROW_SHIFT = 0.3;

std::string SpreadRow(int spread) {
  if (spread < RED_DOG_WIDE_SPREAD) return "Spread of " + std::to_string(spread);
  return "Spread of " + std::to_string(spread) + " to 11";
}

}  // namespace

RedDogCardController::RedDogCardController(Node scene)
    : BaseCardController(scene), _row(scene.Find("cards")), _places(PlacesOf(_row)) {
  _dealsEvenly = false;
}

void RedDogCardController::ShowWholeRow() {
  _row.Set("shown", static_cast<int>(_places.size()));
}

Sequence RedDogCardController::DealCard(int card) {
  // The row stands centred on the cards already down, so the new one lands beside them.
  const int landed = static_cast<int>(_listUserCard.size());
  _row.Set("shown", landed);
  CardView& view = BaseCardController::DealCard(card, _places.at(landed));
  _listUserCard.push_back(&view);
  co_await Wait(_timeCardMove * _speed);
  // The row takes in the new place, and its outlines slide by half a place together with the
  // cards that lie on them, without a sound: only the dealt card is heard.
  _row.Set("shown", landed + 1);
  for (size_t at = 0; at < _listUserCard.size(); ++at) {
    _listUserCard[at]->SlideToPos(_places.at(at), ROW_SHIFT * _speed);
  }
  _row.SetOffset({_row.Get("pitch").AsDouble() / 2, 0});
  Shift(_row, {}, ROW_SHIFT * _speed);
  // It turns a tenth of a second after it lands.
  co_await Wait(0.1 * _speed);
  view.AnimFlipCard();
  co_await Wait(0.75 * _speed);
}

std::string RedDogSceneController::SpreadText(std::optional<int> spread) {
  if (!spread) return "Duplicated";
  if (*spread == 0) return "No card spread";
  return std::to_string(*spread) + " cards spread";
}

RedDogSceneController::RedDogSceneController(Node node)
    : SpotTableScene(node),
      _chipController(node, {{Ante, "anteSpot"}, {Raise, "raiseSpot"}}),
      _spreadPays(_payoutPanel, "Spread", RED_DOG_SPREAD_PAYS, SpreadRow, "") {
  SetController(_server, _settingPanel, &_chipController, nullptr, &_cardController);
  Pace({&_cardController, &_outcomeLine});
  // So that the last of eleven stacks stands a while before the chips are gathered.
  _chipController.SetPace(ChipMover::Pace::WinsAsOnePile());
  _raiseSlider.OnChange([this](Decimal raise) { ShowRaiseChoices(raise); });
  _raiseSlider.ShowNormalAmount();
  _raiseSlider.LimitTypingSound(0.1);
  HideRaise();
  // The trail marks the ante from the start; the chip bar and the money come together, a moment
  // after the felt.
  _opening = {
      .framesFirst = 1, .beforeChips = 0.2, .beforeMoney = 0, .trail = Opening::Trail::AtStart};
  // The marker stays on the ante through the deal, until a spread calls for the raise.
  _trailStaysAtDeal = true;
}

void RedDogSceneController::RequestStartGame(const Stakes& stakes) {
  _isDealt = false;
  _server.RequestStartGame(stakes);
  if (_isDealt) AnimDeal();
}

Sequence RedDogSceneController::HandleStartGame(int card0, int card1, Decimal) {
  _card0 = card0;
  _card1 = card1;
  _ending = Ending::Spread;
  _isDealt = true;
  return {};
}

Sequence RedDogSceneController::HandlePush() {
  _ending = Ending::Push;
  return {};
}

Sequence RedDogSceneController::HandleDuplicate(RedDogThirdCard third) {
  _third = third;
  _ending = Ending::Pair;
  return {};
}

Sequence RedDogSceneController::HandleConsecutiveCard(RedDogThirdCard third, int) {
  _third = third;
  return {};
}

// The second card follows the first after a moment, and the spread is named once both lie.
Sequence RedDogSceneController::AnimDeal() {
  _cardController.DealCard(_card0);
  co_await Beat(1.3);
  _cardController.DealCard(_card1);
  co_await Beat(3.05 - 1.3);
  const std::optional<int> spread = RedDogServer::GetSpread(_card0, _card1);
  _outcomeLine.ShowCustom(SpreadText(spread));
  if (_ending == Ending::Pair) {
    co_await Beat(2);
    co_await AnimPair();
  } else if (_ending == Ending::Push) {
    co_await Beat(2.15);
    co_await AnimPush();
  } else {
    co_await Beat(1);
    _spreadPays.ShowHightLight(std::min(*spread, RED_DOG_WIDE_SPREAD));
    MoveTrailTo(Raise);
    co_await Beat(0.5);
    OfferRaise();
  }
}

void RedDogSceneController::OfferRaise() {
  const Decimal ante = _server.GetAnte();
  _mask.SetActive(true);
  _raisePanel.SetActive(true);
  // From nothing to the ante, starting at half of it, a half chip too, and moving in whole chips;
  // the handler shows the buttons.
  _raiseSlider.InitThenShowAt(0, ante, ante / 2);
}

void RedDogSceneController::ShowRaiseChoices(Decimal raise) {
  static const ButtonSlots SLOTS{"noRaise", "raise"};
  // A raise of any size, even one the slider has left at nothing, needs a full ante in the
  // bankroll.
  const Decimal cost = _server.GetAnte();
  _buttons.Show(SLOTS,
                {{"noRaise", "No Raise", [this] { Decide(0); }},
                 {"raise", "Raise " + Utility::ConvertMoneyExact(raise),
                  [this] { Decide(_raiseSlider.GetCurrentValue()); }, Choice::Look::Main, cost}});
}

void RedDogSceneController::Decide(Decimal raise) {
  if (!_server.RequestConsecutiveCard(raise)) return ShowRaiseChoices(raise);
  HideRaise();
  _trail.Dissmiss();
  ShowRaise(Raise);
  AnimThirdCard();
}

void RedDogSceneController::HideRaise() {
  _mask.SetActive(false);
  _raisePanel.SetActive(false);
}

Sequence RedDogSceneController::AnimThirdCard() {
  co_await Beat(0.5);
  _cardController.DealCard(_third.card2);
  co_await Beat(3);
  if (_third.winMoney > 0) {
    StatController::RedDog().ReportSpreadCount(*RedDogServer::GetSpread(_card0, _card1));
    co_await ShowBanner(CardHandCompareResult::Win, Returned(BETS));
    co_await Beat(0.5);
    _outcomeLine.Dissmiss();
    AnimAddChipWin(_third.winMoneyFactor);
    co_await Beat(3.5);
    SweepChips(BETS);
    co_await Beat(0.3);
    co_await AnimRestart();
    co_return;
  }
  // The spread's row, lit as won while the third card was awaited, now reads as lost.
  _spreadPays.ShowHightLightAs(
      std::min(*RedDogServer::GetSpread(_card0, _card1), RED_DOG_WIDE_SPREAD), false);
  _outcomeLine.ShowCustom("No spread");
  co_await Beat(1.35);
  co_await ShowBanner(CardHandCompareResult::Lose, Returned(BETS));
  co_await Beat(0.5);
  SweepChips(BETS);
  co_await AnimRestart();
}

// A stack of each bet for each time that it is paid, each in its own row beside the bet: the
// first time the ante's and then the raise's, every later time the two together.
Sequence RedDogSceneController::AnimAddChipWin(int factor) {
  // Half a chip's flight between one step and the next.
  constexpr double BETWEEN_STACKS = 0.15;
  for (int stack = 0; stack < factor; ++stack) {
    bool laid = false;
    for (const SpotId spot : BETS) {
      if (GetRound()[spot].stake <= 0) continue;
      if (stack == 0 && laid) co_await Beat(BETWEEN_STACKS);
      Chips().AddChipWinStack(spot, GetRound()[spot].stake);
      laid = true;
    }
    if (laid) co_await Beat(BETWEEN_STACKS);
  }
}

Sequence RedDogSceneController::AnimPair() {
  _cardController.DealCard(_third.card2);
  co_await Beat(2);
  if (_third.winMoney > 0) {
    _outcomeLine.ShowCustom("3 cards match");
    StatController::RedDog().Report3CardMatch();
    co_await Beat(2);
    _outcomeLine.Dissmiss();
    co_await ShowBanner(CardHandCompareResult::Win, Returned(BETS));
    AnimAddChipWin(_third.winMoneyFactor);
    co_await Beat(3.5);
    SweepChips(BETS);
    co_await AnimRestart();
    co_return;
  }
  _outcomeLine.ShowCustom("No match");
  co_await Beat(1.5);
  co_await AnimPush();
}

// The push is heard a frame before its banner shows.
Sequence RedDogSceneController::AnimPush() {
  SoundManager::PlayDrawSound();
  co_await NextFrame();
  _gameResultPanel.ShowDraw(_gameType);
  co_await Beat(1);
  SweepChips(BETS);
  co_await AnimRestart();
}

// The chips are on their way; the cards follow them off the table, and only then do the panels
// take the hand's money.
Sequence RedDogSceneController::AnimRestart() {
  co_await _cardController.AnimMoveAllCardToPot();
  for (const SpotId spot : BETS) MarkShown(spot);
  _cardController.ShowWholeRow();
  _outcomeLine.Dissmiss();
  _gameResultPanel.HideAll();
  MoveTrailTo(_ante);
  co_await Beat(0.2);
  CloseRound({.bannerFades = true});
}

}  // namespace quenby
