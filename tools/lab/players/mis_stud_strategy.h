// The best play of Mississippi Stud's Standard and Big Raise, worked out over every card still to
// come, for the lab's player and for checking the tables' returns.
#pragma once

#include <vector>

#include "games/stud_dealer/mississippi_stud/mis_stud_records.h"
#include "games/stud_dealer/mississippi_stud/mis_stud_server.h"
#include "lab/players/lone_hand_odds.h"

namespace quenby::lab {

// The best raise (0 folds) and its expected net in antes, with `committed` antes already laid
// and `mean` the factor expected on whatever is raised now and after.
struct Choice {
  int raise;
  double net;
};

inline Choice LastStreet(double mean, int committed) {
  Choice best{0, -static_cast<double>(committed)};
  for (int raise = 1; raise <= MisStudServer::MAX_STREET_RAISE; ++raise) {
    const double net = mean * (committed + raise);
    if (net > best.net) best = {raise, net};
  }
  return best;
}

// Standard with three cards seen: the mean factor after each fourth card is worked out once
// and serves every raise.
inline std::vector<double> FourthCardMeans(CardIds three) {
  std::vector<double> means;
  const CardIds unseen = Unseen(three);
  three.push_back(0);
  for (const int id : unseen) {
    three.back() = id;
    means.push_back(MeanFactor(MIS_STUD_PAYS, three));
  }
  return means;
}

inline Choice ThirdStreet(const std::vector<double>& means, int committed) {
  Choice best{0, -static_cast<double>(committed)};
  for (int raise = 1; raise <= MisStudServer::MAX_STREET_RAISE; ++raise) {
    double total = 0;
    for (const double mean : means) total += LastStreet(mean, committed + raise).net;
    const double net = total / static_cast<double>(means.size());
    if (net > best.net) best = {raise, net};
  }
  return best;
}

inline Choice SecondStreet(CardIds two) {
  std::vector<std::vector<double>> thirdCards;
  const CardIds unseen = Unseen(two);
  two.push_back(0);
  for (const int id : unseen) {
    two.back() = id;
    thirdCards.push_back(FourthCardMeans(two));
  }
  Choice best{0, -1};
  for (int raise = 1; raise <= MisStudServer::MAX_STREET_RAISE; ++raise) {
    double total = 0;
    for (const std::vector<double>& means : thirdCards) total += ThirdStreet(means, 1 + raise).net;
    const double net = total / static_cast<double>(thirdCards.size());
    if (net > best.net) best = {raise, net};
  }
  return best;
}

// Big Raise: one raise with three cards seen, on the mean factor over every two to come.
inline Choice BigRaise(const CardIds& three) {
  const double mean = MeanFactor(BIG_RAISE_PAYS, three);
  Choice best{0, -1};
  for (int raise = 1; raise <= MisStudServer::MAX_BIG_RAISE; ++raise) {
    if (mean * (1 + raise) > best.net) best = {raise, mean * (1 + raise)};
  }
  return best;
}

}  // namespace quenby::lab
