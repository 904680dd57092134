// The side bets' returns over every seven of the 53 cards. It takes minutes on eight cores, so it
// runs only when asked: QUENBY_MEASURE=1 quenby-tests --gtest_filter='*ExactReturns*'
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <iostream>
#include <thread>

#include "games/pai_gow/pai_gow_pay_tables.h"
#include "games/pai_gow/pai_gow_side_bets.h"

namespace quenby {
namespace {

using namespace PaiGowSideBets;

struct Tally {
  int64_t sevens = 0;
  int64_t emperor = 0;  // units returned, stake included
  int64_t insurance = 0;
  int64_t jokolo = 0;
  int64_t fortune = 0;
  int64_t wild = 0;
  int64_t natural = 0;
  int64_t fiveAces = 0;
  int64_t royals = 0;
  int64_t royalMatch = 0;

  void Add(const Tally& other) {
    sevens += other.sevens;
    emperor += other.emperor;
    insurance += other.insurance;
    jokolo += other.jokolo;
    fortune += other.fortune;
    wild += other.wild;
    natural += other.natural;
    fiveAces += other.fiveAces;
    royals += other.royals;
    royalMatch += other.royalMatch;
  }
};

template <class Key>
int64_t Returned(const PayTable<Key>& pays, Key key) {
  const Decimal pay = pays.Pay(key);
  return pay > 0 ? (pay + 1).ToInt64() : 0;
}

void Count(const CardIds& seven, const PayTable<PaigowFortuneWinType>& fortunePays, Tally& tally) {
  const SevenRank rank = RankSeven(seven);
  const SevenStraightFlush run = FindSevenStraightFlush(seven);
  ++tally.sevens;
  tally.emperor += Returned(PaiGowEmperorPays(), Emperor(rank, run));
  tally.insurance += Returned(PaiGowInsurancePays(), Insurance(rank));
  tally.jokolo += Returned(PaiGowJokoloPays(), Jokolo(seven).first);
  const PaigowFortuneWinType fortune = Fortune(seven, rank, run);
  tally.fortune += Returned(fortunePays, fortune);
  tally.wild += run == SevenStraightFlush::Wild;
  tally.natural += run == SevenStraightFlush::Natural;
  tally.fiveAces += rank.highest.HandRank() == CardHandRank::FIVE_ACES_RANK;
  tally.royals +=
      fortune == PaigowFortuneWinType::RoyalFlush || fortune == PaigowFortuneWinType::RoyalRM;
  tally.royalMatch += fortune == PaigowFortuneWinType::RoyalRM;
}

TEST(PaiGowSideBets, ExactReturns) {
  if (!std::getenv("QUENBY_MEASURE")) GTEST_SKIP() << "a measurement, run on request";
  constexpr int CARDS = Card::DECK_SIZE + 1;
  const PayTable<PaigowFortuneWinType> fortunePays = [] {
    const PayTableOption<PaigowFortuneWinType> option = PaiGowFortunePays();
    std::vector<PayTable<PaigowFortuneWinType>::Row> rows;
    for (const auto& line : option.lines) rows.push_back({line.key, line.pays[2]});
    return PayTable<PaigowFortuneWinType>(std::move(rows));
  }();
  std::atomic<int> nextFirst = 0;
  std::vector<Tally> tallies(8);
  std::vector<std::thread> threads;
  for (Tally& tally : tallies) {
    threads.emplace_back([&] {
      for (int first; (first = nextFirst++) < CARDS - 6;) {
        CardIds seven(7);
        seven[0] = first;
        const auto fill = [&](const auto& self, size_t position, int from) -> void {
          if (position == 7) return Count(seven, fortunePays, tally);
          for (seven[position] = from; seven[position] < CARDS; ++seven[position]) {
            self(self, position + 1, seven[position] + 1);
          }
        };
        fill(fill, 1, first + 1);
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  Tally all;
  for (const Tally& tally : tallies) all.Add(tally);
  const auto percent = [&](int64_t returned) { return 100.0 * returned / all.sevens; };
  std::cout.precision(7);
  std::cout << "sevens " << all.sevens << "\nFortune on the default table " << percent(all.fortune)
            << "%\nEmperor's Challenge " << percent(all.emperor) << "%\nInsurance "
            << percent(all.insurance) << "%\nJokolo " << percent(all.jokolo)
            << "%\nseven-card straight flushes: wild " << all.wild << ", natural " << all.natural
            << "\nfive aces " << all.fiveAces << ", royal flushes " << all.royals
            << ", with the royal match " << all.royalMatch << "\n";
  EXPECT_EQ(all.sevens, 154143080);
}

}  // namespace
}  // namespace quenby
