// The rules and the credits of Video Poker: one deal that several hands hold from, each drawing
// its own cards from one deck, which lasts from round to round until it runs out. The credits
// staked leave the bankroll at the deal, at the price of a credit, and those won come back when the
// last hand is paid: a round left before then loses its stake. A request that does not fit the
// moment is ignored.
#pragma once

#include <vector>

#include "cards/card_hand.h"
#include "cards/poker_hand_type.h"
#include "engine/core/sequence.h"
#include "table/rules/base_game_server.h"

namespace quenby {

struct VideoPokerHandResult {
  int payoutRate = 0;
  int winCredit = 0;
  CardHand hand;
  PokerHandType handType = PokerHandType::None;
};

class VideoPokerServer : public BaseGameServer {
 public:
  enum class Moment { Entry, Hold, Draw };

  class Client {
   public:
    virtual ~Client() = default;

    virtual Sequence AnimStartGame(CardIds) { return {}; }
  };

  static constexpr int HAND_CARDS = 5;

  explicit VideoPokerServer(Client& client) : _client(client) {}

  // Credits bought at a price in chips, or the bankroll at one chip a credit.
  void SetCredits(Decimal totalCredit, Decimal creditPrice);
  Decimal GetTotalCredit() const { return _totalCredit; }
  Decimal GetCreditPrice() const { return _creditPrice; }
  // 1 to 5 credits on 1, 3, 5 or 10 hands.
  static bool IsValidBet(int betCredit, int handCount);
  bool CanDeal(int betCredit, int handCount) const;

  void RequestStartGame(int betCredit, int handCount);
  // The positions of the dealt five that every hand keeps.
  void RequestHold(std::vector<int> listCardHoldIndex);
  // The next hand: the held cards in their places, new cards in the others.
  CardIds GetListCardOfHand();
  // Values and pays the hand just drawn. The last one ends the round.
  VideoPokerHandResult GetHandResult(const CardIds& listHandCard);

  Moment GetCurrentRound() const { return _moment; }
  const CardIds& GetListOriginCard() const { return _listOriginCard; }
  int GetHandCount() const { return _handCount; }
  int GetHandsDrawn() const { return _handsDrawn; }
  static VideoPokerHandResult RateHand(const CardIds& cards, int creditsPerHand);

 private:
  // Refills an empty deck with every card but those dealt so far and those of the hand being
  // drawn, also in the middle of a deal or a round.
  int DrawCard(const CardIds& handSoFar);

  Client& _client;
  Moment _moment = Moment::Entry;
  Decimal _creditPrice = 100;
  Decimal _totalCredit;
  CardIds _listOriginCard;
  std::vector<int> _listCardHoldIndex;
  int _handCount = 0;
  int _betCreditCount = 0;
  int _handsDrawn = 0;
  int _handsPaid = 0;
  int _creditsWon = 0;
};

}  // namespace quenby
