/*
 * Starts and ends one run of the app. PlayApp constructs a Launch, which checks the options before
 * it opens the store, then brings up the window, the services and the first scene. A StoreError
 * becomes a message and status 1, while a UsageError passes through to the caller.
 */
#include "launch/launch.h"

#include <algorithm>
#include <cstdio>

#include "app/catalogue/game_catalogue.h"
#include "app/start/entry_scene.h"
#include "app/wallet/user_controller.h"
#include "engine/core/file_store.h"
#include "engine/ui/audio.h"
#include "engine/ui/platform.h"
#include "engine/ui/scenes.h"
#include "games/scene_list.h"
#include "stats/stats_adapter.h"

namespace quenby {

// The list is built once, on the first call, which also registers the tables. Scenes that have no
// game type are left out.
const std::vector<std::string>& TableNames() {
  static const std::vector<std::string> names = [] {
    RegisterTables();
    auto scenes = Scenes::Names();
    std::erase_if(scenes,
                  [](const auto& name) { return !Utility::GetGameTypeFromSceneName(name); });
    return scenes;
  }();
  return names;
}

void RequireTable(const std::string& scene) {
  if (std::ranges::count(TableNames(), scene) > 0) return;
  std::string message = "There is no table named \"" + scene + "\". The tables are:";
  for (const std::string& name : TableNames()) message += " " + name;
  throw UsageError(message);
}

namespace {

std::function<void(const std::string&)>& RefusalWindow() {
  static std::function<void(const std::string&)> show;
  return show;
}

}  // namespace

void SetRefusalWindow(std::function<void(const std::string& words)> show) {
  RefusalWindow() = std::move(show);
}

int PlayApp(const LaunchOptions& options) {
  try {
    Launch(options).Run();
    return 0;
  } catch (const StoreError& error) {
    std::fprintf(stderr, "quenby: %s\n", error.what());
    if (const auto& show = RefusalWindow()) {
      show(error.what());
    } else {
      Display::ShowAlone("RefusalNotice", error.what());
    }
    return 1;
  }
}

Launch::Launch(const LaunchOptions& options) {
  // Called for its registration of the tables; the result is not needed here.
  TableNames();
  if (!options.game.empty()) RequireTable(options.game);
  Services::Check(options);

  auto store = std::make_unique<FileStore>(options.dataFolder);
  // Both answers are read before the store is handed over, and reported only once _persistent
  // exists.
  const std::optional<std::string> damagedStore = store->SetAsideAs();
  const bool recovered = store->RecoveredFromCopy();
  Store::Install(std::move(store));
  Platform::SetDataFolder(options.dataFolder);
  UserController::Reload();

  _display.emplace(options.display);
  _services.emplace(options);
  StatsPort::Plug(std::make_unique<StatsAdapter>());

  _persistent.emplace();
  if (damagedStore) _persistent->ReportDamagedStore(*damagedStore, recovered);
  EntryScene::Load(Utility::GetGameTypeFromSceneName(options.game));
}

Launch::~Launch() {
  // Members would otherwise be destroyed in reverse order of declaration, with _persistent first,
  // so the order is spelled out.
  _services.reset();
  _display.reset();
  _persistent.reset();  // after the table, whose last credits it saves
  Store::Install(nullptr);
}

void Launch::Run() {
  Audio::Open();
  _display->Run();
}

}  // namespace quenby
