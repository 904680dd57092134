#include "games/simple/hi_lo/hi_lo_server.h"

#include <gtest/gtest.h>

#include "app/wallet/user_controller.h"
#include "cards/card_text.h"
#include "engine/core/random.h"
#include "lab/player.h"
#include "support/app_test.h"

namespace quenby {
namespace {

TEST(HiLoServer, MultipliesTheRunningStakeExactly) {
  // Every card drawn, burnt ones too.
  const struct {
    const char* cards;
    std::vector<std::string> play;
    Decimal net;  // on an ante of 100
  } cases[] = {
      // A king burnt and a 5 up; a 5 burnt and a 9 wins at 1.3; a 4 wins at 1.3.
      {"Kh 5h 5d 9c 4s", {"higher", "lower", "collect"}, 69},
      {"8s Qd", {"higher", "collect"}, 110},  // 2.1: 210 collected, never 209
      {"8s 3d", {"higher"}, -100},
      {"Qs Kd 9h", {"higher", "collect"}, 970},  // only a king wins on a queen; a 9 turns up
      {"2s As Ac Kd 2h 7h", {"lower", "collect"}, 970},  // the new face-up card skips aces,
                                                         // kings and the old point
      {"2s Ad", {"higher"}, -100},
      {"7s 7d 7h 8c", {"higher", "collect"}, 70},
      {"5s 9d 4h 3c", {"higher", "lower", "higher"}, -100},  // lost after two right guesses
  };
  for (const auto& [cards, play, net] : cases) {
    const lab::Plan plan{.scene = "HiLo", .stakes = {{"ante", 100}}, .play = play};
    EXPECT_EQ(lab::PlayRound(plan, Ids(cards)), net) << cards;
  }
  // 7 on a 2 becomes 7.7: 7 collected, and the fraction counts at the next guess.
  const lab::Plan seven{.scene = "HiLo", .stakes = {{"ante", 7}}, .play = {"higher", "collect"}};
  EXPECT_EQ(lab::PlayRound(seven, Ids("2s 5d")), 0);
  const lab::Plan twice{
      .scene = "HiLo", .stakes = {{"ante", 7}}, .play = {"higher", "higher", "collect"}};
  EXPECT_EQ(lab::PlayRound(twice, Ids("2s 5d 6h")), 3);  // 7.7 x 1.3 = 10.01
}

TEST(HiLoServer, MirrorsTheMultipliers) {
  EXPECT_EQ(HiLoServer::GetPayOutHigh(3), 1.15_m);
  EXPECT_EQ(HiLoServer::GetPayOutLow(3), 5.3_m);
  EXPECT_EQ(HiLoServer::GetPayOutHigh(7), HiLoServer::GetPayOutLow(7));
  EXPECT_EQ(HiLoServer::GetPayOutHigh(12), 10.7_m);
  EXPECT_EQ(HiLoServer::GetPayOutLow(1), 1.1_m);
}

class Table : public HiLoServer::Client {
 public:
  Sequence HandleWinBet(Decimal winMoney, CardIds, CardIds, bool) override {
    wins.push_back(winMoney);
    return {};
  }
  Sequence HandleCollect(Decimal money) override {
    collected = money;
    return {};
  }
  std::vector<Decimal> wins;
  Decimal collected;
  HiLoServer server{*this};
};

TEST(HiLoServer, KeepsLargeStakesWholeAndRefusesWhatDoesNotFit) {
  InOwnProcess([] {
    UserController& wallet = UserController::GetInstance();
    const Decimal big = 1'000'000'000'000'000'000'000_m + 7;
    wallet.SetBankRoll(big);
    Table table;
    EXPECT_FALSE(table.server.RequestHiLo(true));  // no hand
    table.server.RequestDeal(0);
    EXPECT_FALSE(table.server.GetRound().IsOpen());
    table.server.RequestDeal(big + 1);
    EXPECT_FALSE(table.server.GetRound().IsOpen());

    Random::ForceCards(Ids("8s Qd 3h"));
    table.server.RequestDeal(big);
    EXPECT_EQ(wallet.BankRoll(), 0);
    EXPECT_FALSE(table.server.RequestCollect());  // not before a right guess
    table.server.RequestDeal(1);                  // nor a second deal
    EXPECT_TRUE(table.server.RequestHiLo(true));
    EXPECT_EQ(table.server.GetRunningStake(), big * 2.1_m);
    EXPECT_EQ(table.wins.at(0), (big * 1.1_m).Truncate());
    EXPECT_TRUE(table.server.RequestHiLo(false));  // a 3 under the queen, at 1.1
    EXPECT_TRUE(table.server.RequestCollect());
    EXPECT_EQ(table.collected, (big * 2.31_m).Truncate());
    EXPECT_EQ(wallet.BankRoll(), table.collected);
    EXPECT_FALSE(table.server.RequestHiLo(true));
  });
}

// What a guess returns for each chip on it, counted over the other 48 cards: those of the face-up
// card's point are burnt and drawn again.
double GuessReturn(int point, bool isHigh) {
  const int winning = 4 * (isHigh ? 13 - point : point - 1);
  const Decimal pays = isHigh ? HiLoServer::GetPayOutHigh(point) : HiLoServer::GetPayOutLow(point);
  return winning / 48.0 * pays.ToDouble();
}

// The same through the engine: one hand for each card that can follow the face-up one.
double DealtReturn(int faceUp, bool isHigh) {
  Decimal returned;
  int hands = 0;
  for (int next = 0; next < 52; ++next) {
    if (HiLoServer::GetCardPoint(next) == HiLoServer::GetCardPoint(faceUp)) continue;
    // An ace or a king is followed by a new face-up card, which plays no part here.
    const int sixOfSpades = 4 * 5;
    const CardIds cards{faceUp, next, next == sixOfSpades ? sixOfSpades + 1 : sixOfSpades};
    const lab::Plan plan{.scene = "HiLo",
                         .stakes = {{"ante", 100}},
                         .play = {isHigh ? "higher" : "lower", "collect"}};
    returned += lab::PlayRound(plan, cards) + 100;  // a lost hand ends before Collect
    ++hands;
  }
  return returned.ToDouble() / 100 / hands;
}

TEST(HiLoServer, ReturnsWhatWasCountedExactly) {
  EXPECT_NEAR(GuessReturn(2, true), 1.008333, 5e-7);
  EXPECT_NEAR(GuessReturn(12, true), 0.891667, 5e-7);
  for (const auto& [faceUp, isHigh] : {std::pair{Ids("2s")[0], true},
                                       {Ids("Qh")[0], true},
                                       {Ids("7d")[0], false},
                                       {Ids("Jc")[0], false}}) {
    const int point = HiLoServer::GetCardPoint(faceUp);
    EXPECT_NEAR(DealtReturn(faceUp, isHigh), GuessReturn(point, isHigh), 1e-9) << point;
  }
}

}  // namespace
}  // namespace quenby
