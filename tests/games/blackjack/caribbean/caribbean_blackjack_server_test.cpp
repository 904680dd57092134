/*
 * Plays the two-handed blackjack game with fixed card orders and compares the money and the
 * offered actions with figures worked out by hand. The table-driven tests describe a round as a
 * plan of stakes and decisions, run it through the lab player and check the net result. Where the
 * state in the middle of a round matters, a small client fixture drives the server directly. Both
 * the bankroll and the forced cards are global, so they have to be set before a deal is requested.
 * The last tests compare exact odds, by enumeration and by calculation, with published figures.
 */
#include "games/blackjack/caribbean/caribbean_blackjack_server.h"

#include <gmock/gmock.h>

#include <map>
#include <numeric>

#include "app/wallet/user_controller.h"
#include "cards/card_hand_ranker.h"
#include "cards/card_text.h"
#include "engine/core/random.h"
#include "games/blackjack/shared/dealer_finals.h"
#include "lab/player.h"
#include "launch/launch.h"

namespace quenby {
namespace {

using enum BlackjackAction;
using testing::ElementsAre;

constexpr char SCENE[] = "CaribbeanBlackjack";

// The one ante is laid on each hand, so two plain wins at an ante of 10 net 20. Left out, the
// poker stake is 0.
lab::Plan PlanOf(Decimal ante, std::vector<std::string> play, Decimal poker = 0) {
  return {.scene = SCENE, .stakes = {{"ante", ante}, {"poker", poker}}, .play = play};
}

// Cards: the up card, the hole card, hand 1, hand 2, hand 1, hand 2, then the draws in play order
// and the dealer's.
TEST(CaribbeanBlackjackServer, SettlesBothHands) {
  const struct {
    const char* what;
    const char* cards;
    Decimal ante;
    // Only hands that still need a decision use up an entry: a hand dealt 21 or hit to 21 is
    // passed over without a "stand".
    std::vector<std::string> play;
    // The change over both hands together, stakes not counted as winnings. In the double's row the
    // dealer stands on 9 + 7 = 16: hand 1 makes 6 + 5 + 10 = 21 for 20, hand 2 wins with 17 for
    // 10, net 30.
    Decimal net;
  } cases[] = {
      {"a blackjack pays six to five, and the dealer stands on 16",
       "Ks 6s As Kc Qc 7s",
       10,
       {"stand"},
       22},
      {"an odd blackjack pays exactly", "9s 8s Ah Tc Kd 9c", 7, {"stand"}, 15.4_m},
      {"two blackjacks end the round before any decision", "9s 7s As Ac Kd Kc 2h", 5, {}, 12},
      {"the dealer's blackjack under a ten is found at the deal",
       "Ks Ad As 9c Kd 9h",
       10,
       {"hit", "hit"},
       -10},
      {"a soft 16 stands", "As 5d Ts 9c 7d 8h", 10, {"stand", "stand"}, 20},
      {"15 draws", "9s 6d Ts 9c 7d 8h 5h", 10, {"stand", "stand"}, -20},
      {"a double pays on twice the bet", "9s 7d 6s 9c 5d 8h Th", 10, {"double", "stand"}, 30},
      {"a hit to 21 ends the hand by itself", "9s 8d 6s 9c 5d 8h Th 4h", 10, {"hit", "stand"}, 10},
      {"a stand on hand 1 passes over a 21 on hand 2", "9s 8d Ts As 8h Kc", 10, {"stand"}, 22},
      {"split eights: pots 3 and 4, then hand 2",
       "9s 8d 8s 9c 8h 9h Th 2d",
       10,
       {"split", "stand", "stand", "stand"},
       10},
      {"a split ace and ten are 21 and no blackjack",
       "Ts 5d As 9c Ah 9h Kh 2d 6c",
       10,
       {"split", "stand"},
       -20},
      {"split aces from hand 1 play on at hand 2",
       "9s 8d As 9c Ah 9h Kh 2d",
       10,
       {"split", "stand"},
       10},
      {"a ten and a jack are no pair", "9s 8d Ts 9c Jh 9h", 10, {"stand", "stand"}, 20},
      {"the first split hand may double",
       "9s 8d 8s 9c 8h 9h 3d 2c Th",
       10,
       {"split", "double", "stand", "stand"},
       20},
  };
  for (const auto& hand : cases) {
    EXPECT_EQ(lab::PlayRound(PlanOf(hand.ante, hand.play), Ids(hand.cards)), hand.net) << hand.what;
  }
}

// Insurance costs half of one ante and pays two to one. At an ante of 10, a dealer's blackjack
// takes 20 from the two hands and 5 of insurance brings 10, net -10. Without the blackjack, at an
// ante of 5, both 19s push and only the 2.5 is lost.
TEST(CaribbeanBlackjackServer, InsuresTheFirstHand) {
  const struct {
    const char* cards;
    std::vector<std::string> play;
    Decimal ante;
    Decimal net;
  } cases[] = {
      {"As Kd 9s 9c 9h 9d", {"insure"}, 10, -10},
      {"As Kd 9s 9c 9h 9d", {"decline"}, 10, -20},
      {"As Kd 9s 9c 9h 9d", {"insure"}, 5, -5},
      {"As 8d Ts Tc 9h 9d", {"insure", "stand", "stand"}, 5, -2.5_m},
      {"As Kd Ac 9c Kh 9d", {"decline"}, 10, -10},
  };
  for (const auto& hand : cases) {
    EXPECT_EQ(lab::PlayRound(PlanOf(hand.ante, hand.play), Ids(hand.cards)), hand.net)
        << hand.cards;
  }
}

// The up card and the player's four: a pair of twos to nines pushes, tens and better pay even.
TEST(CaribbeanBlackjackServer, SettlesThePokerBetAtTheDeal) {
  // The hole card must not count: in the last row 2s 3s 4s 5s with the hole 6s would be a straight
  // flush, but hand 2's 6d makes it a plain straight, paying 40.
  const std::pair<const char*, Decimal> cases[] = {
      {"7s 6s 2s 9c 4d 7h", 0},   {"Qs 6s 2s 9c 4d Qh", 10},  {"As 2d Ks Qs Js Ts", 2500},
      {"7s 6s 2s 9c 4d 8h", -10}, {"9s 5d 9c 2h 2d 9h", 250}, {"2s 6s 3s 4s 5s 6d", 40},
  };
  for (const auto& [cards, net] : cases) {
    EXPECT_EQ(lab::PlayRound(PlanOf(0, {}, 10), Ids(cards)), net) << cards;
  }
}

// The server member is built before the constructor's body runs, so the deal can be requested
// there, once bankroll and cards are set. The destructor empties the forced cards so that they
// don't reach a later test.
struct Table : CaribbeanBlackjackServer::Client {
  Table(Decimal bankroll, const char* cards, Decimal ante) {
    UserController::GetInstance().SetBankRoll(bankroll);
    Random::ForceCards(Ids(cards));
    server.RequestDeal({{CaribbeanSpot::Hand1, ante}, {CaribbeanSpot::Hand2, ante}});
  }
  ~Table() override { Random::ForceCards({}); }

  Decimal Bankroll() const { return UserController::GetInstance().BankRoll(); }

  CaribbeanBlackjackServer server{*this};
};

TEST(CaribbeanBlackjackServer, RefusesWhatTheBankrollCannotCover) {
  // 100 on each spot leaves 0 of 200: neither a split nor a double goes through.
  Table table(200, "9s 8d 8s 9c 8h 9h Th 2d", 100);
  // The actions are still offered with nothing left in the bankroll; it is the request that gets
  // refused, leaving the pair and the money as they were.
  EXPECT_THAT(table.server.GetListAvailableAction(), ElementsAre(Double, Hit, Stand, Split));
  table.server.RequestAction(Split);
  table.server.RequestAction(Double);
  EXPECT_EQ(table.Bankroll(), 0);
  EXPECT_THAT(table.server.GetListUserCard(1), ElementsAre(Ids("8s")[0], Ids("8h")[0]));
  EXPECT_EQ(table.server.GetCost(Split), 100);

  // Two antes of 100 need 200, so the whole deal is refused and nothing is taken. This table
  // overwrites the bankroll that the first one left at 0.
  Table broke(150, "9s 8d 8s 9c 8h 9h", 100);
  EXPECT_EQ(broke.server.GetStage(), CaribbeanBlackjackServer::Stage::Over);
  EXPECT_EQ(broke.Bankroll(), 150);
}

TEST(CaribbeanBlackjackServer, OffersADoubleOnTheFirstSplitHandOnly) {
  Table table(10'000, "9s 8d 8s 9c 8h 9h 3d 2c", 10);
  table.server.RequestAction(Split);
  EXPECT_EQ(table.server.GetCurrentPot(), 3);
  EXPECT_THAT(table.server.GetListAvailableAction(), ElementsAre(Double, Hit, Stand));
  table.server.RequestAction(Stand);
  EXPECT_EQ(table.server.GetCurrentPot(), 4);
  EXPECT_THAT(table.server.GetListAvailableAction(), ElementsAre(Hit, Stand));
}

// The poker bet's row of a hand's value on the five-card scale, worked out here: a pair of tens
// or better is high.
CaribbeanPokerHand PokerRowOf(int value) {
  using enum CaribbeanPokerHand;
  // Indexed by the value's hundreds. The entry for a pair, index 1, only keeps the later ones in
  // place, as pairs return before the lookup.
  constexpr CaribbeanPokerHand ROWS[] = {HighCard,      HighCard,  TwoPair,   ThreeOfKind,
                                         Straight,      Flush,     FullHouse, FourOfKind,
                                         StraightFlush, RoyalFlush};
  const int category = value / 100;
  // The last two digits hold the pair's rank: 109 is a low pair, 110 a high one.
  if (category == 1) return value % 100 >= 10 ? HighPair : LowPair;
  return ROWS[category];
}

// Settles a unit on every five cards by the table's own rows: a low pair pushes, a hand without a
// row loses. The engine puts the hand on the same row.
double PokerBetReturn(int value) {
  const CaribbeanPokerHand row = PokerRowOf(value);
  EXPECT_EQ(CaribbeanPokerHandOf(value), row) << value;
  // Answered before the pay table is asked, so that a missing row below can only mean a lost unit.
  if (row == CaribbeanPokerHand::LowPair) return 0;
  const std::optional<Decimal> pay = CARIBBEAN_POKER_PAYS.Find(row);
  return pay ? pay->ToDouble() : -1;
}

TEST(CaribbeanBlackjackServer, ReturnsThePublishedOddsOfThePokerBet) {
  double total = 0;
  int64_t hands = 0;
  // Each index starts above the one before, so every set of five cards comes up once, whatever its
  // order.
  for (int a = 0; a < 52; ++a)
    for (int b = a + 1; b < 52; ++b)
      for (int c = b + 1; c < 52; ++c)
        for (int d = c + 1; d < 52; ++d)
          for (int e = d + 1; e < 52; ++e, ++hands) {
            const int ids[] = {a, b, c, d, e};
            total += PokerBetReturn(CardHandRanker::CalculateValue(ids));
          }
  EXPECT_EQ(hands, 2'598'960);
  EXPECT_NEAR(total / hands, -0.100249, 5e-7);

  Random::Seed(17);
  const lab::Odds odds = lab::MeasureOdds(PlanOf(0, {"stand"}, 1), 400'000);
  // The seed makes the sample repeatable, and four standard errors leave room for its chance
  // deviation from the exact mean.
  EXPECT_NEAR(odds.mean, total / hands, 4 * odds.standardError);
}

TEST(CaribbeanBlackjackServer, DealerStandsOnSixteenAsPublished) {
  // The weights add up to one deck: nine ranks of 4 cards and 16 ten-valued ones, 52 in all.
  std::map<int, double> finals = DealerFinals({4, 4, 4, 4, 4, 4, 4, 4, 4, 16}, 16);
  double busts = 0;
  for (const auto& [total, chance] : finals) busts += total > 21 ? chance : 0;
  EXPECT_NEAR(finals[16], 0.137119, 5e-7);
  EXPECT_NEAR(finals[17], 0.134606, 5e-7);
  EXPECT_NEAR(busts, 0.203029, 5e-7);
}

}  // namespace
}  // namespace quenby
