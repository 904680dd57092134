// Joins a table's top bar to the game menu and the rules, and shows the edition's news.
#pragma once

#include "app/info/change_log.h"
#include "engine/ui/view.h"

namespace quenby {

class TableMenus : public View {
 public:
  // `tableAtRest` says when the edition's news may cover the table.
  TableMenus(Node frame, std::function<bool()> tableAtRest);

  // For when the table has compared its configuration with the cloud's.
  void OnConfigChecked();

 private:
  static void ShowNovelty(ChangeLogPanelIsolate::Novelty novelty);
};

}  // namespace quenby
