// The pay rows of bets whose tables are keyed by a hand's category base, as those of the six-card
// and three-card bonuses are.
#pragma once

#include <string>

#include "app/widgets/payout_section.h"
#include "cards/card_hand.h"

namespace quenby {

class HandPayoutSection : public PayoutSection<int> {
 public:
  enum class Scale { FiveCard, ThreeCard };

  HandPayoutSection(PayoutPanelController& panel, std::string_view title, const PayTable<int>& pays,
                    Scale scale = Scale::FiveCard, std::string lostName = "Other");

  // Lights the hand's row, or the losing row, and with `willReset` puts out every other row.
  void HightLight(const CardHand& hand, bool willReset = true);
  // Lights the hand's row if it has one; a hand that the table does not list lights nothing.
  void HightLightIfListed(const CardHand& hand, bool willReset = true);
};

}  // namespace quenby
