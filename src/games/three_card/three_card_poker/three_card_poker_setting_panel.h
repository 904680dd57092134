// The options of Three Card Poker. Pair Plus is offered outside hold'em, Pair Suited and Straight
// Up only there; a bet that its variant has no use for is hidden, and off.
#pragma once

#include "app/store/player_pref_key.h"
#include "games/three_card/three_card_poker/three_card_poker_records.h"
#include "table/settings/base_setting_poker_panel.h"

namespace quenby {

// Lists the table's options and turns the stored variant number into the enum that the table and
// the rules work with. The constructor ties some switches to a condition on the variant, and the
// Enable methods read those same switches back.
class ThreeCardPokerSettingPanel : public BaseSettingUltimatePoker {
 public:
  ThreeCardPokerSettingPanel() {
    // The conditions look up the variant each time they are called, so they follow a change of
    // variant. They hold `this`, so the panel must stay at its address while they are in use.
    const Condition outsideHoldem = [this] { return !IsHoldem(); };
    const Condition inHoldem = [this] { return IsHoldem(); };
    Add(PAIR_PLUS_BET, outsideHoldem);
    Add(PAIR_SUITED_BET, inHoldem);
    Add(STRAIGHT_UP_BET, inHoldem);
    Add(SharedOptions::SixCardBet());
    Add(SharedOptions::SideBetOnly());
    Add(SharedOptions::Jackpot());
    Add(SharedOptions::AutoRebet());
    Add(SharedOptions::ShowHandRank());
    Add(SharedOptions::ShowCardAfterFold());
    // These pays feed the Pair Plus section of the pay table, so they share that bet's condition.
    Add(SharedOptions::ThreeCardPays(), outsideHoldem);
    Add(SharedOptions::SixCardPays());
  }

  // Any other stored number plays Standard.
  ThreeCardPokerVariant Variant() const {
    const int variant = GameVariant();
    // The range is checked before the cast: 2 gives Ultimate, while 7 or -1 falls back to
    // Standard. A variant added to the enum needs the upper bound raised too.
    return variant >= 1 && variant <= 3 ? static_cast<ThreeCardPokerVariant>(variant)
                                        : ThreeCardPokerVariant::Standard;
  }
  bool IsHoldem() const { return Variant() == ThreeCardPokerVariant::Holdem3Card; }
  bool EnablePairPlus() const { return IsOn(PAIR_PLUS_BET); }
  bool EnablePairSuited() const { return IsOn(PAIR_SUITED_BET); }
  bool EnableStraightUp() const { return IsOn(STRAIGHT_UP_BET); }

 private:
  static inline const SwitchOption PAIR_PLUS_BET{PlayerPrefKey::ThreeCardPokerPairPlusOption,
                                                 "Pair Plus bet",
                                                 "Pays on a pair or better in your three cards"};
  static inline const SwitchOption PAIR_SUITED_BET{PlayerPrefKey::ThreeCardPokerPairSuitedOption,
                                                   "Pair Suited bet",
                                                   "Pays on a pair or two suited hole cards"};
  static inline const SwitchOption STRAIGHT_UP_BET{PlayerPrefKey::ThreeCardPokerStraightUpOption,
                                                   "Straight Up bet",
                                                   "Pays on a straight or better at the end"};
};

}  // namespace quenby
