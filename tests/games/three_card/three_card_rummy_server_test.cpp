#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "cards/card_text.h"
#include "games/three_card/three_card_rummy/three_card_rummy_records.h"
#include "games/three_card/three_cards.h"
#include "lab/player.h"

namespace quenby {
namespace {

const std::vector<std::string> RAISE{"raise"};
const std::vector<std::string> FOLD{"fold"};

TEST(ThreeCardRummyServer, PaysEachBet) {
  // The player's three cards, then the dealer's three.
  const struct {
    const char* stake;
    const char* cards;
    std::vector<std::string> play;
    int net;
  } cases[] = {
      {"ante", "As 2s 3s  4c Kd Qd", RAISE, 50},   // 0 points against 4: the raise pays 4
      {"ante", "As 2s 5d  9c Kd Qd", RAISE, 30},   // 5 points pay 2
      {"ante", "7s 7d 6c  9c Kd Qd", RAISE, 20},   // 6 points pay 1
      {"ante", "Ts Jc Qd  9c Td Kh", RAISE, 10},   // a dealer on 29 does not qualify
      {"ante", "Ts Jc 8d  Ks Kd Th", RAISE, -20},  // one who holds 10 does
      {"ante", "Ts Jc 8d  Kc Kd 8h", RAISE, -20},  // 28 against 8
      {"ante", "Ts Tc Kd  Kc Kh Th", RAISE, 0},    // both on 10
      {"ante", "9s 6c 5d  9c 6d 5h", RAISE, 0},    // 20 qualifies, and both on 20 push
      {"ante", "Ts Tc Kd  Kc 2d 5h", FOLD, -10},
      {"pairplus", "As 2s 3s  4c 9d Kh", FOLD, 400},
      {"pairplus", "7s 7d 7c  4c 9d Kh", FOLD, 300},
      {"pairplus", "As 2c 3s  4c 9d Kh", FOLD, 60},
      {"pairplus", "Qs Ks As  4c 9d Kh", FOLD, 30},   // with the ace low, a flush
      {"pairplus", "Qs Ks Ad  4c 9d Kh", FOLD, -10},  // and no straight at all
      {"pairplus", "Qs Qh Ad  4c 9d Kh", FOLD, 10},
      {"bonus", "As 2s 3s  4c 9d Kh", FOLD, 1000},  // suited A-2-3 before 0 points
      {"bonus", "7s 7d 7c  4c 9d Kh", FOLD, 250},
      {"bonus", "7s 7d 6c  4c 9d Kh", FOLD, 20},
      {"bonus", "7s 7d Tc  4c 9d Kh", FOLD, 10},
      {"bonus", "As 4d 7c  4c 9d Kh", FOLD, 40},        // 12 points pay more than 7 to 10
      {"bonus", "2s 4d 7c  4c 9d Kh", FOLD, -10},       // 13 lose
      {"sixcard", "As Ks Qs  Js Ts 2h", FOLD, 10'000},  // settled on a fold too
      {"sixcard", "As Ks Qd  Js Ts 2h", RAISE, 100},
  };
  for (const auto& [stake, cards, play, net] : cases) {
    const lab::Plan plan{.scene = "ThreeCardRummy", .stakes = {{stake, 10}}, .play = play};
    EXPECT_EQ(lab::PlayRound(plan, Ids(cards)), net) << stake << " " << cards;
  }
}

// A hand's points, worked out here from the rules as the player reads them.
int Points(const ThreeCards& hand) {
  const auto points = [&](int i) { return std::min(hand.Rank(i) + 1, 10); };
  if (hand.Trips() || (hand.Suited() && hand.Run(false))) return 0;
  for (int left = 0; left < 3; ++left) {
    if (hand.Rank((left + 1) % 3) == hand.Rank((left + 2) % 3)) return points(left);
  }
  // Two in a row of one suit, the ace next to the two or the king. Of king, ace and two, the ace
  // and the two meld.
  int fewest = points(0) + points(1) + points(2);
  bool aceTwo = false, kingAce = false;
  for (int left = 0; left < 3; ++left) {
    const int i = (left + 1) % 3, j = (left + 2) % 3;
    const int low = std::min(hand.Rank(i), hand.Rank(j));
    const int high = std::max(hand.Rank(i), hand.Rank(j));
    if (hand.Suit(i) != hand.Suit(j) || (high - low != 1 && !(low == 0 && high == 12))) continue;
    aceTwo |= low == 0 && high == 1;
    kingAce |= low == 0 && high == 12;
    fewest = std::min(fewest, points(left));
  }
  return aceTwo && kingAce ? 10 : fewest;
}

// Raising at 20 points or fewer, against every three of the dealer's from the rest of the deck.
TEST(ThreeCardRummyServer, TheAnteReturnsWhatEveryDealGives) {
  using enum ThreeCardRummyRaisePay;
  const std::vector<ThreeCards> hands = EveryThreeCards();
  std::vector<uint64_t> masks;
  std::vector<int> points;
  for (const ThreeCards& hand : hands) {
    masks.push_back(uint64_t{1} << hand.ids[0] | uint64_t{1} << hand.ids[1] |
                    uint64_t{1} << hand.ids[2]);
    points.push_back(Points(hand));
  }
  double net = 0, deals = 0;
  for (size_t player = 0; player < hands.size(); ++player) {
    std::array<double, 31> dealers{};
    for (size_t dealer = 0; dealer < hands.size(); ++dealer) {
      dealers[points[dealer]] += (masks[player] & masks[dealer]) == 0;
    }
    const int own = points[player];
    for (int theirs = 0; theirs <= 30; ++theirs) {
      deals += dealers[theirs];
      const double raise = NetPay(RUMMY_RAISE_PAYS, own == 0   ? Point0
                                                    : own <= 5 ? Point1_5
                                                               : Point6Up);
      const double outcome = own > RUMMY_DEALER_QUALIFIES      ? -1
                             : theirs > RUMMY_DEALER_QUALIFIES ? 1
                             : own < theirs                    ? 1 + raise
                             : own == theirs                   ? 0
                                                               : -2;
      net += dealers[theirs] * outcome;
    }
  }
  EXPECT_EQ(deals, 22100.0 * 18424);
  EXPECT_NEAR(net / deals, -0.029674, 5e-7);

  const lab::Plan plan{.scene = "ThreeCardRummy", .stakes = {{"ante", 1}}, .play = {"raise20"}};
  const lab::Odds odds = lab::MeasureOdds(plan, 200'000);
  EXPECT_NEAR(odds.mean, -0.029674, 4.5 * odds.standardError);
}

// Pair Plus ranks the three as poker with the ace always low; Bonus goes by the points.
TEST(ThreeCardRummyServer, SideBetsReturnWhatEveryThreeGives) {
  using enum ThreeCardRummyBonusBetWinType;
  double pairPlus = 0, bonus = 0;
  const std::vector<ThreeCards> hands = EveryThreeCards();
  for (const ThreeCards& hand : hands) {
    pairPlus += NetPay(RUMMY_PAIR_PLUS_PAYS, hand.Category(false));
    const int points = Points(hand);
    const auto outcome = hand.Suited() && hand.Ranks() == std::array{0, 1, 2} ? SuitedA23
                         : points == 0                                        ? Point0
                         : points <= 6                                        ? Point16
                         : points <= 10                                       ? Point7_10
                         : points <= 12                                       ? Point11_12
                                                                              : Lose;
    bonus += NetPay(RUMMY_BONUS_PAYS, outcome);
  }
  const std::pair<const char*, double> returns[] = {{"pairplus", pairPlus / hands.size()},
                                                    {"bonus", bonus / hands.size()}};
  for (const auto& [stake, exact] : returns) {
    const lab::Plan plan{.scene = "ThreeCardRummy", .stakes = {{stake, 1}}, .play = FOLD};
    const lab::Odds odds = lab::MeasureOdds(plan, 200'000);
    EXPECT_NEAR(odds.mean, exact, 4.5 * odds.standardError) << stake;
  }
  EXPECT_NEAR(pairPlus / hands.size(), -0.098462, 5e-7);
  EXPECT_NEAR(bonus / hands.size(), -0.016471, 5e-7);
}

}  // namespace
}  // namespace quenby
