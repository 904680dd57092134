// The options of Mississippi Stud and its two variants.
#pragma once

#include "app/store/player_pref_key.h"
#include "games/stud_dealer/mississippi_stud/mis_stud_records.h"
#include "table/settings/base_setting_poker_panel.h"

namespace quenby {

class MisStudSettingPanel : public BaseSettingUltimatePoker {
 public:
  MisStudSettingPanel() {
    Add(SharedOptions::ThreeCardBet());
    Add(SharedOptions::SixCardBet());
    // Its row stands outside Standard, but only Flush Rush deals the four own cards that the bet
    // is on.
    Add(ALL_OR_NOTHING_BET, [this] { return Variant() != MisStudGameVariant::Standard; });
    Add(SharedOptions::Jackpot());
    Add(SharedOptions::AutoRebet());
    Add(SharedOptions::ShowCardAfterFold());
    Add(SharedOptions::Trainer());
    // The three-card bonus pays on the table's own fixed pays, so it offers no choice.
    Add(SharedOptions::SixCardPays());
    NameVariantsInForce({"Standard rule", "Flush variant", "Big Raise Stud"});
  }

  // Any other stored number plays Standard.
  MisStudGameVariant Variant() const {
    switch (GameVariant()) {
      case 1:
        return MisStudGameVariant::FlushRush;
      case 2:
        return MisStudGameVariant::BigRaiseStud;
      default:
        return MisStudGameVariant::Standard;
    }
  }
  bool EnableAllOrNothingBet() const {
    return IsOn(ALL_OR_NOTHING_BET) && Variant() == MisStudGameVariant::FlushRush;
  }

 private:
  static inline const SwitchOption ALL_OR_NOTHING_BET{
      PlayerPrefKey::MisStudAllOrNothingOption, "All Or Nothing bet",
      "Pays when your four cards are all one suit, or all four suits"};
};

}  // namespace quenby
