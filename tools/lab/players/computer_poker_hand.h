// Plays a hand at a table against computer players with no views. The table's waits pass at once,
// and the human follows a list of decisions, each at his next turn and the last one repeated:
//
//   fold      folds, or checks where folding is not on offer
//   check     checks, or folds when there is something to pay
//   call      calls, checks when nothing is owed, or goes all in when a call takes everything
//   bet=N     bets N, or raises to N when there is a bet to raise, or else calls
//   raise=N   raises the round's total to N, or bets N when nobody has, or else calls
//   allin     puts in every chip by whatever action is on offer, or else calls
//   show0     at stud, shows the first of the two starting cards (the default), show1 the second
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "games/poker_players/shared/computer_poker_server.h"
#include "lab/failure.h"
#include "lab/player.h"

namespace quenby::lab {

// The stake a table keeps in the store as a long, or as a plain number from before.
int64_t StoredStake(const char* key, int fallback);

// Holds the computer's or the human's timed call until it is asked for.
class WaitingTimer : public TurnTimer {
 public:
  void Start(double seconds, bool realtime, std::function<void()> call) override;
  void Stop() override { _call = nullptr; }

  bool IsRunning() const { return static_cast<bool>(_call); }
  double Seconds() const { return _seconds; }
  bool IsRealtime() const { return _realtime; }
  // Runs the held call; false when there is none.
  bool Fire();

 private:
  std::function<void()> _call;
  double _seconds = 0;
  bool _realtime = false;
};

class HumanDecisions {
 public:
  // Throws UsageError for a name it does not know.
  explicit HumanDecisions(const std::vector<std::string>& play);

  // The index, 0 or 1, of the starting card to show.
  int CardToShow() const { return _cardToShow; }
  // Takes the human's turn with the next decision.
  void Act(ComputerPokerServer& server);

  static const std::vector<std::string>& Names();

 private:
  struct Decision {
    std::string name;
    Decimal amount;
  };

  std::vector<Decision> _decisions;
  size_t _next = 0;
  int _cardToShow = 0;
};

// Follows the engine until the hand ends: the table's calls back at once, the computers' moves as
// soon as they are decided, the human's by his decisions, and the card choice by `openCard`.
// Throws Failure for a hand that never ends.
void PlayOut(ComputerPokerServer& server, WaitingTimer& timer, HumanDecisions& human,
             const std::function<void()>& openCard = {});

}  // namespace quenby::lab

namespace quenby::lab {

// A lab player for a table against computer players. `Game` names its engine (`Server`), reads
// the table's stored options as it is made, and starts a hand with `Start(server, stake)`; its
// `DefaultStake()` serves when no stake is given. A game whose human picks a card to show gives
// `OpenCard(server, human)` too.
template <typename Game>
class ComputerPokerPlayer : public Player {
 public:
  explicit ComputerPokerPlayer(const Plan& plan)
      : _game(plan), _stake(plan.Stake("stake")), _play(plan.play) {
    if (_stake <= 0) _stake = Game::DefaultStake();
    HumanDecisions check(_play);
  }

  void PlayRound() override {
    HumanDecisions human(_play);
    if (!_game.Start(_server, _stake)) throw Failure(Game::REFUSED);
    if constexpr (requires { _game.OpenCard(_server, human); }) {
      PlayOut(_server, _timer, human, [&] { _game.OpenCard(_server, human); });
    } else {
      PlayOut(_server, _timer, human);
    }
  }

 private:
  Game _game;
  Decimal _stake;
  std::vector<std::string> _play;
  typename Game::Server::Client _nobody;
  WaitingTimer _timer;
  typename Game::Server _server{_nobody, _timer};
};

}  // namespace quenby::lab
