// Puts the layers together into the running app. The program and the lab both start here.
#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/start/thing_go_across_scene.h"
#include "engine/ui/display.h"
#include "launch/services.h"

namespace quenby {

struct LaunchOptions {
  std::string dataFolder;
  // The scene of a single-game edition; empty for the multi-game edition.
  std::string game;
  // The address of a shared cloud database; empty for the one on the device.
  std::string cloudUrl;
  // Offers the developer scenes and the console.
  bool dev = false;
  Display::Options display;
};

// An option that cannot be followed. The message says why.
struct UsageError : std::runtime_error {
  using runtime_error::runtime_error;
};

// The scene names of the tables that are built.
const std::vector<std::string>& TableNames();
// Throws UsageError unless there is such a table.
void RequireTable(const std::string& scene);

// Launches the app and plays until it closes: the exit status. When the data folder cannot be used,
// it says why on the error stream and, for a player who started it from a menu, in a window.
int PlayApp(const LaunchOptions& options);
// What shows that window. A test watches it here; an empty function restores the window.
void SetRefusalWindow(std::function<void(const std::string& words)> show);

class Launch {
 public:
  // Opens the store and the window, and asks for the first scene. Throws UsageError or StoreError.
  explicit Launch(const LaunchOptions& options);
  ~Launch();

  // Shows the window and plays until the app is told to close.
  void Run();

 private:
  std::optional<Display> _display;
  std::optional<Services> _services;
  std::optional<ThingGoAcrossScene> _persistent;
};

}  // namespace quenby
