// The rules and the money of Criss Cross Poker: two antes, five community cards in a cross and the
// player's two. Each of three streets is bet or folded; the lines are paid by one table, not
// against a dealer. A request that does not fit the moment is ignored.
#pragma once

#include "engine/core/sequence.h"
#include "games/four_card/criss_cross_records.h"
#include "table/rules/base_game_server.h"
#include "table/rules/morvane_round.h"
#include "table/rules/stakes.h"

namespace quenby {

class CrissCrossPokerServer : public BaseGameServer {
 public:
  // Each answer comes after the money has moved.
  class Client {
   public:
    virtual ~Client() = default;

    virtual Sequence AnimStartGame(CardIds /*community*/, CardIds /*user*/) { return {}; }
    virtual Sequence AnimBetStreet(CrissCrossPokerBettingPhase, int /*betCount*/,
                                   Decimal /*ante*/) {
      return {};
    }
    virtual Sequence AnimEndGame(CrissCrossShowdown) { return {}; }
    // The antes and the streets bet so far are lost; the bonus is settled all the same.
    virtual Sequence AnimFold(CrissCrossPokerFiveCardBonusResult) { return {}; }
  };

  // Across is C1 C3 C4, Down C0 C1 C2, each with the player's two cards.
  static constexpr int ACROSS_CARDS[] = {1, 3, 4};
  static constexpr int DOWN_CARDS[] = {0, 1, 2};
  static constexpr int MAX_BET_COUNT = 3;

  explicit CrissCrossPokerServer(Client& client) : _client(client) {}

  // The ante is laid on Across and on Down alike.
  void RequestStartGame(Stakes stakes);
  // Bets 1 to 3 antes on the street that is open; the last settles the hand.
  void RequestRaise(int betCount);
  void RequestFold();

  // Flop, Turn and River while Across, Down and Middle are open; Entry between hands.
  MorvaneRound GetCurrentRound() const { return _currentRound; }
  CrissCrossPokerBettingPhase GetStreet() const;

 private:
  void RequestEndGame();
  CrissCrossLine Line(const int (&community)[3]) const;
  void SettleLine(CrissCrossPokerBettingPhase spot, int rate);
  CrissCrossPokerFiveCardBonusResult GetResultFiveCardBonus();

  Client& _client;
  MorvaneRound _currentRound = MorvaneRound::Entry;
  CardIds _listCommunityCard;
  CardIds _listUserCard;
};

}  // namespace quenby
