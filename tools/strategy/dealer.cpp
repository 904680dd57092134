/*
 * Lists once, in the constructor, each set of cards that the dealer can draw to the up card, then
 * works out the chances of those sets for the shoe at hand. StandValue keeps the chances by the
 * cards dealt, so Play runs once for each state of the shoe. Dealer's blackjacks are left out of
 * the list, so a round with one counts as 0.
 */
#include "dealer.h"

#include <algorithm>

namespace quenby::strategy {

Dealer::Dealer(int upCard, bool hitsSoft17) : _upCard(upCard), _hitsSoft17(hitsSoft17) {
  Draw(Cards().With(upCard), Cards());
}

double Dealer::BlackjackChance(const Shoe& shoe) const {
  if (_upCard == ACE) return shoe.Chance(TEN);
  return _upCard == TEN ? shoe.Chance(ACE) : 0;
}

double Dealer::StandValue(int total, const Shoe& shoe) {
  const auto [entry, isNew] = _chances.try_emplace(shoe.dealt);
  if (isNew) entry->second = Play(shoe);
  double value = entry->second.back();
  // The bust chance is already counted as won, and a tie adds nothing. The player's total must not
  // be a bust.
  for (int own = 17; own <= BEST_TOTAL; ++own) {
    value += entry->second[own] * ((total > own) - (total < own));
  }
  return value;
}

void Dealer::Draw(Cards hand, Cards drawn) {
  if (hand.Size() == 2 && hand.Total() == BEST_TOTAL) return;
  if (hand.Total() < 17 || (hand.Total() == 17 && hand.IsSoft() && _hitsSoft17)) {
    for (int point = ACE; point <= TEN; ++point) Draw(hand.With(point), drawn.With(point));
    return;
  }
  Ending& ending = _endings[drawn];
  ending.total = std::min(hand.Total(), BEST_TOTAL + 1);
  ++ending.orders;
}

Dealer::Chances Dealer::Play(const Shoe& shoe) const {
  Chances chances{};
  for (const auto& [drawn, ending] : _endings) {
    double chance = ending.orders;
    int left = shoe.Size();
    for (int point = ACE; point <= TEN; ++point) {
      for (int i = 0; i < drawn.Count(point); ++i) {
        // Cards do not go back: two tens from 96 among 309 cards give 96/309 × 95/308. A point
        // that runs out brings in a factor of 0.
        chance *= static_cast<double>(shoe.Count(point) - i) / left--;
      }
    }
    chances[ending.total] += chance;
  }
  return chances;
}

}  // namespace quenby::strategy
