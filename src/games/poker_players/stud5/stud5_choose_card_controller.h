// The panel on which the human chooses which of his first two cards the table sees (QML:
// StudCardChoice). A bar runs down the time he has; the table shows the first card when it is up.
#pragma once

#include <functional>

#include "engine/ui/controls.h"
#include "engine/ui/view.h"

namespace quenby {

class Stud5ChooseCardController : public View {
 public:
  Stud5ChooseCardController(Node node, std::function<void(int cardID)> onChoose);

  void Show(int firstCard, int secondCard, double duration);
  void Dismiss();
  // The bar stands still, as while a panel covers the table, and runs on over the time left.
  void HoldBar() { _countdown.Stop(); }
  void RunBar(double left) {
    _countdown = Resize(_timeBar, {0, _timeBar.Size().y}, left).SetEase(Ease::Linear).Idle();
  }

 private:
  void Choose(int index);

  std::function<void(int)> _onChoose;
  std::array<Image, 2> _faces{Find<Image>("choiceFace0"), Find<Image>("choiceFace1")};
  Node _timeBar = Find("choiceTime");
  std::array<int, 2> _cards{-1, -1};
  Tween _countdown;
};

}  // namespace quenby
