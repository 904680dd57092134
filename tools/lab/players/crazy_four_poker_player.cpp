/*
 * Plays Crazy Four Poker rounds with fixed stakes, passing the listed decisions through
 * FollowDecisions to the engine. A decision counts as taken only if it changes the engine's
 * current round.
 */
#include "games/four_card/crazy_four_pay_tables.h"
#include "games/four_card/crazy_four_poker_server.h"
#include "lab/player.h"
#include "lab/players/decisions.h"
#include "table/settings/shared_options.h"

namespace quenby::lab {
namespace {

using enum CrazyFourBettingPhase;

class CrazyFourPokerPlayer : public Player {
 public:
  explicit CrazyFourPokerPlayer(const Plan& plan)
      : _stakes{{Ante, plan.Stake("ante")},
                {QueenUp, plan.Stake("queenup")},
                {SixCard, plan.Stake("sixcard")}},
        _play(plan.play) {
    // Both pay tables are read from the options once, when the player is made, so an option
    // changed later does not reach this player's rounds.
    _server.SetQueenUpPays(CrazyFourOptions::QueenUpPays().Chosen());
    _server.SetSixCardPays(SharedOptions::SixCardPays().Chosen());
  }

  void PlayRound() override {
    _server.RequestStartGame(_stakes);
    FollowDecisions(_server, _play, [this](const std::string& decision) {
      if (decision == "play1") _server.RequestRaise(1);
      if (decision == "play3") _server.RequestRaise(3);
      // This also ends a hand that outlasts the list: FollowDecisions tries check first, which
      // does nothing here, and then fold.
      if (decision == "fold") _server.RequestFold();
    });
  }

 private:
  Stakes _stakes;
  std::vector<std::string> _play;
  CrazyFourPokerServer::Client _nobody;
  CrazyFourPokerServer _server{_nobody};
};

const PlayerEntry ENTRY{{.scene = "CrazyFourPoker",
                         .stakes = {"ante", "queenup", "sixcard"},
                         .decisions = {"play1", "play3", "fold"},
                         .make = MakePlayer<CrazyFourPokerPlayer>}};

}  // namespace
}  // namespace quenby::lab
