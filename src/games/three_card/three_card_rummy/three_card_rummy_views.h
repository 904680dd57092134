// The cards, chips, pay rows and texts of Three Card Rummy.
#pragma once

#include "app/widgets/hand_rank_item.h"
#include "app/widgets/payout_section.h"
#include "games/three_card/three_card_rummy/three_card_rummy_records.h"
#include "table/cards/base_card_controller_poker.h"
#include "table/chips/base_chip_controller.h"
#include "table/views/hand_payout_section.h"

namespace quenby {

// Three cards to the player's row and three to the dealer's, on the CardRows `userCards` and
// `dealerCards`.
class ThreeCardRummyCardController : public BaseCardControllerPoker {
 public:
  explicit ThreeCardRummyCardController(Node scene);

  // Deals both hands and turns the player's.
  Sequence AnimateStartGame(CardIds listUserCard, CardIds listDealerCard);
  Sequence AnimShowDealerCard();
  // Lights the best five of all six cards.
  Sequence ShowHightLightSixCard(CardHand hand, bool isWin);

 private:
  Node _userRow;
  Node _dealerRow;
};

class ThreeCardRummyChipController : public BaseChipController {
 public:
  explicit ThreeCardRummyChipController(Node scene);
};

struct ThreeCardRummyPayoutTable {
  explicit ThreeCardRummyPayoutTable(PayoutPanelController& panel);

  PayoutSection<ThreeCardRummyRaisePay> raise;
  PayoutSection<ThreeCardRummyBonusBetWinType> bonus;
  HandPayoutSection pairPlus;
  HandPayoutSection sixCard;
};

// "7 points", "1 point".
std::string GetPointsText(int points);
// What the Bonus bet won on; a loss names nothing after the words of the bet.
std::string GetBonusWinText(ThreeCardRummyBonusBetWinType winType);

// A hand's points, on a label of their own beside its cards: they fade in and fade out.
class ThreeCardRummyPointLabel : public HandRankItem {
 public:
  explicit ThreeCardRummyPointLabel(Node node) : HandRankItem(node) { _fadeInTime = FADE_TIME; }

  void Show(int points);

 private:
  static constexpr double FADE_TIME = 0.5;
};

}  // namespace quenby
