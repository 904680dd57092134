// The variants and bets of Ultimate Texas Hold'em, and what its engine tells the table.
#pragma once

#include "games/holdem_dealer/shared/hole_card_bonus.h"
#include "games/holdem_dealer/ultimate/dj_wild_card_hand_ranker.h"
#include "table/rules/poker_bonuses.h"

namespace quenby {

// In the order of the pages of variants.md.
enum class UltimateTexasHoldemVariant {
  Standard,
  Auckland,
  Florida,
  HeadUp,
  JackPotHoldem,
  Holdem88,
  DjWild,
};

// The blind follows the ante, and Raise is the play bet.
enum class UltimateTexasHoldemBettingPhase {
  Ante,
  Trip,
  BadBeat,
  SixCard,
  HoleCardBonus,
  Bonus88,
  Blind,
  Raise,
};

// The decision that the engine waits for: none, then with no, three and five board cards turned.
// The one decision of DJ Wild is Flop.
enum class UltimateTexasHoldemPhase { Bet, Flop, Turn, River };

// The one size of a play bet in DJ Wild.
inline constexpr int DJ_WILD_PLAY_ANTES = 2;

enum class UltimateTexasHoldemBonus88WinType {
  Four8Poket8,
  Four8,
  Poket8,
  Three8,
  Two8,
  One8InHole,
  Lose,
};

// The end of a hand. The hands are compared even after a fold. What each bet won is in the round.
struct UltimateGameResult {
  CardHand userHand;
  CardHand dealerHand;
  bool isFold = false;
  CardHandCompareResult result = CardHandCompareResult::Draw;
  SixCardBonusResult sixCard;
  HoleCardWinType holeCardWinType = HoleCardWinType::Loss;
  UltimateTexasHoldemBonus88WinType bonus88WinType = UltimateTexasHoldemBonus88WinType::Lose;

  bool IsDealerQualified() const { return dealerHand.HandRank() >= CardHandRank::ONE_PAIR_RANK; }
  const CardHand& BadBeatHand() const {
    return result == CardHandCompareResult::Lose ? userHand : dealerHand;
  }
};

struct DjWildGameResult {
  WildCardHandRankInfos userHand;
  WildCardHandRankInfos dealerHand;
  bool isFold = false;
  CardHandCompareResult result = CardHandCompareResult::Draw;
};

}  // namespace quenby
