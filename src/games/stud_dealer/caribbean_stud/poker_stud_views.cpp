/*
 * Draws what the Caribbean Stud table shows: chips on their spots, a row of cards for each side,
 * the switch panel and the pay rows. The deal fills two lists of cards, a switch alters the
 * player's list in place, and the showdown methods mark cards from both, so the deal has to come
 * first. The switch panel just gathers a choice, as ids of the kind the switch animation takes for
 * its cards out.
 */
#include "games/stud_dealer/caribbean_stud/poker_stud_views.h"

#include <algorithm>

#include "app/util/panel_anim.h"
#include "app/wallet/user_controller.h"
#include "cards/card_utils.h"
#include "games/stud_dealer/caribbean_stud/poker_stud_pay_tables.h"
#include "table/settings/shared_options.h"

namespace quenby {
namespace {

using enum PokerStudBettingPhase;

// Opens three tags that `PLAIN` closes in the opposite order, so the two go in pairs.
constexpr char ORANGE[] = "<b><size=50><color=#ffa500ff>";
constexpr char PLAIN[] = "</color></size></b>";

// A pair and a high card share the row keyed by the high card, so that key needs a name of its
// own.
std::string RaiseRowName(int category) {
  return category == CardHandRank::HIGH_CARD_RANK ? "Pair or high card"
                                                  : CardUtils::GetCardNameFromRank(category);
}

}  // namespace

PokerStudChipController::PokerStudChipController(Node scene)
    : BaseChipController(scene, {{Ante, "anteSpot"},
                                 {SixCard, "sixCardSpot"},
                                 {PowerPlay, "powerPlaySpot"},
                                 {Raise, "raiseSpot"},
                                 {SwitchFee1, "switchFeeSpot1"},
                                 {SwitchFee2, "switchFeeSpot2"},
                                 {SwitchFee3, "switchFeeSpot3"}}) {
  // The ante's chips set off a frame after the tap, a tenth of a second apart, each heard, and
  // give way to one stack of the ante as they land.
  (*this)[Ante].SetPace(BetPace::TenthApart());
}

PokerStudCardViewController::PokerStudCardViewController(Node scene)
    : HoldemCardController(scene, {.hole = 0.15, .beforeBoard = 0.2, .board = 0.15}),
      _userRow(scene.Find("userCards")),
      _dealerRow(scene.Find("dealerCards")) {}

// The ids are taken by value because the coroutine may resume after its caller has returned. Both
// rows are dealt before either is turned.
Sequence PokerStudCardViewController::AnimateFlopRound(CardIds listUserCardID,
                                                       CardIds listDealerCardID) {
  constexpr double DEAL_GAP = 0.15, ROW_GAP = 0.2, BEFORE_FLIP = 0.3, FLIP_GAP = 0.15;
  co_await DealRow(_listUserCard, std::move(listUserCardID), _userRow, DEAL_GAP);
  co_await Wait(ROW_GAP * _speed);
  co_await DealRow(_listDealerCard, std::move(listDealerCardID), _dealerRow, DEAL_GAP);
  co_await Wait(BEFORE_FLIP * _speed);
  // The dealer's first card turns with the player's last.
  co_await FlipCards(_listUserCard, FLIP_GAP);
  co_await FlipCards(Slice(_listDealerCard, 0, 1), 0);
}

Sequence PokerStudCardViewController::AnimSwitchCard(CardIds listCardOut, CardIds listCardIn) {
  const std::vector<Node> places = PlacesOf(_userRow);
  std::vector<size_t> freed;
  for (const int id : listCardOut) {
    const auto card =
        std::ranges::find_if(_listUserCard, [id](CardView* c) { return c->ID() == id; });
    if (card == _listUserCard.end()) continue;
    // With the cards at 1 and 3 given up, `freed` is {1, 3}, so the first new card goes to 1 and
    // the second to 3. An id that is not in the hand is skipped and frees no place.
    freed.push_back(card - _listUserCard.begin());
    MoveListCardToPot({*card});
    co_await Wait(0.3 * _speed);
  }
  CardViews in;
  for (size_t k = 0; k < freed.size() && k < listCardIn.size(); ++k) {
    CardView& card = DealCard(listCardIn[k], places.at(freed[k]));
    // Written over the old card's slot, so the list keeps its length and stays in the order of the
    // row.
    _listUserCard[freed[k]] = &card;
    in.push_back(&card);
    co_await Wait(0.15 * _speed);
  }
  co_await Wait(0.2 * _speed);
  for (CardView* card : in) {
    card->AnimFlipCard();
    co_await Wait(0.2 * _speed);
  }
}

void PokerStudCardViewController::ShowHighestCardPlayer(const CardHand& hand, bool isWin) {
  // Logged whether the hand won or lost; `isWin` bears only on the marking below.
  UserController::GetInstance().LogHighestHand(hand.GetListCardID(), hand.HandRank(),
                                               GameType::CARIBEAN_POKER);
  MarkCards(_listUserCard, MakingCards(hand), isWin);
}

Sequence PokerStudCardViewController::ShowHighestCardDealer(CardHand hand) {
  return DimThenFrame(_listDealerCard, MakingCards(hand), false);
}

Sequence PokerStudCardViewController::ShowHighestCardSixCard(CardHand hand, bool isWin) {
  // The base method is named in full because this class's method of the same name hides it. The
  // dealer's first card is the one that `AnimateFlopRound` turned.
  return BaseCardControllerPoker::ShowHighestCardSixCard(
      std::move(hand), isWin, _listUserCard + Slice(_listDealerCard, 0, 1));
}

PokerStudSwitchCardPanel::PokerStudSwitchCardPanel(Node node) : View(node) {
  for (size_t i = 0; i < _listCardItem.size(); ++i) {
    _listCardItem[i] = &Find("switchCard" + std::to_string(i)).Attach<PokerStudSwitchCardItem>();
    _listCardItem[i]->SetOnToggled([this] { UpdateText(); });
  }
}

void PokerStudSwitchCardPanel::Show(const CardIds& listCardID) {
  for (size_t i = 0; i < listCardID.size() && i < _listCardItem.size(); ++i) {
    _listCardItem[i]->Init(listCardID[i]);
  }
  Utility::AnimShow(*this);
  UpdateText();
}

void PokerStudSwitchCardPanel::Dismiss() {
  Utility::AnimHide(*this);
}

CardIds PokerStudSwitchCardPanel::GetListSwitchCardID() const {
  CardIds ids;
  for (const PokerStudSwitchCardItem* item : _listCardItem) {
    // The ids come in the order of the items, and an empty list means that every card is kept.
    if (!item->WillKeep()) ids.push_back(item->CardID());
  }
  return ids;
}

void PokerStudSwitchCardPanel::UpdateText() {
  const size_t count = GetListSwitchCardID().size();
  // Five items give a count from 0 to 5, which is the index into the fees.
  // `PokerStudServer::FeeOfSwitch` reads the same table, so the two agree.
  const int fee = SWITCH_FEE_ANTES.at(count);
  _textFee.SetText("You switch " + std::string(ORANGE) + std::to_string(count) + PLAIN +
                   " card(s), fee: " + ORANGE + std::to_string(fee) + PLAIN + "x the Ante");
}

PokerStudPayoutTable::PokerStudPayoutTable(PayoutPanelController& panel)
    : raise(panel, "Raise", POKER_STUD_RAISE_PAYS, RaiseRowName, "Lose",
            CardHandRank::HIGH_CARD_RANK),
      sixCard(panel, "Six Card", SharedOptions::SixCardPays().Chosen()) {
  // A lit six-card row shows the six-card table from its head.
  sixCard.SetScrollRow();
}

void PokerStudPayoutTable::ShowHightLight(const CardHand& hand) {
  raise.ShowHightLight(PokerStudRaiseRow(hand.HandRank()));
}

}  // namespace quenby
