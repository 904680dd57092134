/*
 * Runs a hand of Omaha on top of hold'em's flow, spreading the valuing of hands over frames. A
 * showdown, a new street or a computer's turn fills one queue of seats and leaves a callback to
 * follow it. The first step is taken at once, and later ContinueRanking calls take the next ones
 * until the queue is empty and the callback runs. A lingering computer and the settlement share
 * that wait and callback slot without a queue. The lows found at showdown then decide how PotParts
 * splits a pot.
 */
#include "games/poker_players/omaha/omaha_server.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace quenby {
namespace {

using OmahaHandRanker::NO_LOW;

// The low rank is set explicitly because PotParts tells a seat without a low by NO_LOW alone.
CardHand NoLow() {
  CardHand none;
  none.SetHandRankLow(NO_LOW);
  return none;
}

}  // namespace

bool OmahaPokerServer::RequestStartGame(int playerCount, Decimal stake, double turnDuration,
                                        bool isPotLimit, bool isHighLow, int maxRaise) {
  if (IsGamePlaying()) return false;
  const OmahaPokerAI::TableMode before = _mode;
  // The mode is in force while StartHand runs, and a refused start puts the former one back.
  _mode = {.highLow = isHighLow, .potLimit = isPotLimit};
  if (!StartHand(playerCount, stake, turnDuration, maxRaise)) {
    _mode = before;
    return false;
  }
  // Indexed by player id. A seat that folds keeps this empty low through the hand.
  _lowHands.assign(GetListPlayer().size(), NoLow());
  _humanHand = {.high = {}, .low = NoLow()};
  // Work left from an earlier hand is dropped, or its callback could run in the middle of this
  // one.
  _valuations.clear();
  _evaluation.reset();
  _afterValuations = nullptr;
  _settlementFrames = 0;
  return true;
}

CardHand OmahaPokerServer::GetLowHand(int seat) const {
  // Before the first hand the list is empty, so every seat has no low.
  return seat >= 0 && seat < std::ssize(_lowHands) ? _lowHands[seat] : NoLow();
}

// Values the hand within this one call, without the queue. `boardCount` must not exceed the
// community cards dealt.
CardHand OmahaPokerServer::BestHand(int seat, int boardCount) const {
  const CardIds& board = GetCommunityCards();
  const CardIds dealt(board.begin(), board.begin() + boardCount);
  return OmahaHandRanker::Rank(GetPlayer(seat).hand.GetListCardID(), dealt, false).high;
}

void OmahaPokerServer::HandleShowDown() {
  std::vector<Valuation> valuations;
  for (const Stud5Player& player : GetListPlayer()) {
    if (player.HasFolded()) continue;
    valuations.push_back({player.id, GetCommunityCards(), _mode.highLow,
                          [this, seat = player.id](const OmahaHandRanker::OmahaHand& best) {
                            // The best high takes the place of the player's cards before ShowDown
                            // runs; the evaluation has read the hole cards by then.
                            PlayerAt(seat).hand = best.high;
                            _lowHands.at(seat) = best.low;
                          }});
  }
  ValueOverFrames(std::move(valuations), [this] { ShowDown(); });
}

void OmahaPokerServer::AnnounceStreet(int boardCount) {
  const CardIds& board = GetCommunityCards();
  // Also when he has folded: his hand is still named as it would have stood.
  ValueOverFrames({{HUMAN, CardIds(board.begin(), board.begin() + boardCount), _mode.highLow,
                    [this](const OmahaHandRanker::OmahaHand& best) { _humanHand = best; }}},
                  [this] { SendStreet(_humanHand.high.HandRank()); });
}

void OmahaPokerServer::DecideComputerTurn(int seat) {
  // The reckless kind looks at no cards.
  if (OmahaPokerAI::RanksNothing(GetPlayer(seat), GetCurrentRound())) return Act(seat, {});
  const int opponent = OpponentOf(seat);
  // Shared by the three callbacks, which may run frames after this function has returned.
  auto comparison = std::make_shared<OmahaPokerAI::Comparison>();
  ValueOverFrames({{seat, GetCommunityCards(), _mode.highLow,
                    [comparison](const OmahaHandRanker::OmahaHand& best) {
                      comparison->ownHigh = best.high.HandRank();
                      comparison->ownLow = best.low.HandRankLow();
                    }},
                   {opponent, GetCommunityCards(), _mode.highLow,
                    [comparison](const OmahaHandRanker::OmahaHand& best) {
                      comparison->opponentHigh = best.high.HandRank();
                      comparison->opponentLow = best.low.HandRankLow();
                    }}},
                  [this, seat, comparison] { Act(seat, *comparison); });
}

void OmahaPokerServer::Act(int seat, const OmahaPokerAI::Comparison& comparison) {
  bool lingers = false;
  const ComputerMove move = MoveFrom(seat, comparison, &lingers);
  // The move is settled now and held by value, even when it is carried out a frame later.
  auto act = [this, seat, move] {
    ResumeComputerTurn();
    StartComputerMove(seat, move);
  };
  if (!lingers) return act();
  // The move follows on the next frame, which the table gives as it does to a valuation.
  _afterValuations = std::move(act);
  // After a valuation the wait is still open; a turn that ranked nothing has to open it here.
  if (GetAwaiting() != Awaiting::Ranking) AwaitRanking();
}

void OmahaPokerServer::ValueOverFrames(std::vector<Valuation> valuations,
                                       std::function<void()> then) {
  if (valuations.empty()) return then();
  _valuations = std::move(valuations);
  _afterValuations = std::move(then);
  _evaluation.reset();
  // The wait opens before the first step, since that step may already finish the queue and run
  // `then`.
  AwaitRanking();
  StepValuations();
}

void OmahaPokerServer::ContinueRanking() {
  if (!_valuations.empty()) return StepValuations();
  // With two paid pots the first call leaves 1 and returns; the second reaches 0 and lets the
  // callback run.
  if (_settlementFrames > 0 && --_settlementFrames > 0) return;
  if (_afterValuations) std::exchange(_afterValuations, nullptr)();
}

void OmahaPokerServer::FinishSettlement(int paidPots, std::function<void()> finish) {
  if (paidPots <= 0) return finish();
  _settlementFrames = paidPots;
  _afterValuations = std::move(finish);
  AwaitRanking();
}

void OmahaPokerServer::StepValuations() {
  for (;;) {
    const Valuation& valuation = _valuations.front();
    // The cards are read when a seat reaches the front, not when it is queued.
    if (!_evaluation) {
      _evaluation.emplace(GetPlayer(valuation.seat).hand.GetListCardID(), valuation.board,
                          valuation.withLow);
    }
    if (!_evaluation->Step()) return;
    valuation.done(_evaluation->Result());
    _evaluation.reset();
    _valuations.erase(_valuations.begin());
    // The slot is emptied before the call because the callback may store its own successor there,
    // as Act does for a lingering computer.
    if (_valuations.empty()) return std::exchange(_afterValuations, nullptr)();
  }
}

Decimal OmahaPokerServer::MaxRaiseTotal(int seat) const {
  const Decimal everything = TexasHoldemServer::MaxRaiseTotal(seat);
  if (!_mode.potLimit) return everything;
  // The cap is a total for the round: with 300 in the pot and a level of 100 it is 400, while a
  // seat that hold'em holds to 250 stays at 250.
  return std::min(everything, GetCurrentPotMoney() + _roundCurrentRaise);
}

std::vector<std::vector<int>> OmahaPokerServer::PotParts(const Stud5Pot& pot) const {
  std::vector<int> highs = PotWinners(pot);
  if (!_mode.highLow) return {highs};
  // Lows are filled in at showdown, so a pot won by folds before it finds none and goes whole to
  // the highs.
  int best = NO_LOW;
  for (const Stud5PotPlayer& member : pot.players) {
    const int low = GetLowHand(member.id).HandRankLow();
    if (GetPlayer(member.id).HasFolded() || low == NO_LOW) continue;
    // The lower rank wins: ranks of 10, 7 and 7 end with 7, and both seats holding it share the
    // low half. NO_LOW is tested apart, never compared as a rank.
    if (best == NO_LOW || low < best) best = low;
  }
  // Nobody with a low leaves the whole pot to the highs.
  if (best == NO_LOW) return {highs};
  std::vector<int> lows;
  for (const Stud5PotPlayer& member : pot.players) {
    if (!GetPlayer(member.id).HasFolded() && GetLowHand(member.id).HandRankLow() == best) {
      lows.push_back(member.id);
    }
  }
  // A seat may stand in both lists and take from both halves.
  return {highs, lows};
}

// The same decision in one call, comparing both hands at once and leaving out whether the computer
// lingers.
ComputerPokerServer::ComputerMove OmahaPokerServer::DecideComputerMove(int seat) {
  const Stud5Player& com = GetPlayer(seat);
  return MoveFrom(seat, OmahaPokerAI::RanksNothing(com, GetCurrentRound())
                            ? OmahaPokerAI::Comparison{}
                            : OmahaPokerAI::Compare(GetPlayer(OpponentOf(seat)), com,
                                                    GetCommunityCards(), _mode.highLow));
}

ComputerPokerServer::ComputerMove OmahaPokerServer::MoveFrom(
    int seat, const OmahaPokerAI::Comparison& comparison, bool* lingers) const {
  const Stud5Player& com = GetPlayer(seat);
  const TexasHoldemRound round = GetCurrentRound();
  const OmahaPokerAI::Decision decision = OmahaPokerAI::Decide(
      comparison, OmahaPokerAI::CharacterOf(com), GetOfferedActions(), round, _mode);
  const Stud5Action action = decision.action;
  if (lingers) *lingers = decision.lingers;
  const Decimal amount = OmahaPokerAI::CalculateActionMoney(
                             com, action, _roundCurrentRaise, _currentStake, round, GetPotMoney(),
                             GetCurrentRoundBettingMoney(), _mode.potLimit)
                             .Round(0);
  // The thinking time depends on the chosen action, so it comes after the decision.
  const double think = TexasHoldemAI::CalculateTimeComThink(GetCurrentRoundAction(), action, round,
                                                            HumanHasFolded(), GetSpeed());
  return {action, amount, think};
}

}  // namespace quenby
