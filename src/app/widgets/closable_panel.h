// A panel that starts hidden, opens and closes with the shared panel animation, and whose "close"
// button is heard and closes it.
#pragma once

#include "engine/ui/view.h"

namespace quenby {

class ClosablePanel : public View {
 public:
  explicit ClosablePanel(Node node);

  void Show();
  // At once, or with the shared hide animation.
  void Dissmiss(bool isNow = false);
  bool IsShowing() const { return IsActive(); }
};

}  // namespace quenby
