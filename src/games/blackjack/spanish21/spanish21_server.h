// The rules and the money of the Spanish 21 table in its rule sets. Every request plays on until
// the player has to decide again, or to the end of the round, settling each bet as soon as it is
// decided. One that is not on offer is ignored.
#pragma once

#include <array>
#include <vector>

#include "engine/core/sequence.h"
#include "games/blackjack/shared/blackjack_settings.h"
#include "games/blackjack/shared/three_card_settlement.h"
#include "games/blackjack/spanish21/shoe_gauge.h"
#include "games/blackjack/spanish21/spanish21_hands.h"
#include "games/blackjack/spanish21/spanish21_records.h"
#include "table/rules/base_game_server_blackjack.h"

namespace quenby {

class Spanish21Server : public BaseGameServerBlackjack {
 public:
  // As it stands it is a table that shows nothing. Each call comes once the engine has played on,
  // so a table reads the stage, and the result of a round that is over, from the engine.
  class Client {
   public:
    virtual ~Client() = default;

    virtual Sequence AnimStartGame(Spanish21DealResponse) { return {}; }
    virtual Sequence AnimInsurrance(BlackjackInsurranceResponse) { return {}; }
    virtual Sequence AnimMove(Spanish21Move) { return {}; }
    virtual void OnDeckShuffle() {}
  };

  enum class Stage { Over, Insurrance, BetTheBust, Playing, ThreeCard };

  explicit Spanish21Server(Client& client) : _client(client) {}

  // They apply from the next deal on; a new variant or deck count brings a fresh shoe.
  void SetSettings(const BlackjackSettings& settings);
  const BlackjackSettings& GetSettings() const { return _settings; }
  BlackjackVariant GetVariant() const { return _settings.gameVariant; }

  // Whether a bet before the deal is taken under these rules.
  static bool IsBetOffered(Spanish21BetingPhase spot, const BlackjackSettings& settings);
  // Whether the rule set has the bet at all, whatever the settings say.
  static bool IsBetPlayedIn(Spanish21BetingPhase spot, BlackjackVariant variant);
  // Stakes of bets that the rule set does not offer are not taken.
  void RequestDeal(const Stakes& stakes);
  void RequestInsurranceBet(bool isBet);
  // Placed, or passed over with 0, once a round after the deal.
  void RequestBetTheBust(Decimal betMoney);
  // Caribbean 21 against an ace, settled against the dealer's hand. It stays open to more chips,
  // and to being taken back, with every decision of the round.
  void AddCaribbean21Insurance(Decimal chip);
  void WithdrawCaribbean21Insurance();
  void RequestAction(Spanish21Action action);
  // The Three Card variant's raise, which equals the ante, or its fold, which loses the ante.
  void RequestThreeCardDecision(bool isRaise);

  Stage GetStage() const { return _stage; }
  bool IsOffered(Spanish21Action action) const;
  const std::vector<Spanish21Action>& GetListAvailableAction() const { return _listAction; }
  bool CanInsureCaribbean21() const;

  int GetCurrentPot() const { return _currentPot; }
  // The hands dealt this round, in the order of play.
  std::vector<int> GetListPlayingPot() const;
  const CardIds& GetListUserCard(int pot) const { return _pots[pot].cards; }
  BlackjackHandRank RankOf(int pot) const;
  const CardIds& GetListDealerCard() const { return _listDealerCard; }
  // What a double, a double up or a paid split of the current hand costs now.
  Decimal GetCurrentPotBetMoney() const { return _pots[_currentPot].betMoney; }
  Decimal GetInsurranceMoney() const;
  bool IsThisPotDoubled(int pot) const;
  int GetRedoubleCount(int pot) const { return _pots[pot].redoubleCount; }
  const ShoeGauge& GetShoeGauge() const { return _gauge; }
  const Spanish21DealSideBets& GetDealSideBets() const { return _dealSideBets; }
  const Spanish21Result& GetResult() const { return _result; }
  const ThreeCardBlackjackShowdown& GetThreeCardShowdown() const { return _threeCardShowdown; }

  // A shoe is due when its cut card has come out, or whenever the rule set wants a fresh one. The
  // next deal replaces it anyway; the table may do it sooner, to show it.
  bool IsShuffleDue() const;
  void ShuffleIfDue();

  // Hand values under the rule set in play.
  BlackjackHandRank CalculateRank(const CardIds& listCard, bool isSplitCard, int pot) const;

 private:
  struct Pot {
    CardIds cards;
    Decimal betMoney;  // What the hand plays for, the house's free stakes included.
    bool isPlaying = false;
    bool isDoubled = false;
    bool isFreeDoubled = false;
    bool isFreeSplit = false;
    bool isDoubledUp = false;
    bool isSurrendered = false;
    bool isSecondChance = false;
    bool isHit = false;
    int redoubleCount = 0;
  };

  Pot& Current() { return _pots[_currentPot]; }
  const Pot& Current() const { return _pots[_currentPot]; }
  int UpCard() const { return _listDealerCard.front(); }

  // The shoe
  void GenerateCard();
  int DrawCard();
  int DrawPush22Card() override;
  CardIds BuildShoe() const;

  // The opening
  Stakes OfferedStakes(const Stakes& stakes) const;
  void DealSwitchHands();
  void SettleDealSideBets(Spanish21DealSideBets& sideBets);
  void PlayOpening();
  // The player's naturals and the dealer's look, which may end the round before play.
  void CheckOpening();
  std::vector<CardIds> CalculateDealerBurn20();
  // Whether Bet the Bust is asked now.
  bool OfferBetTheBust();
  void StartPlay();

  // The player's turn
  void RequestHit();
  void RequestStand();
  void RequestDouble(bool isFree);
  void RequestSplit(bool isFree);
  void RequestSurrender();
  void RequestDoubleUp();
  void RequestSwitch();
  bool IsFinished(int pot) const;
  bool MarkSecondChance(int pot);
  // Goes on to the next hand that has something to decide, or ends the round.
  void FinishPot();
  void EnterPot(int pot);
  std::vector<Spanish21Action> ListAvailableAction() const;
  std::vector<Spanish21Action> ListAfterDouble() const;
  void TellMove(Spanish21Move move);

  // The end
  void PlayDealer();
  BlackjackPotResult SettlePot(int pot);
  Decimal PayFor(const Pot& hand, BlackjackResult& compare, BlackjackPotResult& result);
  void Pay(int pot, Decimal returned);
  void EndGame();

  Client& _client;
  BlackjackSettings _settings;
  bool _isShoeStale = true;
  ShoeGauge _gauge;
  int _handCount = 0;

  Stage _stage = Stage::Over;
  std::vector<Spanish21Action> _listAction;
  std::array<Pot, SPANISH21_POT_COUNT> _pots;
  int _currentPot = 0;
  CardIds _listDealerCard;
  CardIds _dealtCards;  // The player's first cards, which Match the Dealer compares.
  BlackjackHandRank _dealerHand;
  bool _didSwitch = false;
  bool _didAct = false;
  bool _isBetTheBustOffered = false;
  Spanish21DealSideBets _dealSideBets;
  Spanish21Result _result;
  ThreeCardBlackjackShowdown _threeCardShowdown;
};

}  // namespace quenby
