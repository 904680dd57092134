/*
 * Builds a pay section whose rows are named by kind of poker hand, and finds the row for a numeric
 * hand value. The lookup turns the value into a hand type and leaves it to Item to find that
 * type's row.
 */
#include "app/widgets/poker_payout_section.h"

#include "app/catalogue/game_catalogue.h"
#include "app/constants/game_setting.h"
#include "app/text/hand_text.h"

namespace quenby {
namespace {

// The least value of each row.
constexpr std::pair<int, PokerHandType> STANDARD_ROWS[] = {
    {900, PokerHandType::RoyalFlush},  {801, PokerHandType::StraightFlush},
    {701, PokerHandType::FourOfKind},  {601, PokerHandType::FullHouse},
    {501, PokerHandType::Flush},       {401, PokerHandType::Straight},
    {301, PokerHandType::ThreeOfKind}, {201, PokerHandType::TwoPair},
};

std::string NameOf(PokerHandType type) {
  if (type == PokerHandType::SuperRoyal) return "Super Royal";
  return Utility::GetHandTypeString(type, Utility::GetCurrentGameType());
}

}  // namespace

PokerPayoutSection::PokerPayoutSection(PayoutPanelController& panel, std::string_view title,
                                       const PayTable<PokerHandType>& pays)
    : PayoutSection(panel, title, pays, NameOf) {}

PayoutTableItem PokerPayoutSection::GetItemStandardPoker(int hand, int minHandAllow) const {
  if (hand < minHandAllow || hand == ConstantDefine::PAYOUT_PANEL_LOSE_HAND_INDEX) {
    return LostItem();
  }
  // The least values run downwards, so the first match is the best one: 650 fails 900, 801 and 701
  // and stops at 601, FullHouse. A type that the pay table does not list gives the losing row.
  for (const auto& [least, type] : STANDARD_ROWS) {
    if (hand >= least) return Item(type);
  }
  return PayoutTableItem();
}

}  // namespace quenby
