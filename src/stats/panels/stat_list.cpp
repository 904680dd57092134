#include "stats/panels/stat_list.h"

namespace quenby {

void StatList::CountUp(const StatRows& rows, double after) {
  Fill(rows, [after](StatInfoItem& item, const StatRow& row) { item.CountUp(row, after); });
  ScrollView(GetNode()).SetFraction(0);
}

void StatList::Fill(const StatRows& rows,
                    const std::function<void(StatInfoItem&, const StatRow&)>& show) {
  while (_listStatItem.size() < rows.size()) {
    _listStatItem.push_back(
        &Template::Load("StatInfoItem").Create(_content).Attach<StatInfoItem>());
  }
  for (size_t i = 0; i < _listStatItem.size(); ++i) {
    if (i < rows.size()) {
      show(*_listStatItem[i], rows[i]);
    } else {
      _listStatItem[i]->SetActive(false);
    }
  }
}

}  // namespace quenby
