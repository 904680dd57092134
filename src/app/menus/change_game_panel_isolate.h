// A single-game edition's menu (ChangeGamePanelIsolate.qml): this game's statistics or the about
// page, ways to reach the maker, and the maker's other games.
#pragma once

#include <vector>

#include "app/menus/other_games.h"
#include "engine/ui/view.h"

namespace quenby {

// Its own node stays shown while the menu is closed, so that the list goes on loading.
class ChangeGamePanelIsolate : public View {
 public:
  static ChangeGamePanelIsolate& GetInstance();
  explicit ChangeGamePanelIsolate(Node node);

  void OnClickShow();
  // Checks for a newly announced game, refreshes the list when it is due, and fills the tiles.
  Sequence InitListGameInfo();

 private:
  void OnClickHide();
  void OnClickContact();
  void OnClickIsolate(const OtherGames::Game& game);
  Sequence ShowGames(OtherGames::Refresh refresh);
  Sequence TriggerRateButton();
  void SetGames(std::vector<OtherGames::Game> games);

  Node _menu = Find("sideMenu");
  Node _rateButton = Find("rate");
  std::vector<OtherGames::Game> _games;  // newest first
  bool _isFirstStart = true;
};

}  // namespace quenby
