#include "games/three_card/three_card_poker/three_card_poker_views.h"

#include <algorithm>
#include <span>

#include "cards/card_utils.h"
#include "table/cards/base_card_controller_poker.h"
#include "table/settings/shared_options.h"

namespace quenby {
namespace {

using enum ThreeCardPokerBettingPhase;
using enum ThreeCardPokerVariant;

// Each in the order of its win type; a loss has no text.
constexpr const char* PAIR_PLUS_TEXTS[] = {"Mini Royal", "Straight Flush", "Three Of Kind",
                                           "Straight",   "Flush",          "Pair"};
constexpr const char* PAIR_SUITED_TEXTS[] = {"Ace King Suited", "Ace + Ace", "King + King",
                                             "Pair 22 -> QQ", "2 Card Suited"};
constexpr const char* PAIR_SUITED_ROWS[] = {"A-K suited", "A-A", "K-K", "Q-Q to 2-2", "Two suited"};
constexpr const char* STRAIGHT_UP_TEXTS[] = {"Mini Royal + Pair", "Mini Royal", "Straight Flush",
                                             "Three Of Kind", "Straight"};
// Named as the other sections of the pay table name their hands.
constexpr const char* STRAIGHT_UP_ROWS[] = {"Mini Royal + Pair", "Mini Royal", "Straight Flush",
                                            "Three of Kind", "Straight"};

template <class WinType>
std::string TextOf(std::span<const char* const> texts, WinType winType) {
  const auto index = static_cast<size_t>(winType);
  return index < texts.size() ? texts[index] : "";
}

constexpr double TIME_AFTER_TURN = 0.2;

}  // namespace

ThreeCardPokerChipController::ThreeCardPokerChipController(Node scene)
    : BaseChipController(scene, {{Ante, "anteSpot"},
                                 {PairPlus, "pairPlusSpot"},
                                 {SixCard, "sixCardSpot"},
                                 {PairSuited, "pairSuitedSpot"},
                                 {StraightUp, "straightUpSpot"},
                                 {Blind, "blindSpot"},
                                 {FirstRaise, "playSpot"},
                                 {SecondRaise, "secondRaiseSpot"},
                                 // A bonus paid on the ante, from the ante.
                                 {AnteBonus, "anteSpot"}}) {}

ThreeCardPokerCardController::ThreeCardPokerCardController(Node scene)
    : HoldemCardController(
          scene,
          {.hole = 0.1, .beforeBoard = 0.3, .board = 0.1, .afterBoard = 0.3, .beforeFlip = 0.3}) {}

Sequence ThreeCardPokerCardController::AnimateStartGame(PokerVMStartGameModel model,
                                                        bool isFaceUp) {
  co_await HoldemCardController::AnimateStartGame(std::move(model));
  // The player's last card rests as long as the others before anything more turns.
  co_await Wait(TIME_AFTER_TURN * _speed);
  if (isFaceUp) co_await FlipCards(Slice(_listDealerCard, 0, 1), 0);
}

Sequence ThreeCardPokerCardController::TurnDealerCards() {
  co_await ShowDealerCard();
  co_await Wait(TIME_AFTER_TURN * _speed);
}

Sequence ThreeCardPokerCardController::TurnBoard(int count) {
  co_await ShowBoard(count, TIME_AFTER_TURN);
  co_await Wait(TIME_AFTER_TURN * _speed);
}

Sequence ThreeCardPokerCardController::ShowHighestCard(CardHand hand, bool isUser) {
  CardViews cards = (isUser ? _listUserCard : _listDealerCard) + _listCommunityCard;
  std::erase_if(cards, [](const CardView* card) { return card->IsCardBack(); });
  const CardIds making = MakingThreeCards(hand);
  // At hold'em the cards outside the hand go dark at once; the others are told one by one.
  if (!_listCommunityCard.empty()) {
    std::erase_if(cards, [&making](CardView* card) {
      if (std::ranges::count(making, card->ID()) > 0) return false;
      card->DoBlackoutEffect(false);
      return true;
    });
  }
  co_await AnimShowHighestCardFromListID(making, isUser, std::move(cards), false, 0.2);
}

Sequence ThreeCardPokerCardController::ShowSixCardHand(CardHand hand, bool isWin) {
  // At hold'em the six are the player's two, the board and the dealer's first card.
  CardViews six = _listCommunityCard.empty()
                      ? _listUserCard + _listDealerCard
                      : _listUserCard + _listCommunityCard + Slice(_listDealerCard, 0, 1);
  return ShowHighestCardSixCard(std::move(hand), isWin, std::move(six));
}

ThreeCardPokerPayoutTable::ThreeCardPokerPayoutTable(PayoutPanelController& panel)
    : pairPlus(panel, "Pair Plus", SharedOptions::ThreeCardPays().Chosen(),
               HandPayoutSection::Scale::ThreeCard),
      // Paid on top of the ante, so it has no losing row.
      anteBonus(panel, "Ante Bonus", THREE_CARD_ANTE_BONUS_PAYS,
                HandPayoutSection::Scale::ThreeCard, ""),
      blind(panel, "Blind", THREE_CARD_BLIND_PAYS, HandPayoutSection::Scale::ThreeCard, "Lower"),
      pairSuited(
          panel, "Pair Suited", THREE_CARD_HOLDEM_PAIR_PAYS,
          [](PairSuitedWinType winType) { return TextOf(PAIR_SUITED_ROWS, winType); }, "Other"),
      straightUp(
          panel, "Straight Up", STRAIGHT_UP_PAYS,
          [](StraightUpWinType winType) { return TextOf(STRAIGHT_UP_ROWS, winType); }, "Other"),
      sixCard(panel, "Six Card", SharedOptions::SixCardPays().Chosen()) {
  // Below a flush a winning Blind is returned.
  blind.LostItem().SetPayText("Push");
  // A lit six-card row shows the six-card table at its four of a kind.
  sixCard.SetScrollRow(CardHandRank::FOUR_OF_KIND_RANK);
}

void ThreeCardPokerPayoutTable::ChangeVariant(ThreeCardPokerVariant variant) {
  pairPlus.SetActive(variant != Holdem3Card);
  anteBonus.SetActive(variant == Standard);
  blind.SetActive(variant == Ultimate);
  pairSuited.SetActive(variant == Holdem3Card);
  straightUp.SetActive(variant == Holdem3Card);
}

std::string GetPairPlusWinText(ThreeCardBonusWinType winType) {
  return TextOf(PAIR_PLUS_TEXTS, winType);
}

std::string GetPairSuitedWinText(PairSuitedWinType winType) {
  return TextOf(PAIR_SUITED_TEXTS, winType);
}

std::string GetStraightUpWinText(StraightUpWinType winType) {
  return TextOf(STRAIGHT_UP_TEXTS, winType);
}

}  // namespace quenby
