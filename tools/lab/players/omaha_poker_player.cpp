#include "app/store/player_pref_key.h"
#include "engine/core/store.h"
#include "games/poker_players/omaha/omaha_server.h"
#include "lab/failure.h"
#include "lab/player.h"
#include "lab/players/computer_poker_hand.h"

namespace quenby::lab {
namespace {

class OmahaPokerPlayer : public Player {
 public:
  explicit OmahaPokerPlayer(const Plan& plan)
      : _stake(plan.Stake("stake")),
        _play(plan.play),
        _playerCount(Store::GetInstance().GetInt(PlayerPrefKey::OmahaPokerPlayerCount, 7)),
        _highLow(Store::GetInstance().GetInt(PlayerPrefKey::OmahaHighLowMode, 1) != 0),
        _potLimit(Store::GetInstance().GetInt(PlayerPrefKey::OmahaPotLimitMode, 1) != 0),
        _maxRaise(Store::GetInstance().GetInt(PlayerPrefKey::OmahaPokerMaxRaise, 3)) {
    if (_stake <= 0) _stake = Store::GetInstance().GetInt(PlayerPrefKey::OmahaPokerStake, 14);
    HumanDecisions check(_play);
  }

  void PlayRound() override {
    HumanDecisions human(_play);
    if (!_server.RequestStartGame(_playerCount, _stake, TexasHoldemServer::NO_TURN_LIMIT, _potLimit,
                                  _highLow, _maxRaise)) {
      throw Failure("the bankroll does not cover the big blind");
    }
    PlayOut(_server, _timer, human);
  }

 private:
  Decimal _stake;
  std::vector<std::string> _play;
  int _playerCount;
  bool _highLow;
  bool _potLimit;
  int _maxRaise;
  TexasHoldemServer::Client _nobody;
  WaitingTimer _timer;
  OmahaPokerServer _server{_nobody, _timer};
};

const PlayerEntry ENTRY{{.scene = "OmahaPoker",
                         .stakes = {"stake"},
                         .decisions = HumanDecisions::Names(),
                         .make = MakePlayer<OmahaPokerPlayer>}};

}  // namespace
}  // namespace quenby::lab
