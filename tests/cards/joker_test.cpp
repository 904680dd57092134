#include "cards/joker.h"

#include <gtest/gtest.h>

#include "cards/card_lists.h"
#include "cards/card_text.h"
#include "cards/card_utils.h"
#include "engine/core/log.h"

namespace quenby {
namespace {

// The house sets its cards by rules tried in a fixed order, the first that names a card deciding;
// a hand is valued with the card that makes the most of it, which is mostly the same card. The
// rules read runs from the lowest card up, so a gap that the lower cards have used is not seen
// again.
TEST(Joker, PlaysAsTheRulesCardForTheHouseAndTheBestCardForAHand) {
  const std::tuple<const char*, const char*, const char*, int> cases[]{
      // Two runs of two joined over the gap between them.
      {"3s 4c 6d 7h 9s Tc", "8h", "8h", 410},
      // A gap of one rank inside a run that steps over it.
      {"5s 7c 8d 9h Ks 2d", "6s", "6s", 409},
      // A straight flush is looked for before the flush.
      {"6h 7h 8h 9h Kh 2c", "Th", "Th", 810},
      // The highest heart that is missing when the ace is held.
      {"Ah 9h 5h 2h Ks 7c", "Kh", "Kh", 514},
      // A flush before a straight.
      {"4h 5c 6h 7h Qh 2s", "Ah", "Ah", 514},
      // Nothing to complete: the first ace that is not held.
      {"As 3c 5d 8h Ts Qc", "Ac", "Ac", 114},
      // Three aces become four, even with the ace of spades among them.
      {"As Ac Ad 9h 7c 3d", "As", "As", 714},
      // With the ace of spades, one more ace and another pair it is the ace of spades again: a full
      // house.
      {"As Ad 7h 7c 9s 3c", "As", "As", 614},
      // Four aces make five.
      {"As Ac Ad Ah 7c 3d", "As", "As", 10000},
      // 6 7 9 is one run to the rules, and 9 J Q K never forms; the ten makes a straight.
      {"6d 7s 9h Jc Qh Kd", "As", "Ts", 413},
      // A straight that a gap of one rank hides from the runs.
      {"3s 4c 6d 8h 9s Tc", "As", "7s", 410},
      // A straight flush read lowest first, where the king would make a royal flush.
      {"Tc Qc Js Jc Ac 8c", "9c", "Kc", 900},
      // A flush, where the nine would make a straight flush.
      {"6h 8h Th Jh Qh 2c", "Ah", "9h", 812},
  };
  for (const auto& [others, houseCard, card, value] : cases) {
    const CardIds list = Ids(others);
    EXPECT_EQ(Joker::PlayAs(list, CardUtils::CountRank(list, CardRankNumber::Ace) >= 4),
              Ids(houseCard)[0])
        << others;
    CardIds hand = list;
    hand.push_back(Card::JOKER_CARD_ID);
    int playedAs = -1;
    Joker::Transform(hand, &playedAs);
    EXPECT_EQ(playedAs, Ids(card)[0]) << others;
    EXPECT_EQ(Joker::Rank(hand).HandRank(), value) << others;
  }
}

// Every hand valued with the joker tells the log what it plays as and why, as the house setting
// does: a back or front valued at the table as much as the seven at the deal.
TEST(Joker, TellsTheLogWhatItPlaysAs) {
  const std::pair<const char*, std::vector<std::string>> cases[]{
      {"Jo 5s 6c 7d 8h",
       {"Possible Straight, Joker play as: " + CardUtils::GetCardRankNameAndSuit(Ids("9h")[0]) +
        " ID:35"}},
      {"Jo Kd",
       {"No special hand, Joker play as: " + CardUtils::GetCardRankNameAndSuit(0) + " ID:0"}},
      // An ace for the aces already held goes without a word.
      {"Jo As Ad Ah 9c", {}},
  };
  for (const auto& [cards, lines] : cases) {
    std::vector<std::string> logged;
    const Log::Listener listener(
        [&logged](Log::Level, const std::string& line) { logged.push_back(line); });
    Joker::Rank(Ids(cards));
    EXPECT_EQ(logged, lines) << cards;
  }
}

TEST(Joker, PrefersASevenCardStraightFlushToAHigherFive) {
  const CardIds played = Joker::Transform(Ids("Jo 2h 4h 5h 6h 7h 8h"));
  EXPECT_EQ(played.back(), Ids("3h")[0]);
  EXPECT_TRUE(Joker::IsSevenCardStraightFlush(played));
  EXPECT_FALSE(Joker::IsSevenCardStraightFlush(Ids("2h 3h 4h 5h 6h 7h 9h")));
  EXPECT_TRUE(Joker::IsSevenCardStraightFlush(Ids("As 2s 3s 4s 5s 6s 7s")));
}

// Every six cards of one suit beside the joker, and every seven of one suit.
TEST(Joker, CountsTheSevenCardStraightFlushes) {
  int wild = 0;
  int natural = 0;
  ForEachHand(
      6,
      [&](const CardIds& ranks) {
        for (int suit = 0; suit < 4; ++suit) {
          CardIds hand;
          for (const int rank : ranks) hand.push_back(rank * 4 + suit);
          hand.push_back(Card::JOKER_CARD_ID);
          wild += Joker::IsSevenCardStraightFlush(Joker::Transform(hand));
        }
      },
      13);
  ForEachHand(
      7,
      [&](const CardIds& ranks) {
        for (int suit = 0; suit < 4; ++suit) {
          CardIds hand;
          for (const int rank : ranks) hand.push_back(rank * 4 + suit);
          natural += Joker::IsSevenCardStraightFlush(hand);
        }
      },
      13);
  EXPECT_EQ(wild, 196);
  EXPECT_EQ(natural, 32);
}

}  // namespace
}  // namespace quenby
