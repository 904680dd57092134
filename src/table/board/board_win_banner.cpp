#include "table/board/board_win_banner.h"

#include "app/text/money_text.h"

namespace quenby {
namespace {

// Where it starts, below and left of its place; positions on the screen count downward.
constexpr Vec2 DROP{-10.25, 58.25};
constexpr double TIME_SHOWN = 1.45;

}  // namespace

BoardWinBanner::BoardWinBanner(Node node) : View(std::move(node)) {
  SetActive(false);
}

void BoardWinBanner::Show(Decimal paid, Vec2 size, double speed) {
  const Node node = GetNode();
  _text.SetText("+" + Utility::ConvertMoneyNormal(paid));
  SetActive(true);
  node.SetAlpha(0);
  node.SetScale(1);
  node.SetStretch({1, 1});
  node.SetOffset(DROP);
  Fade(node, 1, 0.5 * speed);
  // It bounces up into its place, and rests a little left of it.
  Shift(node, {DROP.x, 0}, speed).SetEase(Ease::OutBounce);
  Stretch(node, size, speed).SetEase(Ease::OutElastic);
  After(TIME_SHOWN * speed,
        [this, node, speed] { Fade(node, 0, 0.5 * speed).Then([this] { SetActive(false); }); });
}

}  // namespace quenby
