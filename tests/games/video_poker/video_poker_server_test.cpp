#include "games/video_poker/video_poker_server.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "cards/card_text.h"
#include "engine/core/random.h"
#include "lab/player.h"

namespace quenby {
namespace {

using enum PokerHandType;

lab::Plan PlanOf(int credits, int hands, std::vector<std::string> play) {
  return {.scene = "VideoPoker",
          .stakes = {{"credits", credits}, {"hands", hands}},
          .play = std::move(play)};
}

// The deal, then each hand's draws in position order.
TEST(VideoPokerServer, PaysEachHandOnItsOwn) {
  const struct {
    int credits, hands;
    const char* cards;
    const char* hold;
    int net;
  } cases[] = {
      // A full house, nothing and three nines.
      {1, 3, "9c 9d 4s Kh 2c  9s 5d 5h  7c Jd 3s  9h 6c 8h", "hold01", 9},
      {4, 1, "As Ks Qs Js 2d  Ts", "hold0123", 4 * 250 - 4},  // a royal pays 800 only at five
      {5, 1, "As Ks Qs Js 2d  Ts", "hold0123", 5 * 800 - 5},
      {2, 1, "Ts Tc 4d 5h 7c  2s 3d 8h", "hold01", -2},  // tens pay nothing
      {2, 1, "Js Jc 4d 5h 7c  2s 3d 8h", "hold01", 0},   // jacks return the stake
      {3, 1, "Js Jc 4d 5h 7c", "hold01234", 0},
  };
  for (const auto& [credits, hands, cards, hold, net] : cases) {
    EXPECT_EQ(lab::PlayRound(PlanOf(credits, hands, {hold}), Ids(cards)), net) << cards;
  }
}

// Counts each category over every five-card hand, against the known counts.
TEST(VideoPokerServer, RatesEveryHandOnTheJacksOrBetterTable) {
  std::map<PokerHandType, int> counts;
  std::map<int, int> rates;
  ForEachHand(5, [&](const CardIds& cards) {
    const VideoPokerHandResult result = VideoPokerServer::RateHand(cards, 5);
    ++counts[result.handType];
    rates[result.payoutRate] += 1;
  });
  const std::map<PokerHandType, int> expected{
      {RoyalFlush, 4},
      {StraightFlush, 36},
      {FourOfKind, 624},
      {FullHouse, 3744},
      {Flush, 5108},
      {Straight, 10200},
      {ThreeOfKind, 54912},
      {TwoPair, 123552},
      {OnePair, 4 * 84480},
      {None, 2598960 - 4 - 36 - 624 - 3744 - 5108 - 10200 - 54912 - 123552 - 4 * 84480}};
  EXPECT_EQ(counts, expected);
  EXPECT_EQ(rates[800], 4);
  EXPECT_EQ(VideoPokerServer::RateHand(Ids("As Ks Qs Js Ts"), 3).winCredit, 750);
}

struct Round {
  CardIds deal;
  std::vector<CardIds> hands;
};

Round PlayOut(VideoPokerServer& server, int hands, std::vector<int> hold) {
  server.SetCredits(100, 1);
  server.RequestStartGame(1, hands);
  Round round{server.GetListOriginCard(), {}};
  server.RequestHold(std::move(hold));
  for (int i = 0; i < hands; ++i) {
    round.hands.push_back(server.GetListCardOfHand());
    server.GetHandResult(round.hands.back());
  }
  return round;
}

TEST(VideoPokerServer, TheDeckLastsAcrossRoundsAndARefillSparesTheCardsInPlay) {
  for (int trial = 0; trial < 200; ++trial) {
    VideoPokerServer::Client nobody;
    VideoPokerServer server(nobody);
    // Five rounds of one hand, nothing held, take 50 cards of one deck.
    std::set<int> seen;
    for (int i = 0; i < 5; ++i) {
      const Round round = PlayOut(server, 1, {});
      for (const int id : round.deal) EXPECT_TRUE(seen.insert(id).second);
      for (const int id : round.hands[0]) EXPECT_TRUE(seen.insert(id).second);
    }
    // The next deal takes the last two and three of a deck refilled without them.
    const Round across = PlayOut(server, 1, {});
    EXPECT_EQ(seen.count(across.deal[0]) + seen.count(across.deal[1]), 0u);
    EXPECT_EQ(std::set<int>(across.deal.begin(), across.deal.end()).size(), 5u);
    for (const int id : across.hands[0]) EXPECT_EQ(std::ranges::count(across.deal, id), 0);
    // 42 cards are left: five hands holding one need 5 + 20, nothing seen twice.
    const Round held = PlayOut(server, 5, {2});
    std::set<int> round(held.deal.begin(), held.deal.end());
    for (const int id : across.deal) round.insert(id);
    for (const int id : across.hands[0]) round.insert(id);
    for (const CardIds& hand : held.hands) {
      EXPECT_EQ(hand[2], held.deal[2]);
      for (int position : {0, 1, 3, 4}) EXPECT_TRUE(round.insert(hand[position]).second);
    }
    // The deck runs out in the next ten hands, and refills in the middle of the round: each hand's
    // new cards stay apart from the deal and from each other.
    const Round refilled = PlayOut(server, 10, {});
    for (const CardIds& hand : refilled.hands) {
      std::set<int> own(hand.begin(), hand.end());
      EXPECT_EQ(own.size(), 5u);
      for (const int id : refilled.deal) EXPECT_EQ(own.count(id), 0u);
    }
  }
}

TEST(VideoPokerServer, TheBankrollMovesOnceByTheCreditsAtTheirPrice) {
  VideoPokerServer::Client nobody;
  VideoPokerServer server(nobody);
  Random::ForceCards(Ids("2h 7h 9h Jh 3c  Kh"));
  server.SetCredits(40, 100);
  server.RequestStartGame(5, 1);
  EXPECT_EQ(server.GetTotalCredit(), 35);
  // The stake is spent at the deal, so that a round left unplayed has cost it.
  EXPECT_EQ(server.GetRound().Net(), -500);
  server.RequestHold({0, 1, 2, 3});
  server.GetHandResult(server.GetListCardOfHand());
  Random::ForceCards({});
  EXPECT_EQ(server.GetTotalCredit(), 65);
  EXPECT_EQ(server.GetRound().Net(), 2500);
  EXPECT_FALSE(server.GetRound().IsOpen());
  // A deal that the credits do not cover is refused.
  server.SetCredits(4, 100);
  server.RequestStartGame(5, 1);
  EXPECT_EQ(server.GetCurrentRound(), VideoPokerServer::Moment::Entry);
  EXPECT_EQ(server.GetTotalCredit(), 4);
}

}  // namespace
}  // namespace quenby
