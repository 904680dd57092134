// The settings of a poker table against computer players, as the tests reach them: between hands
// they stand open with the start button that deals, during a hand they open from the top bar.
#pragma once

#include "support/app_test.h"

namespace quenby {

// Opens the settings unless the table already waits on them.
inline void OpenSettings(lab::Driver& app) {
  if (!app.CanTap("settingsTab0")) app.Play({"settings"});
}

// Closes the settings during a hand; between hands they stay open, to deal from.
inline void LeaveSettings(lab::Driver& app) {
  if (!app.CanTap("deal")) app.Play({"close"});
}

// Turns the pause between hands on, scrolling the page to it where it must.
inline void PauseBetweenHands(lab::Driver& app) {
  OpenSettings(app);
  if (app.CanTap("optionPage")) app.Scroll("optionPage", 1);
  app.Play({"optionPauseBetweenHands"});
  LeaveSettings(app);
}

}  // namespace quenby
