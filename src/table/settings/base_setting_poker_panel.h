// The settings that poker tables share. A table adds those of SharedOptions that it offers.
#pragma once

#include "table/settings/base_setting_panel.h"

namespace quenby {

class BaseSettingPokerPanel : public BaseSettingPanel {
 public:
  using BaseSettingPanel::BaseSettingPanel;

  bool EnableTrainMode() const { return IsOn(SharedOptions::Trainer()); }
  bool EnableSixCardBet() const { return IsOn(SharedOptions::SixCardBet()); }
  bool EnableThreeCardBet() const { return IsOn(SharedOptions::ThreeCardBet()); }
  bool IsSideBetOnly() const { return IsOn(SharedOptions::SideBetOnly()); }
};

// For the ante-and-play tables, whose chooser also leads to each other's variants.
class BaseSettingUltimatePoker : public BaseSettingPokerPanel {
 public:
  BaseSettingUltimatePoker() : BaseSettingPokerPanel(CrossGameVariants()) {}
};

}  // namespace quenby
