/*
 * Runs the betting between two hands as a state machine over the plan's list of bets, with one
 * current bet at a time. Ask and Enter put up the buttons, Finish takes an answer on to the next
 * enabled bet or to the deal, and Deal tests the stakes once more before handing them to the
 * table. Changes of state go through Become, which drops the pending step before it shows the new
 * buttons, so a delayed step has to be scheduled after it. Lay swaps the stakes and shows the
 * table what changed. The plan is a copy, fetched again when betting opens or is revised.
 */
#include "table/betting/betting_phases.h"

#include <algorithm>
#include <utility>

#include "app/dialogs/dialog_manager.h"
#include "app/sound/sound_manager.h"
#include "app/wallet/user_controller.h"

namespace quenby {
namespace {

// The first bet in the plan holds this place even when it is switched off, and it is read without
// a check, so a plan needs at least one bet.
constexpr size_t ANTE = 0;
constexpr double NOTICE_TIME = 5;

void AskForABet() {
  DialogManager::Show("You need to have at least 1 bet!", NOTICE_TIME);
}

}  // namespace

void BettingPhases::Open() {
  _plan = _table.GetBettingPlan();
  Restart();
}

void BettingPhases::OpenAfter(double pause) {
  _plan = _table.GetBettingPlan();
  const std::optional<size_t> first = EnabledFrom(ANTE);
  // The pause is for the ante's buttons alone. When another bet comes first, or none is enabled,
  // Restart deals with it straight away.
  if (pause <= 0 || first != ANTE) return Restart();
  _cleared.reset();
  Lay({});
  _phase = ANTE;
  // Entering without buttons lets AddChip work during the pause. The chip's own change of state
  // cancels the Restart below, which would otherwise take the chip back.
  Become(State::Entering, {});
  After(pause * _table.GetGameSpeed(), [this] { Restart(); });
}

void BettingPhases::OpenWithRebet() {
  _plan = _table.GetBettingPlan();
  // Become lets this flag stand while waiting, so it is cleared by hand. Left on, it would let
  // chips join a rebet that has not been laid yet.
  _rebetting = false;
  _phase = EnabledFrom(ANTE).value_or(ANTE);
  Wait(_plan.autoRebetDelay, [this] {
    if (_plan.autoRebetHeard) SoundManager::PlayButtonTapSound();
    Rebet();
  });
}

void BettingPhases::RebetNow() {
  _plan = _table.GetBettingPlan();
  _phase = EnabledFrom(ANTE).value_or(ANTE);
  Rebet();
}

void BettingPhases::LastBetNow() {
  Open();
  // With the ante off, Open ends in a question, a pause or the idle state, and there is no entry
  // for a last bet to go into.
  if (_state == State::Entering) LayLastBet();
}

bool BettingPhases::CoversLastBet() {
  const BettingPlan plan = _table.GetBettingPlan();
  const BetPhase& ante = plan.phases[ANTE];
  // With the ante off, Last Bet opens on a question and lays nothing.
  if (!ante.enabled) return true;
  Stakes stakes;
  SetStake(stakes, ante, _memory.LastBet(plan, ante));
  return _table.CanLayLastBet(stakes);
}

bool BettingPhases::CoversRebet() {
  const BettingPlan plan = _table.GetBettingPlan();
  // An empty rebet counts as covered without asking the table, which would tell the player of a
  // refusal. Rebet itself then goes back to asking for bets.
  return _memory.Rebet(plan).Total() == 0 || _table.CanBet(_memory.RebetNeeds(plan));
}

void BettingPhases::LayLastBet(bool tapped) {
  const Decimal amount =
      Phase().lastBetLaysAnte ? _stakes[_plan.phases[ANTE].spot] : _memory.LastBet(_plan, Phase());
  if (TrySetStake(amount, Phase().pauses.lastBet.value_or(_plan.lastBetPause),
                  !_plan.fixedLastBetPause, true)) {
    SoundTakenLastBet(tapped);
  }
}

void BettingPhases::SoundTakenLastBet(bool tapped) const {
  // Under this option the Last Bet and Rebet buttons are silent themselves, so the tap is sounded
  // here, once the stake is known to be accepted.
  if (tapped && _plan.refusedLastBetsQuiet && !_plan.quietTaps.lastBet)
    SoundManager::PlayButtonTapSound();
}

void BettingPhases::Revise() {
  if (_state == State::Closed) return;
  // The current bet is noted by its spot before the plan is replaced, since the index belongs to
  // the old plan and may point at another bet in the new one.
  const SpotId current = Phase().spot;
  const BettingPlan former = std::exchange(_plan, _table.GetBettingPlan());
  if (_plan == former &&
      (LaidTotal() == 0 || LaidTotal() <= UserController::GetInstance().BankRoll()))
    return;

  Stakes kept;
  for (const BetPhase& phase : _plan.phases) {
    if (phase.enabled) SetStake(kept, phase, _stakes[phase.spot]);
  }
  const bool lacksAnte = _plan.phases[ANTE].enabled && kept[_plan.phases[ANTE].spot] == 0;
  const bool lacksCover = kept.Total() > UserController::GetInstance().BankRoll();
  // Restart also covers a plan with no enabled bet, so the lookups of the first enabled bet
  // further down can be dereferenced. With 40 and 20 laid and a bankroll lowered to 50, all the
  // chips go back.
  if (lacksAnte || lacksCover || !EnabledFrom(ANTE)) return Restart();

  if (const std::optional<size_t> taker = HandOver(former)) {
    // The chips of the bet that gives up its turn do not move to the one that takes it; that one
    // starts from nothing.
    kept.Set(current, 0);
    _phase = *taker;
    Lay(kept);
    // The bet that takes the turn is asked after the pause before any question.
    return Wait(Phase().askDelay.value_or(_plan.askDelay), [this] { Ask(_phase); });
  }

  const auto same = std::ranges::find(_plan.phases, current, &BetPhase::spot);
  const bool stays = same != _plan.phases.end() && same->enabled;
  const bool passesOn = _plan.deadSideBetPassesOn && current != _plan.phases[ANTE].spot;
  // A bet that is still enabled keeps the turn at its new index. Otherwise the turn goes to the
  // first enabled bet, or, where the plan passes dead side bets on, to the first enabled one after
  // the ante if there is one.
  _phase = stays      ? same - _plan.phases.begin()
           : passesOn ? EnabledFrom(ANTE + 1).value_or(*EnabledFrom(ANTE))
                      : *EnabledFrom(ANTE);
  Lay(kept);
  if (stays && _state == State::Entering) return Enter(_phase);
  if (current == _plan.phases[ANTE].spot && !stays) {
    // The ante switched off in its own turn is confirmed for the player, as at the opening.
    if (!_plan.phases[ANTE].enabled && _plan.sideBetsAloneOpenWithATap)
      SoundManager::PlayButtonTapSound();
    return AskAfterPause(_phase);
  }
  // This also ends a wait in progress, such as the pause before a deal, so a hand is not dealt on
  // a plan that has changed meanwhile.
  Ask(_phase);
}

void BettingPhases::TakeBack(const std::vector<SpotId>& spots) {
  if (_state == State::Closed || _state == State::Idle) return;
  const SpotId current = Phase().spot;
  const BettingPlan former = std::exchange(_plan, _table.GetBettingPlan());
  const auto taken = [&](const BetPhase& phase) {
    return std::ranges::find(spots, phase.spot) != spots.end();
  };
  Stakes kept = _stakes;
  for (const BetPhase& phase : _plan.phases) {
    if (taken(phase)) SetStake(kept, phase, 0);
  }
  const auto first = std::ranges::find_if(_plan.phases, taken);
  const auto now = std::ranges::find(_plan.phases, current, &BetPhase::spot);
  const std::optional<size_t> ante = EnabledFrom(ANTE);
  if (first == _plan.phases.end() || now == _plan.phases.end() || !ante) return Restart();
  Lay(kept);
  // Still before them: the turn stands, and is revised for the new plan.
  if (now < first) {
    // Revise fetches the plan again and compares it with this one. With the new plan left in place
    // it would see no difference and could return without adapting the turn.
    _plan = former;
    return Revise();
  }
  const std::optional<size_t> next = EnabledFrom(first - _plan.phases.begin());
  // Nothing is left to ask: the hand is dealt on the bets that stay, or once the first bet taken
  // back is answered No.
  if (!next && _plan.takenBackAwaitsNo) {
    _phase = first - _plan.phases.begin();
    return Become(State::Asking, {SkipChoice()});
  }
  if (!next) {
    _phase = now - _plan.phases.begin();
    // No bet from the first one taken back onwards is enabled, so Finish finds nothing to ask
    // after the current bet and goes on to the deal, or starts over if no chips are left.
    return Finish();
  }
  _phase = *next;
  Ask(_phase);
}

std::optional<size_t> BettingPhases::HandOver(const BettingPlan& former) const {
  // The index is used in both plans below, which makes sense only while they list the same number
  // of bets.
  if (former.phases.size() != _plan.phases.size()) return std::nullopt;
  // Of two bets that swap, the current one has just been switched off, so the turn moves forward
  // to the next enabled bet.
  if (Phase().swapsWithNext && !Phase().enabled) return EnabledFrom(_phase);
  if (_phase == ANTE) return std::nullopt;
  const BetPhase& before = _plan.phases[_phase - 1];
  // The opposite swap: the bet just before the current one has been switched on, so the turn moves
  // back by one.
  const bool takesTurn =
      before.swapsWithNext && before.enabled && !former.phases[_phase - 1].enabled;
  return takesTurn ? std::optional(_phase - 1) : std::nullopt;
}

void BettingPhases::AddChip(Decimal chip) {
  if (_state == State::Entering) {
    TrySetStake(_stakes[Phase().spot] + chip);
  } else if (TakesChipsForRebet()) {
    // The deal on its way is left to come, and the buttons stay away.
    Stakes stakes = _stakes;
    SetStake(stakes, Phase(), _stakes[Phase().spot] + chip);
    // Laid directly, since TrySetStake would change the state and so cancel the pending deal. A
    // chip that the bankroll does not cover changes nothing.
    if (_table.CanBet(stakes)) Lay(stakes);
  }
}

bool BettingPhases::TakesChipsForRebet() const {
  return _plan.chipsUntilRebetDeals && _rebetting && _state == State::Waiting;
}

std::optional<size_t> BettingPhases::EnabledFrom(size_t phase) const {
  for (; phase < _plan.phases.size(); ++phase) {
    if (_plan.phases[phase].enabled) return phase;
  }
  return std::nullopt;
}

void BettingPhases::Restart() {
  _cleared.reset();
  _lastSkipped.reset();
  Lay({});
  if (const std::optional<size_t> first = EnabledFrom(ANTE)) {
    if (*first != ANTE && _plan.sideBetsAloneOpenWithATap) SoundManager::PlayButtonTapSound();
    return AskAfterPause(*first);
  }
  // Already idle means that the player has been told, so a change of options that still leaves
  // every bet off does not repeat the notice.
  if (_state != State::Idle) AskForABet();
  AwaitOptions();
}

void BettingPhases::AwaitOptions() {
  _phase = ANTE;
  Become(State::Idle, {Choice::Main("chooseBets", "Choose Bets", [this] {
           AwaitOptions();
           _table.ShowOptions();
         })});
}

void BettingPhases::AskAfterPause(size_t phase) {
  _phase = phase;
  const double pause = Phase().askDelay.value_or(_plan.askDelay);
  if (phase == ANTE || pause <= 0) return Ask(phase);
  Wait(
      pause, [this] { Ask(_phase); }, !_plan.fixedPhaseWaits);
}

// The kind of bet decides the way on: a share and a slider have questions of their own, the ante
// or a bet with chips on it goes straight to entry, and the rest are asked with a No and a yes.
void BettingPhases::Ask(size_t phase) {
  _phase = phase;
  if (Phase().shareOfAnte) return AskShare();
  if (Phase().onSlider) {
    const Decimal laid = _stakes[Phase().spot];
    // A slider bet that already has 15 laid opens again at 15 instead of halfway.
    return AskSlider(laid > 0 ? std::optional(laid) : std::nullopt);
  }
  if (phase == ANTE || _stakes[Phase().spot] > 0) return Enter(phase);
  std::vector<Choice> choices{SkipChoice(), Choice::Main("enterBet", EnterCaption(), [=, this] {
                                _table.OnEnterSideBet(_plan.phases[phase].spot);
                                Enter(phase);
                              })};
  choices.back().silent = Phase().entersQuietly;
  // Rebet normally stands beside the empty ante. When the ante is off, the first question is the
  // place left to offer it.
  if (phase == EnabledFrom(ANTE) && _plan.offersRebet && Phase().offersRebetWithoutAnte)
    choices.insert(choices.begin(), RebetChoice());
  Become(State::Asking, choices);
}

void BettingPhases::AskShare() {
  // An earlier yes is taken back first, so a question asked again starts from the stakes without
  // the share.
  Lay(WithShare(0));
  // Tested here against all that is laid, not by the button against the share alone.
  const auto answer = [this] {
    const Stakes stakes = WithShare(1);
    // Where a refusal skips, the turn goes on with a stake of 0, which leaves the bet's memory as
    // it was.
    if (!_table.CanLayShare(stakes)) return Phase().refusedShareSkips ? Finish() : AskShare();
    Lay(stakes);
    // Where it is the last bet, the yes is the table's Deal button.
    Finish(_plan.dealButtonDelay);
  };
  Choice yes = Phase().enterCaption.empty()
                   ? Choice::Bet("enterBet", Phase().name, WithShare(1)[Phase().spot], answer)
                   : Choice::Main("enterBet", Phase().enterCaption, answer);
  yes.cost = 0;
  Become(State::Asking, {SkipChoice(), std::move(yes)});
}

void BettingPhases::AskSlider(std::optional<Decimal> value) {
  Stakes stakes = _stakes;
  SetStake(stakes, Phase(), 0);
  Lay(stakes);
  Choice yes = Choice::Main("enterBet", EnterCaption(), [this] {
    const Decimal chosen = _table.GetSliderValue();
    Stakes stakes = _stakes;
    SetStake(stakes, Phase(), chosen);
    // A refusal leaves the slider where the player set it.
    if (!_table.CanBet(stakes)) return AskSlider(chosen);
    Lay(stakes);
    Finish();
  });
  Become(State::Asking, {SkipChoice(), std::move(yes)});
  // The slider is shown after Become, which hides it on every change of state.
  _table.ShowSlider(_stakes[_plan.phases[ANTE].spot], value);
}

Stakes BettingPhases::WithShare(int answer) const {
  Stakes stakes = _stakes;
  // The answer is a factor: with an ante of 20 and a share of 0.5, yes gives 10 and no gives 0.
  SetStake(stakes, Phase(), answer * *Phase().shareOfAnte * _stakes[_plan.phases[ANTE].spot]);
  return stakes;
}

void BettingPhases::Enter(size_t phase) {
  _phase = phase;
  if (_stakes[Phase().spot] > 0) {
    const bool isLast = Phase().dealsOnward || !EnabledFrom(phase + 1);
    // The caption can differ from what the button does. With three bets listed and the third off,
    // the second one deals, yet reads "OK" where the plan goes by the last listed, since 2 is not
    // 3.
    const bool readsDeal = Phase().dealsOnward ||
                           (_plan.dealReadsLastListed ? phase + 1 == _plan.phases.size() : isLast);
    std::string caption = Phase().doneCaption;
    if (caption.empty()) caption = readsDeal ? "Deal" : "OK";
    const auto finish = [this] { Finish(); };
    const auto deal = [this] { Finish(_phase > ANTE ? _plan.dealButtonDelay : std::nullopt); };
    std::vector<Choice> choices{{"clear", "Clear", [this] {
                                   // Set before the stake is taken away, because without a pause
                                   // TrySetStake calls Enter at once, and Enter reads this to
                                   // choose the buttons.
                                   _cleared = _phase;
                                   TrySetStake(0, Phase().pauses.clear.value_or(_plan.clearPause),
                                               true, false, _plan.clearHidesChips);
                                 }}};
    choices.back().silent = _plan.quietTaps.clear;
    if (_plan.cancelsLaidSideBet && phase > ANTE) {
      choices.push_back({"cancelbet", "Cancel", [this] {
                           Stakes stakes = _stakes;
                           SetStake(stakes, Phase(), 0);
                           // Cancel bypasses TrySetStake, which would come back to this bet's
                           // entry, and leaves the bet as a skip does.
                           Lay(stakes);
                           PassOn();
                         }});
    }
    choices.push_back(isLast ? Choice::Main("deal", caption, deal)
                             : Choice::Main("ok", caption, finish));
    choices.back().silent = isLast ? _plan.quietTaps.deal : PassesOnQuietly();
    return Become(State::Entering, std::move(choices));
  }
  const auto lastBet = [this] { LayLastBet(true); };
  if (phase == ANTE) {
    std::vector<Choice> choices;
    if (_cleared == ANTE && _plan.clearStaysAfterClear) {
      // Nothing to take back: the same buttons stay.
      choices.push_back({"clear", "Clear", [this] { Enter(_phase); }});
      choices.back().silent = _plan.quietTaps.clear;
    }
    choices.push_back({"lastBet", "Last Bet", lastBet});
    choices.back().silent = _plan.refusedLastBetsQuiet || _plan.quietTaps.lastBet;
    if (_plan.offersRebet) choices.push_back(RebetChoice());
    Become(State::Entering, std::move(choices));
  } else {
    Choice skip = SkipChoice();
    // Skipping from the entry goes through PassOn and its pause, while the same button beside a
    // question finishes at once.
    skip.action = [this] { PassOn(Phase().skipHeardAsItPassesOn); };
    skip.silent = skip.silent || _plan.quietTaps.skipEntered;
    std::vector<Choice> choices{std::move(skip), Choice::Main("lastBet", "Last Bet", lastBet)};
    choices.back().silent = _plan.refusedLastBetsQuiet || _plan.quietTaps.lastBet;
    if (_cleared == phase && Phase().offersRebetOnceCleared && _plan.offersRebet)
      choices.push_back(RebetChoice());
    Become(State::Entering, std::move(choices));
  }
}

void BettingPhases::PassOn(bool heardAsItGoes) {
  const auto skipped = [this, heardAsItGoes] {
    // Cleared here because Finish may start another wait, through which Become would let the flag
    // stand.
    _passingOn = false;
    if (heardAsItGoes) SoundManager::PlayButtonTapSound();
    Finish(std::nullopt, true);
  };
  // A fixed pause takes precedence over the ordinary one and is not scaled by the game speed.
  const double pause = _plan.fixedSkipPause > 0 ? _plan.fixedSkipPause : _plan.skipPause;
  if (pause <= 0) return skipped();
  _passingOn = true;
  Wait(pause, skipped, _plan.fixedSkipPause <= 0);
}

void BettingPhases::Finish(std::optional<double> dealDelay, bool skipped) {
  _lastSkipped = skipped ? std::optional<SpotId>(Phase().spot) : std::nullopt;
  // A skipped bet is not noted as confirmed, so its last bet stays as it was.
  if (!skipped) _memory.NoteConfirmed(Phase(), _stakes[Phase().spot]);
  const double left =
      skipped ? Phase().skipLeaveDelay.value_or(Phase().leaveDelay) : Phase().leaveDelay;
  const bool scaled = !_plan.fixedPhaseWaits;
  if (const std::optional<size_t> next = EnabledFrom(_phase + 1)) {
    // The light stays on the bet just answered while it takes its leave, and then goes on ahead
    // of the question.
    const auto goOn = [this, next = *next, scaled] {
      const double askDelay = _plan.phases[next].askDelay.value_or(_plan.askDelay);
      // A question that follows at once comes a frame later; the light comes with it.
      if (Phase().trailWaitsForNextQuestion || askDelay <= 0) {
        return Wait(
            askDelay, [this, next] { Ask(next); }, scaled);
      }
      _phase = next;
      Wait(
          askDelay, [this] { Ask(_phase); }, scaled);
    };
    if (left > 0) return Wait(left, goOn, scaled);
    // Each bet was answered without chips, so there is no hand to deal and the betting starts
    // over.
    goOn();
  } else if (_stakes.Total() == 0) {
    AskForABet();
    Restart();
  } else {
    // The caller's delay goes before the bet's own, and that before the plan's; the leaving time
    // is added on top. Leaving for 0.5 with a deal delay of 1 makes 1.5 seconds before scaling.
    const double wait = left + dealDelay.value_or(Phase().dealDelay.value_or(_plan.dealDelay));
    // Without a pause the hand is dealt by what closes the betting, not a frame later: the answer's
    // tap, the end of a skip's pause, or a change of settings that leaves nothing to ask.
    if (wait <= 0) return Deal();
    DealAfter(wait, scaled);
  }
}

void BettingPhases::Rebet(bool tapped) {
  const Stakes stakes = _memory.Rebet(_plan);
  // The test uses RebetNeeds, which can be more than what is laid. The total is checked first, so
  // an empty rebet does not bring up the table's message about the bankroll.
  if (stakes.Total() == 0 || !_table.CanBet(_memory.RebetNeeds(_plan))) {
    // Refused beside a laid ante, the turn stands with its chips; beside the first question, the
    // question stands.
    if (_state == State::Entering && _stakes.Total() > 0) return Enter(_phase);
    if (_state == State::Asking && _stakes.Total() == 0) return Ask(_phase);
    return Restart();
  }
  SoundTakenLastBet(tapped);
  Lay(stakes);
  _table.OnRebetLaid();
  // Set before the wait begins, since Become reads it to choose the spot to light and to tell
  // whether chips are taken.
  _rebetting = true;
  // Without a pause the hand is dealt by the tap itself, not a frame later.
  if (_plan.rebetDelay <= 0) return Deal();
  DealAfter(_plan.rebetDelay);
}

void BettingPhases::DealAfter(double seconds, bool scaled) {
  Wait(
      seconds, [this] { Deal(); }, scaled);
}

void BettingPhases::Deal() {
  // Tested again, since the player can lower the bankroll while chips lie on the felt.
  if (!_table.CanBet(_stakes)) return RefuseDeal();
  // One that could not be played out goes back to the ante, for a smaller bet.
  if (!_table.CanDeal(_stakes)) return Restart();
  // Closing first removes the buttons and the pending step before the table is called. The rebet
  // flag outlasts this state, so it can still be read on the next line.
  Become(State::Closed);
  const bool isRebet = std::exchange(_rebetting, false);
  // The stakes are remembered before the next line empties them. They are emptied before the
  // table's Deal runs, so LaidTotal gives 0 while the table debits the hand.
  _memory.Remember(_plan, _stakes);
  _table.Deal(std::exchange(_stakes, {}), isRebet);
}

void BettingPhases::RefuseDeal() {
  const bool wasRefilled = _stakes.Total() <= UserController::GetInstance().BankRoll();
  // With 30 laid and a bankroll that now holds 100, the chips stay and the current bet is asked
  // again; with 20 they go back.
  wasRefilled ? Ask(_phase) : Restart();
}

void BettingPhases::Wait(double seconds, std::function<void()> next, bool scaled) {
  Become(State::Waiting);
  // The speed is a factor on the time: at 0.5 a pause of 2 seconds takes 1. The step is scheduled
  // after Become, which would have cancelled it.
  After(scaled ? seconds * _table.GetGameSpeed() : seconds, std::move(next));
}

void BettingPhases::Become(State state, std::vector<Choice> choices) {
  StopAll();
  _table.ShowSlider(std::nullopt);
  _state = state;
  // The two flags last through waiting, and the rebet also through closing. Any question or entry
  // ends both, so a rebet that falls back to asking needs no clearing of its own.
  _rebetting &= state == State::Waiting || state == State::Closed;
  _passingOn &= state == State::Waiting;
  _buttons.Show(std::move(choices));
  const bool atRebetSpot = _rebetting && _plan.rebetSpot;
  _table.ShowPhase(atRebetSpot ? *_plan.rebetSpot : Phase().spot,
                   state == State::Entering || TakesChipsForRebet());
}

bool BettingPhases::TrySetStake(Decimal amount, double pause, bool scaled, bool isLastBet,
                                bool hidesChips) {
  Stakes stakes = _stakes;
  SetStake(stakes, Phase(), amount);
  bool laid = false;
  // Taking a stake away needs no cover, so the table is not asked and cannot refuse.
  if (amount == 0) {
    Lay(stakes);
    _memory.NoteLaid(Phase(), amount);
    laid = true;
  } else if (isLastBet ? _table.CanLayLastBet(stakes) : _table.CanBet(stakes)) {
    Lay(stakes);
    _memory.NoteLaid(Phase(), amount);
    if (isLastBet) _table.OnLastBetLaid();
    laid = true;
  }
  // A refused stake leaves the turn's buttons standing as they were.
  if (pause <= 0 || !laid) {
    Enter(_phase);
    return laid;
  }
  // Chips are still taken while the buttons are away, unless the chip bar goes too; one brings them
  // back at once.
  Become(hidesChips ? State::Waiting : State::Entering, {});
  After(scaled ? pause * _table.GetGameSpeed() : pause, [this] { Enter(_phase); });
  return laid;
}

void BettingPhases::Lay(const Stakes& stakes) {
  const Stakes former = std::exchange(_stakes, stakes);
  // Spots that lose their chips need a pass over the old stakes, as the new ones may not list
  // them. Going from 10 and 5 to 10 alone reports the second spot as 0 and leaves the first
  // untouched.
  for (const SpotId spot : former.Spots()) {
    if (stakes[spot] == 0) _table.ShowStake(spot, 0);
  }
  for (const SpotId spot : stakes.Spots()) {
    if (stakes[spot] != former[spot]) _table.ShowStake(spot, stakes[spot]);
  }
}

Choice BettingPhases::RebetChoice() {
  Choice rebet = Choice::Main("rebet", "Rebet", [this] { Rebet(true); });
  rebet.silent = _plan.refusedLastBetsQuiet;
  return rebet;
}

Choice BettingPhases::SkipChoice() {
  const std::string& caption = Phase().skipCaption;
  Choice skip{"noBet", caption.empty() ? "No " + Phase().name : caption,
              [this] { Finish(std::nullopt, true); }};
  // The No is silent when it leads quietly to another bet, or when it is the last answer and the
  // plan keeps the deal's tap quiet.
  skip.silent = PassesOnQuietly() || (_plan.quietTaps.deal && !EnabledFrom(_phase + 1));
  return skip;
}

std::string BettingPhases::EnterCaption() const {
  return Phase().enterCaption.empty() ? "Bet " + Phase().name : Phase().enterCaption;
}

bool BettingPhases::PassesOnQuietly() const {
  // The ante is left out, and so is the last enabled bet, whose answer leads to the deal.
  return (_plan.passesOnQuietly || Phase().passesOnQuietly) && _phase > ANTE &&
         EnabledFrom(_phase + 1).has_value();
}

}  // namespace quenby
