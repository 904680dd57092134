/*
 * Binds the table's chips, cards and pay rows to the scene and adapts them to the variant. DJ Wild
 * has a card controller and card rows of its own, while the other card controller builds on the
 * shared hold'em one and mainly sets its pace. The payout keeps the sections of all variants at
 * once, and UpdatePayoutTable fills them and shows those in use. A change of variant therefore has
 * to reach both HandleChangeVariant and UpdatePayoutTable.
 */
#include "games/holdem_dealer/ultimate/ultimate_views.h"

#include "games/holdem_dealer/ultimate/ultimate_texts.h"

namespace quenby {
namespace {

using enum UltimateTexasHoldemBettingPhase;
using enum UltimateTexasHoldemVariant;

constexpr double TIME_BETWEEN_CARDS = 0.175;
constexpr double TIME_BEFORE_FLIP = 0.5;
constexpr double TIME_BETWEEN_FLIPS = 0.3;

}  // namespace

// The names must match the nodes of the scene. The scene is also kept here, because
// HandleChangeVariant sets flags on it.
UltimateTexasHoldemChipController::UltimateTexasHoldemChipController(Node scene)
    : BaseChipController(scene, {{Ante, "anteSpot"},
                                 {Blind, "blindSpot"},
                                 {Raise, "playSpot"},
                                 {Trip, "tripsSpot"},
                                 {BadBeat, "badBeatSpot"},
                                 {SixCard, "sixCardSpot"},
                                 {HoleCardBonus, "holeCardSpot"},
                                 {Bonus88, "bonus88Spot"}}),
      _scene(scene) {}

void UltimateTexasHoldemChipController::HandleChangeVariant(UltimateTexasHoldemVariant variant) {
  (*this)[Blind].Place().Set("text", GetVariantTexts(variant).blind.name);
  (*this)[Trip].Place().Set("text", GetVariantTexts(variant).trips.name);
  _scene.Set("djWild", variant == DjWild);
  _scene.Set("has88", variant == Holdem88);
  // Restacking comes last, after the flags above have laid out the felt, so that the chips land
  // where their spots now are.
  for (const auto spot : {Ante, Blind, Trip}) (*this)[spot].Restack();
}

UltimateTexasHoldemCardController::UltimateTexasHoldemCardController(Node scene)
    : HoldemCardController(scene, {.hole = TIME_BETWEEN_CARDS,
                                   .beforeBoard = 0,
                                   .board = TIME_BETWEEN_CARDS,
                                   .beforeFlip = TIME_BEFORE_FLIP,
                                   .flip = TIME_BETWEEN_FLIPS,
                                   .userCardsAtPace = false}) {
  // A member of the base class, so it can only be set in the body, once the base is built.
  _dealsEvenly = false;
}

// The hand is looked for among the player's and the board's cards together; the dealer's are not
// passed.
Sequence UltimateTexasHoldemCardController::ShowSixCardHand(const CardHand& hand, bool isWin) {
  return ShowHighestCardSixCard(hand, isWin, _listUserCard + _listCommunityCard);
}

DjWildCardControllerInUltimateTexasHoldem::DjWildCardControllerInUltimateTexasHoldem(Node scene)
    : BaseCardController(scene),
      _userRow(scene.Find("wildUserCards")),
      _dealerRow(scene.Find("wildDealerCards")) {}

// The lists are taken by value because a coroutine outlives the call that starts it: references
// could dangle by the time a later step resumes.
Sequence DjWildCardControllerInUltimateTexasHoldem::AnimStartGame(CardIds listUserCard,
                                                                  CardIds listDealerCard) {
  co_await DealRow(_listUserCard, listUserCard, _userRow, TIME_BETWEEN_CARDS, false);
  co_await DealRow(_listDealerCard, listDealerCard, _dealerRow, TIME_BETWEEN_CARDS);
  // The speed multiplies the pause, so a larger value makes it longer.
  co_await Wait(TIME_BEFORE_FLIP * _speed);
  co_await FlipCards(_listUserCard, TIME_BETWEEN_FLIPS);
}

// Turns the cards that AnimStartGame dealt, so the deal has to come first.
Sequence DjWildCardControllerInUltimateTexasHoldem::ShowDealerCard() {
  return FlipCards(_listDealerCard, TIME_BETWEEN_FLIPS);
}

void DjWildCardControllerInUltimateTexasHoldem::ShowHighestCardDjWild(
    const WildCardHandRankInfos& hand, bool isPlayerHand) {
  // The wild cards are added because listHighestID alone need not contain them; a card that is in
  // both lists simply occurs twice.
  CardIds lit = hand.listHighestID;
  lit.insert(lit.end(), hand.listWildCardID.begin(), hand.listWildCardID.end());
  MarkCards(isPlayerHand ? _listUserCard : _listDealerCard, lit, isPlayerHand);
}

// Sections given empty pays or an empty title here wait for UpdatePayoutTable. The 88 bonus, the
// losing odds and both blinds have fixed pays, which are never set again.
UltimateTexasHoldemPayout::UltimateTexasHoldemPayout(PayoutPanelController& panel)
    : bonus88(panel, "88 Bonus", BONUS_88_PAYS, GetBonus88Name),
      trips(panel, "", {}),
      blind(panel, "", BLIND_PAYS),
      losingOdds(panel, "Losing odds", LOSING_ODDS_PAYS),
      badBeat(panel, "Bad Beat", {}),
      sixCard(panel, "Six Card", {}),
      holeCard(panel, "Hole Card", {}, GetHoleCardRowName),
      naturalTrips(panel, GetVariantTexts(DjWild).trips.title, {}, GetDjWildRankName),
      wildTrips(panel, "Trips with wilds", {}, GetDjWildRankName),
      djWildBlind(panel, GetVariantTexts(DjWild).blind.title, DJ_WILD_BLIND_PAYS,
                  GetDjWildRankName),
      _panel(panel) {
  naturalTrips.SetRowsTitle(GetVariantTexts(DjWild).trips.rows);
  blind.LostItem().SetPayText("Push");
  djWildBlind.LostItem().SetPayText("Push");
  // A lit six-card row shows the six-card table from its head.
  sixCard.SetScrollRow();
}

// Pays are set for hidden sections too, so what is shown depends on the variant alone. For Hold'em
// 88 the trips section is titled "7 CARD BONUS", with "TRIPS BET" over its rows.
void UltimateTexasHoldemPayout::UpdatePayoutTable(const UltimatePays& pays,
                                                  UltimateTexasHoldemVariant variant) {
  trips.SetTitle(GetVariantTexts(variant).trips.title);
  trips.SetRowsTitle(GetVariantTexts(variant).trips.rows);
  blind.SetTitle(GetVariantTexts(variant).blind.title);

  trips.SetPays(pays.trips);
  badBeat.SetPays(pays.badBeat);
  sixCard.SetPays(pays.sixCard);
  holeCard.SetPays(pays.holeCard);
  naturalTrips.SetPays(pays.naturalTrips);
  wildTrips.SetPays(pays.wildTrips);

  const bool isDjWild = variant == DjWild;
  bonus88.SetActive(variant == Holdem88);
  losingOdds.SetActive(variant == HeadUp);
  // Set apart from the loop below because its section is of another type, and one list of pointers
  // cannot hold both.
  holeCard.SetActive(!isDjWild);
  for (auto* section : {&trips, &blind, &badBeat, &sixCard}) section->SetActive(!isDjWild);
  for (auto* section : {&naturalTrips, &wildTrips, &djWildBlind}) section->SetActive(isDjWild);
  // Placed after the sections are switched on and off, since which of them show decides where each
  // one lies.
  _panel.RefreshPosition();
  _panel.RefreshPosition();
}

}  // namespace quenby
