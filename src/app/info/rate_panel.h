// The request to rate the app. It stops for good once the player has chosen to rate.
#pragma once

namespace quenby::RatePanel {

// Counts a settled round. The count starts afresh with each run.
void IncreaseCounter();
// Asks after 51 counted rounds, at most once in two days, and only if the build has a store page.
void RequestShow();
void ForceShow();

}  // namespace quenby::RatePanel
