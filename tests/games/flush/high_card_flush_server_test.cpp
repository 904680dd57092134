#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "cards/card_text.h"
#include "lab/player.h"
#include "launch/launch.h"

namespace quenby {
namespace {

using Money = std::map<std::string, Decimal, std::less<>>;
using Play = std::vector<std::string>;

constexpr int PLAIN = 0;
constexpr int FLUSH_RUSH = 2;
constexpr int STRAIGHT = 3;
constexpr int CHASE = 4;

// Player and dealer in turn, then the community cards.
std::vector<int> Dealt(const std::string& player, const std::string& dealer,
                       const std::string& community = "") {
  const CardIds user = Ids(player);
  const CardIds board = Ids(community);
  CardIds house = Ids(dealer);
  // A dealer left short is filled with cards nobody else holds.
  for (int id = Card::DECK_SIZE - 1; house.size() < user.size(); --id) {
    if (std::ranges::count(user, id) + std::ranges::count(board, id) +
            std::ranges::count(house, id) ==
        0) {
      house.push_back(id);
    }
  }
  std::vector<int> cards;
  for (size_t i = 0; i < user.size(); ++i) {
    cards.push_back(user[i]);
    cards.push_back(house[i]);
  }
  cards.insert(cards.end(), board.begin(), board.end());
  return cards;
}

Decimal Net(int variant, Money stakes, const std::vector<int>& cards, Play play) {
  return lab::PlayRound(
      {.scene = "HighCardFlush", .variant = variant, .stakes = stakes, .play = play}, cards);
}

struct Case {
  int variant;
  Money stakes;
  const char* player;
  const char* dealer;
  const char* community;
  Play play;
  int net;
};

void ExpectNets(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    EXPECT_EQ(Net(c.variant, c.stakes, Dealt(c.player, c.dealer, c.community), c.play), c.net)
        << c.variant << ": " << c.player << " / " << c.dealer << " / " << c.community;
  }
}

const Money ANTE{{"ante", 10}};

TEST(HighCardFlushServer, PlaysTheWorkedRound) {
  EXPECT_EQ(Net(CHASE, {{"ante", 10}, {"flush", 5}, {"samesuit", 5}},
                {3, 48, 35, 18, 13, 5, 27, 47, 8, 31}, {"check", "check", "raise1"}),
            120);
}

TEST(HighCardFlushServer, SettlesThePlainGame) {
  ExpectNets({
      // A dealer's three-card flush eight high does not qualify: the ante pays, the raise comes
      // back, though the dealer's flush is longer.
      {PLAIN, ANTE, "2c 7d 9h Js 4c 6d Kh", "8s 5s 2s Tc Jd Qh 3c", "", {"raise1"}, 10},
      // Holding a nine it qualifies, and beats two cards.
      {PLAIN, ANTE, "2c 7d 9h Js 4c 6d Kh", "9s 5s 2s Tc Jd Qh 3c", "", {"raise1"}, -20},
      // The longer flush wins, ante and raise at evens; a flush of five may raise two antes.
      {PLAIN, ANTE, "2h 5h 7h 9h Jh 3c 4d", "9s 5s 2s Ts Jd Qh 3d", "", {"raise2"}, 30},
      // Equal lengths are decided card by card; all equal push.
      {PLAIN, ANTE, "Ah 5h 7h 9h 2c 3d 4s", "As 5s 7s 9s 2d 3h 4c", "", {"raise1"}, 0},
      {PLAIN, ANTE, "Ah 5h 7h Th 2c 3d 4s", "As 5s 7s 9s 2d 3h 4c", "", {"raise1"}, 20},
      // A fold loses the ante alone.
      {PLAIN, ANTE, "Ah 5h 7h Th 2c 3d 4s", "As 5s 7s 9s 2d 3h 4c", "", {"fold"}, -10},
      // The Flush bet pays from four cards, and stands after a fold: table 0 pays 2, 300 on seven.
      {PLAIN, {{"ante", 10}, {"flush", 5}}, "2h 5h 7h 9h 3c 4d 6s", "As Ks", "", {"fold"}, 0},
      {PLAIN, {{"flush", 5}}, "2h 5h 7h 9h Jh Qh Kh", "", "", {"fold"}, 1500},
      {PLAIN, {{"flush", 5}}, "2h 5h 7h 3c 4d 6s 8c", "", "", {"fold"}, -5},
      // The Straight Flush bet: nothing below three in a suit, 7 on three, 8000 on seven.
      {PLAIN, {{"sflush", 5}}, "2h 3h 5h 7c 9d Js Kc", "", "", {"fold"}, -5},
      {PLAIN, {{"sflush", 5}}, "2h 3h 4h 7c 9d Js Kc", "", "", {"fold"}, 35},
      {PLAIN, {{"sflush", 5}}, "Ah 2h 3h 4h 5h 6h 7h", "", "", {"fold"}, 40000},
  });
}

// The second Flush table pays 10 on five cards and 1 on four.
TEST(HighCardFlushServer, PaysTheChosenFlushTable) {
  const auto net = [](const char* player) {
    const lab::Plan plan{.scene = "HighCardFlush",
                         .settings = {{"HighCardFlushSettingFlushPayTable", "1"}},
                         .stakes = {{"flush", 5}},
                         .play = {"fold"}};
    return lab::PlayRound(plan, Dealt(player, ""));
  };
  EXPECT_EQ(net("2h 5h 7h 9h Jh 3c 4d"), 50);
  EXPECT_EQ(net("2h 5h 7h 9h 3c 4d 6s"), 5);
  EXPECT_EQ(net("2h 5h 7h 9h Jh Qh 6s"), 500);
}

TEST(HighCardFlushServer, OffersRaisesByTheLengthOfTheFlush) {
  const std::vector<int> four = Dealt("2h 5h 7h 9h 3c 4d 6s", "As Ks Qs Js Td 9d 8d");
  EXPECT_THROW(Net(PLAIN, ANTE, four, {"raise2"}), UsageError);
  const std::vector<int> five = Dealt("2h 5h 7h 9h Jh 4d 6s", "As Ks Qs Js Td 9d 8d");
  EXPECT_THROW(Net(PLAIN, ANTE, five, {"raise3"}), UsageError);
  EXPECT_EQ(Net(PLAIN, ANTE, five, {"raise2"}), 30);
  const std::vector<int> six = Dealt("2h 5h 7h 9h Jh Kh 6s", "As Ks Qs Js Td 9d 8d");
  EXPECT_EQ(Net(PLAIN, ANTE, six, {"raise3"}), 40);
  EXPECT_THROW(Net(PLAIN, ANTE, six, {"raise4"}), UsageError);
}

TEST(HighCardFlushServer, SettlesTheStraightVariant) {
  ExpectNets({
      // The dealer's best straight of two does not qualify: 2A + R back whatever the player holds.
      {STRAIGHT, ANTE, "2c 4d 6h 8s Tc Qd Kh", "As 3c 5d 7h 9s Jc Kd", "", {"raise4"}, 10},
      // A straight of three qualifies, and A-2-3 beats J-Q-K.
      {STRAIGHT, ANTE, "Ac 2d 3h 8s 5c 9d Kc", "Js Qc Kd 7h 2s 4c 9h", "", {"raise1"}, 20},
      // Equal straights push.
      {STRAIGHT, ANTE, "4c 5d 6h Ts Qc 2d 8h", "4s 5c 6d Th Qs 2c 8d", "", {"raise2"}, 0},
      // Six in a row pays the raise 2 to 1: 2A + 4A + 8A back on 5A staked.
      {STRAIGHT, ANTE, "4c 5d 6h 7s 8c 9d Kh", "4s 5c 6d Th Qs 2c 8h", "", {"raise4"}, 90},
      {STRAIGHT, ANTE, "4c 5d 6h Ts Qc 2d 8h", "4s 5c 6d 7h 8s 2c Kd", "", {"raise1"}, -20},
      // Second Chance counts the three community cards with the player's seven, after a fold too.
      {STRAIGHT,
       {{"ante", 10}, {"secondchance", 5}},
       "4h 5h 2c Ts Qc 2d 8d",
       "As 3c 5d 7c 9s Jc Kd",
       "6h 7h Ks",
       {"fold"},
       -10 + 100},
      {STRAIGHT, {{"secondchance", 5}}, "4h 5h 6h 7h 8h 9h Th", "", "Jh 2c 3c", {"fold"}, 5000},
      {STRAIGHT, {{"secondchance", 5}}, "4h 5h 6h 9c 8h Js Tc", "", "2c 3c Kd", {"fold"}, -5},
      // The variant takes no Flush bet.
  });
  EXPECT_THROW(Net(STRAIGHT, {{"ante", 10}, {"flush", 5}}, {}, {"fold"}), UsageError);
}

TEST(HighCardFlushServer, SettlesFlushRush) {
  ExpectNets({
      // Four cards of four suits pay All Or Nothing 5 to 1; a fold then loses one ante.
      {FLUSH_RUSH,
       {{"ante", 10}, {"allornothing", 5}},
       "2c 5d 7h 9s Jc Qd Kh",
       "",
       "",
       {"fold"},
       -10 + 25},
      {FLUSH_RUSH, {{"allornothing", 5}}, "2c 5c 7c 9c Jd Qd Kh", "", "", {"fold"}, 150},
      {FLUSH_RUSH, {{"allornothing", 5}}, "2c 5c 7c 9d Jd Qd Kh", "", "", {"fold"}, -5},
      // Played out, the three antes return A x (rate + 5): a four-card flush 9, nothing loses 3.
      {FLUSH_RUSH, ANTE, "2c 5c 7c 9c Jd Qh Ks", "", "", {"raise", "raise"}, 60},
      {FLUSH_RUSH, ANTE, "2c 5c 7c 9d Jd Qh Ks", "", "", {"raise", "raise"}, -30},
      {FLUSH_RUSH, ANTE, "2c 5c 7c 9d Jd Qh Ks", "", "", {"raise", "fold"}, -20},
      // A seven-card straight flush: 1005 A back.
      {FLUSH_RUSH, ANTE, "2c 3c 4c 5c 6c 7c 8c", "", "", {"raise", "raise"}, 10020},
      // Flush and Straight Flush are settled on all seven cards, after a fold at four too.
      {FLUSH_RUSH,
       {{"ante", 10}, {"flush", 5}, {"sflush", 5}},
       "2c 9d 3c Jh 4c 5c 7c",
       "",
       "",
       {"fold"},
       -10 + 25 + 300},
  });
}

// Same Suit pays by lists of its own, and leaves Flush Rush's as they were.
TEST(HighCardFlushServer, SameSuitLeavesFlushRushPaysAlone) {
  const std::vector<int> fourFlush = Dealt("2c 5c 7c 9c Jd Qh Ks", "");
  EXPECT_EQ(Net(FLUSH_RUSH, ANTE, fourFlush, {"raise", "raise"}), 60);
  EXPECT_EQ(Net(CHASE, {{"samesuit", 5}}, Dealt("2c 5c 7c", "Kd Qd 2d", "9c Jd Qh Ks"),
                {"check", "check", "fold"}),
            5);
  EXPECT_EQ(Net(FLUSH_RUSH, ANTE, fourFlush, {"raise", "raise"}), 60);
}

TEST(HighCardFlushServer, SettlesChaseTheFlush) {
  const Money all{{"ante", 10}, {"flush", 5}, {"samesuit", 5}};
  ExpectNets({
      // A win over a non-qualifying dealer with three cards of a suit: the ante and X-Tra come
      // back, the raise pays.
      {CHASE, ANTE, "Ah 9h 4c", "Ks 5d 2c", "7h 3s Jd 8c", {"raise3"}, 30},
      // A loss to a non-qualifying dealer returns the ante alone.
      {CHASE, ANTE, "2h 3d 4c", "Ks 5d 2c", "7s 3h Jd 8c", {"raise3"}, -40},
      // Qualified loss: everything goes.
      {CHASE, ANTE, "2h 3d 4c", "Ks 5s 2s", "7s 3s Jd 8c", {"check", "raise2"}, -40},
      // A fold after two checks loses ante and X-Tra; Same Suit and Flush stand.
      {CHASE,
       all,
       "Ah 9h 4h",
       "Ks 5d 2c",
       "7h Qh 3s 8c",
       {"check", "check", "fold"},
       -20 + 25 + 25},
      // A seven-card straight flush: Same Suit 500, Flush 300, X-Tra 250 against a qualifier.
      {CHASE, all, "3h 4h 5h", "Ks Qs 2s", "6h 7h 8h 9h", {"raise3"}, 10 + 30 + 2500 + 2500 + 1500},
      // Equal hands push ante, X-Tra and raise.
      {CHASE, ANTE, "2c 3d 4s", "2s 3c 4d", "7h Qh 9h 8d", {"check", "check", "raise1"}, 0},
  });
  // Fold comes only after the second check, and each phase raises its own count.
  const std::vector<int> cards = Dealt("2c 3d 4s", "2d 3c 4h", "7h Qh 9h 8d");
  EXPECT_THROW(Net(CHASE, ANTE, cards, {"fold"}), UsageError);
  EXPECT_THROW(Net(CHASE, ANTE, cards, {"check", "raise3"}), UsageError);
  EXPECT_THROW(Net(CHASE, ANTE, cards, {"raise1"}), UsageError);
}

}  // namespace
}  // namespace quenby
