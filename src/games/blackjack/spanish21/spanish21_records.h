// The bets of a Spanish 21 round beyond the shared side bets, the player's decisions, and what the
// engine tells its table.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "cards/blackjack/blackjack_records.h"
#include "cards/blackjack/blackjack_side_bets.h"
#include "table/rules/stakes.h"

namespace quenby {

// Hands are numbered 0 to 6: splitting hand p makes hands 2p + 1 and 2p + 2, and Blackjack
// Switch deals hands 1 and 2.
inline constexpr int SPANISH21_POT_COUNT = 7;

namespace Spanish21Spot {

inline constexpr int FIRST_BET = static_cast<int>(Spanish21BetingPhase::Push22) + 1;
inline constexpr SpotId Insurrance{FIRST_BET + 2 * SPANISH21_POT_COUNT};

// Hand 0 plays for the ante. A double, a redouble and a double up all go on the hand's second spot.
constexpr SpotId BetOf(int pot) {
  return pot == 0 ? SpotId(Spanish21BetingPhase::Ante) : SpotId(FIRST_BET + pot - 1);
}
constexpr SpotId DoubleOf(int pot) {
  return SpotId(FIRST_BET + SPANISH21_POT_COUNT - 1 + pot);
}

}  // namespace Spanish21Spot

enum class Spanish21Action {
  Hit,
  Stand,
  Double,  // also the redouble
  Split,
  Surrender,
  Rescue,  // the surrender of a doubled hand
  FreeDouble,
  FreeSplit,
  DoubleUp,
  Switch,
};

// The side bets that the deal settles; a bet that was not placed keeps its fresh record.
struct Spanish21DealSideBets {
  BlackjackMatchDealerResult matchDealerUp;
  Blackjack213Result sideBet213;
  BlackjackAnyPairResult anyPair;
  BlackjackHot3Result hot3;
  ThreeCardBlackjackAcePlusResult acePlus;
};

struct Spanish21DealResponse {
  BlackjackDealCardResponse deal;
  Spanish21DealSideBets sideBets;
  // Burn 20: the dealer's hands in order, each burned but the last, which stands. Empty when the
  // dealer was not checked.
  std::vector<CardIds> burn20Hands;
};

// One decision and what came of it. The engine has moved on to the next hand, or to the end.
struct Spanish21Move {
  Spanish21Action action = Spanish21Action::Stand;
  int pot = 0;
  std::optional<int> cardID;  // The card that the hand took.
  BlackjackHandRank rank;     // The hand's value after the move.
  // Debited by a double, a split or a double up; given back by a surrender.
  Decimal money;
  bool isSecondChance = false;  // A bust that Second Chance keeps alive.
  std::array<CardIds, 2> splitHands;
};

struct Spanish21Result {
  // In the order of play.
  std::vector<BlackjackPotResult> pots;
  CardIds listDealerCard;
  BlackjackHandRank dealerHand;
  BlackjackMatchDealerResult matchDealerDown;
  bool isDealerPush22 = false;
  bool isDealerPush16 = false;
  BlackjackBonus16Result bonus16;
  // Each busted hand that kept a second chance, and whether the chance won.
  std::map<int, bool> secondChance;
  BlackjackBetTheBust betTheBust;
  BlackjackPush22Result push22;
  SideBetResult caribbean21Insurance;
};

}  // namespace quenby
