// One line of a statistics page, as plain data. Every layout shows lists of these.
#pragma once

#include <string>
#include <vector>

#include "engine/core/decimal.h"

namespace quenby {

struct StatRow {
  enum class Kind {
    Ratio,  // `value` of `total`, with a percentage
    Number,
    Money,
    Hand,  // `cards`, face up
    Heading,
    Separator,
  };

  Kind kind = Kind::Separator;
  std::string label = {};
  Decimal value = {};
  Decimal total = {};
  std::vector<int> cards = {};
  // A ratio of no total reads "0.0%" rather than "0%".
  bool noTotalIsZeroShare = false;
  // A page that is filled a part at a time shows this row so many frames in.
  int frame = 0;

  // "30/100".
  std::string RatioText() const;
  // "30.0%", or "0%" when there is no total to take a share of (see noTotalIsZeroShare).
  std::string PercentText() const;
  // From 0 to 1.
  double Share() const;
};

using StatRows = std::vector<StatRow>;

}  // namespace quenby
