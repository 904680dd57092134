// The bets of Pai Gow Poker, the outcomes of its side bets, and what the engine tells the table.
#pragma once

#include <optional>

#include "cards/card_hand.h"
#include "cards/card_hand_comparer.h"
#include "cards/pay_table.h"
#include "cards/side_bet_result.h"
#include "games/pai_gow/house_way/house_way.h"

namespace quenby {

enum class PaiGowPokerVariant { Standard, FaceUp, HiLo, NoPush, ComissionFree };
inline constexpr int PAI_GOW_VARIANT_COUNT = 5;

enum class PaiGowSpot {
  Ante,
  Fortune,
  PushAceHigh,
  HighHand,
  LowHand,
  EmperorChallenge,
  Insurance,
  Lucky8s,
  Jokolo,
};

// Fortune is not played in Hi-Lo, Push Ace High only in Face Up, and the hand bets only in Hi-Lo.
constexpr bool PaiGowOffers(PaiGowPokerVariant variant, PaiGowSpot spot) {
  switch (spot) {
    case PaiGowSpot::Fortune:
      return variant != PaiGowPokerVariant::HiLo;
    case PaiGowSpot::PushAceHigh:
      return variant == PaiGowPokerVariant::FaceUp;
    case PaiGowSpot::HighHand:
    case PaiGowSpot::LowHand:
      return variant == PaiGowPokerVariant::HiLo;
    default:
      return true;
  }
}

enum class PaigowEmperorChallengeWinType {
  Natural7StraightFlush,
  Wild7SF,
  FiveAce,
  RoyalFlush,
  StraightFlush,
  FourKind,
  FullHouse,
  Flush,
  ThreeKind,
  Straight,
  NineHigh,
  TenHigh,
  JackHigh,
  None,
};

enum class PaigowLucky8sWinType {
  Natural7StraightFlush,
  Wild7SF,
  Four8Joker,
  FiveAce,
  Four8,
  RoyalFlush,
  StraightFlush,
  FourKind,
  FullHouse,
  Flush,
  ThreeKind,
  None,
};

enum class PaigowInsurranceWinType {
  NineHigh,
  TenHigh,
  JackHigh,
  QueenHigh,
  KingHigh,
  AceHigh,
  None
};

enum class PaigowJokoloWinType { SixCardPlusJoker, SevenCards, AnyWithJoker, None };

enum class PaigowFortuneWinType {
  NaturalSF,
  RoyalRM,
  WildSF,
  FiveAce,
  RoyalFlush,
  StraightFlush,
  FourKind,
  FullHouse,
  Flush,
  ThreeKind,
  Straight,
  None,
};

enum class PaigowPushAceHighWinType { BothAceHigh, DealerAceHighJoker, DealerAceHighNoJoker, Loss };

// What a hand is played under; fixed at the deal.
struct PaiGowOptions {
  PaiGowPokerVariant variant = PaiGowPokerVariant::Standard;
  PaiGowAiType houseWay = PaiGowAiType::Canterbury;
  int commission = 5;  // percent of a win
  PayTable<PaigowFortuneWinType> fortunePays;
  bool is12345SecondHighest = true;  // in Face Up
  bool trainMode = false;            // a foul may be finished, and each setting is judged
  PaiGowAiType trainRule = PaiGowAiType::Canterbury;  // the way it is judged by
  // With the tips on, a Hi-Lo hand whose High Hand and Low Hand bets differ is set by the house
  // way.
  bool houseWayTips = true;

  // Whether A-2-3-4-5 ranks just below A-K-Q-J-10 in this hand.
  bool WheelRanksSecond() const {
    return variant == PaiGowPokerVariant::FaceUp && is12345SecondHighest;
  }
};

// The kinds of seven that train mode counts apart.
enum class PaiGowPokerHandType {
  FiveAce,
  RoyalFlush,
  StraightFlush,
  FourOfKind,
  FulHouse,
  Flush,
  Straight,
  DoubleThreeOfKind,
  ThreeOfKind,
  ThreePair,
  TwoPair,
  Pair,
  NoPair,
};

// Train mode's judgement of the player's setting against the rule's.
struct PaiGowTrainVerdict {
  HouseWaySetting rule;  // from the player's arrangement
  PaiGowPokerHandType category;
  bool isCorrect = false;
  bool isFoul = false;
  // What setting the cards by the house way would have saved, in antes, and how it would have
  // ended; only after a hand that lost or pushed.
  int antesLost = 0;
  Decimal chipsLost;  // those antes in chips
  CardHandCompareResult supposedResult = CardHandCompareResult::Lose;
};

template <class WinType>
struct PaiGowSideBet {
  SideBetResult result;
  WinType winType;
};

struct PaiGowDeal {
  CardIds listUserCard;  // deal order, the first two the dealt front
  CardIds listDealerCard;
  HouseWaySetting dealerSetting;
  HouseWaySetting userHouseWay;  // the house way's setting of the player's seven
  int userNoPushCard = -1;
  int dealerNoPushCard = -1;
  SevenRank userSeven;  // the player's best five, for the side bets
  std::optional<PaiGowSideBet<PaigowEmperorChallengeWinType>> emperor;
  std::optional<PaiGowSideBet<PaigowLucky8sWinType>> lucky8s;
  std::optional<PaiGowSideBet<PaigowJokoloWinType>> jokolo;
  std::optional<PaiGowSideBet<PaigowInsurranceWinType>> insurance;
};

struct PaiGowResult {
  CardHand userBack;
  CardHand userFront;
  CardHand dealerBack;
  CardHand dealerFront;
  CardHandCompareResult resultHighHand = CardHandCompareResult::Lose;
  CardHandCompareResult resultLowHand = CardHandCompareResult::Lose;
  Decimal winMoney;          // the ante's net
  bool useTieBreak = false;  // the extra cards decided
  bool isUserQualified = true;
  bool isVariantPush = false;
  std::optional<PaiGowSideBet<PaigowFortuneWinType>> fortune;
  std::optional<PaiGowSideBet<PaigowPushAceHighWinType>> pushAceHigh;
  std::optional<PaiGowTrainVerdict> train;
};

}  // namespace quenby
