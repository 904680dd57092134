// Whatever the human and the computers do, the chips add up and every hand ends.
#include <gtest/gtest.h>

#include "games/poker_players/table_watch.h"
#include "games/poker_players/texas_holdem/texas_holdem_scene_controller.h"
#include "support/app_test.h"

namespace quenby {
namespace {

// A shared budget that each test divides. Stud plays 25,000 hands for each number of players,
// hold'em 16,666, and Omaha 4,166 in each of its four modes.
constexpr int HANDS_PER_TABLE = 100'000;

// Leave `openCard` out only for a game that never asks for a card: an empty std::function throws
// when called, and it is called only if PlayHand runs the lambda around it.
template <class Watcher, class Server>
void PlayMany(int players, int hands, const std::function<bool(Server&)>& start,
              const std::function<void(Server&)>& openCard = {}) {
  // The order matters: the server is built from the watcher and the timer, and locals die in
  // reverse, so it goes before them.
  Watch watch;
  Watcher watcher{watch};
  lab::WaitingTimer timer;
  Server server{watcher, timer};
  watch.Attach(server);
  // Compiled in only for a watcher type whose Attach takes this server.
  if constexpr (requires { watcher.Attach(server); }) watcher.Attach(server);
  // Stops at the first failed check, so one broken hand doesn't bring thousands of messages after
  // it.
  for (int hand = 0; hand < hands && !::testing::Test::HasFailure(); ++hand) {
    // Now and then the human is short of chips, and his last chips go in early.
    UserController::GetInstance().SetBankRoll(Random::Range(0, 8) == 0 ? Random::Range(5, 60)
                                                                       : Random::Range(60, 3000));
    // A refused start still uses up one of the `hands` tries.
    if (!start(server)) continue;
    watch.Begin();
    PlayHand(
        server, timer, [&] { PlayRandomTurn(server, watch); }, [&] { openCard(server); });
  }
  // Keeps the test from passing on refused starts: of 25,000 tries, more than 12,500 must count as
  // hands.
  EXPECT_GT(watch.Hands(), hands / 2) << players << " players";
}

TEST(RandomHands, HoldAtStudAtEveryPlayerCount) {
  InOwnProcess([] {
    Random::Seed(1705);
    for (int players = 2; players <= 5; ++players) {
      // Two and four players get variant value 0, three and five get value 1.
      const auto variant = static_cast<Stud5Variants>(players % 2);
      PlayMany<StudWatcher, Stud5Server>(
          players, HANDS_PER_TABLE / 4,
          [&](Stud5Server& server) { return server.RequestStartGame(players, 10, 30, variant); },
          [](Stud5Server& server) {
            server.RequestOpenCard(
                server.GetPlayer(0).hand.GetCardAtIndex(Random::Range(0, 2)).ID());
          });
    }
  });
}

TEST(RandomHands, HoldAtHoldemAtEveryPlayerCount) {
  InOwnProcess([] {
    Random::Seed(1706);
    for (int players = 2; players <= 7; ++players) {
      PlayMany<HoldemWatcher, TexasHoldemServer>(
          players, HANDS_PER_TABLE / 6, [&](TexasHoldemServer& server) {
            // Drawn anew for each hand, since PlayMany calls this lambda once per try.
            return server.RequestStartGame(
                players, 10, 30, TexasHoldemGameController::DrawHandLevel(Random::Range(0, 6)),
                Random::Range(1, 8));
          });
    }
  });
}

TEST(RandomHands, HoldAtOmahaAtEveryPlayerCountInEveryMode) {
  InOwnProcess([] {
    Random::Seed(1707);
    for (int players = 2; players <= 7; ++players) {
      for (const bool potLimit : {false, true}) {
        for (const bool highLow : {false, true}) {
          PlayMany<OmahaWatcher, OmahaPokerServer>(
              players, HANDS_PER_TABLE / 24, [&](OmahaPokerServer& server) {
                return server.RequestStartGame(players, 10, 30, potLimit, highLow,
                                               Random::Range(1, 8));
              });
        }
      }
    }
  });
}

}  // namespace
}  // namespace quenby
