// The bets of a Caribbean Blackjack round, its poker bet's pays, and what the engine tells the
// table.
#pragma once

#include <vector>

#include "cards/blackjack/blackjack_records.h"
#include "cards/card_hand.h"
#include "cards/pay_table.h"
#include "table/rules/stakes.h"

namespace quenby {

// A pot is one hand with its own bet: the two hands, then the two that a split makes of each. The
// numbers are also the chip spots, the poker bet's after them.
enum class CaribbeanSpot { None, Hand1, Hand2, Split3, Split4, Split5, Split6, Poker, Insurrance };

constexpr int CARIBBEAN_FIRST_POT = 1;
constexpr int CARIBBEAN_LAST_POT = 6;

constexpr bool IsCaribbeanSplitPot(int pot) {
  return pot >= static_cast<int>(CaribbeanSpot::Split3) && pot <= CARIBBEAN_LAST_POT;
}

// The poker bet's hands, best first, as its pay table lists them.
enum class CaribbeanPokerHand {
  RoyalFlush,
  StraightFlush,
  FourOfKind,
  FullHouse,
  Flush,
  Straight,
  ThreeOfKind,
  TwoPair,
  HighPair,  // Tens to aces.
  LowPair,   // Twos to nines: the bet comes back.
  HighCard,
};

// To one. A low pair pushes, whatever its row says, and a hand without a row loses.
inline const PayTable<CaribbeanPokerHand> CARIBBEAN_POKER_PAYS{
    {CaribbeanPokerHand::RoyalFlush, 250}, {CaribbeanPokerHand::StraightFlush, 150},
    {CaribbeanPokerHand::FourOfKind, 50},  {CaribbeanPokerHand::FullHouse, 25},
    {CaribbeanPokerHand::Flush, 7},        {CaribbeanPokerHand::Straight, 4},
    {CaribbeanPokerHand::ThreeOfKind, 3},  {CaribbeanPokerHand::TwoPair, 2},
    {CaribbeanPokerHand::HighPair, 1},     {CaribbeanPokerHand::LowPair, 0},
};

// The five-card value of a hand (category x 100 and the deciding rank) on the poker bet's rows.
CaribbeanPokerHand CaribbeanPokerHandOf(int handValue);

struct CaribbeanPokerResult {
  CardHand hand;  // The dealer's up card and the player's four; empty without a bet.
  CaribbeanPokerHand kind = CaribbeanPokerHand::HighCard;
  Decimal betMoney;
  Decimal winMoney;  // The winnings alone: 0 for a push or a loss.
  bool isPush = false;
};

struct CaribbeanDeal {
  CardIds listCardHand1;
  CardIds listCardHand2;
  CardIds listDealerCard;  // The up card, then the hole card.
  bool isDealerHaveAce = false;
  bool isDealerHaveTen = false;
  bool isDealerHaveBlackjack = false;  // Known to the table only after the peek or the insurance.
  CaribbeanPokerResult poker;
};

struct CaribbeanInsurrance {
  bool isBetInsurrance = false;
  bool isDealerHaveBlackjack = false;
  Decimal stake;
  Decimal winMoney;  // Twice the stake, or minus the stake.
};

// One card to a hand, by a hit or a double.
struct CaribbeanCard {
  int pot = 0;
  int cardID = 0;
  BlackjackHandRank rank;
  Decimal addedBet;  // What a double laid beside the bet.
};

struct CaribbeanSplit {
  int pot = 0;
  int firstPot = 0;
  int secondPot = 0;
  CardIds listCardFirst;  // The split card, then its new card.
  CardIds listCardSecond;
  Decimal splitMoney;  // The bet of each new hand.
  bool isAceSplit = false;
};

// What became of the hands, in the order of their pots.
struct CaribbeanResult {
  std::vector<BlackjackPotResult> listPotResult;
  CardIds listDealerCard;
  BlackjackHandRank dealerHandRank;
};

}  // namespace quenby
