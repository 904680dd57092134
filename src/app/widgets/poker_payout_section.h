// The rows of a bet that pays by the kind of poker hand.
#pragma once

#include "app/widgets/payout_section.h"
#include "cards/poker_hand_type.h"

namespace quenby {

class PokerPayoutSection : public PayoutSection<PokerHandType> {
 public:
  PokerPayoutSection(PayoutPanelController& panel, std::string_view title,
                     const PayTable<PokerHandType>& pays);

  // The row of a five-card value from two pair up, and the losing row for a value below
  // `minHandAllow` or for PAYOUT_PANEL_LOSE_HAND_INDEX. A pair or less has no row here.
  PayoutTableItem GetItemStandardPoker(int hand, int minHandAllow) const;
};

}  // namespace quenby
