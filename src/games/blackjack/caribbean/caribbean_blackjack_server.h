// The rules and the money of Caribbean Blackjack: two hands against one dealer from a fresh deck, a
// poker bet on the dealer's up card and the player's four that is settled at the deal, and splits
// into four pots. The engine looks under the dealer's ten, passes over a hand of 21, plays the
// dealer and settles every pot before it answers, so a table only shows what has happened.
#pragma once

#include <array>
#include <vector>

#include "engine/core/sequence.h"
#include "games/blackjack/caribbean/caribbean_blackjack_records.h"
#include "table/rules/base_game_server_poker.h"

namespace quenby {

class CaribbeanBlackjackServer : public BaseGameServerPoker {
 public:
  // As it stands it is a table that shows nothing.
  class Client {
   public:
    virtual ~Client() = default;

    virtual Sequence AnimStartGame(CaribbeanDeal) { return {}; }
    virtual Sequence AnimInsurrance(CaribbeanInsurrance) { return {}; }
    virtual Sequence AnimHit(CaribbeanCard) { return {}; }
    virtual Sequence AnimDouble(CaribbeanCard) { return {}; }
    virtual Sequence AnimSplit(CaribbeanSplit) { return {}; }
    // `pot` is the hand that was stood.
    virtual Sequence AnimStand(int) { return {}; }
  };

  enum class Stage { Over, Insurrance, Playing };

  explicit CaribbeanBlackjackServer(Client& client) : _client(client) {}

  // The stakes of both hands and of the poker bet. Refused, with nothing changed, while a round is
  // open or when the bankroll does not cover them.
  void RequestDeal(const Stakes& stakes);
  void RequestInsurranceBet(bool isBet);
  // One that is not on offer, or that the bankroll cannot cover, is ignored.
  void RequestAction(BlackjackAction action);

  Stage GetStage() const { return _stage; }
  int GetCurrentPot() const { return _currentPot; }
  // Empty unless the stage is Playing.
  const std::vector<BlackjackAction>& GetListAvailableAction() const { return _listAction; }
  bool IsOffered(BlackjackAction action) const;
  // What an action debits: the bet of the hand in play for a double or a split.
  Decimal GetCost(BlackjackAction action) const;
  // It covers the first hand only.
  Decimal GetInsurranceMoney() const { return GetPotBetMoney(1) / 2; }
  Decimal GetPotBetMoney(int pot) const;
  const CardIds& GetListUserCard(int pot) const { return _hands.at(pot); }
  const CardIds& GetListDealerCard() const { return _listDealerCard; }
  // The pots that hold cards, in the order of their numbers.
  std::vector<int> GetListPlayingPot() const;
  // Of a round that is over.
  const CaribbeanResult& GetResult() const { return _result; }

  // A split hand's ace and ten are a plain 21.
  static BlackjackHandRank CalculateRank(const CardIds& listCard, bool isSplitCard = false);
  // Two cards of one rank, in one of the two hands as dealt: a split hand splits no more.
  static bool CheckCanSplit(const CardIds& listCard, int pot);
  // Settles nothing: what the poker bet's five cards make.
  static CaribbeanPokerResult RankPokerHand(const CardIds& fiveCards);

 private:
  BlackjackHandRank RankAt(int pot) const {
    return CalculateRank(_hands[pot], IsCaribbeanSplitPot(pot));
  }
  bool CanDouble() const;

  // Every round is dealt from a fresh deck, which no round comes near the end of; one that ran dry
  // would be refilled with six.
  int DrawCard() { return GetCardFromList(6); }
  CaribbeanCard DrawToCurrentPot();
  CaribbeanPokerResult SettlePokerBet();
  void SettleInsurrance(CaribbeanInsurrance& insurrance);

  void RequestHit();
  void RequestStand();
  void RequestDouble();
  void RequestSplit();

  // After the deal or the insurance: the look under a ten, then the first decision.
  void OpenPlay();
  // Plays on from the pot in play, passing over a hand of 21, or ends the player's turn.
  void OfferDecision();
  // Leaves a finished hand for the next one.
  void FinishHand();
  void EndGame();

  Client& _client;
  Stage _stage = Stage::Over;
  std::vector<BlackjackAction> _listAction;
  std::array<CardIds, CARIBBEAN_LAST_POT + 1> _hands;
  CardIds _listDealerCard;
  int _currentPot = CARIBBEAN_FIRST_POT;
  // The split hand that is first handed to the player, which may double.
  int _splitDoublePot = 0;
  CaribbeanResult _result;
};

}  // namespace quenby
