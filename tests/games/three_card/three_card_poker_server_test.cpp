#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <tuple>

#include "cards/card_text.h"
#include "cards/card_utils.h"
#include "cards/three_card_poker_hand_ranker.h"
#include "games/three_card/three_card_poker/three_card_poker_records.h"
#include "games/three_card/three_cards.h"
#include "lab/player.h"
#include "table/rules/three_card_holdem_bets.h"
#include "table/settings/shared_options.h"

namespace quenby {
namespace {

using Play = std::vector<std::string>;

lab::Plan PlanOf(int variant, std::map<std::string, Decimal, std::less<>> stakes, Play play) {
  return {.scene = "ThreeCardPoker", .variant = variant, .stakes = stakes, .play = play};
}

TEST(ThreeCardPokerServer, SettlesEachVariant) {
  // The player's three cards, then the dealer's; at hold'em the player's two, the dealer's two and
  // the board.
  const struct {
    int variant;
    std::map<std::string, Decimal, std::less<>> stakes;
    const char* cards;
    Play play;
    int net;
  } cases[] = {
      // Straight, Ante Bonus, Pair Plus and six-card straight, though the dealer's straight wins.
      {0, {{"ante", 10}, {"pairplus", 5}, {"sixcard", 5}}, "As 2c 3d  3s 4h 5c", {"play"}, 65},
      {0, {{"ante", 10}}, "9s 5c 2d  Js 7h 3c", {"play"}, 10},    // J high does not qualify
      {0, {{"ante", 10}}, "Ks 5c 2d  Qs 7h 3c", {"play"}, 20},    // Q high does
      {0, {{"ante", 10}}, "Ks 5c 2d  Kh 5h 2c", {"play"}, 0},     // a tie pushes
      {0, {{"ante", 10}}, "4s 5c 6d  Ks Kh 3c", {"fold"}, 0},     // the Ante Bonus outlives a fold
      {0, {{"ante", 10}}, "4s 4c 4d  Ks Kh 3c", {"play"}, 60},    // three of a kind: 4 antes more
      {1, {{"ante", 150}}, "9s 5c 2d  Js 7h 3c", {"play"}, -2},   // Face Up: the Play and ante
      {1, {{"ante", 150}}, "Qs 5c 2d  Js 7h 3c", {"play"}, 148},  // come back, the fee does not
      {1, {{"ante", 250}}, "Ks 5c 2d  Kh 5h 2c", {"play"}, -2},
      {1, {{"ante", 50}}, "4s 5c 6d  Ks Kh 3c", {"fold"}, -50},  // no Ante Bonus; the fee rounds
      {2, {{"ante", 10}}, "Ks Kc 2d  Qs 7h 3c", {"play"}, 20},   // Ultimate: the Blind pushes
      {2, {{"ante", 10}}, "Ks Kc 2d  Qs 7h 3c", {"raise3"}, 40},
      {2, {{"ante", 10}}, "4s 5c 6d  Js 7h 3c", {"play"}, 30},   // ante back, Blind at 2 to 1
      {2, {{"ante", 10}}, "Ks 5c 2d  Kh 5h 2c", {"play"}, -10},  // a tie loses the Blind
      {2, {{"ante", 10}}, "Qs Jc 2d  Js 7h 3c", {"play"}, 10},   // only the Play wins
      {2, {{"ante", 10}}, "4s 5c 7d  Ks Kh 3c", {"fold"}, -20},
      {2, {{"ante", 10}}, "Ah Kh Qh  Js 7h 3c", {"raise3"}, 1030},  // mini royal Blind
      // Hold'em: the ante is returned without a pair of fours behind the dealer.
      {3, {{"ante", 10}}, "Ks Kd 3c 3d  Qh 9s 7h", {"raise", "raise"}, 20},
      {3, {{"ante", 10}}, "Ks Kd 4c 4d  Qh 9s 7h", {"raise", "check"}, 20},
      {3, {{"ante", 10}}, "2s 5d Kc 3d  Qh 9s 7h", {"raise", "check"}, -20},
      {3, {{"ante", 10}}, "As Ad 7c 2d  Kh Qs 9c", {"fold"}, -10},
      {3, {{"pairsuited", 10}}, "Ah Kh 4c 4d  2h 5s 9c", {"fold"}, 300},
      {3, {{"pairsuited", 10}}, "9c 4c 4s 4d  2h 5s Jd", {"fold"}, 10},
      {3, {{"pairsuited", 10}}, "9c 4d 4s 4h  2h 5s Jd", {"fold"}, -10},
      {3, {{"straightup", 10}}, "Ah Kh 4c 4d  Qh Ks 9c", {"fold"}, 1000},  // and a pair
      {3, {{"straightup", 10}}, "Ah Kh 4c 4d  Qh 2s 9c", {"fold"}, 400},
      {3, {{"straightup", 10}}, "Ah Kh 4c 4d  Qh As Ad", {"fold"}, 400},  // three aces: no pair
      {3, {{"straightup", 10}}, "Ah 2h 4c 4d  5h 9h Jh", {"fold"}, -10},  // a flush loses
      {3, {{"straightup", 10}}, "7h 7s 4c 4d  7c 9h Jh", {"fold"}, 90},
      // The six-card bonus after a fold: six cards of the hand, at hold'em the dealer's first.
      {0, {{"sixcard", 10}}, "As Ks Qs  Js Ts 3c", {"fold"}, 10000},
      {3, {{"sixcard", 10}}, "As Ks Jc 2d  Qs Js Ts", {"fold"}, 10000},
      // A stake that the variant does not offer is not taken.
      {3, {{"pairplus", 10}}, "As Ks Jc 2d  Qs Js Ts", {"fold"}, 0},
      {0, {{"pairsuited", 10}, {"straightup", 10}}, "As Ks Qs  Js Ts 3c", {"fold"}, 0},
  };
  for (const auto& [variant, stakes, cards, play, net] : cases) {
    EXPECT_EQ(lab::PlayRound(PlanOf(variant, stakes, play), Ids(cards)), net)
        << variant << ": " << cards;
  }
}

// An outside model of the three-card scale: the category, then what breaks ties.
using Strength = std::tuple<int, int, int, int>;
enum Category { HighCard, Pair, Flush, Straight, Trips, StraightFlush };

Strength StrengthOf(const CardIds& cards) {
  std::array<int, 3> ranks{};
  for (int i = 0; i < 3; ++i) ranks[i] = cards[i] / 4 == 0 ? 14 : cards[i] / 4 + 1;
  std::sort(ranks.rbegin(), ranks.rend());
  const bool flush = cards[0] % 4 == cards[1] % 4 && cards[1] % 4 == cards[2] % 4;
  const bool wheel = ranks == std::array{14, 3, 2};
  const bool straight = wheel || (ranks[0] == ranks[1] + 1 && ranks[1] == ranks[2] + 1);
  const int top = wheel ? 3 : ranks[0];
  if (straight) return {flush ? StraightFlush : Straight, top, 0, 0};
  if (ranks[0] == ranks[2]) return {Trips, top, 0, 0};
  if (ranks[0] == ranks[1]) return {Pair, ranks[0], ranks[2], 0};
  if (ranks[1] == ranks[2]) return {Pair, ranks[1], ranks[0], 0};
  return {flush ? Flush : HighCard, ranks[0], ranks[1], ranks[2]};
}

bool IsMiniRoyal(const Strength& s) {
  return std::get<0>(s) == StraightFlush && std::get<1>(s) == 14;
}

uint64_t MaskOf(const CardIds& cards) {
  uint64_t mask = 0;
  for (const int id : cards) mask |= uint64_t{1} << id;
  return mask;
}

struct Hand {
  uint64_t mask;
  Strength strength;
};

// What one player's hand meets among all the dealer's hands that the rest of the deck makes.
struct Meeting {
  // By whether the dealer qualifies at queen high, then win, lose, tie.
  std::array<std::array<double, 3>, 2> counts{};
};

const std::vector<Hand>& AllHands() {
  static const std::vector<Hand> hands = [] {
    std::vector<Hand> all;
    ForEachHand(3, [&](const CardIds& cards) {
      all.push_back({MaskOf(cards), StrengthOf(cards)});
    });
    return all;
  }();
  return hands;
}

// Every player's hand once, weighted by how often it comes up to a change of suits.
std::vector<std::pair<CardIds, int>> HandsUpToSuits() {
  std::map<CardIds, std::pair<CardIds, int>> classes;
  ForEachHand(3, [&](const CardIds& cards) {
    std::array<int, 4> suits{0, 1, 2, 3};
    CardIds least;
    do {
      CardIds renamed = cards;
      for (int& id : renamed) id = id / 4 * 4 + suits[id % 4];
      std::sort(renamed.begin(), renamed.end());
      if (least.empty() || renamed < least) least = renamed;
    } while (std::next_permutation(suits.begin(), suits.end()));
    auto& [hand, weight] = classes[least];
    hand = least;
    ++weight;
  });
  std::vector<std::pair<CardIds, int>> hands;
  for (const auto& [key, value] : classes) hands.push_back(value);
  return hands;
}

// Counts the deals, each at its net.
double Sum(const Meeting& m, std::array<std::array<double, 3>, 2> net) {
  double sum = 0;
  for (int q = 0; q < 2; ++q) {
    for (int o = 0; o < 3; ++o) sum += m.counts[q][o] * net[q][o];
  }
  return sum;
}

Meeting Meet(const CardIds& player) {
  const uint64_t mask = MaskOf(player);
  const Strength mine = StrengthOf(player);
  const Strength queenHigh{HighCard, 12, 0, 0};
  Meeting meeting;
  for (const Hand& dealer : AllHands()) {
    if (dealer.mask & mask) continue;
    const int outcome = mine > dealer.strength ? 0 : mine < dealer.strength ? 1 : 2;
    meeting.counts[dealer.strength >= queenHigh][outcome] += 1;
  }
  return meeting;
}

// The exact net per ante over every deal, choosing for each hand the best of `nets`.
template <class Nets>
double ExactReturn(Nets nets) {
  double total = 0;
  double deals = 0;
  for (const auto& [cards, weight] : HandsUpToSuits()) {
    const Meeting meeting = Meet(cards);
    const double count = Sum(meeting, {{{1, 1, 1}, {1, 1, 1}}});
    total += weight * nets(StrengthOf(cards), meeting) / count;
    deals += weight;
  }
  return total / deals;
}

// The category base of a strength, as the pay tables are keyed.
int BaseOf(const Strength& s) {
  constexpr int BASES[] = {0, 100, 400, 500, 700, 800};
  return IsMiniRoyal(s) ? 900 : BASES[std::get<0>(s)];
}

// The mini royal is paid as a straight flush.
double AnteBonus(const Strength& s) {
  return THREE_CARD_ANTE_BONUS_PAYS.Pay(std::min(BaseOf(s), 800)).ToDouble();
}

double BlindPays(const Strength& s) {
  return THREE_CARD_BLIND_PAYS.Pay(BaseOf(s)).ToDouble();
}

TEST(ThreeCardPokerServer, ReturnsWhatWasCountedExactly) {
  // Standard, by Q-6-4: against a dealer who does not qualify the ante wins, the Play returns.
  const double standard = ExactReturn([](const Strength& s, const Meeting& m) {
    const double all = Sum(m, {{{1, 1, 1}, {1, 1, 1}}});
    const double played = Sum(m, {{{1, 1, 1}, {2, -2, 0}}});
    return (s >= Strength{HighCard, 12, 6, 4} ? played : -all) + AnteBonus(s) * all;
  });
  EXPECT_NEAR(standard, -0.033730, 5e-7);

  // Ultimate, at the best of fold, Play and 3x Play; ante and Blind of one each.
  std::map<Strength, int> bestPlay;
  const double ultimate = ExactReturn([&](const Strength& s, const Meeting& m) {
    const double all = Sum(m, {{{1, 1, 1}, {1, 1, 1}}});
    const auto played = [&](double r) {
      const double blind = BlindPays(s);
      return Sum(m, {{{r + blind, -r - 1, -1}, {1 + r + blind, -2 - r, -1}}});
    };
    const double options[] = {-2 * all, played(1), std::get<0>(s) >= Pair ? played(3) : -1e18};
    const int best = static_cast<int>(std::max_element(options, options + 3) - options);
    bestPlay[s] = best;
    return options[best];
  });
  EXPECT_NEAR(ultimate, -0.055007, 5e-7);
  // That best play: 3x with a pair or better, once with J-7-4 or better.
  for (const auto& [strength, best] : bestPlay) {
    const bool hasPair = std::get<0>(strength) >= Pair;
    const bool plays = strength >= Strength{HighCard, 11, 7, 4};
    EXPECT_EQ(best, hasPair ? 2 : plays ? 1 : 0);
  }

  // The engine against both, at random.
  const std::pair<lab::Plan, double> measured[] = {
      {PlanOf(0, {{"ante", 1}}, {"q64"}), standard},
      {PlanOf(2, {{"ante", 1}}, {"best"}), ultimate},
  };
  for (const auto& [plan, exact] : measured) {
    const lab::Odds odds = lab::MeasureOdds(plan, 300'000);
    EXPECT_NEAR(odds.mean, exact, 4.5 * odds.standardError) << plan.variant;
  }
}

TEST(ThreeCardPokerServer, PaysSideBetsAsCounted) {
  // Pair Plus over every three cards, on each table that the settings offer. The engine ranks
  // every three as they are counted here.
  std::map<int, int> byCategory;
  for (const ThreeCards& hand : EveryThreeCards()) {
    const CardHand ranked = ThreeCardPokerHandRanker::CalculateHandRank(
        CardHand(CardIds(hand.ids.begin(), hand.ids.end())));
    ASSERT_EQ(CardUtils::GetBareRank(ranked.HandRank()), hand.Category(true))
        << testing::PrintToString(hand.ids);
    ++byCategory[hand.Category(true)];
  }
  const PayTableOption<int> pairPlusPays = SharedOptions::ThreeCardPays();
  const double pairPlusReturns[] = {0.922715, 0.929050, 0.934299, 0.956199, 0.958009};
  ASSERT_EQ(pairPlusPays.lines.front().pays.size(), std::size(pairPlusReturns));
  double pairPlus = 0;
  for (size_t column = 0; column < std::size(pairPlusReturns); ++column) {
    double net = 0;
    for (const auto& [category, count] : byCategory)
      net += count * NetPay(pairPlusPays.Column(column), category);
    net /= 22100;
    EXPECT_NEAR(1 + net, pairPlusReturns[column], 5e-7) << column;
    if (static_cast<int>(column) == pairPlusPays.defaultValue) pairPlus = net;
  }

  // Pair Suited, over every two hole cards, with the pays that this table and Three Card Hold'em
  // settle their pair bets with.
  double pairSuited = 0;
  ForEachHand(2, [&](const CardIds& cards) {
    using enum PairBetWinType;
    const int low = std::min(cards[0] / 4, cards[1] / 4);
    const int high = std::max(cards[0] / 4, cards[1] / 4);
    const PairBetWinType outcome = cards[0] % 4 == cards[1] % 4
                                       ? (low == 0 && high == 12 ? AkSuited : Suited)
                                   : low != high ? Loss
                                   : low == 0    ? Aces
                                   : low == 12   ? Kings
                                                 : OtherPair;
    const std::optional<Decimal> pay = THREE_CARD_HOLDEM_PAIR_PAYS.Find(outcome);
    pairSuited += pay ? pay->ToDouble() : -1;
  });
  pairSuited /= 1326;
  EXPECT_NEAR(1 + pairSuited, 0.951735, 5e-7);

  const std::pair<lab::Plan, double> measured[] = {
      {PlanOf(0, {{"pairplus", 1}}, {"fold"}), pairPlus},
      {PlanOf(3, {{"pairsuited", 1}}, {"fold"}), pairSuited},
  };
  for (const auto& [plan, exact] : measured) {
    const lab::Odds odds = lab::MeasureOdds(plan, 200'000);
    EXPECT_NEAR(odds.mean, exact, 4.5 * odds.standardError) << plan.variant;
  }
}

// Straight Up, at hold'em, on the best three of the two hole cards and the board: over every five,
// which the engine rates alike, and in play.
TEST(ThreeCardPokerServer, StraightUpReturnsWhatEveryFiveGives) {
  using enum StraightUpWinType;
  double net = 0, fives = 0;
  ForEachHand(5, [&](const CardIds& five) {
    int best = 0;
    for (int left = 0; left < 5; ++left) {
      for (int other = left + 1; other < 5; ++other) {
        ThreeCards three{};
        for (int i = 0, n = 0; i < 5; ++i) {
          if (i != left && i != other) three.ids[n++] = five[i];
        }
        best = std::max(best, three.Category(true));
      }
    }
    std::array<int, 13> ofRank{};
    for (const int id : five) ++ofRank[id / 4];
    const bool pair = std::ranges::count(ofRank, 2) > 0;
    const StraightUpWinType outcome = best == 900   ? (pair ? AkqSuitedPlusPair : AkqSuited)
                                      : best == 800 ? StraightFlush
                                      : best == 700 ? ThreeOfKind
                                      : best == 500 ? Straight
                                                    : None;
    ASSERT_EQ(GetStraightUpWinType(five), outcome) << testing::PrintToString(five);
    net += NetPay(STRAIGHT_UP_PAYS, outcome);
    ++fives;
  });
  EXPECT_NEAR(net / fives, -0.009962, 5e-7);
  const lab::Odds odds = lab::MeasureOdds(PlanOf(3, {{"straightup", 1}}, {"fold"}), 200'000);
  EXPECT_NEAR(odds.mean, net / fives, 4.5 * odds.standardError);
}

}  // namespace
}  // namespace quenby
