// The options of Nine Card Fortune Flush: which side bets it offers, and whether they take chips
// of their own or each equal the ante.
#pragma once

#include "app/store/my_player_data_saver.h"
#include "app/store/player_pref_key.h"
#include "games/flush/shared/flush_variants.h"
#include "table/settings/base_setting_panel.h"

namespace quenby {

class NineCardFortuneFlushSettingPanel : public BaseSettingPanel {
 public:
  NineCardFortuneFlushSettingPanel() : BaseSettingPanel(OpeningVariants()) {
    Add(FIRST3_BET);
    Add(PLAYER6_BET);
    Add(BONUS9_BET);
    Add(DIFFERENT_BET);
    Add(SharedOptions::AutoRebet());
  }

  bool EnableFirst3Bet() const { return IsOn(FIRST3_BET); }
  bool EnablePlayer6Bet() const { return IsOn(PLAYER6_BET); }
  bool EnableBonus9Bet() const { return IsOn(BONUS9_BET); }
  bool EnableDifferentBet() const { return IsOn(DIFFERENT_BET); }

 private:
  // The family's shared choice names this table from the moment it opens, whatever was chosen
  // before.
  static TableVariants OpeningVariants() {
    MyPlayerDataSaver::SetInt(PlayerPrefKey::GameVariantOption,
                              static_cast<int>(HighCardflushVariant::NINE_CARD_FORTUNE_FLUSH));
    return FlushVariants();
  }

  static inline const SwitchOption FIRST3_BET{PlayerPrefKey::NineCardBonusSettingFirst3,
                                              "First 3 bet", "Pays on your first three cards"};
  static inline const SwitchOption PLAYER6_BET{PlayerPrefKey::NineCardBonusSettingPlayer6,
                                               "Player's 6 bet", "Pays on your last six cards"};
  static inline const SwitchOption BONUS9_BET{PlayerPrefKey::NineCardBonusSettingBonus9,
                                              "9 Card Bonus", "Pays on five or more of all nine"};
  static inline const SwitchOption DIFFERENT_BET{
      PlayerPrefKey::NineCardBonusSettingDifferentBet, "Different bets",
      "Side bets take chips of their own; off, each equals the ante", false};
};

}  // namespace quenby
