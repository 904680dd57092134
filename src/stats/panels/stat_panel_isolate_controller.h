// The statistics in a single-game edition's side menu, for games without the second layout.
#pragma once

#include "app/catalogue/game_type.h"
#include "stats/panels/stat_list.h"

namespace quenby {

class StatPanelIsolateController : public View {
 public:
  // Makes the panel in `place`, unless it is there already, and fills it with the open game's
  // page. False, with nothing made, for a game whose statistics have a window of the second
  // layout or that has no page. The rows are laid at once, and their figures begin to count up
  // after `countAfter` seconds of real time.
  static bool ShowIn(Node place, double countAfter = 0);

  explicit StatPanelIsolateController(Node node);

 private:
  void SetData(double countAfter);
  void OnClickReset();

  StatList _rows{Find("statRows")};
  GameType _myGameType;
};

}  // namespace quenby
