// The chooser of the card back. Cards dealt after a choice show it.
#pragma once

#include "engine/ui/view.h"

namespace quenby {

class CardCustomPanel : public View {
 public:
  explicit CardCustomPanel(Node node);

  // Shows the chooser above the open scene.
  static void Open();

 private:
  // Marks the back in use.
  void SetData();
};

}  // namespace quenby
