#include "games/stud_dealer/let_it_ride/let_it_ride_game_controller.h"

#include <algorithm>

#include "app/sound/sound_manager.h"

namespace quenby {
namespace {

using enum LetItRideBettingPhase;
using enum RevealStep;
using Result = CardHandCompareResult;

const Spots MAIN_BETS{Spot1, Spot2, Spot3};
const ButtonSlots DECISION_SLOTS{"pull", "ride"};
// How far the decision's buttons stand while a decision is carried out.
constexpr double DECIDING_LEVEL = 0.5;

// clang-format off
// A bonus that pays is told by its hand's name on the label and by the win panel.
const RevealScript THREE_CARD_REVEAL{
    .won = {{PayBeside, 0.7}, {ShowWinPanel, 1.5}, {Sweep, 1}, {ShowBalance}, {HideWinPanel}},
    .lost = {{ShowText, 1}, {Sweep, 0.85}}};
const RevealScript FIVE_CARD_REVEAL{
    .won = {{ShowWinPanel, 1}, {PayBeside, 1.95}, {LeavePanel}, {Sweep, 0.75}, {ShowBalance, 0.5},
            {HideWinPanel, 1.05}},
    .lost = {{ShowText, 1.5}, {Sweep, 0.95}}};
const RevealScript SIX_CARD_REVEAL{
    .won = {{ShowWinPanel, 1}, {PayBeside, 2.95}, {LeavePanel}, {Sweep, 0.75}, {ShowBalance, 0.5},
            {HideWinPanel, 1.05}},
    .lost = {{ShowText, 1.5}, {Sweep, 1.45}}};
// clang-format on

// The spot that the decision at this many cards turned takes back or lets ride.
SpotId DecidedAt(int cardsShown) {
  return cardsShown == LetItRideServer::OWN_CARDS ? Spot1 : Spot2;
}

}  // namespace

LetItRideGameController::LetItRideGameController(Node node) : SpotTableScene(node) {
  SetController(_server, _settingPanel, &_chipController, &_jackPotPanel, &_cardController);
  Pace({&_cardController, &_userHandRankItem, &_payoutPanel});
  // Its opening lets two frames pass before its first pause, and points at the bet as it starts.
  _opening.framesFirst = 2;
  _opening.trail = Opening::Trail::AtStart;
  // The trail stays where the betting left it until a bonus is told; a rebet takes it away.
  _trailStaysAtDeal = true;
  // The bets that rode, and a lost five-card or six-card bonus, stay on the bet panel after their
  // chips have gone: until the six-card bonus is told, which leaves its own bet there alone, or
  // until the table is cleared. A bonus that pays leaves the panel as its chips come home.
  HoldOnPanel({Spot1, Spot2, Spot3, FiveCardBonus, SixCardBonus});
}

// The three spots hold one bet, so a chip of 10 lays 10 on each and must find 30 in the bankroll.
BettingPlan LetItRideGameController::GetBettingPlan() const {
  return {.phases = {{Spot1, "Bet", 0, true, {Spot2, Spot3}},
                     {ThreeCardBonus, "Three Card", 1, _settingPanel.EnableThreeCardBet()},
                     {FiveCardBonus, "Five Card", 3, _settingPanel.EnableFiveCardBet()},
                     {SixCardBonus, "Six Card", 2, _settingPanel.EnableSixCardBet()}},
          .askDelay = 0,
          .dealDelay = 0,
          .rebetDelay = 0,
          .autoRebetDelay = 0.8,
          .speedAtRebet = true,
          .clearPause = 1,
          .lastBetPause = 1,
          .autoRebetHeard = true,
          // A hand that Rebet lays again is not told to the analytics as a game started.
          .startLog = BettingPlan::StartLog::AskedDealsOnly};
}

void LetItRideGameController::ApplyOptions() {
  const PayTable<int> threeCardPays = SharedOptions::ThreeCardPays().Chosen();
  const PayTable<int> sixCardPays = SharedOptions::SixCardPays().Chosen();
  _server.SetThreeCardPays(threeCardPays);
  _server.SetSixCardPays(sixCardPays);
  _payoutTable.threeCard.SetPays(threeCardPays);
  _payoutTable.sixCard.SetPays(sixCardPays);
}

void LetItRideGameController::RequestStartGame(const Stakes& stakes) {
  if (_dealtByRebet) _trail.Dissmiss();
  _server.HandleStartGame(stakes);
}

Sequence LetItRideGameController::HandleStartGame(LetItRideDeal deal) {
  // The hand is looked at 2 s after the deal begins, whatever the cards still do.
  _cardController.AnimStartGame(std::move(deal.cards));
  co_await Beat(2);
  co_await AnimThreeCardResult(std::move(deal.threeCard));
  OfferDecision();
}

Sequence LetItRideGameController::AnimThreeCardResult(ThreeCardBetResult result) {
  if (!IsStaked(ThreeCardBonus)) co_return;
  co_await Beat(0.75);
  // The pause runs from the moment the cards begin to light.
  _cardController.AnimShowHighestThreeCard(result.hand, result.winMoney > 0);
  co_await Beat(0.5);
  _userHandRankItem.ShowPokerHandRank(result.hand, true);
  co_await Beat(1);
  _payoutTable.threeCard.HightLight(result.hand);
  co_await Beat(0.7);
  // The three-card win, stake and all, is kept as a biggest win of its own, beside the hand's.
  if (result.winMoney > 0) ReportBiggestWin(Returned({ThreeCardBonus}));
  const SideBetReveal reveal{ThreeCardBonus, "", "No three card bonus win"};
  co_await RevealSideBet(InStacksOfStake(reveal), THREE_CARD_REVEAL);
  // The bonus's pay row stays lit until the hand's own row takes its place.
  HideHandLabel();
  _trail.Dissmiss();
  co_await Beat(0.85);
}

std::vector<Choice> LetItRideGameController::DecisionChoices() {
  return {{"pull", "Take Back", [this] { _server.RequestWithdraw(); }},
          Choice::Main("ride", "Let It Ride", [this] { _server.RequestRide(); })};
}

void LetItRideGameController::OfferDecision() {
  _buttons.Show(DECISION_SLOTS, DecisionChoices());
}

// The buttons stand dimmed while a decision is carried out. A bet taken back leaves the bet panel
// at once and is back in the balance a moment later, as the next card turns; letting it ride turns
// the card at once. At the last decision the end of the hand turns the last card itself.
Sequence LetItRideGameController::AnimDecision(int cardIndex, bool isPulled) {
  _buttons.ShowDimmed(DECISION_SLOTS, DecisionChoices(), "", DECIDING_LEVEL);
  if (isPulled) {
    const SpotId spot = DecidedAt(cardIndex);
    TakeOffPanel(spot);
    SweepChips({spot});
    co_await Beat(0.15);
    MarkShown(spot);
  }
  if (cardIndex + 1 == LetItRideServer::MAX_CARD_COUNT) co_return;
  co_await _cardController.ShowCardAtIndex(cardIndex);
  co_await Beat(0.5);
  OfferDecision();
}

Sequence LetItRideGameController::AnimEndGame(LetItRideEnd end) {
  if (end.lastTakenBack) {
    co_await Beat(0.15);
    _buttons.HideAll();
    co_await Beat(0.5);
  }
  _buttons.HideAll();
  _cardController.ShowCardAtIndex(LetItRideServer::MAX_CARD_COUNT - 1);
  co_await Beat(1);
  co_await AnimWinJackpot();
  const bool isWin = end.row.has_value();
  // The hand is named as its cards begin to light, unless the player has turned the naming off.
  _cardController.ShowHighestCardPlayer(end.hand, isWin);
  if (_settingPanel.EnableShowHandRank()) _userHandRankItem.ShowPokerHandRank(end.hand);
  co_await Beat(1.5);
  _payoutTable.main.HightLight(end.hand.HandRank());
  co_await Beat(0.5);

  const Spots riding = Riding();
  if (isWin) {
    // The win is heard as each bet that rode is paid on its own spot; the banner follows, and a
    // bigger win keeps its amount up, and stands, a while longer.
    const Decimal returned = Returned(riding);
    const WinTier tier = GetWinTier(returned);
    const double factor = end.payOut.ToDouble();
    const double bannerDelay = std::min((factor - 1) * 0.095, 2.0);
    SoundManager::PlayWinSoundEffect(tier);
    // The pay flies to the open felt in stacks, one of all that rode for each time it pays. The
    // last bet always rides, and its stacks leave with it.
    Decimal won, ridden;
    for (const SpotId spot : riding) {
      won += GetRound()[spot].Net();
      ridden += GetRound()[spot].stake;
    }
    co_await LayStacksOfStake(Spot3, {.winMoney = won, .stake = ridden});
    co_await Beat(0.5);
    co_await AnimWaitingJackpots();
    _gameResultPanel.ShowWin(_gameType, returned, bannerDelay, tier);
    co_await Beat(0.95);
    if (factor >= 3) co_await Beat(0.5 + bannerDelay);
  } else {
    co_await ShowBanner(Result::Lose, Returned(riding));
    co_await Beat(0.95);
  }
  // The banner and the hand's name stand until a bonus is told, or until the table is cleared.
  Collect(riding);
  co_await Beat(0.75);

  co_await AnimFiveCardResult(std::move(end.fiveCard));
  co_await AnimSixCardResult(std::move(end.sixCard));
  co_await AnimCleanUp();
}

Sequence LetItRideGameController::AnimFiveCardResult(LetItRideFiveCardBonusResult result) {
  if (!IsStaked(FiveCardBonus)) co_return;
  MoveTrailTo(FiveCardBonus);
  co_await Beat(1.05);
  _gameResultPanel.HideAll();
  HideHandLabel();
  _cardController.ShowHighestCardPlayer(result.hand, result.winMoney > 0);
  _userHandRankItem.ShowPokerHandRank(result.hand);
  // Lit beside the hand's own row, which stays.
  _payoutTable.fiveCard.HightLight(result.hand, false);
  co_await Beat(1);
  const SideBetReveal reveal{FiveCardBonus, "", "Lost Five Cards Bonus"};
  co_await RevealSideBet(InStacksOfStake(reveal), FIVE_CARD_REVEAL);
  HideHandLabel();
  _trail.Dissmiss();
}

Sequence LetItRideGameController::AnimSixCardResult(SixCardBonusResult result) {
  if (!IsStaked(SixCardBonus) || !result.sixCardId) co_return;
  for (const SpotId spot : {Spot1, Spot2, Spot3, ThreeCardBonus, FiveCardBonus}) TakeOffPanel(spot);
  MoveTrailTo(SixCardBonus);
  co_await Beat(1.05);
  _gameResultPanel.HideAll();
  HideHandLabel();
  co_await _cardController.AnimSixCard(*result.sixCardId);
  co_await Beat(1.25);
  co_await _cardController.ShowHighestCardSixCard(result.hand, result.winMoney > 0);
  co_await Beat(0.75);
  _userHandRankItem.ShowPokerHandRank(result.hand);
  _payoutTable.sixCard.HightLight(result.hand);
  co_await Beat(1);
  const SideBetReveal reveal{SixCardBonus, "", "No six card bonus win"};
  co_await RevealSideBet(InStacksOfStake(reveal), SIX_CARD_REVEAL);
  HideHandLabel();
  _trail.Dissmiss();
}

Sequence LetItRideGameController::AnimCleanUp() {
  _trail.Dissmiss();
  co_await _cardController.MoveSixCardToPot();
  co_await _cardController.AnimMoveAllCardToPot();
  _gameResultPanel.HideAll();
  _payoutPanel.ResetHightLight();
  HideHandLabel();
  CloseRound({.bannerFades = true});
}

void LetItRideGameController::HideHandLabel() {
  _userHandRankItem.Dissmiss();
  _cardController.ResetHightLight();
}

// A spot taken back was returned whole; every spot that rode won or lost.
Spots LetItRideGameController::Riding() const {
  Spots riding;
  for (const SpotId spot : MAIN_BETS) {
    if (GetRound()[spot].Net() != 0) riding.push_back(spot);
  }
  return riding;
}

}  // namespace quenby
