/*
 * Ties the betting spots to scene nodes, plays the card sequences, fills and lights the pay rows
 * and runs the choice of the card to throw. The pay table builds the sections of all variants at
 * once, and ChangeVariant then only switches them on or off. A settled side bet goes through
 * ShowSideBet, which lights a row or just moves the list. Several row names are found by using a
 * win type's number as an index, so the text arrays here and the enums must keep the same order.
 */
#include "games/four_card/four_card_poker/four_card_poker_views.h"

#include <algorithm>
#include <span>

#include "app/util/panel_anim.h"
#include "games/four_card/four_card_pay_tables.h"
#include "table/settings/shared_options.h"

namespace quenby {
namespace {

using enum FourCardBettingPhase;

// Both gaps are multiplied by _speed before the wait, so at a _speed of 0.5 the board's gap lasts
// 0.15.
constexpr double COMMUNITY_GAP = 0.3;
constexpr double DEALER_TURN_GAP = 0.2;

// Where a lit row takes the pay list, 0 the top and 1 the bottom, unless its row would be out of
// sight there. Prime shows under the foot of Ace Baby, the Standard ante bonus under Ace Up, and
// the bad beat and copy bonus under Prime.
constexpr double TOP = 0;
constexpr double BOTTOM = 1;
constexpr double PRIME_PLACE = PayoutPanelController::AtBar(0.88);
constexpr double ANTE_BONUS_PLACE = PayoutPanelController::AtBar(0.98);
constexpr double BAD_BEAT_AND_COPY_PLACE = PayoutPanelController::AtBar(0.31);

// Indexed by the win type's number through TextOf: a type added or moved in the enum needs the
// same change here, or rows take each other's names.
constexpr const char* BONUS_ROWS[] = {"Four of a Kind", "Straight Flush", "Three of a Kind"};
constexpr const char* PINEAPPLE_BONUS_ROWS[] = {"Four of a Kind", "Straight Flush", "Straight",
                                                "Flush"};
constexpr const char* PRIME_ROWS[] = {"Five cards, one colour", "Four cards, one colour"};
constexpr const char* POCKET_PAIR_RANKS[] = {"Aces", "Kings", "Queens", "Jacks", "2s to 10s"};
constexpr const char* POCKET_PAIR_KINDS[] = {"Pair of ", "Three ", "Four "};

template <class WinType>
std::string TextOf(std::span<const char* const> texts, WinType winType) {
  // The cast makes a negative value huge, so the one comparison turns away both ends and gives an
  // empty text.
  const auto index = static_cast<size_t>(winType);
  return index < texts.size() ? texts[index] : "";
}

// Lights the outcome's row where it has one; without one the list goes to the section's place
// alone.
template <class WinType>
void ShowSideBet(PayoutPanelController& panel, PayoutSection<WinType>& section, WinType winType,
                 double place) {
  // The place is set before the row is lit, because on that path nothing else here moves the list.
  section.SetScrollPlace(place);
  if (section.Item(winType) != section.LostItem()) return section.ShowHightLight(winType, false);
  panel.ScrollTo(place);
}

template <class Option>
std::string LineName(const Option& option, const auto& key) {
  // The first line with the key gives the name, so a pay row reads just as the option's own line
  // does; a key without a line gives an empty name.
  for (const auto& line : option.lines) {
    if (line.key == key) return line.name;
  }
  return "";
}

}  // namespace

FourCardPokerChipController::FourCardPokerChipController(Node scene)
    : BaseChipController(scene, {{Ante, "anteSpot"},
                                 {AceUp, "aceUpSpot"},
                                 {AceBaby, "aceBabySpot"},
                                 {Prime, "primeSpot"},
                                 {SixCard, "sixCardSpot"},
                                 {PocketPair, "pocketPairSpot"},
                                 {Raise, "raiseSpot"},
                                 // Bonuses paid on the ante, from the ante.
                                 {AnteBonus, "anteSpot"},
                                 {BadBeat, "anteSpot"},
                                 {Copy, "anteSpot"}}) {}

FourCardPokerCardController::FourCardPokerCardController(Node scene)
    : BestFourCardController(scene),
      _userKept(scene.Find("userKept")),
      _dealerKept(scene.Find("dealerKept")) {
  _dealsEvenly = false;
}

// The deal is taken by value because a coroutine keeps such a parameter for its whole run, while a
// reference could dangle after the first wait. The board tells the variant: only No Flop Pineapple
// deals community cards.
Sequence FourCardPokerCardController::AnimateStartGame(FourCardDeal deal) {
  const bool isPineapple = !deal.listCommunityCard.empty();
  PokerVMStartGameModel cards{deal.listUserCard, deal.listDealerCard, deal.listCommunityCard};
  co_await HoldemCardController::AnimateStartGame(std::move(cards));
  co_await Wait(FLIP_GAP * _speed);
  if (!isPineapple) co_await FlipCards(Slice(_listDealerCard, 0, 1), 0);
}

Sequence FourCardPokerCardController::ShowCommunity() {
  co_await ShowBoard(3, COMMUNITY_GAP);
  co_await Wait(COMMUNITY_GAP * _speed);
}

// The dealer's cards that are still down; at Four Card Poker the first is already up.
Sequence FourCardPokerCardController::ShowDealerCard() {
  co_await HoldemCardController::ShowDealerCard();
  co_await Wait(DEALER_TURN_GAP * _speed);
}

Sequence FourCardPokerCardController::Discard(int cardID, bool isUser) {
  CardViews& hand = isUser ? _listUserCard : _listDealerCard;
  const auto gone =
      std::ranges::find_if(hand, [cardID](CardView* card) { return card->ID() == cardID; });
  if (gone == hand.end()) co_return;
  // The pointer is copied out first, since the erase makes the iterator useless. With the card
  // gone from the hand, the loop below places only those that stay.
  CardViews discarded{*gone};
  hand.erase(gone);
  MoveListCardToPot(std::move(discarded));
  co_await Wait(_timeCardMove * _speed);
  const std::vector<Node> places = PlacesOf(isUser ? _userKept : _dealerKept);
  // Places are filled from the front: if the first of three cards went, the second moves to place
  // 0 and the third to place 1, half a card's moving time later.
  for (size_t i = 0; i < hand.size() && i < places.size(); ++i) {
    MoveCardToPos(*hand[i], places[i]);
    co_await Wait(0.5 * _timeCardMove * _speed);
  }
}

// Members are built in the order in which the struct declares them, whatever the order written
// here, so a section changes its place among the others by moving its declaration. The chosen pay
// tables are read at this point, not when a row is lit.
FourCardPokerPayoutTable::FourCardPokerPayoutTable(PayoutPanelController& panel)
    : aceUp(panel, "Ace Up", FourCardOptions::AceUpPays().Chosen(), GetAceUpRowName, "Other"),
      anteBonus(
          panel, "Ante Bonus", FOUR_CARD_BONUS_PAYS,
          [](FourCardPokerBonusWinType type) { return TextOf(BONUS_ROWS, type); }, ""),
      aceBaby(panel, "Ace Baby", FourCardOptions::AceBabyPays().Chosen(), GetAceBabyRowName,
              "Other"),
      prime(
          panel, "Prime",
          PayTable<FourCardPokerPrimeWinType>{{FourCardPokerPrimeWinType::FIVE_CARD, PRIME_PAY},
                                              {FourCardPokerPrimeWinType::FOUR_CARD, 0}},
          [](FourCardPokerPrimeWinType type) { return TextOf(PRIME_ROWS, type); }, "Other"),
      badBeat(
          panel, "Bad Beat, on a loss", FOUR_CARD_BONUS_PAYS,
          [](FourCardPokerBonusWinType type) { return TextOf(BONUS_ROWS, type); }, ""),
      copy(
          panel, "Copy Bonus, on a win", FOUR_CARD_BONUS_PAYS,
          [](FourCardPokerBonusWinType type) { return TextOf(BONUS_ROWS, type); }, ""),
      pineappleBonus(
          panel, "Ante Bonus", NO_FLOP_PINEAPPLE_ANTE_BONUS_PAYS,
          [](NoFlopPineappleAnteBonusWinType type) { return TextOf(PINEAPPLE_BONUS_ROWS, type); },
          ""),
      pocketPair(panel, "Pocket Pair", POCKET_PAIR_PAYS, GetPocketPairRowName, "Other"),
      sixCard(panel, "Six Card", SharedOptions::SixCardPays().Chosen()),
      _panel(panel) {
  // These four keep one place for good; the side bets get theirs anew from ShowSideBet at each
  // result.
  anteBonus.SetScrollPlace(ANTE_BONUS_PLACE);
  badBeat.SetScrollPlace(BAD_BEAT_AND_COPY_PLACE);
  copy.SetScrollPlace(BAD_BEAT_AND_COPY_PLACE);
  pineappleBonus.SetScrollPlace(TOP);
  // A lit six-card row shows the six-card table from its head.
  sixCard.SetScrollRow();
  // The ante bonuses are paid in antes beside the ante, and never take a stake.
  for (const auto& [type, pay] : FOUR_CARD_BONUS_PAYS) {
    anteBonus.Item(type).SetPayText(pay.ToString() + "× ante");
    badBeat.Item(type).SetPayText(pay.ToString() + "× ante");
    copy.Item(type).SetPayText(pay.ToString() + "× ante");
  }
  for (const auto& [type, pay] : NO_FLOP_PINEAPPLE_ANTE_BONUS_PAYS) {
    pineappleBonus.Item(type).SetPayText(pay.ToString() + "× ante");
  }
  prime.Item(FourCardPokerPrimeWinType::FOUR_CARD).SetPayText("Nothing");
}

// Every call sets all eight sections, so the outcome does not depend on the variant shown before.
// Two sections are titled Ante Bonus, and at most one of them is active.
void FourCardPokerPayoutTable::ChangeVariant(FourCardPokerVariant variant) {
  aceUp.SetActive(variant == FourCardPokerVariant::Standard);
  anteBonus.SetActive(variant == FourCardPokerVariant::Standard);
  aceBaby.SetActive(variant == FourCardPokerVariant::Prime);
  prime.SetActive(variant == FourCardPokerVariant::Prime);
  badBeat.SetActive(variant == FourCardPokerVariant::Prime);
  copy.SetActive(variant == FourCardPokerVariant::Prime);
  pineappleBonus.SetActive(variant == FourCardPokerVariant::NoFlopPineapple);
  pocketPair.SetActive(variant == FourCardPokerVariant::NoFlopPineapple);
}

void FourCardPokerPayoutTable::ShowAceUp(FourCardPokerAceUPWinType winType) {
  ShowSideBet(_panel, aceUp, winType, TOP);
}

void FourCardPokerPayoutTable::ShowAceBaby(FourCardPokerAceBabyWinType winType) {
  ShowSideBet(_panel, aceBaby, winType, TOP);
}

void FourCardPokerPayoutTable::ShowPrime(FourCardPokerPrimeWinType winType) {
  ShowSideBet(_panel, prime, winType, PRIME_PLACE);
}

// Four jacks and the pairs of twos to tens close the table, and so does no pair at all.
void FourCardPokerPayoutTable::ShowPocketPair(NoFlopPineapplePocketPairWinType winType) {
  // This rests on the enum's order, three values to a rank from aces down: jacks hold 9 to 11, so
  // with three jacks at 10 the bottom takes 11 and all that follows.
  const bool isLow = winType > NoFlopPineapplePocketPairWinType::THREE_OF_JACK;
  ShowSideBet(_panel, pocketPair, winType, isLow ? BOTTOM : TOP);
}

NoFlopPineappleDiscardPanel::NoFlopPineappleDiscardPanel(Node node) : View(node) {
  for (size_t i = 0; i < _listCardItem.size(); ++i) {
    PokerStudSwitchCardItem* item =
        &Find("discardCard" + std::to_string(i)).Attach<PokerStudSwitchCardItem>();
    _listCardItem[i] = item;
    // A tap marks that card alone, so that one card is always marked to go.
    item->SetOnToggled([this, item] { MarkOnly(item); });
  }
}

void NoFlopPineappleDiscardPanel::Show(const CardIds& listCardID) {
  for (size_t i = 0; i < listCardID.size() && i < _listCardItem.size(); ++i) {
    _listCardItem[i]->Init(listCardID[i]);
  }
  // Marking the first card at each opening keeps a choice made in an earlier round from carrying
  // over.
  MarkOnly(_listCardItem.front());
  Utility::AnimShow(*this);
}

void NoFlopPineappleDiscardPanel::Dismiss() {
  Utility::AnimHide(*this);
}

int NoFlopPineappleDiscardPanel::GetDiscardID() const {
  // MarkOnly leaves exactly one item not kept, so the first one found is the one meant. Should
  // none be marked, the first card's id is returned, and the caller still gets a card of the hand.
  for (const PokerStudSwitchCardItem* item : _listCardItem) {
    if (!item->WillKeep()) return item->CardID();
  }
  return _listCardItem.front()->CardID();
}

void NoFlopPineappleDiscardPanel::MarkOnly(PokerStudSwitchCardItem* marked) {
  for (PokerStudSwitchCardItem* item : _listCardItem) {
    // Every item is written, the tapped one too, so a second tap on the marked card leaves it
    // marked instead of leaving none.
    item->SetWillKeep(item != marked);
    item->UpdateStatus();
  }
}

std::string GetAceUpRowName(FourCardPokerAceUPWinType winType) {
  return LineName(FourCardOptions::AceUpPays(), winType);
}

std::string GetAceBabyRowName(FourCardPokerAceBabyWinType winType) {
  return LineName(FourCardOptions::AceBabyPays(), winType);
}

std::string GetPocketPairRowName(NoFlopPineapplePocketPairWinType winType) {
  // The remainder picks the kind and the quotient the rank: 10 gives 1 and 3, "Three Jacks", and
  // 12 gives 0 and 4, "Pair of 2s to 10s". From 15 on there is no row and no name.
  const int index = static_cast<int>(winType);
  if (index >= 15) return "";
  return std::string(POCKET_PAIR_KINDS[index % 3]) + POCKET_PAIR_RANKS[index / 3];
}

}  // namespace quenby
