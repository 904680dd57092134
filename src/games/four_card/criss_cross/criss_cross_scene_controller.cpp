#include "games/four_card/criss_cross/criss_cross_scene_controller.h"

#include "stats/stat_controller.h"

namespace quenby {
namespace {

using enum RevealStep;
using enum CrissCrossPokerBettingPhase;

const Spots LINE_BETS{Ante, AnteDown, Across, Down, Middle};

// What each street's bet turns: Across its outer cards, Down its own, and the centre last.
const std::vector<int> TURNED_BY[] = {{3, 4}, {0, 2}, {1}};

// A won bonus says nothing of its own: the result panel names it at a showdown, and after a fold
// the win panel holds its winnings while its chips go. A lost one's words fade slowly in and go at
// once when its chips have.
// clang-format off
const std::vector<RevealBeat> BONUS_LOST{
    {ShowText, 1, {}, {}, 0.75}, {Sweep, 0.25}, {ClearText}};
const RevealScript BONUS_REVEAL{
    .won = {{PayBeside, 1}, {Sweep, 0.25}, {ShowBalance}}, .lost = BONUS_LOST};
const RevealScript FOLDED_BONUS_REVEAL{
    .won = {{PayBeside}, {ShowWinPanel, 1}, {Sweep, 0.25}, {HideWinPanel}, {ShowBalance}},
    .lost = BONUS_LOST};
// clang-format on

// A street bet's stacks stand in as many places as the largest bet's.
constexpr int MAX_STACK_PLACES = CrissCrossPokerServer::MAX_BET_COUNT;

}  // namespace

CrissCrossSceneController::CrissCrossSceneController(Node node) : SpotTableScene(node) {
  SetController(_server, _settingPanel, &_chipController, nullptr, &_cardController);
  Pace({&_cardController, &_bonusHand, &_resultPanel, &_payoutPanel});
  // Its opening lets a frame pass before its first pause, and the antes are lit as the money
  // shows.
  _opening.framesFirst = 1;
  _opening.trail = Opening::Trail::WithMoney;
  // A chip or a Last Bet that the bankroll cannot cover names only what it lacks.
  _chipRefusalNamesShortfall = true;
  _lastBetRefusalNamesShortfall = true;
  // The light stays on the last bet answered through the frame before the cards set off.
  _trailStaysAtDeal = true;
  // The bonus's stake stays on the bet panel with the lines' until the hand's chips go.
  HoldOnPanel({FiveCardBonus});
  // A street's stacks of one ante each fly in together.
  for (const SpotId street : {Across, Down, Middle}) {
    _chipController[street].SetPace({.stacksTogether = true});
  }
}

// Ante Down is the copy of Ante Across. The bonus is asked, and the hand dealt, as soon as the
// answer before is given, and a rebet as soon as its chips are laid; Clear and Last Bet take the
// buttons away for a moment, Clear for longer on a slower table, Last Bet for half a second at any
// speed. The antes' OK makes them the last bet, in the wallet too. Rebet lights the Across as it
// lays its chips. Last Bet and Rebet are heard only when the bankroll covers them. A hand dealt by
// Rebet is not told to the analytics as a game started.
BettingPlan CrissCrossSceneController::GetBettingPlan() const {
  return {.phases = {{.spot = Ante,
                      .name = "Ante",
                      .lastBetSlot = 0,
                      .copies = {AnteDown},
                      .lastBetFollowsConfirmed = true},
                     {FiveCardBonus, "Five Card Bonus", 1, _settingPanel.EnableFiveCard()}},
          .askDelay = 0,
          .dealDelay = 0,
          .rebetDelay = 0,
          .speedAtRebet = true,
          .clearPause = 1,
          .lastBetPause = 0.5,
          .fixedLastBetPause = true,
          .refusedLastBetsQuiet = true,
          .dealReadsLastListed = true,
          .rebetSpot = Across,
          .startLog = BettingPlan::StartLog::AskedDealsOnly};
}

// The cards set off a frame after the bets are taken, as the light goes on to the Across.
Sequence CrissCrossSceneController::AnimStartGame(CardIds community, CardIds user) {
  _antesUnlit = false;
  co_await NextFrame();
  LightAnteDown(false);
  MoveTrailTo(Across);
  co_await _cardController.AnimateStartGame(std::move(community), std::move(user));
  co_await Beat(0.25);
  OfferStreet(Across);
}

void CrissCrossSceneController::OfferStreet(CrissCrossPokerBettingPhase street) {
  static const ButtonSlots SLOTS{"fold", "raise1", "raise2", "raise3"};
  MoveTrailTo(street);
  const Decimal ante = GetRound().StakeOn(Ante);
  std::vector<Choice> choices{Choice::Fold([this] { _server.RequestFold(); })};
  for (int count = 1; count <= CrissCrossPokerServer::MAX_BET_COUNT; ++count) {
    choices.push_back(Choice::Bet("raise" + std::to_string(count),
                                  "Bet " + std::to_string(count) + "×", ante * count,
                                  [this, count] { _streetBet = AnimBetOnStreet(count); }));
    if (count < CrissCrossPokerServer::MAX_BET_COUNT) choices.back().look = Choice::Look::Plain;
    // A street's bet is heard by its chips alone.
    choices.back().silent = true;
  }
  _buttons.Show(SLOTS, std::move(choices));
}

// The bet's chips are laid, and the panels count it, as it is tapped; the engine takes it half a
// second later.
Sequence CrissCrossSceneController::AnimBetOnStreet(int betCount) {
  const CrissCrossPokerBettingPhase street = _server.GetStreet();
  const Decimal ante = GetRound().StakeOn(Ante);
  // Two stacks stand in two of the three places that three would, one left out at random.
  Chips().AddChipStacks(street, ante, betCount, 0, betCount > 1 ? MAX_STACK_PLACES : 0);
  _streetBetLaid = ante * betCount;
  UpdateBettingUI();
  co_await Beat(0.5);
  _streetBetLaid = 0;
  _server.RequestRaise(betCount);
}

// The next street is offered, and lit, while this one's cards turn.
Sequence CrissCrossSceneController::AnimBetStreet(CrissCrossPokerBettingPhase street, int,
                                                  Decimal) {
  UpdateBettingUI();
  // The centre card is the showdown's.
  if (street == Middle) co_return;
  if (_server.GetCurrentRound() != MorvaneRound::Entry)
    OfferStreet(street == Across ? Down : Middle);
  _isTurning = true;
  co_await _cardController.ShowCommunity(TURNED_BY[static_cast<int>(street) - 2]);
  _isTurning = false;
}

// After a fold the antes are asked for with the light out, until the bets move on.
void CrissCrossSceneController::ShowPhase(SpotId spot, bool takesChips) {
  if (spot != Ante) _antesUnlit = false;
  SpotTableScene::ShowPhase(spot, takesChips);
  if (_antesUnlit) _trail.Dissmiss();
  LightAnteDown(spot == Ante && _trail.IsActive());
}

void CrissCrossSceneController::MarkOpeningSpot() {
  MoveTrailTo(Ante);
  LightAnteDown(true);
}

void CrissCrossSceneController::LightAnteDown(bool isLit) {
  isLit ? _anteDownTrail.MoveToPos(Chips()[AnteDown].Place()) : _anteDownTrail.Dissmiss();
}

void CrissCrossSceneController::RequestStartGame(const Stakes& stakes) {
  _server.RequestStartGame(stakes);
}

// The hand's figures come first and stay beside the cross until the felt is cleared; the chips
// follow them. The light stays on the Middle meanwhile.
Sequence CrissCrossSceneController::AnimEndGame(CrissCrossShowdown showdown) {
  ReportLines(showdown);
  _buttons.HideAll();
  co_await Beat(0.2);
  while (_isTurning) co_await NextFrame();
  co_await _cardController.ShowCommunity(TURNED_BY[2]);
  co_await Beat(1);
  co_await AnimResult(showdown);
  co_await Beat(0.55);
  _payoutTable.ShowIndicators(showdown, _speed);
  co_await Beat(1.05);
  co_await AnimLostLines();
  // What the lines won together stands as stacks of one ante in the Ante Across's row; the bonus
  // is paid at its own spot.
  Decimal won;
  for (const SpotId spot : LINE_BETS) won += GetRound()[spot].Net();
  co_await LayStacksOfStake(Ante, {.winMoney = won, .stake = GetRound().StakeOn(Ante)});
  co_await AnimBonus(showdown.bonus, false);
  co_await Beat(1.55);
  for (const SpotId spot : LINE_BETS) MarkShown(spot);
  Chips().MoveChipToUser(LINE_BETS, true);
  CleanUp({});
}

// A line that lost gives its ante and its bet to the dealer, one line after the other.
Sequence CrissCrossSceneController::AnimLostLines() {
  const Spots LINES[] = {{Ante, Across}, {AnteDown, Down}, {Middle}};
  for (const Spots& line : LINES) {
    if (GetRound()[line.back()].Net() >= 0) continue;
    Chips().MoveChipToDealer(line);
    if (line.back() != Middle) co_await Beat(0.2);
  }
}

// The lines' cards turn first; what the fold lost goes to the dealer once the bonus is settled.
// The light stays on the street folded until the felt is cleared.
Sequence CrissCrossSceneController::AnimFold(CrissCrossPokerFiveCardBonusResult bonus) {
  while (_isTurning) co_await NextFrame();
  if (bonus.hand || _settingPanel.EnableShowCardAfterFold()) {
    // The streets' cards that are still down, in the order that the streets would have turned them.
    std::vector<int> down;
    for (const std::vector<int>& street : TURNED_BY)
      down.insert(down.end(), street.begin(), street.end());
    co_await _cardController.ShowCommunity(std::move(down));
  }
  // The fold stands a moment, its cards shown or not, before its chips go.
  co_await Beat(1);
  // The hand and each line already bet are counted as folded.
  ReportFold();
  for (const SpotId street : {Across, Down}) {
    if (GetRound().StakeOn(street) > 0) ReportFold();
  }
  co_await AnimBonus(bonus, true);
  Collect(LINE_BETS);
  // A fold has no advert, and its time is counted with the next hand's.
  CleanUp({.showAds = false, .logsRoundTime = false});
}

// Four rounds a hand, the hand and its three lines. The hand is won or lost by its Across and Down
// lines together; the Middle line counts only for itself.
void CrissCrossSceneController::ReportLines(const CrissCrossShowdown& showdown) {
  StatReportCrissCross& reporter = StatController::CrissCrossPoker();
  constexpr int VARIANT = 0;
  const auto report = [&](int rate) {
    reporter.Report(rate > 0 ? Stats::WIN : rate < 0 ? Stats::LOSE : Stats::DRAW, VARIANT);
  };
  for (int round = 0; round < 4; ++round) reporter.Report(Stats::ROUND, VARIANT);
  report(showdown.across.rate + showdown.down.rate);
  for (const CrissCrossLine* line : {&showdown.across, &showdown.down, &showdown.middle}) {
    report(line->rate);
  }
}

// The result panel shows a shown-down bonus hand; a folded one is lit and named on the cross.
Sequence CrissCrossSceneController::AnimBonus(CrissCrossPokerFiveCardBonusResult bonus,
                                              bool isFold) {
  if (!bonus.hand) co_return;
  ReportBonus(bonus);
  if (isFold) {
    co_await _cardController.ShowLine(*bonus.hand, bonus.payOut > 0);
    co_await Beat(0.5);
    _bonusHand.ShowPokerHandRank(*bonus.hand);
  }
  _payoutTable.ShowFiveCard(*bonus.hand, bonus.payOut > 0, _speed);
  co_await Beat(1);
  const SideBetReveal reveal{FiveCardBonus, "", "5 Cards Bonus lost", bonus.winMoney};
  co_await RevealSideBet(InStacksOfStake(reveal), isFold ? FOLDED_BONUS_REVEAL : BONUS_REVEAL);
  // The light goes out with the bonus's words.
  _trail.Dissmiss();
}

// The bonus has figures of its own, beside the hand's.
void CrissCrossSceneController::ReportBonus(const CrissCrossPokerFiveCardBonusResult& bonus) {
  StatReportCrissCross& reporter = StatController::CrissCrossPoker();
  reporter.ReportRound5Card();
  if (bonus.payOut > 0) {
    reporter.ReportWin5Card();
    reporter.ReportBiggestWin5Card(bonus.winMoney);
  } else {
    reporter.ReportLose5Card();
  }
}

// Bet by bet, before any chip has moved.
Sequence CrissCrossSceneController::AnimResult(CrissCrossShowdown showdown) {
  const Round& round = GetRound();
  const CrissCrossResultPanel::Figures figures{round[Ante].Net(),   round[AnteDown].Net(),
                                               round[Across].Net(), round[Down].Net(),
                                               round[Middle].Net(), round[FiveCardBonus].Net()};
  co_await _resultPanel.ShowResult(figures, showdown);
}

// The hand stays on the felt, and its lines on the pay table, until the next bets are laid. A
// shown-down hand waits for the player's Last Bet or Rebet, unless the table rebets alone; a folded
// one goes by itself.
void CrissCrossSceneController::CleanUp(RoundEnd how) {
  _gameResultPanel.HideAll();
  _isHandOnFelt = true;
  _clearsFeltItself = !how.showAds || _settingPanel.AutoRebet();
  how.autoRebet = false;
  how.keepsPayRows = true;
  CloseRound(how);
}

void CrissCrossSceneController::OpenBetting() {
  if (!_isHandOnFelt) return OpenBets();
  // The speed stays in reach with the hand until the felt is cleared.
  _speedPanel.Show();
  if (_clearsFeltItself) {
    _clearing = AnimClearFelt(_settingPanel.AutoRebet() ? NextBets::Rebet : NextBets::Open);
    return;
  }
  _chipBetPanel.Dissmiss();
  // These clear the felt without a tap's sound; the bets laid after it are heard by their chips.
  // One that the bankroll does not cover leaves the hand, and these, where they are, unless no
  // refill could bring enough: then the felt clears to the antes and the chips, for a smaller bet.
  const auto refused = [this] {
    if (!LastRefusalPastAnyRefill()) return OpenBetting();
    _clearing = AnimClearFelt(NextBets::Open);
  };
  std::vector<Choice> choices{{"lastBet", "Last Bet",
                               [this, refused] {
                                 if (!CoversLastBet()) return refused();
                                 _clearing = AnimClearFelt(NextBets::LastBet);
                               }},
                              Choice::Main("rebet", "Rebet", [this, refused] {
                                if (!CoversRebet()) return refused();
                                _clearing = AnimClearFelt(NextBets::Rebet);
                              })};
  for (Choice& choice : choices) choice.silent = true;
  _buttons.Show(std::move(choices));
}

// A moment for the hand, then the cards go; the next bets follow once the result has begun to fade,
// the light coming back on the antes as they are asked for.
Sequence CrissCrossSceneController::AnimClearFelt(NextBets next) {
  _buttons.HideAll();
  _isHandOnFelt = false;
  co_await Beat(0.75);
  _bonusHand.Dissmiss();
  _trail.Dissmiss();
  co_await _cardController.AnimMoveAllCardToPot();
  _payoutPanel.ResetHightLight();
  _resultPanel.Dismiss();
  if (next == NextBets::Open) {
    _speedPanel.Dissmiss();
    _antesUnlit = true;
    OpenBets();
    co_return;
  }
  co_await Beat(0.8);
  // A bet the bankroll no longer covers leaves the player at the ante with the chips; a rebet that
  // is laid brings the speed back.
  _speedPanel.Dissmiss();
  next == NextBets::Rebet ? RebetNow() : LastBetNow();
}

}  // namespace quenby
