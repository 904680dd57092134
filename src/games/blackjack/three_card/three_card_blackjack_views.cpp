/*
 * Plays the card animations of a hand and sets up its chip spots and Ace Plus pay rows.
 * AnimateStartGame must come first, because the later steps work on the card lists that the deal
 * leaves in the base class. The waits written here are scaled by _speed, while the base class's
 * methods are given the plain 0.2 to space their cards. The chip controller and the pay table only
 * hand their settings to their bases.
 */
#include "games/blackjack/three_card/three_card_blackjack_views.h"

#include <algorithm>

namespace quenby {
namespace {

using enum ThreeCardBlackjackBettingPhase;
using namespace BlackjackHandRanker;

constexpr double TIME_BETWEEN_CARDS = 0.2;

// In the order of ThreeCardBlackjackAcePlusWinType.
constexpr const char* ACE_PLUS_ROWS[] = {
    "Three aces", "Two aces and a ten", "Two aces", "Ace and two tens", "Ace and a ten", "One ace",
    "No ace"};

// The kind's number is the index, so a new kind needs a row at its own place in the list.
std::string AcePlusRowName(ThreeCardBlackjackAcePlusWinType kind) {
  return ACE_PLUS_ROWS[static_cast<int>(kind)];
}

}  // namespace

ThreeCardBlackjackCardController::ThreeCardBlackjackCardController(Node scene)
    : BaseCardController(scene),
      _userRow(scene.Find("userCards")),
      _dealerRow(scene.Find("dealerCards")) {}

Sequence ThreeCardBlackjackCardController::AnimateStartGame(CardIds listUserCard,
                                                            CardIds listDealerCard) {
  co_await DealBothRows(std::move(listUserCard), _userRow, std::move(listDealerCard), _dealerRow);
  co_await Wait(TIME_BETWEEN_CARDS * _speed);
  co_await FlipCards(Slice(_listDealerCard, 0, 1), 0);
}

Sequence ThreeCardBlackjackCardController::AnimAcePlus(ThreeCardBlackjackHandRank playerHand) {
  const bool hasAce = playerHand.acePlusWinType != ThreeCardBlackjackAcePlusWinType::No_Ace;
  // The cards are marked 0.2 apart, and the last one ends the marking.
  for (size_t i = 0; i < _listUserCard.size(); ++i) {
    if (i > 0) co_await Wait(TIME_BETWEEN_CARDS * _speed);
    CardView* card = _listUserCard[i];
    // A ten counts only beside an ace: ace, ten, five lights the first two and dims the five,
    // while ten, ten, five has no ace and is dimmed throughout.
    const bool counts = IsAceCard(card->ID()) || (hasAce && IsTenCard(card->ID()));
    counts ? card->DoHightLightEffect(true) : card->DoBlackoutEffect(true);
  }
}

Sequence ThreeCardBlackjackCardController::AnimShowHighestCardPlayer(
    ThreeCardBlackjackHandRank playerHand) {
  // Each card goes straight from its Ace Plus mark to its mark for the hand.
  return AnimShowHighestCardFromListID(playerHand.listHighestCard, true, _listUserCard, false,
                                       TIME_BETWEEN_CARDS);
}

// The dealer's first card was turned at the deal, so the flip starts from the second, at index 1.
Sequence ThreeCardBlackjackCardController::AnimShowDealerCard() {
  return FlipCards(Slice(_listDealerCard, 1, 2), TIME_BETWEEN_CARDS);
}

Sequence ThreeCardBlackjackCardController::AnimShowHighestCardDealer(
    ThreeCardBlackjackHandRank dealerHand) {
  return AnimShowHighestCardFromListID(dealerHand.listHighestCard, false, _listDealerCard, false,
                                       TIME_BETWEEN_CARDS);
}

ThreeCardBlackjackChipController::ThreeCardBlackjackChipController(Node scene)
    : BaseChipController(scene,
                         {{Ante, "anteSpot"}, {AcePlus, "acePlusSpot"}, {Play, "playSpot"}}) {}

ThreeCardBlackjackPayoutTable::ThreeCardBlackjackPayoutTable(PayoutPanelController& panel)
    : PayoutSection(panel, "Ace Plus", ACE_PLUS_PAYS, AcePlusRowName,
                    AcePlusRowName(ThreeCardBlackjackAcePlusWinType::No_Ace)) {}

}  // namespace quenby
