// The options of Omaha against computer players: hold'em's page under Omaha's keys, with the pot
// limit and the high-low split, which are stored as the page closes. A change during a hand waits
// for the next one, which reads them.
#pragma once

#include "games/poker_players/texas_holdem/texas_holdem_setting_panel.h"

namespace quenby {

class OmahaPokerSettingPanel : public TexasHoldemSettingPanel {
 public:
  OmahaPokerSettingPanel()
      : TexasHoldemSettingPanel(
            {PlayerPrefKey::OmahaPokerPlayerCount, PlayerPrefKey::OmahaPokerStake,
             PlayerPrefKey::OmahaPokerTimeDuration, PlayerPrefKey::OmahaPokerMaxRaise},
            {POT_LIMIT, HIGH_LOW}, false) {}

  bool GetPotLimit() const { return IsOn(POT_LIMIT); }
  bool GetHighLow() const { return IsOn(HIGH_LOW); }

 private:
  static inline const SwitchOption POT_LIMIT{
      PlayerPrefKey::OmahaPotLimitMode, "Pot limit",
      "No bet or raise past the pot, this round's bets and the call together", true, true};
  static inline const SwitchOption HIGH_LOW{
      PlayerPrefKey::OmahaHighLowMode, "High-low",
      "Half of each pot to the best low of five cards eight or under", true, true};
};

}  // namespace quenby
