// A pie or a row of bars. After an update it is blank until Reveal grows its entries one by one.
#pragma once

#include <string_view>

#include "engine/ui/view.h"
#include "stats/charts/chart_data.h"

namespace quenby {

class Chart : public View {
 public:
  using View::View;

  // The caption is followed by the total of the slices.
  void UpdatePie(std::string_view caption, ChartEntries slices);
  void UpdateBars(ChartEntries bars);

  // Does nothing a second time.
  void Reveal();

 private:
  void Update(ChartEntries entries, Decimal fullScale, double stagger, double countDelay);
  void ShowAt(double seconds);

  ChartEntries _entries;
  double _stagger = 0;
  double _countDelay = 0;
  bool _revealed = false;
};

}  // namespace quenby
