// Tests of views that need no table of their own.
#pragma once

#include <string>

#include "engine/ui/node.h"
#include "support/app_test.h"

namespace quenby {

// Runs the app in a small window, covered by `qml`: one item, with QtQuick and Quenby imported.
void RunOnStage(const std::string& qml, const std::function<void(lab::Driver&, Node)>& body);

}  // namespace quenby
