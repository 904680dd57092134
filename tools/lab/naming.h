// Whether a control tells a screen reader what it does.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "lab/screen.h"

namespace quenby::lab {

// The name that a screen reader gives the control. The caption of a slider or a field is its value,
// so their own names come from the item.
std::string SpokenName(const Control& control);

// Why the control's name does not say what it does, if it does not: a name without a word in it,
// or a placeholder.
std::optional<std::string> NameFault(const Control& control);

// A tab turns a page of what holds it, which stays open.
bool IsTab(const Control& control);

// The faults of all the controls, one a line.
std::vector<std::string> NameFaults(const std::vector<Control>& controls);

}  // namespace quenby::lab
