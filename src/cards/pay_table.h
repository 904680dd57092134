// What a bet pays for each outcome. The same object settles the bet and fills the pay panel, so the
// two cannot disagree.
#pragma once

#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/decimal.h"

namespace quenby {

template <class Key>
class PayTable {
 public:
  struct Row {
    Key key;
    Decimal pay;  // To one.

    friend bool operator==(const Row&, const Row&) = default;
  };

  PayTable() = default;
  // Rows are kept in the order in which the panel shows them.
  PayTable(std::initializer_list<Row> rows) : _rows(rows) {}
  explicit PayTable(std::vector<Row> rows) : _rows(std::move(rows)) {}

  // The position of the outcome's row, for lighting it.
  std::optional<int> IndexOf(const Key& key) const {
    for (int i = 0; i < size(); ++i) {
      if (_rows[i].key == key) return i;
    }
    return std::nullopt;
  }

  std::optional<Decimal> Find(const Key& key) const {
    const std::optional<int> index = IndexOf(key);
    return index ? std::optional(_rows[*index].pay) : std::nullopt;
  }

  // 0 for an outcome without a row.
  Decimal Pay(const Key& key) const { return Find(key).value_or(Decimal(0)); }

  int size() const { return static_cast<int>(_rows.size()); }
  const Row& operator[](int index) const { return _rows.at(index); }
  auto begin() const { return _rows.begin(); }
  auto end() const { return _rows.end(); }

  friend bool operator==(const PayTable&, const PayTable&) = default;

 private:
  std::vector<Row> _rows;
};

}  // namespace quenby
