#include "games/stud_dealer/caribbean_stud/poker_stud_controller.h"

#include "app/info/rate_panel.h"
#include "app/sound/sound_manager.h"
#include "app/text/hand_text.h"
#include "app/wallet/user_controller.h"
#include "cards/card_utils.h"
#include "services/analytics/anal_manager.h"

namespace quenby {
namespace {

using enum PokerStudBettingPhase;
using enum RevealStep;
using Result = CardHandCompareResult;

const Spots MAIN_BETS{Ante, Raise};
const Spots ANTE{Ante};
const Spots FEE_SPOTS{SwitchFee1, SwitchFee2, SwitchFee3};
// The fee goes to the dealer with the ante when a hand is folded.
const Spots FOLDED_BETS{Ante, PowerPlay, SwitchFee1, SwitchFee2, SwitchFee3};

// In the order of the variants.
constexpr struct {
  const char* title;
  const char* motto;
} VARIANT_TEXTS[] = {
    {"Caribbean Stud Poker", "Dealer qualifies with ace-king"},
    {"Oasis Poker", "Dealer qualifies with ace-king · one switch"},
};

// clang-format off
// Its words stand until it is paid.
// Its stake leaves the bet panel with its chips.
const RevealScript POWER_PLAY_REVEAL{
    .won = {{ShowText, 0.75}, {ShowWinPanel, 0.5}, {PayBeside, 2.95}, {LeavePanel}, {Sweep, 2},
            {ShowBalance, 1}, {HideWinPanel, 1.35}},
    .lost = {{ShowText, 1.75}, {LeavePanel}, {Sweep, 0.85}},
    .pushed = {{ShowText, 1.75}, {LeavePanel}, {Sweep, 0.85}, {ShowBalance}}};
// The hand's name stands over the six-card result, won or lost, and a loss says so. A win leaves
// the bet panel as its chips go; a loss stays on it with the hand.
const RevealScript SIX_CARD_REVEAL{
    .won = {{ShowWinPanel, 1}, {PayBeside, 2.95}, {LeavePanel}, {Sweep, 1}, {ShowBalance, 1},
            {HideWinPanel, 1.35}},
    .lost = {{ShowText, 1.5}, {Sweep, 0.85}}};
// clang-format on

// The banner follows the money of the main bets: against a dealer who does not qualify a losing
// hand still wins its ante.
Result ResultOf(Decimal net) {
  return net > 0 ? Result::Win : net < 0 ? Result::Lose : Result::Draw;
}

}  // namespace

PokerStudController::PokerStudController(Node node) : BaseGameSceneUltimatePoker(node) {
  SetController(_server, _settingPanel, &_chipController, &_jackPotPanel, &_cardController);
  // The Power Play bet leaves as one pile.
  _chipController.SetPileMoves({.toDealer = {PowerPlay}, .toPlayer = {PowerPlay}});
  // The raise's two stacks fly in together, each stack's chips in turn.
  _chipController[Raise].SetPace({.stacksTogether = true});
  Pace({&_cardController});
  HoldOnPanel({SixCard});
  // The chips, the trail and the money come together, and the bets are taken a while after.
  _opening = {.framesFirst = 2,
              .beforeChips = 0.25,
              .beforeMoney = 0,
              .beforeOpen = 1.25,
              .trail = Opening::Trail::WithChips};
  _switchCardPanel.Dismiss();
  _switchCardPanel.OnClick("switchConfirm", [this] { OnClickDoneSwitchCard(true); });
  _switchCardPanel.OnClick("switchCancel", [this] { OnClickDoneSwitchCard(false); });
}

BettingPlan PokerStudController::GetBettingPlan() const {
  return {.phases = {{Ante, "Ante", 0},
                     {SixCard, "Six Card", 1, _settingPanel.EnableSixCardBet()},
                     {PowerPlay, "Power Play", 2, _settingPanel.EnablePowerPlay()}},
          .askDelay = 0.5,
          .dealDelay = 0,
          .speedAtRebet = true,
          .dealReadsLastListed = true,
          .autoRebetHeard = true,
          // A rebet waits at the raise, and only a hand dealt from the bets asked for is told as
          // a game started.
          .rebetSpot = Raise,
          .startLog = BettingPlan::StartLog::AskedDealsOnly};
}

void PokerStudController::ExecuteChangeVariant() {
  const auto& texts = VARIANT_TEXTS[static_cast<int>(Variant())];
  _playingPanel.SetNewGameName(texts.title);
  GetNode().Set("motto", texts.motto);
  for (int i = 1; i <= 3; ++i) {
    Find("switchFeeSpot" + std::to_string(i)).SetActive(Variant() == PokerStudGameVariant::Oasis);
  }
}

void PokerStudController::ApplyOptions() {
  const PayTable<int> sixCardPays = SharedOptions::SixCardPays().Chosen();
  _server.SetSixCardPays(sixCardPays);
  _payoutTable.sixCard.SetPays(sixCardPays);
}

void PokerStudController::RequestStartGame(const Stakes& stakes) {
  _server.RequestDealCard(stakes, Variant());
}

Sequence PokerStudController::AnimDealCard(CardIds listUserCard, CardIds listDealerCard,
                                           CardHand userHandRank,
                                           SixCardBonusResult sixCardResult) {
  MoveTrailTo(Raise);
  _cardController.AnimateFlopRound(listUserCard, listDealerCard);
  co_await Beat(3.5);
  co_await AnimSixCardResult(sixCardResult);
  _userHandRankItem.ShowPokerHandRank(userHandRank);
  co_await AnimWinJackpot();
  _cardController.ShowHighestCardPlayer(userHandRank, true);
  OfferDecision();
}

Sequence PokerStudController::AnimSixCardResult(SixCardBonusResult sixCard) {
  if (!IsStaked(SixCard)) co_return;
  MoveTrailTo(SixCard);
  co_await Beat(0.75);
  _userHandRankItem.Dissmiss();
  const bool isWin = sixCard.winMoney > 0;
  co_await _cardController.ShowHighestCardSixCard(sixCard.hand, isWin);
  co_await Beat(0.15);
  UserController::GetInstance().LogHighestHand(sixCard.hand.GetListCardID(),
                                               sixCard.hand.HandRank(), GameType::CARIBEAN_POKER);
  const std::string name = Utility::GetRankStringFromInt(sixCard.hand.HandRank(), true);
  if (isWin) {
    _miscController.ShowTextWin(name);
  } else {
    _miscController.ShowNoWinObject(name);
  }
  _payoutTable.sixCard.HightLight(sixCard.hand);
  co_await Beat(0.65);
  const SideBetReveal reveal{SixCard, "", "No six card bonus win"};
  co_await RevealSideBet(InStacksOfStake(reveal), SIX_CARD_REVEAL);
  // Its words go at once; its pay row stays lit through the hand.
  _miscController.Reset();
  _userHandRankItem.Dissmiss();
  _cardController.ResetHightLight();
  MoveTrailTo(Raise);
  co_await Beat(0.5);
}

void PokerStudController::OfferDecision() {
  static const ButtonSlots SLOTS{"fold", "switch", "bet"};
  std::vector<Choice> choices{Choice::Fold([this] { _server.RequestFold(); })};
  if (_server.GetCurrentRound() == PokerStudServer::Moment::Decide) {
    choices.push_back(Choice::Main("switch", "Switch", [this] { OnClickSwitchCard(); }));
    choices.back().look = Choice::Look::Plain;
  }
  choices.push_back(
      Choice::Bet("bet", "Raise", 2 * GetRound().StakeOn(Ante), [this] { _server.RequestBet(); }));
  _buttons.Show(SLOTS, std::move(choices));
}

void PokerStudController::OnClickSwitchCard() {
  _switchCardPanel.Show(_server.GetListUserCard());
}

// The bankroll must hold the bets laid, an ante and the fee: after the fee the raise is covered,
// so a switch never strands the hand.
void PokerStudController::OnClickDoneSwitchCard(bool willSwitch) {
  SoundManager::PlayButtonTapSound();
  if (!willSwitch) {
    _switchCardPanel.Dismiss();
    return OfferDecision();
  }
  const CardIds cards = _switchCardPanel.GetListSwitchCardID();
  const Decimal ante = GetRound().StakeOn(Ante);
  const Decimal laid = ante + GetRound().StakeOn(SixCard) + GetRound().StakeOn(PowerPlay);
  if (!CanAfford(laid + ante + PokerStudServer::FeeOfSwitch(cards.size()) * ante)) return;
  _switchCardPanel.Dismiss();
  _server.RequestSwitchCard(cards);
}

Sequence PokerStudController::AnimSwitchCard(CardIds listCardOut, CardIds listCardIn,
                                             CardHand userHandRank, int feeCount) {
  // Three cards switched place the raise without asking.
  const bool raisesItself = listCardIn.size() == 3;
  // The hand stays lit through the switch, until the new one is.
  _userHandRankItem.Dissmiss();
  co_await Beat(0.66);
  // The fee's pause runs even for a switch that costs nothing.
  for (int i = 0; i < feeCount; ++i) {
    ShowRaise(SWITCH_FEE_SPOTS[i]);
    co_await Beat(0.3);
  }
  co_await Beat(1.11 - 0.22 * feeCount);
  // The balance pays the fee once it has gone to the dealer.
  SweepChips(FEE_SPOTS);
  co_await Beat(0.5);
  for (const SpotId spot : FEE_SPOTS) MarkShown(spot);
  co_await _cardController.AnimSwitchCard(std::move(listCardOut), std::move(listCardIn));
  co_await Beat(0.75);
  _cardController.ShowHighestCardPlayer(userHandRank, true);
  co_await Beat(0.75);
  _userHandRankItem.ShowPokerHandRank(userHandRank);
  co_await Beat(0.75);
  if (raisesItself) {
    co_await Beat(0.55);
    // It sounds as a tap of the raise would.
    SoundManager::PlayButtonTapSound();
    _server.RequestBet();
    co_return;
  }
  OfferDecision();
}

Sequence PokerStudController::AnimateResult(PokerStudResultResponse result) {
  ShowRaise(Raise, 2);
  co_await Beat(0.7);
  _trail.Dissmiss();
  _cardController.ShowDealerCard();
  co_await Beat(3);
  _cardController.ShowHighestCardDealer(result.dealerHand);
  co_await Beat(0.5);
  _dealerHandRankItem.ShowPokerHandRank(result.dealerHand);
  co_await Beat(2);
  // Only a hand that beats a qualified dealer stands a second on its lit row.
  if (result.isQualified && result.compareResult == Result::Win) {
    _cardController.ShowHighestCardPlayer(result.userHand, true);
    _payoutTable.ShowHightLight(result.userHand);
    co_await Beat(1);
  }
  if (!result.isQualified) {
    // The words are typed while the table waits.
    _qualifiedText.ShowNotQualified(2);
    co_await Beat(1.5);
    _qualifiedText.Dissmiss();
  }
  const Round& round = GetRound();
  const Result outcome = ResultOf(round[Ante].Net() + round[Raise].Net());
  if (result.isQualified && outcome == Result::Win) {
    // A hand that beats a qualified dealer has its winnings laid out before its banner.
    co_await PayWins(ANTE);
    // The raise's winnings stand as stacks of one ante: two beside the raise's two stacks a fifth
    // apart, then one for each further ante that it pays, a tenth apart.
    co_await LayStacksOfStake(
        Raise, {.stake = round[Ante].stake, .payTime = 1, .gap = 0.1, .besideGap = 0.2});
    co_await ShowBanner(outcome, Returned(MAIN_BETS));
  } else if (outcome == Result::Win) {
    // Against a dealer who does not qualify the ante alone is paid, and the banner tells it.
    co_await ShowOutcome(outcome, MAIN_BETS);
  } else {
    // A lost or tied hand's chips stay on the felt with the hands' names.
    co_await ShowBanner(outcome, Returned(MAIN_BETS));
  }
  ReportHandPoker(result.userHand);
  co_await Beat(2);
  // The banner stands through the Power Play's result; the hands' names go. The panels keep the
  // hand until the Power Play comes up, or else until the table is cleared.
  SweepChips(MAIN_BETS);
  HideHandRanks();
  co_await AnimPowerPlayResult();
  const RoundEnd end{.bannerFades = true};
  co_await AnimCleanUp(end);
}

Sequence PokerStudController::AnimPowerPlayResult() {
  if (!IsStaked(PowerPlay)) co_return;
  MoveTrailTo(PowerPlay);
  co_await Beat(0.5);
  for (const SpotId spot : MAIN_BETS) MarkShown(spot);
  // The panel tells the Power Play's stake alone; a lost six-card bonus held there goes now.
  TakeOffPanel(SixCard);
  co_await Beat(2.05);
  // The banner of the hand's result stands through it.
  SideBetReveal reveal{
      PowerPlay, "Power Play win", "No Power Play bonus win", {}, "Power Play push"};
  reveal.aboveBanner = true;
  co_await RevealSideBet(InStacksOfStake(reveal), POWER_PLAY_REVEAL);
  // Its words and the trail go at once; the trail comes back at the ante as betting opens.
  _miscController.Reset();
  _trail.Dissmiss();
  co_await Beat(0.5);
}

// The folded hand stays named beside the dealer's until the cards have gone.
Sequence PokerStudController::AnimFoldAndRestart() {
  // The round's time ends at the fold, and the next one's starts as betting opens.
  AnalManager::GetInstance().LogRoundEnd();
  ReportFold();
  // The panels keep the folded bets until the table is cleared.
  SweepChips(FOLDED_BETS);
  co_await Beat(0.5);
  if (_settingPanel.EnableShowCardAfterFold()) {
    _cardController.ShowDealerCard();
    co_await Beat(2);
    _cardController.ShowHighestCardDealer(_server.GetDealerHand());
    co_await Beat(0.55);
    _dealerHandRankItem.ShowPokerHandRank(_server.GetDealerHand());
    co_await Beat(1.75);
  } else {
    co_await Beat(0.5);
  }
  const RoundEnd end{.showAds = false, .autoRebet = false, .logsRoundTime = false};
  co_await AnimCleanUp(end);
  AnalManager::GetInstance().LogRoundStart();
  // A folded hand shows no advert and never brings the rate prompt, but it counts towards it.
  RatePanel::IncreaseCounter();
}

// A folded hand's names stand until the cards have gone; after a showdown they have gone already.
Sequence PokerStudController::AnimCleanUp(RoundEnd how) {
  _qualifiedText.Dissmiss();
  _gameResultPanel.HideAll();
  co_await _cardController.AnimMoveAllCardToPot();
  HideHandRanks();
  CloseRound(how);
}

}  // namespace quenby
