// The options of Let It Ride: its three side bets, each with its pay table where there is a
// choice, the jackpot, the automatic rebet and the naming of the hand as its cards turn.
#pragma once

#include "app/store/player_pref_key.h"
#include "table/settings/base_setting_poker_panel.h"

namespace quenby {

class LetItRideSettingPanel : public BaseSettingUltimatePoker {
 public:
  LetItRideSettingPanel() {
    NameVariantsInForce({"Let It Ride"});
    Add(SharedOptions::ThreeCardBet());
    Add(FIVE_CARD_BET);
    Add(SharedOptions::SixCardBet());
    Add(SharedOptions::Jackpot());
    Add(SharedOptions::AutoRebet());
    Add(SharedOptions::ShowHandRank());
    Add(SharedOptions::ThreeCardPays());
    Add(SharedOptions::SixCardPays());
  }

  bool EnableFiveCardBet() const { return IsOn(FIVE_CARD_BET); }

 private:
  static inline const SwitchOption FIVE_CARD_BET{PlayerPrefKey::LetItRideFiveCardOption,
                                                 "Five Card bet",
                                                 "Pays on two pair or better in all five cards"};
};

}  // namespace quenby
