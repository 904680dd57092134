// Playing a hand from a list of decisions.
#pragma once

#include <string>
#include <vector>

#include "launch/launch.h"

namespace quenby::lab {

// Hands each decision to `request` until the hand ends. One that leaves the engine's
// GetCurrentRound() as it was is not on offer. With no decisions the hand is folded, and one that
// outlasts them checks where it can and otherwise folds.
template <class Server, class Request>
void FollowDecisions(const Server& server, const std::vector<std::string>& play, Request request) {
  const auto isTaken = [&](const std::string& decision) {
    const auto before = server.GetCurrentRound();
    request(decision);
    return server.GetCurrentRound() != before;
  };
  for (const std::string& decision : play) {
    if (!server.GetRound().IsOpen()) return;
    if (!isTaken(decision)) throw UsageError(decision + " is not on offer");
  }
  while (server.GetRound().IsOpen()) {
    if (!play.empty() && isTaken("check")) continue;
    if (!isTaken("fold")) throw UsageError("--play ends before the hand does");
  }
}

// For an engine whose decisions are bet, check and fold.
template <class Server>
void FollowDecisions(Server& server, const std::vector<std::string>& play) {
  FollowDecisions(server, play, [&](const std::string& decision) {
    if (decision == "bet") server.RequestBet();
    if (decision == "check") server.RequestCheck();
    if (decision == "fold") server.RequestFold();
  });
}

}  // namespace quenby::lab
