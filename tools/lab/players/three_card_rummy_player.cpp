/*
 * Plays Three Card Rummy for the lab. A round places the stakes and then comes down to one
 * request, RequestRaise, with true to raise and false to fold. The answer comes from the raise20
 * strategy or from the plan's words.
 */
#include "games/three_card/three_card_rummy/three_card_rummy_server.h"
#include "lab/player.h"
#include "lab/players/decisions.h"
#include "table/settings/shared_options.h"

namespace quenby::lab {
namespace {

using enum ThreeCardRummyBettingPhase;

class ThreeCardRummyPlayer : public Player {
 public:
  explicit ThreeCardRummyPlayer(const Plan& plan)
      : _stakes{{Ante, plan.Stake("ante")},
                {PairPlus, plan.Stake("pairplus")},
                {Bonus, plan.Stake("bonus")},
                {SixCard, plan.Stake("sixcard")}},
        _play(plan.play) {
    // The six card pays are chosen once, before the first round, and stay for the player's
    // lifetime.
    _server.SetSixCardPays(SharedOptions::SixCardPays().Chosen());
  }

  void PlayRound() override {
    _server.RequestStartGame(_stakes);
    // Fewer points make the better hand, hence a test for at most. The limit is the dealer's
    // qualifying constant and not a number read from the word, and a hand exactly on it still
    // raises.
    if (_play.size() == 1 && _play[0] == "raise20") {
      // Raises wherever the dealer could fail to beat the hand.
      _server.RequestRaise(_server.GetPlayerPoints() <= RUMMY_DEALER_QUALIFIES);
      return;
    }
    FollowDecisions(_server, _play, [this](const std::string& decision) {
      if (decision == "raise") _server.RequestRaise(true);
      if (decision == "fold") _server.RequestRaise(false);
    });
  }

 private:
  Stakes _stakes;
  std::vector<std::string> _play;
  ThreeCardRummyServer::Client _nobody;
  ThreeCardRummyServer _server{_nobody};
};

const PlayerEntry ENTRY{{.scene = "ThreeCardRummy",
                         .stakes = {"ante", "pairplus", "bonus", "sixcard"},
                         .decisions = {"raise", "fold", "raise20"},
                         .make = MakePlayer<ThreeCardRummyPlayer>}};

}  // namespace
}  // namespace quenby::lab
