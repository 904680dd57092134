// A word whose letters hop one after another for as long as it shows. Its node is a
// JumpingText.qml.
#pragma once

#include <vector>

#include "engine/ui/view.h"

namespace quenby {

class TextJump : public View {
 public:
  explicit TextJump(Node node) : View(node) {}

 protected:
  void OnStart() override { OnEnable(); }
  void OnEnable() override;

 private:
  Sequence Hop(std::vector<Node> letters, double firstWait);

  bool _hoppedBefore = false;
};

}  // namespace quenby
