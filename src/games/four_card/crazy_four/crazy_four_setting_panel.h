// The options of Crazy Four Poker. Its chooser offers no other variant.
#pragma once

#include "games/four_card/crazy_four_pay_tables.h"
#include "table/settings/base_setting_poker_panel.h"

namespace quenby {

class CrazyFourSettingPanel : public BaseSettingPokerPanel {
 public:
  CrazyFourSettingPanel() {
    Add(CrazyFourOptions::QueenUpBet());
    Add(SharedOptions::SixCardBet());
    Add(SharedOptions::Jackpot());
    Add(SharedOptions::AutoRebet());
    Add(SharedOptions::ShowHandRank());
    Add(SharedOptions::ShowCardAfterFold());
    Add(CrazyFourOptions::QueenUpPays());
    Add(SharedOptions::SixCardPays());
  }

  bool EnableQueenUp() const { return IsOn(CrazyFourOptions::QueenUpBet()); }
};

}  // namespace quenby
