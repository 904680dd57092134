// What a blackjack hand is worth, and which of two wins.
#pragma once

#include "cards/card.h"

namespace quenby {

enum class BJHandRank {
  License,  // 16 to 21 points, or a pair of aces.
  Burst,
  none,
};

// Seen from the first hand.
enum class BlackjackResult { DRAW, WIN, LOSE };

struct BlackjackHandRank {
  CardIds cards;
  int point = 0;  // The best total that does not bust, when there is one.
  bool isBlackjack = false;
  bool isCaribbean21 = false;
  BJHandRank handRank = BJHandRank::License;

  // Marks a three-card 21 that holds two ten-valued cards.
  void SelfCheckCaribbean21();
};

namespace BlackjackHandRanker {

// The ace is 1 and the court cards are 10.
constexpr int GetPointOfCard(int card) {
  return card < 40 ? card / 4 + 1 : 10;
}
constexpr bool IsAceCard(int card) {
  return Card(card).Rank() == 0;
}
constexpr bool IsTenCard(int cardID) {
  return GetPointOfCard(cardID) == 10;
}

bool IsPairAce(const CardIds& listCard);
int CountAce(const CardIds& listCard);
// Whether an ace counts 11 in the best total.
bool IsSoft(const CardIds& listCard);
bool IsSoft17(const CardIds& listCard);

// In Ban Luck two aces are a blackjack too. Forcing aces to one point spares a lone ace and a
// blackjack.
BlackjackHandRank GetHandInfo(const CardIds& listCard, bool isBanLuck = false,
                              bool isForceAceOnePoint = false);

// The value of a hand in play. After a split, an ace and a ten are a plain 21; in Caribbean 21 they
// are 11, since there every ace counts one.
BlackjackHandRank CalculateRank(const CardIds& listCard, bool isSplitCard = false,
                                bool isCaribbean21 = false);

// Two busted hands draw: an engine tests the player's bust before it compares.
BlackjackResult CompareHand(const BlackjackHandRank& hand0, const BlackjackHandRank& hand1);

}  // namespace BlackjackHandRanker
}  // namespace quenby
