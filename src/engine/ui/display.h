// The window, and the frame loop that drives everything in it. There is one at a time.
#pragma once

#include <memory>
#include <string>

#include "engine/ui/node.h"

class QQmlEngine;
class QQuickWindow;

namespace quenby {

class Display {
 public:
  enum class Layer { Scene, Function, Lasting };

  struct Options {
    // In pixels; 0 fits the screen.
    int width = 0;
    int height = 0;
    // No real window: the software renderer, drawing only when asked.
    bool offscreen = false;
  };

  // Whether a real window can be opened here.
  static bool IsAvailable();
  // Shows the component `name` alone, with `text` set, in a window of its own until the player
  // answers it (its signal `answered`) or closes the window. For when the app cannot start, so
  // there is no other display. Nothing happens where nobody could see a window.
  static void ShowAlone(const std::string& name, const std::string& text);
  // The user's standard folder for the app's data.
  static std::string StandardDataFolder();

  // An empty handle when there is no display.
  static Node GetLayer(Layer layer);
  // For the engine and the lab.
  static QQmlEngine& Engine();
  static QQuickWindow& Window();

  explicit Display(Options options);
  // Suspends, then frees every scene and view.
  ~Display();

  // Steps the scheduler in time with the real clock until the window closes or a signal ends it.
  void Run();
  // Lets everyone store their state, and flushes the store.
  static void Suspend();

 private:
  struct Parts;

  static Parts* current;
  std::unique_ptr<Parts> _parts;
};

}  // namespace quenby
