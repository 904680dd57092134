#include <gtest/gtest.h>

#include "cards/card_text.h"
#include "games/stud_dealer/mississippi_stud/mis_stud_records.h"
#include "games/three_card/three_cards.h"
#include "lab/player.h"
#include "lab/players/mis_stud_strategy.h"

namespace quenby {
namespace {

struct Case {
  int variant;
  std::map<std::string, Decimal, std::less<>> stakes;
  const char* cards;  // In the order they are turned, then the six-card bonus's own card.
  std::vector<std::string> play;
  int net;
};

void Check(const Case& round) {
  const lab::Plan plan{
      .scene = "MisStud", .variant = round.variant, .stakes = round.stakes, .play = round.play};
  EXPECT_EQ(lab::PlayRound(plan, Ids(round.cards)), round.net) << round.cards;
}

const std::map<std::string, Decimal, std::less<>> ANTE{{"ante", 10}};

TEST(MisStudServer, PaysEveryRaiseAtTheHandsFactor) {
  const std::vector<std::string> RAISED{"raise3", "raise1", "raise1"};
  const Case cases[]{
      {0, ANTE, "Ts Tc 2d 5h 9c", RAISED, 0},  // tens push all six antes
      {0, ANTE, "Js Jc 2d 5h 9c", RAISED, 60},
      {0, ANTE, "5s 5c 2d Kh 9c", RAISED, -60},
      {0, ANTE, "As Ks Qs Js Ts", {"raise3", "raise3", "raise3"}, 50'000},
      {0, ANTE, "5s 5c 2d Kh 9c", {"fold"}, -10},
      {0, ANTE, "5s 5c 2d Kh 9c", {"raise2", "fold"}, -30},
      {2, ANTE, "Ts Tc 2d 5h 9c", {"raise3"}, 40},  // Big Raise pays from tens
      {2, ANTE, "Ts Tc Td 5h 5c", {"raise3"}, 320},
      {2, ANTE, "9s 9c 2d 5h Kc", {"raise4"}, 0},  // and pushes nines
      {2, ANTE, "5s 5c 2d 8h Kc", {"raise1"}, -20},
      // Flush Rush: the ante at the hand's rate, each raise 1 to 1.
      {1, ANTE, "Ah 3h 4h 5h 6h 9h Qh", {"raise", "raise"}, 3020},  // seven hearts, not a run
      {1, ANTE, "9s Ts Js Qs Ks As 2c", {"raise", "raise"}, 5020},
      {1, ANTE, "2s 3s 4s 5s 9c Jd Kh", {"raise", "raise"}, 170},
      {1, ANTE, "2s 3s 9s 5c 6c Jd Kh", {"raise", "raise"}, -30},
      {1, ANTE, "2s 3s 9s 5c 6c Jd Kh", {"raise", "fold"}, -20},
  };
  for (const Case& round : cases) Check(round);
}

TEST(MisStudServer, SettlesTheSideBetsOnTheirOwnCardsAlsoOnAFold) {
  const auto with = [](const char* name, Decimal amount) {
    auto stakes = ANTE;
    stakes[name] = amount;
    return stakes;
  };
  const Case cases[]{
      // The three-card bonus takes the shared three in Standard, on its own table.
      {0, with("threecard", 5), "2s 7c Qd Qh 4s", {"fold"}, -10 + 5},
      {0, with("threecard", 5), "2s 7c As Ks Qs", {"fold"}, -10 + 250},
      {0, with("threecard", 5), "2s 7c 9s 8s Ts", {"fold"}, -10 + 200},
      {0, with("threecard", 5), "2s 3c 7d 7h 7s", {"fold"}, -10 + 150},
      {0, with("threecard", 5), "2s 7c 8d 9h Ts", {"fold"}, -10 + 30},
      {0, with("threecard", 5), "Qd Qh 2s 7c 4s", {"fold"}, -10 - 5},
      {2, with("threecard", 5), "Qd Qh 2s 7c 4s", {"fold"}, -10 + 5},  // Big Raise: the own three
      {1, with("threecard", 5), "Qd Qh 2s 7c 4s 9c 9d", {"fold"}, -10 + 5},  // Flush Rush: 4 to 6
      // The six-card bonus draws one more card, here the king that makes three.
      {0, with("sixcard", 5), "Ks Kc 2d 5h 9c Kd", {"fold"}, -10 + 25},
      // At Flush Rush it rates the seven dealt and draws none: the last king makes three.
      {1, with("sixcard", 5), "Ks Kc 2d 5h 9c 3s Kd", {"fold"}, -10 + 25},
      // All Or Nothing pays on the own four at the deal.
      {1, with("allornothing", 10), "As 2c 3d 4h 9s Jc Kd", {"fold"}, -10 + 50},
      {1, with("allornothing", 10), "As 2s 3d 4d 9s Jc Kd", {"fold"}, -10 - 10},
      {1, with("allornothing", 10), "As 2s 3s 4s 9c Jc Kd", {"fold"}, -10 + 300},
  };
  for (const Case& round : cases) Check(round);
}

// The three-card bonus over every three, on the table's own pays; the engine settles each three of
// the shared cards as counted.
TEST(MisStudServer, TheThreeCardBonusReturnsWhatEveryThreeGives) {
  double net = 0;
  const std::vector<ThreeCards> hands = EveryThreeCards();
  const lab::Plan plan{
      .scene = "MisStud", .stakes = {{"ante", 10}, {"threecard", 10}}, .play = {"fold"}};
  for (const ThreeCards& hand : hands) {
    const double pay = NetPay(MIS_STUD_THREE_CARD_PAYS, hand.Category(true));
    net += pay;
    ASSERT_EQ(EngineNet(plan, "threecard", hand, 2, 0), pay) << testing::PrintToString(hand.ids);
  }
  EXPECT_NEAR(net / hands.size(), -0.070950, 5e-7);
}

TEST(MisStudServer, OffersOnlyTheVariantsOwnRaises) {
  const auto play = [](int variant, std::vector<std::string> decisions) {
    lab::Plan plan{.scene = "MisStud", .variant = variant, .stakes = ANTE, .play = decisions};
    return lab::PlayRound(plan, Ids("Ts Tc 2d 5h 9c 3s 4s"));
  };
  EXPECT_THROW(play(0, {"raise4"}), std::runtime_error);
  EXPECT_THROW(play(0, {"raise"}), std::runtime_error);
  EXPECT_THROW(play(2, {"raise"}), std::runtime_error);
  EXPECT_THROW(play(1, {"raise2"}), std::runtime_error);
  lab::Plan allOrNothing{.scene = "MisStud", .stakes = {{"ante", 10}, {"allornothing", 5}}};
  EXPECT_THROW(lab::PlayRound(allOrNothing, Ids("Ts Tc 2d 5h 9c")), std::runtime_error);
}

// The best play, worked out over every deal: each two-card start stands for the others of its
// ranks and suitedness, and Big Raise's every three cards are taken as they come.
TEST(MisStudServer, BestPlayLosesWhatWasCountedApart) {
  double standard = 0;
  for (int low = 0; low < 13; ++low) {
    for (int high = low; high < 13; ++high) {
      for (const bool isSuited : {false, true}) {
        if (isSuited && low == high) continue;
        const int ways = low == high ? 6 : isSuited ? 4 : 12;
        const CardIds two{low * 4, high * 4 + (isSuited ? 0 : 1)};
        standard += ways * lab::SecondStreet(two).net;
      }
    }
  }
  EXPECT_NEAR(100 * standard / 1326, -4.9149, 0.00005);

  double bigRaise = 0;
  int deals = 0;
  ForEachHand(3, [&](const CardIds& three) {
    bigRaise += lab::BigRaise(three).net;
    ++deals;
  });
  EXPECT_NEAR(100 * bigRaise / deals, -2.5751, 0.00005);
}

TEST(MisStudServer, EngineMeetsTheCountedReturnAtTheBestPlay) {
  const lab::Odds odds = lab::MeasureOdds(
      {.scene = "MisStud", .variant = 2, .stakes = {{"ante", 1}}, .play = {"best"}}, 20'000);
  EXPECT_NEAR(odds.mean, -0.025751, 4.5 * odds.standardError);
}

}  // namespace
}  // namespace quenby
