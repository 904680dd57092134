/*
 * Picks the seconds between full-screen adverts: a stored value for the current game wins, else a
 * default built in for that game.
 */
#include "app/constants/game_setting.h"

#include "app/catalogue/game_catalogue.h"
#include "app/store/my_player_data_saver.h"

namespace quenby::GameSetting {

int GetShowAdsInterval() {
  showAdsIntervalConfig =
      MyPlayerDataSaver::GetInt(Utility::GetGameName() + PlayerPrefKey::AdsInterval);
  // A stored 0 or negative number counts as unset, so Blackjack then gets 145.
  if (showAdsIntervalConfig > 0) return showAdsIntervalConfig;
  switch (Utility::GetCurrentGameType()) {
    case GameType::MORVANE:
      return 155;
    case GameType::TEXAS_HOLDEM:
      return 160;
    case GameType::SICBO:
      return 130;
    case GameType::STUD5:
      return 144;
    case GameType::OMAHA_POKER:
      return 170;
    default:
      return 145;
  }
}

}  // namespace quenby::GameSetting
