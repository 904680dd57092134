#include "games/flush/nine_card/nine_card_views.h"

namespace quenby {
namespace {

using enum NineCardFortuneFlushBettingPhase;

constexpr double TIME_BETWEEN_CARDS = 0.1;
constexpr double TIME_BETWEEN_TURNS = 0.2;

// "3 cards", or "4 or more" for a row that a longer group earns too, of groups up to `most`.
PayoutSection<int>::Namer RowNamer(const LoneHandPays& pays, int most) {
  return [rows = pays.Rows(), most](int lowest) {
    const int index = rows.IndexOf(lowest).value_or(0);
    const int longest = index == 0 ? most : rows[index - 1].key - 1;
    if (longest == lowest) return std::to_string(lowest) + " cards";
    return std::to_string(lowest) + (index == 0 ? " or more" : " to " + std::to_string(longest));
  };
}

PayoutSection<int> SectionRows(PayoutPanelController& panel, std::string_view title,
                               const LoneHandPays& pays, int most) {
  return {panel, title, pays.Rows(), RowNamer(pays, most), ""};
}

}  // namespace

NineCardFortuneFlushCardController::NineCardFortuneFlushCardController(Node scene)
    : BaseCardController(scene),
      _firstRow(scene.Find("firstCards")),
      _lastRow(scene.Find("lastCards")) {}

Sequence NineCardFortuneFlushCardController::DealFirstCards(CardIds ids) {
  return DealAndTurn(std::move(ids), _firstRow, _listUserCard);
}

Sequence NineCardFortuneFlushCardController::DealLastCards(CardIds ids) {
  // The six wait a moment at the shoe before they go out.
  co_await Wait(0.2 * _speed);
  co_await DealAndTurn(std::move(ids), _lastRow, _lastCards);
}

Sequence NineCardFortuneFlushCardController::DealAndTurn(CardIds ids, Node row, CardViews& list) {
  co_await DealRow(list, std::move(ids), row, TIME_BETWEEN_CARDS);
  co_await Wait(0.3 * _speed);
  co_await FlipCards(list, TIME_BETWEEN_TURNS);
  // The last card turned is given its moment too.
  co_await Wait(TIME_BETWEEN_TURNS * _speed);
}

Sequence NineCardFortuneFlushCardController::SweepCards() {
  _lastCards.clear();
  return AnimMoveAllCardToPot();
}

Sequence NineCardFortuneFlushCardController::ShowGroup(HighCardFlushCardHand hand, bool isWin) {
  CardIds ids;
  for (const Card card : hand.HighestFlush()) ids.push_back(card.ID());
  return AnimShowHighestCardFromListID(std::move(ids), isWin, CardsOnTable(), false,
                                       TIME_BETWEEN_TURNS);
}

NineCardFortuneFlushChipController::NineCardFortuneFlushChipController(Node scene)
    : BaseChipController(scene, {{Ante, "anteSpot"},
                                 {First3, "first3Spot"},
                                 {Player6, "player6Spot"},
                                 {NineCardBonus, "bonus9Spot"},
                                 {Raise, "raiseSpot"}}) {}

NineCardFortuneFlushPayoutTable::NineCardFortuneFlushPayoutTable(PayoutPanelController& panel)
    : _panel(panel),
      _ante{NINE_CARD_ANTE_PAYS,
            SectionRows(panel, "Ante and Raise", NINE_CARD_ANTE_PAYS, NINE_CARD_COUNT)},
      _first3{NINE_CARD_FIRST3_PAYS,
              SectionRows(panel, "First 3", NINE_CARD_FIRST3_PAYS, NINE_CARD_FIRST3_COUNT)},
      _player6{NINE_CARD_PLAYER6_PAYS, SectionRows(panel, "Player's 6", NINE_CARD_PLAYER6_PAYS,
                                                   NINE_CARD_COUNT - NINE_CARD_FIRST3_COUNT)},
      _bonus9{NINE_CARD_BONUS9_PAYS,
              SectionRows(panel, "9 Card Bonus", NINE_CARD_BONUS9_PAYS, NINE_CARD_COUNT)} {
  // Three cards of the colour return the ante and the raise.
  for (const auto& [lowest, pay] : NINE_CARD_ANTE_PAYS.Rows()) {
    if (pay == 0) _ante.rows.Item(lowest).SetPayText("Push");
  }
}

void NineCardFortuneFlushPayoutTable::ShowHightLight(NineCardFortuneFlushBettingPhase bet,
                                                     int length) {
  Section& section = SectionOf(bet);
  const std::optional<int> row = section.pays.RowOf(length);
  if (!row) return;
  const int lowest = section.pays.Rows()[*row].key;
  // A push lights its row as much as a win does: both return the stake. The rows lit before stay
  // lit; the bonus, whose rows stand last, takes the list to its foot.
  _panel.HightlightItem(section.rows.Item(lowest), true, false);
  if (bet == NineCardBonus) _panel.ScrollTo(1, section.rows.Item(lowest));
}

NineCardFortuneFlushPayoutTable::Section& NineCardFortuneFlushPayoutTable::SectionOf(
    NineCardFortuneFlushBettingPhase bet) {
  switch (bet) {
    case First3:
      return _first3;
    case Player6:
      return _player6;
    case NineCardBonus:
      return _bonus9;
    default:
      return _ante;
  }
}

}  // namespace quenby
