// Every control that a finger can reach tells a screen reader what it does.
#include <gmock/gmock.h>

#include <ranges>
#include <set>

#include "lab/naming.h"
#include "lab/restless_player.h"
#include "launch/launch.h"
#include "support/app_test.h"

namespace quenby {
namespace {

constexpr int ROUNDS = 3;
constexpr int MOST_TABS = 60;

// Collects the faults of all that it is shown, once each.
struct Inspector {
  std::set<std::string> faults;

  void Look(const std::vector<lab::Control>& controls) {
    for (std::string& fault : lab::NameFaults(controls)) faults.insert(std::move(fault));
  }
};

bool IsOnTable(const lab::Driver& app) {
  return lab::IsTableInReach(app.Controls());
}

// Turns every tab of what is open, and of what the tabs show in turn.
void TurnTabs(lab::Driver& app, Inspector& inspector) {
  std::set<std::string> turned;
  for (int taps = 0; taps < MOST_TABS; ++taps) {
    const auto controls = app.Controls();
    inspector.Look(controls);
    // From the last, so that the pages of the tabs within come before those of the tabs above.
    const auto next = std::ranges::find_if(
        controls | std::views::reverse,
        [&](const auto& control) { return lab::IsTab(control) && !turned.contains(control.name); });
    if (next == controls.rend()) return;
    turned.insert(next->name);
    app.Tap(*next);
    app.Settle();
  }
}

void BackToTable(lab::Driver& app, const std::string& scene) {
  for (int taps = 0; taps < 6 && !IsOnTable(app); ++taps) {
    const auto controls = app.Controls();
    const auto out = std::ranges::find_if(controls, lab::IsWayOut);
    if (out == controls.end()) break;
    app.Tap(*out);
    app.Settle();
  }
  if (app.Scene() != scene || !IsOnTable(app)) app.Open(scene);
}

// Opens `opener`, turns the tabs of what it opened, and goes back to the table.
std::vector<lab::Control> Visit(lab::Driver& app, const std::string& scene,
                                const std::string& opener, Inspector& inspector) {
  if (!app.CanTap(opener)) return {};
  app.Tap(opener);
  app.Settle();
  std::vector<lab::Control> inside;
  if (app.Scene() == scene && !IsOnTable(app)) {
    inside = app.Controls();
    TurnTabs(app, inspector);
  }
  BackToTable(app, scene);
  return inside;
}

// A few calm rounds, then every panel that the table opens, with all its tabs, and every panel
// that one of those opens.
std::set<std::string> Walk(lab::Driver& app, const std::string& scene) {
  Inspector inspector;
  lab::RestlessPlayer player(
      app, scene, 1,
      {.restless = false, .onLook = [&](const auto& controls) { inspector.Look(controls); }});
  for (int round = 0; round < ROUNDS; ++round) player.PlayRound(false);
  app.Settle();

  for (const lab::Control& opener : app.Controls()) {
    for (const lab::Control& inner : Visit(app, scene, opener.name, inspector)) {
      if (lab::IsWayOut(inner) || lab::IsTab(inner) || inner.kind != lab::Control::Kind::Button)
        continue;
      if (!app.CanTap(opener.name)) break;
      app.Tap(opener.name);
      app.Settle();
      Visit(app, scene, inner.name, inspector);
    }
  }
  return inspector.faults;
}

class AccessibleNames : public testing::TestWithParam<std::string> {};

TEST_P(AccessibleNames, SayWhatEveryReachableControlDoesInBothEditions) {
  for (const lab::DriveOptions& options :
       {lab::DriveOptions{.table = GetParam()}, lab::DriveOptions{.game = GetParam()}}) {
    SCOPED_TRACE(options.game.empty() ? "the multi-game edition" : "a single-game edition");
    RunApp(options,
           [](lab::Driver& app) { EXPECT_THAT(Walk(app, GetParam()), testing::IsEmpty()); });
  }
}

INSTANTIATE_TEST_SUITE_P(Tables, AccessibleNames, testing::ValuesIn(TableNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace quenby
