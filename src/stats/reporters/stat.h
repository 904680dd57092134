// Every figure that a reporter can keep. The suffixes end keys on players' devices: their
// spelling must stay as it is.
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/core/decimal.h"

namespace quenby {

struct Stat {
  enum class Kind {
    Count,   // stored as an int
    Amount,  // chips, stored as decimal text
  };
  // How a new report, or another variant's figure, joins a figure.
  enum class Rule { Sum, Largest, Smallest };

  std::string_view suffix;
  Kind kind = Kind::Count;
  Rule rule = Rule::Sum;
  // A series is one figure for each number from `first` to `last`, which ends its key.
  int first = -1;
  int last = -1;

  // One figure of a series.
  constexpr Stat At(int number) const { return {suffix, kind, rule, number, number}; }
  constexpr bool Covers(const Stat& other) const {
    return suffix == other.suffix && first <= other.first && other.last <= last;
  }
  Decimal Join(Decimal figure, Decimal value) const {
    if (rule == Rule::Sum) return figure + value;
    return rule == Rule::Largest ? std::max(figure, value) : std::min(figure, value);
  }
};

namespace Stats {

constexpr Stat Series(std::string_view suffix, int first, int last) {
  return {suffix, Stat::Kind::Count, Stat::Rule::Sum, first, last};
}
constexpr Stat Chips(std::string_view suffix, Stat::Rule rule = Stat::Rule::Sum) {
  return {suffix, Stat::Kind::Amount, rule};
}

// Every game.
inline constexpr Stat ROUND{"_totalRound"};
inline constexpr Stat WIN{"_totalWin"};
inline constexpr Stat LOSE{"_totalLose"};
inline constexpr Stat FOLD{"_totalFold"};
inline constexpr Stat DRAW{"_totalDraw"};
inline constexpr Stat BIGGEST_WIN = Chips("_biggestWin", Stat::Rule::Largest);
inline constexpr Stat BIGGEST_LOSE = Chips("_biggestLose", Stat::Rule::Smallest);
inline constexpr Stat CHIP_WIN = Chips("_totalChipWin");
inline constexpr Stat CHIP_LOSE = Chips("_totalChipLose");
inline constexpr Stat CHIP_FROM_ADS = Chips("_totalChipFromAds");

// Poker hands.
inline constexpr Stat ROYAL_FLUSH{"_totalRoyalFlush"};
inline constexpr Stat STRAIGHT_FLUSH{"_totalStraightFlush"};
inline constexpr Stat FOUR_OF_KIND{"_totalFourOfKind"};
inline constexpr Stat FULL_HOUSE{"_totalFullHouse"};
inline constexpr Stat FLUSH{"_totalFlush"};
inline constexpr Stat STRAIGHT{"_totalStraight"};
inline constexpr Stat THREE_OF_KIND{"_totalThreeOfKind"};
inline constexpr Stat TWO_PAIR{"_totalTwoPair"};
inline constexpr Stat ONE_PAIR{"_totalOnePair"};
inline constexpr Stat HIGH_CARD{"_totalHighCard"};
inline constexpr Stat JACKS_OR_BETTER{"_totalJacksOrBetter"};
inline constexpr Stat LOW_HAND{"_totalLowHand"};

// DJ Wild.
inline constexpr Stat FIVE_WILDS{"_totalFiveWilds"};
inline constexpr Stat FIVE_OF_KIND{"_totalFiveOfKind"};
inline constexpr Stat WILD_HAND{"_totalWildHand"};
inline constexpr Stat NATURAL_HAND{"_totalNaturalHand"};

// Pai Gow's Fortune hands.
inline constexpr Stat NATURAL_SF{"_totalNaturalSF"};
inline constexpr Stat WILD_SF{"_totalWildSF"};
inline constexpr Stat ROYAL_FLUSH_RM{"_totalRoyalFlushRM"};
inline constexpr Stat FIVE_ACES{"_totalFiveAces"};

// Blackjack.
inline constexpr Stat BLACKJACK{"_totalBlackjack"};
inline constexpr Stat DEALER_BLACKJACK{"_dealerBlackjack"};
inline constexpr Stat DOUBLE{"_doubleCount"};
inline constexpr Stat DOUBLE_BUSTED{"_doubleBusted"};
inline constexpr Stat DOUBLE_RESCUE{"_doubleRescue"};
inline constexpr Stat REDOUBLE{"_redoubleCount"};
inline constexpr Stat BUSTED{"_totalBusted"};
inline constexpr Stat SURRENDER{"_totalSurrender"};
inline constexpr Stat SPLIT{"_totalSplit"};
inline constexpr Stat FREE_DOUBLE{"_freeDouble"};
inline constexpr Stat FREE_SPLIT{"_freeSplit"};
inline constexpr Stat STAND{"_stand"};
inline constexpr Stat HIT{"_hit"};
inline constexpr Stat INSURANCE{"_insurrance"};
inline constexpr Stat WIN_AFTER_DOUBLE{"_winAfterDouble"};
inline constexpr Stat LOSE_AFTER_DOUBLE{"_loseAfterDouble"};
inline constexpr Stat PUSH_AFTER_DOUBLE{"_pushAfterDouble"};
inline constexpr Stat HANDS_AFTER_SPLIT{"_handsAfterSplit"};
inline constexpr Stat DOUBLE_UP{"_doubleUp"};
inline constexpr Stat HAND_POINTS = Series("_handPoints", 15, 21);

// The Lucky Lady side bet.
inline constexpr Stat Q_HEART_DEALER_BJ{"_qHeartDealerBJ"};
inline constexpr Stat Q_HEART{"_qHeart"};
inline constexpr Stat MATCH_20{"_match20"};
inline constexpr Stat SUIT_20{"_suit20"};
inline constexpr Stat UNSUIT_20{"_unsuit20"};

// The Ace Plus side bet, from three aces down to none.
inline constexpr std::array ACE_PLUS{Stat{"_aaa"}, Stat{"_aat"}, Stat{"_aax"},  Stat{"_att"},
                                     Stat{"_atx"}, Stat{"_axx"}, Stat{"_noAce"}};

// Ban Luck.
inline constexpr Stat BAN_LUCK{"_totalBanLuck"};
inline constexpr Stat BAN_BAN{"_totalBanBan"};
inline constexpr Stat FIVE_DRAGON{"_totalFiveDragon"};

// Criss Cross's five-card bonus.
inline constexpr Stat ROUND_5_CARD{"_totalRound5Card"};
inline constexpr Stat WIN_5_CARD{"_totalWin5Card"};
inline constexpr Stat LOSE_5_CARD{"_totalLose5Card"};
inline constexpr Stat BIGGEST_WIN_5_CARD = Chips("_biggestWin5Card", Stat::Rule::Largest);

// The flush games: by Flush Rush's win type, and by the length of a flush, a straight and a
// straight flush.
inline constexpr Stat FLUSH_RUSH_HANDS = Series("_handHankCount", 0, 8);
inline constexpr std::array HIGH_HANDS{Series("_listFlush", 2, 9), Series("_listStraight", 2, 9),
                                       Series("_listStraightFlush", 2, 9)};

// Casino War, Bonus Six, Hi-Lo, Sic Bo and Red Dog.
inline constexpr Stat TIE{"_totalTie"};
inline constexpr Stat INSURANCE_COUNT{"_insurranceCount"};
inline constexpr Stat HIGHEST_STREAK{"_highestStreak", Stat::Kind::Count, Stat::Rule::Largest};
inline constexpr Stat BIGGEST_BET = Chips("_biggestBet", Stat::Rule::Largest);
inline constexpr Stat SPREADS = Series("_spreadCount", 1, 4);
inline constexpr Stat THREE_CARD_MATCH{"_3cardMatch"};

}  // namespace Stats
}  // namespace quenby
