#include "games/simple/war/casino_war_server.h"

#include <gtest/gtest.h>

#include "app/wallet/user_controller.h"
#include "cards/card_text.h"
#include "engine/core/random.h"
#include "lab/player.h"
#include "support/app_test.h"

namespace quenby {
namespace {

using enum CasinoWarBettingPhase;

TEST(CasinoWarServer, SettlesEachWayARoundEnds) {
  // The player's card and the dealer's, then at a war the player's and the dealer's again.
  const struct {
    int tie;
    const char* cards;
    std::vector<std::string> play;
    Decimal net;  // on an ante of 10
  } cases[] = {
      {0, "As Kd", {}, 10},  // the ace is high
      {0, "Kd As", {}, -10},
      {5, "3s 7h", {}, -15},                 // the Tie bet is lost on different ranks
      {5, "7s 7h 9s 4d", {"war"}, 50 + 10},  // 10 to 1 on the tie, and the war won
      {5, "7s 7h", {"surrender"}, 50 - 5},   // half the ante back
      {0, "7s 7s 4d 4c", {"war"}, 10},       // one card id on both sides; a tied war pays
      {0, "Qs Qh 4d 9s", {"war"}, -20},      // no second war
      {0, "Qs Qh", {"surrender"}, -5},
  };
  for (const auto& [tie, cards, play, net] : cases) {
    const lab::Plan plan{
        .scene = "CasinoWar", .stakes = {{"ante", 10}, {"tie", tie}}, .play = play};
    EXPECT_EQ(lab::PlayRound(plan, Ids(cards)), net) << cards;
  }
  const lab::Plan odd{.scene = "CasinoWar", .stakes = {{"ante", 25}}, .play = {"surrender"}};
  EXPECT_EQ(lab::PlayRound(odd, Ids("5s 5d")), Decimal::Parse("-12.5"));
}

class Table : public CasinoWarServer::Client {
 public:
  CasinoWarServer server{*this};
};

TEST(CasinoWarServer, TestsEveryStakeAgainstTheBankroll) {
  InOwnProcess([] {
    UserController& wallet = UserController::GetInstance();
    wallet.SetBankRoll(100);
    Table table;
    // The Tie bet counts as well as the ante.
    table.server.RequestStartGame({{Ante, 50}, {Tie, 500}});
    EXPECT_FALSE(table.server.GetRound().IsOpen());
    EXPECT_EQ(wallet.BankRoll(), 100);

    // All in on the ante, a tie: the war is refused and the choice stays open.
    Random::ForceCards(Ids("8s 8d"));
    table.server.RequestStartGame({{Ante, 100}});
    EXPECT_FALSE(table.server.RequestWar());
    EXPECT_EQ(wallet.BankRoll(), 0);
    EXPECT_EQ(table.server.GetCurrentRound(), 1);
    table.server.RequestSurrender();
    EXPECT_EQ(wallet.BankRoll(), 50);
    EXPECT_FALSE(table.server.GetRound().IsOpen());
  });
}

// Always going to war, counted over the ranks of a fresh six-deck shoe.
double AlwaysWarReturn() {
  constexpr int RANKS = 13, EACH = 24, CARDS = RANKS * EACH;
  double tieNet = 0;
  for (int tied = 0; tied < RANKS; ++tied) {
    const auto left = [&](int rank, int taken) { return (rank == tied ? EACH - 2 : EACH) - taken; };
    for (int user = 0; user < RANKS; ++user) {
      for (int dealer = 0; dealer < RANKS; ++dealer) {
        const double chance =
            left(user, 0) * 1.0 / (CARDS - 2) * left(dealer, user == dealer) / (CARDS - 3);
        tieNet += chance * (user >= dealer ? 1 : -2) / RANKS;
      }
    }
  }
  return (EACH - 1.0) / (CARDS - 1) * tieNet;  // the rounds without a tie even out
}

TEST(CasinoWarServer, ReturnsWhatWasCountedExactly) {
  const double counted = AlwaysWarReturn();
  EXPECT_NEAR(counted, -0.028771, 5e-7);
  const lab::Plan war{.scene = "CasinoWar", .stakes = {{"ante", 1}}, .play = {"war"}};
  const lab::Odds odds = lab::MeasureOdds(war, 200'000);
  EXPECT_NEAR(odds.mean, counted, 4.5 * odds.standardError);

  // The Tie bet alone: 11 back when the second card matches the first's rank.
  const lab::Plan tie{.scene = "CasinoWar", .stakes = {{"ante", 1}, {"tie", 1}}, .play = {"war"}};
  const lab::Odds tieOdds = lab::MeasureOdds(tie, 200'000);
  const double tieReturn = 11.0 * 23 / 311;
  EXPECT_NEAR(tieReturn, 0.813505, 5e-7);
  EXPECT_NEAR(tieOdds.mean, counted + tieReturn - 1, 4.5 * tieOdds.standardError);
}

}  // namespace
}  // namespace quenby
