/*
 * Plays Poker War for the lab. A round sends the plan's stakes to the server, then settles the
 * hand either by the trade5 strategy or by the plan's own words, which FollowDecisions passes to a
 * callback. The same server and stakes serve each round of a player.
 */
#include "games/simple/war/poker_war_server.h"
#include "lab/player.h"
#include "lab/players/decisions.h"

namespace quenby::lab {
namespace {

using enum PokerWarBettingPhase;

constexpr int TRADE_UP_TO = 5;
constexpr int RAISE_FROM = 11;  // the jack

class PokerWarPlayer : public Player {
 public:
  explicit PokerWarPlayer(const Plan& plan)
      : _stakes{{Ante, plan.Stake("ante")}, {PerfectMatch, plan.Stake("perfectmatch")}},
        _play(plan.play) {}

  void PlayRound() override {
    _server.RequestStartGame(_stakes);
    if (_play.size() == 1 && _play[0] == "trade5") {
      // Trades a low card, then raises on a court card or an ace and stands on the rest.
      if (_server.GetCurrentRound() == 0) return;
      if (_server.GetUserPoint() <= TRADE_UP_TO) _server.RequestTrade();
      // Points are read again here because a trade may have changed them: a 5 traded for a 12
      // raises, while a 6 is kept and stands.
      const bool isRaise = _server.GetUserPoint() >= RAISE_FROM;
      _server.RequestEndGame(isRaise ? PokerWarAction::Raise : PokerWarAction::Stand);
      return;
    }
    // A hand left undecided stands.
    FollowDecisions(_server, _play, [this](const std::string& decision) {
      if (decision == "trade") _server.RequestTrade();
      // Both words end the hand with the same action, as no separate fold is requested here.
      if (decision == "stand" || decision == "fold") _server.RequestEndGame(PokerWarAction::Stand);
      if (decision == "raise") _server.RequestEndGame(PokerWarAction::Raise);
    });
  }

 private:
  Stakes _stakes;
  std::vector<std::string> _play;
  PokerWarServer::Client _nobody;
  // Must stay below _nobody, since members are initialised in order of declaration and this one is
  // built from it.
  PokerWarServer _server{_nobody};
};

const PlayerEntry ENTRY{{.scene = "PokerWar",
                         .stakes = {"ante", "perfectmatch"},
                         .decisions = {"trade", "stand", "raise", "trade5"},
                         .make = MakePlayer<PokerWarPlayer>}};

}  // namespace
}  // namespace quenby::lab
