/*
 * Ties the betting phases to their spots in the scene and the Pair bet's results to their texts.
 * PAIR_NAMES holds both the pay row's name and the text of a win, so a result is described in one
 * place.
 */
#include "games/holdem_dealer/three_card_holdem/three_card_holdem_views.h"

namespace quenby {
namespace {

using enum ThreeCardHoldemBettingPhase;

// In the order of PairBetWinType.
constexpr struct {
  const char* row;
  const char* winText;
} PAIR_NAMES[] = {{"AK suited", "AK Suited"}, {"AA", "Pair of Ace"},        {"KK", "Pair of King"},
                  {"22 to QQ", "Pair"},       {"Suited", "2 Suited Cards"}, {"Other", ""}};

// The enum's value is the index, so the table needs an entry for each value, the loss included,
// whose row name is Other.
std::string PairRowName(PairBetWinType kind) {
  return PAIR_NAMES[static_cast<int>(kind)].row;
}

}  // namespace

ThreeCardHoldemChipController::ThreeCardHoldemChipController(Node scene)
    : BaseChipController(scene, {{Ante, "anteSpot"},
                                 {Pair, "pairSpot"},
                                 {FlopBet, "flopSpot"},
                                 {RiverBet, "riverSpot"}}) {}

ThreeCardHoldemCardViewController::ThreeCardHoldemCardViewController(Node scene)
    : HoldemCardController(scene, {.hole = 0.2, .beforeBoard = 0.2, .board = 0.1}) {
  // The sweep flies each card in one time at every pace, and the cards go as the last sets off.
  _sweepsAtPace = false;
  _sweepLinger = 0;
}

void ThreeCardHoldemCardViewController::ShowHighestCard(const CardHand& hand, bool isUser) {
  MarkCards(CardsOnTable(), MakingThreeCards(hand), isUser);
}

// PayoutSection is given the naming function itself, and the name for a loss is handed over
// separately.
ThreeCardHoldemPayoutTable::ThreeCardHoldemPayoutTable(PayoutPanelController& panel)
    : PayoutSection(panel, "Pair", THREE_CARD_HOLDEM_PAIR_PAYS, PairRowName,
                    PairRowName(PairBetWinType::Loss)) {}

std::string GetPairBetWinText(PairBetWinType kind) {
  return PAIR_NAMES[static_cast<int>(kind)].winText;
}

}  // namespace quenby
