// Whole chips on the horses that the plan names; the cards decide the rest.
#include "games/race/horse_race/horse_race_server.h"
#include "lab/player.h"

namespace quenby::lab {
namespace {

const std::vector<std::string> HORSE_NAMES{"spades", "clubs", "diamonds", "hearts"};

class HorseRacePlayer : public Player {
 public:
  explicit HorseRacePlayer(const Plan& plan) {
    for (int suit = 0; suit < HORSE_COUNT; ++suit) {
      _bets.Set(SpotId(suit), plan.Stake(HORSE_NAMES[suit]));
    }
  }

  void PlayRound() override {
    _server.RequestStartGame();
    _server.RequestBet(_bets);
    _server.RequestResult();
  }

 private:
  Stakes _bets;
  HorseRaceServer::Client _nobody;
  HorseRaceServer _server{_nobody};
};

const PlayerEntry ENTRY{
    {.scene = "HorseRace", .stakes = HORSE_NAMES, .make = MakePlayer<HorseRacePlayer>}};

}  // namespace
}  // namespace quenby::lab
