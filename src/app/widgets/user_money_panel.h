// The bankroll and the bet in the bottom bar, which count to each new amount.
#pragma once

#include "app/widgets/money_counter.h"
#include "engine/ui/view.h"

namespace quenby {

// Its node is a MoneyPanel.qml, or anything else with a label `moneyText`.
class UserMoneyPanel : public View {
 public:
  explicit UserMoneyPanel(Node node) : View(node) {}

  // Shows the panel and counts there from the last target; a count still on its way runs on
  // beside it, or alone when it is on its way there already. `isWinMoney` rings the till.
  void UpdateMoneyValue(Decimal nextValue, bool isWinMoney = false);
  // Ends a count on its way first, so the new one alone runs on from its target.
  void Inc(Decimal increasedValue) {
    _counter.Rest(_counter.Target());
    UpdateMoneyValue(_counter.Target() + increasedValue);
  }
  // Writes the label only: the next count still starts from the last target.
  void SetMoney(Decimal money);
  // Ends any count and writes the label, so that the next count starts from `money`.
  void RestAt(Decimal money) {
    _counter.Rest(money);
    SetMoney(money);
  }
  // Whether a count ends on the short form from 10,000 up.
  void SetConvertKM(bool value) { _convertKM = value; }
  // The amount that the count has reached.
  Decimal GetCurrentBetMoney() const { return _counter.Current(); }

  void Show() { SetActive(true); }
  void Dismiss() { SetActive(false); }

 private:
  Text _moneyText = Find<Text>("moneyText");
  MoneyCounter _counter{_moneyText};
  bool _convertKM = false;
};

// The tap on the bankroll: it opens the bankroll panel in bankroll mode, and else offers chips.
class UserMoneyPanelOnClick : public View {
 public:
  explicit UserMoneyPanelOnClick(Node button);
};

// A bet that shows only while there is one. Hidden, its count stays where it was, and the next
// bet counts on from there.
class UserBetPanel {
 public:
  explicit UserBetPanel(UserMoneyPanel& panel) : _panel(panel) {}

  void Show(Decimal money) { money == 0 ? Hide() : _panel.UpdateMoneyValue(money); }
  void Hide() { _panel.Dismiss(); }
  Decimal GetBetMoney() const { return _panel.GetCurrentBetMoney(); }

 private:
  UserMoneyPanel& _panel;
};

}  // namespace quenby
