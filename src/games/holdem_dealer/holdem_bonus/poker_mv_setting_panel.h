// The options of Texas Hold'em Bonus.
#pragma once

#include "app/catalogue/game_catalogue.h"
#include "app/store/player_pref_key.h"
#include "table/settings/base_setting_poker_panel.h"

namespace quenby {

// Builds the table's list of options from two switches of its own and the shared ones, and tells
// the scene whether the bonus and C5 bets are switched on.
class PokerMVSettingPanel : public BaseSettingPokerPanel {
 public:
  PokerMVSettingPanel() {
    Add(BONUS_BET);
    Add(SharedOptions::SixCardBet());
    Add(C5_BET);
    Add(SharedOptions::Jackpot());
    Add(SharedOptions::AutoRebet());
    Add(SharedOptions::ShowCardAfterFold());
    Add(SharedOptions::Trainer(), [] { return !Utility::IsQuenbyApp(); });
    Add(SharedOptions::SixCardPays());
  }

  bool EnableBonusBet() const { return IsOn(BONUS_BET); }
  bool EnableC5Bet() const { return IsOn(C5_BET); }

 private:
  // The constructor and the getter use this same object, so the row shown and the value read share
  // one preference key.
  static inline const SwitchOption BONUS_BET{PlayerPrefKey::MvBonusBetOption, "Bonus bet",
                                             "Pays on your two hole cards"};
  static inline const SwitchOption C5_BET{PlayerPrefKey::MvC5BetOption, "C5 bet",
                                          "Pays on your best five of all seven cards"};
};

}  // namespace quenby
