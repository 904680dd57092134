#include "games/simple/war/poker_war_server.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "app/wallet/user_controller.h"
#include "cards/card_text.h"
#include "engine/core/random.h"
#include "lab/player.h"
#include "launch/launch.h"
#include "support/app_test.h"

namespace quenby {
namespace {

using enum PokerWarBettingPhase;

const std::vector<std::string> STAND{"stand"};
const std::vector<std::string> RAISE{"raise"};

TEST(PokerWarServer, SettlesTheWagerAndPerfectMatch) {
  // The player's card, the dealer's two, then the card of a trade.
  const struct {
    int perfectMatch;
    const char* cards;
    std::vector<std::string> play;
    int net;  // on an ante of 10
  } cases[] = {
      {0, "Ks Qd 5h", STAND, 10},  // the dealer plays his better card
      {0, "Ks Qd 5h", RAISE, 20},
      {0, "Qs 5d Qh", RAISE, 0},  // equal ranks push every stake
      {0, "2s Qd 5h", STAND, -10},
      {0, "2s Qd 5h", RAISE, -20},
      {0, "2s Qd 5h Ks", {"trade", "stand"}, 10},  // the trade price comes back on a win
      {0, "2s Qd 5h Ks", {"trade", "raise"}, 20},
      {0, "2s Qd 5h Qs", {"trade", "raise"}, 0},
      {0, "2s Qd 5h 3s", {"trade", "raise"}, -30},
      {0, "2s Qd 5h 3s", {"trade", "stand"}, -20},
      {5, "9h 9h 9h", STAND, 500},  // the very card twice, on a push
      {5, "9h 9h 9s", STAND, 150},
      {5, "9h 9h 4c", STAND, 50 + 0},
      {5, "9h 9s 4c", STAND, 15},
      {5, "9h 4s 4c", STAND, 10 - 5},
      {5, "2s 9h 9s 9d", {"trade", "stand"}, 150},  // judged on the card of the trade
  };
  for (const auto& [perfectMatch, cards, play, net] : cases) {
    const lab::Plan plan{.scene = "PokerWar",
                         .stakes = {{"ante", 10}, {"perfectmatch", perfectMatch}},
                         .play = play};
    EXPECT_EQ(lab::PlayRound(plan, Ids(cards)), net) << cards;
  }
  const lab::Plan twice{.scene = "PokerWar", .stakes = {{"ante", 10}}, .play = {"trade", "trade"}};
  EXPECT_THROW(lab::PlayRound(twice, Ids("2s Qd 5h 3s 4s")), UsageError);
}

class Table : public PokerWarServer::Client {
 public:
  Sequence HandleEndGame(PokerWarShowdown result) override {
    showdown = result;
    return {};
  }

  PokerWarServer server{*this};
  std::optional<PokerWarShowdown> showdown;
};

TEST(PokerWarServer, TestsEveryStakeAgainstTheBankroll) {
  InOwnProcess([] {
    UserController& wallet = UserController::GetInstance();
    wallet.SetBankRoll(100);
    Table table;
    table.server.RequestStartGame({{Ante, 50}, {PerfectMatch, 450}});
    EXPECT_FALSE(table.server.GetRound().IsOpen());

    // 40 left: short of the two antes of a trade and of the raise.
    Random::ForceCards(Ids("3s 5d 5h Ks"));
    table.server.RequestStartGame({{Ante, 60}});
    EXPECT_FALSE(table.server.RequestTrade());
    EXPECT_FALSE(table.server.RequestEndGame(PokerWarAction::Raise));
    EXPECT_EQ(table.server.GetCurrentRound(), 1);
    EXPECT_EQ(wallet.BankRoll(), 40);
    EXPECT_TRUE(table.server.RequestEndGame(PokerWarAction::Stand));
    EXPECT_EQ(wallet.BankRoll(), 40);
    // Of a dealer's pair, the second card is the one he plays.
    EXPECT_EQ(table.showdown->dealerChosenCardID, Ids("5h")[0]);
  });
}

TEST(PokerWarServer, ReplacesTheShoeOnlyOnceItIsLow) {
  InOwnProcess([] {
    UserController::GetInstance().SetBankRoll(1'000'000);
    Table table;
    // Three cards a round from 312: 102 are left after 70 rounds.
    for (int round = 0; round < 70; ++round) {
      table.server.RequestStartGame({{Ante, 1}});
      table.server.RequestEndGame(PokerWarAction::Stand);
    }
    EXPECT_EQ(table.server.GetShoeCount(), 102);
    table.server.RequestStartGame({{Ante, 1}});
    EXPECT_TRUE(table.server.RequestTrade());
    table.server.RequestEndGame(PokerWarAction::Stand);
    EXPECT_EQ(table.server.GetShoeCount(), 98);  // dealt from 102 and a trade
    table.server.RequestStartGame({{Ante, 1}});
    EXPECT_EQ(table.server.GetShoeCount(), 309);
  });
}

// Counted over the ranks of a fresh six-deck shoe: the main wager standing on everything, or
// trading on 2 to 5 and raising on a jack or better.
double MainReturn(bool isTrading) {
  constexpr int EACH = 24;
  const auto chance = [](int rank, std::initializer_list<int> taken, int cards) {
    return (EACH - std::ranges::count(taken, rank)) * 1.0 / cards;
  };
  const auto net = [](int user, int dealer, bool isRaise, bool isTrade) {
    if (user > dealer) return isRaise ? 2 : 1;
    if (user == dealer) return 0;
    return -1 - isRaise - isTrade;
  };
  double total = 0;
  for (int user = 2; user <= 14; ++user) {
    for (int first = 2; first <= 14; ++first) {
      for (int second = 2; second <= 14; ++second) {
        const double dealt =
            chance(user, {}, 312) * chance(first, {user}, 311) * chance(second, {user, first}, 310);
        const int dealer = std::max(first, second);
        if (!isTrading || user > 5) {
          total += dealt * net(user, dealer, isTrading && user >= 11, false);
          continue;
        }
        for (int traded = 2; traded <= 14; ++traded) {
          total += dealt * chance(traded, {user, first, second}, 309) *
                   net(traded, dealer, traded >= 11, true);
        }
      }
    }
  }
  return total;
}

// Of the dealer's two cards from the 311 left: 5 of the player's very card and 18 more of his rank.
double PerfectMatchReturn() {
  const double pairs = 311.0 * 310;
  const double bothPerfect = 5 * 4, both = 23 * 22 - bothPerfect;
  const double onePerfect = 2 * 5 * 288, one = 2 * 18 * 288;
  return (bothPerfect * 101 + both * 31 + onePerfect * 11 + one * 4) / pairs;
}

TEST(PokerWarServer, ReturnsWhatWasCountedExactly) {
  EXPECT_NEAR(MainReturn(true), -0.156824, 5e-7);
  EXPECT_NEAR(PerfectMatchReturn(), 0.935982, 5e-7);

  const lab::Plan trading{.scene = "PokerWar", .stakes = {{"ante", 1}}, .play = {"trade5"}};
  const lab::Odds odds = lab::MeasureOdds(trading, 200'000);
  EXPECT_NEAR(odds.mean, MainReturn(true), 4.5 * odds.standardError);

  const lab::Plan matching{
      .scene = "PokerWar", .stakes = {{"ante", 1}, {"perfectmatch", 1}}, .play = STAND};
  const lab::Odds matchOdds = lab::MeasureOdds(matching, 200'000);
  EXPECT_NEAR(matchOdds.mean, MainReturn(false) + PerfectMatchReturn() - 1,
              4.5 * matchOdds.standardError);
}

}  // namespace
}  // namespace quenby
