// What the Four Card Poker engine tells its table, and the names of its bets.
#pragma once

#include "cards/card_hand.h"
#include "cards/card_hand_comparer.h"
#include "table/rules/poker_bonuses.h"

namespace quenby {

enum class FourCardPokerVariant { Standard, Prime, NoFlopPineapple };

// The three bonuses on the ante are bets without a stake.
enum class FourCardBettingPhase {
  Ante,
  AceUp,
  AceBaby,
  Prime,
  SixCard,
  PocketPair,
  Raise,
  AnteBonus,
  BadBeat,
  Copy,
};

enum class FourCardPokerAceUPWinType {
  FOUR_KIND,
  STRAIGHT_FLUSH,
  THREE_KIND,
  FLUSH,
  STRAIGHT,
  TWO_PAIR,
  PAIR_ACE,
  NONE,
};

enum class FourCardPokerAceBabyWinType {
  FOUR_ACE,
  FOUR_2K,
  ROYAL_FLUSH,
  STRAIGHT_FLUSH,
  THREE_ACES,
  THREE_2K,
  FLUSH,
  STRAIGHT,
  TWO_PAIR,
  PAIR_ACE,
  NONE,
};

enum class FourCardPokerPrimeWinType { FIVE_CARD, FOUR_CARD, NONE };

// The rows of the ante bonus, the bad beat and the copy bonus.
enum class FourCardPokerBonusWinType { FOUR_KIND, STRAIGHT_FLUSH, THREE_KIND, NONE };

enum class NoFlopPineappleAnteBonusWinType { FOUR_KIND, STRAIGHT_FLUSH, STRAIGHT, FLUSH, NONE };

// In the order of the pay panel's rows: by the kept pair's rank, then how many of it the hand
// holds.
enum class NoFlopPineapplePocketPairWinType {
  PAIR_OF_ACE,
  THREE_OF_ACE,
  FOUR_OF_ACE,
  PAIR_OF_KING,
  THREE_OF_KING,
  FOUR_OF_KING,
  PAIR_OF_QUEEN,
  THREE_OF_QUEEN,
  FOUR_OF_QUEEN,
  PAIR_OF_JACK,
  THREE_OF_JACK,
  FOUR_OF_JACK,
  PAIR_OF_2S10S,
  THREE_OF_2S10S,
  FOUR_OF_2S10S,
  NONE,
};

struct FourCardDeal {
  CardIds listUserCard;
  CardIds listDealerCard;
  CardIds listCommunityCard;  // No Flop Pineapple only
  CardHand userHand;          // the best four; at No Flop Pineapple after the discard
  // Each without its stake.
  Decimal aceUpWin;
  FourCardPokerAceUPWinType aceUpType = FourCardPokerAceUPWinType::NONE;
  Decimal aceBabyWin;
  FourCardPokerAceBabyWinType aceBabyType = FourCardPokerAceBabyWinType::NONE;
  Decimal primeWin;
};

// What the No Flop Pineapple discard pays at once.
struct NoFlopPineappleDiscard {
  CardHand userHand;
  Decimal anteBonusWin;
  NoFlopPineappleAnteBonusWinType anteBonusType = NoFlopPineappleAnteBonusWinType::NONE;
  Decimal pocketPairWin;
  NoFlopPineapplePocketPairWinType pocketPairType = NoFlopPineapplePocketPairWinType::NONE;
};

struct FourCardShowdown {
  CardHand userHand;
  CardHand dealerHand;
  CardHandCompareResult result = CardHandCompareResult::Draw;
  bool isFold = false;
  // Each without its stake.
  Decimal anteWin;
  Decimal raiseWin;
  Decimal bonusWin;
  Decimal badBeatWin;
  Decimal copyWin;
  FourCardPokerBonusWinType bonusType = FourCardPokerBonusWinType::NONE;
  SixCardBonusResult sixCard;
  std::optional<int> dealerDiscardId;  // No Flop Pineapple only
};

}  // namespace quenby
