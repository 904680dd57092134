#include "games/four_card/criss_cross/criss_cross_views.h"

#include "games/four_card/criss_cross_pay_tables.h"
#include "table/cards/base_card_controller_poker.h"

namespace quenby {
namespace {

using enum CrissCrossPokerBettingPhase;

PayTable<int> AsPayTable(const CrissCrossPays& pays) {
  std::vector<PayTable<int>::Row> rows;
  for (const CrissCrossPayRow& row : pays) rows.push_back({row.fromValue, row.rate});
  return PayTable<int>(std::move(rows));
}

std::function<std::string(int)> NamesOf(const CrissCrossPays& pays) {
  return [&pays](int fromValue) {
    for (const CrissCrossPayRow& row : pays) {
      if (row.fromValue == fromValue) return row.name;
    }
    return std::string();
  };
}

}  // namespace

CrissCrossChipController::CrissCrossChipController(Node scene)
    : BaseChipController(scene, {{Ante, "anteAcrossSpot"},
                                 {AnteDown, "anteDownSpot"},
                                 {FiveCardBonus, "fiveCardSpot"},
                                 {Across, "acrossSpot"},
                                 {Down, "downSpot"},
                                 {Middle, "middleSpot"}}) {}

CrissCrossCardController::CrissCrossCardController(Node scene)
    : BaseCardController(scene),
      _crossRow(scene.Find("crossCards")),
      _userRow(scene.Find("userCards")) {}

Sequence CrissCrossCardController::AnimateStartGame(CardIds community, CardIds user) {
  _community.clear();
  co_await DealRow(_community, std::move(community), _crossRow, 0.1);
  co_await DealRow(_listUserCard, std::move(user), _userRow, 0.15);
  co_await FlipCards(_listUserCard, 0.2);
}

Sequence CrissCrossCardController::ShowCommunity(std::vector<int> positions) {
  CardViews cards;
  for (const int position : positions) cards.push_back(_community.at(position));
  co_await FlipCards(cards, 0.2);
}

void CrissCrossCardController::ShowLine(const CardHand& hand, bool isWin) {
  MarkCards(CardsOnTable(), MakingCards(hand), isWin);
}

CrissCrossPayoutTable::CrissCrossPayoutTable(PayoutPanelController& panel)
    : lines(panel, "Each line", AsPayTable(CRISS_CROSS_LINE_PAYS), NamesOf(CRISS_CROSS_LINE_PAYS),
            "Other"),
      fiveCard(panel, "Five Card Bonus", AsPayTable(CRISS_CROSS_FIVE_CARD_PAYS),
               NamesOf(CRISS_CROSS_FIVE_CARD_PAYS), "Other") {}

}  // namespace quenby
