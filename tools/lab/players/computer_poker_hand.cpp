/*
 * Drives a hand against computer players to its end without real waiting. PlayOut loops on what
 * the engine awaits: it fires the call WaitingTimer holds for a computer's turn, has
 * HumanDecisions act for the human, or tells the engine to continue. HumanDecisions keeps its
 * place in the list between turns, so each hand needs a fresh one.
 */
#include "lab/players/computer_poker_hand.h"

#include <algorithm>

#include "app/store/my_player_data_saver.h"
#include "lab/failure.h"
#include "launch/launch.h"

namespace quenby::lab {
namespace {

using enum Stud5Action;

bool Offered(const ComputerPokerServer& server, Stud5Action action) {
  return std::ranges::count(server.GetOfferedActions(), action) > 0;
}

// A hand of five streets never needs this many steps, a frame of valuing counted as one.
constexpr int STEP_LIMIT = 50000;

}  // namespace

// The long wins, then the int, then the fallback, since the inner read serves as the default of
// the outer one.
int64_t StoredStake(const char* key, int fallback) {
  return MyPlayerDataSaver::GetLong(key, MyPlayerDataSaver::GetInt(key, fallback));
}

void WaitingTimer::Start(double seconds, bool realtime, std::function<void()> call) {
  _call = std::move(call);
  _seconds = seconds;
  _realtime = realtime;
}

bool WaitingTimer::Fire() {
  if (!_call) return false;
  // The call is taken out and the member cleared before it runs, because the call may Start the
  // next one on this same timer. Clearing afterwards would wipe that one out.
  const std::function<void()> call = std::move(_call);
  _call = nullptr;
  call();
  return true;
}

const std::vector<std::string>& HumanDecisions::Names() {
  static const std::vector<std::string> NAMES{"fold",    "check", "call",  "bet=N",
                                              "raise=N", "allin", "show0", "show1"};
  return NAMES;
}

HumanDecisions::HumanDecisions(const std::vector<std::string>& play) {
  for (const std::string& name : play) {
    // Card choices take up no turn, so they stay out of _decisions. If several are given, the last
    // one counts.
    if (name == "show0" || name == "show1") {
      _cardToShow = name == "show1";
      continue;
    }
    const size_t sign = name.find('=');
    const std::string verb = name.substr(0, sign);
    const std::optional<Decimal> amount =
        sign == std::string::npos ? Decimal() : Decimal::Parse(name.substr(sign + 1));
    const bool sized = verb == "bet" || verb == "raise";
    // The equals sign must be there for bet and raise and for nothing else: "bet=20" passes, while
    // "bet" and "call=5" throw.
    if (!amount || sized != (sign != std::string::npos) ||
        std::ranges::count(Names(), sized ? verb + "=N" : verb) == 0) {
      throw UsageError("unknown decision \"" + name + "\"");
    }
    _decisions.push_back({verb, *amount});
  }
}

void HumanDecisions::Act(ComputerPokerServer& server) {
  constexpr int me = ComputerPokerServer::HUMAN;
  // An empty list folds. Otherwise the index stops at the last decision: with two in the list, the
  // fifth turn has _next at 4 and uses index 1.
  const Decision decision =
      _decisions.empty() ? Decision{"fold", 0} : _decisions[std::min(_next, _decisions.size() - 1)];
  ++_next;
  const Decimal everything = server.GetRaiseBounds(me).max;
  const auto call = [&] {
    return server.RequestCall(me) || server.RequestCheck(me) || server.RequestAllIn(me);
  };
  const std::string& verb = decision.name;
  // Each chain stops at the first request the server accepts, so one turn makes one move. A bet or
  // raise that is on offer but refused for its amount does not turn into a call; it goes on to the
  // check or fold below.
  const bool taken =
      verb == "fold"    ? server.RequestFold(me)
      : verb == "check" ? server.RequestCheck(me) || server.RequestFold(me)
      : verb == "call"  ? call()
      : verb == "bet"   ? (Offered(server, BET)     ? server.RequestBet(me, decision.amount)
                           : Offered(server, RAISE) ? server.RequestRaise(me, decision.amount)
                                                    : call())
      : verb == "raise" ? (Offered(server, RAISE) ? server.RequestRaise(me, decision.amount)
                           : Offered(server, BET) ? server.RequestBet(me, decision.amount)
                                                  : call())
                        : server.RequestAllIn(me) || server.RequestBet(me, everything) ||
                              server.RequestRaise(me, everything) || call();
  // Only the big blind's option offers no fold: a fold checks there.
  if (!taken && !server.RequestCheck(me)) server.RequestFold(me);
}

void PlayOut(ComputerPokerServer& server, WaitingTimer& timer, HumanDecisions& human,
             const std::function<void()>& openCard) {
  using Awaiting = ComputerPokerServer::Awaiting;
  // The limit turns a hand that stops making progress into a Failure instead of an endless loop.
  for (int step = 0; step < STEP_LIMIT; ++step) {
    switch (server.GetAwaiting()) {
      case Awaiting::Nothing:
        return;
      case Awaiting::OpenCard:
        if (!openCard) throw Failure("the hand waits for a card to be chosen");
        openCard();
        break;
      case Awaiting::Action:
        if (server.GetCurrentTurnIndex() == ComputerPokerServer::HUMAN) {
          human.Act(server);
        } else if (!timer.Fire()) {
          throw Failure("a computer's turn has no decision");
        }
        break;
      default:
        server.Continue();
    }
  }
  throw Failure("a hand did not end, waiting for step " +
                std::to_string(static_cast<int>(server.GetAwaiting())) + " at seat " +
                std::to_string(server.GetCurrentTurnIndex()));
}

}  // namespace quenby::lab
