// The five rules that decide basic strategy. Each of their 72 combinations has a chart.
#pragma once

#include <compare>
#include <string>
#include <vector>

namespace quenby {

// The numbers are stored with the settings: never reorder.
enum class SurrenderKind { None, AnyUpCard, TwoThroughTen };

struct BlackjackTrainerRules {
  static constexpr int FOUR_OR_MORE_DECKS = 4;

  int deck = FOUR_OR_MORE_DECKS;  // 1, 2 or 4.
  bool hit17 = false;             // The dealer hits soft 17.
  bool allowDouble = false;       // Doubling after a split.
  SurrenderKind surrenderKind = SurrenderKind::None;
  bool peekBlackjack = false;  // Without a peek, doubles and splits are lost to a blackjack too.

  static std::vector<BlackjackTrainerRules> All();

  // The name of the chart, such as "Deck4_Hit17_Double_NoSurrender_Peek".
  std::string GetFileName() const;

  auto operator<=>(const BlackjackTrainerRules&) const = default;
};

}  // namespace quenby
