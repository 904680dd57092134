// The betting shared by the tables against computer players, seen through both of them.
#include <gtest/gtest.h>

#include <algorithm>

#include "games/poker_players/table_watch.h"
#include "support/app_test.h"

namespace quenby {
namespace {

using enum Stud5Action;
using Awaiting = ComputerPokerServer::Awaiting;

// Checks the betting rules shared by the tables against computer players, mostly at a stud table
// with an ante of 10. A test first sets the bankroll, because starting a hand takes the human's
// ante from it. It then acts for the seat whose turn it is, computers included, and runs the
// table's pending steps until a seat is to act or the hand is over. Pots, levels, stacks and
// timers are read in between. Some tests advance one step instead, to look at a round before it is
// swept on, and others place a computer straight into a prepared turn.
constexpr int HUMAN = 0;

void SetBankroll(Decimal amount) {
  UserController::GetInstance().SetBankRoll(amount);
}

// The human's bets leave this wallet as he makes them, so it can be read without settling the
// table first.
Decimal Bankroll() {
  return UserController::GetInstance().BankRoll();
}

// A stud table whose seats are given their chips; the computers act only when told.
struct StudTable {
  // The order of these members matters: the watcher is built from the watch, and the server from
  // the watcher and the timer.
  Watch watch;
  StudWatcher watcher{watch};
  lab::WaitingTimer timer;
  Rigged<Stud5Server> server{watcher, timer};

  // Set the bankroll before building a table. The stacks given here replace the computers' chips
  // once the antes are in, so the pots still hold 10 from every seat.
  explicit StudTable(int players, std::vector<Decimal> moneyAfterAnte = {}) {
    watch.Attach(server);
    EXPECT_TRUE(
        server.RequestStartGame(players, 10, 30, Stud5Variants::ONE_DOWN_THREE_UP_ONE_DOWN));
    // Entry 0 is only a placeholder for the human, whose chips come from the bankroll. An empty
    // list leaves the stacks as they were dealt.
    for (int seat = 1; seat < std::ssize(moneyAfterAnte); ++seat) {
      server.SetMoneyLeft(seat, moneyAfterAnte[seat]);
    }
    watch.Begin();
    server.RequestOpenCard(-1);
    server.HandleNextTurn();
  }

  // Runs the table's calls back until a seat is to act.
  void Settle() {
    // Nothing ends the loop too, so a hand that finishes while settling does not spin here
    // forever.
    while (server.GetAwaiting() != Awaiting::Action && server.GetAwaiting() != Awaiting::Nothing) {
      server.Continue();
    }
  }
};

TEST(PokerTable, BuildsAMainPotAndASidePotFromAnAllInForLess) {
  InOwnProcess([] {
    SetBankroll(1000);
    // Each seat has already paid an ante of 10, so the human holds 990 and the computers 500 and
    // 40.
    StudTable table(3, {0, 500, 40});
    EXPECT_TRUE(table.server.RequestBet(HUMAN, 60));
    table.Settle();
    EXPECT_TRUE(table.server.RequestCall(1));
    table.Settle();
    EXPECT_TRUE(table.server.RequestAllIn(2));
    // One step rather than Settle, which would run on past the end of the round before the pots
    // could be read.
    table.server.HandleNextTurn();
    ASSERT_EQ(table.server.GetAwaiting(), Awaiting::NextRound);
    const std::vector<Stud5Pot>& pots = table.server.GetListPot();
    ASSERT_EQ(pots.size(), 2u);
    // The shortest stake sets the main pot: three antes of 10 and 40 from each seat, 3 * 50 = 150.
    EXPECT_EQ(pots[0].Total(), 150);
    EXPECT_EQ(pots[0].players.size(), 3u);
    // What seats 0 and 1 put in above seat 2's 40: 2 * (60 - 40) = 40.
    EXPECT_EQ(pots[1].Total(), 40);
    ASSERT_EQ(pots[1].players.size(), 2u);
    EXPECT_EQ(pots[1].players[0].id, 0);
    EXPECT_EQ(pots[1].players[1].id, 1);
    EXPECT_EQ(table.server.GetPotMoney(), 190);
  });
}

TEST(PokerTable, AsksEveryoneWithChipsWhoOwesPastAnAllInSeat) {
  InOwnProcess([] {
    SetBankroll(1000);
    // Seat 2 is all in with his ante; seat 1 raises all in over the human's bet.
    StudTable table(3, {0, 500, 0});
    EXPECT_TRUE(table.server.RequestBet(HUMAN, 50));
    table.Settle();
    // Seat 1 lifts the level from 50 to 500, so the human owes another 450 of the 940 he has left.
    EXPECT_TRUE(table.server.RequestAllIn(1));
    table.server.HandleNextTurn();
    ASSERT_EQ(table.server.GetAwaiting(), Awaiting::Action);
    EXPECT_EQ(table.server.GetCurrentTurnIndex(), HUMAN);
    // He has chips enough to raise, yet only a fold or a call is open to him.
    EXPECT_EQ(table.server.GetOfferedActions(), (Stud5Actions{FOLD, CALL}));
    EXPECT_TRUE(table.server.RequestCall(HUMAN));
    table.server.HandleNextTurn();
    EXPECT_EQ(table.server.GetAwaiting(), Awaiting::NextRound);
  });
}

TEST(PokerTable, CallsAFractionalLevelExactlyAndOnce) {
  InOwnProcess([] {
    SetBankroll(Decimal::Parse("110.4").value());
    // The ante leaves the human 100.4, a fraction that must survive the bet, the call and the
    // subtraction from the computer's stack.
    StudTable table(2, {0, 500});
    EXPECT_FALSE(table.server.RequestAllIn(HUMAN)) << "a bet is on offer, not an all-in";
    EXPECT_TRUE(table.server.RequestBet(HUMAN, 1000)) << "a bet of everything goes all in";
    EXPECT_EQ(table.server.GetCurrentRaise(), Decimal::Parse("100.4").value());
    table.Settle();
    // The amount passed with a call does not decide what is paid: 100 is asked, but the level of
    // 100.4 is taken, leaving 500 - 100.4 = 399.6.
    EXPECT_TRUE(table.server.RequestCall(1, 100));
    EXPECT_EQ(table.server.GetPlayer(1).moneyLeft, Decimal::Parse("399.6").value());
    table.server.HandleNextTurn();
    EXPECT_EQ(table.server.GetAwaiting(), Awaiting::NextRound) << "the call matched the level";
  });
}

TEST(PokerTable, ASeatShortOfTheStakeBetsWhatHeHas) {
  InOwnProcess([] {
    SetBankroll(15);
    // Both stacks are now below the stake of 10: the human has 15 - 10 = 5, the computer 4.
    StudTable table(2, {0, 4});
    EXPECT_EQ(table.server.GetOfferedActions(), (Stud5Actions{FOLD, CHECK, BET}));
    EXPECT_TRUE(table.server.RequestCheck(HUMAN));
    table.Settle();
    EXPECT_EQ(table.server.GetOfferedActions(), (Stud5Actions{FOLD, CHECK, BET}));
    EXPECT_FALSE(table.server.RequestAllIn(1)) << "no all-in beside a bet";
    // A bet of more than he has, or of less than the stake, is a bet of every chip.
    EXPECT_TRUE(table.server.RequestBet(1, 9));
    EXPECT_EQ(table.server.GetPlayer(1).moneyLeft, 0);
    // The action is kept as a bet even though it emptied the stack.
    EXPECT_EQ(table.server.GetPlayer(1).lastAction, BET);
    EXPECT_EQ(table.server.GetCurrentRaise(), 4);
    table.Settle();
    // The human, with 5, may call the 4; the least raise, a stake over it, is past him.
    EXPECT_EQ(table.server.GetOfferedActions(), (Stud5Actions{FOLD, CALL}));
    EXPECT_TRUE(table.server.RequestCall(HUMAN));
    EXPECT_EQ(Bankroll(), 1);
  });
}

// A stud table of two at which a computer's turn is rigged case by case.
struct RiggedTurn {
  Stud5Server::Client quiet;
  lab::WaitingTimer timer;
  Rigged<Stud5Server> server{quiet, timer};

  // Puts seat 1 on turn with the given chips in, chips left and raise levels, while the human has
  // nothing in for the round. It sets the bankroll itself, so the caller need not.
  RiggedTurn(Decimal bet, Decimal moneyLeft, Decimal currentRaise, Decimal lastRaise) {
    SetBankroll(1000);
    EXPECT_TRUE(server.RequestStartGame(2, 10, 30, {}));
    server.RequestOpenCard(-1);
    server.RigTurn(1, bet, moneyLeft, currentRaise, lastRaise);
  }
};

TEST(PokerTable, OffersACallWheneverTheStackCoversWhatIsOwed) {
  InOwnProcess([] {
    // Each row gives seat 1's turn, the actions that must be offered and the chips left after
    // staying in. With 20 in and 72 left at a level of 90, he owes 70 and keeps 2; the least
    // raise, to 160, would take 140.
    const struct {
      int bet, moneyLeft, currentRaise, lastRaise;
      Stud5Actions offered;
      int leftAfterCall;  // what he has once he calls, or goes all in where he cannot
    } cases[] = {
        {20, 72, 90, 70, {FOLD, CALL}, 2},  // he owes 70 of the 90
        {14, 1392, 1289, 600, {FOLD, CALL}, 117},
        {0, 91, 90, 70, {FOLD, CALL}, 1},
        {20, 200, 40, 20, {FOLD, CALL, RAISE, ALL_IN}, 180},
        {20, 45, 40, 20, {FOLD, CALL, RAISE, ALL_IN}, 25},  // 40 more make the least raise, 60
        {20, 35, 40, 20, {FOLD, CALL}, 15},
        {20, 70, 90, 70, {FOLD, ALL_IN}, 0},  // a call of every chip is an all-in
        {20, 60, 90, 70, {FOLD, ALL_IN}, 0},
    };
    for (const auto& [bet, moneyLeft, currentRaise, lastRaise, offered, leftAfterCall] : cases) {
      RiggedTurn turn(bet, moneyLeft, currentRaise, lastRaise);
      Rigged<Stud5Server>& server = turn.server;
      const std::string label = std::to_string(bet) + " in, " + std::to_string(moneyLeft) +
                                " left, " + std::to_string(currentRaise) + " to stay";
      ASSERT_EQ(server.GetCurrentTurnIndex(), 1) << label;
      EXPECT_EQ(server.GetOfferedActions(), offered) << label;
      // Stays in by whichever way the row offers: a call where there is one, otherwise all in.
      const bool calls = std::ranges::count(offered, CALL) > 0;
      EXPECT_TRUE(calls ? server.RequestCall(1) : server.RequestAllIn(1)) << label;
      EXPECT_EQ(server.GetPlayer(1).moneyLeft, leftAfterCall) << label;
      // Chips only move from the stack to the bet. In the first row 20 + 72 - 2 = 90, exactly the
      // level; in the last, 20 + 60 = 80 falls short of it.
      EXPECT_EQ(server.GetBetOf(1), bet + moneyLeft - leftAfterCall) << label;
    }
  });
}

TEST(PokerTable, AnAllInLiftsTheLevelToAllThatTheSeatHasInTheRound) {
  InOwnProcess([] {
    // The first four numbers rig the turn; the rest are the levels and the stored action expected
    // after the all-in.
    const struct {
      int bet, moneyLeft, currentRaise, lastRaise;
      // Where an all-in passes a standing level, the last raise becomes that old level: 2 in and
      // 10 more over 4 give a level of 12 and a last raise of 4.
      int newRaise, newLastRaise;
      Stud5Action stored;
    } cases[] = {
        {28, 272, 28, 14, 300, 28, RAISE},  // the big blind goes all in over his blind
        {2, 10, 4, 2, 12, 4, RAISE},       {0, 35, 20, 10, 35, 20, RAISE},
        {10, 18, 30, 20, 30, 20, RAISE},  // short of a call: the levels stand
        {0, 50, 0, 0, 50, 10, RAISE},     // opening the round, a bet: a stake is the next step
    };
    for (const auto& [bet, moneyLeft, currentRaise, lastRaise, newRaise, newLastRaise, stored] :
         cases) {
      RiggedTurn turn(bet, moneyLeft, currentRaise, lastRaise);
      Rigged<Stud5Server>& server = turn.server;
      const std::string label = std::to_string(bet) + " in, all in with " +
                                std::to_string(moneyLeft) + " over " + std::to_string(currentRaise);
      ASSERT_TRUE(server.RequestAllIn(1)) << label;
      EXPECT_EQ(server.GetBetOf(1), bet + moneyLeft) << label;
      EXPECT_EQ(server.GetCurrentRaise(), newRaise) << label;
      EXPECT_EQ(server.GetLastRaise(), newLastRaise) << label;
      // The seat's last action reads as a raise in every row, even where the all-in falls short of
      // a call.
      EXPECT_EQ(server.GetPlayer(1).lastAction, stored) << label;
      // The human owes all of it that he has not put in.
      EXPECT_EQ(server.GetOwedBy(HUMAN), newRaise) << label;
    }
  });
}

TEST(PokerTable, StartsNoHandThatTheBankrollCannotCover) {
  InOwnProcess([] {
    Watch watch;
    StudWatcher stud{watch};
    HoldemWatcher holdem{watch};
    lab::WaitingTimer timer;
    Stud5Server studServer{stud, timer};
    TexasHoldemServer holdemServer{holdem, timer};
    // Stud needs its ante of 10. Hold'em, started with the same 10, needs twice that, so 19 starts
    // one and not the other.
    const struct {
      Decimal bankroll;
      bool stud;
      bool holdem;
    } cases[] = {{0, false, false},
                 {9, false, false},
                 {10, true, false},
                 {19, true, false},
                 {20, true, true}};
    for (const auto& [bankroll, studStarts, holdemStarts] : cases) {
      SetBankroll(bankroll);
      EXPECT_EQ(studServer.RequestStartGame(3, 10, 30, {}), studStarts) << bankroll;
      // Ends the stud hand before Hold'em starts, since both servers use the same timer and
      // wallet.
      studServer.RequestStopGame();
      // A stud hand that started has taken its ante, so the bankroll is restored; otherwise
      // Hold'em at 20 would be tried with less.
      SetBankroll(bankroll);
      EXPECT_EQ(holdemServer.RequestStartGame(3, 10, 30, 0, 3), holdemStarts) << bankroll;
      holdemServer.RequestStopGame();
      EXPECT_GE(Bankroll(), 0);
    }
  });
}

TEST(PokerTable, KeepsARefillTakenDuringTheHand) {
  InOwnProcess([] {
    SetBankroll(1000);
    StudTable table(2, {0, 500});
    EXPECT_TRUE(table.server.RequestBet(HUMAN, 100));
    // The refill is 100 * 7 + 3109 = 3809, and it arrives while the human has 110 of his chips in
    // the hand.
    table.server.RequestGetMoneyAfterWatchAds(7);  // 3809 chips
    table.watch.Refilled(3809);
    table.Settle();
    // With the only opponent gone, the hand ends without a showdown and the human takes the pot of
    // 120.
    EXPECT_TRUE(table.server.RequestFold(1));
    table.Settle();
    EXPECT_EQ(table.server.GetAwaiting(), Awaiting::Nothing);
    // The ante back, the bet back, and the computer's ante won.
    EXPECT_EQ(Bankroll(), 1000 + 3809 + 10);
  });
}

TEST(PokerTable, StopsTheHumansTimerWhenHeActs) {
  InOwnProcess([] {
    SetBankroll(1000);
    StudTable table(2, {0, 500});
    EXPECT_TRUE(table.timer.IsRunning());
    EXPECT_EQ(table.timer.Seconds(), 30);
    EXPECT_FALSE(table.timer.IsRealtime());
    EXPECT_TRUE(table.server.RequestCheck(HUMAN));
    EXPECT_FALSE(table.timer.IsRunning());
    table.Settle();
    // The computer's think time runs on real time; the human's own turn times out to a check.
    EXPECT_TRUE(table.timer.IsRealtime());
    // The test acts for the computer itself, so its think timer never has to fire.
    EXPECT_TRUE(table.server.RequestBet(1, 20));
    table.Settle();
    // The timer must belong to the human before it is fired, or the timeout would act for the
    // computer.
    ASSERT_EQ(table.server.GetCurrentTurnIndex(), HUMAN);
    EXPECT_TRUE(table.timer.Fire());
    EXPECT_TRUE(table.server.GetPlayer(HUMAN).HasFolded()) << "no check was on offer";
  });
}

TEST(PokerTable, IgnoresActionsOutOfTurnAndCallsBackOutOfStep) {
  InOwnProcess([] {
    SetBankroll(1000);
    StudTable table(3, {0, 500, 500});
    EXPECT_FALSE(table.server.RequestCheck(1));
    EXPECT_FALSE(table.server.RequestCall(HUMAN)) << "nothing to call";
    EXPECT_TRUE(table.server.RequestCheck(HUMAN));
    // His first check has used up the turn, although the table has not yet moved on.
    EXPECT_FALSE(table.server.RequestCheck(HUMAN));
    // Counted after the valid check, so that only the two calls out of step could change it.
    const int steps = table.server.GetStepCount();
    table.server.RequestNextRound();
    table.server.HandleEndGame();
    EXPECT_EQ(table.server.GetStepCount(), steps);
  });
}

TEST(PokerTable, PaysEachPotToItsOwnWinnerAndMergesThem) {
  InOwnProcess([] {
    SetBankroll(1000);
    // The cards are not fixed, so any seat may win; the checks below hold whoever does.
    StudTable table(3, {0, 500, 40});
    EXPECT_TRUE(table.server.RequestBet(HUMAN, 60));
    table.Settle();
    EXPECT_TRUE(table.server.RequestCall(1));
    table.Settle();
    EXPECT_TRUE(table.server.RequestAllIn(2));
    table.Settle();
    // Seats 0 and 1 check the hand down; seat 2 is all in.
    while (table.server.GetAwaiting() == Awaiting::Action) {
      const int seat = table.server.GetCurrentTurnIndex();
      EXPECT_TRUE(table.server.RequestCheck(seat));
      table.Settle();
    }
    ASSERT_EQ(table.server.GetAwaiting(), Awaiting::Nothing);
    // Once the hand is over this list holds the winnings, merged so that a seat that wins both
    // pots appears once.
    const std::vector<Stud5Pot>& wins = table.server.GetListPot();
    Decimal paid;
    for (const Stud5Pot& pot : wins) {
      paid += pot.GetWinPlayer().stack;
      EXPECT_EQ(std::ranges::count(wins, pot.winPlayerID, &Stud5Pot::winPlayerID), 1);
    }
    // Three antes make 30, and the bets 60 + 60 + 40 make 160.
    EXPECT_EQ(paid, 190);
  });
}

TEST(PokerTable, ABetOrRaiseOfEveryChipStaysABetOrARaise) {
  InOwnProcess([] {
    // Records each action with the amount reported for it, then passes it on so that the ordinary
    // watcher still sees the whole hand.
    struct Reports : StudWatcher {
      using StudWatcher::StudWatcher;
      std::vector<std::pair<Stud5Action, Decimal>> actions;
      void HandleActionResponse(int seat, Decimal amount, Decimal left,
                                Stud5Action action) override {
        actions.emplace_back(action, amount);
        StudWatcher::HandleActionResponse(seat, amount, left, action);
      }
    };
    Watch watch;
    Reports reports{watch};
    lab::WaitingTimer timer;
    Rigged<Stud5Server> server{reports, timer};
    watch.Attach(server);
    // The same loop as StudTable's, needed here because this server reports to the recording
    // client.
    const auto settle = [&] {
      while (server.GetAwaiting() != Awaiting::Action &&
             server.GetAwaiting() != Awaiting::Nothing) {
        server.Continue();
      }
    };
    SetBankroll(1000);
    ASSERT_TRUE(server.RequestStartGame(3, 10, 30, {}));
    server.SetMoneyLeft(1, 500);
    server.SetMoneyLeft(2, 900);
    watch.Begin();
    server.RequestOpenCard(-1);
    settle();
    ASSERT_TRUE(server.RequestBet(HUMAN, 20));
    settle();
    // More than he has raises with all of it, and takes the round's one raise.
    ASSERT_TRUE(server.RequestRaise(1, 10'000));
    EXPECT_EQ(server.GetPlayer(1).moneyLeft, 0);
    settle();
    EXPECT_EQ(server.GetCurrentTurnIndex(), 2);
    // Seat 2 has 900 and could cover more than the 500, but the round's raise is spent.
    EXPECT_EQ(server.GetOfferedActions(), (Stud5Actions{FOLD, CALL}));
    ASSERT_TRUE(server.RequestFold(2));
    settle();
    ASSERT_TRUE(server.RequestFold(HUMAN));
    settle();
    // The next hand the human bets more than he has left after the ante.
    SetBankroll(100);
    // The same server deals a second hand, so the recorded actions run on from the first.
    ASSERT_TRUE(server.RequestStartGame(2, 10, 30, {}));
    watch.Begin();
    server.RequestOpenCard(-1);
    settle();
    ASSERT_TRUE(server.RequestBet(HUMAN, 1000));
    EXPECT_EQ(Bankroll(), 0);
    // The amounts are the chips that really went in: 500 for the raise asked as 10,000, and 100 -
    // 10 = 90 for the bet asked as 1000.
    EXPECT_EQ(reports.actions, (std::vector<std::pair<Stud5Action, Decimal>>{
                                   {BET, 20}, {RAISE, 500}, {FOLD, 0}, {FOLD, 0}, {BET, 90}}));
  });
}

TEST(PokerTable, ShowsTheComputersReactions) {
  InOwnProcess([] {
    EmoticonsShown<Stud5Server::Client> shown;
    lab::WaitingTimer timer;
    Stud5Server server{shown, timer};
    SetBankroll(1000);
    ASSERT_TRUE(server.RequestStartGame(4, 10, 30, {}));
    // The human's fold draws a reaction from every computer, in seat order; the two calls after it
    // concern one seat each.
    server.RequestComEmoticonPostPlayerAction(FOLD);
    server.RequestEmoticonPreComAction(2);
    // This RAISE is the action. The enum of emoticons is opened only below, and would hide it if
    // moved above this call.
    server.RequestEmoticonPosComAction(3, RAISE);
    using enum EmoticonType;
    EXPECT_EQ(shown.emoticons,
              (std::vector<std::pair<int, EmoticonType>>{{1, COM_ON_USER_FOLD},
                                                         {2, COM_ON_USER_FOLD},
                                                         {3, COM_ON_USER_FOLD},
                                                         {2, COM_PRE_ACTION},
                                                         {3, EmoticonType::RAISE}}));
  });
}

}  // namespace
}  // namespace quenby
