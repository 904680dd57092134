// What a Ban Luck hand is worth, and which of two wins. An ace is worth 11, 10 or 1 in a hand of
// up to three cards, whichever serves it best, and 1 from the fourth card on.
#pragma once

#include "cards/blackjack/ban_luck_hand_info.h"

namespace quenby {

// Seen from the first hand.
enum class BanLuckHandCompareResult { WIN, LOSE, DRAW };

namespace BanLuckHandRanker {

// The ace is 1 and the court cards are 10.
constexpr int GetPointOfCard(int cardID) {
  return cardID < 40 ? cardID / 4 + 1 : 10;
}

bool IsHaveAce(const CardIds& listCard);
// For one to five cards.
BanLuckHandInfo GetHandInfo(const CardIds& listCard);
// The stronger kind of hand wins. Two busts draw, and so do two Five Dragons whatever their points;
// otherwise the points decide.
BanLuckHandCompareResult CompareHand(const BanLuckHandInfo& hand0, const BanLuckHandInfo& hand1);

}  // namespace BanLuckHandRanker
}  // namespace quenby
