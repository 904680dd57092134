/*
 * Names a chart's resource after its rules, parses it on the first call and keeps the result for
 * later ones.
 */
#include "games/blackjack/trainer/blackjack_trainer_correct_action_holder.h"

#include "engine/core/log.h"
#include "engine/ui/resources.h"

namespace quenby {

const BlackjackTrainerCorrectAction* BlackjackTrainerCorrectActionHolder::GetTable(
    const BlackjackTrainerRules& rules) {
  if (!_listActionTable.contains(rules)) {
    const std::string path = "games/blackjack/trainer/charts/" + rules.GetFileName() + ".txt";
    Log::Info("fileName: " + rules.GetFileName());
    auto chart = BlackjackTrainerCorrectAction::Parse(Resources::Bytes(path).value_or(""));
    if (!chart) {
      Log::Error("The strategy chart " + path + " is missing or incomplete");
      // Nothing is kept on failure, so the next call tries again and logs again.
      return nullptr;
    }
    // Adding to a map moves no other entry, so pointers already handed out stay good.
    _listActionTable.emplace(rules, std::move(*chart));
  }
  return &_listActionTable.at(rules);
}

}  // namespace quenby
