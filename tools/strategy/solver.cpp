/*
 * Finds the best play for a row by comparing expected winnings in units of the first bet. The
 * constructor first settles _hitRows, the rows on which to hit, by repeating ImproveHitting until
 * nothing changes. Solve then relies on that set, because Hit and SplitHand play later cards
 * through PlayOn, which looks the row up there. Stand, Hit and Double leave out the loss to a
 * dealer's blackjack, and FirstPlays, SplitHand and Split subtract it according to the peek rule.
 */
#include "solver.h"

#include <algorithm>
#include <stdexcept>

namespace quenby::strategy {
namespace {

using Action = BlackjackTrainerAction;
using HandKind = BlackjackTrainerPlayerHandKind;

constexpr int SHOE_DECKS = 6;  // What "4 or more" is computed with.
constexpr int MAX_SPLIT_HANDS = 4;
constexpr int MAX_PASSES = 20;

// The expectation of `value(hand, shoe)` after one more card.
template <class Value>
double AfterDraw(Cards hand, const Shoe& shoe, Value value) {
  double sum = 0;
  for (int point = ACE; point <= TEN; ++point) {
    if (shoe.Count(point) > 0)
      sum += shoe.Chance(point) * value(hand.With(point), shoe.Without(point));
  }
  return sum;
}

}  // namespace

Solver::Solver(const BlackjackTrainerRules& rules, int upCard)
    : _rules(rules),
      _upCard(upCard),
      _shoe{rules.deck == rules.FOUR_OR_MORE_DECKS ? SHOE_DECKS : rules.deck, Cards().With(upCard)},
      _dealer(upCard, rules.hit17) {
  // The set starts empty, so the first pass assumes standing on every row. Decisions that keep
  // changing would loop for ever without the limit.
  for (int passes = 0; ImproveHitting(); ++passes) {
    if (passes == MAX_PASSES)
      throw std::runtime_error("No stable strategy: " + rules.GetFileName());
  }
}

Action Solver::Solve(HandKind kind, int playerKey) {
  if (kind == HandKind::Pair) {
    const int point = playerKey > TEN ? ACE : playerKey;
    const Plays plays = FirstPlays(point, point);
    const double split = Split(point);
    // A split that only equals the best other play is still chosen. A pair's fallback is judged on
    // its own two cards, not on _hitRows.
    if (split < std::max({plays.stand, plays.hit, plays.doubleDown})) {
      return Choose(plays, plays.hit > plays.stand);
    }
    return CanSurrender() && plays.surrender > split ? Action::SurrenderSplit : Action::Split;
  }

  const Row row{kind == HandKind::Soft, playerKey};
  Plays sum;
  for (int first = ACE; first <= TEN; ++first) {
    for (int second = first + 1; second <= TEN; ++second) {
      if (RowOf(Cards().With(first).With(second)) != row) continue;
      // The weights need no division, as only the sums are compared. With six decks against a 6, a
      // ten and a 2 weigh 96 × 24 = 2304, but a 9 and a 3 only 24 × 24 = 576.
      const double weight = _shoe.Count(first) * _shoe.Count(second);
      const Plays plays = FirstPlays(first, second);
      sum.stand += weight * plays.stand;
      sum.hit += weight * plays.hit;
      sum.doubleDown += weight * plays.doubleDown;
      sum.surrender += weight * plays.surrender;
    }
  }
  // A soft row is drilled as one hand, an ace and one other card, so that hand decides it.
  return Choose(sum, kind == HandKind::Soft ? sum.hit > sum.stand : _hitRows.contains(row));
}

double Solver::Stand(Cards hand, const Shoe& shoe) {
  // A busted hand loses its unit except when the dealer has blackjack, a round that counts as 0
  // here.
  return hand.IsBust() ? _dealer.BlackjackChance(shoe) - 1 : _dealer.StandValue(hand.Total(), shoe);
}

double Solver::Hit(Cards hand, const Shoe& shoe) {
  // The value depends on _hitRows as well as on the key, so it holds only while that set stays the
  // same. Recursion ends because busted rows are never in the set.
  const auto [entry, isNew] = _hitValues.try_emplace({hand, shoe.dealt});
  if (isNew) {
    entry->second =
        AfterDraw(hand, shoe, [this](Cards next, Shoe left) { return PlayOn(next, left); });
  }
  return entry->second;
}

double Solver::Double(Cards hand, const Shoe& shoe) {
  return 2 * AfterDraw(hand, shoe, [this](Cards next, Shoe left) { return Stand(next, left); });
}

double Solver::PlayOn(Cards hand, const Shoe& shoe) {
  return _hitRows.contains(RowOf(hand)) ? Hit(hand, shoe) : Stand(hand, shoe);
}

// Decides hit or stand afresh for every row, from the hands that the present decisions lead to.
// True when a decision changed.
bool Solver::ImproveHitting() {
  std::map<Cards, std::pair<Shoe, double>> reached{{Cards(), {_shoe, 1}}};
  std::map<Row, double> gainByHitting;
  // Longer hands sort later, so each is visited once every way to it has been added.
  for (const auto& [hand, state] : reached) {
    const auto& [shoe, chance] = state;
    if (hand.Size() >= 2) {
      gainByHitting[RowOf(hand)] += chance * (Hit(hand, shoe) - Stand(hand, shoe));
      // A row that stands draws no more, so longer hands count only as far as the present
      // decisions reach them.
      if (!_hitRows.contains(RowOf(hand))) continue;
    }
    for (int point = ACE; point <= TEN; ++point) {
      if (shoe.Count(point) == 0 || hand.With(point).IsBust()) continue;
      // The order of the cards does not matter: each way to this hand leaves the same shoe, so
      // only the chances add up.
      auto& [nextShoe, nextChance] = reached[hand.With(point)];
      nextShoe = shoe.Without(point);
      nextChance += chance * shoe.Chance(point);
    }
  }

  std::set<Row> hitRows;
  for (const auto& [row, gain] : gainByHitting) {
    // A tie stands, and a row that was not reached drops out of the set.
    if (gain > 0) hitRows.insert(row);
  }
  _hitValues.clear();
  return std::exchange(_hitRows, hitRows) != hitRows;
}

Solver::Plays Solver::FirstPlays(int first, int second) {
  const Cards hand = Cards().With(first).With(second);
  const Shoe shoe = _shoe.Without(first).Without(second);
  const double blackjack = _dealer.BlackjackChance(shoe);
  // Without a peek, a doubled bet loses both units to a blackjack. Surrender saves half only when
  // there is none: at a chance of 0.3 it is worth -0.35 - 0.3 = -0.65.
  return {.stand = Stand(hand, shoe) - blackjack,
          .hit = Hit(hand, shoe) - blackjack,
          .doubleDown = Double(hand, shoe) - blackjack * (_rules.peekBlackjack ? 1 : 2),
          .surrender = -(1 - blackjack) / 2 - blackjack};
}

// One hand of a split, played out. With a peek, a dealer's blackjack never meets it.
double Solver::SplitHand(int point, int drawn) {
  const Cards hand = Cards().With(point).With(drawn);
  const Shoe shoe = _shoe.Without(point).Without(point).Without(drawn);
  const double blackjack = _rules.peekBlackjack ? 0 : _dealer.BlackjackChance(shoe);
  if (point == ACE) return Stand(hand, shoe) - blackjack;
  const double single = PlayOn(hand, shoe) - blackjack;
  return _rules.allowDouble ? std::max(single, Double(hand, shoe) - 2 * blackjack) : single;
}

// The one approximation: a split hand is valued without the cards that its fellows draw.
double Solver::Split(int point) {
  const Shoe shoe = _shoe.Without(point).Without(point);
  const double paired = SplitHand(point, point);
  double unpaired = 0;
  for (int drawn = ACE; drawn <= TEN; ++drawn) {
    if (drawn != point) unpaired += shoe.Count(drawn) * SplitHand(point, drawn);
  }
  unpaired /= shoe.Size() - shoe.Count(point);

  // The worth of `open` hands that wait for a second card, out of `hands` in all.
  const auto play = [&](const auto& self, int open, int hands, int maxHands) -> double {
    if (open == 0) return 0;
    // Counts the cards drawn since the pair was split. With six decks and 8s against a 6, the
    // first chance of another 8 is 22/309; after one more split, with three hands open, it is
    // 21/308.
    const int seen = 2 * hands - open - 2;
    const double again =
        static_cast<double>(shoe.Count(point) - (hands - 2)) / (shoe.Size() - seen);
    const double rest = self(self, open - 1, hands, maxHands);
    // Below the limit, a pair turns one open hand into two. At the limit it is played as it
    // stands.
    const double onPair =
        hands < maxHands ? self(self, open + 1, hands + 1, maxHands) : paired + rest;
    return again * onPair + (1 - again) * (unpaired + rest);
  };
  const double once = play(play, 2, 2, 2);
  const double best = point == ACE ? once : std::max(once, play(play, 2, 2, MAX_SPLIT_HANDS));
  // With a peek, the split hands were valued without any blackjack loss, so the one unit at stake
  // is taken off once. Without a peek, SplitHand has already charged each hand.
  return best - (_rules.peekBlackjack ? _dealer.BlackjackChance(shoe) : 0);
}

bool Solver::CanSurrender() const {
  return _rules.surrenderKind == SurrenderKind::AnyUpCard ||
         (_rules.surrenderKind == SurrenderKind::TwoThroughTen && _upCard != ACE);
}

Action Solver::Choose(const Plays& plays, bool hits) const {
  const double plain = hits ? plays.hit : plays.stand;
  if (CanSurrender() && plays.surrender > std::max(plain, plays.doubleDown)) {
    return hits ? Action::SurrenderHit : Action::SurrenderStand;
  }
  // Doubling must beat the plain play outright. The action returned still tells hit from stand.
  if (plays.doubleDown > plain) return hits ? Action::DoubleHit : Action::DoubleStand;
  return hits ? Action::Hit : Action::Stand;
}

}  // namespace quenby::strategy
