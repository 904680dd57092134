// The end of a hand, step by step. The engine has paid everything before the first of these starts.
#include <algorithm>

#include "games/holdem_dealer/ultimate/ultimate_texas_holdem_client.h"
#include "stats/stat_controller.h"

namespace quenby {
namespace {

using enum CardHandCompareResult;
using enum RevealStep;
using enum UltimateTexasHoldemBettingPhase;
using enum UltimateTexasHoldemVariant;

const Spots MAIN_BETS{Ante, Blind, Raise};
// A blind that pays is shown by itself, and is no part of the banner's amount.
const Spots EVEN_MONEY_BETS{Ante, Raise};

// A side bet's words drop into place over half a second, a won amount counting up as they come,
// and go by themselves, the won ones 2.15 s after they arrive and the lost ones 2.05 s after,
// whatever the reveal is doing by then.
constexpr double WON_TEXT_LIFE = 0.5 + 2.15;
constexpr double LOST_TEXT_LIFE = 0.5 + 2.05;
constexpr RevealBeat WonText(double wait) {
  return {RevealStep::CountText, wait, {}, WON_TEXT_LIFE, {}, true, true};
}
constexpr RevealBeat LostText(double wait) {
  return {RevealStep::ShowText, wait, {}, LOST_TEXT_LIFE, {}, true};
}

// A won stake leaves the bet panel as its chips set off, or the blind's as its winnings land; the
// bankroll takes the return a while later.
// clang-format off
std::vector<RevealBeat> WinBeats(double afterSweep, double afterBalance, double closing,
                                 bool leavesAsPaid = false) {
  if (leavesAsPaid) {
    return {WonText(1), {ShowWinPanel, 1}, {PayBeside}, {LeavePanel, 1.55},
            {Sweep, afterSweep}, {ShowBalance, afterBalance}, {HideWinPanel, closing}};
  }
  return {WonText(1), {ShowWinPanel, 1}, {PayBeside}, {Pause, 1.55},
          {LeavePanel}, {Sweep, afterSweep}, {ShowBalance, afterBalance}, {HideWinPanel, closing}};
}

const RevealScript TRIPS_REVEAL{
    .won = WinBeats(2.5, 1, 1.15),
    .lost = {LostText(1.25), {Sweep, 0.75}}};
const RevealScript BAD_BEAT_REVEAL{
    .won = WinBeats(1.75, 0.8, 1.15),
    .lost = {LostText(1.5), {Sweep, 0.95}}};
const RevealScript BLIND_REVEAL{
    .won = WinBeats(2, 1, 1.05, /*leavesAsPaid=*/true),
    .lost = {}};
// The hand's name is on show as this one begins, and stays until the reveal is over.
const RevealScript SIX_CARD_REVEAL{
    .won = {{ShowWinPanel, 1}, {PayBeside, 2.95}, {LeavePanel}, {Sweep, 1}, {ShowBalance, 1},
            {HideWinPanel, 1.35}},
    .lost = {{ShowText, 1.5}, {Sweep, 0.75}}};
const RevealScript HOLE_CARD_REVEAL{
    .won = {WonText(1.35), {PayBeside}, {ShowWinPanel, 2.25}, {Sweep},
            {HideWinPanel, 1.85}},
    .lost = TRIPS_REVEAL.lost};
const RevealScript ANTE_PUSH_REVEAL{
    .won = {},
    .lost = {},
    .pushed = {{ShowText, 1.25}, {LeavePanel}, {ShowBalance}, {Sweep, 1}, {HideText}}};
// clang-format on

void ReportDjWild(const WildCardHandRankInfos& hand) {
  using enum DjWildHandRank;
  StatReportDjWild& stats = StatController::DjWild();
  hand.listWildPlayAsID.empty() ? stats.ReportNaturalHand() : stats.ReportWildHand();
  // clang-format off
  switch (hand.rankType) {
    case AceHighOrLess: return stats.ReportHighCard(0);
    case Pair:          return stats.ReportOnePair(0);
    case TwoPair:       return stats.ReportTwoPair(0);
    case ThreeKind:     return stats.ReportThreeOfKind(0);
    case Straight:      return stats.ReportStraight(0);
    case Flush:         return stats.ReportFlush(0);
    case FullHouse:     return stats.ReportFullHouse(0);
    case FourKind:      return stats.ReportFourOfKind(0);
    case StraightFlush: return stats.ReportStraightFlush(0);
    case FiveKind:      return stats.ReportFiveOfKind();
    case RoyalFlush:    return stats.ReportRoyalFlush(0);
    case FiveWild:      return stats.ReportFiveWild();
  }
  // clang-format on
}

}  // namespace

Sequence UltimateTexasHoldemClient::HandleEndGame(UltimateGameResult game) {
  co_await AnimLastDecision();
  // Side bets alone are told as soon as the board is up, with no hand to name.
  const bool namesHand = !_didShowRiverCard && !IsSideBetOnlyHand();
  if (!_didShowRiverCard) {
    co_await _cardController.ShowBoard(RIVER_CARDS, 0.2);
    co_await Beat(namesHand ? 1.2 : 0.2);
  }
  // Florida's Trips depends on the dealer's hand, and waits for it.
  const bool tripsWaits = Variant() == Florida && IsStaked(Trip);
  const bool tripsIsNext = !tripsWaits && IsStaked(Trip);
  if (namesHand && (tripsIsNext || !IsStaked(SixCard))) {
    co_await AnimUserHand(game.userHand);
  }

  co_await AnimBonus88(game.bonus88WinType);
  if (tripsIsNext) {
    LightRow(_payoutTable.trips, Trip, game.userHand);
    co_await AnimTrips();
  }
  co_await AnimSixCardResult(game);
  co_await AnimWinJackpot();

  if (!game.isFold || tripsWaits || IsStaked(HoleCardBonus) ||
      _settingPanel.EnableShowCardAfterFold()) {
    co_await AnimDealerHand(game);
  }
  if (tripsWaits) {
    LightRow(_payoutTable.trips, Trip, game.userHand);
    co_await AnimTrips();
  }

  if (game.isFold) {
    ShowFold();
  } else {
    co_await AnimShowdown(game);
  }
  co_await AnimCleanUp(_cardController);
}

Sequence UltimateTexasHoldemClient::HandleEndGameDjWild(DjWildGameResult game) {
  co_await AnimLastDecision();
  if (!game.isFold || _settingPanel.EnableShowCardAfterFold()) {
    co_await _djWildCardController.ShowDealerCard();
    co_await Beat(1.3);
    if (_settingPanel.EnableShowHandRank()) {
      _djWildCardController.ShowHighestCardDjWild(game.dealerHand, false);
      co_await Beat(1);
      _dealerHandRankItem.ShowCustom(GetDjWildHandName(game.dealerHand));
    }
    co_await Beat(1.5);
  }

  if (game.isFold) {
    ShowFold();
  } else {
    if (game.userHand.rankType == game.dealerHand.rankType) co_await Beat(KICKER_TIME);
    if (HasWon(Blind)) {
      _payoutTable.djWildBlind.ShowHightLight(game.userHand.rankType, false);
      co_await AnimBlind();
    }
    co_await AnimMainBets(game.result);
    ReportDjWild(game.userHand);
  }
  co_await Beat(1);
  _gameResultPanel.HideAll();
  co_await Beat(1);
  co_await AnimCleanUp(_djWildCardController);
}

// Lets the play bet land, or for side bets alone the deal finish.
Sequence UltimateTexasHoldemClient::AnimLastDecision() {
  while (_isDealing) co_await NextFrame();
  if (IsStaked(Raise)) co_await Beat(0.5);
}

Sequence UltimateTexasHoldemClient::AnimUserHand(CardHand hand) {
  if (!_settingPanel.EnableShowHandRank()) co_return;
  _cardController.ShowHighestCard(hand, true);
  co_await Beat(1);
  _userHandRankItem.ShowPokerHandRank(hand);
  co_await Beat(1.25);
}

// What is lit stays lit while the dealer's cards turn, until the dealer's hand is lit.
Sequence UltimateTexasHoldemClient::AnimDealerHand(UltimateGameResult game) {
  co_await _cardController.ShowDealerCard();
  co_await Beat(1.2);
  co_await AnimHoleCardBonus(game.holeCardWinType);
  if (_settingPanel.EnableShowHandRank()) {
    _cardController.ShowHighestCard(game.dealerHand, false);
    co_await Beat(1);
    _dealerHandRankItem.ShowPokerHandRank(game.dealerHand);
  }
  co_await Beat(1.5);
}

Sequence UltimateTexasHoldemClient::AnimShowdown(UltimateGameResult game) {
  if (!game.IsDealerQualified()) {
    co_await Beat(0.5);
    _notQualifiedText.ShowNotQualified(2);
    co_await Beat(1);
  }
  co_await Beat(1.5);
  _notQualifiedText.Dissmiss();
  if (game.userHand.HandRank() == game.dealerHand.HandRank()) co_await Beat(KICKER_TIME);
  co_await AnimBadBeat(game.BadBeatHand());

  const bool pushesAnte = !game.IsDealerQualified() && game.result != Draw;
  if (pushesAnte) co_await AnimAntePush(game.result);
  if (game.result == Win && HasWon(Blind)) {
    LightRow(_payoutTable.blind, Blind, game.userHand);
    co_await AnimBlind();
  }
  std::optional<CardHand> losingOdds;
  if (game.result == Lose && Variant() == HeadUp && game.IsDealerQualified()) {
    losingOdds = game.userHand;
  }
  co_await AnimMainBets(game.result, pushesAnte, losingOdds);
  ReportHandPoker(game.userHand);
}

Sequence UltimateTexasHoldemClient::AnimMainBets(CardHandCompareResult result, bool afterPush,
                                                 std::optional<CardHand> losingOdds) {
  // The balance takes in the main bets only as the table is cleared, after the cards have gone.
  const Spots& spots = HasWon(Blind) ? EVEN_MONEY_BETS : MAIN_BETS;
  const Spots& onBanner = result == Win ? EVEN_MONEY_BETS : spots;
  if (result == Lose) {
    // The lost chips stay a moment under the banner, and through the odds that a loss may pay.
    if (!afterPush) co_await Beat(0.5);
    const Decimal returned = Returned(onBanner);
    co_await ShowBanner(result, returned);
    co_await Beat(0.95);
    if (losingOdds) co_await AnimLosingOdds(*losingOdds);
    HoldBalance();
    if (afterPush) {
      // The blind goes a moment before the play bet.
      Collect({Ante, Blind});
      co_await Beat(0.2);
      Collect({Raise});
      co_return;
    }
    Collect(spots);
    co_return;
  }
  if (result == Win) {
    // The winnings are laid beside the ante and the play bet first, and the banner follows.
    PayMainWins();
    co_await Beat(HasWon(Ante) ? 1.2 : 1);
    const Decimal returned = Returned(onBanner);
    co_await ShowBanner(result, returned);
    co_await Beat(1.5);
    HoldBalance();
    Collect(spots);
    co_return;
  }
  co_await ShowOutcome(result, onBanner);
  co_await Beat(1);
  HoldBalance();
  Collect(spots);
  co_await Beat(1);
}

// The ante's winnings beside it, then a stack of one ante beside each stack of the play bet.
Sequence UltimateTexasHoldemClient::PayMainWins() {
  if (HasWon(Ante)) {
    Chips().AddChipWin(Ante, GetRound()[Ante].Net());
    co_await Beat(0.2);
  }
  const Decimal ante = GetRound().StakeOn(Ante);
  if (!HasWon(Raise) || ante <= 0) co_return;
  const int stacks =
      std::max<int>(1, static_cast<int>((GetRound().StakeOn(Raise) / ante).ToInt64()));
  for (int stack = 0; stack < stacks; ++stack) {
    Chips().AddChipWinStack(Raise, GetRound()[Raise].Net() / stacks);
    co_await Beat(0.15);
  }
}

// The lost hand's odds are told before its chips go; odds that pay light their row once the
// banner has made way for them.
Sequence UltimateTexasHoldemClient::AnimLosingOdds(CardHand hand) {
  if (!HasWon(Blind)) {
    LightRow(_payoutTable.losingOdds, Blind, hand);
    co_await Beat(0.5);
    co_return;
  }
  co_await Beat(0.25);
  _gameResultPanel.HideAll();
  co_await Beat(0.25);
  LightRow(_payoutTable.losingOdds, Blind, hand);
  co_await AnimBlind();
}

Sequence UltimateTexasHoldemClient::AnimAntePush(CardHandCompareResult result) {
  const SideBetReveal reveal{Ante, "", "", {}, "Ante push"};
  co_await RevealSideBet(reveal, ANTE_PUSH_REVEAL);
  // Before a loss the pause keeps to the clock, whatever the table's pace.
  if (result == Win) {
    co_await Beat(0.5);
  } else {
    co_await Wait(0.5);
  }
}

Sequence UltimateTexasHoldemClient::AnimBlind() {
  return RevealSideBet(InStacksOfStake({Blind, Texts().blind.won, ""}), BLIND_REVEAL);
}

Sequence UltimateTexasHoldemClient::AnimTrips() {
  return RevealSideBet(InStacksOfStake({Trip, Texts().trips.won, Texts().trips.lost}),
                       TRIPS_REVEAL);
}

Sequence UltimateTexasHoldemClient::AnimBadBeat(CardHand beatenHand) {
  LightRow(_payoutTable.badBeat, BadBeat, beatenHand);
  return RevealSideBet(InStacksOfStake({BadBeat, "Bad Beat Win +", "Lose Bad Beat"}),
                       BAD_BEAT_REVEAL);
}

Sequence UltimateTexasHoldemClient::AnimSixCardResult(UltimateGameResult game) {
  if (!IsStaked(SixCard)) co_return;
  MoveTrailTo(SixCard);
  co_await Beat(0.5);
  _userHandRankItem.Dissmiss();
  co_await _cardController.ShowSixCardHand(game.sixCard.hand, HasWon(SixCard));
  co_await Beat(1.05);
  _miscController.ShowPokerHand(game.sixCard.hand, HasWon(SixCard), true);
  LightRow(_payoutTable.sixCard, SixCard, game.sixCard.hand);
  co_await Beat(1.05);
  SideBetReveal reveal{SixCard, "", "No six card bonus win"};
  reveal.awaitsLargePile = true;
  // The trail stays on the six card spot until the table is cleared.
  co_await RevealSideBet(InStacksOfStake(reveal), SIX_CARD_REVEAL);
  if (!game.isFold) co_await AnimUserHand(game.userHand);
}

Sequence UltimateTexasHoldemClient::AnimHoleCardBonus(HoleCardWinType winType) {
  if (!IsStaked(HoleCardBonus)) co_return;
  co_await Beat(0.27);
  _payoutTable.holeCard.ShowHightLight(winType, false);
  const SideBetReveal reveal{HoleCardBonus,
                             GetHoleCardWinText(winType, _server.GetListUserCard()) + " ",
                             "Lose Hole Card Bonus"};
  co_await RevealSideBet(InStacksOfStake(reveal), HOLE_CARD_REVEAL);
  TakeOffPanel(HoleCardBonus);
}

Sequence UltimateTexasHoldemClient::AnimBonus88(UltimateTexasHoldemBonus88WinType winType) {
  if (!IsStaked(Bonus88)) co_return;
  co_await Beat(0.27);
  _payoutTable.bonus88.ShowHightLight(winType, false);
  // Its words, the win panel and the balance tell the stake with its winnings; the stake leaves the
  // bet panel a moment after the balance has taken it.
  const SideBetReveal reveal{Bonus88, GetBonus88Name(winType) + " ", "Lose 88 Bonus"};
  co_await RevealSideBet(InStacksOfStake(reveal), HOLE_CARD_REVEAL);
  co_await Beat(1.1);
  TakeOffPanel(Bonus88);
  if (IsStaked(HoleCardBonus)) co_await Beat(0.77);
}

// A bet can lose on a hand that has a row, so the round decides which row is lit.
void UltimateTexasHoldemClient::LightRow(HandPayoutSection& section, SpotId spot,
                                         const CardHand& hand) {
  if (!IsStaked(spot)) return;
  section.ShowHightLight(HasWon(spot) ? CategoryOf(hand) : CardHandRank::HIGH_CARD_RANK, false);
}

void UltimateTexasHoldemClient::ShowFold() {
  // Whatever is left on the felt goes to the dealer chip by chip, the last laid first.
  for (const SpotId spot : GetRound().Spots()) MarkShown(spot);
  Chips().MoveAllChipToDealer();
  if (!IsSideBetOnlyHand()) ReportFold();
}

Sequence UltimateTexasHoldemClient::AnimCleanUp(BaseCardController& cards) {
  // The hands keep their names until their cards are gone.
  co_await cards.AnimMoveAllCardToPot();
  HideHandRanks();
  _gameResultPanel.HideAll();
  CloseRound({.bannerFades = true});
}

}  // namespace quenby
