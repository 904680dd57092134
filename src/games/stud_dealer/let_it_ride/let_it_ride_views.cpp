#include "games/stud_dealer/let_it_ride/let_it_ride_views.h"

#include "games/stud_dealer/let_it_ride/let_it_ride_server.h"
#include "table/settings/shared_options.h"

namespace quenby {
namespace {

using enum LetItRideBettingPhase;

// Seconds at normal speed that a card takes to fly to its place.
constexpr double CARD_MOVE = 0.35;

}  // namespace

LetItRideChipController::LetItRideChipController(Node scene)
    : BaseChipController(scene, {{Spot1, "spot1"},
                                 {Spot2, "spot2"},
                                 {Spot3, "spot3"},
                                 {ThreeCardBonus, "threeCardSpot"},
                                 {FiveCardBonus, "fiveCardSpot"},
                                 {SixCardBonus, "sixCardSpot"}}) {
  // The three bets come in together, each a chip every tenth of a second from a frame after the
  // tap, every chip heard, and each spot then stands as one stack of its bet.
  for (const LetItRideBettingPhase spot : {Spot1, Spot2, Spot3}) {
    (*this)[spot].SetPace(BetPace::TenthApart());
  }
}

// The five go out half a card's move apart, the shared two straight after the player's three.
LetItRideCardController::LetItRideCardController(Node scene)
    : HoldemCardController(scene,
                           {.hole = 0.5 * CARD_MOVE, .beforeBoard = 0, .board = 0.5 * CARD_MOVE}) {}

Sequence LetItRideCardController::AnimStartGame(CardIds listCardID) {
  const auto shared = listCardID.begin() + LetItRideServer::OWN_CARDS;
  PokerVMStartGameModel model{{listCardID.begin(), shared}, {}, {shared, listCardID.end()}};
  co_await AnimateStartGame(std::move(model));
}

Sequence LetItRideCardController::ShowCardAtIndex(int index) {
  return FlipCards(Slice(_listCommunityCard, index - LetItRideServer::OWN_CARDS, 1), 0);
}

void LetItRideCardController::ShowHighestCardPlayer(const CardHand& playerHand, bool isWin) {
  MarkCards(AllFive(), MakingCards(playerHand), isWin);
}

Sequence LetItRideCardController::AnimShowHighestThreeCard(CardHand threeCardHand, bool isWin) {
  return BaseCardControllerPoker::AnimShowHighestThreeCard(std::move(threeCardHand), isWin,
                                                           AllFive(), _listUserCard);
}

Sequence LetItRideCardController::AnimSixCard(int sixCardID) {
  // The row grows by the new card; the shared cards' own list stays as it is. They slide aside for
  // as long as a card takes to fly.
  CardViews row = _listCommunityCard;
  co_await BaseCardControllerPoker::AnimSixCard({}, row, sixCardID, _timeCardMove);
}

Sequence LetItRideCardController::ShowHighestCardSixCard(CardHand playerHand, bool isWin) {
  return BaseCardControllerPoker::ShowHighestCardSixCard(std::move(playerHand), isWin, AllFive());
}

LetItRidePayoutTable::LetItRidePayoutTable(PayoutPanelController& panel)
    : main(panel, "Let It Ride", LET_IT_RIDE_PAYS),
      threeCard(panel, "Three Card Bonus", SharedOptions::ThreeCardPays().Chosen(),
                HandPayoutSection::Scale::ThreeCard),
      fiveCard(panel, "Five Card Bonus", FIVE_CARD_BONUS_PAYS),
      sixCard(panel, "Six Card Bonus", SharedOptions::SixCardPays().Chosen()) {
  // A lit bonus row shows its bonus's table from its head.
  threeCard.SetScrollRow();
  fiveCard.SetScrollRow();
  sixCard.SetScrollRow();
}

}  // namespace quenby
