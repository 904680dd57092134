/*
 * Checks a running poker hand against rules that hold whatever is played, and drives hands to
 * their end. The watch records the chips in play as a hand begins, and each later step adds them
 * up again and compares. It also keeps a snapshot of the last step, so that the conclusion can be
 * judged by the bets as they stood before it. The conclusion in turn stores the pots and each
 * seat's money, which the end of the hand needs to judge the award, so these calls must come in
 * that order.
 */
#include "games/poker_players/table_watch.h"

#include <algorithm>

namespace quenby {
namespace {

using enum Stud5Action;

Decimal Bankroll() {
  return UserController::GetInstance().BankRoll();
}

}  // namespace

Watch::Snapshot Watch::Take() const {
  Snapshot snapshot{.players = _server->GetListPlayer(),
                    .currentRaise = _server->GetCurrentRaise()};
  for (const Stud5Player& player : snapshot.players) {
    snapshot.bets[player.id] = _server->GetBetOf(player.id);
  }
  return snapshot;
}

void Watch::Begin() {
  ++_hands;
  // With refills back at zero, the first step also demands that any refill from the last hand is
  // already among the human's chips.
  _refills = 0;
  _total = _server->GetCurrentPotMoney();
  for (const Stud5Player& player : _server->GetListPlayer()) _total += player.moneyLeft;
  _pots.clear();
  _last = Take();
  Step("start");
}

void Watch::Step(const std::string& where) {
  Decimal chips = _server->GetCurrentPotMoney();
  Decimal inPots;
  for (const Stud5Pot& pot : _server->GetListPot()) inPots += pot.Total();
  for (const Stud5Player& player : _server->GetListPlayer()) {
    chips += player.moneyLeft;
    EXPECT_GE(player.moneyLeft, 0) << where << ": seat " << player.id;
  }
  EXPECT_EQ(chips, _total) << where << ": chips came or went";
  // The pots are compared with the pot money only while the game is playing.
  if (_server->IsGamePlaying()) {
    EXPECT_EQ(inPots, _server->GetPotMoney()) << where;
  }
  EXPECT_GE(Bankroll(), 0) << where;
  // A refill during a hand raises the bankroll but not the chips at the table: with 1000 left and
  // a refill of 500, the bankroll must read 1500.
  EXPECT_EQ(Bankroll(), _server->GetPlayer(0).moneyLeft + _refills)
      << where << ": the bankroll left the human's chips";
  _last = Take();
}

void Watch::Offered(int seat, const Stud5Actions& actions) {
  ++_offers;
  Step("turn");
  EXPECT_GE(actions.size(), 2u) << "seat " << seat;
  const auto offers = [&](Stud5Action action) { return std::ranges::count(actions, action) > 0; };
  if (offers(BET) || offers(RAISE)) {
    const auto bounds = _server->GetRaiseBounds(seat);
    EXPECT_LE(bounds.min, bounds.max);
    // Bounds count what the seat has already bet this round, so that is taken off first: with 50
    // in and 200 left, the most may be 250.
    EXPECT_LE(bounds.max - _server->GetBetOf(seat), _server->GetPlayer(seat).moneyLeft);
  }
  if (offers(BET)) {
    EXPECT_GT(_server->GetPlayer(seat).moneyLeft, 0);
  }
}

void Watch::Concluded() {
  // Before the pots were built, everyone still in with chips had matched the round's level.
  for (const Stud5Player& player : _last.players) {
    // A folded seat owes nothing more, and one that is all in may stand below the level.
    if (player.HasFolded() || player.moneyLeft <= 0) continue;
    EXPECT_GE(_last.bets.at(player.id), _last.currentRaise) << "seat " << player.id;
  }
  // This replaces the snapshot, so it must come after the loop that reads it.
  Step("conclusion");
  for (const Stud5Pot& pot : _server->GetListPot()) {
    if (pot.Total() == 0) continue;
    EXPECT_TRUE(std::ranges::any_of(pot.players, [&](const Stud5PotPlayer& member) {
      return !_server->GetPlayer(member.id).HasFolded();
    })) << "a pot that nobody still in can win";
  }
  _pots = _server->GetListPot();
  _moneyBeforeAward.clear();
  for (const Stud5Player& player : _server->GetListPlayer()) {
    // Stored in list order but read by seat id at the end, so ids must run from 0 in that order.
    _moneyBeforeAward.push_back(player.moneyLeft);
  }
}

void Watch::Ended() {
  Decimal chips;
  for (const Stud5Player& player : _server->GetListPlayer()) {
    chips += player.moneyLeft;
    // From each pot a player takes at most, from each member, what he put in himself.
    Decimal most;
    for (const Stud5Pot& pot : _pots) {
      if (!pot.HasMember(player.id)) continue;
      for (const Stud5PotPlayer& member : pot.players) {
        // If three members put in 100, 100 and 40, the one with 40 can take 120 at most, and one
        // with 100 can take 240.
        most += std::min(member.stack, pot.GetPotPlayer(player.id).stack);
      }
    }
    EXPECT_LE(player.moneyLeft - _moneyBeforeAward.at(player.id), most) << "seat " << player.id;
  }
  // The pot is left out of this sum: after the award every chip must be back with a player.
  EXPECT_EQ(chips, _total) << "the award made or lost chips";
  EXPECT_EQ(Bankroll(), _server->GetPlayer(0).moneyLeft + _refills);
}

void OmahaWatcher::HandleStartGame(std::vector<Stud5Player> players, Decimal, int, int, int) {
  _holes.clear();
  for (const Stud5Player& player : players) _holes.push_back(player.hand.GetListCardID());
}

void OmahaWatcher::AnimShowdown(std::vector<Stud5Player> players, CardIds board) {
  _watch.Step("showdown");
  const auto check = [&](const CardHand& hand, int seat) {
    const CardIds cards = hand.GetListCardID();
    const auto from = [&](const CardIds& source) {
      return std::ranges::count_if(cards, [&](int id) { return std::ranges::count(source, id); });
    };
    EXPECT_EQ(cards.size(), 5u) << "seat " << seat;
    EXPECT_EQ(from(_holes.at(seat)), 2) << "seat " << seat;
    EXPECT_EQ(from(board), 3) << "seat " << seat;
  };
  for (const Stud5Player& player : players) {
    check(player.hand, player.id);
    const CardHand low = _omaha ? _omaha->GetLowHand(player.id) : CardHand();
    // A seat without a low hand, or a watcher with no Omaha server attached, has nothing more to
    // check.
    if (low.HandRankLow() != OmahaHandRanker::NO_LOW && !low.ListCard().empty()) {
      EXPECT_TRUE(_omaha->IsHighLow());
      check(low, player.id);
    }
  }
}

void PlayRandomTurn(ComputerPokerServer& server, Watch& watch) {
  constexpr int me = ComputerPokerServer::HUMAN;
  if (Random::Range(0, 40) == 0) {
    UserController::GetInstance().Credit(500);
    // Must go with the credit, or the next step would find the bankroll apart from the human's
    // chips.
    watch.Refilled(500);
  }
  const Stud5Actions offered = server.GetOfferedActions();
  const Stud5Action action = offered[Random::Range(0, std::ssize(offered))];
  // The upper end of the random range is left out, so one time in four the amount is 0, 1 or 2
  // times the maximum. Otherwise it lies between the bounds: with 20 to 220 and a draw of 50, it
  // is 120.
  const auto bounds = server.GetRaiseBounds(me);
  // Any whole amount, now and then past the bounds on either side.
  const Decimal amount =
      Random::Range(0, 4) == 0
          ? Decimal(Random::Range(0, 3)) * bounds.max
          : bounds.min + (bounds.max - bounds.min) * Decimal(Random::Range(0, 101)) / 100;
  switch (action) {
    case CHECK:
      server.RequestCheck(me);
      break;
    case CALL:
      server.RequestCall(me);
      break;
    case RAISE:
      server.RequestRaise(me, amount.Round(0));
      break;
    case ALL_IN:
      server.RequestAllIn(me);
      break;
    case BET:
      server.RequestBet(me, amount.Round(0));
      break;
    default:
      server.RequestFold(me);
      break;
  }
}

void PlayHand(ComputerPokerServer& server, lab::WaitingTimer& timer,
              const std::function<void()>& human, const std::function<void()>& openCard) {
  using Awaiting = ComputerPokerServer::Awaiting;
  // The cap makes a hand that never finishes fail instead of hanging the test.
  for (int step = 0; step < 50000; ++step) {
    switch (server.GetAwaiting()) {
      case Awaiting::Nothing:
        return;
      case Awaiting::OpenCard:
        // The default for this callback is empty, and calling it then throws, so a game that waits
        // for an open card must be given one.
        openCard();
        break;
      case Awaiting::Action:
        if (server.GetCurrentTurnIndex() == ComputerPokerServer::HUMAN) {
          const int before = server.GetStepCount();
          human();
          // A refused request would leave the step count as it was, and the loop would offer the
          // same turn again.
          ASSERT_NE(server.GetStepCount(), before) << "the human's turn was not taken";
        } else {
          ASSERT_TRUE(timer.Fire()) << "a computer's turn has no decision";
        }
        break;
      default:
        server.Continue();
    }
  }
  FAIL() << "a hand did not end";
}

}  // namespace quenby
