// The multi-game edition's window: a column of games, and the statistics or the rules of the one
// chosen. "All Game", which is GameType::QUENBY here, shows the charts.
#pragma once

#include <optional>
#include <vector>

#include "app/catalogue/game_type.h"
#include "stats/charts/stat_panel_visual_stat_controller.h"
#include "stats/panels/stat_list.h"

namespace quenby {

class StatPanelController : public View {
 public:
  enum class Page { Statistics, Rules };

  static StatPanelController& GetInstance();

  explicit StatPanelController(Node node);

  // Opens on the page shown last, the statistics at first, unless told. A game that the column
  // lacks opens with no game chosen, and its page stays as it was.
  void OnClickShow(GameType game, std::optional<Page> page = {});

 private:
  void OnClickToggle(size_t index);
  void ShowWholeTopToggle();
  void Refresh();
  void ShowStat(size_t index);
  void ShowRule();
  void ShowFooter(size_t index);
  size_t Shown() const;
  void OnClickPlayNow();
  void OnClickCheat();

  ScrollView _gameList = Find<ScrollView>("gameList");
  std::vector<Button> _toggles;
  Dropdown _pageTabs = Find<Dropdown>("pageTabs");
  StatList _statRows{Find("statRows")};
  StatPanelVisualStatController _visualController{Find("charts")};
  ScrollView _rulePage = Find<ScrollView>("rulePage");
  size_t _chosen = 0;        // the game whose toggle is lit
  size_t _filled = 0;        // the game whose figures were shown last
  bool _noneChosen = false;  // opened from a game that the column lacks
  bool _filledOnce = false;
  int _cheatCount = 0;
};

}  // namespace quenby
