#include "engine/ui/scenes.h"

#include <malloc.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <algorithm>
#include <optional>
#include <utility>

#include "engine/core/lasting.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/ui/display.h"
#include "engine/ui/node_state.h"
#include "engine/ui/picture_cache.h"
#include "engine/ui/qt_bridge.h"

namespace quenby::Scenes {
namespace {

struct Entry {
  std::string name;
  std::function<void(Node)> start;
};

struct Stage {
  std::vector<Entry> entries;
  std::string current;
  std::optional<std::string> requested;
  Node root;
};

const Entry* FindEntry(std::string_view name) {
  const auto& entries = Lasting<Stage>().entries;
  const auto found = std::ranges::find(entries, name, &Entry::name);
  return found == entries.end() ? nullptr : &*found;
}

// Takes the scene and its popups away, the scene by `remove`.
void Clear(void (*remove)(QObject*)) {
  remove(NodeState::ObjectOf(Root()));
  for (const Node& popup : FunctionCanvas().Children()) {
    NodeState::Delete(NodeState::ObjectOf(popup));
  }
  Messenger::Cleanup();
}

// What the scene that was left still holds: its compiled file, its script objects, its drawings
// and the heap pages that they leave free. A table left is seldom opened again soon, and its file
// loads again quickly; the next frame does this, so that the new table shows first.
void Release(const std::string& scene) {
  QQmlEngine& engine = Display::Engine();
  delete engine.findChild<QQmlComponent*>(ToQt(scene), Qt::FindDirectChildrenOnly);
  engine.collectGarbage();
  engine.trimComponentCache();
  PictureCache::DropUnshown();
  malloc_trim(0);
}

void LoadRequested() {
  auto& stage = Lasting<Stage>();
  const std::string name = *std::exchange(stage.requested, {});
  // The table that is left goes from the screen now and is deleted in the next frame, after the
  // new one has been drawn.
  Clear(NodeState::Retire);
  if (!stage.current.empty() && stage.current != name) {
    Scheduler::Post([left = stage.current] {
      if (Lasting<Stage>().current != left) Release(left);
    });
  }
  stage.current = name;
  stage.root = Template::Load(name).Create(Display::GetLayer(Display::Layer::Scene));
  if (stage.root) FindEntry(name)->start(stage.root);
  Messenger::Broadcast(Loaded, name);
}

}  // namespace

void Register(std::string_view name, std::function<void(Node)> start) {
  if (!Expect(!Has(name), "two scenes are named " + std::string(name))) return;
  Messenger::MarkAsPermanent(Loaded.name);
  Lasting<Stage>().entries.push_back({std::string(name), std::move(start)});
}

bool Has(std::string_view name) {
  return FindEntry(name) != nullptr;
}

std::vector<std::string> Names() {
  std::vector<std::string> names;
  for (const Entry& entry : Lasting<Stage>().entries) names.push_back(entry.name);
  return names;
}

const std::string& CurrentName() {
  return Lasting<Stage>().current;
}

void Load(std::string_view name) {
  if (!Expect(Has(name), "there is no scene named " + std::string(name))) return;
  if (!std::exchange(Lasting<Stage>().requested, std::string(name))) {
    Scheduler::AtEndOfFrame(LoadRequested);
  }
}

void Unload() {
  Clear(NodeState::Delete);
}

Node Root() {
  return Lasting<Stage>().root;
}

Node FunctionCanvas() {
  return Display::GetLayer(Display::Layer::Function);
}

Node LastingCanvas() {
  return Display::GetLayer(Display::Layer::Lasting);
}

}  // namespace quenby::Scenes
