#include "app/constants/game_setting.h"
#include "engine/core/store.h"
#include "games/poker_players/stud5/stud5_server.h"
#include "lab/failure.h"
#include "lab/player.h"
#include "lab/players/computer_poker_hand.h"

namespace quenby::lab {
namespace {

class Stud5Player : public Player {
 public:
  explicit Stud5Player(const Plan& plan)
      : _stake(plan.Stake("stake")),
        _variant(static_cast<Stud5Variants>(plan.variant)),
        _play(plan.play),
        _playerCount(
            Store::GetInstance().GetInt("Stud5PlayerCount", GameSetting::STUD5_DEFAULT_PLAYER)) {
    if (_stake <= 0)
      _stake = Store::GetInstance().GetInt("Stud5Stake", GameSetting::STUD5_DEFAULT_STAKE);
    HumanDecisions check(_play);
  }

  void PlayRound() override {
    HumanDecisions human(_play);
    if (!_server.RequestStartGame(_playerCount, _stake, GameSetting::STUD5_DEFAULT_TURN_DURATION,
                                  _variant)) {
      throw Failure("the bankroll does not cover the ante");
    }
    PlayOut(_server, _timer, human, [&] {
      _server.RequestOpenCard(_server.GetPlayer(0).hand.GetCardAtIndex(human.CardToShow()).ID());
    });
  }

 private:
  Decimal _stake;
  Stud5Variants _variant;
  std::vector<std::string> _play;
  int _playerCount;
  Stud5Server::Client _nobody;
  WaitingTimer _timer;
  Stud5Server _server{_nobody, _timer};
};

const PlayerEntry ENTRY{{.scene = "Stud5",
                         .stakes = {"stake"},
                         .decisions = HumanDecisions::Names(),
                         .make = MakePlayer<Stud5Player>,
                         .variants = 2}};

}  // namespace
}  // namespace quenby::lab
