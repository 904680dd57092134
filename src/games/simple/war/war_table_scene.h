// What Casino War and Poker War share: the ante and one side bet asked after OK, a card for the
// player against the dealer's, a decision, and an end of the outcome line, the banner and the
// chips. A table gives its side bet, its texts and its waits as data, and plays its own middle.
#pragma once

#include <optional>

#include <string>

#include "app/widgets/hand_rank_item.h"
#include "cards/card_hand_comparer.h"
#include "table/cards/base_card_controller.h"
#include "table/chips/base_chip_controller.h"
#include "table/scene/spot_table_scene.h"
#include "table/settings/base_setting_panel.h"

namespace quenby {

// The player's cards on the CardRow `userCards`, the dealer's on `dealerCards`, one place a card.
class WarCardController : public BaseCardController {
 public:
  explicit WarCardController(Node scene);

  // Deals the player's card face up to its place, then the dealer's, face up or down.
  Sequence DealPair(int userCard, int dealerCard, int place, bool isDealerFaceUp = true);
  // Deals one more card to the dealer's next place, face down.
  Sequence DealDealer(int card, int place);
  // The player's card goes to the discards and a new one takes its place.
  Sequence TradeUserCard(int card);
  Sequence TurnDealerCards();
  // The player's cards fly in the same time whatever the table's speed; the waits still follow it.
  void FlyUserCardsAtOwnPace() { _userCardsAtPace = false; }
  // Dims every card on the table, then lights those of the highest rank.
  Sequence LightHighest();

 private:
  // Waits `landing` card flights before it turns the card.
  Sequence DealOne(CardViews& list, int card, Node place, bool isFaceUp, double landing = 1.2,
                   bool atPace = true);

  std::vector<Node> _userPlaces;
  std::vector<Node> _dealerPlaces;
  bool _userCardsAtPace = true;
};

// How a hand ends at both tables, as data.
struct WarEnding {
  std::string higherText = "User card higher";
  std::string equalText = "Both card equal";
  std::string lowerText = "Dealer card higher";
  // Seconds before the outcome line, and of the line before the banner, for a won hand and for
  // the others.
  double winLead = 0.45, winLine = 2.45;
  double otherLead = 0.45, otherLine = 2.45;
  // The line stays beside the banner rather than going a moment before it.
  bool keepsLine = false;
  // The banner before the chips go, for a won hand and for the others.
  double winBannerWait = 1.25, otherBannerWait = 1.15;
  // After the winnings of a war have landed, before the banner's own wait.
  double afterWarPay = 0;
  double sweepWait = 0.95;  // the chips before the cards go
};

struct WarShape {
  SpotId ante;
  SpotId sideBet;
  std::string sideBetName;
  Spots mainBets;
  // Where the trail waits while a rebet is laid and dealt.
  SpotId rebetSpot;
  // The side bet is asked after plain seconds, whatever the speed.
  bool fixedPhaseWaits = false;
  // Until a hand is dealt in a visit, the side bet's Last Bet offers the ante's last stake, which
  // the wallet keeps as the side bet's until one is laid.
  bool sideBetFollowsAnte = false;
  WarEnding ending = {};
  // The spot that a war is fought on, if the table has one.
  std::optional<SpotId> war = {};
};

class WarTableScene : public SpotTableScene {
 protected:
  WarTableScene(Node node, WarShape shape);

  BettingPlan GetBettingPlan() const override;

  // The outcome line, the banner with `winFigure`, the winnings beside the bets and the sweep, then
  // the cards go and betting opens again.
  Sequence AnimEnd(CardHandCompareResult banner, Decimal winFigure, std::string line);
  const std::string& LineOf(CardHandCompareResult result) const;
  void ShowLine(std::string_view text) { _outcomeLine.ShowCustom(text); }

  const WarShape _shape;
  BaseSettingPanel _settingPanel;
  WarCardController _cardController{GetNode()};
  HandRankItem _outcomeLine{Find("outcomeLine")};
};

}  // namespace quenby
