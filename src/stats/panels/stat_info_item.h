// The view of one StatRow.
#pragma once

#include "engine/ui/view.h"
#include "stats/pages/stat_row.h"

namespace quenby {

class StatInfoItem : public View {
 public:
  using View::View;

  void Show(const StatRow& row);
  // The same, with its figures counting up from nothing for a second.
  void CountUp(const StatRow& row);

 private:
  Sequence CountRatio(StatRow row);
  Sequence CountFigure(StatRow row);

  Text _statName = Find<Text>("statName");
  Text _count = Find<Text>("count");
  Text _percent = Find<Text>("percent");
};

}  // namespace quenby
