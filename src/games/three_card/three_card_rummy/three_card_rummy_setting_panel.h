// The options of Three Card Rummy.
#pragma once

#include "app/store/player_pref_key.h"
#include "table/settings/base_setting_poker_panel.h"

namespace quenby {

// Pair Plus and Bonus have switches of their own here; the other options come from SharedOptions.
// The table's betting plan reads the two getters to decide whether each bet is asked for.
class ThreeCardRummySettingPanel : public BaseSettingPokerPanel {
 public:
  ThreeCardRummySettingPanel() {
    Add(PAIR_PLUS_BET);
    Add(BONUS_BET);
    Add(SharedOptions::SixCardBet());
    Add(SharedOptions::Jackpot());
    Add(SharedOptions::AutoRebet());
    Add(SharedOptions::ShowCardAfterFold());
    Add(SharedOptions::SixCardPays());
  }

  bool EnablePairPlus() const { return IsOn(PAIR_PLUS_BET); }
  bool EnableBonus() const { return IsOn(BONUS_BET); }

 private:
  // The constructor and the getter must use the same option object, so that the switch added is
  // the one read back.
  static inline const SwitchOption PAIR_PLUS_BET{PlayerPrefKey::ThreeCardRummyPairPlusOption,
                                                 "Pair Plus bet",
                                                 "Pays on your three cards as a poker hand"};
  static inline const SwitchOption BONUS_BET{PlayerPrefKey::ThreeCardRummyBonusOption, "Bonus bet",
                                             "Pays on your points, whatever the dealer holds"};
};

}  // namespace quenby
