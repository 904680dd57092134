// The deal and the player's decisions. The end of the round is in classic_blackjack_results.cpp.
#include "games/blackjack/classic/classic_blackjack_scene.h"

namespace quenby {
namespace {

using enum BlackjackPot;
using enum BlackjackSpot;

constexpr SpotId ANTE = Spanish21BetingPhase::Ante;
constexpr int BEST_TOTAL = 21;
// After a stand on the first split hand, or a hit that finishes it, before play goes on to the
// second.
constexpr double HANDOVER_AFTER_STAND = 0.15;

BaseChipController::SpotNames WithHandSpots(BaseChipController::SpotNames spots) {
  spots.insert(spots.end(), {{ANTE, "anteSpot"},
                             {AnteDouble, "anteDoubleSpot"},
                             {Insurrance, "insuranceSpot"},
                             {Split0, "splitSpot0"},
                             {Split0Double, "splitDoubleSpot0"},
                             {Split1, "splitSpot1"},
                             {Split1Double, "splitDoubleSpot1"}});
  return spots;
}

}  // namespace

ClassicBlackjackScene::ClassicBlackjackScene(Node node, const Style& style,
                                             BaseChipController::SpotNames sideBets)
    : BaseBlackjackScene(node, BlackjackKeySet::Classic, style.jackpotKey,
                         WithHandSpots(std::move(sideBets)),
                         {"userCards", "splitCards0", "splitCards1"}),
      _style(style) {
  // An ante taken back leaves as one pile.
  SetPileMoves({.clears = {ANTE}});
  // The ante, the insurance and the split hands' stakes come in by the table's own moves; the
  // doubles and the side bets as at any table.
  _chipController[ANTE].SetPace(BetPace::TenthApart());
  // Won insurance flies in by the same move, without the wait of the table's other winnings.
  _chipController[Insurrance].SetPace({.flight = STACK_MOVE, .win = STACK_MOVE, .winWait = 0});
  for (const SpotId spot : {Split0, Split1}) _chipController[spot].SetPace({.flight = STACK_MOVE});
  // The trail stays where betting left it while the cards come.
  _trailStaysAtDeal = true;
  for (HandRankItem& label : _userHandRank) Pace({&label});
}

void ClassicBlackjackScene::SetPileMoves(BaseChipController::PileMoves moves) {
  constexpr FlightPace INSURANCE_HOME{
      .before = 0, .between = 0.075, .after = 0.6, .throttled = false};
  constexpr FlightPace SPLIT_HOME{
      .before = 0, .between = 0.06, .after = 0.6, .throttled = false, .ringsAsLands = true};
  moves.ownToPlayer.try_emplace(Insurrance, INSURANCE_HOME);
  for (const SpotId spot : {Split0, Split0Double, Split1, Split1Double}) {
    moves.ownToPlayer.try_emplace(spot, SPLIT_HOME);
  }
  for (const SpotId spot : {Insurrance, Split0, Split0Double, Split1, Split1Double}) {
    moves.ownToDealer.try_emplace(spot, AT_ONCE);
  }
  _chipController.SetPileMoves(std::move(moves));
}

void ClassicBlackjackScene::RequestStartGame(const Stakes& stakes) {
  const bool keepsSpeed = KeepsSpeedThroughHand();
  Server().RequestDeal(stakes);
  if (!keepsSpeed) _speedPanel.Dissmiss();
}

Sequence ClassicBlackjackScene::AnimStartGame(BlackjackDealCardResponse deal) {
  _insurrance.reset();
  _cardController.AnimStartGame(deal.listUserCard, deal.listDealerCard);
  // The round's own pauses begin a frame after its cards set off.
  co_await NextFrame();
  if (_style.keepsPayRowsToDeal) _payoutPanel.ResetHightLight();
  co_await AnimOpening(deal);
  if (deal.userHandRank.isBlackjack) {
    co_await AnimPlayerBlackjack();
  } else {
    Proceed();
  }
}

Sequence ClassicBlackjackScene::AnimDealerCheck(BlackjackDealCardResponse deal) {
  if (deal.userHandRank.isBlackjack) co_return;
  if (deal.isDealerHaveAce) co_await AnimInsurrance();
  if (!deal.isDealerHaveTen) co_return;

  // The caption comes a second before a look that finds a blackjack, and at Lucky Lady before any
  // look; at Blackjack a look that finds nothing is named as it begins, a second after the value.
  const bool isBlackjack = deal.dealerHandRank.isBlackjack;
  const bool namesLookFirst = isBlackjack || _style.announcesNoBlackjack;
  if (!namesLookFirst) co_await Beat(1);
  _dealerHandRank.ShowCustom("Checking for blackjack");
  if (namesLookFirst) co_await Beat(1);
  _look = _cardController.AnimateCheckBjDealer(isBlackjack);
  co_await Beat(isBlackjack ? _style.blackjackChecked : _style.noBlackjackChecked);
  // A blackjack's look turns the card itself as the round goes on, and keeps its caption until the
  // dealer's value replaces it.
  if (isBlackjack) co_return;
  co_await _look;
  if (_style.announcesNoBlackjack) {
    _dealerHandRank.ShowNoBlackjack();
    co_await Beat(1);
  }
  _dealerHandRank.Dissmiss();
}

Sequence ClassicBlackjackScene::AnimInsurrance() {
  _dealerHandRank.ShowCustom("Dealer have ace!");
  _insurrance.reset();
  // Taken only where the bankroll covers a whole ante.
  _buttonController.ShowInsurrance(
      Server().GetInsurranceMoney(), [this](bool isBet) { Server().RequestInsurranceBet(isBet); },
      GetRound().StakeOn(ANTE));
  WaitUntil answered([this] { return _insurrance.has_value(); });
  co_await answered;

  const BlackjackInsurranceResponse answer = *_insurrance;
  const Spots insurance{Insurrance};
  ShowRaise(Insurrance);
  if (answer.isBetInsurrance) co_await Beat(0.7);
  _dealerHandRank.Dissmiss();
  const Sequence look = _cardController.AnimateCheckBjDealer(answer.isDealerHaveBlackjack);
  co_await Beat(2.05);

  if (answer.isDealerHaveBlackjack) {
    co_await Beat(0.35);
    ShowDealerRank(answer.dealerHand);
    co_await Beat(0.75);
    PayWins(insurance);
    if (answer.isBetInsurrance) co_await Beat(1);
  } else {
    _dealerHandRank.ShowNoBlackjack();
    co_await Beat(1);
  }
  co_await look;
  Collect(insurance);
  if (answer.isBetInsurrance) co_await Beat(answer.isDealerHaveBlackjack ? 0.5 : 0.75);
  if (!answer.isDealerHaveBlackjack) _dealerHandRank.Dissmiss();
}

void ClassicBlackjackScene::OnAction(BlackjackAction action) {
  // The second hand plays for the jackpot too, and split aces finish it at once.
  if (action == BlackjackAction::Split) BetJackPot();
  Server().RequestAction(action);
}

Sequence ClassicBlackjackScene::AnimHit(BlackjackHitResponse hit) {
  _cardController.DealUserCard(static_cast<int>(hit.pot), hit.cardID);
  co_await Beat(1);
  ShowUserRank(hit.pot, hit.rank);
  // The dealer plays the one hand only after a while; the second split hand goes on at once.
  if (hit.isFinish && hit.pot == MAIN) co_await Beat(2);
  if (hit.isFinish && hit.pot == SPLIT0) {
    co_await Beat(HANDOVER_AFTER_STAND);
    co_await AnimNextSplitHand();
  }
  Proceed();
}

Sequence ClassicBlackjackScene::AnimDouble(BlackjackHitResponse hit) {
  ShowRaise(SpotsOf(hit.pot).doubles);
  co_await Beat(_style.beforeDoubleCard);
  _cardController.DealUserCard(static_cast<int>(hit.pot), hit.cardID);
  if (const double settles = _style.settlesSplitDoubleAfter;
      hit.isFinish && hit.pot == SPLIT1 && settles > 0) {
    co_await Beat(settles);
    Proceed();
    co_await Beat(_style.doubleCardShown - settles);
    ShowUserRank(hit.pot, hit.rank);
    co_return;
  }
  co_await Beat(_style.doubleCardShown);
  ShowUserRank(hit.pot, hit.rank);
  if (hit.isFinish) {
    const bool isOver = hit.rank.point >= BEST_TOTAL && _style.endsDoubleAtOnce;
    if (hit.pot == SPLIT0 && isOver) {
      MoveTrailTo(SpotsOf(Server().GetCurrentPot()).bet);
      co_await Beat(_style.afterDoubleSplit0Over);
    } else if (hit.pot == SPLIT0) {
      co_await Beat(_style.afterDoubleSplit0);
      co_await AnimNextSplitHand();
    } else if (!isOver) {
      co_await Beat(hit.pot == MAIN ? _style.afterDouble : _style.afterDoubleSplit1);
    }
  }
  Proceed();
}

Sequence ClassicBlackjackScene::AnimSplit(BlackjackSplitResponse split) {
  _userHandRank[static_cast<int>(MAIN)].Dissmiss();
  _cardController.AnimSplitCard(static_cast<int>(MAIN), static_cast<int>(SPLIT0),
                                static_cast<int>(SPLIT1));
  Chips().MoveBet(ANTE, Split0);
  MarkShown(ANTE);
  ShowRaise(Split1);
  co_await Beat(0.5);

  _cardController.DealUserCard(static_cast<int>(SPLIT0), split.listCardSplit0[1]);
  co_await Beat(0.5);
  ShowUserRank(SPLIT0, split.rank0);
  co_await Beat(1);
  _cardController.DealUserCard(static_cast<int>(SPLIT1), split.listCardSplit1[1]);
  co_await Beat(0.5);
  ShowUserRank(SPLIT1, split.rank1);
  co_await Beat(0.5);
  Proceed();
}

Sequence ClassicBlackjackScene::AnimStand() {
  if (Server().GetStage() == BlackjackServer::Stage::Playing) {
    co_await Beat(HANDOVER_AFTER_STAND);
    co_await AnimNextSplitHand();
  }
  Proceed();
}

// The light goes to the second hand first and its buttons follow, so that a second tap on Stand
// does not fall on it.
Sequence ClassicBlackjackScene::AnimNextSplitHand() {
  MoveTrailTo(SpotsOf(Server().GetCurrentPot()).bet);
  co_await Beat(0.15);
}

void ClassicBlackjackScene::OnDeckShuffle() {
  _dealerHandRank.ShowCustom("The deck was shuffled", _style.shuffleNotice * _speed);
}

void ClassicBlackjackScene::Proceed() {
  const BlackjackServer& server = Server();
  if (server.GetStage() == BlackjackServer::Stage::Over) {
    AnimGameResult();
    return;
  }
  MoveTrailTo(SpotsOf(server.GetCurrentPot()).bet);
  const Decimal cost = server.GetCurrentPotBetMoney();
  if (server.GetDoubleCount() == 0) {
    // A split takes the jackpot bet again.
    _buttonController.ShowFlopButton(server.GetListAvailableAction(), cost, JackpotBetDue());
  } else {
    _buttonController.ShowDoubleDownRescuseButton(server.IsOffered(BlackjackAction::Double),
                                                  server.GetDoubleCount() - 1,
                                                  server.GetSettings().redoubleCount, cost);
  }
}

// Both tables count their blackjacks and busts in classic Blackjack's statistics.
void ClassicBlackjackScene::ShowUserRank(BlackjackPot pot, const BlackjackHandRank& rank) {
  _userHandRank[static_cast<int>(pot)].ShowBlackjackRank(rank, true, GameType::BLACKJACK);
}

}  // namespace quenby
