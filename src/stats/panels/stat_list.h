// A scrolling page of rows. Its row views are made as needed, and reused.
#pragma once

#include <vector>

#include "stats/panels/stat_info_item.h"

namespace quenby {

class StatList : public View {
 public:
  using View::View;

  // Keeps the scroll position.
  void Show(const StatRows& rows) { Fill(rows, &StatInfoItem::Show); }
  // From the top, with every figure counting up. The list must be on screen.
  void CountUp(const StatRows& rows);

 private:
  void Fill(const StatRows& rows, void (StatInfoItem::*show)(const StatRow&));

  Node _content = Find("content");
  std::vector<StatInfoItem*> _listStatItem;
};

}  // namespace quenby
