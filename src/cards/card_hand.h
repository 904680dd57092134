// A poker hand: its cards and the one number that orders hands of the same scale. That value is a
// category base plus the rank number of the deciding card, so a pair of nines is 109.
#pragma once

#include <utility>
#include <vector>

#include "cards/card.h"
#include "cards/poker_hand_type.h"

namespace quenby {

class CardHand {
 public:
  static constexpr int HAND_LIMIT = 5;
  static constexpr int THREE_CARD_HAND_LIMIT = 3;

  CardHand() = default;
  explicit CardHand(std::vector<Card> cards) : _listCard(std::move(cards)) {}
  explicit CardHand(const CardIds& cardsID) : _listCard(cardsID.begin(), cardsID.end()) {}
  // The cards of `copy` from `startIndex` up to position `cardCount` (0 means its end), still with
  // the value of the whole of `copy`.
  CardHand(const CardHand& copy, int cardCount, int startIndex);

  const std::vector<Card>& ListCard() const { return _listCard; }
  std::vector<Card>& ListCard() { return _listCard; }
  CardIds GetListCardID() const;
  Card GetCardAtIndex(int index) const { return _listCard.at(index); }
  void SetCardAtIndex(int index, Card newCard) { _listCard.at(index) = newCard; }
  bool HaveCard(int cardID) const;
  // True when each id is matched by a card of its own; the hand may hold more.
  bool IsSameHand(const CardIds& listCard) const;

  // 0 until a ranker sets it.
  int HandRank() const { return _handRank; }
  void SetHandRank(int value) { _handRank = value; }
  // A second value, for games with a low half.
  int HandRankLow() const { return _handRankLow; }
  void SetHandRankLow(int value) { _handRankLow = value; }

  bool operator==(const CardHand&) const = default;

 private:
  std::vector<Card> _listCard;
  int _handRank = 0;
  int _handRankLow = 0;
};

// The category bases of the five-card scale.
namespace CardHandRank {
inline constexpr int HIGH_CARD_RANK = 0;
inline constexpr int ONE_PAIR_RANK = 100;
inline constexpr int TWO_PAIR_RANK = 200;
inline constexpr int THREE_OF_KIND_RANK = 300;
inline constexpr int STRAIGHT_RANK = 400;
inline constexpr int FLUSH_RANK = 500;
inline constexpr int FULL_HOUSE_RANK = 600;
inline constexpr int FOUR_OF_KIND_RANK = 700;
inline constexpr int STRAIGHT_FLUSH_RANK = 800;
inline constexpr int ROYAL_FLUSH_RANK = 900;
inline constexpr int SUPER_ROYAL_FLUSH_RANK = 1900;  // Only the six-card bonus gives it.
inline constexpr int FIVE_ACES_RANK = 10000;

// The hand's category base; 0 for high card and for five aces.
int SimplifiedHandRank(const CardHand& hand);
}  // namespace CardHandRank

}  // namespace quenby
