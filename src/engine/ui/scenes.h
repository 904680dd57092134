// Scenes by name, and the layers of the screen.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/owner.h"
#include "engine/ui/node.h"

namespace quenby::Scenes {

// Announces a scene just after it has loaded. A permanent event.
inline constexpr Event<std::string> Loaded{"SceneLoaded"};

// A scene is the QML file of the same name, and what `start` attaches to its root.
void Register(std::string_view name, std::function<void(Node)> start);
template <class Controller>
void Register(std::string_view name) {
  Register(name, [](Node root) { root.Attach<Controller>(); });
}

bool Has(std::string_view name);
// In the order of registration.
std::vector<std::string> Names();
// Already the new name while a scene's controller is being made.
const std::string& CurrentName();

// At the end of this frame, destroys the scene and its popups, drops the listeners of events that
// are not permanent, and starts the named scene. The last request of a frame wins.
void Load(std::string_view name);
// The first half of a load, at once. For the engine, as the app closes.
void Unload();

// The layers from back to front. Each fills the screen, which is at least 1920 x 1080 units.
Node Root();
// For dialogs and panels made on demand. Emptied by a scene load.
Node FunctionCanvas();
// For what survives scene loads: the persistent objects, adverts, the debug console.
Node LastingCanvas();

// The one T made from a template on the function canvas: made now if there is none, as after a
// scene load.
template <class T>
T& Popup(std::string_view templatePath) {
  static Ref<T> instance;
  if (!instance) instance = &Template::Load(templatePath).Create(FunctionCanvas()).Attach<T>();
  return *instance;
}

}  // namespace quenby::Scenes
