// One player for every table. It knows no rules: it taps what the screen offers.
#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <string>

#include "lab/driver.h"

namespace quenby::lab {

// What closes a panel or answers a dialog.
bool IsWayOut(const Control& control);
// Whether the table itself, and not a panel over it, takes taps.
bool IsTableInReach(const std::vector<Control>& controls);

class RestlessPlayer {
 public:
  struct Habits {
    // Taps twice and during animations, wanders into panels and options, and goes broke.
    bool restless = true;
    // Called after every frame.
    std::function<void()> onFrame;
    // Called whenever the app has come to rest on the table.
    std::function<void()> onRest;
    // Called with what it could touch, whenever it looks.
    std::function<void(const std::vector<Control>&)> onLook;
  };

  RestlessPlayer(Driver& app, std::string scene, uint64_t seed, Habits habits);

  // Throws Failure at a dead end.
  void PlayRound(bool mayLeave);
  // Its last few moves, for a report.
  std::string Trail() const;
  // A digest of every move so far and the frame it came at, to tell where two runs part.
  uint64_t Digest() const { return _digest; }

 private:
  bool Chance(double probability);
  int Pick(size_t count);
  void Step();
  void Wait(double seconds);
  void Settle();

  void Move(bool mayLeave, bool stuck);
  void VisitSettings(bool mayLeave);
  bool TapOneOf(std::string_view prefix);
  void Use(const Control& control);
  const Control& ChooseInPanel(const std::vector<Control>& controls, bool wantsOut);
  const Control* ChoosePlay(const std::vector<Control>& controls);
  void MindTheBankroll(bool stuck);

  Driver& _app;
  std::string _scene;
  std::mt19937_64 _dice;  // its own, so that its choices don't shift the cards
  Habits _habits;
  std::vector<std::string> _trail;
  uint64_t _digest = 14695981039346656037U;
  bool _wasPlaying = false;
  bool _roundEnded = false;
  int _movesInPanel = 0;
};

}  // namespace quenby::lab
