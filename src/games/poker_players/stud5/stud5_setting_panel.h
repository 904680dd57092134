// The options of Five Card Stud against computer players: how the cards are shown, the players,
// the ante and the time for each turn.
#pragma once

#include "app/constants/game_setting.h"
#include "app/store/my_player_data_saver.h"
#include "app/store/player_pref_key.h"
#include "app/text/money_text.h"
#include "games/poker_players/shared/poker_players_model.h"
#include "games/poker_players/shared/table_stake.h"
#include "table/settings/base_setting_panel.h"

namespace quenby {

class Stud5GameSettingPanel : public BaseSettingPanel {
 public:
  // The cards shown, the players, the ante and the time per turn are played as chosen and stored
  // as the table is left, the ante fitted to the bankroll too. A number kept outside its slider's
  // range stands at the nearer end.
  Stud5GameSettingPanel() {
    Add(VARIANT);
    Add(PLAYERS);
    Add(_stake);
    Add(TIME);
    GrowsFromHalf(OPEN_AND_CLOSE_TIME);
    // Whatever was kept, the list shows one of its two, and the store keeps that one from now on.
    MyPlayerDataSaver::SetInt(VARIANT.key, VARIANT.Value());
  }

  Stud5Variants GetVariant() const { return static_cast<Stud5Variants>(IndexOf(VARIANT)); }
  // For the analytics of each hand.
  std::string GetVariantName() const {
    return GetVariant() == Stud5Variants::ONE_DOWN_FOUR_UP ? "Mexican Stud" : "HongKong Poker";
  }
  int GetPlayerCount() const { return ValueOf(PLAYERS); }
  Decimal GetStake() const { return ValueOf(_stake); }
  // False when the bankroll cannot bring even the least ante. The slider keeps its whole range: an
  // ante above what the bankroll brings is warned of as the page opens.
  bool FitStake(Decimal bankroll) {
    double top = 0;
    return TableStake::Fit(*this, _stake, top, bankroll);
  }
  double GetTurnDuration() const { return ValueOf(TIME); }
  // What the table reads as it deals: a change to any of these waits for the next hand.
  std::vector<int> HandChoices() const {
    return {IndexOf(VARIANT), ValueOf(PLAYERS), ValueOf(_stake), ValueOf(TIME)};
  }

 private:
  static constexpr double OPEN_AND_CLOSE_TIME = 0.35;
  static inline const ChoiceOption VARIANT{
      PlayerPrefKey::Stud5Variants,
      "Cards shown",
      {"One Down, Three Up, One Down - Hong Kong Poker", "One Down, Four Up - Mexican Stud"},
      GameSetting::STUD5_DEFAULT_VARIANT,
      0,
      true,
      true};
  static inline const RangeOption PLAYERS{.key = PlayerPrefKey::Stud5PlayerCount,
                                          .name = "Players",
                                          .from = 2,
                                          .to = GameSetting::STUD5_MAX_PLAYER,
                                          .defaultValue = GameSetting::STUD5_DEFAULT_PLAYER,
                                          .soundsChips = true,
                                          .stepButtons = true,
                                          .storedWithTable = true,
                                          .clampsStored = true};
  static inline const RangeOption TIME{.key = PlayerPrefKey::Stud5TimeDuration,
                                       .name = "Time per turn",
                                       .from = 10,
                                       .to = GameSetting::STUD5_MAX_TURN_DURATION,
                                       .defaultValue = GameSetting::STUD5_DEFAULT_TURN_DURATION,
                                       .soundsChips = true,
                                       .stepButtons = true,
                                       .storedWithTable = true,
                                       .clampsStored = true};

  RangeOption _stake{.key = PlayerPrefKey::Stud5Stake,
                     .name = "Ante",
                     .from = 1,
                     .to = GameSetting::STUD5_MAX_STAKE,
                     .defaultValue = GameSetting::STUD5_DEFAULT_STAKE,
                     .describe = [](int stake) { return Utility::ConvertMoneyNormal(stake); },
                     .soundsChips = true,
                     .stepButtons = true,
                     .storedWithTable = true,
                     // The most a table stakes stands beside the slider's end.
                     .topText = Utility::ConvertMoneyNormal(GameSetting::STUD5_MAX_STAKE),
                     .clampsStored = true,
                     .storedAsLong = true};
};

}  // namespace quenby
