/*
 * Each row of the Flush bet lists its pays under two tables, in the same order, so 7 cards pay 300
 * under both.
 */
#include "games/flush/high_card_flush/hcf_pay_tables.h"

#include "app/store/player_pref_key.h"

namespace quenby::HighCardFlushOptions {

PayTableOption<int> FlushPays() {
  return {PlayerPrefKey::HighCardFlushSettingFlushPayTable,
          "Flush pays",
          {{7, "7 card flush", {300, 300}},
           {6, "6 card flush", {75, 100}},
           {5, "5 card flush", {5, 10}},
           {4, "4 card flush", {2, 1}}}};
}

}  // namespace quenby::HighCardFlushOptions
