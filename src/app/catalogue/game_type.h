// The key of a game, from which its scene, its name and its stored keys follow.
#pragma once

namespace quenby {

// The numbers are stored and sent: never reorder. QUENBY is the multi-game edition as a whole;
// FLUSH_RUSH and DjWild are variants played at another game's table.
enum class GameType {
  QUENBY,
  MORVANE,
  CARIBEAN_POKER,
  BLACKJACK,
  BAN_LUCK,
  TEXAS_HOLDEM,
  SICBO,
  BACCARAT,
  PAI_GOW_POKER,
  THREE_CARD_POKER,
  THREE_CARD_HOLDEM,
  HIGH_LOW,
  HORSE_RACE,
  LET_IT_RIDE,
  WAR,
  MIS_STUD,
  SPANISH21,
  CARIBBEAN_BLACKJACK,
  BONUS_SIX,
  STUD5,
  OMAHA_POKER,
  RED_DOG,
  BOSTON_5,
  QUENBY_2,
  VIDEO_POKER,
  ULTIMATE_TEXAS_HOLDEM,
  HIGH_CARD_FLUSH,
  LUCKY_LADY_BLACKJACK,
  BLACKJACK_TRAINER,
  THREE_CARD_BLACKJACK,
  CRAZY_FOUR,
  POKER_WAR,
  POKER_Bo,
  CRISS_CROSS_POKER,
  FOUR_CARD_POKER,
  NINE_CARD_FORTUNE_FLUSH,
  THREE_CARD_RUMMY,
  FLUSH_RUSH,
  DjWild,
};

}  // namespace quenby
