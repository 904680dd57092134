// The page of charts. The top one plays its entry as the page opens; each of the others plays its
// entry the first time the page is scrolled down past that chart's mark, one chart a scroll.
#pragma once

#include <array>

#include "stats/charts/chart.h"

namespace quenby {

class StatPanelVisualStatController : public View {
 public:
  explicit StatPanelVisualStatController(Node node);

  void Show();
  void Dismiss() { SetActive(false); }

 private:
  struct Mark {
    Chart* chart;
    // How far down the page, from 0 at the top to 1 at the bottom, the page must be scrolled.
    double down;
    bool passed = false;
  };

  void OnScrolled();

  Chart _totalChart{Find("totalChart")};
  Chart _winChart{Find("winChart")};
  Chart _loseChart{Find("loseChart")};
  Chart _biggestWinChart{Find("biggestWinChart")};
  // In the order they are tried.
  std::array<Mark, 3> _marks{{{&_loseChart, 0.4}, {&_winChart, 0.05}, {&_biggestWinChart, 0.8}}};
};

}  // namespace quenby
