// What stud adds to the betting: the ante, the card to show, one raise a round until the last,
// the run-out once nobody can bet, and each pot whole to its best hand.
#include <gtest/gtest.h>

#include <algorithm>

#include "cards/card_text.h"
#include "games/poker_players/table_watch.h"
#include "support/app_test.h"

namespace quenby {
namespace {

using enum Stud5Action;
using Awaiting = ComputerPokerServer::Awaiting;

// The human's seat, used both as an index and as a player id; the seats above it are computers.
constexpr int HUMAN = 0;

// One stud table driven by hand: Start deals, then Play, or single requests from the test, carries
// the hand on. The timer only waits, so a computer makes its own choice only when a test fires it.
struct Table {
  Watch watch;
  StudWatcher watcher{watch};
  lab::WaitingTimer timer;
  Stud5Server server{watcher, timer};
  // What the server was waiting for before each step of Play. Start doesn't clear it, so a second
  // hand adds to the first.
  std::vector<Awaiting> steps;

  Table() {
    Random::Seed(17);
    watch.Attach(server);
  }

  // The bankroll and the forced cards must be set before the request that starts the hand. The
  // watch begins only on a hand that did start.
  bool Start(int players, const std::string& cards = "", Decimal bankroll = 5000) {
    UserController::GetInstance().SetBankRoll(bankroll);
    Random::ForceCards(Ids(cards));
    const bool started =
        server.RequestStartGame(players, 10, 30, Stud5Variants::ONE_DOWN_THREE_UP_ONE_DOWN);
    if (started) watch.Begin();
    return started;
  }

  // Every seat acts by `policy`; the human shows his first card.
  void Play(const std::function<void(Stud5Server&, int)>& policy) {
    // The cap ends a hand that never finishes instead of hanging. Play reports nothing itself, so
    // the caller has to check the outcome.
    for (int step = 0; step < 1000 && server.GetAwaiting() != Awaiting::Nothing; ++step) {
      steps.push_back(server.GetAwaiting());
      switch (server.GetAwaiting()) {
        case Awaiting::OpenCard:
          // No card has the id -1, so the server falls back to the first one.
          server.RequestOpenCard(-1);
          break;
        case Awaiting::Action:
          policy(server, server.GetCurrentTurnIndex());
          break;
        default:
          server.Continue();
      }
    }
  }
};

// Relies on a refused request returning false: the call is tried only when a check is refused, and
// all in only when the call is too.
void CheckOrCall(Stud5Server& server, int seat) {
  if (!server.RequestCheck(seat) && !server.RequestCall(seat)) server.RequestAllIn(seat);
}

TEST(Stud5Server, GivesEachPotWholeToTheBestHandByItsKickers) {
  InOwnProcess([] {
    const struct {
      const char* cards;  // five for the human, then five for each computer
      int winner;
    } cases[] = {
        {"Kh Ks 2d 4c 8s  Kd Kc 3d 5c 9s", 1},  // kings with a nine beat kings with an eight
        {"Kh Ks 3d 5c 9s  Kd Kc 2d 4c 8s", 0},
        {"Kh Ks 3d 5c 9s  Kd Kc 3h 5d 9h", 0},  // exactly equal: the lower seat
        {"2h 5d 9c Jc 3h  Kd Kc 3s 5s 9d", 1},
    };
    // Both seats only check, so the pot is the two antes of 10. In the third case the hands tie,
    // and seat 0 takes all 20 rather than 10 each.
    for (const auto& [cards, winner] : cases) {
      Table table;
      ASSERT_TRUE(table.Start(2, cards));
      table.Play(CheckOrCall);
      ASSERT_EQ(table.server.GetListPot().size(), 1u) << cards;
      EXPECT_EQ(table.server.GetListPot()[0].winPlayerID, winner) << cards;
      EXPECT_EQ(table.server.GetListPot()[0].GetWinPlayer().stack, 20) << cards;
    }
  });
}

TEST(Stud5Server, TheOneLeftAfterTheHumanFoldsStillTakesHisTurn) {
  InOwnProcess([] {
    // The computer left alone checks, or bets and has his bet back, and takes the antes.
    for (const bool bets : {false, true}) {
      Table table;
      ASSERT_TRUE(table.Start(2));
      table.server.RequestOpenCard(-1);
      table.server.Continue();
      ASSERT_TRUE(table.server.RequestFold(HUMAN));
      // With one player left this must pass the turn to seat 1, not close the round.
      table.server.Continue();
      ASSERT_EQ(table.server.GetAwaiting(), Awaiting::Action) << bets;
      EXPECT_EQ(table.server.GetCurrentTurnIndex(), 1) << bets;
      EXPECT_EQ(table.server.GetOfferedActions(), (Stud5Actions{FOLD, CHECK, BET})) << bets;
      // Taken after the ante. A bet of 30 that nobody calls must come back in full, so the same
      // figure is expected whether he bets or checks.
      const Decimal before = table.server.GetPlayer(1).moneyLeft;
      if (bets) {
        ASSERT_TRUE(table.server.RequestBet(1, 30));
      } else {
        // Its own choice, a check or a bet, never a fold.
        ASSERT_TRUE(table.timer.Fire());
        EXPECT_NE(table.server.GetPlayer(1).lastAction, FOLD);
      }
      table.server.Continue();
      ASSERT_EQ(table.server.GetAwaiting(), Awaiting::NextRound) << bets;
      EXPECT_EQ(table.server.GetPotMoney(), 20) << bets;
      EXPECT_EQ(table.server.GetPlayer(1).moneyLeft, before) << bets;
      table.server.Continue();
      ASSERT_EQ(table.server.GetListPot().size(), 1u) << bets;
      EXPECT_EQ(table.server.GetListPot()[0].winPlayerID, 1) << bets;
      EXPECT_EQ(table.server.GetListPot()[0].GetWinPlayer().stack, 20) << bets;
    }
  });
}

TEST(Stud5Server, ShowsTheChosenCardOnceAndTheFirstByDefault) {
  InOwnProcess([] {
    Table table;
    ASSERT_TRUE(table.Start(3, "Kh Ks 2d 4c 8s"));
    EXPECT_EQ(table.server.GetAwaiting(), Awaiting::OpenCard);
    // Asking for the next turn directly must not skip the choice of card.
    table.server.HandleNextTurn();
    EXPECT_EQ(table.server.GetAwaiting(), Awaiting::OpenCard) << "no betting before the choice";
    table.server.RequestOpenCard(Ids("Ks")[0]);
    // The second request has to be ignored: the king of spades stays the open card.
    table.server.RequestOpenCard(Ids("Kh")[0]);
    EXPECT_EQ(table.server.GetOpenedCard(), Ids("Ks")[0]);
    table.server.HandleNextTurn();
    EXPECT_EQ(table.server.GetCurrentTurnIndex(), HUMAN);

    // Plays the first hand to its end so that the same table can start another.
    ASSERT_TRUE(table.server.RequestFold(HUMAN));
    table.Play(CheckOrCall);
    ASSERT_TRUE(table.Start(3, "Kh Ks 2d 4c 8s"));
    table.server.RequestOpenCard(-1);
    EXPECT_EQ(table.server.GetOpenedCard(), Ids("Kh")[0]);
  });
}

TEST(Stud5Server, RunsTheHandOutOnceNobodyCanBet) {
  InOwnProcess([] {
    Table table;
    ASSERT_TRUE(table.Start(2, "", 200));
    // The human has 190 left after his ante, and a computer's stack starts at 700 or more, so the
    // call can be covered.
    table.Play([](Stud5Server& server, int seat) {
      // The human goes all in in the second round, and the computer calls.
      if (seat == HUMAN && server.GetCurrentRoundIndex() == 1) {
        // If all in is refused, he asks for a bet far above his 200 chips.
        if (!server.RequestAllIn(seat)) server.RequestBet(seat, 10'000);
        return;
      }
      CheckOrCall(server, seat);
    });
    // Two cards are dealt without a turn, then the showdown.
    EXPECT_EQ(std::ranges::count(table.steps, Awaiting::DealtCard), 2);
    const auto firstDeal = std::ranges::find(table.steps, Awaiting::DealtCard);
    // This would also hold if no card had been dealt this way, so it needs the count above.
    EXPECT_EQ(std::count(firstDeal, table.steps.end(), Awaiting::Action), 0);
    EXPECT_EQ(table.steps.back(), Awaiting::EndGame);
  });
}

TEST(Stud5Server, AllowsOneRaiseARoundUntilTheLast) {
  InOwnProcess([] {
    Table table;
    ASSERT_TRUE(table.Start(2));
    std::vector<std::pair<int, bool>> raises;  // round, whether a raise was on offer
    table.Play([&](Stud5Server& server, int seat) {
      const Stud5Actions& offered = server.GetOfferedActions();
      // Read before the seat acts, because its own request can change what is on offer.
      raises.emplace_back(server.GetCurrentRoundIndex(), std::ranges::count(offered, RAISE) > 0);
      // Raises whenever it can, else bets, so each round is pushed to its limit.
      if (!server.RequestRaise(seat, 0) && !server.RequestBet(seat, 0)) CheckOrCall(server, seat);
    });
    std::map<int, int> offered;
    // Adds 1 for each turn with a raise on offer. In an early round the first seat bets, the
    // second is offered a raise and takes it, and the first is then offered none: a total of 1.
    for (const auto& [round, raise] : raises) offered[round] += raise;
    EXPECT_EQ(offered[0], 1);
    EXPECT_EQ(offered[1], 1);
    EXPECT_EQ(offered[2], 1);
    EXPECT_GT(offered[3], 1);
  });
}

TEST(Stud5Server, KeepsTheComputersStacksAndTopsUpTheShortOnes) {
  InOwnProcess([] {
    Table table;
    ASSERT_TRUE(table.Start(5));
    const auto names = [&] {
      std::vector<std::string> list;
      for (const Stud5Player& player : table.server.GetListPlayer()) list.push_back(player.name);
      return list;
    };
    EXPECT_EQ(names(), (std::vector<std::string>{"", "Presley", "Harley", "Miley", "Riley"}));
    for (const Stud5Player& player : table.server.GetListPlayer()) {
      if (player.id == HUMAN) continue;
      // Adding the ante of 10 back gives the stack before the deal, which lies between 700 and
      // 1730.
      EXPECT_GE(player.moneyLeft + 10, 700);
      EXPECT_LE(player.moneyLeft + 10, 1730);
    }
    table.server.RequestFold(HUMAN);
    table.Play([](Stud5Server& server, int seat) {
      // The last one left checks.
      if (server.CountPlayingPlayer() > 1 || !server.RequestCheck(seat)) server.RequestFold(seat);
    });
    const Decimal kept = table.server.GetPlayer(2).moneyLeft;
    // Seat 2 is still there when the table shrinks from five to three, so his stack can be
    // compared across the hands, again with the ante added back.
    ASSERT_TRUE(table.Start(3));
    EXPECT_EQ(table.server.GetPlayer(2).moneyLeft + 10, kept);
    EXPECT_EQ(table.server.GetListPlayer().size(), 3u);
  });
}

TEST(Stud5Server, CreditsTheAdvertsRefill) {
  InOwnProcess([] {
    Table table;
    const std::pair<int, int> refills[] = {{0, 5109}, {-3, 5109}, {7, 3809}};
    for (const auto& [target, chips] : refills) {
      // Reset on each pass so the refills don't pile up: targets 0 and -3 both end at 5209, target
      // 7 at 3909.
      UserController::GetInstance().SetBankRoll(100);
      table.server.RequestGetMoneyAfterWatchAds(target);
      EXPECT_EQ(UserController::GetInstance().BankRoll(), 100 + chips) << target;
    }
  });
}

}  // namespace
}  // namespace quenby
