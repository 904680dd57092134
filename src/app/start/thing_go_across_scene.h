// What lasts from launch to exit: it starts the cloud client, keeps the store saved, and gives the
// notices that belong to no one table.
#pragma once

#include <string>

#include "engine/core/owner.h"

namespace quenby {

class ThingGoAcrossScene : public Owner {
 public:
  ThingGoAcrossScene();
  ~ThingGoAcrossScene() override;

  // Tells the player, once a table is open, that a damaged store was moved to `keptAs`, and
  // whether the chips were then taken from its last good copy. Until it is closed, the notice
  // comes back on each table that opens, so that leaving the first one does not lose it.
  void ReportDamagedStore(std::string keptAs, bool recovered);

 private:
  void AutoSave();
  // Tells the player, on a table, once saving fails, and again once it works.
  void WatchSaving();
  void ShowSavingNotice();

  double _lastTimeSave;
  Task _damageNotice;
  bool _savingFails = false;
  // Whether the player has seen that saving fails: a notice that a scene load took away before
  // then is shown again on the next table.
  bool _savingNoticeSeen = true;
};

}  // namespace quenby
