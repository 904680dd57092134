// The options of Ultimate Texas Hold'em. Those that a variant has no use for are hidden, and off.
#pragma once

#include "app/store/player_pref_key.h"
#include "games/holdem_dealer/ultimate/ultimate_pay_options.h"
#include "table/settings/base_setting_poker_panel.h"

namespace quenby {

// Each getter answers for the bet its switch governs, and the pay option for that bet is added
// separately, so a bet and its pay table can be withheld on different terms.
class UltimateTexasHoldemSettingPanel : public BaseSettingUltimatePoker {
 public:
  // The conditions capture this and ask for the variant when they are called, not when the panel
  // is built. That also ties them to this object: a condition carried into a copy would still ask
  // the panel it was made in.
  UltimateTexasHoldemSettingPanel() {
    const Condition inHoldem = [this] { return !IsDjWild(); };
    Add(TRIPS_BET);
    Add(BAD_BEAT_BET, inHoldem);
    Add(SharedOptions::SixCardBet(), inHoldem);
    Add(HOLE_CARD_BET, inHoldem);
    Add(SharedOptions::SideBetOnly());
    Add(SharedOptions::Jackpot(), inHoldem);
    Add(SharedOptions::Trainer(), inHoldem);
    Add(SharedOptions::AutoRebet());
    Add(SharedOptions::ShowHandRank());
    Add(SharedOptions::ShowCardAfterFold());
    // The Trips bet itself has no condition, but this choice of its pays does. DJ Wild gets the
    // option below instead, and Florida gets neither.
    Add(UltimatePayOptions::Trips(),
        [this] { return !IsDjWild() && Variant() != UltimateTexasHoldemVariant::Florida; });
    Add(UltimatePayOptions::DjWildTrips(), [this] { return IsDjWild(); });
    Add(UltimatePayOptions::BadBeat(), inHoldem);
    Add(UltimatePayOptions::SixCard(), inHoldem);
    Add(UltimatePayOptions::HoleCard(), inHoldem);
  }

  UltimateTexasHoldemVariant Variant() const {
    // The cast is unchecked, so GameVariant() must give the value of an enumerator.
    return static_cast<UltimateTexasHoldemVariant>(GameVariant());
  }
  bool IsDjWild() const { return Variant() == UltimateTexasHoldemVariant::DjWild; }
  bool EnableTrip() const { return IsOn(TRIPS_BET); }
  bool EnableBadBeat() const { return IsOn(BAD_BEAT_BET); }
  bool EnableHoleCardBet() const { return IsOn(HOLE_CARD_BET); }

 private:
  // Static, so that every panel shares the one option object, which the constructor adds and the
  // getters ask for.
  static inline const SwitchOption TRIPS_BET{PlayerPrefKey::UltimateTexasHoldemTripBetOption,
                                             "Trips bet", "Pays on three of a kind or better"};
  static inline const SwitchOption BAD_BEAT_BET{PlayerPrefKey::UltimateTexasHoldemBadBeatBetOption,
                                                "Bad Beat bet",
                                                "Pays when a strong hand is beaten"};
  static inline const SwitchOption HOLE_CARD_BET{
      PlayerPrefKey::UltimateTexasHoldemHoleCardBonusOption, "Hole Card bet",
      "Pays on your two hole cards"};
};

}  // namespace quenby
