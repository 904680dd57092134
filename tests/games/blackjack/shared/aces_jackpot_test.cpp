/*
 * Checks which jackpot prize a hand's aces earn, whatever its other cards are.
 */
#include "games/blackjack/shared/aces_jackpot.h"

#include <gtest/gtest.h>

#include "cards/card_text.h"

namespace quenby {
namespace {

TEST(AcesJackpot, ClassifiesTheAcesOfAHand) {
  using enum BlackjackJackPot;
  // Four aces of one colour still count with a fifth of the other colour beside them, so As Ac As
  // Ac Ah takes FOUR_RED_BLACK_A.
  const std::pair<const char*, BlackjackJackPot> cases[] = {
      {"As Ks", NONE},
      {"As 5s Ah", TWO_UNSUITED_A},
      {"As 5h As", TWO_SUITED_A},
      {"As As Ac", THREE_A_DIFF_SUIT},
      {"Ad 2c Ad Ad", THREE_A_SAME_SUIT},
      {"As Ac As Ah", FOUR_A_DIFF_SUIT},
      {"As Ac As Ac Ah", FOUR_RED_BLACK_A},
      {"Ah 2s Ad Ad Ah", FOUR_RED_BLACK_A},
  };
  for (const auto& [cards, prize] : cases) EXPECT_EQ(GetJackpotType(Ids(cards)), prize) << cards;
}

}  // namespace
}  // namespace quenby
