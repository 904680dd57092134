#include <gtest/gtest.h>

#include <algorithm>
#include <bit>

#include "cards/card_text.h"
#include "cards/poker_hand_counts.h"
#include "games/stud_dealer/let_it_ride/let_it_ride_records.h"
#include "games/three_card/three_cards.h"
#include "lab/player.h"
#include "lab/players/lone_hand_odds.h"
#include "table/settings/shared_options.h"

namespace quenby {
namespace {

struct Case {
  std::map<std::string, Decimal, std::less<>> stakes;
  const char* cards;  // The own three, the two shared, then the six-card bonus's own card.
  std::vector<std::string> play;
  int net;
};

const std::map<std::string, Decimal, std::less<>> BET{{"bet", 10}};

// What the six-card bonus pays to one on its default table, from a count of its own: each rank is
// a bit, the ace both below the two and above the king. Nothing for a loss.
std::optional<int> SixCardPay(const CardIds& six) {
  constexpr unsigned ROYAL = 0x3E00, SUPER_ROYAL = 0x3F00;
  const auto isStraight = [](unsigned m) { return (m & m >> 1 & m >> 2 & m >> 3 & m >> 4) != 0; };
  int counts[13]{};
  unsigned suits[4]{}, all = 0;
  for (const int id : six) {
    const int rank = id / 4;
    ++counts[rank];
    const unsigned bits = 1U << rank | (rank == 0 ? 1U << 13 : 0);
    suits[id % 4] |= bits;
    all |= bits;
  }
  for (const unsigned suit : suits) {
    if (std::popcount(suit & 0x1FFF) < 5) continue;
    if ((suit & SUPER_ROYAL) == SUPER_ROYAL) return 20000;
    if ((suit & ROYAL) == ROYAL) return 1000;
    if (isStraight(suit)) return 200;
  }
  const int most = *std::ranges::max_element(counts);
  const auto pairs = std::ranges::count_if(counts, [](int c) { return c >= 2; });
  if (most == 4) return 50;
  if (most == 3 && pairs >= 2) return 25;
  if (std::ranges::any_of(suits, [](unsigned s) { return std::popcount(s & 0x1FFF) >= 5; })) {
    return 15;
  }
  if (isStraight(all)) return 10;
  if (most == 3) return 5;
  return std::nullopt;
}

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

// The three-card bonus over every own three, on the default three-card table, which the engine
// settles as counted; the five-card bonus over the five-card counts.
TEST(LetItRideServer, TheThreeAndFiveCardBonusesReturnWhatTheDeckGives) {
  const PayTable<int> threeCardPays = SharedOptions::ThreeCardPays().Chosen();
  double net = 0;
  const std::vector<ThreeCards> hands = EveryThreeCards();
  const lab::Plan plan{
      .scene = "LetItRide", .stakes = {{"bet", 10}, {"threecard", 10}}, .play = {"pull", "pull"}};
  for (const ThreeCards& hand : hands) {
    const double pay = NetPay(threeCardPays, hand.Category(true));
    net += pay;
    ASSERT_EQ(EngineNet(plan, "threecard", hand, 0, 2), pay) << testing::PrintToString(hand.ids);
  }
  EXPECT_NEAR(net / hands.size(), -0.065701, 5e-7);
  EXPECT_NEAR(CountedReturn(FIVE_CARD_COUNTS, FIVE_CARD_BONUS_PAYS) - 1, -0.061432, 5e-7);
}

// The bonus's six cards are five dealt and one more from the same deck, so every six are alike.
TEST(LetItRideServer, TheSixCardBonusReturnsWhatWasCountedApart) {
  double returned = 0;
  int64_t hands = 0;
  ForEachHand(6, [&](const CardIds& six) {
    if (const std::optional<int> pay = SixCardPay(six)) returned += *pay + 1;
    ++hands;
  });
  EXPECT_NEAR(100 * returned / static_cast<double>(hands), 85.0943, 0.00005);

  // With both spots taken back the third plays every five cards alike.
  double third = 0;
  int fives = 0;
  ForEachHand(5, [&](const CardIds& five) {
    third += lab::Factor(LET_IT_RIDE_PAYS, five);
    ++fives;
  });
  const lab::Odds odds = lab::MeasureOdds(
      {.scene = "LetItRide", .stakes = {{"bet", 1}, {"sixcard", 100}}, .play = {"pull", "pull"}},
      20'000);
  EXPECT_NEAR(odds.mean, 100 * (0.850943 - 1) + third / fives, 4.5 * odds.standardError);
}

}  // namespace
}  // namespace quenby
