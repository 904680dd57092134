// The three reels, which roll to a result that is already settled.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/ui/view.h"
#include "table/slot_machine/slot_lines.h"

namespace quenby {

namespace SlotMachineSpriteHolder {

// The resource path of a symbol's picture.
std::string GetSpriteOfType(SlotMachineSlotItemType type);

}  // namespace SlotMachineSpriteHolder

class SlotMachineRoller : public View {
 public:
  explicit SlotMachineRoller(Node node);

  // Starts the reels one after another, and ends when the last one stands.
  Sequence AnimSpin(SlotWindow result);

 private:
  // The strips take their symbols in over the first frames, under the busy indicator.
  Sequence InitFirstStart();
  void Prepare(int reel, const SlotReel& result);
  void Roll(int reel);
  void Shake(Node arrow);

  // Each strip from the top down. At rest its first three symbols fill the window.
  std::array<std::vector<std::string>, SLOT_REELS> _strips;
  std::array<Node, SLOT_REELS> _reels{Find("reel0"), Find("reel1"), Find("reel2")};
  Node _leftArrow = Find("leftArrow");
  Node _rightArrow = Find("rightArrow");
};

}  // namespace quenby
