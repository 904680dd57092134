#include "games/pai_gow/pai_gow_side_bet_panel.h"

#include <optional>

#include "app/text/money_text.h"
#include "app/util/panel_anim.h"

namespace quenby {
namespace {

template <class WinType>
std::optional<SideBetResult> Placed(const std::optional<PaiGowSideBet<WinType>>& bet) {
  if (!bet) return std::nullopt;
  return bet->result;
}

}  // namespace

void PaiGowSidebetPanel::Show(const PaiGowDeal& deal) {
  _rows.clear();
  const std::pair<PaiGowSpot, std::optional<SideBetResult>> bets[]{
      {PaiGowSpot::EmperorChallenge, Placed(deal.emperor)},
      {PaiGowSpot::Lucky8s, Placed(deal.lucky8s)},
      {PaiGowSpot::Jokolo, Placed(deal.jokolo)},
      {PaiGowSpot::Insurance, Placed(deal.insurance)}};
  const auto name = [](PaiGowSpot spot) {
    switch (spot) {
      case PaiGowSpot::EmperorChallenge:
        return "Emperor";
      case PaiGowSpot::Lucky8s:
        return "Lucky 8s";
      case PaiGowSpot::Jokolo:
        return "Jokolo";
      default:
        return "Insurance";
    }
  };
  for (const auto& [spot, result] : bets) {
    if (result && result->betMoney > 0) {
      _rows.push_back({spot, name(spot), Utility::ConvertToKM(result->betMoney, false)});
    }
  }
  if (_rows.empty()) return;
  Draw();
  Utility::AnimShowSimpleFade(*this, GetNode());
}

void PaiGowSidebetPanel::ShowResult(PaiGowSpot spot, const SideBetResult& result) {
  for (Row& row : _rows) {
    if (row.spot != spot) continue;
    row.won = result.winMoney > 0;
    row.result = row.won ? "+" + result.winMoney.ToString() : "Lost";
  }
  Draw();
}

void PaiGowSidebetPanel::Dismiss(bool now) {
  if (!IsActive()) return;
  now ? SetActive(false) : Utility::AnimHide(*this);
}

void PaiGowSidebetPanel::Draw() {
  Value::List rows;
  for (const Row& row : _rows) {
    rows.push_back(
        Value::Map{{"name", row.name}, {"bet", row.bet}, {"result", row.result}, {"won", row.won}});
  }
  GetNode().Set("rows", rows);
}

}  // namespace quenby
