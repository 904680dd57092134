#include <gtest/gtest.h>

#include <algorithm>

#include "cards/card_text.h"
#include "games/stud_dealer/let_it_ride/let_it_ride_records.h"
#include "lab/player.h"
#include "lab/players/lone_hand_odds.h"

namespace quenby {
namespace {

struct Case {
  std::map<std::string, Decimal, std::less<>> stakes;
  const char* cards;  // The own three, the two shared, then the six-card bonus's own card.
  std::vector<std::string> play;
  int net;
};

const std::map<std::string, Decimal, std::less<>> BET{{"bet", 10}};

TEST(LetItRideServer, PaysTheSpotsStillOnTheTable) {
  const auto with = [](const char* name, Decimal amount) {
    auto stakes = BET;
    stakes[name] = amount;
    return stakes;
  };
  const Case cases[]{
      {BET, "Ts Tc 2d 5h 9c", {"ride", "ride"}, 30},  // tens pay on all three spots
      {BET, "9s 9c 2d 5h Kc", {"ride", "ride"}, -30},
      {BET, "9s 9c 2d 5h Kc", {"pull", "pull"}, -10},  // the spots taken back come home whole
      {BET, "Ts Tc Td 5h 5c", {"pull", "pull"}, 110},
      {BET, "Ts Tc Td 5h 5c", {"pull", "ride"}, 220},
      {BET, "As Ks Qs Js Ts", {"ride", "ride"}, 30'000},
      // The five-card bonus pays on the same five.
      {with("fivecard", 10), "As Ks Qs Js Ts", {"pull", "pull"}, 10'000 + 200'000},
      {with("fivecard", 10), "Ts Tc 5d 5h 9c", {"pull", "pull"}, 20 + 60},
      {with("fivecard", 10), "Ts Tc 5d 4h 9c", {"pull", "pull"}, 10 - 10},
      // The three-card bonus pays on the own three, on the chosen table.
      {with("threecard", 5), "Ts Tc 2d 5h 9c", {"pull", "pull"}, 10 + 5},
      {with("threecard", 5), "9s 8c 2d 5h Kc", {"pull", "pull"}, -10 - 5},
      // The six-card bonus draws a card of its own after the five.
      {with("sixcard", 5), "Ks Kc 2d 5h 9c Kd", {"pull", "pull"}, 10 + 25},
  };
  for (const auto& [stakes, cards, play, net] : cases) {
    const lab::Plan plan{.scene = "LetItRide", .stakes = stakes, .play = play};
    EXPECT_EQ(lab::PlayRound(plan, Ids(cards)), net) << cards;
  }
}

// Each spot that can be taken back rides when its mean is above nothing; the third always rides.
TEST(LetItRideServer, BestPlayLosesWhatWasCountedApart) {
  double spot3 = 0;
  int hands = 0;
  ForEachHand(5, [&](const CardIds& five) {
    spot3 += lab::Factor(LET_IT_RIDE_PAYS, five);
    ++hands;
  });
  const auto ridden = [](int seen) {
    double total = 0;
    int count = 0;
    ForEachHand(seen, [&](const CardIds& cards) {
      total += std::max(0.0, lab::MeanFactor(LET_IT_RIDE_PAYS, cards));
      ++count;
    });
    return total / count;
  };
  EXPECT_NEAR(100 * (spot3 / hands + ridden(3) + ridden(4)), -3.5057, 0.00005);

  const lab::Odds odds =
      lab::MeasureOdds({.scene = "LetItRide", .stakes = {{"bet", 1}}, .play = {"best"}}, 20'000);
  EXPECT_NEAR(odds.mean, -0.035057, 4.5 * odds.standardError);
}

}  // namespace
}  // namespace quenby
