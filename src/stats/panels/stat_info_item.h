// The view of one StatRow.
#pragma once

#include "engine/ui/view.h"
#include "stats/pages/stat_row.h"

namespace quenby {

class StatInfoItem : public View {
 public:
  using View::View;

  void Show(const StatRow& row);
  // The same, with its figures counting up from nothing for a second, after `after` seconds of
  // real time at nothing.
  void CountUp(const StatRow& row, double after = 0);

 private:
  Sequence CountRatio(StatRow row, double after);
  Sequence CountFigure(StatRow row, double after);

  Text _statName = Find<Text>("statName");
  Text _count = Find<Text>("count");
  Text _percent = Find<Text>("percent");
};

}  // namespace quenby
