// `round` and `odds`: a rules engine with no views.
#include <cmath>

#include "engine/core/random.h"
#include "lab/arguments.h"
#include "lab/commands.h"
#include "lab/json.h"
#include "lab/player.h"

namespace quenby::lab {
namespace {

// Besides reading the options it seeds the shared generator, so it has to run before cards are
// drawn. Both commands call it within the argument list of the call that plays, which is evaluated
// before that call starts.
Plan ReadPlan(const Arguments& arguments) {
  Plan plan{.scene = arguments.Positional(0),
            .variant = static_cast<int>(ToInteger(arguments.Get("variant", "0"), 0, 99)),
            .settings = arguments.Pairs("set"),
            .play = Split(arguments.Get("play"), ',')};
  for (const auto& [name, amount] : arguments.Pairs("stake")) plan.stakes[name] = ToAmount(amount);
  Random::Seed(arguments.Seed());
  return plan;
}

// A seed that the lab drew itself is printed, so that the run can be replayed.
void AddDrawnSeed(const Arguments& arguments, Value::Map& answer) {
  if (!arguments.Has("seed")) answer.emplace_back("seed", static_cast<int64_t>(arguments.Seed()));
}

}  // namespace

int RoundCommand(const Words& words) {
  const Arguments arguments(words, 1, {"variant", "set", "stake", "cards", "play"});
  const auto cards = ToCardIds(Split(arguments.Get("cards"), ','));
  // The net goes out as the Decimal's own text, without a detour through a double.
  Value::Map answer{
      {"net", PlayRound(ReadPlan(arguments), cards, arguments.Get("data")).ToString()}};
  AddDrawnSeed(arguments, answer);
  PrintLine(answer);
  return 0;
}

int OddsCommand(const Words& words) {
  const Arguments arguments(words, 1, {"variant", "set", "stake", "play", "rounds"});
  // At least one round is required, so the mean is never taken over nothing.
  const int64_t rounds = ToInteger(arguments.Require("rounds"), 1, INT64_MAX);
  const Odds odds = MeasureOdds(ReadPlan(arguments), rounds, arguments.Get("data"));
  // The standard error tells how far to trust the mean: over many rounds, a mean of -0.02 with an
  // error of 0.005 puts the true value between about -0.03 and -0.01 with some 95% confidence.
  Value::Map answer{{"rounds", rounds},
                    {"mean", odds.mean},
                    {"stderr", odds.standardError},
                    {"rounds_per_s", std::round(odds.roundsPerSecond)}};
  AddDrawnSeed(arguments, answer);
  PrintLine(answer);
  return 0;
}

}  // namespace quenby::lab
