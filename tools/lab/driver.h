// The real app, offscreen and on a virtual clock, with a finger to work it. A process can run the
// app only once; tests/support/app_test.h gives each run a process of its own.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/decimal.h"
#include "lab/failure.h"
#include "lab/screen.h"

namespace quenby::lab {

struct DriveOptions {
  // A table to open in the multi-game edition, or the game of a single-game edition.
  std::string table;
  std::string game;
  // Empty for a temporary one.
  std::string dataFolder;
  std::string cloudUrl;
  bool dev = false;
  int width = 1920;
  int height = 1080;
  uint64_t seed = 1;
};

// What cannot be done throws Failure.
class Driver {
 public:
  // Runs until the table has loaded. The date is always Monday 5 January 2026, 10:00 at UTC+7.
  explicit Driver(const DriveOptions& options);
  ~Driver();

  void Step();
  void Wait(double seconds);
  // Until the app waits for the player.
  void Settle();
  // The same for a caller that steps the frames itself, and may have `enough` sooner.
  static void Settle(const std::function<void()>& step, const std::function<bool()>& enough);
  double LastStepMilliseconds() const;
  // Steps in real time, for what a real server answers.
  void WaitFor(const std::function<bool()>& holds, double realSeconds = 20);

  std::vector<Control> Controls() const { return VisibleControls(); }
  bool CanTap(const std::string& name) const;
  std::vector<std::string> Texts() const { return VisibleTexts(); }
  // Whether any visible text contains `part`.
  bool Shows(const std::string& part) const;

  // A control is found by its name, or failing that by its caption. No time passes.
  void Tap(const std::string& name);
  void Tap(const Control& control);
  // Taps each in turn, letting the app settle after every tap.
  void Play(std::initializer_list<std::string> names);
  void Slide(const std::string& name, double value);
  void Scroll(const std::string& name, double fraction);
  // In window pixels, y down.
  void Drag(const std::string& name, int dx, int dy);
  void Type(const std::string& name, const std::string& text);

  void Cards(std::vector<int> ids);
  Decimal Money() const;
  Decimal Bankroll() const;
  void SetBankroll(Decimal amount);
  void AdvanceDate(double hours);
  const std::string& Scene() const;
  void Open(const std::string& scene);

  // Whether the window has asked for a frame since the last one was drawn.
  bool WantsFrame();
  // Draws what has changed, as the window would.
  void Draw();
  void Shot(const std::string& file);

  // The faults logged since the last call, and the links opened so far.
  std::vector<std::string> TakeFaults();
  const std::vector<std::string>& OpenedUrls() const;

 private:
  struct Parts;

  Control Require(const std::string& name) const;

  std::unique_ptr<Parts> _parts;
};

}  // namespace quenby::lab
