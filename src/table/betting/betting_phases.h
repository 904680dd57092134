// Everything between two hands: the ante, each side bet's question and entry, Clear, Last Bet,
// Rebet and the deal. No money moves here. Only one step is ever pending, and every change of state
// cancels it, so a hand is dealt once whatever is tapped.
#pragma once

#include <optional>

#include "table/betting/bet_memory.h"
#include "table/betting/button_group.h"

namespace quenby {

class BettingPhases : public Owner {
 public:
  // The table, as betting needs it.
  class Table {
   public:
    virtual BettingPlan GetBettingPlan() const = 0;
    // Whether the bankroll covers what a deal of these stakes costs. Tells the player if not.
    virtual bool CanBet(const Stakes& stakes) = 0;
    // Whether a hand of stakes that the bankroll covers may be dealt: a table may refuse one that
    // the player could not play out. Tells the player if not.
    virtual bool CanDeal(const Stakes& /*stakes*/) { return true; }
    // The same for a last bet laid again, which the deal tests again: by default, alike.
    virtual bool CanLayLastBet(const Stakes& stakes) { return CanBet(stakes); }
    // The same for a yes to a share of the ante.
    virtual bool CanLayShare(const Stakes& stakes) { return CanBet(stakes); }
    // A last bet has been laid again.
    virtual void OnLastBetLaid() {}
    // Rebet has laid its chips, to be dealt after its pause.
    virtual void OnRebetLaid() {}
    virtual void ShowStake(SpotId spot, Decimal stake) = 0;
    virtual void ShowPhase(SpotId spot, bool takesChips) = 0;
    // Where the player turns bets on.
    virtual void ShowOptions() = 0;
    // The player has said yes to a side bet that was asked.
    virtual void OnEnterSideBet(SpotId /*spot*/) {}
    // The stakes are above 0 and covered; `isRebet` where Rebet laid them.
    virtual void Deal(const Stakes& stakes, bool isRebet) = 0;
    virtual double GetGameSpeed() const = 0;
    // The slider of a bet that takes no chips: shown from nothing up to `most`, standing at `value`
    // or else halfway, or hidden.
    virtual void ShowSlider(std::optional<Decimal> /*most*/,
                            std::optional<Decimal> /*value*/ = std::nullopt) {}
    virtual Decimal GetSliderValue() const { return 0; }

   protected:
    ~Table() = default;
  };

  BettingPhases(Table& table, ButtonGroup& buttons) : _table(table), _buttons(buttons) {}

  void Open();
  // Opens for the ante, its buttons coming after a pause of this many seconds at normal speed. A
  // chip tapped meanwhile is laid and brings them at once.
  void OpenAfter(double pause);
  // Opens, and after a pause rebets.
  void OpenWithRebet();
  // Rebets at once, or opens for the ante when the last bets can't be laid again.
  void RebetNow();
  // Opens for the ante with its last bet laid, as the Last Bet button lays it, or with nothing laid
  // when it can't be.
  void LastBetNow();
  // Whether the bankroll covers what Last Bet, or Rebet, would lay as betting opens, before
  // anything is cleared for it. Tells the player if not.
  bool CoversLastBet();
  bool CoversRebet();
  // Follows a change of option, variant or bankroll: stakes that can no longer be played go back.
  void Revise();
  // Returns the chips of these bets. Once the ante is laid, the player is asked again from the
  // first of them, or from the first bet after it that is offered, and dealt when none is (or, as
  // the plan may have it, offered the first one's No alone).
  void TakeBack(const std::vector<SpotId>& spots);
  // Ignored unless a spot is taking chips.
  void AddChip(Decimal chip);

  // What lies on the felt and has not been debited yet.
  Decimal LaidTotal() const { return _stakes.Total(); }
  // From Rebet laying its chips until they are dealt or the bets are asked for again.
  bool IsRebetting() const { return _rebetting; }
  // The bet whose No Bet handed the turn on last this round, if the last answer was one.
  std::optional<SpotId> LastSkipped() const { return _lastSkipped; }
  // In the pause after an entered bet was skipped or cancelled, before its turn hands on.
  bool IsPassingOn() const { return _passingOn; }

 private:
  // Idle is when every bet is turned off.
  enum class State { Closed, Idle, Waiting, Asking, Entering };

  const BetPhase& Phase() const { return _plan.phases[_phase]; }
  std::optional<size_t> EnabledFrom(size_t phase) const;
  // The bet that takes the current one's turn after a change of plan, if one does.
  std::optional<size_t> HandOver(const BettingPlan& former) const;

  void Restart();
  void AwaitOptions();
  void Ask(size_t phase);
  // A side bet come to without an ante to ask for is asked after the pause before any question.
  void AskAfterPause(size_t phase);
  // A question whose yes lays a share of the ante.
  void AskShare();
  // A bet chosen on the slider, up to the ante, which opens at `value` or else halfway.
  void AskSlider(std::optional<Decimal> value = std::nullopt);
  // The stakes with the current question answered no (0) or yes (1).
  Stakes WithShare(int answer) const;
  void Enter(size_t phase);
  // Hands the turn on after a skip, with the plan's pause, and sounds the tap then when asked to.
  void PassOn(bool heardAsItGoes = false);
  // `dealDelay` replaces the plan's when the hand is dealt now.
  void Finish(std::optional<double> dealDelay = std::nullopt, bool skipped = false);
  // `tapped` on its button, rather than laid by the table itself.
  void Rebet(bool tapped = false);
  // `scaled` by the table's speed.
  void DealAfter(double seconds, bool scaled = true);
  // Deals what is laid, or asks again when the bankroll no longer covers it.
  void Deal();
  void RefuseDeal();

  void Wait(double seconds, std::function<void()> next, bool scaled = true);
  void Become(State state, std::vector<Choice> choices = {});
  // Whether a chip tapped now joins the bets that Rebet laid, for its deal.
  bool TakesChipsForRebet() const;
  // After `pause` seconds, at normal speed when `scaled`, the turn's buttons come back; meanwhile
  // chips are taken.
  // Whether the stake was laid.
  bool TrySetStake(Decimal amount, double pause = 0, bool scaled = true, bool isLastBet = false,
                   bool hidesChips = false);
  // As the Last Bet button does, pausing the buttons as the bet asks.
  void LayLastBet(bool tapped = false);
  // The tap's sound of a Last Bet or Rebet that the bankroll covered, where a refused one is quiet.
  void SoundTakenLastBet(bool tapped) const;
  void Lay(const Stakes& stakes);

  Choice RebetChoice();
  Choice SkipChoice();
  // The question's yes where it is a button of its own.
  std::string EnterCaption() const;
  // Whether leaving this side bet goes on to another rather than to the deal, and is not heard.
  bool PassesOnQuietly() const;

  Table& _table;
  ButtonGroup& _buttons;
  BettingPlan _plan;
  BetMemory _memory;
  Stakes _stakes;
  State _state = State::Closed;
  size_t _phase = 0;
  // From Rebet to the deal, or until the rebet falls back to asking.
  bool _rebetting = false;
  bool _passingOn = false;
  std::optional<SpotId> _lastSkipped;
  // The turn whose stake was last cleared since betting opened.
  std::optional<size_t> _cleared;
};

}  // namespace quenby
