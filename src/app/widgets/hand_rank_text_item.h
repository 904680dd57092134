// A hand's name or an amount on a plate whose colour says how the hand fared: yellow for a win, red
// for a loss, dark while it is out of play. Its node is a HandRankTag.qml.
#pragma once

#include <string_view>

#include "app/widgets/advance_text_content_size_fitter.h"
#include "app/widgets/base_ui_controller.h"
#include "app/widgets/money_run_animation.h"
#include "cards/card_hand.h"

namespace quenby {

class HandRankTextItem : public BaseUiController {
 public:
  explicit HandRankTextItem(Node node) : BaseUiController(node) {}

  void SetSpeed(double speed) override;

  // `willApplyCurrentColor` undoes a DoBlackOut.
  void Show(bool anim, bool willApplyCurrentColor);
  void Dismiss(bool anim);
  void DoBlackOut();

  void ShowYellowHandRank(const CardHand& hand);
  void ShowRedHandRank(const CardHand& hand);
  // Styles and fills the label, but does not show a hidden one.
  void ShowCustom(std::string_view text, bool isWin, bool isDraw);
  void UpdateMoneyText(Decimal money) { _moneyRunAnimation.UpdateMoneyValue(money); }

 private:
  struct Style {
    Color text;
    Color background;
  };

  void Present(std::string_view text, Style style);
  void TintTo(Style style, double seconds);

  Node _backgroundImage = Find("tagBackground");
  Node _pushBackgroundImage = Find("pushBackground");
  Text _text = Find<Text>("tagText");
  AdvanceTextContentSizeFitter _contentSizeFitter{Find("tagBox"), _text, 56};
  MoneyRunAnimation _moneyRunAnimation{_text};
  Style _style;
};

}  // namespace quenby
