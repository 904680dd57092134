// The rules and the money of Pai Gow Poker. Every bet is staked at the deal; the four side bets
// judged on the dealt seven are settled there, the rest once the player has set his hand. A
// request that does not fit the moment is refused.
#pragma once

#include "engine/core/sequence.h"
#include "games/pai_gow/pai_gow_records.h"
#include "table/rules/base_game_server.h"

namespace quenby {

class PaiGowPokerServer : public BaseGameServer {
 public:
  // Each answer comes after the money has moved.
  class Client {
   public:
    virtual ~Client() = default;

    virtual Sequence AnimStartGame(PaiGowDeal) { return {}; }
    virtual Sequence AnimEndGame(PaiGowResult) { return {}; }
  };

  explicit PaiGowPokerServer(Client& client) : _client(client) {}

  void RequestStartGame(const Stakes& stakes, PaiGowOptions options);
  // The house way's setting of the player's cards from their arrangement now; nothing between
  // hands. Each of its moves trades two cards' places, so the hands then stand in the order that
  // playing the moves one by one leaves.
  std::optional<HouseWaySetting> RequestHouseWay();
  // The player's house way changed while he sets his hand: his tip and House Way follow it from
  // the seven as dealt; the dealer's hand stays as it was set. False between hands.
  bool OnHouseWayChange(PaiGowAiType way);
  // These two of the player's seven in front, the rest behind.
  bool RequestSet(const CardIds& front);
  // The player's seven in these places: two in front, five behind, in this order.
  bool RequestArrange(const CardIds& front, const CardIds& back);
  // Trades the places of two of the player's cards: across the hands, or within one to reorder it.
  bool RequestSwap(int card, int other);
  // Settles the hand as it is set; a foul is refused outside train mode.
  bool RequestEndGame();

  bool IsSetting() const { return _isSetting; }
  const PaiGowDeal& Deal() const { return _deal; }
  const PaiGowOptions& Options() const { return _options; }
  // The 12345 rule holds from the moment it is switched: a hand under way is settled by it.
  void Set12345SecondHighest(bool on) { _options.is12345SecondHighest = on; }
  // The house way that House Way and the tip set the player's cards by.
  PaiGowAiType UserWay() const { return _userWay; }
  const CardIds& UserFront() const { return _front; }
  const CardIds& UserBack() const { return _back; }
  // Hi-Lo with the tips on and unequal High Hand and Low Hand bets: this hand is set by the house
  // way, and train mode does not judge it.
  bool MustTakeHouseWay() const;
  // Whether the back does not lose to the front.
  static bool IsQualified(const CardIds& front, const CardIds& back);

 private:
  void SettleDealBets();
  // The hands compared, and the ante's outcome: 2 for a win, 0 for a push, -2 for a loss.
  std::pair<PaiGowResult, int> Judge(const CardIds& front, const CardIds& back) const;
  int MainTotal(PaiGowResult& result) const;
  PaiGowResult Settle(const CardIds& front, const CardIds& back);
  PaiGowTrainVerdict JudgeTraining(const CardIds& front, const CardIds& back,
                                   Decimal winMoney) const;

  Client& _client;
  PaiGowOptions _options;
  PaiGowDeal _deal;
  CardIds _front;
  CardIds _back;
  PaiGowAiType _userWay = PaiGowAiType::Canterbury;
  bool _isSetting = false;
};

// The kind of seven that train mode counts, by the best five that the rule found.
PaiGowPokerHandType TrainCategory(const CardIds& seven, const CardHand& best);

}  // namespace quenby
