/*
 * Turns the rules picked on the panel into a house edge in percent and writes it out. The controls
 * are looked up at the first show; from then on a change to any of them runs Calculate, which
 * reads them all afresh. The table rules can also be handed on to the strategy chart.
 */
#include "games/blackjack/trainer/panels/blackjack_trainer_house_edge_calculator_panel.h"

#include "app/text/money_text.h"
#include "games/blackjack/trainer/house_edge.h"

namespace quenby {

BlackjackTrainerHouseEdgeCalculatorPanel::BlackjackTrainerHouseEdgeCalculatorPanel(
    Node node, BlackjackTrainerSettingPanel& settingPanel)
    : TrainerPanel(node), _settingPanel(settingPanel) {
  OnTap(*this, "close", [this] { Dismiss(); });
}

void BlackjackTrainerHouseEdgeCalculatorPanel::Show() {
  if (!_controls) Make();
  TrainerPanel::Show();
}

BlackjackTrainerHouseEdgeCalculatorPanel::Controls::Controls(
    BlackjackTrainerHouseEdgeCalculatorPanel& panel)
    : selectors(panel.Find("ruleLists"), [&panel] { panel.Calculate(); }),
      splits(OnPick(panel, "splits", [&panel] { panel.Calculate(); })),
      doubleRule(OnPick(panel, "doubling", [&panel] { panel.Calculate(); })),
      blackjackPay(panel.Find<Dropdown>("blackjackPay")),
      canResplitAce(panel.Find<Toggle>("resplitAces")) {}

void BlackjackTrainerHouseEdgeCalculatorPanel::Make() {
  // The QML makes the control nodes on this flag, so it is set before Controls looks them up.
  GetNode().Set("made", true);
  _controls.emplace(*this);
  const HouseEdgeRules usual;
  _controls->selectors.SetRules(usual.table);
  _controls->splits.SetIndex(usual.splitTime);
  Calculate();

  _controls->blackjackPay.OnChanged(*this, [this](int) { Calculate(); });
  _controls->canResplitAce.OnChanged(*this, [this](bool) { Calculate(); });
  // Resets the five table rules alone: splits, doubling, payout and ace resplits stay as picked.
  OnTap(*this, "resetRules", [this] {
    _controls->selectors.SetRules(TrainerRuleSelectors::COMMON);
    Calculate();
  });
  OnTap(*this, "viewChart",
        [this] { _settingPanel.ShowFromPracticeSettingPanel(_controls->selectors.Rules()); });
}

void BlackjackTrainerHouseEdgeCalculatorPanel::Calculate() {
  Controls& controls = *_controls;
  // The list's index is passed on as the number of splits, so 0 means none.
  const bool canSplit = controls.splits.Index() > 0;
  controls.canResplitAce.SetEnabled(canSplit);
  // Without splits the toggle goes off too, and it stays off when splits are picked again.
  if (!canSplit) controls.canResplitAce.SetOn(false);

  // The payout and doubling lists must keep the order of their enums, as their indexes are cast.
  const double edge = CalculateHouseEdge(
      {.table = controls.selectors.Rules(),
       .blackjackPayOutRule = static_cast<HouseEdgeRules::Pay>(controls.blackjackPay.Index()),
       .doubleRule = static_cast<HouseEdgeRules::Doubling>(controls.doubleRule.Index()),
       .splitTime = controls.splits.Index(),
       .canResplitAce = controls.canResplitAce.IsOn()});
  GetNode().Set("edge", edge);
  Find<Text>("houseEdgeText").SetText(Utility::NumberText(edge) + "%");
}

}  // namespace quenby
