/*
 * Puts the console on the lasting canvas and gives it one button for each developer scene. Offer
 * registers a scene before it wires the button that loads it, and the scene's own close button
 * leads back to a game.
 */
#include "services/dev/developer_tools.h"

#include "app/catalogue/game_catalogue.h"
#include "engine/ui/scenes.h"
#include "services/dev/my_console_log.h"
#include "services/dev/test_cloud_realtime.h"
#include "services/dev/test_scene.h"

namespace quenby {
namespace {

bool installed = false;

template <class Controller>
void Offer(MyConsoleLog& console, const char* button, const char* scene) {
  Scenes::Register(scene, [](Node root) {
    root.Attach<Controller>().OnClick("close", [] {
      // With no isolated game, closing leads to MORVANE's scene.
      const GameType game = Utility::GetIsolateGame().value_or(GameType::MORVANE);
      Scenes::Load(Utility::GetGameSceneNameFromGameType(game));
    });
  });
  console.OnClick(button, [&console, scene] {
    // The console stands above every scene, so an open log would cover the one being loaded.
    console.Find("logView").SetActive(false);
    Scenes::Load(scene);
  });
}

}  // namespace

void InstallDeveloperTools() {
  installed = true;
  auto& console =
      Template::Load("MyConsoleLog").Create(Scenes::LastingCanvas()).Attach<MyConsoleLog>();
  Offer<TestScene>(console, "openTestScene", "TestScene");
  Offer<TestCloudRealtime>(console, "openTestCloud", "TestCloudRealtime");
}

bool DeveloperToolsInstalled() {
  return installed;
}

}  // namespace quenby
