/*
 * Judges the names that controls give a screen reader. SpokenName() picks the source of the name,
 * NameFault() tests it for letters and then against the placeholders, and NameFaults() gathers the
 * results for a whole list.
 */
#include "lab/naming.h"

#include <QAccessible>
#include <QQuickItem>
#include <algorithm>
#include <array>
#include <cctype>

#include "engine/ui/node_state.h"

namespace quenby::lab {
namespace {

// What a control is called before anyone has thought of its name.
constexpr std::array PLACEHOLDERS{"title", "text", "button", "label", "item", "unnamed", "name"};

std::string Lowered(std::string text) {
  // tolower() is undefined for negative values, hence the unsigned char.
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

}  // namespace

std::string SpokenName(const Control& control) {
  using enum Control::Kind;
  if (control.kind != Slider && control.kind != Field) return control.caption;
  QQuickItem* item = NodeState::ItemOf(control.node);
  // A control without an item gives an empty name, which NameFault() reports as missing.
  return item ? AccessibleName(item) : "";
}

std::optional<std::string> NameFault(const Control& control) {
  const std::string spoken = SpokenName(control);
  const auto where =
      control.name + " (" + std::to_string(control.x) + "," + std::to_string(control.y) + ")";
  // True for an empty name as well. "+5" has no letter and is reported with its text.
  if (std::ranges::none_of(spoken, [](unsigned char c) { return std::isalpha(c); })) {
    return where + " has no accessible name" + (spoken.empty() ? "" : ", only \"" + spoken + "\"");
  }
  // The whole name is compared, in lower case: "Button" is a fault, "Button size" is not.
  if (std::ranges::count(PLACEHOLDERS, Lowered(spoken)) > 0) {
    return where + " is called \"" + spoken + "\", which says nothing of what it does";
  }
  return std::nullopt;
}

bool IsTab(const Control& control) {
  QQuickItem* item = NodeState::ItemOf(control.node);
  const QObject* attached = item ? AccessibleOf(item) : nullptr;
  // A missing item or attached object means that it is no tab.
  return attached && attached->property("role").toInt() == QAccessible::PageTab;
}

std::vector<std::string> NameFaults(const std::vector<Control>& controls) {
  std::vector<std::string> faults;
  for (const Control& control : controls) {
    if (auto fault = NameFault(control)) faults.push_back(std::move(*fault));
  }
  return faults;
}

}  // namespace quenby::lab
