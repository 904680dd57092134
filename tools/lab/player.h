// Plays a rules engine with no views. Each table has one small player in players/, which maps the
// names of stakes and decisions to its engine's requests, and holds no rules and no pays:
//
//   const PlayerEntry ENTRY{{.scene = "Morvane",
//                            .stakes = {"ante", "bonus"},
//                            .decisions = {"bet", "check", "fold"},
//                            .make = MakePlayer<MorvanePlayer>}};
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/decimal.h"

namespace quenby::lab {

struct Plan {
  std::string scene;
  int variant = 0;
  // Stored options to write first. A whole number is stored as one, and true and false as 1 and 0.
  std::vector<std::pair<std::string, std::string>> settings;
  std::map<std::string, Decimal, std::less<>> stakes;
  // The decisions in order, or the name of one strategy.
  std::vector<std::string> play;

  // 0 for a stake that is left out.
  Decimal Stake(std::string_view name) const;
};

// Made once the plan's settings are stored. A plan that the engine cannot follow throws UsageError.
class Player {
 public:
  virtual ~Player() = default;

  // Stakes, decides and settles one whole round, without the jackpot bet.
  virtual void PlayRound() = 0;
};

template <class T>
std::unique_ptr<Player> MakePlayer(const Plan& plan) {
  return std::make_unique<T>(plan);
}

// Registers a player by being constructed.
struct PlayerEntry {
  struct Description {
    std::string scene;
    std::vector<std::string> stakes;
    std::vector<std::string> decisions;  // and strategies
    std::unique_ptr<Player> (*make)(const Plan&);
    int variants = 1;
  };

  PlayerEntry(Description description);
};

struct Odds {
  double mean;  // net chips a round
  double standardError;
  double roundsPerSecond;
};

// Both start from default settings in a store of their own, or else from those in `dataFolder`,
// which they leave as it is.

// The change of the bankroll over one round that draws `cards` in order.
Decimal PlayRound(const Plan& plan, std::vector<int> cards, const std::string& dataFolder = {});
Odds MeasureOdds(const Plan& plan, int64_t rounds, const std::string& dataFolder = {});

}  // namespace quenby::lab
