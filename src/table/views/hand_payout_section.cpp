/*
 * Labels pay rows by hand category, on a five-card or three-card scale, and reduces a hand to its
 * bare rank before asking the base section to light a row.
 */
#include "table/views/hand_payout_section.h"

#include <map>

#include "cards/card_utils.h"
#include "cards/three_card_poker_hand_ranker.h"

namespace quenby {
namespace {

std::string FiveCardName(int category) {
  if (category == CardHandRank::SUPER_ROYAL_FLUSH_RANK) return "Super Royal";
  return CardUtils::GetCardNameFromRank(category);
}

// Three of a kind, straight and flush are translated to their five-card numbers; apart from the
// mini royal, any other category passes through unchanged, so its number must mean the same hand
// on both scales.
std::string ThreeCardName(int category) {
  static const std::map<int, int> AS_FIVE_CARDS{
      {ThreeCardHandRank::THREE_OF_KIND_RANK, CardHandRank::THREE_OF_KIND_RANK},
      {ThreeCardHandRank::STRAIGHT_RANK, CardHandRank::STRAIGHT_RANK},
      {ThreeCardHandRank::FLUSH_RANK, CardHandRank::FLUSH_RANK},
  };
  if (category == ThreeCardHandRank::ROYAL_FLUSH_RANK) return "Mini Royal";
  return FiveCardName(AS_FIVE_CARDS.contains(category) ? AS_FIVE_CARDS.at(category) : category);
}

}  // namespace

// `scale` picks only the naming function; both highlight methods work the same way on either
// scale.
HandPayoutSection::HandPayoutSection(PayoutPanelController& panel, std::string_view title,
                                     const PayTable<int>& pays, Scale scale, std::string lostName)
    : PayoutSection(panel, title, pays, scale == Scale::FiveCard ? FiveCardName : ThreeCardName,
                    std::move(lostName)) {}

void HandPayoutSection::HightLight(const CardHand& hand, bool willReset) {
  ShowHightLight(CardUtils::GetBareRank(hand.HandRank()), willReset);
}

void HandPayoutSection::HightLightIfListed(const CardHand& hand, bool willReset) {
  ShowHightLightIfListed(CardUtils::GetBareRank(hand.HandRank()), willReset);
}

}  // namespace quenby
