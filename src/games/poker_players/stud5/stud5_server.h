// The rules of Five Card Stud against computer players: an ante from everyone, five cards each with
// two on the table, the human's choice of which of his first two to show, four betting rounds that
// seat 0 always opens, and each pot whole to its best hand.
#pragma once

#include <map>

#include "games/poker_players/shared/computer_poker_server.h"

namespace quenby {

class Stud5Server : public ComputerPokerServer {
 public:
  static constexpr int LAST_ROUND_INDEX = 3;
  static constexpr int MAX_CARD = 5;

  class Client : public ComputerPokerServer::Listener {
   public:
    // The antes are in the pot; the table deals two cards each and lets the human choose.
    virtual void HandleStartGame(std::vector<Stud5Player> /*listPlayers*/, Decimal /*potMoney*/,
                                 Decimal /*stake*/) {}
    virtual void HandleRevealCard(int /*myCardOpenID*/) {}
    // One card for each seat still in, then the turn loop.
    virtual void HandleNextRound(std::map<int, int> /*listCard*/, int /*myHandRank*/,
                                 int /*roundCount*/) {}
    // A card of the run-out, when nobody can bet any more.
    virtual void HandleDealCard(std::map<int, int> /*listCard*/, int /*roundCount*/) {}
    virtual void HandleShowdown(std::vector<Stud5Player> /*listPlayers*/) {}
    virtual void OnRequestGetMoneyAfterWatchAds() {}
  };

  Stud5Server(Client& client, TurnTimer& timer)
      : ComputerPokerServer(client, timer), _client(client) {}

  // False, with nothing changed, while a hand is open or when the bankroll cannot cover the ante.
  bool RequestStartGame(int playerCount, Decimal stake, double turnDuration,
                        Stud5Variants gameVarriant);
  // Either of the human's first two cards; anything else shows the first.
  void RequestOpenCard(int cardID);
  void RequestNextRound() override;
  // What RequestGetMoneyAfterWatchAds credits for that stake.
  static Decimal AdvertReward(int targetStake);
  void RequestGetMoneyAfterWatchAds(int targetStake);

  int GetOpenedCard() const { return _openedCard; }

 protected:
  bool RoundAllowsRaise() const override;
  ComputerMove DecideComputerMove(int seat) override;
  std::vector<int> PotWinners(const Stud5Pot& pot) const override;
  void ContinueRunOut() override;

 private:
  std::map<int, int> CardsAt(int index) const;
  void HandleShowDown();

  Client& _client;
  Stud5Variants _currentGameVariants = Stud5Variants::ONE_DOWN_THREE_UP_ONE_DOWN;
  bool _didRevealCard = false;
  int _openedCard = -1;
  int _runOutRound = 0;
};

}  // namespace quenby
