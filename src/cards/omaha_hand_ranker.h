// The best Omaha hand of four hole cards and a board: exactly two of the hole cards with exactly
// three of the board, valued on the five-card scale, and, where lows count, the best
// eight-or-better low of the same kind.
#pragma once

#include <string>
#include <vector>

#include "cards/card_hand.h"

namespace quenby::OmahaHandRanker {

// A low's number: its five ranks, the ace as 1, read highest first as the digits of one number,
// so 54321 is the best low and 87654 the worst. Lower is better.
inline constexpr int NO_LOW = -1;

struct OmahaHand {
  CardHand high;  // its five cards, hole pair first, with their value; empty for a short board
  CardHand low;   // its five cards with HandRankLow set, or no cards and NO_LOW
};

// Every pair of the hole cards with every triple of the board (three to five cards); the earliest
// combination wins among equals.
OmahaHand Rank(const CardIds& hole, const CardIds& board, bool withLow);

// The same search a step at a time, one step a frame, so that a table keeps moving while it runs:
// a first step, one that lays out the combinations, one for each three of them, and a last that
// picks the best. The river's sixty combinations take 23 steps, the flop's six take 5.
class Evaluation {
 public:
  static constexpr int COMBINATIONS_A_STEP = 3;

  Evaluation(CardIds hole, CardIds board, bool withLow);

  // Takes the next step; true once the result stands. A step past the end does nothing.
  bool Step();
  bool IsDone() const { return _stage == Stage::Done; }
  const OmahaHand& Result() const { return _result; }

 private:
  enum class Stage { Begin, Lay, Value, Done };

  CardIds _hole;
  CardIds _board;
  bool _withLow;
  Stage _stage = Stage::Begin;
  std::vector<CardIds> _combinations;
  size_t _valued = 0;
  int _bestValue = -1;
  std::vector<size_t> _top;  // the combinations of the best value so far
  OmahaHand _result;
};

// The low number of five cards, or NO_LOW when one is above eight or two share a rank.
int LowNumber(const CardIds& five);

// The values alone, for a quick comparison: the best high value and the best low number.
struct OmahaValues {
  int high;
  int low;
};
OmahaValues Values(const CardIds& hole, const CardIds& board, bool withLow);

// The number of a known low, as its label shows it.
std::string LowText(const CardHand& low);

}  // namespace quenby::OmahaHandRanker
