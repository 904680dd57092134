// The house's edge over basic strategy: a base for what a blackjack pays, and a step for each rule.
#pragma once

#include "games/blackjack/trainer/blackjack_trainer_rules.h"

namespace quenby {

struct HouseEdgeRules {
  enum class Pay { ThreeToTwo, SixToFive, SevenToFive, EvenMoney };
  enum class Doubling { AnyTwoCards, AnyCards, NineToEleven, TenToEleven, Never };

  // Here the decks may also be 5, 6 or 8.
  BlackjackTrainerRules table{.deck = 8, .hit17 = true, .allowDouble = true, .peekBlackjack = true};
  Pay blackjackPayOutRule = Pay::ThreeToTwo;
  Doubling doubleRule = Doubling::AnyTwoCards;
  int splitTime = 3;  // 0 to 3.
  bool canResplitAce = false;
};

// In percent. Below zero the player has the edge.
double CalculateHouseEdge(const HouseEdgeRules& rules);

}  // namespace quenby
