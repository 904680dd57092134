// The Spanish 21 table in its rule sets: the betting plan, and the sequences that show what the
// engine has decided, from the deal to the clean-up.
#pragma once

#include <array>
#include <optional>

#include "app/widgets/rich_text_item.h"
#include "games/blackjack/shared/base_blackjack_scene.h"
#include "games/blackjack/shared/blackjack_bet_info_panel.h"
#include "games/blackjack/spanish21/spanish21_felt.h"
#include "games/blackjack/spanish21/spanish21_server.h"

namespace quenby {

class Spanish21SceneController : public BaseBlackjackScene, private Spanish21Server::Client {
 public:
  explicit Spanish21SceneController(Node node);

 private:
  // From the table cleared to the ante's buttons, and on to an automatic rebet.
  static constexpr double ENTRY_PAUSE = 0.25;

  BettingPlan GetBettingPlan() const override;
  void ApplyOptions() override;
  // Another number of decks or shuffle waits for the end of the hand, and the rest with it.
  bool HoldsOptions() const override;
  void OnSettingsClosed() override;
  bool OffersJackpot() const override;
  void RequestStartGame(const Stakes& stakes) override { _server.RequestDeal(stakes); }
  // Once the ante is in, the speed can be set while a side bet is asked, but not while its chips
  // are laid.
  void ShowPhase(SpotId spot, bool takesChips) override;
  // Notes in the log which side bet the player went into.
  void OnEnterSideBet(SpotId spot) override;

  Sequence AnimStartGame(Spanish21DealResponse response) override;
  Sequence AnimInsurrance(BlackjackInsurranceResponse response) override;
  Sequence AnimMove(Spanish21Move move) override;
  void OnDeckShuffle() override;

  // Offers the next decision, or else shows how the round ended.
  void Proceed();
  // The trail and the labels tell the hand in play.
  void ShowPotInPlay(int pot);
  void ShowDecisions();
  Choice ChoiceOf(Spanish21Action action);
  void OnAction(Spanish21Action action);
  // Counts the decision in the table's statistics, under the rule set in play.
  void ReportDecision(Spanish21Action action) const;

  // Whether the dealer looks for a blackjack under a ten before play.
  bool IsPeekable() const;
  Sequence AnimOpeningLook();

  // Bet the Bust and Caribbean 21's insurance take chips during the hand.
  struct LateBet {
    SpotId spot;
    Decimal amount;
  };
  Sequence AskBetTheBust();
  void EnterLateBet(SpotId spot);
  void ShowLateBetButtons();
  void SetLateBet(Decimal amount);
  Sequence FinishLateBet();
  void OnChipBetClick(Decimal chip) override;
  Decimal GetLaidBet() const override;
  Decimal GetTotalBet() const override;
  Decimal InsuranceCap() const;
  bool IsInsuring() const;

  Sequence AnimSideBets();
  Sequence AnimBurn20(std::vector<CardIds> hands);
  Sequence AnimDealerPeek(bool isBlackjack, bool isAfterInsurrance = false);
  Sequence AnimEndGame();
  Sequence AnimDealerTurn();
  Sequence AnimShowHoleCard();
  // The two bets that the dealer's last card decides.
  Sequence AnimBustAndPush22();
  Sequence AnimDealerDraws(CardIds dealerCards, bool isForceShowPoint);
  // A bet whose row only this table has: `row` as for Spanish21PayRows.
  Sequence AnimOwnSideBet(Spanish21BetingPhase bet, int row, bool won);
  // Caribbean 21's insurance, told against the dealer's final hand. Its spot goes once its chips
  // have gone, or at once where it was offered and not taken.
  Sequence AnimCaribbean21Insurance(bool won);
  void FadeHandSpot(int pot, double alpha);
  void ReportHands(const Spanish21Result& result) const;
  Sequence AnimDealerPush(std::string text);
  Sequence AnimBonusOf(BlackjackPotResult pot);
  // A 21 bonus has a banner of its own, apart from the win captions.
  void ShowBonusBanner(std::string_view text);
  void HideBonusBanner();
  Sequence AnimThreeCardEnd();
  Sequence CleanUp();

  void ShowSideSpots();
  void ShowStake(SpotId spot, Decimal stake) override;
  void ShowCaribbean21InsuranceSpot(bool willShow);
  // The dealer's words are typed on their own line, at twice the letters' pace unless told.
  void ShowDealerMessage(std::string text, double pace = 2);
  Spots HandSpots() const;
  void ShowUserRank(int pot);
  // What a hand won, its super bonus if it has one.
  static Decimal WinOf(const BlackjackPotResult& pot);
  Sequence PaySuperBonus(Decimal bonus, SpotId spot);
  bool IsAnnouncedSuited(const BlackjackPotResult& pot) const;
  // The shoe on the felt shows the engine's count.
  void ShowShoe();
  // Once the cards have reached the cut card, it is laid out beside the shoe while the notice of a
  // shuffle to come shows, and the hand goes on when it lies there.
  Sequence AnimCutCardOut();
  // A split's second cards, a second apart, each hand's value shown as its card lands.
  Sequence AnimSplitHands(int first, std::array<CardIds, 2> hands);
  // The house's stake of a free double or a free split.
  void ShowFreeToken(SpotId spot);
  Decimal AnteMoney() const;

  // The one hand's Double spot holds this many stacks side by side, one for each double.
  static constexpr int MAIN_DOUBLE_STACKS = 3;
  void ShowMainHandDouble(Decimal money);
  // Its winnings are laid a pile beside the bet and one under each of the stacks, each the share
  // of what it stakes, the last taking what is left.
  Sequence PayMainHandDoubles();

  static const ButtonSlots SLOTS;

  Spanish21Server _server{*this};
  std::optional<LateBet> _lateBet;
  BlackjackPayoutPanelController _payoutTable{_payoutPanel};
  Spanish21PayRows _payRows{_payoutPanel};
  std::array<BlackjackBetInfoPanel, SPANISH21_POT_COUNT> _potRank;
  RichTextItem _dealerMessageLine{Find("dealerMessage")};
  Node _shoe = Find("shoeGauge");
  Text _bonusBanner = Find<Text>("bonusBanner");
  int _shuffledNotices = 0;
  // How many times the one hand has doubled this round.
  int _mainHandDoubles = 0;
  int _shownFills = -1;
  bool _isCutCardOut = false;
  // Caribbean 21's insurance spot stands from the deal under an ace until the insurance is told.
  bool _showsCaribbean21Insurance = false;
  // Whether Caribbean 21's insurance spot is shown or on its way in; unknown until first set.
  std::optional<bool> _isCaribbean21InsuranceSpotShown;
};

}  // namespace quenby
