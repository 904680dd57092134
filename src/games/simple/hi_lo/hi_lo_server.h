// The rules and the money of Casino Hi-Lo: a card face up, then guess after guess whether the next
// is higher or lower, each right guess multiplying the running stake by the face-up card's
// multiplier, until a wrong guess loses it or Collect pays it out. One deck lasts the scene's life.
#pragma once

#include "engine/core/sequence.h"
#include "table/rules/base_game_server.h"

namespace quenby {

enum class HiLoBettingPhase { Ante };

class HiLoServer : public BaseGameServer {
 public:
  // Each answer comes after the money has moved.
  class Client {
   public:
    virtual ~Client() = default;

    // The burnt aces and kings, then the face-up card.
    virtual Sequence HandleStartGame(CardIds /*listFaceUpCard*/) { return {}; }
    // `listDealCard` ends with the deciding card, after the burnt cards of the face-up card's
    // point; when it is an ace or a king, `listDealCardAfterAK` ends with the new face-up card.
    virtual Sequence HandleWinBet(Decimal /*winMoney*/, CardIds /*listDealCard*/,
                                  CardIds /*listDealCardAfterAK*/, bool /*isHigh*/) {
      return {};
    }
    virtual Sequence HandleLoseGame(int /*faceDownCard*/, bool /*isHigh*/) { return {}; }
    virtual Sequence HandleCollect(Decimal /*currentBetMoney*/) { return {}; }
  };

  static constexpr int ACE = 1;
  static constexpr int KING = 13;

  explicit HiLoServer(Client& client) : _client(client) {}

  // Debits the ante and turns up a card that is neither an ace nor a king. Nothing happens with
  // nothing staked, a stake the bankroll cannot cover, or while a hand is open.
  void RequestDeal(Decimal money);
  // False while no hand is open.
  bool RequestHiLo(bool isReqHigh);
  // Pays the running stake, cut to whole chips. False before the first right guess.
  bool RequestCollect();

  // The multiplier of a right guess on a face-up card of `cardPoint` (2 to 12).
  static Decimal GetPayOutHigh(int cardPoint);
  static Decimal GetPayOutLow(int cardPoint);
  // The ace 1 to the king 13.
  static int GetCardPoint(int cardID) { return cardID / 4 + 1; }

  int GetFaceUpCard() const { return _faceUpCard; }
  // Exact: every multiplier is a decimal.
  Decimal GetRunningStake() const { return _runningStake; }
  int GetStreak() const { return _streak; }
  // Counts every guess and collect taken, so that each one changes it.
  int GetCurrentRound() const { return _requests; }

 private:
  // Draws until a card of another point than `pointToBeAvoided` that is, with `isDiscardAK`,
  // neither an ace nor a king. The burnt cards come first and the accepted one last.
  CardIds GetCardDeal(int pointToBeAvoided, bool isDiscardAK);

  Client& _client;
  Decimal _runningStake;
  int _faceUpCard = 0;
  int _streak = 0;
  int _requests = 0;
};

}  // namespace quenby
