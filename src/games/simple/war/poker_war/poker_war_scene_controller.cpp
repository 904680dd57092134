#include "games/simple/war/poker_war/poker_war_scene_controller.h"

#include "app/text/money_text.h"

namespace quenby {
namespace {

using enum PokerWarBettingPhase;
using enum RevealStep;
using PokerWarPerfectMatchType::NoMatch;

// How long the Perfect Match's result is named before its row lights and its chips move. No
// matches comes in more slowly than a win's words.
constexpr double PERFECT_MATCH_NAMED = 1.77;
// clang-format off
const RevealScript PERFECT_MATCH_REVEAL{
    .won = {{ShowText, PERFECT_MATCH_NAMED}, {PayBeside}, {HideText}, {FloatAmount, 1},
            {Sweep, 0.5}},
    .lost = {{.step = ShowText, .wait = PERFECT_MATCH_NAMED + 0.5, .textFade = 0.75},
             {HideText, 0.2},
             {Sweep}}};
// clang-format on

// A win is named at once; a push or a loss is named after a moment, and the banner soon follows.
const WarEnding ENDING{.winLead = 0,
                       .winLine = 1.25,
                       .otherLead = 1.25,
                       .otherLine = 0.5,
                       .keepsLine = true,
                       .winBannerWait = 1.15,
                       .otherBannerWait = 1.15,
                       .sweepWait = 0.65};

// In the order of PokerWarPerfectMatchType: the pay row, and what the table says of a win.
constexpr struct {
  const char* row;
  const char* winText;
} PERFECT_MATCH_NAMES[] = {{"Both perfect", "Perfect match both cards"},
                           {"Both match", "Match both cards"},
                           {"One perfect", "Perfect match one cards"},
                           {"One match", "Match one card"},
                           {"No match", ""}};

std::string PerfectMatchRow(PokerWarPerfectMatchType type) {
  return PERFECT_MATCH_NAMES[static_cast<int>(type)].row;
}

}  // namespace

PokerWarSceneController::PokerWarSceneController(Node node)
    : WarTableScene(node, {.ante = Ante,
                           .sideBet = PerfectMatch,
                           .sideBetName = "Perfect Match",
                           .mainBets = {Ante, Raise, Trade},
                           .rebetSpot = Raise,
                           .fixedPhaseWaits = true,
                           .ending = ENDING}),
      _chipController(node, {{Ante, "anteSpot"},
                             {PerfectMatch, "perfectMatchSpot"},
                             {Trade, "tradeSpot"},
                             {Raise, "raiseSpot"}}),
      _perfectMatchPays(_payoutPanel, "Perfect Match", POKER_WAR_PERFECT_MATCH_PAYS,
                        PerfectMatchRow, PerfectMatchRow(NoMatch)) {
  SetController(_server, _settingPanel, &_chipController, nullptr, &_cardController);
  _cardController.FlyUserCardsAtOwnPace();
  // The trail marks the ante from the start, ahead of the chip bar.
  _opening.trail = Opening::Trail::AtStart;
  _opening.framesFirst = 1;
}

void PokerWarSceneController::RequestStartGame(const Stakes& stakes) {
  _isDealt = false;
  _server.RequestStartGame(stakes);
  if (_isDealt) AnimDeal();
}

Sequence PokerWarSceneController::HandleStartGame(PokerWarDeal deal) {
  _deal = deal;
  _isDealt = true;
  return {};
}

Sequence PokerWarSceneController::HandleTrade(int userNewCard) {
  _deal.userCardID = userNewCard;
  return {};
}

Sequence PokerWarSceneController::HandleEndGame(PokerWarShowdown showdown) {
  _showdown = showdown;
  return {};
}

Sequence PokerWarSceneController::AnimDeal() {
  MoveTrailTo(Raise);
  co_await _cardController.DealPair(_deal.userCardID, _deal.dealerCardID, 0, false);
  co_await _cardController.DealDealer(_deal.dealerCardID2, 1);
  OfferDecision(true);
}

void PokerWarSceneController::OfferDecision(bool canTrade) {
  static const ButtonSlots SLOTS{"trade", "stand", "raise"};
  const Decimal ante = _server.GetAnte();
  MoveTrailTo(Raise);
  std::vector<Choice> choices;
  // A trade costs one ante, but is open only with a second in the bankroll for the raise.
  if (canTrade) {
    choices.push_back({"trade", "Trade " + Utility::ConvertMoneyNormal(ante),
                       [this] {
                         // The price leaves the balance as the new card comes.
                         HoldBalance();
                         if (!_server.RequestTrade()) {
                           ReleaseBalance();
                           return OfferDecision(true);
                         }
                         AnimTrade();
                       },
                       Choice::Look::Plain, 2 * ante});
  }
  choices.push_back(
      {"stand", "Stand", [this, canTrade] { EndWith(PokerWarAction::Stand, canTrade); }});
  choices.push_back(Choice::Bet("raise", "Raise", ante,
                                [this, canTrade] { EndWith(PokerWarAction::Raise, canTrade); }));
  _buttons.Show(SLOTS, std::move(choices));
}

void PokerWarSceneController::EndWith(PokerWarAction action, bool canTrade) {
  if (!_server.RequestEndGame(action)) return OfferDecision(canTrade);
  AnimShowdown();
}

Sequence PokerWarSceneController::AnimTrade() {
  ShowRaise(Trade);
  co_await Beat(1);
  ReleaseBalance();
  co_await _cardController.TradeUserCard(_deal.userCardID);
  OfferDecision(false);
}

Sequence PokerWarSceneController::AnimShowdown() {
  ShowRaise(Raise);
  // A raise's chips land before the dealer answers it.
  if (_showdown.action == PokerWarAction::Raise) co_await Beat(1);
  co_await Beat(0.45);
  co_await _cardController.TurnDealerCards();
  co_await Beat(0.5);
  co_await AnimPerfectMatch();
  const CardHandCompareResult result = _showdown.result;
  co_await _cardController.LightHighest();
  // What the main wager won, the trade price back with it, and the Perfect Match's winnings.
  ReportBiggestWin(_showdown.winMoney + _showdown.perfectMatchWinMoney);
  Decimal figure;
  if (result == CardHandCompareResult::Win) {
    figure = _server.GetAnte() * (_showdown.action == PokerWarAction::Raise ? 2 : 1);
  }
  co_await AnimEnd(result, figure, LineOf(result));
}

Sequence PokerWarSceneController::AnimPerfectMatch() {
  if (GetRound().StakeOn(PerfectMatch) <= 0) co_return;
  const PokerWarPerfectMatchType type = _showdown.perfectMatchType;
  LightPerfectMatchRow(type);
  SideBetReveal reveal =
      InStacksOfStake({PerfectMatch, PERFECT_MATCH_NAMES[static_cast<int>(type)].winText,
                       "No matches", _showdown.perfectMatchWinMoney});
  // The first stack of the winnings joins the stake on its spot, and the rest follow in the row
  // above it a moment later.
  reveal.afterBeside = 0.2;
  co_await RevealSideBet(reveal, PERFECT_MATCH_REVEAL);
  co_await Beat(1);
}

// The row lights once the result has been named, as its chips are paid or taken.
Sequence PokerWarSceneController::LightPerfectMatchRow(PokerWarPerfectMatchType type) {
  co_await Beat(PERFECT_MATCH_NAMED);
  _perfectMatchPays.ShowHightLight(type);
}

}  // namespace quenby
