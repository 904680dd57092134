// The page of charts. Each plays its entry the first time it scrolls into view.
#pragma once

#include "stats/charts/chart.h"

namespace quenby {

class StatPanelVisualStatController : public View {
 public:
  explicit StatPanelVisualStatController(Node node);

  void Show();
  void Dismiss() { SetActive(false); }

 private:
  void RevealChartsInView();

  Chart _totalChart{Find("totalChart")};
  Chart _winChart{Find("winChart")};
  Chart _loseChart{Find("loseChart")};
  Chart _biggestWinChart{Find("biggestWinChart")};
};

}  // namespace quenby
