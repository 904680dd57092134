// What a blackjack rules engine answers its table with: one plain record for each step of a round.
#pragma once

#include <vector>

#include "cards/blackjack/blackjack_hand_ranker.h"
#include "engine/core/decimal.h"

namespace quenby {

enum class BlackjackAction { Split, Hit, Stand, Double, Surrender, None };

// The hand as dealt, and the two that a split makes of it.
enum class BlackjackPot { MAIN, SPLIT0, SPLIT1 };

enum class Spanish21BonusType {
  None,
  FiveCard21,
  SixCard21,
  SevenCard21,
  MixedSuit678,
  SameSuit678,
  Spades678,
  MixedSuit777,
  SameSuit777,
  Spades777,
  Suited777Dealer7,
};

struct BlackjackDealCardResponse {
  CardIds listUserCard;
  CardIds listDealerCard;  // The up card, then the hole card.
  BlackjackHandRank userHandRank;
  BlackjackHandRank dealerHandRank;
  bool canSplit = false;
  bool isDealerHaveAce = false;  // These two speak of the up card.
  bool isDealerHaveTen = false;
  Decimal anteMoney;
  bool canFreeDouble = false;
  bool canFreeSplit = false;
};

// The insurance decision and the dealer's peek.
struct BlackjackInsurranceResponse {
  bool canSplit = false;
  bool isDealerHaveBlackjack = false;
  Decimal winMoney;  // Against a blackjack: the bet if the player has one too, else minus the bet.
  Decimal winMoneyInsurrance;  // Twice the insurance stake, or minus the stake.
  bool isBetInsurrance = false;
  BlackjackHandRank dealerHand;
  bool canFreeDouble = false;
  bool canFreeSplit = false;
};

// One card to a hand, by a hit or a double.
struct BlackjackHitResponse {
  BlackjackHandRank rank;
  int cardID = 0;
  bool isFinish = false;  // The hand can take no more cards.
  BlackjackPot pot = BlackjackPot::MAIN;
};

struct BlackjackSplitResponse {
  CardIds listCardSplit0;  // The split card, then its new card.
  CardIds listCardSplit1;
  BlackjackHandRank rank0;
  BlackjackHandRank rank1;
  bool isAceSplit0 = false;
  bool isAceSplit1 = false;
};

// The end of a classic round, with one `result` and one `winMoney` for each hand.
struct BlackjackResultResponse {
  CardIds listDealerCard;
  std::vector<BlackjackHandRank> listDealerMove;  // Card by card; empty if the dealer did not play.
  std::vector<BlackjackResult> result;
  std::vector<Decimal> winMoney;  // The stake with its doubles: won, minus when lost, 0 on a draw.
  std::vector<BlackjackHandRank> listUserHandRank;  // Filled for an unsplit hand only.
  BlackjackHandRank dealerHandRank;
};

// One settled hand at a table that numbers its hands.
struct BlackjackPotResult {
  Decimal potBetMoney;
  Decimal potWinMoney;
  bool isSurrender = false;
  BlackjackResult compareResult = BlackjackResult::DRAW;
  int pot = 0;
  int handPoint = 0;
  Decimal superBonusMoney;
  bool isBust = false;
  bool isBlackjack = false;
  bool isCaribbean21 = false;
  bool is21 = false;
  Spanish21BonusType bonus21Type = Spanish21BonusType::None;
};

}  // namespace quenby
