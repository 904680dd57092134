// The rules and the money of the Horse Race: seven start cards set each horse's rate, and the
// whole race is drawn at the deal, before any bet, so the bets cannot change it.
#pragma once

#include "games/race/horse_race/horse_race_records.h"
#include "table/rules/base_game_server.h"

namespace quenby {

class HorseRaceServer : public BaseGameServer {
 public:
  // As it stands it is a table that shows nothing.
  class Client {
   public:
    virtual ~Client() = default;
    virtual void AnimStartGame(HorseRaceDeal) {}
    virtual void AnimEndGame(std::vector<HorseRaceResult>, CardSuit) {}
  };

  explicit HorseRaceServer(Client& client) : _client(client) {}

  // Begins the round and decides it. Ignored while a round is open.
  void RequestStartGame();
  // Debits the bets, once a round. Only the suits' spots count.
  void RequestBet(const Stakes& bets);
  // Settles the bets that RequestBet took, whatever the panel shows by now.
  void RequestResult();

  // The rate paid to one for a horse with this many start cards.
  static int GetPayoutOfCount(int count);
  int GetPayoutOfSuit(CardSuit suit) const;
  CardSuit GetWinningSuit() const { return _currentWinningSuit; }

 private:
  CardIds DealStartCards();
  CardIds DrawRace();

  Client& _client;
  std::map<CardSuit, int> _countCardSuitStartGame;
  CardSuit _currentWinningSuit = CardSuit::Clubs;
  bool _tookBets = false;
};

}  // namespace quenby
