/*
 * Adds up whole hundredths, one entry from each table and then the yes-or-no rules, and divides
 * once at the end.
 */
#include "games/blackjack/trainer/house_edge.h"

#include <array>

namespace quenby {
namespace {

// Hundredths of a percent, so that the sum is exact.
constexpr std::array BASE_BY_PAY{64, 203, 109, 291};
// Indexed by the number of decks itself; 0, 3 and 7 are there only to fill the gaps.
constexpr std::array STEP_BY_DECKS{0, -48, -19, 0, -6, -3, 0, 0, 2};
constexpr std::array STEP_BY_DOUBLING{0, -23, 9, 18, 148};
constexpr std::array STEP_BY_SPLITS{57, 10, 1, 0};

}  // namespace

double CalculateHouseEdge(const HouseEdgeRules& rules) {
  // The default rules give 64 + 2 + 0 + 0 = 66, with no step below applying, so 0.66 percent. A
  // value outside a table throws.
  int edge = BASE_BY_PAY.at(static_cast<int>(rules.blackjackPayOutRule)) +
             STEP_BY_DECKS.at(rules.table.deck) +
             STEP_BY_DOUBLING.at(static_cast<int>(rules.doubleRule)) +
             STEP_BY_SPLITS.at(rules.splitTime);
  if (!rules.table.hit17) edge -= 22;
  if (!rules.table.allowDouble) edge += 14;
  if (rules.table.surrenderKind == SurrenderKind::AnyUpCard) edge -= 8;
  if (!rules.table.peekBlackjack) edge += 11;
  // Splitting aces again means nothing where no hand may be split again.
  if (rules.canResplitAce && rules.splitTime > 0) edge -= 8;
  return edge / 100.0;
}

}  // namespace quenby
