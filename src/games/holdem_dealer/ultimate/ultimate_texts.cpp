/*
 * Looks up the wording that changes with the variant, and names the winning hands of the 88 bonus
 * and of DJ Wild. GetVariantTexts and GetBonus88Name index a fixed table by the enum's value, so
 * the rows must stand in the order of the enumerators. DJ Wild hands are named in two steps:
 * GetDjWildHandName adds the card where the category tells one, and otherwise falls back on
 * GetDjWildRankName.
 */
#include "games/holdem_dealer/ultimate/ultimate_texts.h"

#include "cards/card_utils.h"

namespace quenby {

const UltimateVariantTexts& GetVariantTexts(UltimateTexasHoldemVariant variant) {
  // Built at the first call and kept, so callers may hold the reference. A member left out keeps
  // the struct's default, but a bet that is given replaces the default bet whole: DJ Wild repeats
  // "Lose Trips bet" because leaving it out would make that text empty.
  static const UltimateVariantTexts TEXTS[] = {
      {.playingName = "Standard rule", .motto = "Dealer qualifies with a pair"},
      {.playingName = "Auckland rule", .motto = "Both hole cards must play"},
      {.playingName = "Florida variant", .motto = "Trips loses when the dealer wins"},
      {.playingName = "Heads Up Hold 'Em",
       .lettering = "Heads Up Hold'em",
       .motto = "A beaten straight or better is paid",
       .blind = {"OODS", "WINNING ODDS", "Odds Win +"}},
      {.playingName = "Jackpot Hold'em",
       .lettering = "Jackpot Hold'em",
       .motto = "The first board card is dealt face up",
       // The blind lies on the felt's X-tra area.
       .blind = {"X-TRA", "X-TRA", "X-tra Win +"},
       .trips = {"Player bonus",
                 "PLAYER BONUS",
                 "Player Bonus Win +",
                 "Lose Player Bonus",
                 {},
                 "TRIPS BET"}},
      {.playingName = "Hold'em 88",
       .lettering = "Hold'em 88",
       .motto = "Every eight counts",
       .trips =
           {"7 card bonus", "7 CARD BONUS", "Trips Win +", "Lose 7 card bonus", {}, "TRIPS BET"}},
      {.playingName = "DJ Wild",
       .lettering = "DJ Wild",
       .motto = "Deuces and the joker are wild",
       .trips = {"Trips", "TRIPS", "Trips Win +", "Lose Trips bet", "Trips bet", "TRIPS NATURAL"}},
  };
  return TEXTS[static_cast<int>(variant)];
}

std::string GetBonus88Name(UltimateTexasHoldemBonus88WinType kind) {
  static constexpr const char* NAMES[] = {
      "Four 8's & pocket 8's", "Four 8's", "Pocket 8's", "Three of 8", "Two of 8",
      "One 8 in hole",         ""};
  return NAMES[static_cast<int>(kind)];
}

std::string GetDjWildRankName(DjWildHandRank rank) {
  if (rank == DjWildHandRank::FiveWild) return "Five Wilds";
  if (rank == DjWildHandRank::RoyalFlush) return "Royal Flush";
  if (rank == DjWildHandRank::FiveKind) return "Five of Kind";
  // The lower categories have the values of the five-card scale.
  return CardUtils::GetCardNameFromRank(static_cast<int>(rank));
}

std::string GetDjWildHandName(const WildCardHandRankInfos& hand) {
  using enum DjWildHandRank;
  // The deciding card is in the last two decimal digits, so a rank that ends in 13 gives card 13.
  const std::string card = CardUtils::GetCardNameFromRank(hand.rank % 100);
  switch (hand.rankType) {
    case FiveKind:
      // The card comes from the hand as it stands after the wild cards have taken their values,
      // and that list must not be empty here.
      return "Five of " + CardUtils::GetCardRankName(hand.listAfterTransform.front());
    case FourKind:
      return "Four of " + card;
    case ThreeKind:
      return "Three of " + card;
    case Pair:
      return "Pair of " + card;
    case AceHighOrLess:
      return card + " high";
    default:
      // The remaining categories, such as FiveWild and RoyalFlush, are told without a card.
      return GetDjWildRankName(hand.rankType);
  }
}

}  // namespace quenby
