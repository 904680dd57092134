#include "stats/charts/stat_panel_visual_stat_controller.h"

namespace quenby {
namespace {

constexpr size_t NAMED_ENTRIES = 5;
// A chart starts its entry a moment after its mark is passed.
constexpr double REVEAL_DELAY = 0.01;

}  // namespace

StatPanelVisualStatController::StatPanelVisualStatController(Node node) : View(node) {
  node.On("contentYChanged", *this, [this] { OnScrolled(); });
}

void StatPanelVisualStatController::Show() {
  for (Mark& mark : _marks) mark.passed = false;
  ScrollView(GetNode()).SetFraction(0);
  _totalChart.UpdatePie("Total hands: ", ChartData::Pie(Stats::ROUND, NAMED_ENTRIES));
  _winChart.UpdatePie("Total win: ", ChartData::Pie(Stats::WIN, NAMED_ENTRIES));
  _loseChart.UpdatePie("Total lose: ", ChartData::Pie(Stats::LOSE, NAMED_ENTRIES));
  _biggestWinChart.UpdateBars(ChartData::BiggestWins(NAMED_ENTRIES));
  SetActive(true);
  _totalChart.Reveal();
}

// A long scroll past several marks plays the first chart found; the next scrolls play the others.
void StatPanelVisualStatController::OnScrolled() {
  if (!IsActive()) return;
  const double down = ScrollView(GetNode()).Fraction();
  for (Mark& mark : _marks) {
    if (mark.passed || down <= mark.down) continue;
    mark.passed = true;
    After(REVEAL_DELAY, [chart = mark.chart] { chart->Reveal(); });
    return;
  }
}

}  // namespace quenby
