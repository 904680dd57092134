// The rules and the money of classic Blackjack. Every request plays on until the player has to
// decide again, or to the end of the round, before it answers. One that is not on offer is ignored.
#pragma once

#include <array>
#include <vector>

#include "engine/core/sequence.h"
#include "games/blackjack/classic/blackjack_spots.h"
#include "games/blackjack/shared/blackjack_settings.h"
#include "table/rules/base_game_server_blackjack.h"

namespace quenby {

class BlackjackServer : public BaseGameServerBlackjack {
 public:
  // As it stands it is a table that shows nothing.
  class Client {
   public:
    virtual ~Client() = default;

    virtual Sequence AnimStartGame(BlackjackDealCardResponse) { return {}; }
    virtual void OnInsurranceBetResponse(BlackjackInsurranceResponse) {}
    virtual Sequence AnimHit(BlackjackHitResponse) { return {}; }
    virtual Sequence AnimDouble(BlackjackHitResponse) { return {}; }
    virtual Sequence AnimSplit(BlackjackSplitResponse) { return {}; }
    virtual Sequence AnimStand() { return {}; }
    virtual Sequence AnimSurrender() { return {}; }
    virtual void OnDeckShuffle() {}
  };

  enum class Stage { Over, Insurrance, Playing };

  struct SideBetResults {
    BlackjackMatchDealerResult matchDealerUp;
    Blackjack213Result sideBet213;
    BlackjackAnyPairResult anyPair;
    BlackjackHot3Result hot3;
    // Settled as the round ends, since it would give the hole card away.
    BlackjackMatchDealerResult matchDealerDown;
  };

  explicit BlackjackServer(Client& client) : _client(client) {}

  // They apply from the next card on.
  void SetSettings(const BlackjackSettings& settings);
  const BlackjackSettings& GetSettings() const { return _settings; }

  void RequestDeal(const Stakes& stakes);
  void RequestInsurranceBet(bool isBet);
  // Double is also the redouble.
  void RequestAction(BlackjackAction action);

  Stage GetStage() const { return _stage; }
  // Empty unless the stage is Playing.
  const std::vector<BlackjackAction>& GetListAvailableAction() const { return _listAction; }
  bool IsOffered(BlackjackAction action) const;

  BlackjackPot GetCurrentPot() const { return _currentPot; }
  std::vector<BlackjackPot> GetListPlayingPot() const;
  const CardIds& GetListUserCard(BlackjackPot pot) const { return HandAt(pot).cards; }
  int GetDealerUpCard() const { return _listDealerCard.front(); }
  // Of the dealer's first two cards.
  BlackjackHandRank GetDealerRank() const;
  // With its doubles: what a double or a split costs now.
  Decimal GetCurrentPotBetMoney() const { return GetPotBetMoney(_currentPot); }
  Decimal GetInsurranceMoney() const { return GetPotBetMoney(BlackjackPot::MAIN) / 2; }
  int GetDoubleCount() const { return HandAt(_currentPot).doubleCount; }

  const SideBetResults& GetSideBetResults() const { return _sideBets; }
  // Of a round that is over, unless it was surrendered.
  const BlackjackResultResponse& GetResult() const { return _result; }

 protected:
  // Called once the four cards are dealt.
  virtual void SettleSideBets();
  // For a hand that has not been doubled yet.
  virtual bool CanDouble() const;
  // Whether the double that was just made leaves the hand nothing to decide.
  virtual bool EndsWithDouble() const;
  // Whether the table hears of a new shoe made at the cut.
  virtual bool TellsOfANewShoe() const { return true; }

 private:
  struct Hand {
    CardIds cards;
    int doubleCount = 0;
  };

  Hand& HandAt(BlackjackPot pot) { return _hands[static_cast<int>(pot)]; }
  const Hand& HandAt(BlackjackPot pot) const { return _hands[static_cast<int>(pot)]; }
  BlackjackHandRank RankAt(BlackjackPot pot) const;
  Decimal GetPotBetMoney(BlackjackPot pot) const;
  bool CheckCanSplit() const;
  bool CanRedouble() const { return GetDoubleCount() <= _settings.redoubleCount; }

  void RequestHit();
  void RequestStand();
  void RequestDouble();
  void RequestSplit();
  void RequestSurrender();

  int DrawCard();
  bool IsShoeDue() const;
  BlackjackHitResponse DrawToCurrentPot();

  void OfferDecision();
  void FinishHand();
  void DrawDealerCards();
  void Showdown();
  void DecideJackpots();
  void SettleHands();
  void FinishRound();

  Client& _client;
  BlackjackSettings _settings;
  Stage _stage = Stage::Over;
  std::vector<BlackjackAction> _listAction;
  std::array<Hand, 3> _hands;
  BlackjackPot _currentPot = BlackjackPot::MAIN;
  CardIds _listDealerCard;
  SideBetResults _sideBets;
  BlackjackResultResponse _result;
};

}  // namespace quenby
