#include "games/holdem_dealer/holdem_bonus/mv_scene_controller.h"

#include "app/catalogue/game_catalogue.h"
#include "app/info/more_game_guide_panel.h"
#include "app/wallet/user_controller.h"

namespace quenby {
namespace {

using enum MorvaneBettingPhase;
using enum RevealStep;

const Spots MAIN_BETS{Ante, FlopBet, TurnBet, RiverBet};
constexpr double FOLD_SWEEP = 0.6;

// clang-format off
const RevealScript BONUS_REVEAL{
    .won = {{ShowText, 1.5}, {PayBeside}, {HideText}, {ShowWinPanel, 2.25}, {Sweep},
            {HideWinPanel, 1.5}},
    .lost = {{ShowText, 1.5}, {Sweep, 1}, {HideText, 1}}};
const RevealScript SIX_CARD_REVEAL{
    .won = {{ShowText, 1.5}, {PayBeside}, {HideText}, {ShowWinPanel, 2.25}, {Sweep},
            {HideWinPanel, 1.5}},
    .lost = BONUS_REVEAL.lost};
const RevealScript C5_REVEAL{
    .won = {{ShowText, 1.5}, {HideText}, {PayBeside, 0.5}, {ShowWinPanel, 2.25}, {Sweep},
            {HideWinPanel, 1.5}},
    .lost = BONUS_REVEAL.lost};
// clang-format on

}  // namespace

MvSceneController::MvSceneController(Node node) : DealerPokerScene(node) {
  SetController(_server, _settingPanel, &_chipController, &_jackPotPanel, &_cardController);
  Pace({&_cardController});
  // Its opening lets four frames pass, then its chips come 0.2 s on.
  _opening.framesFirst = 4;
  _opening.beforeChips = 0.2;
  // The ante's chips set off a frame after the tap, a tenth of a second apart, each heard, and
  // give way to one stack of the ante's total as they land.
  _chipController[Ante].SetPace(BetPace::TenthApart());
  // The flop bet's two stacks fly in together, each stack's chips in turn.
  _chipController[FlopBet].SetPace({.stacksTogether = true});
  // A side bet's won words and its win panel fade as they go.
  _miscController.SetFadeOuts(
      {.win = BaseMiscController::TIME_FADE, .winPanel = BaseMiscController::TIME_FADE});
  // A won flop bet has half its winnings beside each of its two stacks.
  _paysEachStack = true;
  // The bet panel keeps the main bets through the showdown, until the table is cleared.
  HoldOnPanel(MAIN_BETS);
}

BettingPlan MvSceneController::GetBettingPlan() const {
  // An answer leaves the light on its bet until the next one is asked.
  return {
      .phases =
          {{.spot = Ante, .name = "Ante", .lastBetSlot = 0, .trailWaitsForNextQuestion = true},
           {.spot = Bonus,
            .name = "Bonus",
            .lastBetSlot = 1,
            .enabled = _settingPanel.EnableBonusBet(),
            .lastBetFollowsAnte = true,
            .trailWaitsForNextQuestion = true},
           // Its last stake is read from the wallet, which other tables keep.
           {.spot = SixCard,
            .name = "Six Card",
            .lastBetSlot = 3,
            .enabled = _settingPanel.EnableSixCardBet(),
            .storesLastBet = false,
            .trailWaitsForNextQuestion = true},
           {C5, "C5", 2, _settingPanel.EnableC5Bet()}},
      .askDelay = 0.2,
      // Deal and No C5 deal at once; an OK that ends the betting takes its moment first.
      .dealDelay = _settingPanel.EnableC5Bet() ? 0 : 0.2,
      .speedAtRebet = true,
      .dealReadsLastListed = true,
      .quietTaps = {.lastBet = true},
      .autoRebetHeard = true,
      .rebetSpot = FlopBet,
      // Only the Deal button, which closes the C5's turn, tells the analytics of a game started:
      // neither Rebet nor an OK that ends the betting does.
      .startLog = _settingPanel.EnableC5Bet() ? BettingPlan::StartLog::AskedDealsOnly
                                              : BettingPlan::StartLog::Never,
  };
}

void MvSceneController::ApplyOptions() {
  const PayTable<int> sixCardPays = SharedOptions::SixCardPays().Chosen();
  _server.SetSixCardPays(sixCardPays);
  _payoutTable.sixCard.SetPays(sixCardPays);
}

Sequence MvSceneController::StartGameResponse(PokerVMStartGameModel model) {
  _isShowingFlop = false;
  MoveTrailTo(FlopBet);
  // Timed from the first card, alongside the deal, so that the deal's own short waits do not add
  // up to later buttons.
  _cardController.AnimateStartGame(model);
  co_await Beat(3.05);
  OfferDecision();
  if (_settingPanel.EnableTrainMode()) {
    _buttons.ShowHint(model.isHintFold ? "fold" : "bet");
  }
}

Sequence MvSceneController::FlopRoundResponse(CardHand userHand) {
  _isShowingFlop = true;
  ShowRaise(FlopBet, 2);
  MoveTrailTo(TurnBet);
  co_await _cardController.ShowBoard(FLOP_CARDS, 0.2);
  co_await Beat(0.75);
  co_await AnimWinJackpot();
  ShowUserHand(userHand);
  OfferDecision();
  _isShowingFlop = false;
  UpdateBettingUI();
}

Decimal MvSceneController::GetTotalBet() const {
  Decimal total = DealerPokerScene::GetTotalBet();
  if (!_isBetAtTapOnPanel) total -= _betLaidAtTap;
  return _isShowingFlop ? total - StakeOnPanel(FlopBet) : total;
}

Sequence MvSceneController::AnimTurnRound(CardHand userHand) {
  ShowRaise(TurnBet);
  MoveTrailTo(RiverBet);
  co_await _cardController.ShowBoard(TURN_CARDS);
  co_await Beat(1);
  ShowUserHand(userHand);
  OfferDecision();
}

Sequence MvSceneController::RiverRoundResponse(PokerVMGameResultModel model) {
  ShowRaise(RiverBet);
  co_await _cardController.ShowBoard(RIVER_CARDS);
  co_await Beat(1);
  ShowUserHand(model.userHandRank);
  co_await AnimGameResult(model);
}

Sequence MvSceneController::AnimGameResult(PokerVMGameResultModel model) {
  _trail.Dissmiss();
  co_await Beat(0.75);
  _cardController.ShowDealerCard();
  co_await Beat(1.5);
  co_await AnimBonusBet(model.sideBets.bonus);

  _cardController.ShowHighestCard(model.dealerHandRank, false);
  co_await Beat(0.5);
  _dealerHandRankItem.ShowPokerHandRank(model.dealerHandRank);
  const bool goesToKickers = model.userHandRank.HandRank() == model.dealerHandRank.HandRank();
  co_await Beat(goesToKickers ? 3.35 : 2);
  co_await AnimMainBets(model.compareResult);
  ReportHandPoker(model.userHandRank);

  co_await AnimSixCardBet(model.sideBets.sixCard);
  co_await AnimC5Bet(model.sideBets.c5);
  _cardController.AnimMoveAllCardToPot();
  co_await Beat(1.5);
  FinishHand({.bannerFades = true});
}

Sequence MvSceneController::AnimMainBets(CardHandCompareResult result) {
  co_await ShowOutcome(result, MAIN_BETS);
  co_await Beat(2);

  HideHandRanks();
  Collect(MAIN_BETS);
  const bool moreToShow = GetRound().StakeOn(SixCard) > 0 || GetRound().StakeOn(C5) > 0;
  if (moreToShow && result != CardHandCompareResult::Lose) co_await Beat(2.95);
  _gameResultPanel.HideAll();
}

Sequence MvSceneController::AnimFoldAndRestart(MvSideBetResults sideBets) {
  _trail.Dissmiss();
  ReportFold();
  const bool showsAll = sideBets.bonus.betMoney > 0 || sideBets.sixCard.betMoney > 0 ||
                        _settingPanel.EnableShowCardAfterFold();
  if (showsAll) {
    co_await _cardController.ShowBoard(RIVER_CARDS, 0.3);
    co_await Beat(0.3);
    co_await _cardController.ShowDealerCard();
    co_await Beat(1.75);
  }
  co_await AnimBonusBet(sideBets.bonus);
  co_await AnimSixCardBet(sideBets.sixCard);
  // With only the C5 to tell, it turns the board itself.
  co_await AnimC5Bet(sideBets.c5, !showsAll);
  // The folded stakes stay on the felt while the side bets are told, then every chip goes to the
  // dealer at once, in the same time at any pace.
  for (const SpotId spot : MAIN_BETS) DropFromPanel(spot);
  Chips().MoveAllChipToDealerTogether(FOLD_SWEEP);
  co_await _cardController.AnimMoveAllCardToPot();
  FinishHand({.showAds = false, .autoRebet = false});
}

Sequence MvSceneController::AnimBonusBet(MvSideBetResults::Bonus bonus) {
  if (bonus.betMoney == 0) co_return;
  if (bonus.winMoney > 0) _payoutTable.bonus.ShowHightLight(bonus.winType);
  const SideBetReveal reveal{Bonus, GetHoleCardWinText(bonus.winType, _server.GetListUserCard()),
                             "No Bonus Win", bonus.winMoney};
  co_await RevealSideBet(InStacksOfStake(reveal), BONUS_REVEAL);
  _payoutPanel.ResetHightLight();
}

Sequence MvSceneController::AnimSixCardBet(SixCardBonusResult sixCard) {
  if (sixCard.betMoney == 0) co_return;
  _cardController.ShowHighestSixCardPlayer(sixCard.hand, sixCard.winMoney > 0);
  co_await Beat(0.75);
  _userHandRankItem.ShowPokerHandRank(sixCard.hand);
  co_await Beat(1.25);
  _payoutTable.sixCard.HightLight(sixCard.hand);
  const SideBetReveal reveal{SixCard, "Six Card Win", "No Six Card Win"};
  co_await RevealSideBet(InStacksOfStake(reveal), SIX_CARD_REVEAL);
  _userHandRankItem.Dissmiss();
  _payoutPanel.ResetHightLight();
}

Sequence MvSceneController::AnimC5Bet(MvSideBetResults::C5 c5, bool turnsBoard) {
  co_await Beat(0.125);
  if (c5.betMoney == 0) co_return;
  if (turnsBoard) {
    co_await _cardController.ShowBoard(RIVER_CARDS, 0.3);
    co_await Beat(0.3 + 1.5);
  }
  _cardController.ShowHighestCardPlayer(c5.hand, c5.winMoney > 0);
  co_await Beat(0.75);
  _userHandRankItem.ShowPokerHandRank(c5.hand);
  co_await Beat(1.25);
  _payoutTable.c5.HightLight(c5.hand);
  const SideBetReveal reveal{C5, "C5 Win", "No C5 Win", c5.winMoney};
  co_await RevealSideBet(InStacksOfStake(reveal), C5_REVEAL);
  _userHandRankItem.Dissmiss();
  _payoutPanel.ResetHightLight();
}

void MvSceneController::OfferDecision() {
  const bool mayCheck = _server.GetCurrentRound() != MorvaneRound::Flop;
  Choice bet = Choice::Bet("bet", "Bet", _server.GetBetMoney(), [this] {
    LayBetAtTap();
    Decide([this] { _server.RequestBet(); });
  });
  // Check and Fold are heard; a bet is answered by its chips.
  bet.silent = true;
  _buttons.Show(BET_SLOTS,
                {mayCheck ? Choice::Check([this] { Decide([this] { _server.RequestCheck(); }); })
                          : Choice::Fold([this] { _server.RequestFold(); }),
                 std::move(bet)});
}

// A bet's chips go out and the balance drops in its tap, two stacks of the ante before the flop
// and one after it; on the river the Bet panel takes it at once too.
void MvSceneController::LayBetAtTap() {
  const MorvaneRound round = _server.GetCurrentRound();
  const Decimal money = _server.GetBetMoney();
  const SpotId spot = _server.GetBetSpot();
  if (round == MorvaneRound::Flop) {
    Chips().AddChipStacks(spot, money / 2, 2);
  } else {
    Chips().AddChipBet(spot, money);
  }
  _betLaidAtTap = money;
  _isBetAtTapOnPanel = round == MorvaneRound::River;
  UpdateBettingUI();
}

Sequence MvSceneController::Decide(std::function<void()> request) {
  // The house takes a bet or a check in the frame after the tap. On the river it then ranks the
  // dealer's hand and the player's a few subsets a frame, over eight frames more.
  constexpr int RIVER_RANKING_FRAMES = 8;
  const bool isRiver = _server.GetCurrentRound() == MorvaneRound::River;
  co_await NextFrame();
  if (isRiver) {
    for (int frame = 0; frame < RIVER_RANKING_FRAMES; ++frame) co_await NextFrame();
  }
  // The house's stake takes the place of the bet laid at the tap, in the same frame.
  _betLaidAtTap = 0;
  request();
  UpdateBettingUI();
}

void MvSceneController::ShowUserHand(const CardHand& hand) {
  _cardController.ShowHighestCardPlayer(hand, true);
  _userHandRankItem.ShowPokerHandRank(hand);
}

void MvSceneController::FinishHand(RoundEnd how) {
  CloseRound(how);
  const UserController& user = UserController::GetInstance();
  if (Utility::IsQuenbyApp() && !user.DidPlayOtherGame() && user.CanShowMoreGameGuide()) {
    Utility::ShowMoreGameGuide();
  }
}

}  // namespace quenby
