#include "games/holdem_dealer/ultimate/dj_wild_card_hand_ranker.h"

#include <gtest/gtest.h>

#include <map>

#include "cards/card_text.h"

namespace quenby {
namespace {

using namespace DjWildCardHandRanker;
using enum DjWildHandRank;

TEST(DjWildCardHandRanker, EveryHandTogetherGivesTheKnownTripsReturn) {
  const std::map<DjWildHandRank, int> naturalPays{
      {RoyalFlush, 1000}, {StraightFlush, 200}, {FourKind, 90}, {FullHouse, 40},
      {Flush, 25},        {Straight, 20},       {ThreeKind, 7}};
  const std::map<DjWildHandRank, int> wildPays{
      {FiveWild, 2000}, {RoyalFlush, 100}, {FiveKind, 100}, {StraightFlush, 30}, {FourKind, 6},
      {FullHouse, 5},   {Flush, 4},        {Straight, 3},   {ThreeKind, 1}};
  double net = 0;
  int hands = 0;
  int valuesOutsideTheirCategory = 0;
  const auto play = [&](const CardIds& ids) {
    const WildCardHandRankInfos hand = CalculateHandRank(ids);
    const auto& pays = hand.listWildCardID.empty() ? naturalPays : wildPays;
    net += pays.contains(hand.rankType) ? pays.at(hand.rankType) : -1;
    ++hands;
    valuesOutsideTheirCategory +=
        hand.rankType < StraightFlush && hand.rank / 100 * 100 != static_cast<int>(hand.rankType);
  };
  ForEachHand(5, play, Card::DECK_SIZE + 1);
  EXPECT_NEAR(100 * net / hands, -3.1787, 0.00005);
  EXPECT_EQ(valuesOutsideTheirCategory, 0);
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
