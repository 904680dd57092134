// The pay rows of a lone hand's fixed table, each named by the hands that earn it, such as "Full
// House" or "Jacks or better".
#pragma once

#include "app/widgets/payout_section.h"
#include "table/rules/lone_hand.h"

namespace quenby {

class LoneHandPayoutSection : public PayoutSection<int> {
 public:
  LoneHandPayoutSection(PayoutPanelController& panel, std::string_view title,
                        const LoneHandPays& pays);

  // Lights the row that a hand of this five-card value earns, in the look of a win also where it
  // pushes, or else the losing row.
  void HightLight(int handValue);

 private:
  LoneHandPays _pays;
};

}  // namespace quenby
