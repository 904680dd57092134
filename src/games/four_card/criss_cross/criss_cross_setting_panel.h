// The options of Criss Cross Poker.
#pragma once

#include "games/four_card/criss_cross_pay_tables.h"
#include "table/settings/base_setting_panel.h"

namespace quenby {

// Adds four switches in a fixed order, the Five Card Bonus bet's first, and answers whether that
// bet is on by asking with the same option it added.
class CrissCrossSettingPanel : public BaseSettingPanel {
 public:
  CrissCrossSettingPanel() {
    Add(CrissCrossOptions::FiveCardBonusBet());
    Add(SharedOptions::AutoRebet());
    Add(SharedOptions::ShowHandRank());
    Add(SharedOptions::ShowCardAfterFold());
  }

  bool EnableFiveCard() const { return IsOn(CrissCrossOptions::FiveCardBonusBet()); }
};

}  // namespace quenby
