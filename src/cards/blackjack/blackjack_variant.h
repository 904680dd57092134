// The rule sets of the Spanish 21 table.
#pragma once

namespace quenby {

// The numbers are stored with the settings: never reorder.
enum class BlackjackVariant {
  Standard,
  FreeBetBlackjack,
  ThreeCardBlackjack,
  Burn20,
  DoubleUp,
  DoubleExposure,
  Caribbean21,
  SecondChanceBlackjack,
  BlackjackSwitch,
  BanLuck,
  DoubleMadness,
};

}  // namespace quenby
