#include "games/four_card/crazy_four/crazy_four_scene_controller.h"

#include "cards/card_utils.h"

namespace quenby {
namespace {

using enum CrazyFourBettingPhase;

const Spots MAIN_BETS{Ante, PlayBet};
// The Play's chips stand on the felt this long before the dealer's cards turn.
constexpr double PLAY_PAUSE = 1.55;

using enum RevealStep;
// A bet's words fly in and leave by themselves, at once, a while after they arrive.
constexpr double TEXT_LIFE = 0.5 + 2.35;
const RevealBeat WON_TEXT{CountText, 1, {}, TEXT_LIFE, {}, true};
const RevealBeat LOST_TEXT{ShowText, 0, {}, TEXT_LIFE, {}, true};
// clang-format off
// The Queen Up leaves the bet panel as its chips go; what it won reaches the balance later.
const RevealScript QUEEN_UP_REVEAL{
    .won = {WON_TEXT, {ShowWinPanel, 1}, {PayBeside, 1.55}, {LeavePanel}, {Sweep, 3},
            {ShowBalance, 1}, {HideWinPanel, 1.35}},
    .lost = {LOST_TEXT, {Pause, 1.5}, {Sweep}, {LeavePanel, 0.85}}};
// The Super Bonus leaves the bet panel before its winnings are laid, or, lost or pushed, after a
// pause of its own. A push comes home at once; its words fade slowly out.
const RevealScript SUPER_BONUS_REVEAL{
    .won = {WON_TEXT, {ShowWinPanel, 1}, {LeavePanel}, {PayBeside, 1.25}, {Sweep, 2},
            {ShowBalance, 1}, {HideWinPanel, 1.05}},
    .lost = {{LeavePanel}, LOST_TEXT, {Sweep, 0.5}},
    .pushed = {{LeavePanel}, {ShowText}, {ShowBalance}, {Sweep, 2.35},
               {HideText, 0.5, {}, {}, 0.7}}};
const RevealScript SIX_CARD_REVEAL{
    .won = {WON_TEXT, {ShowWinPanel, 1}, {PayBeside, 2.95}, {Sweep, 2}, {ShowBalance, 1},
            {HideWinPanel, 1.35}},
    .lost = {LOST_TEXT, {Pause, 1.5}, {Sweep, 0.85}}};
// clang-format on

// A side bet's winnings stand as stacks of its stake, and a part of a stake left over as one more:
// a flush's Super Bonus at one and a half times the ante stands as two antes.
SideBetReveal InStacksOfStakeOrPart(SideBetReveal reveal) {
  reveal = InStacksOfStake(std::move(reveal));
  reveal.partStackCounts = true;
  return reveal;
}

}  // namespace

CrazyFourSceneController::CrazyFourSceneController(Node node) : BestFourScene(node) {
  SetController(_server, _settingPanel, &_chipController, &_jackPotPanel, &_cardController);
  // The ante is marked as the chip bar comes, before betting opens.
  _opening.trail = Opening::Trail::WithChips;
  // Its opening lets two frames pass before its first pause.
  _opening.framesFirst = 2;
  // The side bets leave as one pile.
  _chipController.SetPileMoves(
      {.toDealer = {SuperBonus, QueenUp, SixCard}, .toPlayer = {SuperBonus, QueenUp, SixCard}});
  Pace({&_cardController});
  // The ante and the Play stay on the bet panel until the Super Bonus has been told, and the Six
  // Card's stake until its win panel has gone.
  HoldOnPanel({Ante, PlayBet, SixCard});
  // Only the side bets reach the balance as they are told; the ante and the Play as the table
  // is cleared.
  _mainBetsShownAtEnd = true;
}

// The Super Bonus is the ante's copy: it is laid, tested and remembered with it. Last Bet takes
// the buttons away for a moment, and so does Clear, but only the ante's. With no side bet on, the
// ante's OK deals at once. A yes to either side bet makes no tap sound. The Queen Up keeps the
// light until the next question is asked. No deal is told to the analytics as a game started.
// Rebet's chips are on the bet panel at once, and leave the balance as they are dealt.
BettingPlan CrazyFourSceneController::GetBettingPlan() const {
  return {
      .phases = {{.spot = Ante,
                  .name = "Ante",
                  .lastBetSlot = 0,
                  .copies = {SuperBonus},
                  .dealDelay = 0,
                  .pauses = {.clear = 0.25}},
                 {.spot = QueenUp,
                  .name = "Queen Up",
                  .lastBetSlot = 1,
                  .enabled = _settingPanel.EnableQueenUp(),
                  .entersQuietly = true,
                  .trailWaitsForNextQuestion = true},
                 {.spot = SixCard,
                  .name = "Six Card",
                  .lastBetSlot = 2,
                  .enabled = _settingPanel.EnableSixCardBet(),
                  .entersQuietly = true}},
      .autoRebetDelay = 0.75,
      .balanceAtRebetDeal = true,
      .lastBetPause = 0.25,
      .dealReadsLastListed = true,
      .autoRebetHeard = true,
      .startLog = BettingPlan::StartLog::Never,
  };
}

void CrazyFourSceneController::ApplyOptions() {
  const PayTable<int> queenUpPays = CrazyFourOptions::QueenUpPays().Chosen();
  const PayTable<int> sixCardPays = SharedOptions::SixCardPays().Chosen();
  _server.SetQueenUpPays(queenUpPays);
  _server.SetSixCardPays(sixCardPays);
  _payoutTable.queenUp.SetPays(queenUpPays);
  _payoutTable.sixCard.SetPays(sixCardPays);
}

Sequence CrazyFourSceneController::HandleStartGame(CrazyFourDeal deal) {
  PokerVMStartGameModel cards{deal.listUserCard, deal.listDealerCard, {}};
  co_await _cardController.AnimateStartGame(std::move(cards));
  co_await Beat(1.05);
  co_await AnimWinJackpot();
  // A lost Queen Up first frames the player's hand it lost on in the dealer's frame.
  const bool won = deal.queenUpWin > 0;
  _cardController.ShowBestFour(deal.userHand, true, won || !deal.isQueenUpBet);
  co_await Beat(1);
  if (_settingPanel.EnableShowHandRank()) _userHandRankItem.ShowCrazyFourPokerRank(deal.userHand);
  co_await Beat(1.25);
  if (deal.isQueenUpBet) {
    // A lost bet, a pair below queens among them, lights the losing row.
    constexpr int UNLISTED = -1;
    const int category = CardUtils::GetBareRank(deal.userHand.HandRank());
    _payoutTable.queenUp.ShowHightLightAs(won ? category : UNLISTED, won, false);
    // A lost one's words outlast it, and stand on the felt, clear of the Play and Fold that come
    // while they do.
    SideBetReveal reveal{QueenUp, "Queen Up Win +", "Queen Up lost"};
    reveal.aboveBanner = !won;
    co_await RevealSideBet(InStacksOfStakeOrPart(reveal), QUEEN_UP_REVEAL);
  }
  _cardController.ShowBestFour(deal.userHand, true);
  MoveTrailTo(PlayBet);
  OfferPlay(deal.canPlay3);
}

void CrazyFourSceneController::OfferPlay(bool canPlay3) {
  static const ButtonSlots SLOTS{"fold", "play3", "play1"};
  const Decimal ante = GetRound().StakeOn(Ante);
  std::vector<Choice> choices{Choice::Fold([this] { _server.RequestFold(); })};
  if (canPlay3) {
    choices.push_back(HeardOnlyIfTaken(
        Choice::Bet("play3", "3× Play", 3 * ante, [this] { _server.RequestRaise(3); })));
    choices.back().look = Choice::Look::Plain;
  }
  choices.push_back(
      HeardOnlyIfTaken(Choice::Bet("play1", "Play", ante, [this] { _server.RequestRaise(1); })));
  _buttons.Show(SLOTS, std::move(choices));
}

Sequence CrazyFourSceneController::HandleEndGame(CrazyFourShowdown showdown) {
  // A fold loses the Super Bonus with the ante, once the dealer's hand has been shown.
  const Spots folded{Ante, SuperBonus};
  const int playStacks = GetRound().StakeOn(PlayBet) > GetRound().StakeOn(Ante) ? 3 : 1;
  // The Play's stacks are laid a fifth of a second apart whatever the speed.
  if (!showdown.isFold) {
    co_await AnimRaiseOrFold(false, PlayBet, playStacks, folded, PLAY_PAUSE, false);
  }
  if (!showdown.isFold || _settingPanel.EnableShowCardAfterFold()) {
    co_await _cardController.ShowDealerCard();
    co_await Beat(1);
    co_await AnimDealerHand(showdown);
  }
  if (showdown.isFold) {
    co_await AnimRaiseOrFold(true, PlayBet, playStacks, folded);
  } else {
    // Two hands of one kind are decided by what lies beside it.
    const auto category = [](const CardHand& hand) {
      return CardUtils::GetBareRank(hand.HandRank()) / 100;
    };
    if (showdown.isDealerQualified &&
        category(showdown.userHand) == category(showdown.dealerHand)) {
      co_await Beat(KICKER_TIME);
    }
    // A push stands a second longer than a win or a loss.
    co_await AnimMainBets(MAIN_BETS, false, 1);
    co_await AnimSuperBonus(showdown.superBonusType);
    ReportHandFourCard(showdown.userHand);
  }
  // Their stakes leave the bet panel now; what they won reaches the balance as the table clears.
  for (const SpotId spot : MAIN_BETS) TakeOffPanel(spot);
  if (IsStaked(SixCard)) co_await Beat(2);
  co_await AnimSixCard(SixCard, showdown.sixCard, _cardController, _payoutTable.sixCard,
                       "Six Card Bonus Win +", "Six Card Bonus lost", SIX_CARD_REVEAL);
  if (IsStaked(SixCard)) DropFromPanel(SixCard);
  _qualifiedText.Dissmiss();
  co_await ClearTable(_cardController);
}

// The dealer's hand and its name, then, against a Play, whether it qualifies.
Sequence CrazyFourSceneController::AnimDealerHand(CrazyFourShowdown showdown) {
  _cardController.ShowBestFour(showdown.dealerHand, false);
  co_await Beat(1);
  if (_settingPanel.EnableShowHandRank()) {
    _dealerHandRankItem.ShowCrazyFourPokerRank(showdown.dealerHand);
  }
  co_await Beat(1.55);
  if (!showdown.isFold && !showdown.isDealerQualified) {
    co_await Beat(0.5);
    // The words are typed at twice the label's pace while the table waits.
    _qualifiedText.ShowNotQualified(2);
    co_await Beat(2.05);
    _qualifiedText.Dissmiss();
  }
}

// Shown by itself, after the ante and the Play, so that its pile follows its own result.
Sequence CrazyFourSceneController::AnimSuperBonus(CrazyFourPokerSuperBonusWinType type) {
  const bool won = GetRound()[SuperBonus].Net() > 0;
  if (won) {
    _payoutTable.superBonus.ShowHightLight(type, false);
  } else {
    co_await Beat(1.25);
  }
  // The hand's banner stands through it, until the six-card bonus or the end of the round.
  SideBetReveal reveal{SuperBonus, "Super Bonus Win +", "Super Bonus lost", {}, "Super Bonus push"};
  reveal.aboveBanner = true;
  co_await RevealSideBet(InStacksOfStakeOrPart(reveal), SUPER_BONUS_REVEAL);
}

}  // namespace quenby
