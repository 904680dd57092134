/*
 * Load records which game, if any, the program is confined to, then opens the entry scene. The
 * constructor reads that choice back and, after a short delay, gives way to the first table. The
 * choice must therefore be set before the scene loads.
 */
#include "app/start/entry_scene.h"

#include "app/catalogue/game_catalogue.h"
#include "app/constants/game_setting.h"
#include "app/ports/ports.h"
#include "app/start/my_scene_manager.h"
#include "engine/ui/scenes.h"

namespace quenby {

void EntryScene::Load(std::optional<GameType> isolateGame) {
  constexpr char NAME[] = "EntryScene";
  Utility::SetIsolateGame(isolateGame);
  // The check keeps a second call of Load from registering the scene twice.
  if (!Scenes::Has(NAME)) Scenes::Register<EntryScene>(NAME);
  Scenes::Load(NAME);
}

EntryScene::EntryScene(Node node) : View(node) {
  node.Set("version", GameSetting::currentAppVersionCode);
  const std::optional<GameType> game = Utility::GetIsolateGame();
  if (!game) {
    After(0.1, [] { MySceneManager::LoadGame(GameType::MORVANE); });
    return;
  }
  node.Set("gameName", Utility::GetGameNameFromGameType(*game));
  After(0.3, [game] {
    // The ids are set before the table is asked for, so they are in place when it opens.
    AdsPort::Get().SetAdsId(*game);
    MySceneManager::LoadGame(*game);
  });
}

}  // namespace quenby
