// A table whose bets lie on spots, on a SpotTable: it runs the betting phases, and shows each bet's
// result from the round. A table adds its plan, its engine and the sequences of its hand.
#pragma once

#include "app/widgets/payout_panel_controller.h"
#include "cards/card_hand_comparer.h"
#include "table/betting/betting_phases.h"
#include "table/chips/base_chip_controller.h"
#include "table/scene/base_game_scene.h"
#include "table/scene/side_bet_reveal.h"
#include "table/settings/base_setting_panel.h"
#include "table/views/base_misc_controller.h"
#include "table/views/base_trail_controller.h"

namespace quenby {

class SpotTableScene : public BaseGameScene, private BettingPhases::Table {
 public:
  double GetGameSpeed() const override { return BaseGameScene::GetGameSpeed(); }

 protected:
  struct RoundEnd {
    bool showAds = true;
    bool autoRebet = true;      // If the player has turned it on.
    bool keepsPayRows = false;  // The lit pay rows stay with a hand left on the felt.
    bool logsRoundTime = true;  // Else the round's time runs on into the next hand's.
    // Seconds at normal speed before the ante's buttons come, where the chips are taken at once.
    double entryPause = 0;
    // The result banner, already fading out, is left to finish its fade.
    bool bannerFades = false;
    // So is the win panel.
    bool winPanelFades = false;
  };

  explicit SpotTableScene(Node node);

  // Read whenever betting opens or an option changes.
  BettingPlan GetBettingPlan() const override = 0;
  // Asks the engine for a hand. The chips lie on their spots, and the bankroll covers them.
  virtual void RequestStartGame(const Stakes& stakes) = 0;
  // What the engine debits at a deal of these stakes, such as a fee beside them.
  virtual Decimal CostToDeal(const Stakes& stakes) const { return stakes.Total(); }
  // What the bankroll must cover beside that for a deal to go ahead: the jackpot bet that the deal
  // will take, so that the wallet never goes below nothing.
  virtual Decimal GetDealExtra() const { return JackpotBetToCome(); }
  // What a hand of these stakes must lay later, with no fold before it.
  virtual Decimal StakeOwedLater(const Stakes&) const { return 0; }

  // As the table opens, and after each hand that does not rebet by itself. A table that asks
  // something before the bets, as a colour, overrides it and opens them once it has the answer.
  virtual void OpenBetting() { OpenBets(); }
  void OpenBets() { _betting.Open(); }
  // Lays the last hand's bets again and deals, or opens for the ante when they can't be laid.
  void RebetNow() { _betting.RebetNow(); }
  // Opens for the ante with the last hand's ante laid, if the bankroll covers it.
  void LastBetNow() { _betting.LastBetNow(); }
  // Whether the bankroll covers what these would lay, telling the player if not.
  bool CoversLastBet() { return _betting.CoversLastBet(); }
  bool CoversRebet() { return _betting.CoversRebet(); }
  // Gives back what lies on these spots; past the ante the player is asked for them again.
  void TakeBackBets(const std::vector<SpotId>& spots) { _betting.TakeBack(spots); }
  // The bet whose No Bet was the last answer before the deal, if it was one.
  std::optional<SpotId> LastSkippedBet() const { return _betting.LastSkipped(); }
  // A bet entered and then skipped or cancelled is in its pause before its turn hands on.
  bool IsPassingOnBet() const { return _betting.IsPassingOn(); }

  void MoveTrailTo(SpotId spot);
  // Lays the chips of a stake that the engine has taken during the hand, as `stackCount` stacks.
  void ShowRaise(SpotId spot, int stackCount = 1);
  // Lays each bet's winnings beside it, heard unless `sounds` is false.
  Sequence PayWins(Spots spots, bool sounds = true);
  // Where set, a bet that stands in several stacks is paid a pile for each, a share of its
  // winnings apiece, each in turn as the next bet would be.
  bool _paysEachStack = false;
  // Lays a bet's winnings beside it as `piles` equal piles, a fifth of a second apart unless `gap`
  // says otherwise, leaving out those that do not fit. Ends as the last lands, or `payTime` seconds
  // at normal speed after it sets off.
  Sequence LayWinnings(SpotId spot, int piles, std::optional<double> payTime = std::nullopt,
                       std::optional<double> gap = std::nullopt);
  // How winnings stand as stacks of a stake.
  struct StakeStacks {
    // The winnings, and the stake of each stack; by default the bet's own.
    std::optional<Decimal> winMoney = {};
    std::optional<Decimal> stake = {};
    // A part of a stake left over stands as one more stack of the stake.
    bool partCounts = false;
    std::optional<double> payTime = {};
    std::optional<double> gap = {};
    // The gap between stacks that stand beside the stake, where it is another.
    std::optional<double> besideGap = {};
    // The gap after the last of them, before the row's first, where it is another.
    std::optional<double> afterBeside = {};
    // Where set, the last stack beside the stake holds the next for this many seconds whatever
    // the table's pace, in place of a gap.
    std::optional<double> besideHold = {};
    // Where the row holds fewer stacks than the winnings hold stakes, whether those it holds share
    // the winnings, or each stands for one stake all the same.
    bool sharesWhenShort = true;
  };
  // Lays a bet's winnings as a stack of its stake for each whole stake that they hold, each
  // standing apart in the spot's row for winnings, 0.15 s apart unless `gap` says otherwise. Where
  // the row holds fewer, as many as it holds share the winnings evenly, the last taking what is
  // left over, so that the chips come to the winnings, unless they are not to share; a stack that
  // the spot keeps beside its stake holds one stake all the same. Ends one gap after the last sets
  // off, or `payTime` seconds at normal speed after it.
  Sequence LayStacksOfStake(SpotId spot, StakeStacks how);
  Sequence LayStacksOfStake(SpotId spot, std::optional<double> payTime = std::nullopt,
                            std::optional<double> gap = std::nullopt);
  // A win that stands: the winnings laid, the banner with what came back and its amount for half
  // of `standing` seconds, then the chips home once it has stood.
  Sequence AnimStandingWin(Spots spots, Decimal returned, double standing);
  // The same once the table has laid the winnings its own way. Where `showsMoneyAfter`, the money
  // panels tell the result once the chips have had their half second on the way home.
  Sequence StandWin(Spots spots, Decimal returned, double standing, bool showsMoneyAfter = false);
  // Sends each bet's chips to whoever has won them. Returns the extra seconds that large piles
  // take.
  double SweepChips(const Spots& spots);
  // Sweeps, and lets the money panels show the result.
  double Collect(const Spots& spots);
  // Sweeps, and lets the money panels show the result `after` seconds at the table's pace later.
  Sequence CollectThenShow(Spots spots, double after);
  // What these bets have given back, stakes included.
  Decimal Returned(const Spots& spots) const;
  // Keeps the hand's payout as the biggest win if it is: the side bets' winnings, and each main bet
  // that won with its stake.
  void ReportBiggestWin(const Spots& sideBets, const Spots& mainBets) const;
  // Keeps this as the biggest win if it is.
  void ReportBiggestWin(Decimal paid) const;
  // The sound and the banner of a showdown, which counts the hand. What the bets won is laid
  // beside them, and a loss is shown `loseDelay` after its sound. Collect the bets once the banner
  // is read.
  Sequence ShowOutcome(CardHandCompareResult result, Spots spots, double loseDelay = 0);
  // Where a chip that the bankroll cannot cover is refused naming only what the bankroll lacks.
  bool _chipRefusalNamesShortfall = false;
  // The same for a refused Last Bet.
  bool _lastBetRefusalNamesShortfall = false;
  // Where a refused Last Bet, or a refused yes to a share of the ante, names the stake that it
  // would lay, and not all that the bets cost.
  bool _lastBetRefusalNamesOwnStake = false;
  // Whether Rebet laid the hand being played.
  bool _dealtByRebet = false;
  // How much longer than its own rise the won amount stays up on the win banner.
  double _wonAmountTime = 2.5;
  // A larger win has the larger win's sound, unless the table plays the plain win sound for all.
  bool _winSoundBySize = true;
  // The sound and the banner alone.
  Sequence ShowBanner(CardHandCompareResult result, Decimal winMoney, double loseDelay = 0);
  // Light the bet's cards and its pay row first. A bet that was not placed shows nothing.
  Sequence RevealSideBet(SideBetReveal reveal, RevealScript script);
  // Where false, a reveal's sweep keeps to its own wait: a large pile still on its way home does
  // not hold the next beat for the longer that it takes.
  bool _revealAwaitsLargePiles = true;
  // The caption of a bet's result, in the look of a win, a loss or a push, as a reveal shows it.
  void ShowRevealText(const SideBetReveal& reveal, double fade = BaseMiscController::TIME_FADE);
  // The same, dropping into place; a push still fades in.
  void SlideRevealText(const SideBetReveal& reveal);
  void HideTexts(std::optional<double> fade = {});

  // Clears the table of all but its cards and labels, ends the hand and returns to betting.
  void CloseRound(RoundEnd how);
  void CloseRound() { CloseRound({}); }

  // A table that takes chips during the hand as well routes them itself, and adds them here.
  void OnChipBetClick(Decimal chip) override;
  Decimal GetLaidBet() const override { return _betting.LaidTotal(); }

  ButtonGroup _buttons;
  BaseMiscController _miscController{GetNode()};
  BaseTrailController _trail{Find("trail")};
  // The trail stays on the spot of the last bet through the deal, until the hand moves it.
  bool _trailStaysAtDeal = false;
  // A table whose felt marks no spot in play leaves the trail out of sight.
  bool _hasTrail = true;
  // Seconds at normal speed after a chip is tapped before its spot writes the new total.
  double _tapAmountLag = 0;
  PayoutPanelController _payoutPanel{Find("payoutPanel")};

 protected:
  // A table that shows other spots with other options redraws them after this.
  void OnOptionsChanged() override;
  // The trail goes to the spot that betting has come to; a table that keeps it elsewhere
  // overrides this.
  void ShowPhase(SpotId spot, bool takesChips) override;
  // Rebet's chips are on the felt: the speed control and the balance take their rebet looks. A
  // table that marks a spot as well calls this first.
  void OnRebetLaid() override;
  // A bet's chips and its stake are laid as betting has them; a table that shows the spot with
  // them as well calls this first.
  void ShowStake(SpotId spot, Decimal stake) override;

 private:
  void OnOpened() override { OpenBetting(); }
  void MarkOpeningSpot() override { MoveTrailTo(GetBettingPlan().phases.front().spot); }
  bool CanBet(const Stakes& stakes) override {
    return CanAfford(CostToDeal(stakes) + GetDealExtra(), _isTapping && _chipRefusalNamesShortfall);
  }
  // A hand is not dealt where no refill could bring what it must lay later.
  bool CanDeal(const Stakes& stakes) override;
  // A last bet is refused for what the bets cost, and names that alone, or what it lacks, or the
  // stake that it would lay beside the chips already laid.
  bool CanLayLastBet(const Stakes& stakes) override {
    if (_lastBetRefusalNamesOwnStake)
      return CanAffordNaming(CostToDeal(stakes), stakes.Total() - GetLaidBet());
    return CanAfford(CostToDeal(stakes), _lastBetRefusalNamesShortfall);
  }
  // A yes to a share of the ante lays its stake as Last Bet does, and is named alike.
  bool CanLayShare(const Stakes& stakes) override {
    return _lastBetRefusalNamesOwnStake ? CanLayLastBet(stakes) : CanBet(stakes);
  }
  // The chip bar turns to the chips that are left to bet.
  void OnLastBetLaid() override { UpdateBettingUI(true); }
  void ReleaseRebetBalance();
  // Takes back the speed control that a rebet brought, when betting opens again without a hand.
  void WithdrawRebetSpeed();
  void ShowOptions() override { Settings().Show(); }
  void Deal(const Stakes& stakes, bool isRebet) override;

  Sequence Play(RevealBeat beat, SideBetReveal reveal);

  BettingPhases _betting{*this, _buttons};
  // Rebet's chips lie on the felt with the balance held as it was.
  bool _rebetHoldsBalance = false;
  // Rebet brought the speed control ahead of its deal.
  bool _rebetShowedSpeed = false;
  // A chip from the chip bar is being laid.
  bool _isTapping = false;
};

}  // namespace quenby
