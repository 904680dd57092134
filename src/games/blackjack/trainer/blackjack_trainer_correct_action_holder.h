// The built-in strategy charts, each read when it is first asked for. tools/strategy writes them.
#pragma once

#include <map>

#include "games/blackjack/trainer/blackjack_trainer_correct_action.h"
#include "games/blackjack/trainer/blackjack_trainer_rules.h"

namespace quenby {

class BlackjackTrainerCorrectActionHolder {
 public:
  // The chart lasts as long as the holder. Null, with an error in the log, when those rules have no
  // readable chart.
  const BlackjackTrainerCorrectAction* GetTable(const BlackjackTrainerRules& rules);

 private:
  std::map<BlackjackTrainerRules, BlackjackTrainerCorrectAction> _listActionTable;
};

}  // namespace quenby
