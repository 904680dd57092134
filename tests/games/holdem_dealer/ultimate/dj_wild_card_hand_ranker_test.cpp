#include "games/holdem_dealer/ultimate/dj_wild_card_hand_ranker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <map>

#include "cards/card_text.h"
#include "games/holdem_dealer/ultimate/ultimate_pay_options.h"

namespace quenby {
namespace {

using namespace DjWildCardHandRanker;
using enum DjWildHandRank;

// An outside model of a hand's category. Ranks are valued 3 to 14, the ace high, and held as bits
// at those values; every deuce and the joker stand for any card.
DjWildHandRank ModelRank(const CardIds& five) {
  int wilds = 0, suits = 0, ranks = 0, most = 0, pairs = 0;
  std::array<int, 15> counts{};
  for (const int id : five) {
    if (id == Card::JOKER_CARD_ID || id / 4 == 1) {
      ++wilds;
      continue;
    }
    const int value = id / 4 == 0 ? 14 : id / 4 + 1;
    suits |= 1 << id % 4;
    ranks |= 1 << value;
    most = std::max(most, ++counts[value]);
  }
  for (const int count : counts) pairs += count == 2;
  if (wilds == 5) return FiveWild;
  const bool oneSuit = std::popcount(static_cast<unsigned>(suits)) <= 1;
  const bool distinct = most <= 1;
  // All the natural ranks within five in a row, the ace high or low.
  const int aceLow = (ranks & ~(1 << 14)) | (ranks >> 14 & 1) << 1;
  bool inRow = false;
  for (int top = 5; top <= 14; ++top) {
    const int run = 0x1F << (top - 4);
    inRow |= distinct && ((ranks & ~run) == 0 || (aceLow & ~run) == 0);
  }
  const bool royalRanks = (ranks & ~(0x1F << 10)) == 0;
  if (wilds == 0) {
    if (oneSuit && inRow) return royalRanks ? RoyalFlush : StraightFlush;
    if (most == 4) return FourKind;
    if (most == 3 && pairs == 1) return FullHouse;
    if (oneSuit) return Flush;
    if (inRow) return Straight;
    if (most == 3) return ThreeKind;
    if (pairs) return pairs == 2 ? TwoPair : Pair;
    return AceHighOrLess;
  }
  if (oneSuit && distinct && royalRanks) return RoyalFlush;
  if (most + wilds >= 5) return FiveKind;
  if (oneSuit && inRow) return StraightFlush;
  if (most + wilds >= 4) return FourKind;
  if (pairs == 2) return FullHouse;
  if (oneSuit) return Flush;
  if (inRow) return Straight;
  if (most + wilds >= 3) return ThreeKind;
  return Pair;
}

// Trips over every five of the 53, on every table that the settings offer, counted by the model;
// the ranker names every hand as the model does, and values it within its category.
TEST(DjWildCardHandRanker, EveryTripsTableReturnsWhatTheModelCounts) {
  const PayTableOption<UltimatePayOptions::DjWildHand> trips = UltimatePayOptions::DjWildTrips();
  std::map<UltimatePayOptions::DjWildHand, int64_t> hands;
  int64_t disagreements = 0;
  int64_t valuesOutsideTheirCategory = 0;
  ForEachHand(
      5,
      [&](const CardIds& ids) {
        const DjWildHandRank rank = ModelRank(ids);
        const bool wild = std::ranges::any_of(ids, IsWildCard);
        ++hands[{rank, wild}];
        const WildCardHandRankInfos hand = CalculateHandRank(ids);
        disagreements += hand.rankType != rank;
        valuesOutsideTheirCategory += hand.rankType < StraightFlush &&
                                      hand.rank / 100 * 100 != static_cast<int>(hand.rankType);
      },
      Card::DECK_SIZE + 1);
  EXPECT_EQ(disagreements, 0);
  EXPECT_EQ(valuesOutsideTheirCategory, 0);
  const double returns[] = {-0.031787, -0.041043, -0.057546, -0.087494};
  ASSERT_EQ(trips.lines.front().pays.size(), std::size(returns));
  for (size_t column = 0; column < std::size(returns); ++column) {
    const PayTable<UltimatePayOptions::DjWildHand> pays = trips.Column(column);
    double returned = 0, all = 0;
    for (const auto& [hand, count] : hands) {
      if (const std::optional<Decimal> pay = pays.Find(hand))
        returned += count * (pay->ToDouble() + 1);
      all += count;
    }
    EXPECT_NEAR(returned / all - 1, returns[column], 5e-7) << column;
  }
  // The rare ones, counted by hand: the four natural royals, seven natural runs in each suit
  // (there are no natural deuces), and the four deuces with the joker.
  EXPECT_EQ((hands[{RoyalFlush, false}]), 4);
  EXPECT_EQ((hands[{StraightFlush, false}]), 7 * 4);
  EXPECT_EQ((hands[{FiveWild, true}]), 1);
}

TEST(DjWildCardHandRanker, GivesEachWildACardToPlayAs) {
  const std::tuple<const char*, DjWildHandRank, const char*, int> cases[]{
      {"2s 2c 2d 2h Jo", FiveWild, "2s 2c 2d 2h Jo", 0},
      {"Js 2c 2d 2h Jo", RoyalFlush, "Qs Ks As Ts", 0},
      {"9h 2c 2d 2h Jo", FiveKind, "9h 9h 9h 9h", 0},
      {"2c 5s 6s 7s 8s", StraightFlush, "9s", 0},
      {"Jo Ah 3h 4h 5h", StraightFlush, "2h", 0},
      {"Jo 2c 9h 9d Kc", FourKind, "9s 9s", 709},
      {"Jo Kd Ks Ah Ac", FullHouse, "Ah", 614},
      {"Jo Kh 9h 7h 4h", Flush, "Kh", 513},
      {"Jo 2s Jc Qd Ah", Straight, "Kh Tc", 414},
      {"Jo 2s 4c 9d Kh", ThreeKind, "Kh Kh", 313},
      {"Jo 3s 4c 9d Kh", Pair, "Kh", 113},
      {"3d 3s 4c 4d Kh", TwoPair, "", 204}};
  for (const auto& [cards, rankType, playAs, rank] : cases) {
    const WildCardHandRankInfos hand = CalculateHandRank(Ids(cards));
    EXPECT_EQ(hand.rankType, rankType) << cards;
    EXPECT_EQ(hand.listWildPlayAsID, Ids(playAs)) << cards;
    EXPECT_EQ(hand.rank, rank) << cards;
  }
}

TEST(DjWildCardHandRanker, ComparesCategoriesAndThenTheCardsPlayed) {
  const auto compare = [](const char* first, const char* second) {
    return CompareHandRank(CalculateHandRank(Ids(first)), CalculateHandRank(Ids(second)));
  };
  using enum CardHandCompareResult;
  EXPECT_EQ(compare("As Ks Qs Js Ts", "2s 2c 2d 2h Jo"), Lose);
  EXPECT_EQ(compare("As Ks Qs Js Ts", "Ah Kh 2d 2h Jo"), Draw);
  EXPECT_EQ(compare("As Ac Ad Ah Jo", "Ks Kc Kd 2h 2s"), Win);
  EXPECT_EQ(compare("3s 3c 3d 3h Jo", "9s Ts Js Qs Ks"), Win);
  EXPECT_EQ(compare("2c 5s 6s 7s 8s", "4h 5h 6h 7h 8h"), Win);
  EXPECT_EQ(compare("Jo Ks 9c 5d 3h", "Kc Kd 9h 5s 4h"), Lose);
}

}  // namespace
}  // namespace quenby
