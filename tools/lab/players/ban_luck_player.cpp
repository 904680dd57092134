// Ban Luck, where the player banks. A seat's stake fixes its bet in place of the random factor.
// Decisions left when the round ends are passed over, and a banker's turn that outlasts the list
// hits below 16 and then reveals every seat.
#include "games/blackjack/ban_luck/ban_luck_server.h"
#include "lab/player.h"
#include "launch/launch.h"

namespace quenby::lab {
namespace {

const std::string SEAT_STAKES[] = {"seat0", "seat1", "seat2", "seat3", "seat4"};
const std::string REVEALS[] = {"reveal0", "reveal1", "reveal2", "reveal3", "reveal4"};

class BanLuckPlayer : public Player {
 public:
  explicit BanLuckPlayer(const Plan& plan) : _wager(plan.Stake("wager")), _play(plan.play) {
    for (int seat = 0; seat < BAN_LUCK_MAX_COM; ++seat) {
      const Decimal bet = plan.Stake(SEAT_STAKES[seat]);
      if (bet > 0) _seatBets[seat] = bet;
    }
  }

  void PlayRound() override {
    _server.RequestStartGame(_wager, _seatBets);
    for (const std::string& decision : _play) {
      if (!_server.IsBankerTurn()) return;
      if (!Take(decision)) throw UsageError(decision + " is not on offer");
    }
    while (_server.IsBankerTurn()) {
      _server.IsOffered(BanLuckAction::RevealAll) ? _server.RevealAll() : _server.RequestHit();
    }
  }

 private:
  bool Take(const std::string& decision) {
    using enum BanLuckAction;
    for (int seat = 0; seat < BAN_LUCK_MAX_COM; ++seat) {
      if (decision != REVEALS[seat]) continue;
      if (!_server.CanReveal(seat)) return false;
      _server.RequestReveal(seat);
      return true;
    }
    const std::map<std::string, BanLuckAction> actions{
        {"hit", Hit}, {"revealall", RevealAll}, {"escape", Escape}};
    const BanLuckAction action = actions.at(decision);
    if (!_server.IsOffered(action)) return false;
    if (action == Hit) _server.RequestHit();
    if (action == RevealAll) _server.RevealAll();
    if (action == Escape) _server.RequestEscape();
    return true;
  }

  Decimal _wager;
  BanLuckServer::SeatBets _seatBets;
  std::vector<std::string> _play;
  BanLuckServer::Client _nobody;
  BanLuckServer _server{_nobody};
};

const PlayerEntry BAN_LUCK{{.scene = "BanLuck",
                            .stakes = {"wager", "seat0", "seat1", "seat2", "seat3", "seat4"},
                            .decisions = {"hit", "reveal0", "reveal1", "reveal2", "reveal3",
                                          "reveal4", "revealall", "escape"},
                            .make = MakePlayer<BanLuckPlayer>}};

}  // namespace
}  // namespace quenby::lab
