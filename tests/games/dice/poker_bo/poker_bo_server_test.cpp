/*
 * Checks the payouts of the nine bet slots in two ways. A fixed list of hands states the net
 * result of a stake of 10, and PaysOf works out independently which slots a hand wins by counting
 * ranks and suits. That model feeds CountedReturns, which weighs every possible hand to find each
 * slot's return, and is then compared with played rounds on random deals. PaysOf reads its amounts
 * from the POKER_BO pay tables, so the fixed nets and returns are what pin the amounts themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "cards/card_text.h"
#include "engine/core/random.h"
#include "games/dice/poker_bo/poker_bo_records.h"
#include "lab/player.h"

namespace quenby {
namespace {

// The order must match the indexes of PaysOf: 0 to 3 are the suits by id % 4, 4 to 7 the plain
// hands, 8 the top hands.
const char* const SLOTS[] = {"spades", "clubs",   "diamonds", "hearts",    "highcard",
                             "pair",   "twopair", "trips",    "straightup"};

lab::Plan PlanOf(std::initializer_list<std::pair<const char*, int>> stakes) {
  lab::Plan plan{.scene = "PokerBo"};
  for (const auto& [name, amount] : stakes) plan.stakes[name] = amount;
  return plan;
}

TEST(PokerBoServer, PaysEachSlotOnItsHand) {
  const struct {
    const char* cards;
    const char* stake;
    int net;  // on a stake of 10
  } cases[] = {
      {"3s 7s 7h Qd 2c", "spades", 10},       {"3s 7s 7h Qd 2c", "pair", 10},
      {"3s 7s 7h Qd 2c", "highcard", -10},    {"3s 7s 7h Qd 2c", "hearts", -10},
      {"2s 2d 9h Qd 2c", "diamonds", 10},     {"2s 2d 9h Qd 2c", "trips", 200},
      {"3s 7s 9s Qd 2c", "spades", 20},       {"3h 7h 9h Qh 2c", "hearts", 50},
      {"3s 7s 9s Qs 2s", "spades", 500},      {"3s 7s 9s Qs 2s", "straightup", 500},
      {"3s 7s 9s Qs 2s", "highcard", -10},    {"2s 2d 9h 9d Kc", "twopair", 130},
      {"2s 2d 9h 9d Kc", "pair", -10},        {"2s 3d 4h 5d 6c", "straightup", 250},
      {"Ts Jd Qh Kd Ac", "straightup", 250},  {"2s 2d 2h 9d 9c", "straightup", 1000},
      {"Ks Kd Kh Kc Qc", "straightup", 1500}, {"Kh Kh Kh Kh Kh", "straightup", 3000},
      {"As As As As As", "straightup", 3000}, {"5s 6s 7s 8s 9s", "straightup", 4000},
      {"Ts Js Qs Ks As", "straightup", 5000}, {"2s 3d 8h Jd Kc", "highcard", 10},
      {"2s 3d 8h Jd Kc", "straightup", -10},  {"6s 6s 6s Js 2s", "straightup", 500},
  };
  for (const auto& [cards, stake, net] : cases) {
    EXPECT_EQ(lab::PlayRound(PlanOf({{stake, 10}}), Ids(cards)), net) << stake << " " << cards;
  }
  // Two slots won on one hand: each returns 20 for 10.
  EXPECT_EQ(lab::PlayRound(PlanOf({{"spades", 10}, {"pair", 10}}), Ids("3s 7s 7h Qd 2c")), 20);
}

// What each slot pays to one on five cards, worked out without the engine's ranker.
std::array<int, 9> PaysOf(const std::array<int, 5>& cards) {
  std::array<int, 13> ranks{};
  std::array<int, 4> suits{};
  for (const int id : cards) {
    // An id is rank * 4 + suit, with rank 0 the ace and 12 the king: 51 gives rank 12, suit 3, the
    // king of hearts. Ids must stay within 0 to 51 or these counts are indexed out of range.
    ++ranks[id / 4];
    ++suits[id % 4];
  }
  int pairs = 0, threes = 0, fours = 0, fives = 0, distinct = 0;
  for (const int count : ranks) {
    distinct += count > 0;
    pairs += count == 2;
    threes += count == 3;
    fours += count == 4;
    fives += count == 5;
  }
  bool straight = false;
  for (int low = 0; low <= 9 && distinct == 5; ++low) {  // low 9 is ten to ace
    bool run = true;
    // The remainder lets the ace close the highest run: low 9 reads ranks 9, 10, 11, 12 and 0.
    // Stopping at low 9 keeps runs such as queen, king, ace, two, three from counting.
    for (int step = 0; step < 5; ++step) run = run && ranks[(low + step) % 13] == 1;
    straight = straight || run;
  }
  const bool flush = std::ranges::count(suits, 5) == 1;
  const bool royal = straight && ranks[0] == 1 && ranks[12] == 1;
  using enum PokerBoTopHand;
  std::optional<PokerBoTopHand> top;
  // The order matters because copies of a face let hands overlap: five kings of hearts are also a
  // flush, and four sixes of spades with a jack of spades are both four of a kind and a flush. The
  // first match wins.
  if (fives)
    top = FiveOfKind;
  else if (straight && flush)
    top = royal ? RoyalFlush : StraightFlush;
  else if (fours)
    top = FourOfKind;
  else if (threes && pairs)
    top = FullHouse;
  else if (flush)
    top = Flush;
  else if (straight)
    top = Straight;
  // The rows are the table's own; which row a hand takes is worked out above.
  const auto toOne = [](Decimal pay) { return static_cast<int>(pay.ToDouble()); };
  std::array<int, 9> pays{};
  for (int suit = 0; suit < 4; ++suit) pays[suit] = toOne(POKER_BO_SUIT_PAYS.Pay(suits[suit]));
  // A top hand takes the win from the plain slots: 6s 6s 6s Js 2s is a flush, so trips gets 0. The
  // suit slots above are paid regardless.
  const auto hand = [&](bool holds, PokerBoBetSlot slot) {
    return holds && !top ? toOne(POKER_BO_HAND_PAYS.Pay(slot)) : 0;
  };
  pays[4] = hand(distinct == 5, PokerBoBetSlot::HighCard);
  pays[5] = hand(pairs == 1 && !threes, PokerBoBetSlot::Pair);
  pays[6] = hand(pairs == 2, PokerBoBetSlot::TwoPair);
  pays[7] = hand(threes && !pairs, PokerBoBetSlot::ThreeOfKind);
  pays[8] = top ? toOne(POKER_BO_TOP_PAYS.Pay(*top)) : 0;
  return pays;
}

// Every hand of five from six decks, as a choice of card faces weighted by their copies.
std::array<double, 9> CountedReturns() {
  constexpr int COPIES[] = {1, 6, 15, 20, 15, 6};  // ways to pick k of one face's six copies
  std::array<double, 9> returned{};
  double total = 0;
  std::array<int, 5> hand{};
  // Each index starts at the one before it, so a hand comes up once, in sorted order, with equal
  // faces side by side for the weighting below.
  for (hand[0] = 0; hand[0] < 52; ++hand[0])
    for (hand[1] = hand[0]; hand[1] < 52; ++hand[1])
      for (hand[2] = hand[1]; hand[2] < 52; ++hand[2])
        for (hand[3] = hand[2]; hand[3] < 52; ++hand[3])
          for (hand[4] = hand[3]; hand[4] < 52; ++hand[4]) {
            double weight = 1;
            for (int start = 0; start < 5;) {
              int end = start;
              while (end < 5 && hand[end] == hand[start]) ++end;
              // A face held three times and another held twice weigh 20 * 15 = 300 deals.
              weight *= COPIES[end - start];
              start = end;
            }
            const std::array<int, 9> pays = PaysOf(hand);
            for (int slot = 0; slot < 9; ++slot) {
              // A win returns the stake as well as the pay, hence the 1; a pay of 0 means the
              // stake is lost.
              if (pays[slot] > 0) returned[slot] += weight * (pays[slot] + 1);
            }
            total += weight;
          }
  for (double& figure : returned) figure /= total;
  return returned;
}

TEST(PokerBoServer, ReturnsWhatTheShoeAllowsExactly) {
  const std::array<double, 9> returns = CountedReturns();
  EXPECT_NEAR(returns[0], 0.920627, 5e-7);
  EXPECT_NEAR(returns[3], 0.920627, 5e-7);
  EXPECT_NEAR(returns[5], 0.911710, 5e-7);
  EXPECT_NEAR(returns[8], 0.898868, 5e-7);
  // The engine agrees with that pay model on random deals, slot by slot.
  Random::Seed(21);
  for (int deal = 0; deal < 3000; ++deal) {
    std::array<int, 5> cards{};
    for (int& id : cards) id = Random::Range(0, 52);
    const std::array<int, 9> pays = PaysOf(cards);
    // Taking the slots in turn gives each at least 333 of the 3000 deals.
    const int slot = deal % 9;
    const int net = pays[slot] > 0 ? pays[slot] : -1;
    ASSERT_EQ(lab::PlayRound(PlanOf({{SLOTS[slot], 1}}), {cards.begin(), cards.end()}), net)
        << SLOTS[slot] << " " << cards[0] << " " << cards[1] << " " << cards[2] << " " << cards[3]
        << " " << cards[4];
  }
}

}  // namespace
}  // namespace quenby
