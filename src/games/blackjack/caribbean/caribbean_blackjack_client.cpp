#include "games/blackjack/caribbean/caribbean_blackjack_client.h"

#include <algorithm>

#include "app/catalogue/game_type.h"
#include "app/text/hand_text.h"
#include "cards/card_hand_ranker.h"
#include "games/blackjack/shared/blackjack_hand_stats.h"
#include "stats/stat_controller.h"
#include "table/settings/shared_options.h"

namespace quenby {
namespace {

using enum CaribbeanSpot;
using enum CardHandCompareResult;
using enum RevealStep;

constexpr GameType GAME = GameType::CARIBBEAN_BLACKJACK;

const BaseChipController::SpotNames SPOTS{{Hand1, "hand1Spot"},   {Hand2, "hand2Spot"},
                                          {Split3, "split3Spot"}, {Split4, "split4Spot"},
                                          {Split5, "split5Spot"}, {Split6, "split6Spot"},
                                          {Poker, "pokerSpot"},   {Insurrance, "insuranceSpot"}};

std::string PokerHandName(CaribbeanPokerHand hand) {
  constexpr const char* NAMES[] = {"Royal Flush",      "Straight Flush", "Four of a Kind",
                                   "Full House",       "Flush",          "Straight",
                                   "Three of a Kind",  "Two Pair",       "Pair of 10s to Aces",
                                   "Pair of 2s to 9s", "High Card"};
  return NAMES[static_cast<int>(hand)];
}

// clang-format off
const RevealScript POKER_REVEAL{
    .won = {{ShowText, 1.2}, {PayBeside}, {FloatAmount, 0.6}, {ShowWinPanel, 1.4}, {Sweep, 0.8},
            {HideText}, {HideWinPanel, 0.5}},
    .lost = {{ShowText, 1.4}, {Sweep, 0.85}, {HideText}},
    .pushed = {{ShowText, 1.4}, {Sweep, 0.85}, {HideText}}};
// clang-format on

// The banner goes by hands won and lost, not by money.
CardHandCompareResult OutcomeOf(const CaribbeanResult& round) {
  int score = 0;
  for (const BlackjackPotResult& hand : round.listPotResult) {
    score += (hand.compareResult == BlackjackResult::WIN) -
             (hand.compareResult == BlackjackResult::LOSE);
  }
  if (score == 0) return Draw;
  return score > 0 ? Win : Lose;
}

}  // namespace

CaribbeanBlackjackClient::CaribbeanBlackjackClient(Node node)
    : SpotTableScene(node),
      _jackPotController(Find("jackpotPanel"), GAME),
      _chipController(node, SPOTS),
      _cardController(node, {"hand1Cards", "hand2Cards", "split3Cards", "split4Cards",
                             "split5Cards", "split6Cards"}),
      _pokerPays(_payoutPanel, "Poker Bet", CARIBBEAN_POKER_PAYS, PokerHandName, "High Card") {
  _settingPanel.Add(SharedOptions::Jackpot());
  _settingPanel.Add(SharedOptions::AutoRebet());
  _pokerPays.Item(CaribbeanPokerHand::LowPair).SetPayText("Push");
  SetController(_server, _settingPanel, &_chipController, &_jackPotController, &_cardController);
  Pace({&_cardController, &_dealerHandRank, &_dealerTextAnim});
  for (BlackjackBetInfoPanel& label : _betInfo) Pace({&label});
}

BettingPlan CaribbeanBlackjackClient::GetBettingPlan() const {
  return {.phases = {{Hand1, "Ante", 0, true, {Hand2}},
                     {.spot = Poker,
                      .name = "Poker",
                      .lastBetSlot = 1,
                      .firstRebetFollowsAnte = true,
                      .onSlider = true}},
          .dealDelay = 0.5,
          .rebetDelay = 0.5};
}

void CaribbeanBlackjackClient::ShowSlider(std::optional<Decimal> most,
                                          std::optional<Decimal> value) {
  _pokerPanel.SetActive(most.has_value());
  if (most) _pokerSlider.InitThenShow(0, *most, value);
}

Sequence CaribbeanBlackjackClient::AnimStartGame(CaribbeanDeal deal) {
  _isDealerCardShown = false;
  _cardController.AnimDeal({{0, deal.listCardHand1}, {1, deal.listCardHand2}}, deal.listDealerCard,
                           1);
  co_await Beat(1.9);
  co_await AnimWinJackpot();
  co_await AnimPokerBet(deal.poker);

  ShowRank(1, CaribbeanBlackjackServer::CalculateRank(deal.listCardHand1));
  ShowRank(2, CaribbeanBlackjackServer::CalculateRank(deal.listCardHand2));
  ShowPot(_server.GetStage() == Stage::Over ? 2 : _server.GetCurrentPot());
  co_await Beat(0.75);
  if (deal.isDealerHaveAce && _server.GetStage() == Stage::Insurrance) {
    co_await AskInsurrance();
  } else if (deal.isDealerHaveTen && _server.GetStage() != Stage::Over) {
    co_await AnimDealerCheck(false);
  } else if (deal.isDealerHaveTen && deal.isDealerHaveBlackjack) {
    co_await AnimDealerCheck(true);
  }
  Proceed();
}

Sequence CaribbeanBlackjackClient::AnimPokerBet(CaribbeanPokerResult poker) {
  if (poker.betMoney == 0) co_return;
  const bool isWin = poker.winMoney > 0;
  if (isWin) StatController::CaribbeanBlackjack().ReportBiggestWin(poker.winMoney, 0);
  _cardController.MarkCardsOnTable(
      CardHandRanker::GetHighestCards(poker.hand.GetListCardID(), poker.hand), isWin);
  _pokerPays.ShowHightLight(poker.kind);
  co_await Beat(0.65);
  const std::string name = Utility::GetRankStringFromInt(poker.hand.HandRank());
  const SideBetReveal reveal{.spot = Poker,
                             .wonText = name,
                             .lostText = name + ": no poker win",
                             .pushedText = name + ": push"};
  co_await RevealSideBet(reveal, POKER_REVEAL);
  _cardController.ResetHightLight();
  _payoutPanel.ResetHightLight();
}

Sequence CaribbeanBlackjackClient::AskInsurrance() {
  _dealerTextAnim.ShowCustomTextAnim1("Dealer have ace!", 2);
  MoveTrailTo(Insurrance);
  _insurrance.reset();
  _buttonController.ShowInsurrance(_server.GetInsurranceMoney(),
                                   [this](bool isBet) { _server.RequestInsurranceBet(isBet); });
  WaitUntil answered([this] { return _insurrance.has_value(); });
  co_await answered;

  const CaribbeanInsurrance answer = *_insurrance;
  const Spots insurance{Insurrance};
  ShowRaise(Insurrance);
  if (answer.isBetInsurrance) co_await Beat(0.5);
  co_await AnimDealerCheck(answer.isDealerHaveBlackjack, true);
  if (answer.isDealerHaveBlackjack) PayWins(insurance);
  if (answer.isBetInsurrance) co_await Beat(0.75);
  Collect(insurance);
  if (answer.isBetInsurrance) co_await Beat(0.6);
}

Sequence CaribbeanBlackjackClient::AnimInsurrance(CaribbeanInsurrance answer) {
  _insurrance = answer;
  co_return;
}

Sequence CaribbeanBlackjackClient::AnimDealerCheck(bool isBlackjack, bool isAfterInsurrance) {
  _trail.Dissmiss();
  _dealerTextAnim.ShowCustomTextAnim1("Checking for blackjack", 2);
  co_await Beat(0.5);
  co_await _cardController.AnimateCheckBjDealer(isBlackjack);
  _isDealerCardShown = isBlackjack;
  if (isBlackjack && !isAfterInsurrance) {
    // Found under a ten, the blackjack is told by the dealer's own label.
    co_await Beat(0.35);
    _dealerTextAnim.Dissmiss();
    co_return;
  }
  if (isBlackjack) co_await Beat(0.35);
  co_await _dealerTextAnim.ShowCustomTextAnim1(isBlackjack ? "Blacjack" : "No Blacjack", 2);
  co_await Beat(isAfterInsurrance ? 0.5 : 0.85);
  if (!isBlackjack) _dealerTextAnim.Dissmiss();
}

void CaribbeanBlackjackClient::Proceed() {
  if (_server.GetStage() == Stage::Over) {
    AnimGameResult();
    return;
  }
  ShowPot(_server.GetCurrentPot());
  _buttonController.ShowFlopButton(_server.GetListAvailableAction(),
                                   _server.GetCost(BlackjackAction::Double));
}

void CaribbeanBlackjackClient::ShowPot(int pot) {
  MoveTrailTo(SpotId(pot));
  for (int other = CARIBBEAN_FIRST_POT; other <= CARIBBEAN_LAST_POT; ++other) {
    other == pot ? Label(other).ShowActivePot() : Label(other).ShowInactive();
  }
}

Sequence CaribbeanBlackjackClient::AnimHit(CaribbeanCard card) {
  _cardController.DealUserCard(card.pot - 1, card.cardID);
  co_await Beat(1);
  ShowRank(card.pot, card.rank);
  co_await Beat(_server.GetCurrentPot() == card.pot ? 0.1 : 0.5);
  Proceed();
}

Sequence CaribbeanBlackjackClient::AnimDouble(CaribbeanCard card) {
  ShowRaise(SpotId(card.pot));
  co_await Beat(0.75);
  _cardController.DealUserCard(card.pot - 1, card.cardID);
  co_await Beat(1.3);
  ShowRank(card.pot, card.rank);
  co_await Beat(0.5);
  Proceed();
}

Sequence CaribbeanBlackjackClient::AnimSplit(CaribbeanSplit split) {
  _trail.Dissmiss();
  Label(split.pot).Hide();
  _cardController.AnimSplitCard(split.pot - 1, split.firstPot - 1, split.secondPot - 1);
  Chips().MoveBet(SpotId(split.pot), SpotId(split.firstPot));
  MarkShown(SpotId(split.pot));
  ShowRaise(SpotId(split.secondPot));
  co_await Beat(0.5);

  for (const auto& [pot, cards] :
       {std::pair(split.firstPot, split.listCardFirst), {split.secondPot, split.listCardSecond}}) {
    co_await _cardController.DealUserCard(pot - 1, cards[1]);
    co_await Beat(0.3);
    ShowRank(pot, CaribbeanBlackjackServer::CalculateRank(cards, true));
    co_await Beat(0.5);
  }
  Proceed();
}

// The pause keeps a second tap on Stand from falling on the next hand.
Sequence CaribbeanBlackjackClient::AnimStand(int) {
  if (_server.GetStage() == Stage::Playing) co_await Beat(0.3);
  Proceed();
}

Sequence CaribbeanBlackjackClient::AnimGameResult() {
  const CaribbeanResult& round = _server.GetResult();
  _trail.Dissmiss();
  for (BlackjackBetInfoPanel& label : _betInfo) label.ShowActivePot();
  const bool isAnyHandLive =
      std::ranges::any_of(round.listPotResult, [](const auto& hand) { return !hand.isBust; });
  if (isAnyHandLive) co_await AnimDealerPlay();

  for (const BlackjackPotResult& hand : round.listPotResult) {
    Label(hand.pot).ShowWinLose(hand.compareResult);
    ReportHandResult(StatController::CaribbeanBlackjack(), 0, hand.compareResult);
  }
  const Spots hands = HandSpots();
  ShowBanner(OutcomeOf(round), Returned(hands));
  PayWins(hands);
  co_await Beat(2);
  Collect(hands);
  co_await Beat(1);
  for (BlackjackBetInfoPanel& label : _betInfo) label.Hide();
  _dealerHandRank.Dissmiss();
  _dealerTextAnim.Dissmiss();
  co_await _cardController.AnimMoveAllCardToPot();
  CloseRound();
}

Sequence CaribbeanBlackjackClient::AnimDealerPlay() {
  const CardIds& cards = _server.GetResult().listDealerCard;
  if (!_isDealerCardShown) {
    _cardController.ShowDealerCard();
    co_await Beat(0.6);
  }
  _dealerHandRank.ShowBlackjackRank(CaribbeanBlackjackServer::CalculateRank({cards[0], cards[1]}),
                                    false, GAME);
  co_await Beat(1);
  for (size_t i = 2; i < cards.size(); ++i) {
    _cardController.DealDealerCard(cards[i]);
    co_await Beat(0.6);
    const CardIds dealt(cards.begin(), cards.begin() + i + 1);
    _dealerHandRank.ShowBlackjackRank(CaribbeanBlackjackServer::CalculateRank(dealt), false, GAME);
    co_await Beat(0.7 + 0.3);
  }
  co_await Beat(0.5);
}

// A bust is counted by its label, and its cards are coloured as out of play.
void CaribbeanBlackjackClient::ShowRank(int pot, const BlackjackHandRank& rank) {
  Label(pot).Show(rank, GAME);
  _cardController.ShowIfBusted(pot - 1, rank);
}

Spots CaribbeanBlackjackClient::HandSpots() const {
  Spots spots;
  for (const int pot : _server.GetListPlayingPot()) spots.emplace_back(pot);
  return spots;
}

}  // namespace quenby
