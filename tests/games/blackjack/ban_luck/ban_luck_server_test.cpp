/*
 * Checks a Ban Luck table at which the player is the banker and five seats bet against him.
 * Scripted rounds go through lab::PlayRound with fixed cards and compare the banker's net, while
 * other tests call the server directly. The seats' drawing is checked twice over: DrawSeat walks
 * the possible hands for exact chances, and a seeded run of DrawComCard must come close to them.
 * The bankroll and the random generator are shared by the whole process, so the tests that call
 * the server directly set what they need first.
 */
#include "games/blackjack/ban_luck/ban_luck_server.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <tuple>

#include "app/wallet/user_controller.h"
#include "cards/card_text.h"
#include "engine/core/random.h"
#include "lab/player.h"
#include "launch/launch.h"
#include "table/rules/shoe.h"

namespace quenby {
namespace {

constexpr char SCENE[] = "BanLuck";

lab::Plan PlanOf(std::vector<std::string> play) {
  lab::Plan plan{.scene = SCENE, .stakes = {{"wager", 10}}, .play = play};
  for (const char* seat : {"seat0", "seat1", "seat2", "seat3", "seat4"}) plan.stakes[seat] = 10;
  return plan;
}

// 18; a Ban Luck, settled at once; 16; 16 in four cards; a Five Dragon of 14.
constexpr char SEATS[] = "Ts 8s As Kd Kh 6h 5c 5d 2c 4c 2d 3d 4d 2h 3h";

std::vector<int> Deal(const std::string& banker, const std::string& seats = SEATS,
                      const std::string& hits = "") {
  return Ids(banker + " " + seats + " " + hits);
}

// The banker's two cards, then each seat's whole hand, then the banker's hits.
TEST(BanLuckServer, SettlesEverySeatAgainstTheBanker) {
  // The five bets all differ, so a result settled against the wrong seat's bet tends to show in
  // the net.
  lab::Plan worked{.scene = SCENE,
                   .stakes = {{"wager", 10},
                              {"seat0", 10},
                              {"seat1", 12},
                              {"seat2", 15},
                              {"seat3", 18},
                              {"seat4", 20}}};
  EXPECT_EQ(lab::PlayRound(worked, {0, 48, 1, 2, 3, 44, 16, 36, 32, 33, 4, 8}), 46);

  // Nets are the banker's, with 10 on each seat. On his 16 he loses 10 to the 18, 20 to the Ban
  // Luck and 20 to the Five Dragon, and ties both 16s: -50. When he busts, the two 16s win 10 each
  // as well: -70.
  const struct {
    const char* what;
    std::vector<int> cards;
    std::vector<std::string> play;
    Decimal net;
  } cases[] = {
      {"16 against them all", Deal("9s 7s"), {"revealall"}, -50},
      {"one seat, then the rest", Deal("9s 7s"), {"reveal4", "reveal0"}, -50},
      {"a bust pays every seat but a bust", Deal("9s 7s", SEATS, "Qc"), {"hit"}, -70},
      {"a banker's five-card 21 takes three bets",
       Deal("2s 3s", SEATS, "4s 5s 7s"),
       {"hit", "hit", "hit"},
       70},
      {"escape leaves all but the seats settled at once", Deal("Tc 5s"), {"escape"}, -20},
      {"escape after hits", Deal("9s 2s", SEATS, "4s"), {"hit", "escape"}, -20},
      {"a banker's Ban Ban against two cards each",
       Ids("As Ac Ad Ah Ts 5s Kd 9d 2c 3c Kh Qh"),
       {},
       90},
  };
  for (const auto& round : cases) {
    EXPECT_EQ(lab::PlayRound(PlanOf(round.play), round.cards), round.net) << round.what;
  }
}

TEST(BanLuckServer, OffersRevealsFromSixteenAndEscapeOnFifteenOnly) {
  EXPECT_THROW(lab::PlayRound(PlanOf({"reveal0"}), Deal("Ts 5s")), UsageError);
  EXPECT_THROW(lab::PlayRound(PlanOf({"revealall"}), Deal("Ts 4s")), UsageError);
  EXPECT_THROW(lab::PlayRound(PlanOf({"escape"}), Deal("9s 7s")), UsageError);
  // The banker's 16 would allow a reveal, but seat1's Ban Luck has already left the round.
  EXPECT_THROW(lab::PlayRound(PlanOf({"reveal1"}), Deal("9s 7s")), UsageError);  // settled
}

struct Table : BanLuckServer::Client {
  explicit Table(Decimal bankroll) { UserController::GetInstance().SetBankRoll(bankroll); }

  // Built before the constructor's body runs, so the bankroll is set only after the server exists.
  // Each new Table replaces the bankroll for every other Table too.
  BanLuckServer server{*this};
};

TEST(BanLuckServer, StartsOnlyOnAWagerThatTheBankrollAllows) {
  Table table(1200);
  for (const Decimal wager : {Decimal(0), 100.5_m}) {
    table.server.RequestStartGame(wager);
    EXPECT_FALSE(table.server.IsBankerTurn());
  }
  Table poor(19);
  // The bankroll covers the wager of 1 many times over and is still too small, so the check must
  // ask for more than the bare wager.
  poor.server.RequestStartGame(1);
  EXPECT_FALSE(poor.server.IsBankerTurn());
  EXPECT_TRUE(poor.server.GetListComHandInfo().empty());

  Random::Seed(9);
  for (const auto& [wager, most] : {std::pair<Decimal, Decimal>{10, 20}, {1, 2}}) {
    std::map<Decimal, int> bets;
    for (int round = 0; round < 200; ++round) {
      // A new table each round restores the bankroll and starts from a server with no round behind
      // it.
      Table rich(100'000);
      rich.server.RequestStartGame(wager);
      for (const BLComHandInfo& seat : rich.server.GetListComHandInfo()) ++bets[seat.betMoney];
    }
    EXPECT_EQ(bets.begin()->first, wager);
    EXPECT_EQ(bets.rbegin()->first, most);
    for (const auto& [bet, count] : bets) EXPECT_EQ(bet, bet.Round(0));
  }
}

// A seat's hand from a fresh deck, apart from the ranker: the first ace counts 11, 10 or 1 in up
// to three cards, whichever is best without passing 21, and every other ace 1.
struct SeatOdds {
  // Chances in the exact odds, but counts of hands in the drawn ones, which are divided by HANDS
  // before the two are compared.
  double bust = 0, banLuck = 0, fiveDragon = 0;
};

int PointOf(const std::vector<int>& points) {
  const int aces = static_cast<int>(std::ranges::count(points, 1));
  const int hard = std::accumulate(points.begin(), points.end(), 0);
  if (aces == 0 || points.size() > 3) return hard;
  if (points.size() <= 2) return aces == 2 ? 21 : hard + 10;
  // Ace, 5, 3 makes 19 with the ace as 11; ace, 5, 6 would pass 21 that way and makes 21 with it
  // as 10; ace, 9, 9 fits neither and stays at 19.
  for (const int firstAce : {11, 10}) {
    if (hard - 1 + firstAce <= 21) return hard - 1 + firstAce;
  }
  return hard;
}

// Adds to odds the chance of each ending reachable from points, where chance is that of having
// come this far. Both left and points are changed in place and put back after each card, so the
// caller finds them as they were.
void DrawSeat(std::array<int, 10>& left, std::vector<int>& points, double chance, SeatOdds& odds) {
  const int point = PointOf(points);
  const bool isBanLuck = points.size() == 2 && std::ranges::count(points, 1) == 1 &&
                         std::ranges::count(points, 10) == 1;
  if (points.size() == 2 && (isBanLuck || std::ranges::count(points, 1) == 2)) {
    odds.banLuck += isBanLuck ? chance : 0;
    // Two aces end the hand as well, but are counted under none of the three odds.
    return;
  }
  if (point > 21) {
    odds.bust += chance;
    return;
  }
  // Must come after the bust check and before the standing one: five cards over 21 are a bust, and
  // five cards making 16 to 21 would otherwise go uncounted.
  if (points.size() == 5) {
    odds.fiveDragon += chance;
    return;
  }
  if (points.size() >= 2 && point > 15) return;
  // A 15 without an ace draws only half the time; the half that stands adds to none of the odds.
  if (points.size() >= 2 && point == 15 && std::ranges::count(points, 1) == 0) chance /= 2;
  const int total = std::accumulate(left.begin(), left.end(), 0);
  for (int card = 1; card <= 10; ++card) {
    if (left[card - 1] == 0) continue;
    --left[card - 1];
    points.push_back(card);
    // The card is already taken out of left, so the 1 restores its count before the draw: a first
    // ten has 16 chances in 52.
    DrawSeat(left, points, chance * (left[card - 1] + 1) / total, odds);
    points.pop_back();
    ++left[card - 1];
  }
}

// Worked in single precision to seven digits, then to whole chips half to even.
TEST(BanLuckServer, SeatBetsAreTheWagerTimesTheirFactor) {
  // Halves go to the even chip: 4.5 becomes 4 and 13.5 becomes 14. The last two bets lose their
  // digits past the seventh.
  for (const auto& [wager, factor, bet] : {std::tuple{Decimal(1), 1.0, Decimal(1)},
                                           {1, 1.5, 2},
                                           {1, 2.0, 2},
                                           {3, 1.5, 4},
                                           {10, 1.25, 12},
                                           {10, 1.35, 14},
                                           {100'000'000, 1.23456789, 123'456'800},
                                           {83'333'333, 1.7, 141'666'700}}) {
    EXPECT_EQ(BanLuckServer::GetSeatBet(wager, factor), bet) << wager << " x " << factor;
  }
}

TEST(BanLuckServer, DrawsTheSeatsAsPublished) {
  std::array<int, 10> deck{4, 4, 4, 4, 4, 4, 4, 4, 4, 16};
  std::vector<int> points;
  SeatOdds exact;
  DrawSeat(deck, points, 1, exact);
  EXPECT_NEAR(exact.bust, 0.169097, 5e-7);
  EXPECT_NEAR(exact.banLuck, 0.048265, 5e-7);
  EXPECT_NEAR(exact.fiveDragon, 0.010860, 5e-7);

  Random::Seed(5);
  constexpr int HANDS = 200'000;
  SeatOdds drawn;
  for (int hand = 0; hand < HANDS; ++hand) {
    // The exact odds start from a full deck, so each hand needs a newly filled shoe.
    Shoe shoe;
    shoe.Fill(1);
    const BanLuckHandInfo info = BanLuckServer::DrawComCard([&] { return shoe.Draw(1); }, false);
    drawn.bust += info.handRank == BLHandRank::Bust;
    drawn.banLuck += info.handRank == BLHandRank::BanLuck;
    drawn.fiveDragon += info.handRank == BLHandRank::FiveDragon;
  }
  for (const auto& [count, p] : {std::pair{drawn.bust, exact.bust},
                                 {drawn.banLuck, exact.banLuck},
                                 {drawn.fiveDragon, exact.fiveDragon}}) {
    // Allows four standard errors: for busts, about 0.0034 either side of 0.1691.
    EXPECT_NEAR(count / HANDS, p, 4 * std::sqrt(p * (1 - p) / HANDS));
  }
}

}  // namespace
}  // namespace quenby
