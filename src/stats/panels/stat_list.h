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
  // Keeps the scroll position. Each row takes the place of the one shown there before at its
  // frame, the first from the next frame on, and the rows of the page before that are left over
  // go `clearAfter` seconds after that first frame. A page asked for meanwhile takes over.
  void ShowInFrames(const StatRows& rows, double clearAfter);
  // Hidden, the list lets go of its rows and remembers where it was scrolled to. Shown again, it
  // goes back there once the first page it fills in frames has cleared what was left.
  void EmptyWhileHidden() { _emptiesWhileHidden = true; }

 protected:
  void OnEnable() override { _isShowingAfterEnable = _emptiesWhileHidden; }
  void OnDisable() override;

 private:
  void Fill(const StatRows& rows, const std::function<void(StatInfoItem&, const StatRow&)>& show);
  Sequence FillInFrames(StatRows rows, double clearAfter);
  StatInfoItem& Item(size_t index);

  Node _content = Find("content");
  std::vector<StatInfoItem*> _listStatItem;
  Sequence _filling;
  bool _emptiesWhileHidden = false;
  bool _isShowingAfterEnable = false;
  double _scrollWhenHidden = 0;
};

}  // namespace quenby
