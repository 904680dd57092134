#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <random>

#include "cards/card_text.h"
#include "cards/crazy_four_poker_hand_ranker.h"
#include "four_card_deals.h"
#include "four_card_model.h"
#include "games/four_card/four_card_pay_tables.h"
#include "games/four_card/four_card_poker_server.h"
#include "lab/player.h"
#include "launch/launch.h"

namespace quenby {
namespace {

using namespace four_card_model;
using namespace four_card_test;

// No Flop Pineapple draws player, dealer, board, three times.
std::vector<int> Pineapple(const CardIds& player, const CardIds& dealer, const CardIds& board) {
  std::vector<int> cards;
  for (size_t i = 0; i < 3; ++i) cards.insert(cards.end(), {player[i], dealer[i], board[i]});
  return cards;
}

Decimal Net(int variant, Money stakes, const std::vector<int>& cards, Play play) {
  return four_card_test::Net("FourCardPoker", variant, stakes, cards, play);
}

constexpr char WEAK_DEALER[] = "Qc Jd 8d 6h 2c 4c";
constexpr char QUADS_DEALER[] = "As Ah Ad Ac 3c 4d";

TEST(FourCardPokerServer, SettlesStandardAndPrime) {
  const struct {
    int variant;
    Money stakes;
    const char* player;
    const char* dealer;
    Play play;
    int net;
  } cases[] = {
      {0, {{"ante", 10}}, "Ks Kd 3c 7h 9s", WEAK_DEALER, {"raise3"}, 40},
      // A tie goes to the player; the dealer's best four of six is K-Q-8-6 either way.
      {0, {{"ante", 10}}, "Ks Qd 8h 6c 3s", "Kd Qs 8c 6h 3d 2c", {"raise1"}, 20},
      {1, {{"ante", 10}}, "Ks Qd 8h 6c 3s", "Kd Qs 8c 6h 3d 2c", {"raise2"}, 30},
      // The dealer's sixth card counts: 2-3-4 with the sixth card's 5 is a straight.
      {0, {{"ante", 10}}, "Ks Kd 9c 7h Js", "2s 3h 4d Qc 8s 5h", {"raise1"}, -20},
      // Standard pays the ante bonus on a loss, and not on a fold.
      {0, {{"ante", 10}}, "7s 7d 7c 2h 9s", QUADS_DEALER, {"raise1"}, 0},
      {0, {{"ante", 10}}, "7s 7d 7c 2h 9s", QUADS_DEALER, {"fold"}, -10},
      {0, {{"ante", 10}}, "7s 7d 7c 7h 9s", WEAK_DEALER, {"raise1"}, 270},
      // Prime: a strong loss gets the ante back and the bad beat, a strong win the copy.
      {1, {{"ante", 10}}, "7s 7d 7c 2h 9s", QUADS_DEALER, {"raise2"}, 0},
      {1, {{"ante", 10}}, "7s 7d 5c 2h 9s", QUADS_DEALER, {"raise2"}, -30},
      {1, {{"ante", 10}}, "7s 7d 7c 2h 9s", WEAK_DEALER, {"raise1"}, 40},
      // Ace Up under the default table pays from a pair of aces.
      {0, {{"ante", 10}, {"aceup", 5}}, "As Ad 3c 7h 9s", WEAK_DEALER, {"fold"}, -5},
      {0, {{"ante", 10}, {"aceup", 5}}, "Ks Kd 3c 7h 9s", WEAK_DEALER, {"fold"}, -15},
      {0, {{"ante", 10}, {"aceup", 5}}, "7s 7d 7c 2h 9s", WEAK_DEALER, {"fold"}, 25},
      // Ace Baby counts aces over all five; only the ace-high straight flush is royal.
      {1, {{"ante", 10}, {"acebaby", 5}}, "As Ad 3c 7h 9s", WEAK_DEALER, {"fold"}, -5},
      {1, {{"ante", 10}, {"acebaby", 5}}, "As Ad 3c 3h 9s", WEAK_DEALER, {"fold"}, 0},
      {1, {{"ante", 10}, {"acebaby", 5}}, "As Ks Qs Js 3d", WEAK_DEALER, {"fold"}, 240},
      {1, {{"ante", 10}, {"acebaby", 5}}, "7s 8s 9s Ts Ad", WEAK_DEALER, {"fold"}, 140},
      {1, {{"ante", 10}, {"acebaby", 5}}, "As 2s 3s 4s Kd", WEAK_DEALER, {"fold"}, 140},
      {1, {{"ante", 10}, {"acebaby", 5}}, "As Ac Ad 4s Kd", WEAK_DEALER, {"fold"}, 90},
      // Prime pays five of one colour, not four.
      {1, {{"ante", 10}, {"prime", 5}}, "2h 5d 7h 9d Jh", WEAK_DEALER, {"fold"}, 20},
      {1, {{"ante", 10}, {"prime", 5}}, "2s 5c 7s 9c Jh", WEAK_DEALER, {"fold"}, -15},
      // A variant's bets are not taken at another.
      {0,
       {{"ante", 10}, {"acebaby", 5}, {"prime", 5}},
       "2s 5c 7s 9c Js",
       WEAK_DEALER,
       {"fold"},
       -10},
      {1, {{"ante", 10}, {"aceup", 5}}, "As Ad 3c 7h 9s", WEAK_DEALER, {"fold"}, -10},
  };
  for (const auto& [variant, stakes, player, dealer, play, net] : cases) {
    EXPECT_EQ(Net(variant, stakes, Alternately(Ids(player), Ids(dealer)), play), net)
        << variant << ": " << player << " / " << dealer;
  }
}

TEST(FourCardPokerServer, SettlesTheSixCardBonusAfterAFoldToo) {
  const auto cards = Alternately(Ids("9s Ts Js Qs 2d"), Ids(WEAK_DEALER), Ids("Ks"));
  EXPECT_EQ(Net(0, {{"ante", 10}, {"sixcard", 5}}, cards, {"fold"}), 5 * 200 - 10);
  EXPECT_EQ(Net(1, {{"ante", 10}, {"sixcard", 5}}, cards, {"fold"}), 5 * 200 - 10);
}

TEST(FourCardPokerServer, SettlesNoFlopPineapple) {
  const struct {
    Money stakes;
    const char* player;
    const char* dealer;
    const char* board;
    Play play;
    int net;
  } cases[] = {
      {{{"ante", 10}, {"pocketpair", 5}},
       "Js Jh 4d",
       "Ad 9c 2h",
       "Qs Ks Ts",
       {"discard3", "raise2"},
       250},
      // The ante bonus on a straight stays after a fold; three of a kind earns none.
      {{{"ante", 10}}, "5s 6d Kc", "As Ad 3c", "7h 8c 2d", {"discard3", "fold"}, 90},
      {{{"ante", 10}}, "7s 7d Kc", "As Ad 3c", "7h 2c 9d", {"discard3", "fold"}, -10},
      // Ties push; the dealer keeps its best two.
      {{{"ante", 10}}, "Ks 9d 2c", "Kd 9s 3c", "5h 6c Jd", {"discard3", "raise2"}, 0},
      {{{"ante", 10}}, "Ks Qd 2c", "Kd 9s 3c", "5h 6c Jd", {"discard3", "raise2"}, 30},
      {{{"ante", 10}}, "Ks 8d 2c", "Kd 9s 3c", "5h 6c Jd", {"discard3", "raise2"}, -30},
      // The dealer's discard is its first card here: 9-3 with the board makes a pair of nines.
      {{{"ante", 10}}, "Ks Kd 2c", "Qh 9s 9c", "5h 6c Jd", {"discard3", "raise2"}, 30},
      {{{"ante", 10}}, "Qs Qd 2c", "Ah 9s 9c", "5h 6c Jd", {"discard3", "raise2"}, 30},
      {{{"ante", 10}}, "8s 8d 2c", "Ah 9s 9c", "5h 6c Jd", {"discard3", "raise2"}, -30},
      // The Pocket Pair follows the final hand: four aces, three twos beside the board's kings,
      // and a pair of jacks that ends in a straight.
      {{{"ante", 10}, {"pocketpair", 5}},
       "As Ad 2c",
       "Kd 9s 3c",
       "Ah Ac 7d",
       {"discard3", "fold"},
       400 + 1500 - 10},
      {{{"ante", 10}, {"pocketpair", 5}},
       "2s 2d 9c",
       "Qd 9s 3c",
       "Ks Kh Kd",
       {"discard3", "fold"},
       10},
      {{{"ante", 10}, {"pocketpair", 5}},
       "Js Jd 9c",
       "Ad 5s 3c",
       "Tc Qh Kd",
       {"discard3", "fold"},
       100 + 20 - 10},
      {{{"ante", 10}, {"pocketpair", 5}},
       "Js 3d Jc",
       "Ad 5s 3c",
       "2c 7h Kd",
       {"discard2", "fold"},
       10},
      {{{"ante", 10}, {"pocketpair", 5}},
       "2s 3d 9c",
       "Ad 5s 3c",
       "2c 7h Kd",
       {"discard3", "fold"},
       -15},
  };
  for (const auto& [stakes, player, dealer, board, play, net] : cases) {
    EXPECT_EQ(Net(2, stakes, Pineapple(Ids(player), Ids(dealer), Ids(board)), play), net)
        << player << " / " << dealer << " / " << board;
  }
}

TEST(FourCardPokerServer, OffersEachVariantItsOwnRaises) {
  const auto standard = Alternately(Ids("Ks Kd 3c 7h 9s"), Ids(WEAK_DEALER));
  EXPECT_THROW(Net(0, {{"ante", 10}}, standard, {"raise4"}), UsageError);
  const auto pineapple = Pineapple(Ids("Ks 9d 2c"), Ids("Kd 9s 3c"), Ids("5h 6c Jd"));
  EXPECT_THROW(Net(2, {{"ante", 10}}, pineapple, {"discard3", "raise1"}), UsageError);
  EXPECT_THROW(Net(2, {{"ante", 10}}, pineapple, {"raise2"}), UsageError);
}

// The best four of five where a straight beats a flush and a flush three of a kind.
Category PineappleBest(const CardIds& five) {
  constexpr std::array order{HighCard, Pair, TwoPair, Trips, Flush, Straight, StraightFlush, Quads};
  const auto standing = [&](Category c) { return std::find(order.begin(), order.end(), c); };
  Category best = HighCard;
  for (int left = 0; left < 5; ++left) {
    std::array<int, 4> four{};
    for (int i = 0, j = 0; i < 5; ++i) {
      if (i != left) four[j++] = five[i];
    }
    const Category category = OfFour(four).first;
    if (standing(category) > standing(best)) best = category;
  }
  return best;
}

// Each side bet settled at the deal, per unit, over every five cards.
double ReturnOf(double (*pays)(const CardIds&)) {
  double returned = 0, hands = 0;
  ForEachHand(5, [&](const CardIds& five) {
    returned += pays(five);
    ++hands;
  });
  return returned / hands;
}

int Aces(const CardIds& cards) {
  return static_cast<int>(std::count_if(cards.begin(), cards.end(), [](int id) { return id < 4; }));
}

// Ace Baby under its default table, as stake plus winnings, 0 for a loss.
double AceBabyReturned(const CardIds& five) {
  const auto [category, top] = BestFourOfFive(five);
  const int aces = Aces(five);
  if (aces == 4) return 501;
  if (category == Quads) return 101;
  if (category == StraightFlush) return top == 14 ? 51 : 31;
  if (aces == 3) return 21;
  const std::map<Category, double> rest{{Trips, 11}, {Flush, 6}, {Straight, 5}, {TwoPair, 3}};
  if (rest.contains(category)) return rest.at(category);
  return aces == 2 ? 2 : 0;
}

double PrimeReturned(const CardIds& five) {
  const auto isRed = [](int id) { return id % 4 >= 2; };
  const bool oneColour =
      std::all_of(five.begin(), five.end(), isRed) || std::none_of(five.begin(), five.end(), isRed);
  return oneColour ? 7 : 0;
}

// What a bet settled by win type returns over hands counted by type, on one table.
template <class Type>
double ReturnOn(const PayTable<Type>& pays, const std::map<Type, double>& counts) {
  double returned = 0, hands = 0;
  for (const auto& [type, count] : counts) {
    if (const std::optional<Decimal> pay = pays.Find(type))
      returned += count * (pay->ToDouble() + 1);
    hands += count;
  }
  return returned / hands;
}

// Ace Up and Ace Baby over every five, on each table that the settings offer. The engine names
// every five as the model does: Ace Up by the best four, Ace Baby as the model pays it on its
// default table.
TEST(FourCardPokerServer, AceUpAndAceBabyReturnWhatEveryFiveGivesOnEveryTable) {
  using enum FourCardPokerAceUPWinType;
  const std::map<Category, FourCardPokerAceUPWinType> aceUpOf{
      {Quads, FOUR_KIND},   {StraightFlush, STRAIGHT_FLUSH},
      {Trips, THREE_KIND},  {Flush, FLUSH},
      {Straight, STRAIGHT}, {TwoPair, TWO_PAIR}};
  const PayTableOption<FourCardPokerAceBabyWinType> aceBabyPays = FourCardOptions::AceBabyPays();
  const PayTable<FourCardPokerAceBabyWinType> aceBabyDefault =
      aceBabyPays.Column(aceBabyPays.defaultValue);
  std::map<FourCardPokerAceUPWinType, double> aceUps;
  std::map<FourCardPokerAceBabyWinType, double> aceBabies;
  ForEachHand(5, [&](const CardIds& five) {
    const CardHand best = CrazyFourPokerHandRanker::CalculateHand5Card(five);
    const auto [category, top] = BestFourOfFive(five);
    const FourCardPokerAceUPWinType aceUp = FourCardPokerServer::GetAceUpWinType(best);
    const auto found = aceUpOf.find(category);
    ASSERT_EQ(aceUp, found != aceUpOf.end()          ? found->second
                     : category == Pair && top == 14 ? PAIR_ACE
                                                     : NONE)
        << testing::PrintToString(five);
    const FourCardPokerAceBabyWinType aceBaby = FourCardPokerServer::GetAceBabyWinType(five, best);
    const std::optional<Decimal> pay = aceBabyDefault.Find(aceBaby);
    ASSERT_EQ(pay ? pay->ToDouble() + 1 : 0, AceBabyReturned(five)) << testing::PrintToString(five);
    ++aceUps[aceUp];
    ++aceBabies[aceBaby];
  });

  const PayTableOption<FourCardPokerAceUPWinType> aceUpPays = FourCardOptions::AceUpPays();
  const double aceUpReturns[] = {0.980214, 0.966276, 0.957645, 0.961083, 0.938514};
  ASSERT_EQ(aceUpPays.lines.front().pays.size(), std::size(aceUpReturns));
  for (size_t column = 0; column < std::size(aceUpReturns); ++column)
    EXPECT_NEAR(ReturnOn(aceUpPays.Column(column), aceUps), aceUpReturns[column], 5e-7) << column;
  const double aceBabyReturns[] = {0.988940, 0.965682, 0.966276, 0.972241, 0.961083};
  ASSERT_EQ(aceBabyPays.lines.front().pays.size(), std::size(aceBabyReturns));
  for (size_t column = 0; column < std::size(aceBabyReturns); ++column) {
    EXPECT_NEAR(ReturnOn(aceBabyPays.Column(column), aceBabies), aceBabyReturns[column], 5e-7)
        << column;
  }
}

TEST(FourCardPokerServer, SideBetsAtTheDealReturnWhatTheDeckGives) {
  EXPECT_NEAR(ReturnOf(PrimeReturned), 0.354342, 5e-7);

  // And the engine pays as the model does.
  for (int seed = 0; seed < 200; ++seed) {
    CardIds deck(52);
    std::iota(deck.begin(), deck.end(), 0);
    std::shuffle(deck.begin(), deck.end(), std::mt19937(seed));
    const CardIds five(deck.begin(), deck.begin() + 5);
    const CardIds six(deck.begin() + 5, deck.begin() + 11);
    const double expected = AceBabyReturned(five) + PrimeReturned(five) - 2 - 1;
    EXPECT_EQ(Net(1, {{"ante", 1}, {"acebaby", 1}, {"prime", 1}}, Alternately(five, six), {"fold"}),
              Decimal::FromDouble(expected))
        << seed;
  }
}

// Keeping a dealt pair, by counting the boards that the rest of the deck makes: only how many of
// the kept rank the board holds, or three of another rank, decides the row.
TEST(FourCardPokerServer, PocketPairReturnsWhatTheDeckGives) {
  const auto choose = [](double n, int k) {
    double ways = 1;
    for (int i = 0; i < k; ++i) ways = ways * (n - i) / (i + 1);
    return ways;
  };
  // What the table pays a kept rank made into a pair, three and four: the rows come in threes,
  // aces first, then kings, queens, jacks and the rest.
  const auto rates = [](int rank) -> std::array<double, 3> {
    const int group = rank >= 11 ? 14 - rank : 4;
    std::array<double, 3> pays{};
    for (int made = 0; made < 3; ++made) {
      pays[made] =
          POCKET_PAIR_PAYS.Pay(static_cast<NoFlopPineapplePocketPairWinType>(3 * group + made))
              .ToDouble();
    }
    return pays;
  };
  double returned = 0;
  for (int kept = 2; kept <= 14; ++kept) {
    for (int third = 2; third <= 14; ++third) {
      std::map<int, int> left;
      for (int rank = 2; rank <= 14; ++rank) left[rank] = 4;
      left[kept] -= 2;
      --left[third];
      const double deals = third == kept ? 4 : 6 * 4;
      const int sameLeft = left[kept];
      const double boards = choose(49, 3);
      const double four = sameLeft == 2 ? 49 - 2 : 0;
      double three = sameLeft * choose(49 - sameLeft, 2);
      for (const auto& [rank, count] : left) three += rank == kept ? 0 : choose(count, 3);
      const double pair = boards - four - three;
      const auto [p, t, q] = rates(kept);
      returned += deals * (pair * (p + 1) + three * (t + 1) + four * (q + 1)) / boards;
    }
  }
  EXPECT_NEAR(returned / choose(52, 3), 1.004278, 5e-7);

  // The engine pays the rows that the count assumes.
  for (int seed = 0; seed < 300; ++seed) {
    CardIds deck(52);
    std::iota(deck.begin(), deck.end(), 0);
    std::shuffle(deck.begin(), deck.end(), std::mt19937(seed));
    // A pair, and one more card; the rest of the deck deals the board and the dealer.
    const int partner = deck[0] ^ 1;
    std::erase(deck, partner);
    const CardIds player{deck[0], partner, deck[1]};
    deck.erase(deck.begin(), deck.begin() + 2);
    const CardIds board(deck.begin(), deck.begin() + 3), dealer(deck.begin() + 3, deck.begin() + 6);
    const CardIds five{player[0], player[1], board[0], board[1], board[2]};
    const Category best = PineappleBest(five);
    const int row = best == Quads ? 2 : best == Trips ? 1 : 0;
    const std::map<Category, double> anteBonus{
        {Quads, 40}, {StraightFlush, 20}, {Straight, 10}, {Flush, 1}};
    const double expected =
        rates(RankOf(player[0]))[row] + (anteBonus.contains(best) ? anteBonus.at(best) : 0);
    const Money stakes{{"ante", 1}, {"pocketpair", 1}};
    EXPECT_EQ(Net(2, stakes, Pineapple(player, dealer, board), {"discard3", "fold"}),
              Decimal::FromDouble(expected - 1))
        << seed;
  }
}

}  // namespace
}  // namespace quenby
