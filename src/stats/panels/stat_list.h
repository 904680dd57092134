// A scrolling page of rows. Its row views are made as needed, and reused.
#pragma once

#include <functional>
#include <vector>

#include "stats/panels/stat_info_item.h"

namespace quenby {

class StatList : public View {
 public:
  using View::View;

  // Keeps the scroll position.
  void Show(const StatRows& rows) {
    Fill(rows, [](StatInfoItem& item, const StatRow& row) { item.Show(row); });
  }
  // From the top, with every figure counting up, after `after` seconds of real time at nothing.
  // The list must be on screen.
  void CountUp(const StatRows& rows, double after = 0);

 private:
  void Fill(const StatRows& rows, const std::function<void(StatInfoItem&, const StatRow&)>& show);

  Node _content = Find("content");
  std::vector<StatInfoItem*> _listStatItem;
};

}  // namespace quenby
