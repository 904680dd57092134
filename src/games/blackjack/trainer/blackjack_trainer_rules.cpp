/*
 * Lists the combinations of the rules and spells the name each one's chart is found under, so a
 * word changed here must be changed in the chart files too.
 */
#include "games/blackjack/trainer/blackjack_trainer_rules.h"

#include <array>

namespace quenby {
namespace {

// Indexed by the number of SurrenderKind.
constexpr std::array SURRENDER_NAMES{"_NoSurrender", "_SurrenderUp", "_Surrender2"};

}  // namespace

std::vector<BlackjackTrainerRules> BlackjackTrainerRules::All() {
  std::vector<BlackjackTrainerRules> all;
  for (const int deck : {1, 2, FOUR_OR_MORE_DECKS}) {
    for (size_t kind = 0; kind < SURRENDER_NAMES.size(); ++kind) {
      // Each bit is one rule: 5 is 1 + 4, so hit17 and peekBlackjack are on and allowDouble is
      // off.
      for (int switches = 0; switches < 8; ++switches) {
        all.push_back({.deck = deck,
                       .hit17 = (switches & 1) != 0,
                       .allowDouble = (switches & 2) != 0,
                       .surrenderKind = static_cast<SurrenderKind>(kind),
                       .peekBlackjack = (switches & 4) != 0});
      }
    }
  }
  return all;
}

std::string BlackjackTrainerRules::GetFileName() const {
  // A number past the names leaves the surrender part out; the cast makes a negative one huge, so
  // it is caught too.
  const auto kind = static_cast<size_t>(surrenderKind);
  return "Deck" + std::to_string(deck) + (hit17 ? "_Hit17" : "_Stand17") +
         (allowDouble ? "_Double" : "_NoDouble") +
         (kind < SURRENDER_NAMES.size() ? SURRENDER_NAMES[kind] : "") +
         (peekBlackjack ? "_Peek" : "_NoPeek");
}

}  // namespace quenby
