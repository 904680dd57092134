#include "app/constants/game_setting.h"
#include "engine/core/store.h"
#include "games/poker_players/texas_holdem/texas_holdem_server.h"
#include "lab/failure.h"
#include "lab/player.h"
#include "lab/players/computer_poker_hand.h"

namespace quenby::lab {
namespace {

class TexasHoldemPlayer : public Player {
 public:
  explicit TexasHoldemPlayer(const Plan& plan)
      : _stake(plan.Stake("stake")),
        _play(plan.play),
        _playerCount(Store::GetInstance().GetInt("TexasHoldemPlayerCount", 7)),
        _aiLevel(Store::GetInstance().GetInt("TexasHoldemAiLevel", 0)),
        _maxRaise(Store::GetInstance().GetInt("TexasHoldemMaxRaise", 3)) {
    if (_stake <= 0) _stake = Store::GetInstance().GetInt("TexasHoldemStake", 14);
    HumanDecisions check(_play);
  }

  void PlayRound() override {
    HumanDecisions human(_play);
    if (!_server.RequestStartGame(_playerCount, _stake, TexasHoldemServer::NO_TURN_LIMIT,
                                  TexasHoldemAI::GetHandLevel(_aiLevel), _maxRaise)) {
      throw Failure("the bankroll does not cover the big blind");
    }
    PlayOut(_server, _timer, human);
  }

 private:
  Decimal _stake;
  std::vector<std::string> _play;
  int _playerCount;
  int _aiLevel;
  int _maxRaise;
  TexasHoldemServer::Client _nobody;
  WaitingTimer _timer;
  TexasHoldemServer _server{_nobody, _timer};
};

const PlayerEntry ENTRY{{.scene = "TexasHoldem",
                         .stakes = {"stake"},
                         .decisions = HumanDecisions::Names(),
                         .make = MakePlayer<TexasHoldemPlayer>}};

}  // namespace
}  // namespace quenby::lab
