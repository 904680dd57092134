/*
 * Checks the Mississippi Stud hint against a fixed table: Ids reads each row's card text, and
 * GetHintAction's answer for that phase, hand and raise must equal the row's action. No scene is
 * opened and the rows share no state, so their order doesn't matter.
 */
#include "games/stud_dealer/mississippi_stud/mis_stud_hints.h"

#include <gtest/gtest.h>

#include <tuple>

#include "cards/card_text.h"

namespace quenby {
namespace {

using enum MisStudAction;
using enum MisStudBettingPhase;

TEST(MisStudHints, AdviseOnTheCardsSeen) {
  // Many rows pair up to pin a boundary: at FlushRushRaise2 a third spade, Qs for Qc, turns Fold
  // into Raise. Ante and SixCardBonus expect Fold even for the eights that get Raise3X at TwoCard.
  const std::tuple<MisStudBettingPhase, const char*, int, MisStudAction> cases[]{
      {TwoCard, "8s 8c", 0, Raise3X},
      {TwoCard, "Ts 3c", 0, Raise},
      {TwoCard, "9s 7c", 0, Raise},
      {TwoCard, "9s 4c", 0, Fold},
      {TwoCard, "5s 6s", 0, Raise},
      {TwoCard, "6s 5s", 0, Raise},  // read alike in either order
      {TwoCard, "5s 9s", 0, Raise},
      {TwoCard, "4s 6s", 0, Fold},
      {ThreeCard, "6s 6c 2d", 1, Raise3X},
      {ThreeCard, "5s 5c 2d", 1, Raise},
      {ThreeCard, "5s 6s 7s", 1, Raise3X},
      {ThreeCard, "2s 3s 4s", 1, Raise},
      {ThreeCard, "Js 9s 4s", 1, Raise},
      {ThreeCard, "Ks Js Ts", 1, Raise3X},
      {ThreeCard, "4s 5c 6d", 1, Raise},
      {ThreeCard, "3s 4c 5d", 1, Fold},
      {ThreeCard, "Qs Tc 3d", 1, Raise},
      {FourCard, "2s 7s 9s Ks", 1, Raise3X},
      {FourCard, "8s 9c Td Jh", 1, Raise3X},
      {FourCard, "4s 5c 6d 7h", 1, Raise},
      {FourCard, "As 2c 3d 4h", 1, Raise},
      {FourCard, "Ts 6c 2d 3h", 3, Raise},  // three points ride on an earlier 3x raise
      {FourCard, "Ts 6c 2d 3h", 2, Fold},
      {FlushRushRaise1, "2s 7c 9d Kh", 0, Fold},
      {FlushRushRaise1, "2s 7s 9d Kh", 0, Raise},
      {FlushRushRaise2, "2s 7s 9d Kd Qc 3h", 1, Fold},
      {FlushRushRaise2, "2s 7s 9d Kd Qs 3h", 1, Raise},
      {Ante, "8s 8c", 0, Fold},
      {SixCardBonus, "8s 8c", 0, Fold},
  };
  // A failed row doesn't stop the rest. The message names only the cards, so rows with the same
  // cards must be told apart by the actions printed.
  for (const auto& [phase, cards, raise, action] : cases) {
    EXPECT_EQ(GetHintAction(phase, Ids(cards), raise), action) << cards;
  }
}

}  // namespace
}  // namespace quenby
