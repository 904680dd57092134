/*
 * Finds members of a pot by id and sums their stacks.
 */
#include "games/poker_players/shared/poker_players_model.h"

#include <algorithm>

namespace quenby {

const Stud5PotPlayer& Stud5Pot::GetPotPlayer(int id) const {
  const auto found = std::ranges::find(players, id, &Stud5PotPlayer::id);
  // An undecided pot, winPlayerID -1, answers with its first member, so players must not be empty.
  return found == players.end() ? players.front() : *found;
}

bool Stud5Pot::HasMember(int id) const {
  return std::ranges::count(players, id, &Stud5PotPlayer::id) > 0;
}

Decimal Stud5Pot::Total() const {
  Decimal total;
  for (const Stud5PotPlayer& member : players) total += member.stack;
  return total;
}

}  // namespace quenby
