// What hold'em adds to the betting: the button and the blinds, the big blind's option, the raise
// cap, and pots split among equal hands.
#include <gtest/gtest.h>

#include <algorithm>

#include "cards/card_text.h"
#include "games/poker_players/table_watch.h"
#include "support/app_test.h"

namespace quenby {
namespace {

using enum Stud5Action;
using Awaiting = ComputerPokerServer::Awaiting;
using Policy = std::function<void(TexasHoldemServer&, int seat)>;

constexpr int HUMAN = 0;

// A table at which the test decides for every seat.
struct Table {
  Watch watch;
  HoldemWatcher watcher{watch};
  lab::WaitingTimer timer;
  TexasHoldemServer server{watcher, timer};
  Turns turns;

  Table() {
    Random::Seed(17);
    watch.Attach(server);
  }

  bool Start(int players, int stake = 10, int maxRaise = 3, const std::string& cards = "",
             Decimal bankroll = 5000) {
    UserController::GetInstance().SetBankRoll(bankroll);
    Random::ForceCards(Ids(cards));
    turns.clear();
    const bool started = server.RequestStartGame(players, stake, 30, 0, maxRaise);
    if (started) watch.Begin();
    return started;
  }

  void Play(const Policy& policy) { PlayEverySeat<TexasHoldemServer>(server, turns, policy); }
};

void CheckOrCall(TexasHoldemServer& server, int seat) {
  if (!server.RequestCheck(seat) && !server.RequestCall(seat)) server.RequestAllIn(seat);
}

TEST(TexasHoldemServer, MovesTheButtonAndPlacesTheBlinds) {
  InOwnProcess([] {
    Table table;
    for (const int players : {2, 3, 6, 7}) {
      int dealer = -1;
      for (int hand = 0; hand < 2 * players; ++hand) {
        ASSERT_TRUE(table.Start(players));
        const TexasHoldemServer& server = table.server;
        if (dealer >= 0) {
          EXPECT_EQ(server.GetDealerSeat(), (dealer + 1) % players);
        }
        dealer = server.GetDealerSeat();
        const int sb = players == 2 ? 1 - dealer : (dealer + 1) % players;
        const int bb = players == 2 ? dealer : (dealer + 2) % players;
        EXPECT_EQ(server.GetSmallBlindSeat(), sb);
        EXPECT_EQ(server.GetBigBlindSeat(), bb);
        EXPECT_EQ(server.GetBetOf(sb), 10);
        EXPECT_EQ(server.GetBetOf(bb), 20);
        table.Play(CheckOrCall);
        // The seat after the big blind opens; after the flop the seat after the button.
        ASSERT_FALSE(table.turns.empty());
        EXPECT_EQ(table.turns.front().first, (bb + 1) % players);
        const auto flop = std::ranges::find_if(
            table.turns, [](const auto& turn) { return std::ranges::count(turn.second, BET) > 0; });
        ASSERT_NE(flop, table.turns.end());
        EXPECT_EQ(flop->first, (dealer + 1) % players);
        for (auto turn = table.turns.begin(); turn != flop; ++turn) {
          EXPECT_EQ(std::ranges::count(turn->second, BET), 0) << "a bet before the flop";
        }
      }
    }
  });
}

TEST(TexasHoldemServer, OffersTheBigBlindHisOptionOnlyWhenAllHaveCalled) {
  InOwnProcess([] {
    Table table;
    ASSERT_TRUE(table.Start(4));
    table.Play(CheckOrCall);
    const int bb = table.server.GetBigBlindSeat();
    ASSERT_GE(table.turns.size(), 4u);
    EXPECT_EQ(table.turns[3], (std::pair<int, Stud5Actions>{bb, {CHECK, RAISE}}));

    // The small blind folds instead: no check for the big blind.
    ASSERT_TRUE(table.Start(4));
    const int sb = table.server.GetSmallBlindSeat();
    table.Play([&](TexasHoldemServer& server, int seat) {
      if (seat == sb && server.GetCurrentRound() == TexasHoldemRound::PRE_FLOP) {
        server.RequestFold(seat);
      } else {
        CheckOrCall(server, seat);
      }
    });
    const int bigBlind = table.server.GetBigBlindSeat();
    ASSERT_GE(table.turns.size(), 4u);
    EXPECT_EQ(table.turns[3].first, bigBlind);
    EXPECT_EQ(table.turns[3].second, (Stud5Actions{FOLD, CALL, RAISE, ALL_IN}));

    // A big blind too short for the least raise, 30, with his blind of 20 and 5 more, may check or
    // go all in.
    do {
      ASSERT_TRUE(table.Start(3, 10, 3, "", 25));
      if (table.server.GetBigBlindSeat() != HUMAN) {
        table.Play([](TexasHoldemServer& server, int seat) { server.RequestFold(seat); });
      }
    } while (table.server.GetAwaiting() == Awaiting::Nothing);
    table.Play(CheckOrCall);
    const auto option = std::ranges::find(table.turns, HUMAN, &std::pair<int, Stud5Actions>::first);
    ASSERT_NE(option, table.turns.end());
    EXPECT_EQ(option->second, (Stud5Actions{CHECK, ALL_IN}));
  });
}

TEST(TexasHoldemServer, EndsTheHandWhenAllFoldToTheBigBlind) {
  InOwnProcess([] {
    Table table;
    for (int hand = 0; hand < 4; ++hand) {
      ASSERT_TRUE(table.Start(4));
      const int bb = table.server.GetBigBlindSeat();
      table.Play([](TexasHoldemServer& server, int seat) { server.RequestFold(seat); });
      EXPECT_TRUE(std::ranges::none_of(table.turns, [&](const auto& t) { return t.first == bb; }));
      EXPECT_EQ(table.server.GetListPot().size(), 1u);
      EXPECT_EQ(table.server.GetListPot()[0].winPlayerID, bb);
      EXPECT_FALSE(table.server.GetPlayer(bb).HasFolded());
    }
  });
}

TEST(TexasHoldemServer, CapsRaisesBeforeTheRiver) {
  InOwnProcess([] {
    Table table;
    ASSERT_TRUE(table.Start(2, 10, 3));
    // Raise at every chance by the least, so that the stacks last to the river.
    table.Play([](TexasHoldemServer& server, int seat) {
      if (!server.RequestRaise(seat, 0) && !server.RequestBet(seat, 0)) CheckOrCall(server, seat);
    });
    std::map<TexasHoldemRound, int> raises;
    int street = 0;
    for (size_t i = 0; i < table.turns.size(); ++i) {
      if (std::ranges::count(table.turns[i].second, BET)) ++street;
      raises[static_cast<TexasHoldemRound>(street)] +=
          std::ranges::count(table.turns[i].second, RAISE) > 0;
    }
    EXPECT_EQ(raises[TexasHoldemRound::FLOP], 3);
    EXPECT_GT(raises[TexasHoldemRound::RIVER], 3) << "the river is not capped";
  });
}

TEST(TexasHoldemServer, KeepsTheButtonWithinASmallerTable) {
  InOwnProcess([] {
    Table table;
    do {
      ASSERT_TRUE(table.Start(7));
      table.Play([](TexasHoldemServer& server, int seat) { server.RequestFold(seat); });
    } while (table.server.GetDealerSeat() != 6);
    // The seat after the last button is gone, so it comes back to the first.
    ASSERT_TRUE(table.Start(4));
    EXPECT_EQ(table.server.GetDealerSeat(), 0);
    EXPECT_EQ(table.server.GetSmallBlindSeat(), 1);
    EXPECT_EQ(table.server.GetBigBlindSeat(), 2);
    // The dropped seats come back as new players with fresh stacks.
    EXPECT_EQ(table.server.GetListPlayer().size(), 4u);
  });
}

TEST(TexasHoldemServer, SeatsNamedComputersWithTwoToFiveHundredStakesAndRefillsByTheStake) {
  InOwnProcess([] {
    Table table;
    ASSERT_TRUE(table.Start(7, 10));
    const std::vector<std::string> names{"",      "Presley", "Harley", "Miley",
                                         "Riley", "Ashley",  "Windy"};
    for (const Stud5Player& player : table.server.GetListPlayer()) {
      EXPECT_EQ(player.name, names.at(player.id));
      if (player.id == HUMAN) continue;
      // Blinds come off the stack as they are posted.
      const Decimal stack = player.moneyLeft + table.server.GetBetOf(player.id);
      EXPECT_GE(stack, 2000) << player.id;
      EXPECT_LE(stack, 4990) << player.id;
    }
    table.Play([](TexasHoldemServer& server, int seat) { server.RequestFold(seat); });
    // Below one stake the advert pays 2,000, else a hundred stakes, and the advert's own on top.
    const std::pair<int, int> refills[] = {{0, 5109}, {-2, 5109}, {1, 3209}, {19, 5009}};
    for (const auto& [target, chips] : refills) {
      UserController::GetInstance().SetBankRoll(100);
      table.server.RequestGetMoneyAfterWatchAds(target);
      EXPECT_EQ(UserController::GetInstance().BankRoll(), 100 + chips) << target;
    }
  });
}

TEST(TexasHoldemServer, SplitsEqualHandsExactlyAndBreaksTiesByKickers) {
  InOwnProcess([] {
    const struct {
      const char* cards;  // the human's two, each computer's two, the board
      int stake;
      bool smallBlindFolds;
      std::vector<int> winners;
      const char* share;
    } cases[] = {
        // A royal flush on the board: everyone still in plays it.
        {"2c 3d  4c 5d  6h 7c  As Ks Qs Js Ts", 5, true, {}, "12.5"},
        {"2c 3d  4c 5d  6h 7c  As Ks Qs Js Ts", 10, false, {0, 1, 2}, "20"},
        // Aces with a king beat aces with a jack.
        {"Kc 4d  Jd 6c  9h 7s  Ah 8c 5d 3s Qc", 10, false, {0}, "60"},
        {"Jc 4d  Kd 6c  9h 7s  Ah 8c 5d 3s Qc", 10, false, {1}, "60"},
    };
    for (const auto& c : cases) {
      Table table;
      // Seat 0 is the dealer of a three-seat table once every third hand; find that hand.
      int sb = -1;
      for (int hand = 0; hand < 3; ++hand) {
        ASSERT_TRUE(table.Start(3, c.stake, 3, c.cards));
        if (table.server.GetDealerSeat() == 0) break;
        table.Play([](TexasHoldemServer& server, int seat) { server.RequestFold(seat); });
      }
      ASSERT_EQ(table.server.GetDealerSeat(), 0);
      sb = table.server.GetSmallBlindSeat();
      table.Play([&](TexasHoldemServer& server, int seat) {
        if (c.smallBlindFolds && seat == sb) return (void)server.RequestFold(seat);
        CheckOrCall(server, seat);
      });
      std::vector<int> winners = c.winners;
      if (winners.empty()) {
        for (int seat = 0; seat < 3; ++seat) {
          if (seat != sb) winners.push_back(seat);
        }
      }
      const std::vector<Stud5Pot>& wins = table.server.GetListPot();
      ASSERT_EQ(wins.size(), winners.size()) << c.cards;
      for (size_t i = 0; i < wins.size(); ++i) {
        EXPECT_EQ(wins[i].winPlayerID, winners[i]) << c.cards;
        EXPECT_EQ(wins[i].GetWinPlayer().stack, Decimal::Parse(c.share).value()) << c.cards;
      }
    }
  });
}

}  // namespace
}  // namespace quenby
