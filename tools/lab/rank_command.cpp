// `rank`: reads lines of "ID ID ... | ID ID ..." and answers each with both values and the result.
#include <algorithm>
#include <array>
#include <iostream>

#include "cards/card_hand_comparer.h"
#include "cards/card_hand_ranker.h"
#include "lab/arguments.h"
#include "lab/commands.h"
#include "lab/json.h"

namespace quenby::lab {
namespace {

CardHand BestFive(const std::string& side) {
  const CardIds ids = ToCardIds(Split(side, ' '));
  // The count is checked before ranking, so the ranker gets five, six or seven IDs from here.
  if (ids.size() < 5 || ids.size() > 7) {
    throw UsageError("a side takes five to seven cards, not \"" + side + "\"");
  }
  return CardHandRanker::CalculateHandRankFromListCardID(ids);
}

}  // namespace

int RankCommand(const Words& words) {
  // Indexed by the comparison's numeric value, so the order must follow that enum: 0 prints "win",
  // 1 "lose", 2 "draw".
  static constexpr std::array RESULTS{"win", "lose", "draw"};
  const Arguments arguments(words, 0, {});
  for (std::string line; std::getline(std::cin, line);) {
    // Split cuts at spaces alone, so a tab between IDs, or the \r of a Windows line end, would
    // otherwise stick to an ID.
    std::ranges::replace_if(
        line, [](char c) { return c == '\t' || c == '\r'; }, ' ');
    if (Split(line, ' ').empty()) continue;
    const size_t bar = line.find('|');
    // Must come before the cuts below, since npos + 1 wraps to 0 and would make the right side the
    // whole line.
    if (bar == line.npos) throw UsageError("no | between the two sides of \"" + line + "\"");
    const CardHand left = BestFive(line.substr(0, bar));
    const CardHand right = BestFive(line.substr(bar + 1));
    const CardHandCompareResult result = CardHandComparer::ComparePokerRank(left, right);
    PrintLine({{"left", left.HandRank()},
               {"right", right.HandRank()},
               {"result", RESULTS[static_cast<int>(result)]}});
  }
  return 0;
}

}  // namespace quenby::lab
