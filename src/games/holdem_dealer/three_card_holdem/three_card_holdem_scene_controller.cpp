#include "games/holdem_dealer/three_card_holdem/three_card_holdem_scene_controller.h"

#include <algorithm>
#include <utility>

#include "app/wallet/user_controller.h"
#include "stats/stat_controller.h"

namespace quenby {
namespace {

using enum RevealStep;
using enum ThreeCardHoldemBettingPhase;

const Spots MAIN_BETS{Ante, FlopBet, RiverBet};
// A lost or folded hand's stakes all set off for the dealer at once, on a double flight.
constexpr FlightPace TO_DEALER_TOGETHER{.before = 0, .between = 0, .after = 0.6, .sounds = false};
constexpr double PAIR_STACK_GAP = 0.2;

// clang-format off
const RevealScript PAIR_REVEAL{
    .won = {{ShowText, 1.15}, {PayBeside}, {HideText}, {ShowWinPanel, 2.35}, {Sweep},
            {HideWinPanel, 0.5}},
    .lost = {{ShowText, 1.55}, {Sweep}, {HideText, 0.75}}};
// clang-format on

}  // namespace

ThreeCardHoldemSceneController::ThreeCardHoldemSceneController(Node node) : DealerPokerScene(node) {
  SetController(_server, _settingPanel, &_chipController, &_jackPotPanel, &_cardController);
  // The pair bet leaves as one pile; the stakes of a lost or folded hand go to the dealer together.
  _chipController.SetPileMoves({.toDealer = {Pair},
                                .toPlayer = {Pair},
                                .ownToDealer = {{Ante, TO_DEALER_TOGETHER},
                                                {FlopBet, TO_DEALER_TOGETHER},
                                                {RiverBet, TO_DEALER_TOGETHER}}});
  // The ante's chips and the pair's set off a frame after the tap, a tenth of a second apart, each
  // heard, and give way to one stack of the spot's total as they land.
  for (const SpotId spot : {Ante, Pair}) _chipController[spot].SetPace(BetPace::TenthApart());
  Pace({&_cardController, &_qualifiedText});
  // The pair's banners fade in and out at one pace at every speed.
  Unpace(_miscController);
  _miscController.SetFadeOuts({.win = BaseMiscController::TIME_FADE});
  _trailStaysAtDeal = true;
  // The bet panel keeps the ante and the bets through the showdown, until the table is cleared.
  HoldOnPanel(MAIN_BETS);
}

BettingPlan ThreeCardHoldemSceneController::GetBettingPlan() const {
  return {
      // The ante's OK makes it the wallet's last bet, for a visit left before the deal.
      .phases = {{.spot = Ante, .name = "Ante", .lastBetSlot = 0, .walletTakesConfirmed = true},
                 {.spot = Pair,
                  .name = "Pair",
                  .lastBetSlot = 1,
                  .lastBetFollowsAnte = true,
                  .followsAnteAcrossVisits = true}},
      .askDelay = 0,
      .dealDelay = 0,
      .rebetDelay = 0,
      .speedAtRebet = true,
      // Only the ante's OK, the yes to the pair and Rebet are heard.
      .quietTaps = {.lastBet = true, .clear = true, .deal = true},
      .rebetSpot = Pair,
  };
}

Sequence ThreeCardHoldemSceneController::FlopRoundResponse(PokerVMStartGameModel model,
                                                           CardHand userHand,
                                                           PairBetWinType pairBet) {
  co_await _cardController.AnimateStartGame(model);
  const bool hasPairBet = GetRound().StakeOn(Pair) > 0;
  co_await Beat(hasPairBet ? 1.4 : 0.2);
  if (hasPairBet) co_await AnimPairBet(pairBet);
  co_await _cardController.ShowBoard(1);
  co_await Beat(hasPairBet ? 0.5 : 0.7);
  MoveTrailTo(FlopBet);
  ShowUserHand(userHand);
  OfferDecision(Choice::Fold([this] { _server.RequestFold(); }));
}

Sequence ThreeCardHoldemSceneController::AnimPairBet(PairBetWinType winType) {
  _payoutTable.ShowHightLight(winType);
  ReportBiggestWin(PairWinnings());
  // A stack of the bet for each time it pays, 0.2 s apart, as many as the felt beside it holds.
  SideBetReveal reveal = InStacksOfStake({.spot = Pair,
                                          .wonText = GetPairBetWinText(winType),
                                          .lostText = "No Pair or Suited",
                                          .amount = PairWinnings()});
  reveal.payTime = PAIR_STACK_GAP;
  reveal.pileGap = PAIR_STACK_GAP;
  co_await RevealSideBet(reveal, PAIR_REVEAL);
}

Sequence ThreeCardHoldemSceneController::RiverRoundResponse(CardHand userHand) {
  ShowRaise(FlopBet);
  MoveTrailTo(RiverBet);
  co_await _cardController.ShowBoard(2);
  co_await Beat(1);
  ShowUserHand(userHand);
  OfferDecision(Choice::Check([this] { _server.RequestCheck(); }), /*isLast=*/true);
}

Sequence ThreeCardHoldemSceneController::GameResultResponse(ThreeCardHoldemGameResultModel model) {
  ShowRaise(RiverBet);
  co_await Beat(0.5);
  co_await _cardController.ShowBoard(3);
  co_await Beat(0.85);
  ShowUserHand(model.userHandRank);
  co_await Beat(0.85);
  co_await AnimWinJackpot();

  _cardController.ShowDealerCard();
  co_await Beat(1.5);
  _cardController.ShowHighestCard(model.dealerHandRank, false);
  _dealerHandRankItem.ShowPokerHandRank(model.dealerHandRank, true);
  const bool goesToKickers = model.userHandRank.HandRank() == model.dealerHandRank.HandRank();
  co_await Beat(goesToKickers ? 4 + KICKER_TIME : 4);
  co_await AnimMainBets(model);

  HideHandRanks();
  _gameResultPanel.HideAll();
  Collect(MAIN_BETS);
  // The betting opens on time, while the last cards may still be on their way.
  _cardController.AnimMoveAllCardToPot();
  co_await Beat(1.5);
  CloseRound({.bannerFades = true});
}

Sequence ThreeCardHoldemSceneController::AnimMainBets(ThreeCardHoldemGameResultModel model) {
  if (model.compareResult == CardHandCompareResult::Win) {
    if (!model.isDealerQualified) {
      _qualifiedText.ShowCustom("Dealer's hand less than pair of fours");
      co_await Beat(1.85);
      _qualifiedText.Dissmiss();
    }
    ReportBiggestWin(Returned(MAIN_BETS) + PairWinnings());
  }
  co_await ShowOutcome(model.compareResult, MAIN_BETS, /*loseDelay=*/0.25);
  co_await Beat(2);
}

Sequence ThreeCardHoldemSceneController::OnFoldResponse() {
  ReportFold();
  // The bet on the table comes down once the chips have gone.
  SweepChips(MAIN_BETS);
  co_await Beat(0.5);
  for (const SpotId spot : MAIN_BETS) DropFromPanel(spot);
  _trail.Dissmiss();
  _userHandRankItem.Dissmiss();
  co_await _cardController.AnimMoveAllCardToPot();
  CloseRound({.showAds = false});
}

// A last bet takes the trail away; a check leaves it on its spot until the table is cleared.
void ThreeCardHoldemSceneController::OfferDecision(Choice otherwise, bool isLast) {
  Choice bet = Choice::Bet("bet", "Bet", _server.GetBetMoney(), [this, isLast] {
    if (isLast) _trail.Dissmiss();
    _server.RequestBet();
  });
  // The decisions make no tap sound of their own: the chips and cards answer them.
  otherwise.silent = true;
  bet.silent = true;
  _buttons.Show(BET_SLOTS, {std::move(otherwise), std::move(bet)});
}

void ThreeCardHoldemSceneController::ShowUserHand(const CardHand& hand) {
  _cardController.ShowHighestCard(hand, true);
  _userHandRankItem.ShowPokerHandRank(hand, true);
  UserController::GetInstance().LogHighestHand(hand.GetListCardID(), hand.HandRank(), _gameType);
}

Decimal ThreeCardHoldemSceneController::PairWinnings() const {
  return std::max<Decimal>(GetRound()[Pair].Net(), 0);
}

// This game's record also counts a bet's win, whatever the rest of the hand loses.
void ThreeCardHoldemSceneController::ReportBiggestWin(Decimal money) const {
  StatController::ThreeCardPoker().ReportBiggestWin(money, *StatController::OwnVariant(_gameType));
}

}  // namespace quenby
