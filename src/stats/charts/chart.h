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
  // How an entry fades in: after a delay, over a time that shrinks by a fifth with each later
  // entry where it quickens.
  struct FadeIn {
    double delay;
    double seconds;
    bool quickens;
  };

  void Update(ChartEntries entries, Decimal fullScale, double stagger, double countDelay,
              FadeIn fadeIn);
  void ShowAt(double seconds);

  ChartEntries _entries;
  // Each entry's share of the full scale, in percent to a tenth.
  std::vector<Decimal> _percents;
  double _stagger = 0;
  double _countDelay = 0;
  FadeIn _fadeIn{};
  bool _revealed = false;
};

}  // namespace quenby
