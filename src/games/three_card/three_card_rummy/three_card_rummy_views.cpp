#include "games/three_card/three_card_rummy/three_card_rummy_views.h"

#include "table/settings/shared_options.h"

namespace quenby {
namespace {

using enum ThreeCardRummyBettingPhase;

constexpr double TIME_BETWEEN_CARDS = 0.2;
// A row's cards set off this far apart; a row is followed by the pause.
constexpr double DEAL_GAP = 0.1;
constexpr double ROW_PAUSE = 0.3;
// Where a lit Bonus or Pair Plus row leaves the pay list: both tables whole, one above the other.
constexpr double SIDE_BETS_PLACE = PayoutPanelController::AtBar(0.7020886);

// In the order of ThreeCardRummyRaisePay.
constexpr const char* RAISE_ROWS[] = {"0 points", "1 to 5 points", "6 or more points"};

// In the order of ThreeCardRummyBonusBetWinType.
constexpr struct {
  const char* row;
  const char* winText;
} BONUS_NAMES[] = {{"Suited A-2-3", "Suited A23"},
                   {"0 points", "0 point"},
                   {"1 to 6 points", "1 to 6 points"},
                   {"7 to 10 points", "7 to 10 points"},
                   {"11 or 12 points", "11 to 12 points"},
                   {"13 to 30 points", "13 to 30 points\t"},
                   {"", ""}};

std::string RaiseRowName(ThreeCardRummyRaisePay pay) {
  return RAISE_ROWS[static_cast<int>(pay)];
}

std::string BonusRowName(ThreeCardRummyBonusBetWinType winType) {
  return BONUS_NAMES[static_cast<int>(winType)].row;
}

}  // namespace

ThreeCardRummyCardController::ThreeCardRummyCardController(Node scene)
    : BaseCardControllerPoker(scene),
      _userRow(scene.Find("userCards")),
      _dealerRow(scene.Find("dealerCards")) {}

// The cards of a row set off a tenth of a second apart, and a row's last card is followed by a
// pause of 0.3: then the dealer's row, and after it the player's cards turn, a fifth apart.
Sequence ThreeCardRummyCardController::AnimateStartGame(CardIds listUserCard,
                                                        CardIds listDealerCard) {
  co_await DealRow(_listUserCard, std::move(listUserCard), _userRow, DEAL_GAP);
  co_await Wait((ROW_PAUSE - DEAL_GAP) * _speed);
  co_await DealRow(_listDealerCard, std::move(listDealerCard), _dealerRow, DEAL_GAP);
  co_await Wait((ROW_PAUSE - DEAL_GAP) * _speed);
  co_await FlipCards(_listUserCard, TIME_BETWEEN_CARDS);
}

Sequence ThreeCardRummyCardController::AnimShowDealerCard() {
  return FlipCards(_listDealerCard, TIME_BETWEEN_CARDS);
}

Sequence ThreeCardRummyCardController::ShowHightLightSixCard(CardHand hand, bool isWin) {
  return ShowHighestCardSixCard(std::move(hand), isWin, _listUserCard + _listDealerCard);
}

ThreeCardRummyChipController::ThreeCardRummyChipController(Node scene)
    : BaseChipController(scene, {{Ante, "anteSpot"},
                                 {PairPlus, "pairPlusSpot"},
                                 {Bonus, "bonusSpot"},
                                 {SixCard, "sixCardSpot"},
                                 {Raise, "raiseSpot"}}) {}

ThreeCardRummyPayoutTable::ThreeCardRummyPayoutTable(PayoutPanelController& panel)
    : raise(panel, "Raise", RUMMY_RAISE_PAYS, RaiseRowName, ""),
      bonus(panel, "Bonus", RUMMY_BONUS_PAYS, BonusRowName,
            BonusRowName(ThreeCardRummyBonusBetWinType::Point13_30)),
      pairPlus(panel, "Pair Plus", RUMMY_PAIR_PLUS_PAYS, HandPayoutSection::Scale::ThreeCard),
      sixCard(panel, "Six Card", SharedOptions::SixCardPays().Chosen()) {
  // A lit raise row takes the list to its top, a lit Bonus or Pair Plus row to the place where
  // both tables are read, and a lit six-card row to the bottom.
  raise.SetScrollPlace(0);
  bonus.SetScrollPlace(SIDE_BETS_PLACE);
  pairPlus.SetScrollPlace(SIDE_BETS_PLACE);
  sixCard.SetScrollPlace(1);
}

std::string GetPointsText(int points) {
  return std::to_string(points) + (points > 1 ? " points" : " point");
}

std::string GetBonusWinText(ThreeCardRummyBonusBetWinType winType) {
  return std::string("Bonus bet: ") + BONUS_NAMES[static_cast<int>(winType)].winText;
}

void ThreeCardRummyPointLabel::Show(int points) {
  ShowCustom(GetPointsText(points));
}

}  // namespace quenby
