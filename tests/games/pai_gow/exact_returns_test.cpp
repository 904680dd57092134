// The side bets' returns over every seven of the 53 cards. Only the colours matter to Jokolo, and
// the other bets see a suit only where it could make a flush, so each of those is counted over one
// seven of every class that they cannot tell apart, weighted by how many sevens the class holds:
// under half a million sevens in place of 154 million, shared out over the cores. The sevens are
// judged by a model of their own here, and the engine must name every class as the model does.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstdint>
#include <iostream>
#include <thread>
#include <vector>

#include "games/pai_gow/pai_gow_pay_tables.h"
#include "games/pai_gow/pai_gow_side_bets.h"

namespace quenby {
namespace {

using namespace PaiGowSideBets;

constexpr int RANKS = 13;
constexpr int SUITS = 4;
constexpr int SEVEN = 7;

// An outside model of what the bets see in a seven. Ranks are valued 2 to 14, the ace high, and
// held as bits at those values; the joker plays as any ace, or as any card where that makes a
// straight or a flush, whichever gives the best hand.
namespace hand {
enum Category {
  HighCard,
  Pair,
  TwoPair,
  Trips,
  Straight,
  Flush,
  FullHouse,
  Quads,
  StraightFlush,
  Royal,
  FiveAces
};
}  // namespace hand

struct Best {
  int category = -1;
  int top = 0;    // the highest rank, for a high card
  int quads = 0;  // the rank of four of a kind
  auto operator<=>(const Best&) const = default;
};

struct Seen {
  Best best;
  bool wild = false;     // seven of one suit in a row, with the joker
  bool natural = false;  // and without it
  bool royalMatch = false;
  bool joker = false;
};

int ValueOf(int id) {
  return id / SUITS == 0 ? 14 : id / SUITS + 1;
}

// The ace counts low as well.
int WithLowAce(int bits) {
  return bits >> 14 & 1 ? bits | 2 : bits;
}

int StraightTop(int bits) {
  bits = WithLowAce(bits);
  for (int top = 14; top >= 5; --top) {
    if ((bits >> (top - 4) & 0x1F) == 0x1F) return top;
  }
  return 0;
}

Best Evaluate(const std::array<int, SUITS>& suits, const std::array<int, 15>& counts) {
  bool flush = false;
  int straightFlush = 0;
  int all = 0;
  for (const int bits : suits) {
    all |= bits;
    if (std::popcount(static_cast<unsigned>(bits)) < 5) continue;
    flush = true;
    straightFlush = std::max(straightFlush, StraightTop(bits));
  }
  int five = 0, quads = 0, trips = 0, pairs = 0, top = 0;
  for (int value = 2; value <= 14; ++value) {
    if (counts[value] > 0) top = value;
    five += counts[value] >= 5;
    if (counts[value] == 4) quads = value;
    trips += counts[value] == 3;
    pairs += counts[value] == 2;
  }
  if (five) return {hand::FiveAces};
  if (straightFlush) return {straightFlush == 14 ? hand::Royal : hand::StraightFlush};
  if (quads) return {hand::Quads, 0, quads};
  if (trips >= 2 || (trips && pairs)) return {hand::FullHouse};
  if (flush) return {hand::Flush};
  if (StraightTop(all)) return {hand::Straight};
  if (trips) return {hand::Trips};
  if (pairs) return {pairs >= 2 ? hand::TwoPair : hand::Pair};
  return {hand::HighCard, top};
}

Seen See(const CardIds& seven) {
  Seen seen;
  std::array<int, SUITS> suits{};
  std::array<int, 15> counts{};
  for (const int id : seven) {
    if (id == Card::JOKER_CARD_ID) {
      seen.joker = true;
      continue;
    }
    suits[id % SUITS] |= 1 << ValueOf(id);
    ++counts[ValueOf(id)];
  }
  if (!seen.joker) {
    seen.best = Evaluate(suits, counts);
  } else {
    for (int value = 2; value <= 14; ++value) {
      for (int suit = 0; suit < SUITS; ++suit) {
        const int bit = 1 << value;
        if (value != 14 && suits[suit] & bit) continue;
        std::array<int, SUITS> with = suits;
        std::array<int, 15> more = counts;
        with[suit] |= bit;
        ++more[value];
        const Best best = Evaluate(with, more);
        const bool run = best.category == hand::Straight || best.category == hand::Flush ||
                         best.category == hand::StraightFlush || best.category == hand::Royal;
        if ((value == 14 || run) && best > seen.best) seen.best = best;
      }
    }
  }
  // Seven of one suit in a row, the ace high or low; six and the joker make one too.
  for (const int bits : suits) {
    const int held = std::popcount(static_cast<unsigned>(bits));
    const int aceLow = (bits & ~(1 << 14)) | (bits >> 14 & 1) << 1;
    for (int top = 7; top <= 14; ++top) {
      const int run = 0x7F << (top - 6);
      if (((top == 7 ? aceLow : bits) & ~run) != 0) continue;
      seen.natural |= held == 7;
      seen.wild |= held == 6 && seen.joker;
    }
  }
  if (seen.best.category == hand::Royal && !seen.wild && !seen.natural) {
    // The cards beside the royal: two of one suit, a king and a queen.
    constexpr int ROYAL = 0x1F << 10;
    for (int suit = 0; suit < SUITS; ++suit) {
      if (std::popcount(static_cast<unsigned>(suits[suit] & ROYAL)) < 5 - seen.joker) continue;
      CardIds others;
      for (const int id : seven) {
        if (id != Card::JOKER_CARD_ID && !(id % SUITS == suit && ROYAL >> ValueOf(id) & 1)) {
          others.push_back(id);
        }
      }
      seen.royalMatch = others.size() == 2 && others[0] % SUITS == others[1] % SUITS &&
                        std::min(ValueOf(others[0]), ValueOf(others[1])) == 12 &&
                        std::max(ValueOf(others[0]), ValueOf(others[1])) == 13;
    }
  }
  return seen;
}

PaigowEmperorChallengeWinType EmperorOf(const Seen& seen) {
  using enum PaigowEmperorChallengeWinType;
  constexpr PaigowEmperorChallengeWinType MADE[] = {
      None, None, None, ThreeKind, Straight, Flush, FullHouse, FourKind, StraightFlush, RoyalFlush};
  if (seen.best.category == hand::FiveAces) return FiveAce;
  if (seen.wild) return Wild7SF;
  if (seen.natural) return Natural7StraightFlush;
  if (seen.best.category != hand::HighCard) return MADE[seen.best.category];
  if (seen.best.top == 9) return NineHigh;
  if (seen.best.top == 10) return TenHigh;
  if (seen.best.top == 11) return JackHigh;
  return None;
}

PaigowInsurranceWinType InsuranceOf(const Seen& seen) {
  if (seen.best.category != hand::HighCard || seen.best.top < 9)
    return PaigowInsurranceWinType::None;
  return static_cast<PaigowInsurranceWinType>(seen.best.top - 9);
}

PaigowLucky8sWinType Lucky8sOf(const Seen& seen) {
  using enum PaigowLucky8sWinType;
  constexpr PaigowLucky8sWinType MADE[] = {None,  None,      None,     ThreeKind,     None,
                                           Flush, FullHouse, FourKind, StraightFlush, RoyalFlush};
  if (seen.best.category == hand::FiveAces) return FiveAce;
  if (seen.wild) return Wild7SF;
  if (seen.natural) return Natural7StraightFlush;
  if (seen.best.quads == 8) return seen.joker ? Four8Joker : Four8;
  return MADE[seen.best.category];
}

PaigowFortuneWinType FortuneOf(const Seen& seen) {
  using enum PaigowFortuneWinType;
  constexpr PaigowFortuneWinType MADE[] = {None,  None,      None,     ThreeKind,     Straight,
                                           Flush, FullHouse, FourKind, StraightFlush, RoyalFlush};
  if (seen.best.category == hand::FiveAces) return FiveAce;
  if (seen.wild) return WildSF;
  if (seen.natural) return NaturalSF;
  if (seen.royalMatch) return RoyalRM;
  return MADE[seen.best.category];
}

using FortuneTables = std::array<PayTable<PaigowFortuneWinType>, 4>;

struct Tally {
  int64_t sevens = 0;
  int64_t emperor = 0;  // units returned, stake included
  int64_t insurance = 0;
  int64_t lucky8s = 0;
  int64_t jokolo = 0;
  std::array<int64_t, 4> fortune{};  // on each table
  int64_t wild = 0;
  int64_t natural = 0;
  int64_t fiveAces = 0;
  int64_t royals = 0;
  int64_t royalMatch = 0;
  int64_t fourEights = 0;
  int64_t fourEightsJoker = 0;
  int64_t disagreements = 0;  // sevens the engine names otherwise
  CardIds firstDisagreement;
};

template <class Key>
int64_t Returned(const PayTable<Key>& pays, Key key) {
  const Decimal pay = pays.Pay(key);
  return pay > 0 ? (pay + 1).ToInt64() : 0;
}

// Counts by the model, and holds the engine to it.
void Count(const CardIds& seven, int64_t times, const FortuneTables& fortunePays, Tally& tally) {
  const Seen seen = See(seven);
  const PaigowEmperorChallengeWinType emperor = EmperorOf(seen);
  const PaigowInsurranceWinType insurance = InsuranceOf(seen);
  const PaigowLucky8sWinType lucky8s = Lucky8sOf(seen);
  const PaigowFortuneWinType fortune = FortuneOf(seen);
  tally.sevens += times;
  tally.emperor += times * Returned(PaiGowEmperorPays(), emperor);
  tally.insurance += times * Returned(PaiGowInsurancePays(), insurance);
  tally.lucky8s += times * Returned(PaiGowLucky8sPays(), lucky8s);
  for (size_t table = 0; table < fortunePays.size(); ++table) {
    tally.fortune[table] += times * Returned(fortunePays[table], fortune);
  }
  tally.wild += times * seen.wild;
  tally.natural += times * seen.natural;
  tally.fiveAces += times * (seen.best.category == hand::FiveAces);
  tally.royals += times * (fortune == PaigowFortuneWinType::RoyalFlush ||
                           fortune == PaigowFortuneWinType::RoyalRM);
  tally.royalMatch += times * (fortune == PaigowFortuneWinType::RoyalRM);
  tally.fourEights += times * (lucky8s == PaigowLucky8sWinType::Four8);
  tally.fourEightsJoker += times * (lucky8s == PaigowLucky8sWinType::Four8Joker);

  const SevenRank rank = RankSeven(seven);
  const SevenStraightFlush run = FindSevenStraightFlush(seven);
  const bool agrees = Emperor(rank, run) == emperor && Insurance(rank) == insurance &&
                      Lucky8s(rank, run, seen.joker) == lucky8s &&
                      Fortune(seven, rank, run) == fortune;
  if (!agrees && tally.disagreements++ == 0) tally.firstDisagreement = seven;
}

int64_t Choose(int n, int k) {
  if (k < 0 || k > n) return 0;
  int64_t result = 1;
  for (int i = 1; i <= k; ++i) result = result * (n - k + i) / i;
  return result;
}

// One seven standing for `times` sevens that no bet but Jokolo tells apart.
struct Class {
  CardIds seven;
  int64_t times = 0;
};

// What the bets can see of a seven: its ranks; the joker; the one suit that could make a flush
// with it (five cards, or four and the joker), with the ranks it holds; and, beside such a suit,
// whether the two cards off it share a suit, for the royal match. Where no suit can make a flush,
// the suits are dealt round the ranks in turn, so that none holds more than two.
class Classes {
 public:
  explicit Classes(bool joker) : _joker(joker), _cards(SEVEN - joker), _flushAt(5 - joker) {
    std::array<int, RANKS> counts{};
    SpreadRanks(0, _cards, counts);
    for (int mask = 0; mask < 1 << RANKS; ++mask) {
      const int held = std::popcount(static_cast<unsigned>(mask));
      if (held >= _flushAt && held <= _cards) BesideFlush(mask, _cards - held);
    }
  }

  const std::vector<Class>& All() const { return _all; }

 private:
  void SpreadRanks(int rank, int left, std::array<int, RANKS>& counts) {
    if (rank == RANKS) {
      if (left == 0) AddUnsuited(counts);
      return;
    }
    for (int count = 0; count <= std::min(left, SUITS); ++count) {
      counts[rank] = count;
      SpreadRanks(rank + 1, left - count, counts);
    }
    counts[rank] = 0;
  }

  // The ranks alone: every way of giving them suits, less those where one suit could make a
  // flush. Only one suit can, so that is four times the ways where the first suit does.
  void AddUnsuited(const std::array<int, RANKS>& counts) {
    // inFirst[k]: the ways of giving suits so far with k cards in the first suit.
    std::vector<int64_t> inFirst(_cards + 1);
    inFirst[0] = 1;
    for (const int count : counts) {
      std::vector<int64_t> next(_cards + 1);
      for (int k = 0; k <= _cards; ++k) {
        if (inFirst[k] == 0) continue;
        next[k] += inFirst[k] * Choose(SUITS - 1, count);
        if (k < _cards && count > 0) next[k + 1] += inFirst[k] * Choose(SUITS - 1, count - 1);
      }
      inFirst = std::move(next);
    }
    int64_t flushes = 0;
    for (int k = _flushAt; k <= _cards; ++k) flushes += inFirst[k];
    int64_t all = 1;
    for (const int count : counts) all *= Choose(SUITS, count);
    Class spread;
    for (int rank = 0, next = 0; rank < RANKS; ++rank) {
      for (int copy = 0; copy < counts[rank]; ++copy)
        spread.seven.push_back(rank * SUITS + next++ % SUITS);
    }
    spread.times = all - SUITS * flushes;
    Add(std::move(spread));
  }

  // The flush suit is the first; the `rest` cards off it take the others.
  void BesideFlush(int mask, int rest) {
    CardIds flush;
    for (int rank = 0; rank < RANKS; ++rank) {
      if (mask >> rank & 1) flush.push_back(rank * SUITS);
    }
    const auto add = [&](std::initializer_list<int> others, int64_t ways) {
      Class c{flush, SUITS * ways};
      c.seven.insert(c.seven.end(), others.begin(), others.end());
      Add(std::move(c));
    };
    if (rest == 0) add({}, 1);
    for (int a = 0; a < RANKS && rest >= 1; ++a) {
      if (rest == 1) {
        add({a * SUITS + 1}, SUITS - 1);
        continue;
      }
      add({a * SUITS + 1, a * SUITS + 2}, Choose(SUITS - 1, 2));
      for (int b = a + 1; b < RANKS; ++b) {
        add({a * SUITS + 1, b * SUITS + 1}, SUITS - 1);
        add({a * SUITS + 1, b * SUITS + 2}, (SUITS - 1) * (SUITS - 2));
      }
    }
  }

  void Add(Class c) {
    if (_joker) c.seven.push_back(Card::JOKER_CARD_ID);
    _all.push_back(std::move(c));
  }

  bool _joker;
  int _cards;
  int _flushAt;
  std::vector<Class> _all;
};

Tally& operator+=(Tally& a, const Tally& b) {
  a.sevens += b.sevens;
  a.emperor += b.emperor;
  a.insurance += b.insurance;
  a.lucky8s += b.lucky8s;
  a.jokolo += b.jokolo;
  for (size_t table = 0; table < a.fortune.size(); ++table) a.fortune[table] += b.fortune[table];
  a.wild += b.wild;
  a.natural += b.natural;
  a.fiveAces += b.fiveAces;
  a.royals += b.royals;
  a.royalMatch += b.royalMatch;
  a.fourEights += b.fourEights;
  a.fourEightsJoker += b.fourEightsJoker;
  if (a.disagreements == 0) a.firstDisagreement = b.firstDisagreement;
  a.disagreements += b.disagreements;
  return a;
}

// Each class once, shared out over the cores.
Tally CountAll(const std::vector<Class>& classes, const FortuneTables& fortunePays) {
  const unsigned workers = std::max(1u, std::thread::hardware_concurrency());
  std::vector<Tally> tallies(workers);
  std::atomic<size_t> next = 0;
  constexpr size_t BATCH = 256;
  std::vector<std::thread> threads;
  for (unsigned w = 0; w < workers; ++w) {
    threads.emplace_back([&, w] {
      for (size_t from = next.fetch_add(BATCH); from < classes.size();
           from = next.fetch_add(BATCH)) {
        for (size_t i = from; i < std::min(from + BATCH, classes.size()); ++i) {
          Count(classes[i].seven, classes[i].times, fortunePays, tallies[w]);
        }
      }
    });
  }
  Tally all;
  for (unsigned w = 0; w < workers; ++w) {
    threads[w].join();
    all += tallies[w];
  }
  return all;
}

TEST(PaiGowSideBets, ExactReturns) {
  const PayTableOption<PaigowFortuneWinType> fortuneOption = PaiGowFortunePays();
  FortuneTables fortunePays;
  for (size_t table = 0; table < fortunePays.size(); ++table) {
    fortunePays[table] = fortuneOption.Column(table);
  }
  ASSERT_EQ(fortuneOption.lines.front().pays.size(), fortunePays.size());
  std::vector<Class> classes = Classes(false).All();
  const std::vector<Class> jokers = Classes(true).All();
  classes.insert(classes.end(), jokers.begin(), jokers.end());
  Tally all = CountAll(classes, fortunePays);
  // Jokolo by the colours alone: so many red cards, the rest black, and the joker or not. Seven of
  // one colour win, and with the joker six of one colour, or any other spread.
  int64_t jokoloSevens = 0;
  for (const bool joker : {false, true}) {
    for (int red = 0; red <= SEVEN - joker; ++red) {
      const int black = SEVEN - joker - red;
      const int most = std::max(red, black);
      using enum PaigowJokoloWinType;
      const PaigowJokoloWinType outcome = most == 7   ? SevenCards
                                          : !joker    ? None
                                          : most == 6 ? SixCardPlusJoker
                                                      : AnyWithJoker;
      CardIds cards;
      // Diamonds and hearts are the suits 2 and 3; spades and clubs 0 and 1.
      for (int i = 0; i < red; ++i) cards.push_back(i / 2 * SUITS + 2 + i % 2);
      for (int i = 0; i < black; ++i) cards.push_back(i / 2 * SUITS + i % 2);
      if (joker) cards.push_back(Card::JOKER_CARD_ID);
      EXPECT_EQ(Jokolo(cards).first, outcome) << red << " red, " << black << " black";
      const int64_t times = Choose(26, red) * Choose(26, black);
      jokoloSevens += times;
      all.jokolo += times * Returned(PaiGowJokoloPays(), outcome);
    }
  }

  const auto percent = [&](int64_t returned) { return 100.0 * returned / all.sevens; };
  std::cout.precision(7);
  std::cout << "Fortune on the default table " << percent(all.fortune[2])
            << "%, Emperor's Challenge " << percent(all.emperor) << "%, Insurance "
            << percent(all.insurance) << "%, Lucky 8s " << percent(all.lucky8s) << "%, Jokolo "
            << percent(all.jokolo) << "%\n";
  EXPECT_EQ(all.disagreements, 0) << testing::PrintToString(all.firstDisagreement);
  EXPECT_EQ(all.sevens, 154143080);
  EXPECT_EQ(jokoloSevens, 154143080);
  EXPECT_EQ(all.wild, 196);
  EXPECT_EQ(all.natural, 32);
  EXPECT_EQ(all.fiveAces, 1128);
  EXPECT_EQ(all.royals, 26092);
  EXPECT_EQ(all.royalMatch, 72);
  // Four eights beside any three of the other 48 cards, or beside the joker and two of them.
  EXPECT_EQ(all.fourEights, Choose(48, 3));
  EXPECT_EQ(all.fourEightsJoker, Choose(48, 2));
  // Fortune on every table, the third the default.
  ASSERT_EQ(fortuneOption.defaultValue, 2);
  const double fortuneReturns[] = {92.04121, 92.10349, 91.37904, 91.72644};
  for (size_t table = 0; table < fortunePays.size(); ++table) {
    EXPECT_NEAR(percent(all.fortune[table]), fortuneReturns[table], 5e-6) << table;
  }
  EXPECT_NEAR(percent(all.emperor), 95.6977, 5e-5);
  EXPECT_NEAR(percent(all.insurance), 92.6543, 5e-5);
  EXPECT_NEAR(percent(all.jokolo), 96.1018, 5e-5);
  // 102,659,964 units back over the 154,143,080 sevens.
  EXPECT_NEAR(percent(all.lucky8s), 66.60044, 5e-6);
}

}  // namespace
}  // namespace quenby
