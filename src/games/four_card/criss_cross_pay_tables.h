// What Criss Cross pays. Each row holds from its hand value up to the next row's; below the last
// the bet loses.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cards/card_hand.h"
#include "table/settings/options.h"

namespace quenby {

struct CrissCrossPayRow {
  int fromValue;
  std::string name;
  int rate;  // to one; 0 pushes
};

using CrissCrossPays = std::vector<CrissCrossPayRow>;

// Every line, Across, Down and Middle alike. A pair of sixes to tens pushes.
extern const CrissCrossPays CRISS_CROSS_LINE_PAYS;
// The five community cards alone; from a pair of sixes it wins.
extern const CrissCrossPays CRISS_CROSS_FIVE_CARD_PAYS;

// The row that a hand value stands on, none when it loses.
std::optional<CrissCrossPayRow> RowOf(const CrissCrossPays& pays, int handValue);

namespace CrissCrossOptions {
SwitchOption FiveCardBonusBet();
}

}  // namespace quenby
