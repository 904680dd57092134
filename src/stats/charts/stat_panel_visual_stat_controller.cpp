#include "stats/charts/stat_panel_visual_stat_controller.h"

namespace quenby {
namespace {

constexpr size_t NAMED_ENTRIES = 5;
// How much of a chart must show before it plays.
constexpr double PEEK = 120;

}  // namespace

StatPanelVisualStatController::StatPanelVisualStatController(Node node) : View(node) {
  for (const char* change : {"contentYChanged", "heightChanged"}) {
    node.On(change, *this, [this] { RevealChartsInView(); });
  }
}

void StatPanelVisualStatController::Show() {
  ScrollView(GetNode()).SetFraction(0);
  _totalChart.UpdatePie("Total hands: ", ChartData::Pie(Stats::ROUND, NAMED_ENTRIES));
  _winChart.UpdatePie("Total win: ", ChartData::Pie(Stats::WIN, NAMED_ENTRIES));
  _loseChart.UpdatePie("Total lose: ", ChartData::Pie(Stats::LOSE, NAMED_ENTRIES));
  _biggestWinChart.UpdateBars(ChartData::BiggestWins(NAMED_ENTRIES));
  SetActive(true);
  RevealChartsInView();
}

void StatPanelVisualStatController::RevealChartsInView() {
  const double bottom = GetNode().Get("contentY").AsDouble() + GetNode().Size().y;
  // Added up here, because the column places its charts only when it is next drawn.
  double top = 0;
  for (Chart* chart : {&_totalChart, &_winChart, &_loseChart, &_biggestWinChart}) {
    if (top + PEEK < bottom) chart->Reveal();
    top += chart->GetNode().Size().y + GetNode().Get("spacing").AsDouble();
  }
}

}  // namespace quenby
