// The second layout: the window of one table's statistics, with a tab for each variant and a
// choice between all time and this run of the app.
#pragma once

#include <string>
#include <vector>

#include "app/catalogue/game_type.h"
#include "stats/panels/stat_list.h"

namespace quenby {

class StatsPanelV2 : public View {
 public:
  // The open scene's panel. It keeps its tab, period and scroll position while closed, though not
  // its rows.
  static StatsPanelV2& GetInstance();

  explicit StatsPanelV2(Node node);

  void InitListVariant(GameType gameType, std::vector<std::string> variantNames);
  void OnClickOpenPanel();

 private:
  int Variant() const;
  void ShowPage();
  void OnClickReset();

  StatList _detailInfoPanel{Find("detail")};
  Dropdown _variantTabs = Find<Dropdown>("variantTabs");
  Dropdown _timeRanges = Find<Dropdown>("timeRanges");
  GameType _currentGameType = GameType::QUENBY;
  bool _isTabChosen = false;
};

}  // namespace quenby
