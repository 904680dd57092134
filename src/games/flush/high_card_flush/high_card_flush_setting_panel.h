// The options of High Card Flush: a switch for each side bet, each offered only in the variants
// that take it, and the Flush bet's two pay tables. The variant list is the flush family's.
#pragma once

#include "app/store/my_player_data_saver.h"
#include "app/store/player_pref_key.h"
#include "games/flush/high_card_flush/hcf_pay_tables.h"
#include "games/flush/shared/flush_variants.h"
#include "table/settings/base_setting_panel.h"

namespace quenby {

class HighCardFlushSettingPanel : public BaseSettingPanel {
 public:
  HighCardFlushSettingPanel() : BaseSettingPanel(FlushVariants()) {
    using enum HighCardflushVariant;
    // The two bets of the plain game keep their switches in every variant, though a variant
    // without the bet leaves it unoffered; the other three belong to their variants alone.
    Add(FLUSH_BET);
    Add(STRAIGHT_FLUSH_BET);
    Add(ALL_OR_NOTHING_BET, [this] { return Variant() == FLUSH_RUSH; });
    Add(SECOND_CHANCE_BET, [this] { return Variant() == KEEP_IT_STRAIGHT; });
    Add(SAME_SUIT_BET, [this] { return Variant() == CHASE_THE_FLUSH; });
    Add(SharedOptions::AutoRebet());
    Add(SharedOptions::ShowCardAfterFold());
    Add(HighCardFlushOptions::FlushPays());
    // The other table's choice found here gives way to the plain game, in the store as well.
    const int stored = MyPlayerDataSaver::GetInt(PlayerPrefKey::GameVariantOption);
    if (stored == static_cast<int>(NINE_CARD_FORTUNE_FLUSH)) {
      MyPlayerDataSaver::SetInt(PlayerPrefKey::GameVariantOption, 0);
    }
  }

  // A stored 1 belongs to the other table, and reads here as the plain game.
  HighCardflushVariant Variant() const { return static_cast<HighCardflushVariant>(GameVariant()); }

  bool EnableFlushBet() const {
    return IsOn(FLUSH_BET) && Variant() != HighCardflushVariant::KEEP_IT_STRAIGHT;
  }
  bool EnableStraightFlushBet() const {
    return IsOn(STRAIGHT_FLUSH_BET) && Variant() != HighCardflushVariant::CHASE_THE_FLUSH;
  }
  bool EnableAllOrNothingBet() const { return IsOn(ALL_OR_NOTHING_BET); }
  bool EnableSecondChanceBet() const { return IsOn(SECOND_CHANCE_BET); }
  bool EnableSameSuitBet() const { return IsOn(SAME_SUIT_BET); }

 private:
  static inline const SwitchOption FLUSH_BET{PlayerPrefKey::HighCardFlushSettingFlushBet,
                                             "Flush bet", "Pays on four cards of a suit or more"};
  static inline const SwitchOption STRAIGHT_FLUSH_BET{
      PlayerPrefKey::HighCardFlushSettingStraightFlushBet, "Straight Flush bet",
      "Pays on three cards in sequence and suit or more"};
  static inline const SwitchOption ALL_OR_NOTHING_BET{
      PlayerPrefKey::HighCardFlushSettingAllOrNothing, "All Or Nothing bet",
      "Pays when your first four cards share one suit, or none"};
  static inline const SwitchOption SECOND_CHANCE_BET{
      PlayerPrefKey::HighCardFlushSettingSecondChance, "Second Chance bet",
      "Pays on a straight flush of four or more with the three community cards"};
  static inline const SwitchOption SAME_SUIT_BET{PlayerPrefKey::HighCardFlushSettingSameSuit,
                                                 "Same Suit bet",
                                                 "Pays on your flush with the community cards"};
};

}  // namespace quenby
