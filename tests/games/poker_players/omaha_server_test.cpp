// What Omaha adds to hold'em's betting: the pot limit, the high-low split with its results, and
// its computers at the table.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "cards/card_text.h"
#include "games/poker_players/table_watch.h"
#include "support/app_test.h"

namespace quenby {
namespace {

using enum Stud5Action;
using Awaiting = ComputerPokerServer::Awaiting;
using Policy = std::function<void(OmahaPokerServer&, int seat)>;

constexpr int HUMAN = 0;

Decimal D(const char* text) {
  return Decimal::Parse(text).value();
}

// A table at which the test decides for every seat, unless it lets the computers play.
struct Table {
  Watch watch;
  OmahaWatcher watcher{watch};
  lab::WaitingTimer timer;
  Rigged<OmahaPokerServer> server{watcher, timer};
  Turns turns;

  explicit Table(unsigned seed = 18) {
    Random::Seed(seed);
    watch.Attach(server);
    watcher.Attach(server);
  }

  bool Start(int players, bool potLimit, bool highLow, const std::string& cards = "",
             Decimal bankroll = 5000) {
    UserController::GetInstance().SetBankRoll(bankroll);
    Random::ForceCards(Ids(cards));
    turns.clear();
    const bool started = server.RequestStartGame(players, 10, 30, potLimit, highLow, 3);
    if (started) watch.Begin();
    return started;
  }

  void Play(const Policy& policy) { PlayEverySeat<OmahaPokerServer>(server, turns, policy); }
};

void CheckOrCall(OmahaPokerServer& server, int seat) {
  if (!server.RequestCheck(seat) && !server.RequestCall(seat)) server.RequestAllIn(seat);
}

TEST(OmahaPokerServer, KeepsBetsAndRaisesWithinThePotUnderAPotLimit) {
  InOwnProcess([] {
    for (const bool potLimit : {true, false}) {
      Table table;
      ASSERT_TRUE(table.Start(3, potLimit, false));
      std::vector<Decimal> flopMaxima;
      table.Play([&](OmahaPokerServer& server, int seat) {
        const auto& offered = server.GetOfferedActions();
        const bool canCallAndRaise =
            std::ranges::count(offered, CALL) && std::ranges::count(offered, RAISE);
        if (canCallAndRaise) {
          EXPECT_EQ(std::ranges::count(offered, ALL_IN), potLimit ? 0 : 1);
        }
        if (server.GetCurrentRound() != TexasHoldemRound::FLOP) return CheckOrCall(server, seat);
        flopMaxima.push_back(server.GetRaiseBounds(seat).max);
        // The first to act bets 20; the others call it.
        if (!server.RequestBet(seat, 20)) CheckOrCall(server, seat);
      });
      // Each called 20 before the flop: a pot of 60. Then a bet of 20 makes bets of 20 and a
      // level of 20, and a call bets of 40.
      ASSERT_GE(flopMaxima.size(), 3u);
      if (potLimit) {
        EXPECT_EQ(flopMaxima[0], 60);
        EXPECT_EQ(flopMaxima[1], 60 + 20 + 20);
        EXPECT_EQ(flopMaxima[2], 60 + 40 + 20);
      } else {
        EXPECT_GT(flopMaxima[0], 4000);
      }
    }
  });
}

TEST(OmahaPokerServer, OffersAShortPlayerAllInUnderAPotLimit) {
  InOwnProcess([] {
    Table table;
    // The human, with 15 after the blinds, faces a raise to 60 before the flop.
    for (;;) {
      ASSERT_TRUE(table.Start(3, true, true, "", 35));
      if (table.server.GetBigBlindSeat() == HUMAN) break;
      table.Play([](OmahaPokerServer& server, int seat) { server.RequestFold(seat); });
    }
    table.Play([&](OmahaPokerServer& server, int seat) {
      if (seat != HUMAN) {
        if (!server.RequestRaise(seat, 60)) CheckOrCall(server, seat);
        return;
      }
      EXPECT_EQ(server.GetOfferedActions(), (Stud5Actions{FOLD, ALL_IN}));
      server.RequestAllIn(seat);
    });
    EXPECT_EQ(table.server.GetAwaiting(), Awaiting::Nothing);
    // Nor does a hand start that the bankroll cannot cover.
    EXPECT_FALSE(table.Start(3, true, true, "", 19));
  });
}

TEST(OmahaPokerServer, AsksThePlayerWithChipsPastTwoWhoAreAllIn) {
  InOwnProcess([] {
    // Seats 1 and 2 go all in for less than the others have; seat 3 still has to answer them.
    for (unsigned seed = 1; seed <= 4; ++seed) {
      Table table(seed);
      ASSERT_TRUE(table.Start(4, false, true));
      table.server.SetMoneyLeft(1, 500);
      table.server.SetMoneyLeft(2, 300);
      table.server.SetMoneyLeft(3, 5000);
      table.watch.Begin();
      std::vector<int> allIn;
      bool askedAfter = false;
      table.Play([&](OmahaPokerServer& server, int seat) {
        if (server.GetCurrentRound() == TexasHoldemRound::PRE_FLOP && (seat == 1 || seat == 2)) {
          ASSERT_TRUE(server.RequestAllIn(seat));
          ASSERT_EQ(server.GetPlayer(seat).moneyLeft, 0);
          allIn.push_back(seat);
          return;
        }
        askedAfter = askedAfter || (seat == 3 && allIn.size() == 2);
        CheckOrCall(server, seat);
      });
      EXPECT_EQ(allIn.size(), 2u);
      EXPECT_TRUE(askedAfter);
    }
  });
}

TEST(OmahaPokerServer, SplitsEachPotBetweenTheBestHighsAndTheBestLows) {
  InOwnProcess([] {
    // The human's A-2 makes the wheel and the best low; seat 1's queens fill up; seat 2 holds
    // another A-2 in some cases.
    const char* board = "3h 4h 5c Qs 5d";
    const struct {
      const char* cards;  // each seat's four, then the board
      bool highLow;
      // Each result: the winner, what he was paid, and which half.
      std::vector<std::tuple<int, const char*, int>> results;
    } cases[] = {
        {"As 2s Kc Kd  Qh Qd Jh Jc  Kh Tc Ts 9s", true, {{1, "61.5", 0}, {0, "61.5", 1}}},
        {"As 2s Kc Kd  Qh Qd Jh Jc  Kh Tc Ts 9s", false, {{1, "123", 0}}},
        // Equal lows share the low half.
        {"As 2s Kc Kd  Qh Qd Jh Jc  Ah 2h Ts 9s",
         true,
         {{1, "61.5", 0}, {0, "30.75", 1}, {2, "30.75", 1}}},
        // Both halves to one player: two results, the high one first.
        {"As 2s Kc Kd  Jh Jd Th Tc  Kh Tc Ts 9s", true, {{0, "61.5", 0}, {0, "61.5", 1}}},
    };
    for (const auto& c : cases) {
      Table table;
      ASSERT_TRUE(table.Start(3, false, c.highLow, std::string(c.cards) + " " + board));
      // Everyone calls 20 before the flop and 21 on it: a pot of 123.
      table.Play([](OmahaPokerServer& server, int seat) {
        if (server.GetCurrentRound() == TexasHoldemRound::FLOP && server.RequestBet(seat, 21)) {
          return;
        }
        CheckOrCall(server, seat);
      });
      const std::vector<Stud5Pot>& results = table.watcher.Results();
      ASSERT_EQ(results.size(), c.results.size()) << c.cards;
      for (size_t i = 0; i < results.size(); ++i) {
        const auto& [winner, paid, part] = c.results[i];
        EXPECT_EQ(results[i].winPlayerID, winner) << c.cards << " #" << i;
        EXPECT_EQ(results[i].GetWinPlayer().stack, D(paid)) << c.cards << " #" << i;
        EXPECT_EQ(results[i].part, part) << c.cards << " #" << i;
      }
      if (c.highLow) {
        EXPECT_EQ(table.server.GetLowHand(HUMAN).HandRankLow(), 54321);
        EXPECT_EQ(table.server.GetLowHand(1).HandRankLow(), OmahaHandRanker::NO_LOW);
      }
      // The next hand drops the computers' fractions, and gives one short of 50 stakes a fresh
      // stack of 50 to 143.
      table.server.SetMoneyLeft(2, 300);
      ASSERT_TRUE(table.Start(3, false, c.highLow));
      for (int seat = 1; seat < 3; ++seat) {
        const Decimal stack = table.server.GetPlayer(seat).moneyLeft + table.server.GetBetOf(seat);
        EXPECT_EQ(stack, stack.Round(0)) << c.cards;
      }
      const Decimal fresh = table.server.GetPlayer(2).moneyLeft + table.server.GetBetOf(2);
      EXPECT_GE(fresh, 500);
      EXPECT_LE(fresh, 1430);
    }
  });
}

// The pots are paid a frame each, and the results come pot by pot, each pot's high before its low:
// a winner who has no record of that half yet is added where his pot comes, and one who has is
// paid into it.
TEST(OmahaPokerServer, PaysAPotAFrameAndListsTheResultsPotByPotHighBeforeLow) {
  InOwnProcess([] {
    // Seat 2's quad fives take the high of the first pot alone, for which he had chips; seat 1's
    // queens full take the second's; the human's wheel takes both lows.
    Table table;
    ASSERT_TRUE(
        table.Start(3, false, true, "As 2s Kc Kd  Qh Qd Jh Jc  5h 5s 9c 9d  3h 4h 5c Qs 5d"));
    table.server.SetMoneyLeft(2, 20 - table.server.GetBetOf(2));
    table.watch.Begin();
    // All in for 20 before the flop: a pot of 60. The other two bet 21 each on the flop.
    OmahaPokerServer& server = table.server;
    while (server.GetAwaiting() != Awaiting::EndGame) {
      ASSERT_NE(server.GetAwaiting(), Awaiting::Nothing);
      if (server.GetAwaiting() != Awaiting::Action) {
        server.Continue();
      } else if (server.GetCurrentRound() != TexasHoldemRound::FLOP ||
                 !server.RequestBet(server.GetCurrentTurnIndex(), 21)) {
        CheckOrCall(server, server.GetCurrentTurnIndex());
      }
    }
    // Each pot is paid on a frame of its own before the wins are told.
    int frames = 0;
    server.Continue();
    for (; server.GetAwaiting() == Awaiting::Ranking && frames < 10; ++frames) {
      EXPECT_TRUE(table.watcher.Results().empty());
      server.Continue();
    }
    EXPECT_EQ(frames, 2);
    ASSERT_EQ(server.GetAwaiting(), Awaiting::Nothing);
    const std::vector<std::tuple<int, const char*, int>> expected{
        {2, "30", 0}, {0, "51", 1}, {1, "21", 0}};
    const std::vector<Stud5Pot>& results = table.watcher.Results();
    ASSERT_EQ(results.size(), expected.size());
    for (size_t i = 0; i < results.size(); ++i) {
      const auto& [winner, paid, part] = expected[i];
      EXPECT_EQ(results[i].winPlayerID, winner) << "#" << i;
      EXPECT_EQ(results[i].GetWinPlayer().stack, D(paid)) << "#" << i;
      EXPECT_EQ(results[i].part, part) << "#" << i;
    }
  });
}

// Hands are valued a step a frame, three combinations a step: a street opens once the human's hand
// is valued with it (4 frames on the flop, 10 on the turn, 22 on the river), a computer decides
// once it has valued its own hand and its opponent's on the whole board (44), and the showdown
// values the hands still in one after another in seat order (22 each) before they are shown.
TEST(OmahaPokerServer, ValuesHandsFrameByFrame) {
  InOwnProcess([] {
    const char* holes[] = {"As 2s Kc Kd", "Qh Qd Jh Jc", "Kh Tc Ts 9s", "6c 7c 8h 8d"};
    const char* board = "3h 4h 5c Qs 5d";
    Table table;
    ASSERT_TRUE(table.Start(
        4, false, true,
        std::string(holes[0]) + " " + holes[1] + " " + holes[2] + " " + holes[3] + " " + board));
    OmahaPokerServer& server = table.server;
    const auto valued = [&] {
      std::vector<int> seats;
      for (const Stud5Player& player : server.GetListPlayer()) {
        if (player.hand.GetListCardID().size() == 5) seats.push_back(player.id);
      }
      return seats;
    };
    std::vector<std::pair<TexasHoldemRound, int>> streets;
    std::set<int> computerTurns;
    std::vector<std::pair<int, std::vector<int>>> showdown;
    int settlement = 0;
    std::vector<int> lastValued;
    for (int step = 0; step < 20000 && server.GetAwaiting() != Awaiting::Nothing; ++step) {
      if (server.GetAwaiting() == Awaiting::Ranking) {
        const TexasHoldemRound round = server.GetCurrentRound();
        int frames = 0;
        while (server.GetAwaiting() == Awaiting::Ranking && frames < 500) {
          server.Continue();
          ++frames;
          if (valued() != lastValued) showdown.emplace_back(frames, lastValued = valued());
        }
        if (server.GetAwaiting() == Awaiting::Action) {
          computerTurns.insert(frames);
        } else if (server.GetAwaiting() == Awaiting::NextTurn) {
          streets.emplace_back(round, frames);
        } else if (server.GetAwaiting() == Awaiting::Nothing) {
          settlement = frames;
        } else {
          EXPECT_EQ(server.GetAwaiting(), Awaiting::EndGame);
          EXPECT_TRUE(table.watcher.Results().empty()) << "shown down before the last was valued";
        }
      } else if (server.GetAwaiting() != Awaiting::Action) {
        server.Continue();
      } else if (const int seat = server.GetCurrentTurnIndex();
                 seat != 2 || !server.RequestFold(seat)) {
        CheckOrCall(server, seat);
      }
    }
    using enum TexasHoldemRound;
    EXPECT_EQ(streets,
              (std::vector<std::pair<TexasHoldemRound, int>>{{FLOP, 4}, {TURN, 10}, {RIVER, 22}}));
    EXPECT_EQ(computerTurns, (std::set<int>{44}));
    EXPECT_EQ(showdown, (std::vector<std::pair<int, std::vector<int>>>{
                            {22, {0}}, {44, {0, 1}}, {66, {0, 1, 3}}}));
    EXPECT_EQ(settlement, 1) << "the one pot is paid on a frame of its own";
    ASSERT_FALSE(table.watcher.Results().empty());
    // The hands valued so are those that a valuation at once gives.
    for (const int seat : {0, 1, 3}) {
      const OmahaHandRanker::OmahaHand atOnce =
          OmahaHandRanker::Rank(Ids(holes[seat]), Ids(board), true);
      EXPECT_EQ(server.GetPlayer(seat).hand.GetListCardID(), atOnce.high.GetListCardID());
      EXPECT_EQ(server.GetLowHand(seat).GetListCardID(), atOnce.low.GetListCardID());
    }
  });
}

// A reckless computer looks at no cards and acts on the frame after its turn comes, and so does
// one reckless only before the turn, until the turn; one that values the hands acts once they are
// valued.
TEST(OmahaPokerServer, ARecklessComputerActsAFrameAfterItsTurnComes) {
  InOwnProcess([] {
    Table table;
    ASSERT_TRUE(table.Start(4, false, false));
    OmahaPokerServer& server = table.server;
    table.server.SetCharacter(1, Stud5AiCharacterType::Reckless, 0);
    table.server.SetCharacter(2, Stud5AiCharacterType::Smart, 50);
    table.server.SetCharacter(3, Stud5AiCharacterType::RecklessOnlyCurrentRound, 0);
    // The first turn was taken up before the characters were set.
    bool drawnFirst = server.GetCurrentTurnIndex() != HUMAN;
    // By seat, and for the third seat by whether the turn has come.
    std::map<int, std::set<int>> framesBySeat;
    for (int step = 0; step < 20000 && server.GetAwaiting() != Awaiting::Nothing; ++step) {
      if (server.GetAwaiting() == Awaiting::Ranking) {
        int seat = server.GetCurrentTurnIndex();
        if (seat == 3 && server.GetCurrentRound() >= TexasHoldemRound::TURN) seat = 30;
        int frames = 0;
        while (server.GetAwaiting() == Awaiting::Ranking && frames < 500) {
          server.Continue();
          ++frames;
        }
        if (server.GetAwaiting() == Awaiting::Action && !std::exchange(drawnFirst, false)) {
          framesBySeat[seat].insert(frames);
        }
      } else if (server.GetAwaiting() != Awaiting::Action) {
        server.Continue();
      } else if (server.GetCurrentTurnIndex() == HUMAN) {
        CheckOrCall(server, HUMAN);
      } else if (!table.timer.Fire()) {
        // A computer's move waits out its think time.
        ADD_FAILURE() << "seat " << server.GetCurrentTurnIndex() << " has no move coming";
        break;
      }
    }
    EXPECT_EQ(framesBySeat[1], (std::set<int>{1}));
    EXPECT_EQ(framesBySeat[2], (std::set<int>{44}));
    EXPECT_EQ(framesBySeat[3], (std::set<int>{1})) << "it ranked before the turn";
    EXPECT_EQ(framesBySeat[30], (std::set<int>{44})) << "from the turn it ranks";
  });
}

TEST(OmahaPokerServer, EndsTheHandWhenAllFoldToTheBigBlind) {
  InOwnProcess([] {
    Table table;
    for (int hand = 0; hand < 4; ++hand) {
      ASSERT_TRUE(table.Start(5, hand % 2 == 0, true));
      const int bb = table.server.GetBigBlindSeat();
      table.Play([](OmahaPokerServer& server, int seat) { server.RequestFold(seat); });
      EXPECT_TRUE(std::ranges::none_of(table.turns, [&](const auto& t) { return t.first == bb; }));
      ASSERT_EQ(table.watcher.Results().size(), 1u);
      EXPECT_EQ(table.watcher.Results()[0].winPlayerID, bb);
    }
  });
}

// The first button falls on every seat alike: at two players the human holds it half the time.
TEST(OmahaPokerServer, GivesTheFirstButtonToEverySeatAlike) {
  InOwnProcess([] {
    constexpr int TABLES = 600;
    int human = 0;
    for (unsigned seed = 1; seed <= TABLES; ++seed) {
      Table table(seed);
      ASSERT_TRUE(table.Start(2, true, true));
      human += table.server.GetDealerSeat() == HUMAN ? 1 : 0;
    }
    // Two chances in three for seat 0 would be 400.
    EXPECT_NEAR(human, TABLES / 2, 45);
  });
}

// The button moves on a seat each hand, and back to seat 0 when that seat is no longer at the
// table.
TEST(OmahaPokerServer, MovesTheButtonBackToTheFirstSeatPastASmallerTable) {
  InOwnProcess([] {
    Table table;
    const auto fold = [](OmahaPokerServer& server, int seat) { server.RequestFold(seat); };
    ASSERT_TRUE(table.Start(7, true, true));
    while (table.server.GetDealerSeat() != 4) {
      table.Play(fold);
      const int before = table.server.GetDealerSeat();
      ASSERT_TRUE(table.Start(7, true, true));
      ASSERT_EQ(table.server.GetDealerSeat(), (before + 1) % 7);
    }
    table.Play(fold);
    ASSERT_TRUE(table.Start(3, true, true));
    EXPECT_EQ(table.server.GetDealerSeat(), 0);
  });
}

// A computer's money, where it is drawn anew, is drawn just before his cards: a short stack at one
// seat changes nothing that an earlier seat is dealt.
TEST(OmahaPokerServer, DrawsEachComputersMoneyJustBeforeHisCards) {
  InOwnProcess([] {
    const auto dealt = [](Decimal secondComputersMoney) {
      Table table;
      EXPECT_TRUE(table.Start(3, false, false));
      table.Play([](OmahaPokerServer& server, int seat) { server.RequestFold(seat); });
      table.server.SetMoneyLeft(1, 5000);
      table.server.SetMoneyLeft(2, secondComputersMoney);
      Random::Seed(7);
      EXPECT_TRUE(table.Start(3, false, false));
      return std::pair(table.server.GetPlayer(1).hand.GetListCardID(),
                       table.server.GetPlayer(2).hand.GetListCardID());
    };
    // The stake is 10: below 500 a computer is given new money.
    const auto kept = dealt(5000), drawn = dealt(100);
    EXPECT_EQ(kept.first, drawn.first);
    EXPECT_NE(kept.second, drawn.second);
  });
}

// Plays a hand with the computers deciding and the human by `human`; `computerTurn` sees each
// computer's think time and then its action.
void PlayWithComputers(Table& table, const Policy& human,
                       const std::function<void(int seat, double seconds)>& computerTurn) {
  OmahaPokerServer& server = table.server;
  for (int step = 0; step < 20000 && server.GetAwaiting() != Awaiting::Nothing; ++step) {
    if (server.GetAwaiting() != Awaiting::Action) {
      server.Continue();
      continue;
    }
    const int seat = server.GetCurrentTurnIndex();
    if (seat == HUMAN) {
      human(server, seat);
      continue;
    }
    ASSERT_TRUE(table.timer.IsRealtime());
    const double seconds = table.timer.Seconds();
    ASSERT_TRUE(table.timer.Fire());
    computerTurn(seat, seconds);
  }
  ASSERT_EQ(server.GetAwaiting(), Awaiting::Nothing);
}

TEST(OmahaPokerServer, LetsItsComputersCallAFractionExactlyAndHurryOnceTheHumanIsOut) {
  InOwnProcess([] {
    // The human goes all in for a stack with a fraction, as split pots leave them.
    Table table(5);
    int fractionalCalls = 0;
    for (int hand = 0; hand < 40; ++hand) {
      ASSERT_TRUE(table.Start(4, hand % 2 == 0, true, "", D("120.5")));
      PlayWithComputers(
          table,
          [](OmahaPokerServer& server, int seat) {
            if (!server.RequestAllIn(seat)) CheckOrCall(server, seat);
          },
          [&](int seat, double) {
            const OmahaPokerServer& server = table.server;
            if (server.GetPlayer(seat).lastAction != CALL) return;
            EXPECT_EQ(server.GetBetOf(seat), server.GetCurrentRaise());
            fractionalCalls += server.GetCurrentRaise() != server.GetCurrentRaise().Round(0);
          });
    }
    EXPECT_GT(fractionalCalls, 0);

    int hurried = 0;
    for (int hand = 0; hand < 10; ++hand) {
      ASSERT_TRUE(table.Start(7, true, true));
      PlayWithComputers(
          table,
          [&](OmahaPokerServer& server, int seat) {
            if (!server.RequestFold(seat)) server.RequestCheck(seat);
          },
          [&](int, double seconds) {
            if (!table.server.GetPlayer(HUMAN).HasFolded()) return;
            EXPECT_DOUBLE_EQ(seconds, 0.15);
            ++hurried;
          });
    }
    EXPECT_GT(hurried, 10);
  });
}

TEST(OmahaPokerServer, StopsTheHumansTimeOutWhenHeActs) {
  InOwnProcess([] {
    Table table;
    ASSERT_TRUE(table.Start(2, true, true));
    OmahaPokerServer& server = table.server;
    while (server.GetAwaiting() != Awaiting::Action || server.GetCurrentTurnIndex() != HUMAN) {
      if (server.GetAwaiting() == Awaiting::Action) {
        CheckOrCall(server, server.GetCurrentTurnIndex());
      } else {
        server.Continue();
      }
    }
    ASSERT_TRUE(table.timer.IsRunning());
    ASSERT_FALSE(table.timer.IsRealtime());
    CheckOrCall(server, HUMAN);
    EXPECT_FALSE(table.timer.Fire()) << "the time-out outlived the action";
    EXPECT_FALSE(table.server.GetPlayer(HUMAN).HasFolded());
  });
}

// The acting computer rolls its own sticker once for each other computer, each showing only by
// chance, and then once more for sure: the bubble ends on its sticker either way.
TEST(OmahaPokerServer, RollsTheActorsStickerForEachOtherComputerBeforeTheSureOne) {
  InOwnProcess([] {
    EmoticonsShown<TexasHoldemServer::Client> shown;
    lab::WaitingTimer timer;
    OmahaPokerServer server{shown, timer};
    UserController::GetInstance().SetBankRoll(1000);
    ASSERT_TRUE(server.RequestStartGame(5, 10, 30, true, false, 3));
    int shownByChance = 0;
    for (int round = 0; round < 40; ++round) {
      shown.emoticons.clear();
      server.RequestEmoticonPosComAction(2, RAISE);
      ASSERT_EQ(shown.emoticons.size(), 4u);
      for (const auto& [seat, type] : shown.emoticons) {
        EXPECT_EQ(seat, 2);
        EXPECT_TRUE(type == EmoticonType::RAISE || type == EmoticonType::NONE);
      }
      EXPECT_EQ(shown.emoticons.back().second, EmoticonType::RAISE);
      shownByChance += static_cast<int>(std::ranges::count(
          shown.emoticons.begin(), shown.emoticons.end() - 1, std::pair{2, EmoticonType::RAISE}));
    }
    // Three rolls of 60 in a hundred, forty times.
    EXPECT_GT(shownByChance, 40);
    EXPECT_LT(shownByChance, 100);
  });
}

}  // namespace
}  // namespace quenby
