// Total-dependent basic strategy against one up card, by expected value.
//
// Every hand is valued exactly for the cards it is made of. A row of the chart then takes the play
// that does best over all the hands of its total, each weighed by how often it is met. Any two
// cards may be doubled, surrender is late, pairs are split up to four hands, and split aces get one
// card each and are not split again.
#pragma once

#include <map>
#include <set>
#include <utility>

#include "dealer.h"
#include "games/blackjack/trainer/blackjack_trainer_correct_action.h"
#include "games/blackjack/trainer/blackjack_trainer_rules.h"

namespace quenby::strategy {

class Solver {
 public:
  Solver(const BlackjackTrainerRules& rules, int upCard);

  BlackjackTrainerAction Solve(BlackjackTrainerPlayerHandKind kind, int playerKey);

 private:
  using Row = std::pair<bool, int>;  // Softness and total.

  // What each first play wins, dealer's blackjacks included.
  struct Plays {
    double stand = 0;
    double hit = 0;
    double doubleDown = 0;
    double surrender = 0;
  };

  static Row RowOf(Cards hand) { return {hand.IsSoft(), hand.Total()}; }

  // These count a round with a dealer's blackjack as 0.
  double Stand(Cards hand, const Shoe& shoe);
  double Hit(Cards hand, const Shoe& shoe);
  double Double(Cards hand, const Shoe& shoe);
  double PlayOn(Cards hand, const Shoe& shoe);

  bool ImproveHitting();
  Plays FirstPlays(int first, int second);
  double SplitHand(int point, int drawn);
  double Split(int point);
  bool CanSurrender() const;
  BlackjackTrainerAction Choose(const Plays& plays, bool hits) const;

  BlackjackTrainerRules _rules;
  int _upCard;
  Shoe _shoe;  // Without the up card.
  Dealer _dealer;
  std::set<Row> _hitRows;
  std::map<std::pair<Cards, Cards>, double> _hitValues;  // By hand and cards dealt.
};

}  // namespace quenby::strategy
