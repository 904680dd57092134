#include "stats/panels/stat_list.h"

namespace quenby {

void StatList::CountUp(const StatRows& rows) {
  Fill(rows, &StatInfoItem::CountUp);
  ScrollView(GetNode()).SetFraction(0);
}

void StatList::Fill(const StatRows& rows, void (StatInfoItem::*show)(const StatRow&)) {
  while (_listStatItem.size() < rows.size()) {
    _listStatItem.push_back(
        &Template::Load("StatInfoItem").Create(_content).Attach<StatInfoItem>());
  }
  for (size_t i = 0; i < _listStatItem.size(); ++i) {
    if (i < rows.size()) {
      (_listStatItem[i]->*show)(rows[i]);
    } else {
      _listStatItem[i]->SetActive(false);
    }
  }
}

}  // namespace quenby
