/*
 * Plays Red Dog for the lab. A round stakes the ante, then answers the spread through
 * RequestConsecutiveCard, whose argument is the amount of the raise and is zero for none. The
 * amount comes from the raise7 strategy or from the plan's words, among which raise=N names its
 * own.
 */
#include "engine/core/decimal.h"
#include "games/simple/red_dog/red_dog_server.h"
#include "lab/player.h"
#include "lab/players/decisions.h"

namespace quenby::lab {
namespace {

using enum RedDogBettingPhase;

constexpr std::string_view RAISE_BY = "raise=";
// The narrowest spread that raise7 raises on: 7 raises, 6 does not.
constexpr int WIDE_SPREAD = 7;

class RedDogPlayer : public Player {
 public:
  explicit RedDogPlayer(const Plan& plan) : _stakes{{Ante, plan.Stake("ante")}}, _play(plan.play) {}

  void PlayRound() override {
    _server.RequestStartGame(_stakes);
    if (_play.size() == 1 && _play[0] == "raise7") {
      // A full ante on the spreads that pay even money and win most often.
      if (_server.GetCurrentRound() == 0) return;
      _server.RequestConsecutiveCard(_server.GetSpread() >= WIDE_SPREAD ? _server.GetAnte() : 0);
      return;
    }
    // A spread left undecided is played without a raise.
    FollowDecisions(_server, _play, [this](const std::string& decision) {
      // No word meets two of these tests: "raise=5" is not equal to "raise", and "noraise" does
      // not start with "raise=".
      if (decision == "raise") _server.RequestConsecutiveCard(_server.GetAnte());
      if (decision == "noraise" || decision == "fold") _server.RequestConsecutiveCard(0);
      if (decision.starts_with(RAISE_BY)) {
        // For "raise=2.5" the text parsed is "2.5". An empty result stops the plan with a
        // UsageError.
        const std::optional<Decimal> amount = Decimal::Parse(decision.substr(RAISE_BY.size()));
        if (!amount) throw UsageError(decision + " names no amount");
        _server.RequestConsecutiveCard(*amount);
      }
    });
  }

 private:
  Stakes _stakes;
  std::vector<std::string> _play;
  RedDogServer::Client _nobody;
  RedDogServer _server{_nobody};
};

const PlayerEntry ENTRY{{.scene = "RedDog",
                         .stakes = {"ante"},
                         .decisions = {"raise", "raise=N", "noraise", "raise7"},
                         .make = MakePlayer<RedDogPlayer>}};

}  // namespace
}  // namespace quenby::lab
