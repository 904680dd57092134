/*
 * Shows pages of rows on a pool of views, either all at once or each row at its own frame. Row i
 * always uses view i. Views are added when a page is longer than any before it, and the spare ones
 * are hidden rather than destroyed when a page is shorter.
 */
#include "stats/panels/stat_list.h"

#include <algorithm>
#include <utility>

#include "engine/core/clock.h"

namespace quenby {

void StatList::CountUp(const StatRows& rows, double after) {
  Fill(rows, [after](StatInfoItem& item, const StatRow& row) { item.CountUp(row, after); });
  ScrollView(GetNode()).SetFraction(0);
}

void StatList::ShowInFrames(const StatRows& rows, double clearAfter) {
  // The fill under way is stopped first, or two pages would write to the same views.
  _filling.Stop();
  _filling = FillInFrames(rows, clearAfter);
}

Sequence StatList::FillInFrames(StatRows rows, double clearAfter) {
  const int last = rows.empty() ? 0 : std::ranges::max(rows, {}, &StatRow::frame).frame;
  double sinceFirst = 0;
  bool isCleared = false;
  // Goes on past the last row until the leftovers are cleared, so an empty page still clears the
  // one before it.
  for (int frame = 1; frame <= last || !isCleared; ++frame) {
    co_await NextFrame();
    // Time counts from the first frame, so that frame's own delta is skipped: with `clearAfter` at
    // 0 the leftovers go in frame 1.
    if (frame > 1) sinceFirst += Clock::DeltaTime();
    for (size_t i = 0; i < rows.size(); ++i) {
      if (rows[i].frame == frame) Item(i).Show(rows[i]);
    }
    // The small margin keeps rounding in the summed deltas from delaying the clear by a frame.
    if (!isCleared && sinceFirst + 1e-9 >= clearAfter) {
      isCleared = true;
      for (size_t i = rows.size(); i < _listStatItem.size(); ++i) {
        _listStatItem[i]->SetActive(false);
      }
      if (std::exchange(_isShowingAfterEnable, false)) {
        ScrollView(GetNode()).SetFraction(_scrollWhenHidden);
      }
    }
  }
}

void StatList::OnDisable() {
  if (!_emptiesWhileHidden) return;
  // The position is read before the rows are hidden, while the content still has its full length.
  _scrollWhenHidden = ScrollView(GetNode()).Fraction();
  for (StatInfoItem* item : _listStatItem) item->SetActive(false);
}

StatInfoItem& StatList::Item(size_t index) {
  while (_listStatItem.size() <= index) {
    _listStatItem.push_back(
        &Template::Load("StatInfoItem").Create(_content).Attach<StatInfoItem>());
  }
  return *_listStatItem[index];
}

void StatList::Fill(const StatRows& rows,
                    const std::function<void(StatInfoItem&, const StatRow&)>& show) {
  // Asking for the last row's view creates all the missing ones before the loop runs over the
  // pool.
  if (!rows.empty()) Item(rows.size() - 1);
  for (size_t i = 0; i < _listStatItem.size(); ++i) {
    if (i < rows.size()) {
      show(*_listStatItem[i], rows[i]);
    } else {
      _listStatItem[i]->SetActive(false);
    }
  }
}

}  // namespace quenby
