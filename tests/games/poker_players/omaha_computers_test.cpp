// The Omaha table's computers: what each character does once it has weighed its hand against an
// opponent's, how much it puts in, how long it thinks, and how often each is drawn.
#include <gtest/gtest.h>

#include <map>

#include "cards/card_hand_ranker.h"
#include "cards/card_text.h"
#include "cards/omaha_hand_ranker.h"
#include "engine/core/random.h"
#include "games/poker_players/omaha/omaha_ai.h"
#include "games/poker_players/shared/computer_routine.h"

namespace quenby {
namespace {

using enum Stud5Action;
using enum Stud5AiCharacterType;
using enum TexasHoldemRound;
using OmahaHandRanker::NO_LOW;
using OmahaPokerAI::Comparison;

const Stud5Actions FACING_A_BET{FOLD, CALL, RAISE, ALL_IN};
const Stud5Actions FACING_A_POT_LIMIT_BET{FOLD, CALL, RAISE};
const Stud5Actions FACING_AN_ALL_IN{FOLD, ALL_IN};
const Stud5Actions OPEN{FOLD, CHECK, BET};

enum class Expect { FoldsOrChecks, NeverFolds };

Stud5Player Computer(const std::string& cards, Stud5AiCharacterType type, int iq,
                     Decimal money = 1000) {
  Stud5Player player;
  player.hand = CardHand(Ids(cards));
  player.moneyLeft = money;
  player.comCharacterInfo = std::make_shared<Stud5AiCharacter>(type, iq);
  return player;
}

TEST(OmahaComputers, FoldOrPlayOnByTheirTestsAfterTheFlop) {
  // Own high, own low, the opponent's high and low.
  const Comparison worse{105, NO_LOW, 210, NO_LOW};
  const Comparison better{210, NO_LOW, 105, NO_LOW};
  const Comparison level{105, NO_LOW, 105, NO_LOW};
  const Comparison flush{501, NO_LOW, 700, NO_LOW};
  const Comparison lowOnly{105, 65432, 210, NO_LOW};       // a worse high with the only low
  const Comparison levelWithLow{105, 65432, 105, NO_LOW};  // level highs, the only low
  const Comparison theirLow{210, NO_LOW, 105, 54321};      // a better high, their low
  const struct {
    Stud5AiCharacterType type;
    Comparison comparison;
    bool highLow;
    Expect expect;
  } cases[] = {
      {ExtremeHacker, worse, false, Expect::FoldsOrChecks},
      {Smart, worse, false, Expect::FoldsOrChecks},
      {Hacker, worse, false, Expect::FoldsOrChecks},
      {Normal, worse, false, Expect::FoldsOrChecks},
      {ExtremeHacker, better, false, Expect::NeverFolds},
      {Smart, better, false, Expect::NeverFolds},
      {Hacker, better, false, Expect::NeverFolds},
      // A level hand is not ahead, nor behind: the hacker rolls, and then calls or checks.
      {ExtremeHacker, level, false, Expect::FoldsOrChecks},
      {Smart, level, false, Expect::FoldsOrChecks},
      {Stupid, level, false, Expect::FoldsOrChecks},
      {Hacker, level, false, Expect::NeverFolds},
      // Stupid backs off from a better hand and plays a worse one.
      {Stupid, better, false, Expect::FoldsOrChecks},
      {Stupid, worse, false, Expect::NeverFolds},
      // A flush or better is never backed off from.
      {ExtremeHacker, flush, false, Expect::NeverFolds},
      {Smart, flush, false, Expect::NeverFolds},
      {Hacker, flush, false, Expect::NeverFolds},
      {Normal, flush, false, Expect::NeverFolds},
      {Stupid, flush, false, Expect::NeverFolds},
      // The better low puts a computer ahead and keeps it from behind, only where lows count.
      {ExtremeHacker, lowOnly, true, Expect::NeverFolds},
      {Hacker, lowOnly, true, Expect::NeverFolds},
      {ExtremeHacker, lowOnly, false, Expect::FoldsOrChecks},
      {Hacker, lowOnly, false, Expect::FoldsOrChecks},
      // Stupid's own low does not turn its test round; the opponent's does.
      {Stupid, levelWithLow, true, Expect::FoldsOrChecks},
      {Stupid, theirLow, true, Expect::NeverFolds},
      {Stupid, theirLow, false, Expect::FoldsOrChecks},
      {Reckless, worse, true, Expect::NeverFolds},
  };
  Random::Seed(18);
  for (const auto& c : cases) {
    for (const Stud5Actions& offered :
         {FACING_A_BET, FACING_A_POT_LIMIT_BET, FACING_AN_ALL_IN, OPEN}) {
      for (const TexasHoldemRound street : {FLOP, TURN, RIVER}) {
        for (const int iq : {10, 60, 95}) {
          for (int i = 0; i < 200; ++i) {
            const Stud5Action action = OmahaPokerAI::DecideFrom(c.comparison, {c.type, iq}, offered,
                                                                street, {.highLow = c.highLow});
            ASSERT_TRUE(ComputerRoutine::Offers(offered, action));
            const Stud5Action backOff = ComputerRoutine::Offers(offered, CHECK) ? CHECK : FOLD;
            if (c.expect == Expect::FoldsOrChecks) {
              ASSERT_EQ(action, backOff) << static_cast<int>(c.type) << " IQ " << iq;
            } else {
              ASSERT_NE(action, FOLD) << static_cast<int>(c.type) << " IQ " << iq << " case "
                                      << (&c - cases) << " offers " << offered.size();
            }
          }
        }
      }
    }
  }
}

// The reckless kind, and the stupid one when it falls back to the second of the offered actions,
// end their thinking a frame after choosing; every other choice ends at once. An IQ of 0 fails
// every roll and one of 100 passes it, so no case depends on the draw.
TEST(OmahaComputers, TheRecklessAndAStupidFallBackLingerAFrame) {
  const Comparison worse{105, NO_LOW, 210, NO_LOW};
  const Comparison better{210, NO_LOW, 105, NO_LOW};
  const struct {
    Stud5AiCharacterType type;
    int iq;
    Comparison comparison;
    Stud5Actions offered;
    Stud5Action action;
    bool lingers;
  } cases[] = {
      {Reckless, 0, worse, FACING_A_BET, RAISE, true},
      {Reckless, 0, worse, OPEN, BET, true},
      {Reckless, 0, worse, FACING_AN_ALL_IN, ALL_IN, true},
      // Stupid plays on when behind. Its roll failed, it checks, else takes the second offer.
      {Stupid, 0, worse, FACING_A_BET, CALL, true},
      {Stupid, 0, worse, OPEN, CHECK, false},
      {Stupid, 100, worse, FACING_A_POT_LIMIT_BET, RAISE, false},
      {Stupid, 100, worse, OPEN, BET, false},
      {Stupid, 0, better, FACING_A_BET, FOLD, false},
      {Smart, 100, better, FACING_AN_ALL_IN, ALL_IN, false},
      {Normal, 0, better, FACING_A_BET, FOLD, false},
  };
  for (const auto& c : cases) {
    const OmahaPokerAI::Decision decision =
        OmahaPokerAI::Decide(c.comparison, {c.type, c.iq}, c.offered, FLOP, {});
    EXPECT_EQ(decision.action, c.action) << "case " << (&c - cases);
    EXPECT_EQ(decision.lingers, c.lingers) << "case " << (&c - cases);
  }
}

TEST(OmahaComputers, WeighTheirCardsWithTheWholeBoard) {
  // Trip kings against a pair on this board; the ace-deuce also holds the only low.
  const CardIds board = Ids("Kd 3c 4h 8s Jc");
  const Stud5Player trips = Computer("Ks Kh 9d 9c", Hacker, 60);
  const Stud5Player lowHand = Computer("As 2d Qh Td", Hacker, 60);
  const Comparison c = OmahaPokerAI::Compare(lowHand, trips, board, true);
  EXPECT_EQ(c.ownHigh / 100, 3);
  EXPECT_EQ(c.ownLow, NO_LOW);
  EXPECT_EQ(c.opponentLow, 84321);
  EXPECT_EQ(OmahaPokerAI::Compare(lowHand, trips, board, false).opponentLow, NO_LOW);
  // So an extreme hacker holding the trips backs off at high-low only when its high is worse,
  // which it is not, and one holding the low never folds there.
  Random::Seed(4);
  for (int i = 0; i < 200; ++i) {
    const Stud5Player strong = Computer("Ks Kh 9d 9c", ExtremeHacker, 80);
    const Stud5Player low = Computer("As 2d Qh Td", ExtremeHacker, 80);
    for (const bool highLow : {false, true}) {
      EXPECT_NE(OmahaPokerAI::CalculateAction(lowHand, strong, board, FACING_A_BET, RIVER,
                                              {.highLow = highLow}),
                FOLD);
    }
    EXPECT_NE(
        OmahaPokerAI::CalculateAction(trips, low, board, FACING_A_BET, RIVER, {.highLow = true}),
        FOLD);
    EXPECT_EQ(
        OmahaPokerAI::CalculateAction(trips, low, board, FACING_A_BET, RIVER, {.highLow = false}),
        FOLD);
  }
}

TEST(OmahaComputers, ThinkBetterOfMostFoldsBeforeTheFlop) {
  const Comparison worse{105, NO_LOW, 210, NO_LOW};
  Random::Seed(7);
  constexpr int DRAWS = 20'000;
  std::map<Stud5Action, int> facingBet;
  for (int i = 0; i < DRAWS; ++i) {
    ++facingBet[OmahaPokerAI::DecideFrom(worse, {Smart, 80}, FACING_A_BET, PRE_FLOP, {})];
  }
  EXPECT_NEAR(facingBet[CALL] / double(DRAWS), 0.7, 0.015);
  EXPECT_EQ(facingBet[CALL] + facingBet[FOLD], DRAWS);
  // In the big blind's option an extreme hacker of IQ 10 mostly fails its roll to check, and
  // then raises seven times in ten.
  std::map<Stud5Action, int> option;
  for (int i = 0; i < DRAWS; ++i) {
    ++option[OmahaPokerAI::DecideFrom(worse, {ExtremeHacker, 10}, {CHECK, RAISE}, PRE_FLOP, {})];
  }
  EXPECT_NEAR(option[RAISE] / double(DRAWS), 0.9 * 0.7, 0.015);
  EXPECT_EQ(option[RAISE] + option[CHECK], DRAWS);
}

TEST(OmahaComputers, SizeTheirBetsByIqAndStreetWithinThePot) {
  const auto com = [](int iq, Decimal money) { return Computer("", Hacker, iq, money); };
  const auto bet = [&](int iq, Decimal money, TexasHoldemRound street, Decimal pot, Decimal bets,
                       bool potLimit) {
    return OmahaPokerAI::CalculateBetMoney(com(iq, money), 10, street, pot, bets, potLimit);
  };
  const auto raise = [&](int iq, Decimal money, Decimal level, TexasHoldemRound street, Decimal pot,
                         bool potLimit) {
    return OmahaPokerAI::CalculateRaiseMoney(com(iq, money), level, street, pot, potLimit);
  };
  const struct {
    Decimal amount;
    const char* expected;
  } cases[] = {
      {bet(80, 10'000, RIVER, 0, 0, false), "2607.4"},    // 9,990 x 0.4 x 0.65 + 10
      {bet(80, 10'000, RIVER, 100, 0, true), "36"},       // the pot of 100 caps the base
      {bet(80, 10'000, RIVER, 100, 40, true), "46.4"},    // with this street's bets in it
      {bet(80, 10'000, END, 0, 0, false), "4006"},        // no street factor past the river
      {raise(60, 1000, 40, RIVER, 0, false), "390"},      // 1,000 x 0.6 x 0.65
      {raise(50, 1000, 10, FLOP, 0, false), "30"},        // the flop's weight is 0.4
      {raise(50, 1000, 10, TURN, 0, false), "175"},       // the turn's is 1
      {raise(60, 1000, 40, RIVER, 100, true), "80"},      // (100 + 80) x 0.39 is below 80
      {raise(95, 5000, 40, RIVER, 1000, true), "666.9"},  // (1,000 + 80) x 0.95 x 0.65
      {raise(95, 1000, 600, RIVER, 0, false), "1000"},    // twice the level, capped at the stack
      {raise(95, 1000, 600, RIVER, 5000, true), "1000"},
  };
  for (const auto& [amount, expected] : cases) {
    EXPECT_EQ(amount, Decimal::Parse(expected).value()) << expected;
  }
  EXPECT_EQ(
      OmahaPokerAI::CalculateActionMoney(com(80, 10'000), BET, 0, 10, RIVER, 0, 0, false).Round(0),
      2607);
  EXPECT_EQ(OmahaPokerAI::CalculateActionMoney(com(80, 1000), CALL, Decimal::Parse("100.5").value(),
                                               10, RIVER, 0, 0, true),
            Decimal::Parse("100.5").value());
}

TEST(OmahaComputers, AreDrawnInTheirShares) {
  constexpr int DRAWS = 100'000;
  const auto strong = [](Stud5AiCharacterType type) {
    return type == ExtremeHacker || type == Hacker || type == Smart;
  };
  Random::Seed(31);
  for (const int players : {2, 3, 4, 7}) {
    int hits = 0;
    for (int i = 0; i < DRAWS; ++i) {
      const auto characters = OmahaPokerAI::GetRandomCharacter(players);
      ASSERT_EQ(std::ssize(characters), players);
      hits += strong(characters[1].Type);
    }
    EXPECT_NEAR(hits / double(DRAWS), players >= 4 ? 0.55 : 0.3125, 0.007) << players;
  }
  EXPECT_EQ(OmahaPokerAI::GetRandomCharacter(8).size(), 1u);
  // Each type's IQ runs over its range, both ends included.
  const std::map<Stud5AiCharacterType, std::pair<int, int>> ranges{
      {ExtremeHacker, {69, 95}},       {Hacker, {50, 79}}, {Smart, {69, 95}},   {Normal, {40, 79}},
      {NormalSeeOnlyFaceUp, {20, 79}}, {Stupid, {10, 39}}, {Reckless, {30, 69}}};
  for (const auto& [type, range] : ranges) {
    int lowest = 1000, highest = -1;
    for (int i = 0; i < 3000; ++i) {
      const int iq = OmahaPokerAI::CalculateIq(type);
      lowest = std::min(lowest, iq);
      highest = std::max(highest, iq);
    }
    EXPECT_EQ(std::pair(lowest, highest), range) << static_cast<int>(type);
  }
}

}  // namespace
}  // namespace quenby
