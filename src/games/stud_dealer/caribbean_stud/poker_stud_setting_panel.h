// The options of Caribbean Stud and Oasis Poker.
#pragma once

#include "app/store/player_pref_key.h"
#include "games/stud_dealer/caribbean_stud/poker_stud_records.h"
#include "table/settings/base_setting_poker_panel.h"

namespace quenby {

// Builds the panel's rows in the constructor, then tells which variant is in play and whether the
// Power Play bet is on.
class PokerStudSettingPanel : public BaseSettingUltimatePoker {
 public:
  PokerStudSettingPanel() {
    Add(SharedOptions::SixCardBet());
    Add(POWER_PLAY_BET);
    Add(SharedOptions::Jackpot());
    Add(SharedOptions::AutoRebet());
    Add(SharedOptions::ShowCardAfterFold());
    Add(SharedOptions::SixCardPays());
    // `Variant()` tests for 1, the place of Oasis Poker here counted from 0, so the order must
    // stay.
    NameVariantsInForce({"Caribbean Stud Poker", "Oasis Poker"});
  }

  // Any other stored number plays Caribbean Stud.
  PokerStudGameVariant Variant() const {
    return GameVariant() == 1 ? PokerStudGameVariant::Oasis : PokerStudGameVariant::Standard;
  }
  bool EnablePowerPlay() const { return IsOn(POWER_PLAY_BET); }

 private:
  // One object is both the row added and the option that `EnablePowerPlay()` reads, so they share
  // one key.
  static inline const SwitchOption POWER_PLAY_BET{
      PlayerPrefKey::CaribbeanStudPowerPlayOption, "Power Play bet",
      "Pays 6 to 1 when you beat a dealer's pair or better"};
};

}  // namespace quenby
