// A single hand paid on a fixed table with no dealer to beat: every stake that rides on it is paid
// at the same factor. Rows are keyed by the lowest hand value that earns them, best first, so a
// table can pay a pair of jacks and push a pair of sixes.
#pragma once

#include <initializer_list>
#include <optional>
#include <utility>

#include "cards/pay_table.h"
#include "table/rules/round.h"

namespace quenby {

class LoneHandPays {
 public:
  // `rows` is keyed by a lowest five-card value and ordered from the best row down. A row paying 0
  // returns the stakes; a hand below every row loses them.
  explicit LoneHandPays(PayTable<int> rows) : _rows(std::move(rows)) {}

  // The row that a hand of this value earns, for lighting it; nothing when the hand loses.
  std::optional<int> RowOf(int handValue) const;
  // To one; nothing when the hand loses.
  std::optional<Decimal> PayOf(int handValue) const;

  const PayTable<int>& Rows() const { return _rows; }

 private:
  PayTable<int> _rows;
};

struct LoneHandResult {
  std::optional<int> row;  // Nothing for a loss.
  Decimal payOut;          // To one; -1 for a loss.
  Decimal winMoney;        // The winnings of all the stakes together, without the stakes.
};

// Settles the bets on `spots` as one hand. Bets not named here are left for the caller.
LoneHandResult SettleLoneHand(Round& round, const LoneHandPays& pays, int handValue,
                              std::initializer_list<SpotId> spots);

}  // namespace quenby
