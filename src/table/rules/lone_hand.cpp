/*
 * Pays one hand from a fixed table: RowOf finds the row, and SettleLoneHand applies its factor to
 * each named spot through the round.
 */
#include "table/rules/lone_hand.h"

namespace quenby {

std::optional<int> LoneHandPays::RowOf(int handValue) const {
  // Rows run from the best down, so the first key reached is the best row. With keys 50 and 20, a
  // value of 30 earns row 1.
  for (int row = 0; row < _rows.size(); ++row) {
    if (handValue >= _rows[row].key) return row;
  }
  return std::nullopt;
}

std::optional<Decimal> LoneHandPays::PayOf(int handValue) const {
  const std::optional<int> row = RowOf(handValue);
  return row ? std::optional(_rows[*row].pay) : std::nullopt;
}

LoneHandResult SettleLoneHand(Round& round, const LoneHandPays& pays, int handValue,
                              std::initializer_list<SpotId> spots) {
  const std::optional<int> row = pays.RowOf(handValue);
  // The -1 is only reported; losing spots go through Lose below, and winMoney stays 0.
  const Decimal payOut = row ? pays.Rows()[*row].pay : Decimal(-1);
  Decimal winMoney;
  for (const SpotId spot : spots) {
    if (!row) {
      round.Lose(spot);
      continue;
    }
    const Decimal win = round.StakeOn(spot) * payOut;
    round.Settle(spot, win);
    winMoney += win;
  }
  return {row, payOut, winMoney};
}

}  // namespace quenby
