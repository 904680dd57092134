#include "games/simple/war/casino_war/casino_war_scene_controller.h"

#include "stats/stat_controller.h"

namespace quenby {
namespace {

using enum CasinoWarBettingPhase;
using enum RevealStep;

// A won Tie bet shows its win panel alone; a lost one's notice goes with its chips, and the bet
// panel lets it go half a second later. Its ten stacks set off a fifth of a second apart, and the
// chips go home 2.85 s after the first, however long the last takes to land.
constexpr double TIE_STACK_GAP = 0.2;
constexpr double TIE_PAY_TIME = 2.85 - 9 * TIE_STACK_GAP;
// clang-format off
const RevealScript TIE_REVEAL{
    .won = {{ShowWinPanel, 0.65}, {PayBeside}, {Sweep, 1}, {HideWinPanel}},
    .lost = {{ShowText, 1}, {Sweep}, {HideText, 0.5}, {ShowBalance, 1}}};
// clang-format on

std::string MainRowName(WarEndGameType type) {
  switch (type) {
    case WarEndGameType::USER_WIN:
      return "Higher card";
    case WarEndGameType::WIN_AFTER_WAR:
      return "War won, ante pushes";
    case WarEndGameType::TIE_AFTER_WAR:
      return "War tied, ante pushes";
    case WarEndGameType::DEALER_WIN:
      break;
  }
  return "Dealer higher";
}

}  // namespace

CasinoWarSceneController::CasinoWarSceneController(Node node)
    : WarTableScene(node, {.ante = Ante,
                           .sideBet = Tie,
                           .sideBetName = "Tie",
                           .mainBets = {Ante, War},
                           .rebetSpot = War,
                           .sideBetFollowsAnte = true,
                           .ending = {.afterWarPay = 0.3},
                           .war = War}),
      _chipController(node, {{Ante, "anteSpot"}, {Tie, "tieSpot"}, {War, "warSpot"}}),
      _mainPays(_payoutPanel, "Ante and war", CASINO_WAR_PAYS, MainRowName, "Dealer higher"),
      _tiePays(_payoutPanel, "Tie", CASINO_WAR_TIE_PAYS,
               [](bool) { return std::string("First cards tie"); }) {
  SetController(_server, _settingPanel, &_chipController, nullptr, &_cardController);
  // The chips of the ante and the Tie bet set off a frame after the tap, a tenth of a second
  // apart, and each bet gives way to one pile of the spot's total as soon as it has landed.
  _chipController[Ante].SetPace(BetPace::TenthApart());
  _chipController[Tie].SetPace(BetPace::TenthApart());
  // The ante and the Tie spot read their bets until the hand is over, after their chips have gone.
  _chipController[Ante].KeepAmountTillCleared();
  _chipController[Tie].KeepAmountTillCleared();
  // The raise laid at war lies on its spot with no amount written under it.
  _chipController[War].LeaveAmount();
  // A won Tie bet's pile sets off for home and the balance follows a second later, however long a
  // large pile takes on its way.
  _revealAwaitsLargePiles = false;
  // The Tie bet's win panel and its notice come and go at one pace whatever the table's speed.
  Unpace(_miscController);
  // The marker stands on the ante from the table's first frame.
  _opening.trail = Opening::Trail::AtStart;
}

void CasinoWarSceneController::RequestStartGame(const Stakes& stakes) {
  _isDealt = false;
  _outcome.reset();
  _server.RequestStartGame(stakes);
  if (_isDealt) AnimDeal();
}

// The marker comes to the Tie spot only once a Tie bet is entered: while it is asked for, and
// through a hand dealt without it, the marker stays on the ante.
void CasinoWarSceneController::ShowPhase(SpotId spot, bool takesChips) {
  if (takesChips || spot != Tie) return WarTableScene::ShowPhase(spot, takesChips);
  _chipBetPanel.Dissmiss();
}

Sequence CasinoWarSceneController::HandleStartGame(CasinoWarCards cards) {
  _cards = cards;
  _isDealt = true;
  return {};
}

Sequence CasinoWarSceneController::HandleTie(Decimal) {
  return {};
}

Sequence CasinoWarSceneController::HandleEnterWar(Decimal, CasinoWarCards cards) {
  _cards = cards;
  return {};
}

Sequence CasinoWarSceneController::HandleEndGame(WarEndGameType type, Decimal winMoney) {
  _outcome = Outcome{type, winMoney};
  return {};
}

Sequence CasinoWarSceneController::HandleSurrender(Decimal refund) {
  _refund = refund;
  return {};
}

Sequence CasinoWarSceneController::AnimDeal() {
  co_await _cardController.DealPair(_cards.userCardID, _cards.dealerCardID, 0);
  co_await Beat(1);
  if (!_outcome) {
    ShowLine(_shape.ending.equalText);
    // A hand counts one tie, here, however its war ends.
    StatController::CasinoWar().ReportTie();
    co_await Beat(0.5);
    co_await AnimTieBet();
    OfferWar();
    co_return;
  }
  co_await AnimTieBet();
  co_await AnimOutcome();
}

Sequence CasinoWarSceneController::AnimTieBet() {
  if (GetRound()[Tie].Net() > 0) _tiePays.ShowHightLight(true);
  SideBetReveal reveal = InStacksOfStake({Tie, "", "No tie"});
  reveal.payTime = TIE_PAY_TIME;
  reveal.pileGap = TIE_STACK_GAP;
  co_await RevealSideBet(reveal, TIE_REVEAL);
  _payoutPanel.ResetHightLight();
}

void CasinoWarSceneController::OfferWar() {
  static const ButtonSlots SLOTS{"surrender", "war"};
  MoveTrailTo(War);
  Choice surrender{"surrender", "Surrender",
                   [this] {
                     _server.RequestSurrender();
                     AnimSurrender();
                   },
                   Choice::Look::Fold};
  _buttons.Show(SLOTS,
                {std::move(surrender), Choice::Bet("war", "War", GetRound().StakeOn(Ante), [this] {
                   if (!_server.RequestWar()) return OfferWar();
                   AnimWar();
                 })});
}

Sequence CasinoWarSceneController::AnimWar() {
  _outcomeLine.Dissmiss();
  ShowRaise(War);
  co_await Beat(1);
  co_await _cardController.DealPair(_cards.userCardID, _cards.dealerCardID, 1);
  co_await AnimOutcome();
}

Sequence CasinoWarSceneController::AnimOutcome() {
  using enum WarEndGameType;
  const Outcome outcome = *_outcome;
  // The hand's win: what the ante or the war won, and a won Tie bet with its stake, even when the
  // dealer takes the main bet.
  ReportBiggestWin(outcome.winMoney + Returned({Tie}));
  if (outcome.type == DEALER_WIN) {
    co_await AnimEnd(CardHandCompareResult::Lose, 0, _shape.ending.lowerText);
    co_return;
  }
  _mainPays.ShowHightLight(outcome.type);
  const std::string line =
      outcome.type == TIE_AFTER_WAR ? _shape.ending.equalText : _shape.ending.higherText;
  co_await AnimEnd(CardHandCompareResult::Win, outcome.winMoney, line);
}

// Half the ante is the player's again and the other half goes to the dealer, while the line still
// tells of the tie. No banner shows, but the hand counts as lost: its loss is on record, and the
// surrenders are a share of the hands. The money panels keep the ante until betting opens again.
Sequence CasinoWarSceneController::AnimSurrender() {
  // The whole ante comes back first, and then the forfeited half goes out, pauses on its way and
  // goes on to the dealer.
  _chipController.MoveListChipTo({Ante}, true, false);
  co_await Beat(0.5);
  const ChipList forfeited =
      _chipController.AddChip(_chipController.StartPos(), _chipController.PositionOf(_splitPos),
                              GetRound().StakeOn(Ante) - _refund);
  co_await Beat(0.65);
  _chipController.MoveChipsToTargetPos(forfeited, _chipController.DealerPos(), false);
  co_await Beat(0.75);
  // A Tie bet won before the surrender is still the hand's win.
  ReportBiggestWin(Returned({Tie}));
  StatController::CasinoWar().ReportSurrender();
  StatController::ReportOutcome(_gameType, GetGameVariant(), HandOutcome::Lose);
  co_await _cardController.AnimMoveAllCardToPot();
  _outcomeLine.Dissmiss();
  CloseRound();
}

}  // namespace quenby
