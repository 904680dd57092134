/*
 * Turns games into scene names and sends each load through LoadSceneFromName, which logs the
 * opening before it asks for the scene. LoadGame passes the game through SceneOfGame first, while
 * LoadSceneFromGameType takes the game's own scene.
 */
#include "app/start/my_scene_manager.h"

#include "app/catalogue/game_catalogue.h"
#include "app/ports/ports.h"
#include "app/store/my_player_data_saver.h"
#include "engine/ui/scenes.h"

namespace quenby::MySceneManager {

void LoadSceneFromName(std::string_view name) {
  AnalyticsPort::Get().LogOpenGame();
  Scenes::Load(name);
}

void LoadSceneFromGameType(GameType gameType) {
  LoadSceneFromName(Utility::GetGameSceneNameFromGameType(gameType));
}

std::string SceneOfGame(GameType gameType) {
  constexpr int BAN_LUCK_VARIANT = 9;
  // Asked for Spanish 21 with a stored variant of 9, this gives the Ban Luck scene, provided that
  // scene is registered. A stored 8, or no stored variant, which reads as 0, gives Spanish 21's
  // own.
  const bool toBanLuck =
      gameType == GameType::SPANISH21 && Scenes::Has(SceneName::BanLuck) &&
      MyPlayerDataSaver::GetInt(PlayerPrefKey::GameVariantOption) == BAN_LUCK_VARIANT;
  return Utility::GetGameSceneNameFromGameType(toBanLuck ? GameType::BAN_LUCK : gameType);
}

void LoadGame(GameType gameType) {
  LoadSceneFromName(SceneOfGame(gameType));
}

const std::string& GetCurrentSceneName() {
  return Scenes::CurrentName();
}

bool IsDifferentSceneWithCurrentScene(std::string_view sceneName) {
  return sceneName != GetCurrentSceneName();
}

}  // namespace quenby::MySceneManager
