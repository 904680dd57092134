/*
 * Keeps one row for each of four side bets and drives it through a hand. Show decides from the
 * stakes which rows appear, ShowResult then fills in a visible row as its bet is settled, and
 * Dismiss hides the whole overlay. The rows' active flags are the only record of which bets were
 * placed, so Show has to run before any result.
 */
#include "games/pai_gow/pai_gow_side_bet_panel.h"

#include <algorithm>
#include <optional>
#include <string>

#include "app/text/money_text.h"
#include "app/util/panel_anim.h"

namespace quenby {
namespace {

// How long the overlay takes to come and to go, at the middle speed.
constexpr double SHOW_TIME = 0.5;

// A bet that was not placed counts as a stake of 0, which keeps its row hidden.
template <class WinType>
Decimal Stake(const std::optional<PaiGowSideBet<WinType>>& bet) {
  return bet ? bet->result.betMoney : Decimal{};
}

}  // namespace

PaiGowSidebetPanel::Row PaiGowSidebetPanel::MakeRow(PaiGowSpot spot, const char* name) {
  // The prefix must match the node names: "emperor" finds emperorRow, emperorBet, emperorWin and
  // emperorLost.
  const std::string prefix(name);
  return {spot, Find(prefix + "Row"), Find<Text>(prefix + "Bet"),
          MoneyRunAnimation(Find(prefix + "Win"), false), Find(prefix + "Lost")};
}

// In the order that the deal reveals them.
PaiGowSidebetPanel::PaiGowSidebetPanel(Node node)
    : BaseUiController(node),
      _rows{MakeRow(PaiGowSpot::EmperorChallenge, "emperor"),
            MakeRow(PaiGowSpot::Insurance, "insurance"), MakeRow(PaiGowSpot::Lucky8s, "lucky8s"),
            MakeRow(PaiGowSpot::Jokolo, "jokolo")} {
  SetActive(false);
}

void PaiGowSidebetPanel::Show(const PaiGowDeal& deal) {
  // Paired with _rows by index, so both must list the bets in the same order.
  const Decimal stakes[]{Stake(deal.emperor), Stake(deal.insurance), Stake(deal.lucky8s),
                         Stake(deal.jokolo)};
  for (size_t i = 0; i < _rows.size(); ++i) {
    Row& row = _rows[i];
    row.row.SetActive(stakes[i] > 0);
    row.bet.SetText(Utility::ConvertToKM(stakes[i], false));
    row.win.SetActive(false);
    row.lost.SetActive(false);
  }
  // Counted after the loop, once every row's flag is up to date for this deal.
  if (Count() == 0) return SetActive(false);
  SetActive(true);
  GetNode().SetAlpha(0);
  Fade(GetNode(), 1, SHOW_TIME * _speed);
}

void PaiGowSidebetPanel::ShowResult(PaiGowSpot spot, Decimal winMoney) {
  const auto row = std::ranges::find(_rows, spot, &Row::spot);
  // A result for a bet without a visible row is dropped.
  if (row == _rows.end() || !row->row.IsActive()) return;
  if (winMoney > 0) {
    row->win.SetActive(true);
    // Starts from 0 so that an amount left from an earlier hand does not show.
    row->win.UpdateMoneyNoAnim(0);
    row->win.UpdateMoneyValue(winMoney);
    return;
  }
  row->lost.SetActive(true);
  row->lost.SetAlpha(0);
  Fade(row->lost, 1, _speed);
}

void PaiGowSidebetPanel::Dismiss(bool now) {
  if (!IsActive()) return;
  now ? SetActive(false) : Utility::AnimHide(*this, GetNode(), {}, SHOW_TIME * _speed);
}

int PaiGowSidebetPanel::Count() const {
  return static_cast<int>(
      std::ranges::count_if(_rows, [](const Row& row) { return row.row.IsActive(); }));
}

}  // namespace quenby
