/*
 * Runs a table of bet spots from betting through the deal to the payout. Betting calls back into
 * ShowPhase, ShowStake, CanDeal and Deal, and a rebet may show parts of the coming hand early,
 * which flags remember so that they can be undone. Once the round has settled the bets, the payout
 * sequences read stakes and returns from it, lay winnings as chips, and mark each spot as shown so
 * that the balance may count it. RevealSideBet does this from a script of beats, and CloseRound
 * clears the felt, ends the hand and opens betting again. Beat waits follow the table's speed,
 * while Wait takes plain seconds.
 */
#include "table/scene/spot_table_scene.h"

#include <algorithm>
#include <utility>

#include "app/constants/messenger_define.h"
#include "app/sound/sound_manager.h"
#include "app/text/money_text.h"
#include "app/wallet/advert_reward.h"
#include "app/wallet/user_controller.h"
#include "engine/core/log.h"
#include "services/analytics/anal_manager.h"
#include "stats/stat_controller.h"

namespace quenby {
namespace {

constexpr double TIME_BETWEEN_WINS = 0.2;
constexpr int MOST_WIN_PILES = 10;
constexpr double TIME_BETWEEN_STAKE_STACKS = 0.15;

}  // namespace

SpotTableScene::SpotTableScene(Node node)
    : BaseGameScene(node),
      _buttons(Find("actionBar"), [this](Decimal cost) { return CanAfford(cost); }) {
  // The pay list glides to a lit row at one pace, unless the table hands it its speed.
  Pace({&_miscController});
  // A change of bankroll can alter what the player may bet, so betting is revised here as it is
  // after a change of options.
  Listen(MessengerDefine::OnChangeBankroll, [this] { _betting.Revise(); });
}

void SpotTableScene::MoveTrailTo(SpotId spot) {
  if (!_hasTrail) return;
  _trail.MoveToPos(Chips()[spot].Place());
}

// The round must hold the raised stake already, since only the difference from the chips on the
// felt is laid. A stake of 30 over chips of 10 adds 20, or two stacks of 10 with a stackCount of
// 2. A second call finds nothing missing.
void SpotTableScene::ShowRaise(SpotId spot, int stackCount) {
  const Decimal missing = GetRound().StakeOn(spot) - Chips()[spot].Money();
  if (missing <= 0) return;
  if (stackCount > 1) {
    Chips().AddChipStacks(spot, missing / stackCount, stackCount);
  } else {
    Chips().AddChipBet(spot, missing);
  }
  UpdateBettingUI();
}

Sequence SpotTableScene::PayWins(Spots spots, bool sounds) {
  for (const SpotId spot : spots) {
    // Net leaves out the stake, which lies on the spot already, so pushes and losses lay nothing.
    const Decimal winMoney = GetRound()[spot].Net();
    if (winMoney <= 0) continue;
    // Where each stack is paid, a win of 60 on three stacks lays 20 by each, one after another.
    const int stacks = _paysEachStack ? Chips()[spot].StackCount() : 1;
    if (stacks < 2) {
      Chips().AddChipWin(spot, winMoney, sounds);
      co_await Beat(TIME_BETWEEN_WINS);
      continue;
    }
    for (int stack = 0; stack < stacks; ++stack) {
      Chips().AddChipWinStack(spot, winMoney / stacks);
      co_await Beat(TIME_BETWEEN_WINS);
    }
  }
}

// Three piles for a win of 30 lay 10 each. The last is laid outside the loop because it is
// followed by payTime or its own flight instead of the gap. Twelve piles lay only ten, each still
// a twelfth of the win.
Sequence SpotTableScene::LayWinnings(SpotId spot, int piles, std::optional<double> payTime,
                                     std::optional<double> gap) {
  const Decimal winMoney = GetRound()[spot].Net();
  // Piles past those that fit are left out: the chips are a picture of the win.
  for (int pile = 1; pile < std::min(piles, MOST_WIN_PILES); ++pile) {
    Chips().AddChipWin(spot, winMoney / piles);
    co_await Beat(gap.value_or(TIME_BETWEEN_WINS));
  }
  const double flight = Chips().AddChipWin(spot, winMoney / piles);
  if (payTime) {
    co_await Beat(*payTime);
  } else {
    // The flight is already a real duration, so it is not scaled by the table's speed again.
    co_await Wait(flight);
  }
}

Sequence SpotTableScene::LayStacksOfStake(SpotId spot, std::optional<double> payTime,
                                          std::optional<double> gap) {
  return LayStacksOfStake(spot, {.payTime = payTime, .gap = gap});
}

Sequence SpotTableScene::LayStacksOfStake(SpotId spot, StakeStacks how) {
  const Round::Bet bet = GetRound()[spot];
  const Decimal winMoney = how.winMoney.value_or(bet.Net());
  const Decimal stake = how.stake.value_or(bet.stake);
  if (stake <= 0 || winMoney <= 0) co_return;
  // A win smaller than the stake shows none, unless a part of a stake counts as a stack.
  const Decimal multiple = winMoney / stake;
  // Whole stakes only: a win of 25 on a stake of 10 makes two stacks, or three with partCounts.
  int64_t stacks = multiple.ToInt64();
  if (how.partCounts && Decimal(stacks) < multiple) ++stacks;
  if (stacks < 1) co_return;
  // A spot that reports no row for winnings falls back to the general limit of piles, with none
  // beside the stake.
  const int room = Chips()[spot].WinStacks();
  const int laid = static_cast<int>(std::min<int64_t>(stacks, room > 0 ? room : MOST_WIN_PILES));
  const int beside = room > 0 ? std::min(Chips()[spot].WinStacksBeside(), laid) : 0;
  // Shares in whole chips; the last stack takes what is left.
  Decimal each = stake;
  // Stacks beside the stake keep the full stake, and the rest share what remains. A win of 55 on a
  // stake of 10, with room for three and one beside, leaves 45 for two stacks: 22 and then 23, so
  // the chips still add up to 55.
  const Decimal shared = winMoney - stake * beside;
  // Without sharing, each stack shows one full stake, so the chips may add up to less or more than
  // the win.
  const bool shares = laid < stacks && how.sharesWhenShort;
  if (shares) {
    const Decimal share = shared / (laid - beside);
    each = share >= 1 ? share.Floor() : share;
  }
  const double between = how.gap.value_or(TIME_BETWEEN_STAKE_STACKS);
  Chips()[spot].KeepStackPlaces(laid);
  for (int stack = 0; stack < laid; ++stack) {
    const bool last = stack + 1 == laid;
    Chips().AddChipWinStack(spot, stack < beside   ? stake
                                  : last && shares ? shared - each * (laid - beside - 1)
                                                   : each);
    // This hold is in plain seconds and replaces the usual gap, and payTime too when no stack
    // follows.
    if (how.besideHold && stack + 1 == beside) {
      co_await Wait(*how.besideHold);
      continue;
    }
    // With two of four stacks beside the stake, the waits are besideGap, afterBeside, the ordinary
    // gap, and last payTime.
    const double gap = stack + 1 < beside    ? how.besideGap.value_or(between)
                       : stack + 1 == beside ? how.afterBeside.value_or(between)
                                             : between;
    co_await Beat(last ? how.payTime.value_or(between) : gap);
  }
}

Sequence SpotTableScene::AnimStandingWin(Spots spots, Decimal returned, double standing) {
  co_await PayWins(spots);
  co_await StandWin(std::move(spots), returned, standing);
}

// Spots comes by value, as in the other sequences here, so the list lives on through the waits.
// Waiting jackpots are told first, so that their banner does not cut into this one.
Sequence SpotTableScene::StandWin(Spots spots, Decimal returned, double standing,
                                  bool showsMoneyAfter) {
  co_await AnimWaitingJackpots();
  const WinTier tier = GetWinTier(returned);
  SoundManager::PlayWinSoundEffect(tier);
  _gameResultPanel.ShowWin(_gameType, returned, standing / 2, tier);
  co_await Beat(standing);
  if (showsMoneyAfter) co_return co_await CollectThenShow(std::move(spots), 0.5);
  Collect(spots);
  co_await Beat(0.5);
}

// The reverse of Collect: the chips leave first, and the balance counts the bets only after the
// wait.
Sequence SpotTableScene::CollectThenShow(Spots spots, double after) {
  SweepChips(spots);
  co_await Beat(after);
  for (const SpotId spot : spots) MarkShown(spot);
}

double SpotTableScene::SweepChips(const Spots& spots) {
  // Any return sends the chips to the player, so a push of 10 on 10 goes home as well, but only a
  // positive net makes the move a win.
  Spots kept, lost;
  bool isWin = false;
  for (const SpotId spot : spots) {
    (GetRound()[spot].returned > 0 ? kept : lost).push_back(spot);
    isWin |= GetRound()[spot].Net() > 0;
  }
  Chips().MoveChipToDealer(lost);
  return Chips().MoveChipToUser(kept, isWin);
}

// Returns the time SweepChips gives for the chips going to the player.
double SpotTableScene::Collect(const Spots& spots) {
  for (const SpotId spot : spots) MarkShown(spot);
  return SweepChips(spots);
}

Decimal SpotTableScene::Returned(const Spots& spots) const {
  Decimal total;
  for (const SpotId spot : spots) total += GetRound()[spot].returned;
  return total;
}

// Side bets count their profit and main bets their whole return. A stake of 10 that returns 30
// adds 20 as a side bet and 30 as a main bet. Losses and pushes add nothing.
void SpotTableScene::ReportBiggestWin(const Spots& sideBets, const Spots& mainBets) const {
  Decimal paid;
  for (const SpotId spot : sideBets) paid += std::max<Decimal>(GetRound()[spot].Net(), 0);
  for (const SpotId spot : mainBets) {
    if (GetRound()[spot].Net() > 0) paid += GetRound()[spot].returned;
  }
  ReportBiggestWin(paid);
}

void SpotTableScene::ReportBiggestWin(Decimal paid) const {
  if (paid <= 0) return;
  StatController::GetStatReporterFromGameType(_gameType).ReportBiggestWin(
      paid, StatController::OwnVariant(_gameType).value_or(0));
}

Sequence SpotTableScene::ShowBanner(CardHandCompareResult result, Decimal winMoney,
                                    double loseDelay) {
  // A jackpot whose cards were turned late has its news now, before the hand's.
  co_await AnimWaitingJackpots();
  if (result == CardHandCompareResult::Win) {
    const WinTier tier = GetWinTier(winMoney);
    // Only the sound ignores the size of the win here; the banner is handed the real tier either
    // way.
    SoundManager::PlayWinSoundEffect(_winSoundBySize ? tier : WinTier::Ordinary);
    _gameResultPanel.ShowWin(_gameType, winMoney, _wonAmountTime, tier);
  } else if (result == CardHandCompareResult::Lose) {
    SoundManager::PlayLostSound();
    // The sound has already played, so the delay holds back the banner alone.
    if (loseDelay > 0) co_await Beat(loseDelay);
    _gameResultPanel.ShowLose(_gameType);
  } else {
    SoundManager::PlayDrawSound();
    _gameResultPanel.ShowDraw(_gameType);
  }
}

// The chips follow the money, which a banner that compares the hands need not: a hand that loses
// to a dealer who does not qualify may still be paid.
Sequence SpotTableScene::ShowOutcome(CardHandCompareResult result, Spots spots, double loseDelay) {
  // One winning spot is enough to lay winnings, even if the spots lose overall, and then no chips
  // are swept here. With no winner, a net loss sweeps them, while pushes alone leave the felt as
  // it is.
  const auto won = [this](SpotId spot) { return GetRound()[spot].Net() > 0; };
  Decimal net;
  for (const SpotId spot : spots) net += GetRound()[spot].Net();
  co_await ShowBanner(result, Returned(spots), loseDelay);
  if (std::ranges::any_of(spots, won)) {
    // Not awaited, so the caller goes on without waiting for the last pile.
    PayWins(spots);
  } else if (net < 0) {
    SweepChips(spots);
  }
}

Sequence SpotTableScene::RevealSideBet(SideBetReveal reveal, RevealScript script) {
  const Round::Bet bet = GetRound()[reveal.spot];
  // A bonus may return money without a stake of its own, so only a bet with neither is passed
  // over.
  if (bet.stake == 0 && bet.returned == 0) co_return;
  Expect(bet.settled, "a bet was revealed before it was settled");
  const auto& beats = bet.Net() > 0 ? script.won : bet.Net() < 0 ? script.lost : script.pushed;
  _miscController.SetAboveBanner(reveal.aboveBanner);
  bool keepsText = false;
  for (const RevealBeat beat : beats) {
    // With a stake of 10 and a rate of 5, the beat needs a net above 50; exactly 50 skips it along
    // with its wait.
    if (beat.aboveRate && bet.Net() <= bet.stake * *beat.aboveRate) continue;
    co_await Play(beat, reveal);
    using enum RevealStep;
    // The latest text decides: one with its own life must not be cut short by the closing
    // HideTexts.
    if (beat.step == ShowText || beat.step == CountText) keepsText = beat.textLife.has_value();
    // Texts that the script has hidden already finish their own fade.
    if (beat.step == HideText || beat.step == ClearText) keepsText = true;
    if (beat.wait > 0) co_await Beat(beat.wait);
  }
  if (!keepsText) HideTexts();
  _miscController.HideWinPanel();
  // Runs whatever the script did, so a script without Sweep or ShowBalance still ends with the bet
  // collected and counted.
  Collect({reveal.spot});
}

Sequence SpotTableScene::Play(RevealBeat beat, SideBetReveal reveal) {
  using enum RevealStep;
  const Round::Bet bet = GetRound()[reveal.spot];
  const Decimal amount = reveal.amount.value_or(bet.returned);
  double extra = 0;
  switch (beat.step) {
    case ShowText:
      if (beat.slides) {
        SlideRevealText(reveal);
      } else {
        ShowRevealText(reveal, beat.textFade.value_or(BaseMiscController::TIME_FADE));
      }
      if (beat.textLife) _miscController.EndCaptionsAfter(*beat.textLife);
      break;
    case CountText:
      if (beat.slides && beat.countsAsItSlides) {
        _miscController.CountTextWin(reveal.wonText, amount, true);
      } else if (beat.slides) {
        // The amount is part of the sliding text, so it reads in full from the start.
        _miscController.SlideTextWin(reveal.wonText + Utility::ConvertMoneyExact(amount));
      } else {
        _miscController.CountTextWin(reveal.wonText, amount);
      }
      if (beat.textLife) _miscController.EndCaptionsAfter(*beat.textLife);
      break;
    case HideText:
      HideTexts(beat.textFade);
      break;
    case ClearText:
      _miscController.ClearCaptions();
      break;
    case PayBeside:
      // The winnings land before the next beat, which may take them away.
      if (reveal.stacksOfStake) {
        // A bonus borrows the stake of the bet it is paid on, as LayStacksOfStake lays nothing for
        // a stake of zero.
        const Decimal stake = GetRound()[reveal.stakeOf.value_or(reveal.spot)].stake;
        // With stakeStacksToo, a net of 50 on a stake of 10 is laid as 60, which makes six stacks.
        co_await LayStacksOfStake(
            reveal.spot,
            {.winMoney = reveal.stakeStacksToo ? std::optional(bet.Net() + stake) : std::nullopt,
             .stake = stake,
             .partCounts = reveal.partStackCounts,
             .payTime = reveal.payTime,
             .gap = reveal.pileGap,
             .afterBeside = reveal.afterBeside,
             .besideHold = reveal.besideHold,
             .sharesWhenShort = !reveal.stakeEachInShortRow});
      } else {
        co_await LayWinnings(reveal.spot, reveal.piles, reveal.payTime, reveal.pileGap);
      }
      break;
    case FloatAmount:
      _miscController.ShowTempWinObject(amount);
      break;
    case FloatWinnings:
      _miscController.ShowTempWinObject(bet.Net());
      break;
    case ShowWinPanel:
      _miscController.ShowWinPanel(amount);
      break;
    case HideWinPanel:
      _miscController.HideWinPanel();
      break;
    case Sweep:
      extra = SweepChips({reveal.spot});
      // The sweep's time counts only where the reveal, or else the table, waits for large piles.
      if (!reveal.awaitsLargePile.value_or(_revealAwaitsLargePiles)) extra = 0;
      break;
    case ShowBalance:
      MarkShown(reveal.spot);
      break;
    case LeavePanel:
      TakeOffPanel(reveal.spot);
      break;
    case Pause:
      break;
  }
  // This comes on top of the beat's own wait, which RevealSideBet adds afterwards.
  if (extra > 0) co_await Beat(extra);
}

// A bet whose result has no words shows no caption.
void SpotTableScene::ShowRevealText(const SideBetReveal& reveal, double fade) {
  const Decimal net = GetRound()[reveal.spot].Net();
  // Earlier results are reset even when this bet has no words to show.
  _miscController.ResetResult();
  const std::string& text = net > 0   ? reveal.wonText
                            : net < 0 ? reveal.lostText
                                      : reveal.pushedText;
  if (text.empty()) return;
  if (net > 0) {
    _miscController.ShowTextWin(text, 0, fade);
  } else if (net < 0) {
    _miscController.ShowNoWinObject(text, fade);
  } else {
    _miscController.ShowPushObject(text, false, fade);
  }
}

void SpotTableScene::SlideRevealText(const SideBetReveal& reveal) {
  const Decimal net = GetRound()[reveal.spot].Net();
  if (net > 0 && !reveal.wonText.empty()) _miscController.SlideTextWin(reveal.wonText);
  if (net < 0 && !reveal.lostText.empty()) _miscController.SlideNoWinObject(reveal.lostText);
  // A push does not slide; it fades in through ShowRevealText.
  if (net == 0) ShowRevealText(reveal);
}

// The fade reaches only the lost and pushed texts; the hand name and the won text hide in their
// own way.
void SpotTableScene::HideTexts(std::optional<double> fade) {
  _miscController.HideHandName();
  _miscController.HideTextWin();
  _miscController.HideNoWinObject(fade.value_or(BaseMiscController::TIME_FADE));
  _miscController.HidePushObject(fade);
}

void SpotTableScene::CloseRound(RoundEnd how) {
  // The felt is cleared before EndRound, which may apply a variant or options that were waiting
  // for the hand to end.
  Chips().Reset();
  _miscController.Reset(how.winPanelFades);
  if (!how.bannerFades) _gameResultPanel.HideAllImmediately();
  if (!how.keepsPayRows) _payoutPanel.ResetHightLight();
  // False means that no hand was being played, so a second call does not open betting twice.
  if (!EndRound(how.showAds, true, how.logsRoundTime)) return;
  // A rebet takes precedence over the entry pause.
  if (how.autoRebet && Settings().AutoRebet()) return _betting.OpenWithRebet();
  if (how.entryPause > 0) return _betting.OpenAfter(how.entryPause);
  OpenBetting();
}

void SpotTableScene::OnOptionsChanged() {
  BaseGameScene::OnOptionsChanged();
  _betting.Revise();
}

void SpotTableScene::OnChipBetClick(Decimal chip) {
  // Marks stakes shown while AddChip runs as the player's tap, so that ShowStake delays the amount
  // for those alone.
  _isTapping = true;
  _betting.AddChip(chip);
  _isTapping = false;
}

void SpotTableScene::ShowStake(SpotId spot, Decimal stake) {
  // Read before SetBet replaces it. A tap from 10 to 15 keeps 10 on the label for the lag, while a
  // lowered stake changes at once.
  const Decimal shown = Chips()[spot].Money();
  Chips().SetBet(spot, stake);
  if (_isTapping && stake > shown) Chips()[spot].LagAmount(shown, _tapAmountLag * _speed);
  UpdateBettingUI(stake == 0);
}

// Counts stakes that fall due later in the hand. If the whole hand costs 300 and the bankroll is
// 100, the gap of 200 passes silently where an advert may bring 250; a wider gap goes to
// CanAfford, which can make an offer and refuse.
bool SpotTableScene::CanDeal(const Stakes& stakes) {
  const Decimal owed = StakeOwedLater(stakes);
  if (owed == 0) return true;
  const Decimal whole = CostToDeal(stakes) + GetDealExtra() + owed;
  return whole - UserController::GetInstance().BankRoll() <= GetMaxWatchAdsMoney() ||
         CanAfford(whole);
}

// Each flag records what was shown for this rebet, so that undoing it leaves alone a speed control
// or balance hold that came from elsewhere.
void SpotTableScene::OnRebetLaid() {
  const BettingPlan plan = GetBettingPlan();
  if (plan.speedAtRebet) {
    _speedPanel.Show();
    _rebetShowedSpeed = true;
  }
  if (plan.jackpotAtRebet) ShowJackpotBetAhead();
  if (plan.balanceAtRebetDeal) {
    HoldBalance();
    _rebetHoldsBalance = true;
  }
}

void SpotTableScene::ReleaseRebetBalance() {
  if (std::exchange(_rebetHoldsBalance, false)) ReleaseBalance();
}

void SpotTableScene::WithdrawRebetSpeed() {
  if (!std::exchange(_rebetShowedSpeed, false)) return;
  // During a hand, or where it stays in reach, the speed control remains up.
  if (!IsGamePlaying() && !_speedAlwaysInReach) _speedPanel.Dissmiss();
}

void SpotTableScene::ShowPhase(SpotId spot, bool takesChips) {
  // A rebet refused at its deal gives the balance back to the bets asked for, and takes back the
  // jackpot bet and the speed control it showed.
  if (!_betting.IsRebetting()) {
    ReleaseRebetBalance();
    WithdrawJackpotBetAhead();
    WithdrawRebetSpeed();
  }
  // Betting opened ahead of the opening lights its first spot only at the opening's step.
  if (!TrailWaitsForOpening() || spot != GetBettingPlan().phases.front().spot) {
    // Any other phase places the trail at once and so ends the wait for the opening's step.
    _isTrailPlaced = true;
    MoveTrailTo(spot);
  }
  takesChips ? _chipBetPanel.Show() : _chipBetPanel.Dissmiss();
}

void SpotTableScene::Deal(const Stakes& stakes, bool isRebet) {
  _dealtByRebet = isRebet;
  // The rebet's hold ends before the hand starts, so the hand can set its own.
  ReleaseRebetBalance();
  // The speed control now belongs to the hand, so a later ShowPhase must not take it away.
  _rebetShowedSpeed = false;
  using enum BettingPlan::StartLog;
  const BettingPlan::StartLog log = GetBettingPlan().startLog;
  if (log == EveryDeal || (log == AskedDealsOnly && !isRebet)) {
    AnalManager::GetInstance().LogStartGame();
  }
  if (!_trailStaysAtDeal) _trail.Dissmiss();
  RequestStartGame(stakes);
  // The hand has taken the jackpot bet shown ahead, unless it was not dealt.
  WithdrawJackpotBetAhead();
}

}  // namespace quenby
