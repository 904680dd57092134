// The pointer that shows the player where the game menu is.
#pragma once

#include "engine/ui/view.h"

namespace quenby {

class MoreGameGuidePanel : public View {
 public:
  explicit MoreGameGuidePanel(Node node);

 private:
  void OnClickOK();

  Node _panelGuide = Find("pointer");
  Node _panelMoreGameButton = Find("menuButton");
};

namespace Utility {

// Shows the pointer and notes the time, by which the wallet spaces its appearances.
void ShowMoreGameGuide();

}  // namespace Utility
}  // namespace quenby
