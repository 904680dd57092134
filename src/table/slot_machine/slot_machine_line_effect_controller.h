// Marks a paying line: it lights up, a fire runs along it, coins splash, and its win jumps out.
#pragma once

#include <array>
#include <vector>

#include "engine/core/decimal.h"
#include "engine/ui/view.h"
#include "table/slot_machine/slot_lines.h"

namespace quenby {

class SlotMachineLineEffectController : public View {
 public:
  using View::View;

  // Ends with the fire and the splashes; the amount goes on jumping by itself.
  Sequence AnimLineWin(SlotMachineLineType line, SlotMachineLineWinType winType, Decimal winMoney);
  void Dismiss();

 protected:
  void OnDisable() override { Dismiss(); }

 private:
  using Places = std::array<Vec2, SLOT_REELS>;

  Places GetPosFromLineWin(int line) const;
  Sequence AnimFire(Places places);
  Sequence AnimSplash(Places places, Node splash);
  void HideSplash(Node splash);
  Sequence AnimWinMoneyJump(Text amount, Vec2 from, double factor);

  Node _fire = Find("fire");
  Node _splash1 = Find("splash1");
  Node _splash2 = Find("splash2");
  // One of each for every line.
  std::vector<Node> _lines = Find("lines").Children();
  std::vector<Node> _listWinMoney = Find("amounts").Children();
  // The bursts in the air, of the first splash and of the second.
  std::array<std::vector<Tween>, 2> _flights;
};

}  // namespace quenby
