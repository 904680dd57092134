#include "games/pai_gow/house_way/house_way.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

#include "app/info/text_page.h"
#include "cards/card_hand_comparer.h"
#include "cards/card_lists.h"
#include "cards/card_text.h"
#include "cards/joker.h"
#include "engine/core/log.h"
#include "golden_hands.h"

namespace quenby {
namespace {

CardIds SortedIds(CardIds ids) {
  std::ranges::sort(ids);
  return ids;
}

HouseWaySetting Set(PaiGowAiType way, const CardIds& seven) {
  return SetHouseWay(way, CardIds(seven.begin(), seven.begin() + 2),
                     CardIds(seven.begin() + 2, seven.end()));
}

TEST(HouseWay, SetsTheGoldenHandsByTheirRules) {
  for (const GoldenHand& hand : GoldenHands()) {
    const HouseWaySetting setting = Set(hand.way, Ids(hand.dealt));
    const std::string name = HouseWayName(hand.way) + ": " + hand.dealt;
    EXPECT_EQ(SortedIds(setting.front), SortedIds(Ids(hand.front))) << name;
    EXPECT_EQ(SortedIds(setting.back), SortedIds(Ids(hand.back))) << name;
    EXPECT_EQ(setting.jokerPlayAsID, hand.jokerPlayAsID) << name;
    EXPECT_EQ(setting.highest.HandRank(), hand.value) << name;
    EXPECT_EQ(setting.headings, hand.headings) << name;
    EXPECT_EQ(setting.sentences, hand.sentences) << name;
  }
}

// The simple strategy sets every hand as the first way does, with the same rules explained.
TEST(HouseWay, TheSimpleStrategySetsAsTheFirstWay) {
  for (const GoldenHand& hand : GoldenHands()) {
    if (hand.way != PaiGowAiType::Canterbury) continue;
    const HouseWaySetting simple = Set(PaiGowAiType::SimpleStrategy, Ids(hand.dealt));
    const HouseWaySetting first = Set(PaiGowAiType::Canterbury, Ids(hand.dealt));
    EXPECT_EQ(simple.front, first.front) << hand.dealt;
    EXPECT_EQ(simple.moves, first.moves) << hand.dealt;
    EXPECT_EQ(simple.sentences, first.sentences) << hand.dealt;
  }
  EXPECT_EQ(HouseWayName(PaiGowAiType::SimpleStrategy), "Simple Strategy");
}

TEST(HouseWay, ReportsTheSwapsFromTheDealtArrangement) {
  // A K 9 7 5 4 2 dealt as the house sets it needs no swap; dealt otherwise, one per misplaced
  // card.
  const HouseWaySetting kept = Set(PaiGowAiType::Canterbury, Ids("Kc 9d Ah 7s 5h 4c 2d"));
  EXPECT_TRUE(kept.moves.empty());
  const HouseWaySetting moved = Set(PaiGowAiType::Canterbury, Ids("Ah 2d Kc 9d 7s 5h 4c"));
  EXPECT_EQ(moved.moves,
            (std::vector<PaiGowMove>{{0 * 4 + 3, 12 * 4 + 1}, {1 * 4 + 2, 8 * 4 + 2}}));

  // The joker plays as the ace of spades beside it: two cards of one id, each still moved once.
  const HouseWaySetting twin = Set(PaiGowAiType::Canterbury, Ids("Jo As 7h 7c Ad 9s 3c"));
  EXPECT_EQ(twin.jokerPlayAsID, 0);
  EXPECT_EQ(SortedIds(twin.front), SortedIds(Ids("7h 7c")));
  EXPECT_EQ(twin.moves.size(), 2u);
}

// The house sets the common hands at once. A made hand is searched for a better front over frames,
// a frame after every second starting card and one for each better front found; every way but the
// first pauses a frame before its rules, Four Queens and Golden Nugget another over two pair, and
// a search for a straight or flush in place of a straight flush takes five frames.
TEST(HouseWay, TakesTheFramesOfItsPausesAndSearches) {
  using enum PaiGowAiType;
  const struct {
    PaiGowAiType way;
    const char* dealt;
    int frames;
  } CASES[]{
      {FourQueens, "Kc 9d Ah 7s 5h 4c 2d", 0},
      {Canterbury, "As Ac Ad Kh Kd Qs 5c", 0},
      {TrumpPlaza, "As Ac Ad Kh Kd Qs 5c", 1},
      {Canterbury, "Kc Kd 7s 7h Ah 4c 2d", 0},
      {FourQueens, "Kc Kd 7s 7h Ah 4c 2d", 2},
      {Canterbury, "Kc 2d 5s 6c 7d 8h 9s", 6},
      {FourQueens, "Kc 2d 5s 6c 7d 8h 9s", 7},
      // Nine-three in front, and then nine-eight.
      {Canterbury, "3s 4c 5d 6h 7s 8c 9d", 7},
      {FourQueens, "Kc 2d 5h 6h 7h 8h 9h", 12},
  };
  for (const auto& [way, dealt, frames] : CASES) {
    EXPECT_EQ(Set(way, Ids(dealt)).frames, frames) << HouseWayName(way) << ": " << dealt;
  }
}

TEST(HouseWay, ShowsTheFirstTwoRulesAsRichText) {
  const HouseWaySetting setting = Set(PaiGowAiType::SantaAna, Ids("8s 8c 8d 8h As 7c 3d"));
  EXPECT_EQ(setting.ProcessRule(),
            "<b><font color=\"#ffa500\">Four Of A Kind:</font></b><br>Apply the two pair rule.<br>"
            "<b><font color=\"#ffa500\">Two Pair:</font></b><br>Medium/Medium or Low/High - Split "
            "unless there is an Ace and a Face (a ten is not a face).");
}

// The setter tells the log what the joker plays as and why, the rules it applied and its swaps.
TEST(HouseWay, LogsTheJokerTheRulesAndTheSwaps) {
  struct Case {
    const char* dealt;
    std::vector<std::string> lines;
  };
  const Case cases[]{
      // The heart ace is held, so the flush takes the highest heart missing, the king.
      {"Jo Ah 9h 5h 2h Ks 7c",
       {"Possible Flush, Joker play as: " + CardUtils::GetCardRankNameAndSuit(51) + " ID:51"}},
      {"Jo As Ac Ad Ah 9s 3c",
       {"Possible 5 ace, Joker play as: " + CardUtils::GetCardRankNameAndSuit(0) + " ID:0"}},
      // Dealt as the house sets it: no swap.
      {"Kc 9d Ah 7s 5h 4c 2d",
       {"High card\nThe second and the third high card will be placed in the Low Hand; the "
        "highest and all remaining cards will be played in the High Hand.\n",
        "List Move: "}},
      {"Ah 2d Kc 9d 7s 5h 4c", {"List Move: 3:49\t6:34\t"}},
      {"8s 8c 8d 8h As 7c 3d",
       {"Primary rule: Four Of A Kind\nApply the two pair rule.\nSub rule: Two Pair:\n"
        "Medium/Medium or Low/High - Split unless there is an Ace and a Face (a ten is not a "
        "face)."}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> logged;
    const Log::Listener listener(
        [&logged](Log::Level, const std::string& line) { logged.push_back(line); });
    Set(PaiGowAiType::SantaAna, Ids(c.dealt));
    for (const std::string& line : c.lines) {
      EXPECT_NE(std::ranges::find(logged, line), logged.end())
          << c.dealt << " lacks " << line << " in " << testing::PrintToString(logged);
    }
  }
  // Three aces beside it: an ace for four of a kind, without a line of its own.
  std::vector<std::string> logged;
  const Log::Listener listener(
      [&logged](Log::Level, const std::string& line) { logged.push_back(line); });
  Set(PaiGowAiType::Canterbury, Ids("Jo Ac Ad Ah 9s 3c 6d"));
  EXPECT_EQ(std::ranges::count_if(logged,
                                  [](const std::string& line) {
                                    return line.find("Joker play as") != std::string::npos;
                                  }),
            0);
}

// Beside a straight flush, the first way names the two pairs before their rule as well as in it.
// The player reads the straight flush's line, then the pairs' rule.
TEST(HouseWay, TheFirstWayNamesTwoPairTwiceBesideAStraightFlush) {
  const HouseWaySetting s = Set(PaiGowAiType::Canterbury, Ids("9h 8h 7h 6h 5h 9s 5c"));
  EXPECT_EQ(s.headings, (std::vector<std::string>{"Straight Flush", "Two Pair", "Two Pair"}));
  ASSERT_EQ(s.sentences.size(), 2u);
  EXPECT_EQ(s.sentences[0], "If two pair are with the straight/flush, apply two pair rule.");
  EXPECT_NE(s.ProcessRule().find("Two Pair:</font></b><br>" + s.sentences[1]), std::string::npos);
}

// What holds for every way on any seven: a legal setting of the dealt cards, reached by the
// swaps, explained by as many headings as sentences, and the same whatever order they came in.
TEST(HouseWay, EveryWaySetsAnySevenLegally) {
  std::mt19937 random(19);
  CardIds deck(Card::DECK_SIZE + 1);
  std::iota(deck.begin(), deck.end(), 0);
  for (int round = 0; round < 1500; ++round) {
    std::shuffle(deck.begin(), deck.end(), random);
    CardIds seven(deck.begin(), deck.begin() + 7);
    if (round % 2 == 0 && !CardUtils::HasJokerRank(seven)) seven[0] = Card::JOKER_CARD_ID;
    for (int w = 0; w < HOUSE_WAY_COUNT; ++w) {
      const auto way = static_cast<PaiGowAiType>(w);
      const HouseWaySetting s = Set(way, seven);
      const std::string name = HouseWayName(way) + ": " + ::testing::PrintToString(seven);
      ASSERT_EQ(s.front.size(), 2u) << name;
      ASSERT_EQ(s.back.size(), 5u) << name;
      CardIds all = s.front;
      all.insert(all.end(), s.back.begin(), s.back.end());
      ASSERT_EQ(SortedIds(all), SortedIds(seven)) << name;

      const CardHand back = Joker::Rank(s.back);
      const CardHand front = Joker::Rank(s.front);
      EXPECT_NE(CardHandComparer::ComparePokerRank(back, front), CardHandCompareResult::Lose)
          << name;

      CardIds dealtFront(seven.begin(), seven.begin() + 2);
      for (const PaiGowMove move : s.moves)
        std::ranges::replace(dealtFront, move.originCard, move.destinationCard);
      EXPECT_EQ(SortedIds(dealtFront), SortedIds(s.front)) << name;
      EXPECT_EQ(s.moves.empty(), SortedIds({seven[0], seven[1]}) == SortedIds(s.front)) << name;

      EXPECT_FALSE(s.headings.empty()) << name;
      EXPECT_FALSE(s.sentences.empty()) << name;
      EXPECT_GE(s.headings.size(), s.sentences.size()) << name;

      CardIds reordered = seven;
      std::shuffle(reordered.begin(), reordered.end(), random);
      const HouseWaySetting again = Set(way, reordered);
      // FourQueens takes the last singleton in dealt order beside its ace.
      if (way == PaiGowAiType::FourQueens && !s.sentences.empty() &&
          s.sentences[0].starts_with("Any other two pair with ace")) {
        continue;
      }
      EXPECT_EQ(Joker::Rank(again.back).HandRank(), back.HandRank()) << name;
      EXPECT_EQ(CardHandComparer::ComparePokerRank(Joker::Rank(again.front), front),
                CardHandCompareResult::Draw)
          << name;
    }
  }
}

// The browser's pages: one for each way, under the name the table shows, with a heading for each
// kind of hand; the simple strategy's last, in plain paragraphs.
TEST(HouseWay, DescribesEveryWayForEveryHand) {
  const std::vector<TextPage> pages = LoadPages("games/pai_gow/house_ways.md");
  ASSERT_EQ(pages.size(), static_cast<size_t>(WAY_CHOICE_COUNT));
  EXPECT_EQ(pages.back().title, "Simple Strategy");
  for (int way = 0; way < HOUSE_WAY_COUNT; ++way) {
    const TextPage& page = pages[way];
    EXPECT_EQ(page.title, HouseWayName(static_cast<PaiGowAiType>(way)));
    std::vector<std::string> headings;
    for (const TextBlock& block : page.blocks) {
      if (block.kind == TextBlock::Kind::Heading) headings.push_back(block.cells.at(0));
    }
    EXPECT_EQ(headings,
              (std::vector<std::string>{"No Pair", "One Pair", "Two Pair", "Three Pair",
                                        "Three of a Kind", "Straight", "Flush", "Full House",
                                        "Four of a Kind", "Straight Flush", "Five Aces"}))
        << page.title;
  }
}

}  // namespace
}  // namespace quenby
