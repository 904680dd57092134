/*
 * Tests the horse race's deals, rates and payments by giving the server chosen cards or seeded
 * random ones and checking what comes back. Single rounds are played through the lab's player. The
 * tests that follow the server itself use Table, a client that keeps the last deal and results
 * sent to it, and ask for a start, a bet and a result in that order. The last test compares the
 * average return of many races with one worked out from card counts alone. The bankroll and the
 * random generator are shared state, so the tests that check the bankroll set it first.
 */
#include "games/race/horse_race/horse_race_server.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "app/wallet/user_controller.h"
#include "engine/core/random.h"
#include "lab/player.h"

namespace quenby {
namespace {

using enum CardSuit;

lab::Plan PlanOf(std::initializer_list<std::pair<const char*, int>> stakes) {
  lab::Plan plan{.scene = "HorseRace"};
  for (const auto& [name, amount] : stakes) plan.stakes[name] = amount;
  return plan;
}

std::vector<int> Concat(std::initializer_list<std::vector<int>> parts) {
  std::vector<int> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

TEST(HorseRaceServer, PaysTheWinnerAtTheRateOfItsStartCards) {
  // Clubs three start cards, diamonds and hearts two, spades none; the eighth heart wins.
  const std::vector<int> start{5, 6, 7, 9, 10, 11, 13};
  // The remainder of a card id by four is its suit: 0 spades, 1 clubs, 2 diamonds, 3 hearts. So
  // 15, 19, 23, 27, 31, 35, 39 and 43 are the eight hearts, and 43 stands last because the race
  // ends on it.
  const std::vector<int> heartsWin{15, 4, 19, 17, 23, 14, 27, 31, 8, 35, 39, 43};
  // Five spades: never shown, and dealt again from a fresh deck.
  const std::vector<int> fiveSpades{4, 8, 12, 16, 20, 9, 10};
  // Four hearts leave exactly eight, which pay 7 to 1; one card of each other suit pays 2.
  const std::vector<int> fourHearts{7, 11, 15, 19, 4, 5, 6};
  const std::vector<int> eightHearts{23, 27, 31, 35, 39, 43, 47, 51};
  const std::vector<int> eightSpades{4, 8, 12, 16, 20, 24, 28, 32};
  const struct {
    const char* name;
    std::vector<int> cards;
    std::initializer_list<std::pair<const char*, int>> stakes;
    int net;
  } cases[] = {
      {"worked round", Concat({start, heartsWin}), {{"hearts", 10}, {"clubs", 10}}, 20},
      {"redealt", Concat({fiveSpades, start, heartsWin}), {{"hearts", 10}, {"clubs", 10}}, 20},
      {"seven to one", Concat({fourHearts, eightHearts}), {{"hearts", 10}}, 70},
      {"two to one loses", Concat({fourHearts, eightHearts}), {{"spades", 10}}, -10},
      {"even money", Concat({start, eightSpades}), {{"spades", 10}, {"hearts", 4}}, 6},
      {"all four",
       Concat({start, heartsWin}),
       {{"spades", 1}, {"clubs", 1}, {"diamonds", 1}, {"hearts", 1}},
       0},
  };
  for (const auto& round : cases) {
    // The net is winnings less losing stakes. In the worked round hearts have two start cards and
    // pay 3 to 1, so 10 wins 30, the clubs lose 10 and 20 is left.
    EXPECT_EQ(lab::PlayRound(PlanOf(round.stakes), round.cards), round.net) << round.name;
  }
}

TEST(HorseRaceServer, GivesEachStartCountItsRate) {
  // Counts outside 0 to 4, here -1 and 5, fall back to even money.
  const std::pair<int, int> rates[] = {{-1, 1}, {0, 1}, {1, 2}, {2, 3}, {3, 5}, {4, 7}, {5, 1}};
  for (const auto& [count, rate] : rates) {
    EXPECT_EQ(HorseRaceServer::GetPayoutOfCount(count), rate) << count;
  }
}

struct Table : HorseRaceServer::Client {
  void AnimStartGame(HorseRaceDeal dealt) override { deal = std::move(dealt); }
  void AnimEndGame(std::vector<HorseRaceResult> paid, CardSuit winner) override {
    results = std::move(paid);
    winningSuit = winner;
  }

  // Built before the members below it, so the server must not call back into this client from its
  // constructor.
  HorseRaceServer server{*this};
  HorseRaceDeal deal;
  std::vector<HorseRaceResult> results;
  CardSuit winningSuit = Null;
};

// Indexed by the suit's enum value, the same order as Left, so the counts of a deal can be looked
// up directly in bestSuit.
std::array<int, HORSE_COUNT> CountSuits(const CardIds& cards) {
  std::array<int, HORSE_COUNT> counts{};
  for (const int id : cards) ++counts[static_cast<int>(Card(id).Suit())];
  return counts;
}

TEST(HorseRaceServer, DecidesTheWholeRaceAtTheDeal) {
  Random::Seed(14);
  Table table;
  for (int round = 0; round < 2'000; ++round) {
    table.server.RequestStartGame();
    const HorseRaceDeal& deal = table.deal;
    ASSERT_EQ(deal.startCards.size(), 7u);
    CardIds all = deal.startCards;
    all.insert(all.end(), deal.raceCards.begin(), deal.raceCards.end());
    // Sorting brings equal ids side by side, which adjacent_find needs, and puts the lowest id in
    // front, so one comparison rules out ids 0 to 3 for the whole deal.
    std::ranges::sort(all);
    EXPECT_EQ(std::ranges::adjacent_find(all), all.end()) << "a card came twice";
    EXPECT_GE(all.front(), 4) << "an ace was dealt";

    const auto start = CountSuits(deal.startCards);
    // Without its ace a suit has twelve cards, so at most four among the start cards leaves the
    // eight it needs to finish.
    EXPECT_LE(std::ranges::max(start), 4);
    const auto race = CountSuits(deal.raceCards);
    const CardSuit winner = Card(deal.raceCards.back()).Suit();
    // The last race card is the winner's eighth and no other suit stands at eight, so the deal
    // stops on the card that decides it.
    EXPECT_EQ(race[static_cast<int>(winner)], 8);
    EXPECT_EQ(std::ranges::count(race, 8), 1);
    // Asked before a bet is placed: the winner is already fixed by then.
    EXPECT_EQ(table.server.GetWinningSuit(), winner);
    for (const CardSuit suit : HORSE_SUITS) {
      EXPECT_EQ(deal.payouts.at(suit),
                HorseRaceServer::GetPayoutOfCount(start[static_cast<int>(suit)]));
    }
    table.server.RequestBet({{Spades, 1}, {Hearts, 2}});
    table.server.RequestResult();
  }
}

TEST(HorseRaceServer, SettlesTheBetsTakenOnceAtTheirConfirmation) {
  Table table;
  UserController::GetInstance().SetBankRoll(1000);
  // The first seven ids are the start cards and the other twelve the race, the same round as the
  // worked one above.
  Random::ForceCards({5, 6, 7, 9, 10, 11, 13, 15, 4, 19, 17, 23, 14, 27, 31, 8, 35, 39, 43});
  table.server.RequestStartGame();
  table.server.RequestBet({{Diamonds, 10}, {Hearts, 10}, {Clubs, 10}});
  EXPECT_EQ(UserController::GetInstance().BankRoll(), 970);
  // A second confirmation, as from a panel still live during its fade, takes nothing more.
  table.server.RequestBet({{Hearts, 970}});
  EXPECT_EQ(UserController::GetInstance().BankRoll(), 970);
  table.server.RequestResult();
  // The winning stake comes back with its winnings: 970 + 10 + 30 = 1010. The winMoney checked
  // below is the 30 alone.
  EXPECT_EQ(UserController::GetInstance().BankRoll(), 1010);
  // Settled, and shown, in the order spades, hearts, clubs, diamonds.
  ASSERT_EQ(table.results.size(), 3u);
  // Spades carried no bet and so have no result, which puts hearts first.
  EXPECT_EQ(table.results[0].suitCard, Hearts);
  EXPECT_EQ(table.results[0].payoutRate, 3);
  EXPECT_EQ(table.results[0].winMoney, 30);
  EXPECT_EQ(table.results[1].suitCard, Clubs);
  EXPECT_EQ(table.results[1].winMoney, 0);
  EXPECT_EQ(table.results[2].suitCard, Diamonds);
  EXPECT_EQ(table.results[2].winMoney, 0);
  EXPECT_EQ(table.winningSuit, Hearts);
  // Settled once: a late request pays nothing again.
  table.server.RequestResult();
  EXPECT_EQ(UserController::GetInstance().BankRoll(), 1010);
}

// The chance of each horse to finish first, drawing without replacement from what is left of each
// suit, worked out over every count of cards drawn so far.
using Left = std::array<int, HORSE_COUNT>;
// Takes the cards left in each suit after the start. The memo is keyed by the cards drawn alone,
// so it holds for this one left and is made anew in each call. With at least eight left in each
// suit, remaining can't reach zero, since a suit stops at seven drawn.
std::array<double, HORSE_COUNT> WinChances(Left left) {
  std::map<Left, std::array<double, HORSE_COUNT>> memo;
  const auto chances = [&](const auto& self, Left drawn) -> std::array<double, HORSE_COUNT> {
    if (const auto found = memo.find(drawn); found != memo.end()) return found->second;
    std::array<double, HORSE_COUNT> result{};
    int remaining = 0;
    for (int suit = 0; suit < HORSE_COUNT; ++suit) remaining += left[suit] - drawn[suit];
    for (int suit = 0; suit < HORSE_COUNT; ++suit) {
      const double chance = static_cast<double>(left[suit] - drawn[suit]) / remaining;
      if (chance == 0) continue;
      // With seven drawn, this suit's next card is its eighth and wins, so the whole chance goes
      // to it and the recursion ends here.
      if (drawn[suit] == 7) {
        result[suit] += chance;
        continue;
      }
      Left next = drawn;
      ++next[suit];
      const auto after = self(self, next);
      for (int other = 0; other < HORSE_COUNT; ++other) result[other] += chance * after[other];
    }
    return memo[drawn] = result;
  };
  return chances(chances, {});
}

// Each step leaves a whole number, as the product so far is itself a binomial: Choose(12, 3) goes
// 10, 55, 220. A k of zero gives 1.
double Choose(int n, int k) {
  double result = 1;
  for (int i = 1; i <= k; ++i) result = result * (n - k + i) / i;
  return result;
}

// What a unit on one horse returns, averaged over every start that is shown, given the start
// counts; and what the best horse of each start returns.
struct Returns {
  double oneHorse = 0;
  double bestHorse = 0;
  std::map<Left, int> bestSuit;
};

Returns ExactReturns() {
  constexpr int RATES[] = {1, 2, 3, 5, 7};
  Returns returns;
  double shown = 0;
  for (int a = 0; a <= 4; ++a) {
    for (int b = 0; b <= 4; ++b) {
      for (int c = 0; c <= 4; ++c) {
        const int d = 7 - a - b - c;
        // A start with five or more of one suit is dealt again and never shown, so it adds no
        // weight.
        if (d < 0 || d > 4) continue;
        const Left start{a, b, c, d};
        double chance = 1;
        // The number of ways to draw this start, not yet a probability; dividing by shown at the
        // end makes it one. Counts of 0, 3, 2, 2 weigh 1 * 220 * 66 * 66 = 958320.
        for (const int count : start) chance *= Choose(12, count);
        const auto wins = WinChances({12 - a, 12 - b, 12 - c, 12 - d});
        std::array<double, HORSE_COUNT> back{};
        for (int suit = 0; suit < HORSE_COUNT; ++suit)
          back[suit] = wins[suit] * (RATES[start[suit]] + 1);
        const auto best = std::ranges::max_element(back);
        shown += chance;
        // Suit 0 stands for any fixed horse: the loops visit each arrangement of the counts with
        // equal weight, so the suits average the same.
        returns.oneHorse += chance * back[0];
        returns.bestHorse += chance * *best;
        returns.bestSuit[start] = static_cast<int>(best - back.begin());
      }
    }
  }
  returns.oneHorse /= shown;
  returns.bestHorse /= shown;
  return returns;
}

TEST(HorseRaceServer, ReturnsWhatTheCardsAllow) {
  const Returns exact = ExactReturns();
  // The figures are given to six decimals, so the tolerance is half a unit in the last place.
  EXPECT_NEAR(exact.bestHorse, 1.069439, 5e-7);
  EXPECT_NEAR(exact.oneHorse, 0.811169, 5e-7);

  // The engine's races, bet on the best horse of each start, against the figure worked out apart.
  Random::Seed(3);
  Table table;
  UserController::GetInstance().SetBankRoll(1'000'000'000);
  constexpr int ROUNDS = 200'000;
  double sum = 0;
  double squares = 0;
  for (int round = 0; round < ROUNDS; ++round) {
    table.server.RequestStartGame();
    const auto counts = CountSuits(table.deal.startCards);
    // at() throws on a start that ExactReturns left out, so a deal with five of a suit would fail
    // here.
    const auto suit = static_cast<CardSuit>(exact.bestSuit.at(counts));
    const Decimal before = UserController::GetInstance().BankRoll();
    table.server.RequestBet({{suit, 1}});
    table.server.RequestResult();
    // The stake is already gone from the difference, so adding 1 gives the whole return: a loss is
    // -1 + 1 = 0, a win at 7 to 1 is 7 + 1 = 8.
    const double back = (UserController::GetInstance().BankRoll() - before).ToDouble() + 1;
    sum += back;
    squares += back * back;
  }
  const double mean = sum / ROUNDS;
  // The standard error of the mean, from the variance of single returns. Four of them leave room
  // for chance, and the fixed seed repeats the same races.
  const double error = std::sqrt((squares / ROUNDS - mean * mean) / ROUNDS);
  EXPECT_NEAR(mean, exact.bestHorse, 4 * error);

  const lab::Odds oneHorse = lab::MeasureOdds(PlanOf({{"diamonds", 1}}), 200'000);
  // The lab's mean is net of the stake, hence the 1. Diamonds may be held against the figure for
  // suit 0 because all suits share it.
  EXPECT_NEAR(oneHorse.mean + 1, exact.oneHorse, 4 * oneHorse.standardError);
}

}  // namespace
}  // namespace quenby
