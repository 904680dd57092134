/*
 * Shows a hand of Criss Cross in chips, cards, pay rows and a panel of results. The deal fills the
 * list of cross cards that the later turning and framing read by position, so it must run before
 * them. The pay rows are found by the lowest hand value of each row, the same key that the pay
 * tables use. The results are written first, all clear, and then faded in by sequences. Waits here
 * are multiplied by the speed, so a larger speed value means a slower table.
 */
#include "games/four_card/criss_cross/criss_cross_views.h"

#include <algorithm>

#include "app/text/money_text.h"
#include "games/four_card/criss_cross_pay_tables.h"
#include "table/cards/base_card_controller_poker.h"

namespace quenby {
namespace {

using enum CrissCrossPokerBettingPhase;

// The names of the bets on a pay row come up from clear, and go, over half a second.
constexpr double TAG_FADE = 0.5;

// Carries over the value and the rate of each row in the same order; the names are left behind,
// and NamesOf supplies them by the same value.
PayTable<int> AsPayTable(const CrissCrossPays& pays) {
  std::vector<PayTable<int>::Row> rows;
  for (const CrissCrossPayRow& row : pays) rows.push_back({row.fromValue, row.rate});
  return PayTable<int>(std::move(rows));
}

// The function returned keeps a reference to the table, so the table must outlive it; both tables
// passed here last as long as the program. It matches a row's lowest value exactly, not a range: a
// value inside a row, such as a pair of eights, gets an empty name.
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
      _userRow(scene.Find("userCards")) {
  _dealsEvenly = false;
}

// Each card sets off half a card's flight after the one before, the cross's first; the player's
// two then turn 0.3 s apart, and the deal ends 0.3 s after the second.
Sequence CrissCrossCardController::AnimateStartGame(CardIds community, CardIds user) {
  constexpr double HALF_A_FLIGHT = 0.35 / 2, FLIP_GAP = 0.3;
  // Positions count from this hand's first card, so the last hand's cards must be gone before the
  // new ones are dealt.
  _community.clear();
  co_await DealRow(_community, std::move(community), _crossRow, HALF_A_FLIGHT);
  co_await DealRow(_listUserCard, std::move(user), _userRow, HALF_A_FLIGHT);
  co_await FlipCards(_listUserCard, FLIP_GAP);
  co_await Wait(FLIP_GAP * _speed);
}

Sequence CrissCrossCardController::ShowCommunity(std::vector<int> positions) {
  constexpr double GAP = 0.2;
  CardViews cards;
  // A position outside the dealt cross throws here rather than turning a wrong card.
  for (const int position : positions) cards.push_back(_community.at(position));
  co_await FlipCards(cards, GAP);
  co_await Wait(GAP * _speed);
}

Sequence CrissCrossCardController::ShowLine(CardHand hand, bool isWin) {
  constexpr double GAP = 0.1;
  return DimThenFrame(_community, MakingCards(hand), isWin, 0, GAP, GAP);
}

CrissCrossPayoutTable::CrissCrossPayoutTable(PayoutPanelController& panel)
    : lines(panel, "Each line", AsPayTable(CRISS_CROSS_LINE_PAYS), NamesOf(CRISS_CROSS_LINE_PAYS),
            "Other"),
      fiveCard(panel, "Five Card Bonus", AsPayTable(CRISS_CROSS_FIVE_CARD_PAYS),
               NamesOf(CRISS_CROSS_FIVE_CARD_PAYS), "Other"),
      _panel(panel) {
  // A line that pays nought returns its bets, as the rules page says.
  for (const CrissCrossPayRow& row : CRISS_CROSS_LINE_PAYS) {
    // Only the row for sixes to tens has a rate of 0, so it alone reads as a push.
    if (row.rate == 0) lines.Item(row.fromValue).SetPayText("Push");
  }
}

// A line under a pair of sixes stands on no row and falls to the "Other" row, so a lost line can
// be tagged too.
PayoutTableItem CrissCrossPayoutTable::LineRow(const CrissCrossLine& line) const {
  const std::optional<CrissCrossPayRow> row = RowOf(CRISS_CROSS_LINE_PAYS, line.hand.HandRank());
  return row ? lines.Item(row->fromValue) : lines.LostItem();
}

// Comparing rates is enough to compare rows, because no two rows of the line table share a rate
// and a loss is -1. The Middle copies one of the two lines, so its rate matches at least one of
// them. With Across at 3, Down at 1 and the Middle at 3, "Across, middle" goes on Three of Kind
// and "Down" on Jacks or Better. Two rows of equal rate would break this.
void CrissCrossPayoutTable::ShowIndicators(const CrissCrossShowdown& showdown, double speed) {
  const auto& [across, down, middle, bonus] = showdown;
  const double fade = TAG_FADE * speed;
  if (across.rate == down.rate) {
    LineRow(across).SetTag("Across, down, middle", fade);
  } else {
    LineRow(across).SetTag(across.rate == middle.rate ? "Across, middle" : "Across", fade);
    LineRow(down).SetTag(down.rate == middle.rate ? "Down, middle" : "Down", fade);
  }
}

void CrissCrossPayoutTable::ShowFiveCard(const CardHand& hand, bool isWin, double speed) {
  const std::optional<CrissCrossPayRow> row = RowOf(CRISS_CROSS_FIVE_CARD_PAYS, hand.HandRank());
  const PayoutTableItem item = row ? fiveCard.Item(row->fromValue) : fiveCard.LostItem();
  // The lines' rows keep their names beside it.
  _panel.HightlightItem(item, isWin, false);
  item.SetTag("5 cards", TAG_FADE * speed);
  _panel.ScrollTo(1);
}

// The fifteen small cards are made once and given new faces each hand. The order of the names
// fixes the indices that ShowResult uses: 0 for Across, 1 for Down, 2 for the bonus.
CrissCrossResultPanel::CrissCrossResultPanel(Node node) : BaseUiController(node) {
  constexpr const char* ROWS[] = {"acrossRow", "downRow", "fiveCardRow"};
  for (size_t row = 0; row < _rows.size(); ++row) {
    const Node rowNode = Find(ROWS[row]);
    for (size_t i = 0; i < _rows[row].size(); ++i) {
      _rows[row][i] =
          &CardView::Create(rowNode.Find("miniCard" + std::to_string(i)).Find("cardPlace"));
    }
  }
  SetActive(false);
}

void CrissCrossResultPanel::SetSpeed(double speed) {
  BaseUiController::SetSpeed(speed);
  for (MiniCards& row : _rows) {
    // The small cards time their own effects, so they must be told of the speed as well as the
    // panel.
    for (CardView* card : row) card->SetSpeed(speed);
  }
}

// The colour tells a win from a loss; the figure is the plain short form, a loss with its minus.
std::string CrissCrossResultPanel::FigureText(Decimal net) {
  return Utility::ConvertToKM(net);
}

void CrissCrossResultPanel::ShowFigure(std::string_view name, Decimal net) {
  const Node figure = Find(name);
  figure.Set("amount", FigureText(net));
  figure.Set("sign", net > 0 ? 1 : net < 0 ? -1 : 0);
  // Every figure starts clear, and stays unseen until FadeIn reaches its name.
  figure.Set("opacity", 0.0);
}

void CrissCrossResultPanel::ShowHand(MiniCards& row, const CardHand& hand) {
  const CardIds ids = hand.GetListCardID();
  // Stops at the shorter of the two, so a hand of fewer than five cards leaves the remaining
  // places as they were.
  for (size_t i = 0; i < row.size() && i < ids.size(); ++i) {
    row[i]->SetID(ids[i]);
    row[i]->ShowNoAnim();
    row[i]->DoBlackoutEffect(false, true);
  }
}

// Lights the cards that make the hand, one each 0.1 s, and leaves the others dimmed by ShowHand.
// The colour follows the bet's net: a push gets the normal look, and a win and a loss each their
// own highlight. The arguments are copies, since ShowResult starts this without waiting for it.
Sequence CrissCrossResultPanel::LightHand(MiniCards row, CardHand hand, Decimal net) {
  const CardIds making = MakingCards(hand);
  for (CardView* card : row) {
    if (std::ranges::find(making, card->ID()) == making.end()) continue;
    net == 0 ? card->DoNormalEffect(true) : card->DoHightLightEffect(net > 0);
    co_await Wait(0.1 * _speed);
  }
}

// The share sets how far one fade overlaps the next: at 0.5 the wait is 0.15 s of a 0.3 s fade, so
// the next starts halfway through; at 1 it starts when this one is done.
Sequence CrissCrossResultPanel::FadeIn(std::string name, double waitShare) {
  Fade(Find(name), 1, FADE_TIME * _speed);
  co_await Wait(FADE_TIME * waitShare * _speed);
}

Sequence CrissCrossResultPanel::ShowResult(Figures figures, CrissCrossShowdown showdown) {
  const bool hasBonus = showdown.bonus.hand.has_value();
  // Rows are cleared before the panel becomes active, or the last hand's cards would show until
  // their turn to fade.
  for (const char* row : {"acrossRow", "downRow", "fiveCardRow"}) Find(row).Set("opacity", 0.0);
  Find("fiveCardRow").SetActive(hasBonus);
  ShowFigure("anteAcrossFigure", figures.anteAcross);
  ShowFigure("anteDownFigure", figures.anteDown);
  ShowFigure("acrossFigure", figures.across);
  ShowFigure("downFigure", figures.down);
  ShowFigure("middleFigure", figures.middle);
  ShowFigure("fiveCardFigure", figures.fiveCard);
  // Each figure is a net without its stake, so the total is a plain sum: +10, -10 and +30 come to
  // 30.
  ShowFigure("totalFigure", figures.anteAcross + figures.anteDown + figures.across + figures.down +
                                figures.middle + figures.fiveCard);
  ShowHand(_rows[0], showdown.across.hand);
  ShowHand(_rows[1], showdown.down.hand);
  if (hasBonus) ShowHand(_rows[2], *showdown.bonus.hand);

  const Node plate = Find("resultPlate");
  plate.Set("opacity", 0.0);
  SetActive(true);
  // The first figure fades in with the panel.
  Fade(plate, 1, 0.5 * _speed);
  co_await FadeIn("anteAcrossFigure", 0.5);
  co_await FadeIn("acrossFigure", 0.5);
  co_await FadeIn("acrossRow", 1);
  // Not awaited, so the Down row fades in while these cards are still lighting up.
  LightHand(_rows[0], showdown.across.hand, figures.across);
  co_await FadeIn("downRow", 1);
  LightHand(_rows[1], showdown.down.hand, figures.down);
  if (hasBonus) {
    co_await FadeIn("fiveCardRow", 1);
    // This one is awaited: the remaining figures hold back until the bonus's last card is lit.
    co_await LightHand(_rows[2], *showdown.bonus.hand, figures.fiveCard);
  }
  // The bonus's figure is shown even when no bonus was bet and its row of cards is hidden.
  for (const char* name :
       {"anteDownFigure", "downFigure", "middleFigure", "fiveCardFigure", "totalFigure"}) {
    co_await FadeIn(name, 0.5);
  }
}

Sequence CrissCrossResultPanel::Dismiss() {
  // With no result on show it ends at once, so a caller may await it without asking first.
  if (!IsActive()) co_return;
  Fade(Find("resultPlate"), 0, FADE_TIME * _speed);
  co_await Wait(FADE_TIME * _speed);
  // Hidden only after the fade has run, or the plate would vanish at once.
  SetActive(false);
}

}  // namespace quenby
