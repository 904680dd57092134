/*
 * Rolls a die, taking a forced value when it is a face and a random one otherwise.
 */
#include "table/rules/dice.h"

#include "engine/core/random.h"

namespace quenby::Dice {

int Roll() {
  const std::optional<int> forced = Random::NextForcedCard();
  if (forced && *forced >= 1 && *forced <= FACES) return *forced;
  return Random::Range(1, FACES + 1);
}

}  // namespace quenby::Dice
