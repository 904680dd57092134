// The rules of Texas Hold'em against computer players: a button that moves a seat a hand, blinds
// of one and two stakes, four streets on a board drawn at the start, a cap on raises before the
// river, and pots split among equal hands.
#pragma once

#include <map>

#include "games/poker_players/shared/computer_poker_server.h"
#include "games/poker_players/texas_holdem/texas_holdem_ai.h"

namespace quenby {

class TexasHoldemServer : public ComputerPokerServer {
 public:
  static constexpr int MAX_PLAYER = 7;
  // A turn time that never runs out in practice.
  static constexpr double NO_TURN_LIMIT = 99999;

  class Client : public ComputerPokerServer::Listener {
   public:
    virtual void HandleStartGame(std::vector<Stud5Player> /*listPlayers*/, Decimal /*stake*/,
                                 int /*sbSeat*/, int /*bbSeat*/, int /*dealerSeat*/) {}
    // The new street's cards, then the turn loop.
    virtual void AnimNextRound(CardIds /*listCards*/, int /*myHandRank*/) {}
    // A street of the run-out, when nobody can bet any more.
    virtual void AnimDealCard(CardIds /*listCards*/) {}
    virtual void AnimShowdown(std::vector<Stud5Player> /*listPlayers*/,
                              CardIds /*listCommunityCard*/) {}
    virtual void OnRequestGetMoneyAfterWatchAds() {}
  };

  TexasHoldemServer(Client& client, TurnTimer& timer)
      : ComputerPokerServer(client, timer), _client(client) {}

  // False, with nothing changed, while a hand is open or when the bankroll cannot cover a big
  // blind.
  bool RequestStartGame(int playerCount, Decimal stake, double turnDuration, int aiLevel,
                        int maxRaise) {
    _aiLevel = aiLevel;
    return StartHand(playerCount, stake, turnDuration, maxRaise);
  }
  void RequestNextRound() override;
  // What RequestGetMoneyAfterWatchAds credits for that stake.
  static Decimal AdvertReward(int targetStake);
  void RequestGetMoneyAfterWatchAds(int targetStake);
  void SetSpeed(double newSpeed) { _currentSpeed = newSpeed; }

  TexasHoldemRound GetCurrentRound() const { return _round; }
  int GetHoleCardCount() const { return HoleCardCount(); }
  int GetDealerSeat() const { return _currentDealerPosition; }
  int GetSmallBlindSeat() const { return _currentSB; }
  int GetBigBlindSeat() const { return _currentBB; }

 protected:
  // How many stakes a computer keeps at least, the range [low, high) of a fresh stack, and
  // whether the fractions that split pots leave are dropped before the hand.
  struct ComputerStacks {
    int least;
    int low;
    int high;
    bool wholeUnits = false;
  };

  // A hand on this board, with what another game changes of hold'em through the hooks below.
  bool StartHand(int playerCount, Decimal stake, double turnDuration, int maxRaise);
  virtual int HoleCardCount() const { return 2; }
  // The first button goes to the seat after one drawn below this, or to the first seat after a
  // draw of -1: hold'em's draw reaches the last seat too, which gives seat 0 two chances.
  virtual int FirstDealerDrawTop(int playerCount) const { return playerCount; }
  virtual ComputerStacks GetComputerStacks() const { return {100, 200, 500}; }
  virtual std::vector<Stud5AiCharacter> DrawCharacters(int playerCount) const {
    return TexasHoldemAI::GetRandomCharacter(playerCount, _aiLevel);
  }
  // The best hand of the seat's hole cards with the first `boardCount` cards of the board.
  virtual CardHand BestHand(int seat, int boardCount) const;
  // Replaces the seat's hole cards by the best hand he shows down.
  virtual void RankShowdownHand(int seat) { PlayerAt(seat).hand = BestHand(seat, 5); }
  const CardIds& GetCommunityCards() const { return _listCommunityCards; }
  double GetSpeed() const { return _currentSpeed; }
  // Values every hand still in and then shows them down; a game that values them over frames
  // shows them itself once they are valued.
  virtual void HandleShowDown();
  void ShowDown();
  // Opens a betting street on the first `boardCount` cards of the board, with the human's hand
  // on them named; a game that values it over frames sends the street itself once it is valued.
  virtual void AnnounceStreet(int boardCount) {
    SendStreet(BestHand(HUMAN, boardCount).HandRank());
  }
  void SendStreet(int myHandRank);

  bool RoundAllowsRaise() const override;
  bool RoundAllowsBet() const override { return _round != TexasHoldemRound::PRE_FLOP; }
  void AdjustPossibleActions(int seat, Stud5Actions& actions) const override;
  int RoundFirstTurnIndex() const override;
  ComputerMove DecideComputerMove(int seat) override;
  void ContinueRunOut() override;

 private:
  CardIds StreetCards(TexasHoldemRound round) const;
  void Advance() {
    _round = static_cast<TexasHoldemRound>(std::min(4, static_cast<int>(_round) + 1));
  }

  Client& _client;
  int _currentDealerPosition = -2;  // not drawn yet
  int _currentSB = 0;
  int _currentBB = 0;
  int _maxRaise = 0;
  int _aiLevel = 0;
  double _currentSpeed = 1;
  CardIds _listCommunityCards;
  TexasHoldemRound _round = TexasHoldemRound::PRE_FLOP;
};

}  // namespace quenby
