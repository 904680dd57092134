// A drop-down list whose later items can be greyed out. Its node is a DropList.qml, or any list
// with the same `model`, `currentIndex`, `activeCount` and `open` and a `picked(index)` signal.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/view.h"

namespace quenby {

class DropDownPanelController : public View {
 public:
  explicit DropDownPanelController(Node node) : View(node) {
    node.On("picked", *this, [this](const Value::List& arguments) {
      const int index = arguments.at(0).AsInt();
      const bool enabled = index < GetNode().Get("activeCount").AsInt();
      if (enabled) SetCurrentIndex(index);
      if (_onValueChangedCallBack) _onValueChangedCallBack(enabled);
    });
  }

  // Hears every tap on an item, and whether that item could be chosen; a chosen one is already
  // current by then.
  void SetCallBack(std::function<void(bool)> callBack) {
    _onValueChangedCallBack = std::move(callBack);
  }

  // Greys out the items from `activeIndex` on.
  void SetActiveIndex(int activeIndex) { GetNode().Set("activeCount", activeIndex); }
  // The same, and opens the list.
  void Show(int activeIndex) {
    SetActiveIndex(activeIndex);
    GetNode().Set("open", true);
  }

  void SetItems(const std::vector<std::string>& texts) { Dropdown(GetNode()).SetOptions(texts); }

  int GetCurrentIndex() const { return Dropdown(GetNode()).Index(); }
  // Also closes the list.
  void SetCurrentIndex(int index) {
    GetNode().Set("open", false);
    Dropdown(GetNode()).SetIndex(index);
  }

 private:
  std::function<void(bool)> _onValueChangedCallBack;
};

}  // namespace quenby
