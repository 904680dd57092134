// The overlay of the side bets that the deal settles, beside the cards while the player sets
// them. Its node is a PaiGowSideBetOverlay.qml.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/view.h"
#include "games/pai_gow/pai_gow_records.h"

namespace quenby {

class PaiGowSidebetPanel : public View {
 public:
  explicit PaiGowSidebetPanel(Node node) : View(node) { SetActive(false); }

  // A row for each of these bets that was placed; nothing shows without one.
  void Show(const PaiGowDeal& deal);
  void ShowResult(PaiGowSpot spot, const SideBetResult& result);
  void Dismiss(bool now);

 private:
  struct Row {
    PaiGowSpot spot;
    std::string name;
    std::string bet;
    std::string result;
    bool won = false;
  };
  void Draw();

  std::vector<Row> _rows;
};

}  // namespace quenby
