// The variants and bets of Three Card Poker, what its own bets pay, and what its engine tells the
// table.
#pragma once

#include "table/rules/poker_bonuses.h"
#include "table/rules/poker_vm_start_game_model.h"
#include "table/rules/three_card_holdem_bets.h"

namespace quenby {

// In the order of the pages of variants.md.
enum class ThreeCardPokerVariant { Standard, FaceUp, Ultimate, Holdem3Card };

// The Play of the first three variants lies where hold'em's first raise does. The Ante Bonus is
// paid without a stake.
enum class ThreeCardPokerBettingPhase {
  Ante,
  PairPlus,
  SixCard,
  PairSuited,
  StraightUp,
  Blind,
  FirstRaise,
  SecondRaise,
  AnteBonus,
};

// Keyed by the category base of a three-card value; the mini royal counts as a straight flush.
inline const PayTable<int> THREE_CARD_ANTE_BONUS_PAYS{{800, 5}, {700, 4}, {500, 1}};
// Keyed by the category base of a three-card value. Below a flush a winning Blind pushes.
inline const PayTable<int> THREE_CARD_BLIND_PAYS{
    {900, 100}, {800, 20}, {700, 10}, {500, 2}, {400, 1}};

// Pair Suited is the pair bet of three-card hold'em, with its outcomes and pays.
using PairSuitedWinType = PairBetWinType;

enum class StraightUpWinType {
  AkqSuitedPlusPair,
  AkqSuited,
  StraightFlush,
  ThreeOfKind,
  Straight,
  None,
};

inline const PayTable<StraightUpWinType> STRAIGHT_UP_PAYS{
    {StraightUpWinType::AkqSuitedPlusPair, 100},
    {StraightUpWinType::AkqSuited, 40},
    {StraightUpWinType::StraightFlush, 10},
    {StraightUpWinType::ThreeOfKind, 9},
    {StraightUpWinType::Straight, 1},
};

// The deal of the first three variants. What each bet won is in the round.
struct ThreeCardPokerDeal {
  CardIds listUserCard;
  CardIds listDealerCard;  // At Face Up the first is dealt face up.
  CardHand userHandRank;
  ThreeCardBetResult pairPlusResult;
  int raiseCountAllow = 1;  // 3 when 3x Play is on offer
};

// The end of a hand of the first three variants; raiseCount is 0 for a fold.
struct ThreeCardPokerShowdown {
  CardHand dealerHandRank;
  CardHand userHandRank;
  CardHandCompareResult handRankResult = CardHandCompareResult::Draw;
  int raiseCount = 0;
  bool isDealerQualified = true;
  SixCardBonusResult sixCardResult;
};

// The end of a hold'em hand, folded or not. The hands are compared even after a fold.
struct ThreeCardHoldemShowdown {
  ThreeCardHoldemGameResultModel showdown;
  bool isDoubleRaise = false;
  bool isFold = false;
  SixCardBonusResult sixCardResult;
  StraightUpWinType straightUpWinType = StraightUpWinType::None;
};

// What a hold'em player's five cards make for Straight Up.
StraightUpWinType GetStraightUpWinType(const CardIds& fiveCards);
// True for the high card of these three ranks, ace 14, and every hand above it.
bool IsAtLeastHighCard(const CardHand& hand, int high, int second, int third);

}  // namespace quenby
