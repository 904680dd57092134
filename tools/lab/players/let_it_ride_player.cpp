/*
 * Plays a round of Let It Ride from a plan: the constructor sets stakes and pay tables, PlayRound
 * starts the game, and each later step either withdraws a spot or lets it ride. The steps come
 * from the plan's words or, for a lone best, from PlayBest, which weighs the cards shown so far
 * with MeanFactor.
 */
#include "games/stud_dealer/let_it_ride/let_it_ride_server.h"
#include "lab/player.h"
#include "lab/players/decisions.h"
#include "lab/players/lone_hand_odds.h"
#include "table/settings/shared_options.h"

namespace quenby::lab {
namespace {

using enum LetItRideBettingPhase;

// Lets a spot ride when the hand is worth more than it loses on average, over every card to come.
constexpr char BEST[] = "best";

class LetItRidePlayer : public Player {
 public:
  explicit LetItRidePlayer(const Plan& plan)
      : _stakes{{Spot1, plan.Stake("bet")},
                {ThreeCardBonus, plan.Stake("threecard")},
                {FiveCardBonus, plan.Stake("fivecard")},
                {SixCardBonus, plan.Stake("sixcard")}},
        _play(plan.play) {
    _server.SetThreeCardPays(SharedOptions::ThreeCardPays().Chosen());
    _server.SetSixCardPays(SharedOptions::SixCardPays().Chosen());
  }

  void PlayRound() override {
    _server.HandleStartGame(_stakes);
    if (_play.size() == 1 && _play[0] == BEST) return PlayBest();
    FollowDecisions(_server, _play, [this](const std::string& decision) {
      if (decision == "pull") _server.RequestWithdraw();
      if (decision == "ride") _server.RequestRide();
      // A hand that outlasts its decisions takes its spots back.
      if (decision == "fold") _server.RequestWithdraw();
    });
  }

 private:
  void PlayBest() {
    while (_server.GetRound().IsOpen()) {
      // The phase's number doubles as the count of cards to look at, so the enum's values matter
      // here. Cutting the list keeps cards still to come out of the choice.
      const int shown = _server.GetCurrentRound();
      const CardIds cards(_server.GetCards().begin(), _server.GetCards().begin() + shown);
      // A losing hand counts as -1, so the sign of the mean tells whether riding gains; a mean of
      // exactly 0 withdraws. From a 52-card deck, three cards shown are averaged over 1176 pairs
      // and four over 48 cards.
      MeanFactor(LET_IT_RIDE_PAYS, cards) > 0 ? _server.RequestRide() : _server.RequestWithdraw();
    }
  }

  Stakes _stakes;
  std::vector<std::string> _play;
  LetItRideServer::Client _nobody;
  LetItRideServer _server{_nobody};
};

const PlayerEntry ENTRY{{.scene = "LetItRide",
                         .stakes = {"bet", "threecard", "fivecard", "sixcard"},
                         .decisions = {"pull", "ride", BEST},
                         .make = MakePlayer<LetItRidePlayer>}};

}  // namespace
}  // namespace quenby::lab
