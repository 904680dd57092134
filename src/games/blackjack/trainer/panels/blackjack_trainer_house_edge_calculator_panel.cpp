#include "games/blackjack/trainer/panels/blackjack_trainer_house_edge_calculator_panel.h"

#include "app/text/money_text.h"
#include "games/blackjack/trainer/house_edge.h"

namespace quenby {

BlackjackTrainerHouseEdgeCalculatorPanel::BlackjackTrainerHouseEdgeCalculatorPanel(
    Node node, BlackjackTrainerSettingPanel& settingPanel)
    : TrainerPanel(node) {
  const HouseEdgeRules usual;
  _selectors.SetRules(usual.table);
  _splits.SetIndex(usual.splitTime);
  Calculate();

  _blackjackPay.OnChanged(*this, [this](int) { Calculate(); });
  _canResplitAceToggle.OnChanged(*this, [this](bool) { Calculate(); });
  OnTap(*this, "resetRules", [this] {
    _selectors.SetRules(TrainerRuleSelectors::COMMON);
    Calculate();
  });
  OnTap(*this, "viewChart",
        [this, &settingPanel] { settingPanel.ShowFromPracticeSettingPanel(_selectors.Rules()); });
  OnTap(*this, "close", [this] { Dismiss(); });
}

void BlackjackTrainerHouseEdgeCalculatorPanel::Calculate() {
  const bool canSplit = _splits.Index() > 0;
  _canResplitAceToggle.SetEnabled(canSplit);
  if (!canSplit) _canResplitAceToggle.SetOn(false);

  const double edge = CalculateHouseEdge(
      {.table = _selectors.Rules(),
       .blackjackPayOutRule = static_cast<HouseEdgeRules::Pay>(_blackjackPay.Index()),
       .doubleRule = static_cast<HouseEdgeRules::Doubling>(_doubleRule.Index()),
       .splitTime = _splits.Index(),
       .canResplitAce = _canResplitAceToggle.IsOn()});
  GetNode().Set("edge", edge);
  Find<Text>("houseEdgeText").SetText(Utility::NumberText(edge) + "%");
}

}  // namespace quenby
