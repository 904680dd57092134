// Plays hands against the computers with no views, and watches every step for what must hold at a
// poker table whatever anyone does.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/wallet/user_controller.h"
#include "engine/core/random.h"
#include "games/poker_players/omaha/omaha_server.h"
#include "games/poker_players/stud5/stud5_server.h"
#include "games/poker_players/texas_holdem/texas_holdem_server.h"
#include "lab/players/computer_poker_hand.h"

namespace quenby {

// Lets a test give a seat the chips that its case needs.
template <class Server>
class Rigged : public Server {
 public:
  using Server::Server;

  void SetMoneyLeft(int seat, Decimal money) { this->PlayerAt(seat).moneyLeft = money; }
  void SetCharacter(int seat, Stud5AiCharacterType type, int iq) {
    this->PlayerAt(seat).comCharacterInfo = std::make_shared<Stud5AiCharacter>(type, iq);
  }

  // Puts the seat's round where a case needs it, facing a raise, and hands him the turn.
  void RigTurn(int seat, Decimal bet, Decimal moneyLeft, Decimal currentRaise, Decimal lastRaise) {
    SetMoneyLeft(seat, moneyLeft);
    this->_listBetMoneyOfEachUserInRound[seat] = bet;
    this->_roundCurrentRaise = currentRaise;
    this->_roundLastRaise = lastRaise;
    this->_currentRoundAction = Stud5Action::RAISE;
    this->_currentTurnIndex = seat - 1;
    this->AwaitTurn();
    this->HandleNextTurn();
  }
};

class Watch {
 public:
  void Attach(const ComputerPokerServer& server) { _server = &server; }

  // At the start of every hand, once the first chips are in.
  void Begin();
  void Refilled(Decimal amount) { _refills += amount; }
  void Step(const std::string& where);
  void Offered(int seat, const Stud5Actions& actions);
  void Concluded();
  void Ended();

  int Hands() const { return _hands; }
  int Offers() const { return _offers; }

 private:
  struct Snapshot {
    std::map<int, Decimal> bets;
    std::vector<Stud5Player> players;
    Decimal currentRaise;
  };
  Snapshot Take() const;

  const ComputerPokerServer* _server = nullptr;
  Decimal _total;
  Decimal _refills;
  std::vector<Stud5Pot> _pots;
  std::vector<Decimal> _moneyBeforeAward;
  Snapshot _last;
  int _hands = 0;
  int _offers = 0;
};

// A listener that keeps every emoticon that the engine has a seat show.
template <class Client>
struct EmoticonsShown : Client {
  std::vector<std::pair<int, EmoticonType>> emoticons;
  void HandleOnEmoticon(int seat, EmoticonType type) override {
    emoticons.emplace_back(seat, type);
  }
};

// The listeners of both tables, which tell the watch of each step.
template <class Client>
class Watcher : public Client {
 public:
  explicit Watcher(Watch& watch) : _watch(watch) {}
  void HandleNextTurn(int seat, Stud5Actions actions, Decimal, Decimal, double) override {
    _watch.Offered(seat, actions);
  }
  void HandleActionResponse(int, Decimal, Decimal, Stud5Action) override { _watch.Step("action"); }
  void HandleConcludeRound(Stud5PotPlayer, Decimal, std::vector<int>) override {
    _watch.Concluded();
  }
  void HandleEndGame(std::vector<Stud5Pot>, bool) override { _watch.Ended(); }

 protected:
  Watch& _watch;
};

struct StudWatcher : Watcher<Stud5Server::Client> {
  using Watcher::Watcher;
  void HandleNextRound(std::map<int, int>, int, int) override { _watch.Step("deal"); }
};

struct HoldemWatcher : Watcher<TexasHoldemServer::Client> {
  using Watcher::Watcher;
  void AnimNextRound(CardIds, int) override { _watch.Step("street"); }
};

// Hold'em's watcher, which also sees that every hand shown down at Omaha, high and low, holds two
// of its player's hole cards and three of the board, and keeps the hand's results.
class OmahaWatcher : public HoldemWatcher {
 public:
  using HoldemWatcher::HoldemWatcher;
  void Attach(const OmahaPokerServer& server) { _omaha = &server; }

  void HandleStartGame(std::vector<Stud5Player> players, Decimal, int, int, int) override;
  void AnimShowdown(std::vector<Stud5Player> players, CardIds board) override;
  void HandleEndGame(std::vector<Stud5Pot> results, bool isAllFold) override {
    _results = results;
    HoldemWatcher::HandleEndGame(std::move(results), isAllFold);
  }

  const std::vector<Stud5Pot>& Results() const { return _results; }

 private:
  const OmahaPokerServer* _omaha = nullptr;
  std::vector<CardIds> _holes;
  std::vector<Stud5Pot> _results;
};

// A human who picks any offered action, and sometimes any amount, and now and then takes a refill.
void PlayRandomTurn(ComputerPokerServer& server, Watch& watch);

using Turns = std::vector<std::pair<int, Stud5Actions>>;

// Plays the hand out with `policy` deciding for every seat, noting each turn offered.
template <class Server>
void PlayEverySeat(Server& server, Turns& turns, const std::function<void(Server&, int)>& policy) {
  for (int step = 0; step < 20000 && server.GetAwaiting() != ComputerPokerServer::Awaiting::Nothing;
       ++step) {
    if (server.GetAwaiting() != ComputerPokerServer::Awaiting::Action) {
      server.Continue();
      continue;
    }
    const int seat = server.GetCurrentTurnIndex();
    turns.emplace_back(seat, server.GetOfferedActions());
    const int before = server.GetStepCount();
    policy(server, seat);
    ASSERT_NE(server.GetStepCount(), before) << "seat " << seat << " did not act";
  }
}

// Drives the hand to its end as the table would, with the human's turns taken by `human`.
void PlayHand(ComputerPokerServer& server, lab::WaitingTimer& timer,
              const std::function<void()>& human, const std::function<void()>& openCard = {});

}  // namespace quenby
