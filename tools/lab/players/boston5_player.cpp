/*
 * Plays Boston5 rounds from a plan whose stakes are checked once, when the player is made. Each
 * round starts a hand, then either places the second wager at once or leaves the listed decisions
 * to FollowDecisions.
 */
#include "games/three_card/boston5/boston5_server.h"
#include "lab/player.h"
#include "lab/players/decisions.h"

namespace quenby::lab {
namespace {

class Boston5Player : public Player {
 public:
  explicit Boston5Player(const Plan& plan)
      : _ante(plan.Stake("ante")), _betBonus(plan.Stake("bonus") > 0), _play(plan.play) {
    // With an ante of 10, a bonus of 10 or 0 passes and 5 throws. The engine is told only whether
    // the bonus is on.
    if (_betBonus && plan.Stake("bonus") != _ante) {
      throw UsageError("bonus is equal to the ante or left out");
    }
  }

  void PlayRound() override {
    _server.RequestStartGame(_ante, _betBonus);
    // There is no fold: the second wager is the only way on.
    if (_play.empty()) return _server.RequestBet();
    // The check and fold that FollowDecisions tries after the list do nothing here, so a list that
    // ends before the hand does throws UsageError.
    FollowDecisions(_server, _play, [this](const std::string& decision) {
      if (decision == "raise") _server.RequestBet();
    });
  }

 private:
  Decimal _ante;
  bool _betBonus;
  std::vector<std::string> _play;
  Boston5Server::Client _nobody;
  Boston5Server _server{_nobody};
};

const PlayerEntry ENTRY{{.scene = "Boston5",
                         .stakes = {"ante", "bonus"},
                         .decisions = {"raise"},
                         .make = MakePlayer<Boston5Player>}};

}  // namespace
}  // namespace quenby::lab
