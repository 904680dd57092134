/*
 * Looks up a fixed row of show figures by the hand, while a few hands scale theirs with the money
 * won; a hand without a row gets zeros throughout.
 */
#include "table/chips/jackpot_show.h"

#include <cmath>
#include <map>

#include "app/constants/game_setting.h"

namespace quenby {

JackpotShow GetJackpotShow(JackpotHand hand, Decimal winMoney) {
  using enum PokerJackpotType;
  using enum BlackjackJackPot;
  // A win of 35,000 makes `longTime` 3 + 4 = 7.
  const double win = winMoney.ToDouble();
  // A second for every whole ten thousand, up to the hundred thousands.
  const double longTime = win > 1'000'000 ? 9 : win > 100'000 ? 5 : std::floor(win / 10'000) + 4;
  // A win of 250,000 gives a share of 0.25 * 0.8 + 0.2 = 0.4.
  const JackpotShow grand{win / 1'000'000 * 0.8 + 0.2, GameSetting::WinJackpotChipInterval, 1.8,
                          longTime};
  // Built anew on each call because some rows depend on `win`; a static map would keep the first
  // win's figures.
  const std::map<JackpotHand, JackpotShow> shows{
      {Flush, {0.06, 0.2, 0.5, 1}},
      {FullHouse, {0.075, 0.18, 0.7, 1.1}},
      {FourOfKind, {0.08, 0.17, 0.9, 1.2}},
      {StraightFlush, {0.12, 0.16, 1.8, longTime}},
      {RoyalFlush, grand},
      {SuperRoyal, grand},
      {TWO_UNSUITED_A, {0.06, 0.2, 0.5, 1}},
      {TWO_SUITED_A, {0.075, 0.18, 0.7, 1.1}},
      {THREE_A_DIFF_SUIT, {0.08, 0.17, 0.9, 1.2}},
      {FOUR_A_DIFF_SUIT, {0.12, 0.16, 1, 1.3}},
      {THREE_A_SAME_SUIT, {0.2, 0.15, 1.1, 1.4}},
      {FOUR_RED_BLACK_A, grand},
  };
  const auto show = shows.find(hand);
  return show != shows.end() ? show->second : JackpotShow();
}

}  // namespace quenby
