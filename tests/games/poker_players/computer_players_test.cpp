// The computer players: what each character does against a hand it sees as better or worse, how
// much it bets, how long it thinks, and how often each character is drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "cards/card_hand_ranker.h"
#include "cards/card_text.h"
#include "engine/core/random.h"
#include "games/poker_players/shared/computer_routine.h"
#include "games/poker_players/shared/stud5_ai.h"
#include "games/poker_players/texas_holdem/texas_holdem_ai.h"
#include "games/poker_players/texas_holdem/texas_holdem_scene_controller.h"

namespace quenby {
namespace {

using enum Stud5Action;
using enum Stud5AiCharacterType;
using enum TexasHoldemRound;

constexpr int TRIES = 400;

Stud5Player Player(const std::string& cards, Stud5AiCharacterType type = None, int iq = 0,
                   Decimal money = 1000) {
  Stud5Player player;
  player.hand = CardHandRanker::CalculateHandRank(CardHand(Ids(cards)));
  player.moneyLeft = money;
  if (type != None) player.comCharacterInfo = std::make_shared<Stud5AiCharacter>(type, iq);
  return player;
}

// What must hold over every try.
enum class Expect { AlwaysFolds, AlwaysChecks, NeverFoldsNorChecks, NeverFolds };

bool Holds(Expect expect, Stud5Action action) {
  switch (expect) {
    case Expect::AlwaysFolds:
      return action == FOLD;
    case Expect::AlwaysChecks:
      return action == CHECK;
    case Expect::NeverFoldsNorChecks:
      return action != FOLD && action != CHECK;
    case Expect::NeverFolds:
      return action != FOLD;
  }
  return false;
}

const Stud5Actions FACING_A_BET{FOLD, CALL, RAISE, ALL_IN};
const Stud5Actions FACING_A_BET_CAPPED{FOLD, CALL};
const Stud5Actions FACING_AN_ALL_IN{FOLD, ALL_IN};
const Stud5Actions OPEN{FOLD, CHECK, BET};
const Stud5Actions OPTION{CHECK, RAISE};

// Trips of jacks against jack high on one board, and a flush against a full house on another.
const std::string BOARD = "2c 7d 9h Js 3s";
const std::string STRONG = "Jh Jd";
const std::string WEAK = "4d 5h";
const std::string FLUSH_BOARD = "2h 7h 9h 9c 3s";
const std::string FLUSH = "Ah Kh";
const std::string FULL_HOUSE = "9d 3d";

TEST(ComputerPlayers, FollowTheirCharacterAtHoldem) {
  const struct {
    Stud5AiCharacterType type;
    std::string own, opponent, board;
    Stud5Actions offered;
    Expect expect;
  } cases[] = {
      {ExtremeHacker, WEAK, STRONG, BOARD, FACING_A_BET, Expect::AlwaysFolds},
      {ExtremeHacker, WEAK, STRONG, BOARD, FACING_AN_ALL_IN, Expect::AlwaysFolds},
      {ExtremeHacker, WEAK, STRONG, BOARD, OPEN, Expect::AlwaysChecks},
      {ExtremeHacker, WEAK, WEAK, BOARD, FACING_A_BET, Expect::AlwaysFolds},  // level is behind
      {ExtremeHacker, STRONG, WEAK, BOARD, FACING_A_BET, Expect::NeverFoldsNorChecks},
      {ExtremeHacker, STRONG, WEAK, BOARD, FACING_A_BET_CAPPED, Expect::NeverFoldsNorChecks},
      {ExtremeHacker, STRONG, WEAK, BOARD, FACING_AN_ALL_IN, Expect::NeverFoldsNorChecks},
      {ExtremeHacker, STRONG, WEAK, BOARD, OPEN, Expect::NeverFoldsNorChecks},
      {ExtremeHacker, STRONG, WEAK, BOARD, OPTION, Expect::NeverFoldsNorChecks},
      // Stupid backs off when ahead, and plays on when behind.
      {Stupid, STRONG, WEAK, BOARD, FACING_A_BET, Expect::AlwaysFolds},
      {Stupid, STRONG, WEAK, BOARD, OPEN, Expect::AlwaysChecks},
      {Stupid, WEAK, STRONG, BOARD, FACING_A_BET, Expect::NeverFolds},
      {Stupid, WEAK, STRONG, BOARD, FACING_AN_ALL_IN, Expect::NeverFolds},
      // A flush it sees is never backed off from.
      {ExtremeHacker, FLUSH, FULL_HOUSE, FLUSH_BOARD, FACING_A_BET, Expect::NeverFoldsNorChecks},
      {Hacker, FLUSH, FULL_HOUSE, FLUSH_BOARD, FACING_A_BET, Expect::NeverFolds},
      {Smart, FLUSH, FULL_HOUSE, FLUSH_BOARD, FACING_A_BET, Expect::NeverFolds},
      {Normal, FLUSH, FULL_HOUSE, FLUSH_BOARD, FACING_A_BET, Expect::NeverFolds},
      {NormalSeeOnlyFaceUp, FLUSH, FULL_HOUSE, FLUSH_BOARD, FACING_A_BET, Expect::NeverFolds},
      {Stupid, FLUSH, FULL_HOUSE, FLUSH_BOARD, FACING_A_BET, Expect::NeverFolds},
      // Reckless calls whatever it holds.
      {Reckless, WEAK, STRONG, BOARD, FACING_A_BET, Expect::NeverFolds},
      {Reckless, WEAK, STRONG, BOARD, FACING_A_BET_CAPPED, Expect::NeverFolds},
      {Reckless, WEAK, STRONG, BOARD, FACING_AN_ALL_IN, Expect::NeverFolds},
  };
  Random::Seed(17);
  for (const auto& c : cases) {
    // Normal sees the whole board only on the river; the hackers and Stupid on every street.
    const auto streets = c.type == Normal || c.type == NormalSeeOnlyFaceUp || c.type == Smart
                             ? std::vector{RIVER}
                             : std::vector{FLOP, TURN, RIVER};
    for (const TexasHoldemRound street : streets) {
      for (const int iq : {10, 60, 95}) {
        const Stud5Player com = Player(c.own, c.type, iq);
        const Stud5Player opponent = Player(c.opponent);
        for (int i = 0; i < TRIES; ++i) {
          const Stud5Action action =
              TexasHoldemAI::CalculateAction(opponent, com, Ids(c.board), c.offered, street);
          ASSERT_TRUE(Holds(c.expect, action))
              << static_cast<int>(c.type) << " " << c.own << " against " << c.opponent
              << " on street " << static_cast<int>(street) << " with IQ " << iq << " chose "
              << static_cast<int>(action);
          ASSERT_TRUE(ComputerRoutine::Offers(c.offered, action));
        }
      }
    }
  }
}

TEST(ComputerPlayers, FollowTheirCharacterAtStud) {
  // Five cards each in the order dealt; the hackers see all of them in every round.
  const std::string strong = "Kh Ks Kd 4c 8s";
  const std::string weak = "2h 5d 9c Jc 3h";
  const std::string flush = "2h 5h 9h Jh 3h";
  const std::string quads = "Ac Ad As Ah 3d";
  const struct {
    Stud5AiCharacterType type;
    std::string own, opponent;
    Stud5Actions offered;
    Expect expect;
  } cases[] = {
      {ExtremeHacker, weak, strong, FACING_A_BET, Expect::AlwaysFolds},
      {ExtremeHacker, weak, strong, OPEN, Expect::AlwaysChecks},
      {ExtremeHacker, strong, weak, FACING_A_BET, Expect::NeverFoldsNorChecks},
      // At stud its bet waits on a roll, and a failed one checks.
      {ExtremeHacker, strong, weak, OPEN, Expect::NeverFolds},
      {Stupid, strong, weak, FACING_A_BET, Expect::AlwaysFolds},
      {Stupid, weak, strong, FACING_A_BET, Expect::NeverFolds},
      {Hacker, flush, quads, FACING_A_BET, Expect::NeverFolds},
      {Stupid, flush, quads, FACING_A_BET, Expect::NeverFolds},
      {Reckless, weak, strong, FACING_A_BET_CAPPED, Expect::NeverFolds},
      {RecklessOnlyCurrentRound, weak, strong, FACING_AN_ALL_IN, Expect::NeverFolds},
  };
  Random::Seed(5);
  for (const auto& c : cases) {
    for (const auto variant :
         {Stud5Variants::ONE_DOWN_THREE_UP_ONE_DOWN, Stud5Variants::ONE_DOWN_FOUR_UP}) {
      for (int round = 0; round <= Stud5AI::LAST_ROUND_INDEX; ++round) {
        const Stud5Player com = Player(c.own, c.type, 70);
        for (int i = 0; i < TRIES; ++i) {
          const Stud5Action action =
              Stud5AI::CalculateAction(Player(c.opponent), com, c.offered, round, variant);
          ASSERT_TRUE(Holds(c.expect, action))
              << static_cast<int>(c.type) << " " << c.own << " in round " << round;
        }
      }
    }
  }
}

TEST(ComputerPlayers, SizeTheirBetsFromMoneyStakeRoundAndIq) {
  const Decimal C = 50, L = 10;
  const auto stud = [](int iq, Stud5Action action, int round, Decimal current, Decimal last) {
    return Stud5AI::CalculateActionMoney(Player("", Hacker, iq), action, current, last, 10, round);
  };
  const auto holdem = [](int iq, Stud5Action action, TexasHoldemRound round, Decimal current,
                         Decimal last) {
    return TexasHoldemAI::CalculateActionMoney(Player("", Hacker, iq), action, current, last, 10,
                                               round);
  };
  const struct {
    Decimal amount;
    const char* expected;
  } cases[] = {
      {stud(80, BET, 3, 0, 0), "406"},  // (1000 - 10) x 80/200 + 10
      {stud(80, BET, 0, 0, 0), "208"},  // half the share before the last round
      {stud(77, BET, 1, 0, 0), "200.575"},
      {stud(80, RAISE, 3, C, L), "812"},  // (1000 - 50 - 10) x 80/100 + 60
      {stud(80, CALL, 2, Decimal::Parse("100.4").value(), L), "100.4"},
      {stud(80, ALL_IN, 2, C, L), "1000"},
      {stud(80, CHECK, 2, C, L), "0"},
      {holdem(80, BET, FLOP, 0, 0), "69.4"},  // x 0.15 on the flop
      {holdem(80, BET, PRE_FLOP, 0, 0), "19.9"},
      {holdem(60, RAISE, RIVER, 40, 20), "426.6"},
      {holdem(80, BET, END, 0, 0), "406"},  // no street factor once the betting is over
      {holdem(80, CALL, TURN, Decimal::Parse("100.4").value(), L), "100.4"},
  };
  for (const auto& [amount, expected] : cases) {
    EXPECT_EQ(amount, Decimal::Parse(expected).value()) << expected;
  }
}

TEST(ComputerPlayers, ThinkWithinTheirTimes) {
  using Range = std::pair<double, double>;
  // The random part of each action, and the base of each last action, at each table.
  const std::map<Stud5Action, Range> studPart{{CHECK, {0.5, 1.05}}, {CALL, {1, 1}},
                                              {RAISE, {2, 2}},      {FOLD, {2, 2}},
                                              {ALL_IN, {2, 3}},     {BET, {1.5, 2.5}}};
  const std::map<Stud5Action, double> studBase{{CHECK, 0.5}, {CALL, 1.5}, {RAISE, 2},
                                               {ALL_IN, 3},  {FOLD, 1.5}, {BET, 1}};
  const std::map<Stud5Action, Range> holdemPart{{CHECK, {1, 1.5}}, {CALL, {1, 1}},
                                                {RAISE, {2, 2}},   {FOLD, {2, 2}},
                                                {ALL_IN, {2, 3}},  {BET, {2, 2}}};
  const std::map<Stud5Action, double> holdemBase{{CHECK, 1},  {CALL, 1.5}, {RAISE, 3},
                                                 {ALL_IN, 3}, {FOLD, 2},   {BET, 1}};
  const std::vector<double> streetFactors{-0.2, 0.1, 0.2, 0.6};
  Random::Seed(3);
  for (const auto& [last, base] : studBase) {
    for (const auto& [action, part] : studPart) {
      for (int round = 0; round <= 3; ++round) {
        const double c = std::max(round / 6.0, 0.1) * 0.49;
        const double low = (base + part.first) * 0.6 * (1 + c) + 0.25 * c * 2;
        const double high = (base + part.second) * 0.6 * (1 + c) + 0.69 * c * 2;
        for (int i = 0; i < 50; ++i) {
          const double t = Stud5AI::CalculateTimeComThink(last, action, round, false);
          ASSERT_GE(t, low - 1e-9);
          ASSERT_LE(t, high + 1e-9);
        }
      }
    }
  }
  for (const auto& [last, base] : holdemBase) {
    for (const auto& [action, part] : holdemPart) {
      for (int round = 0; round <= 3; ++round) {
        for (const double speed : {0.5, 1.0, 2.0}) {
          const double c = streetFactors[round];
          const auto at = [&](double p, double r) {
            const double b = speed * 0.5 * (base + p);
            return (b + b * c + r * c * 2) * speed;
          };
          const double corners[] = {at(part.first, 0.25), at(part.first, 0.69),
                                    at(part.second, 0.25), at(part.second, 0.69)};
          for (int i = 0; i < 50; ++i) {
            const double t = TexasHoldemAI::CalculateTimeComThink(
                last, action, static_cast<TexasHoldemRound>(round), false, speed);
            ASSERT_GE(t, *std::ranges::min_element(corners) - 1e-9);
            ASSERT_LE(t, *std::ranges::max_element(corners) + 1e-9);
          }
        }
      }
    }
  }
  // Once the human has folded, the computers hurry.
  EXPECT_EQ(Stud5AI::CalculateTimeComThink(RAISE, ALL_IN, 3, true), 0.15);
  EXPECT_EQ(TexasHoldemAI::CalculateTimeComThink(RAISE, ALL_IN, RIVER, true, 2), 0.15);
}

TEST(ComputerPlayers, DareByIqAndConfidence) {
  Random::Seed(11);
  int dared90 = 0, daredAllIn = 0;
  constexpr int DRAWS = 20'000;
  for (int i = 0; i < DRAWS; ++i) {
    ASSERT_TRUE(ComputerRoutine::WillDoPossitiveAction(91, 1.1f));
    dared90 += ComputerRoutine::WillDoPossitiveAction(90, 1.1f);  // 99 fails against 99
    daredAllIn += ComputerRoutine::WillDoPossitiveAction(100, 1, true);
  }
  EXPECT_NEAR(dared90 / double(DRAWS), 0.99, 0.004);
  EXPECT_NEAR(daredAllIn / double(DRAWS), 0.5, 0.02);
}

bool IsGodTier(Stud5AiCharacterType type) {
  return type == ExtremeHacker || type == Hacker || type == Smart;
}

// A draw at a level shifts the first seat of the draw after it too. Tests that draw at a level
// hold one of these, so that the tables which open after them draw as a new app does.
struct LevelsForgotten {
  ~LevelsForgotten() { TexasHoldemAI::GetRandomCharacter(1, 0); }
};

TEST(ComputerPlayers, AreDrawnInTheirShares) {
  const LevelsForgotten forgotten;
  constexpr int DRAWS = 100'000;
  const auto share = [&](auto draw) {
    int hits = 0;
    for (int i = 0; i < DRAWS; ++i) hits += draw();
    return hits / double(DRAWS);
  };
  Random::Seed(23);
  // Stud with five players: the god tier's seat, then a trash seat, then the pool.
  EXPECT_NEAR(share([] { return IsGodTier(Stud5AI::GetRandomCharacter(5, {})[1].Type); }),
              0.2 + 0.8 * 0.8 * 3 / 13, 0.007);
  // Hold'em at random: 40 % god tier, else a trash seat or the pool, where 5 of 16 see all.
  EXPECT_NEAR(share([] { return IsGodTier(TexasHoldemAI::GetRandomCharacter(5, 0)[1].Type); }),
              0.4 + 0.6 * 0.8 * 5 / 16, 0.007);
  // At the top level most seats keep the extreme hacker that a draw starts with.
  EXPECT_NEAR(
      share([] { return TexasHoldemAI::GetRandomCharacter(3, 9)[2].Type == ExtremeHacker; }),
      (0.73 + 0.27 / 3) * 0.96, 0.007);

  const std::set<Stud5AiCharacterType> trash{NormalSeeOnlyFaceUp, Reckless, Stupid};
  for (const int level : {1, 2, 3}) {
    for (int i = 0; i < 2000; ++i) {
      const auto characters = TexasHoldemAI::GetRandomCharacter(3, level);
      ASSERT_EQ(characters.size(), 3u);
      for (int seat = 1; seat < 3; ++seat) ASSERT_TRUE(trash.contains(characters[seat].Type));
    }
  }
}

TEST(ComputerPlayers, HandLevelIsDrawnBelowTwiceTheSetting) {
  // Random never adjusts; every other setting reaches each level below twice itself.
  for (const int setting : {0, 1, 3, 5}) {
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) seen.insert(TexasHoldemGameController::DrawHandLevel(setting));
    std::set<int> all;
    for (int level = 0; level < std::max(1, 2 * setting); ++level) all.insert(level);
    EXPECT_EQ(seen, all) << setting;
  }
}

TEST(ComputerPlayers, DrawIqsInTheirRangesShiftedByTheLevel) {
  const LevelsForgotten forgotten;
  const std::map<Stud5AiCharacterType, std::pair<int, int>> holdem{
      {ExtremeHacker, {69, 96}},       {Hacker, {50, 80}}, {Smart, {69, 96}},   {Normal, {40, 80}},
      {NormalSeeOnlyFaceUp, {20, 80}}, {Stupid, {10, 40}}, {Reckless, {30, 70}}};
  Random::Seed(29);
  for (const int level : {0, 1, 5, 9}) {
    const int shift = level > 0 ? 2 * level - 10 : 0;
    for (int i = 0; i < 3000; ++i) {
      const auto characters = TexasHoldemAI::GetRandomCharacter(7, level);
      ASSERT_EQ(characters.size(), 7u);
      for (int seat = 1; seat < 7; ++seat) {
        const auto [low, high] = holdem.at(characters[seat].Type);
        ASSERT_GE(characters[seat].IQ, low + shift) << level;
        ASSERT_LT(characters[seat].IQ, high + shift) << level;
      }
    }
  }
  // Stud draws for two to five players only; the fourth variant's IQ is a quarter higher.
  EXPECT_EQ(Stud5AI::GetRandomCharacter(6, {}).size(), 1u);
  EXPECT_EQ(Stud5AI::GetRandomCharacter(2, {}).size(), 2u);
  for (int i = 0; i < 3000; ++i) {
    const int iq = Stud5AI::CalculateIq(Stupid, Stud5Variants::ONE_DOWN_FOUR_UP);
    ASSERT_GE(iq, 12);  // 10 x 1.25
    ASSERT_LE(iq, 48);  // 39 x 1.25
  }
}

}  // namespace
}  // namespace quenby
