#include "app/widgets/payout_panel_controller.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/sound/sound_manager.h"
#include "engine/core/clock.h"

namespace quenby {
namespace {

constexpr double TIME_MOVE = 0.25;
constexpr double LEAST_ANIMATED_SCROLL = 100;
// A row that takes or drops its names grows or shrinks over this many seconds.
constexpr double ROW_SETTLES = 0.25;
constexpr double REFRESH_BLINK = 0.05;

}  // namespace

PayoutPanelController::PayoutPanelController(Node node)
    : BaseUiController(node), _madeAt(Clock::RealTime()) {}

std::string PayoutTableItem::PayText(Decimal value) {
  return value.Trimmed().ToString() + " to 1";
}

void PayoutTableItem::UpdateTextPayout(Decimal value) const {
  SetPayText(PayText(value));
}

void PayoutTableItem::SetPayText(std::string_view text) const {
  Set("pay", text);
}

void PayoutTableItem::HightLight(bool isWin) const {
  Set("won", isWin);
  Set("lost", !isWin);
}

void PayoutTableItem::SetTag(std::string_view tag, double fadeSeconds) const {
  Set("tagFade", fadeSeconds);
  Set("tag", tag);
}

void PayoutTableItem::Reset() const {
  Set("won", false);
  Set("lost", false);
  Set("tag", "");
}

bool PayoutTableItem::IsPlain() const {
  return !Get("won").AsBool() && !Get("lost").AsBool() && Get("tag").AsString().empty();
}

Node PayoutPanelController::AddGroup(std::string_view title) {
  return _groups.emplace_back(
      Template::Load("PayoutGroup").Create(_list.Find("content"), {{"title", title}}));
}

void PayoutPanelController::ShowGroup(Node group, bool shown) {
  group.SetActive(shown);
  const bool listed =
      std::ranges::any_of(_groups, [](const Node& each) { return each && each.IsActive(); });
  GetNode().Set("listed", listed);
}

PayoutTableItem PayoutPanelController::AddItem(Node group, std::string_view name,
                                               std::string_view pay) {
  std::erase_if(_listItems, [](const PayoutTableItem& item) { return !item; });
  return _listItems.emplace_back(
      Template::Load("PayRow").Create(group, {{"text", name}, {"pay", pay}}));
}

void PayoutPanelController::ResetHightLight() {
  ScrollToTop();
  for (const PayoutTableItem& item : _listItems) item.Reset();
}

void PayoutPanelController::HightlightItem(PayoutTableItem item, bool isWin, bool willReset) {
  if (willReset) ResetHightLight();
  item.HightLight(isWin);
}

void PayoutPanelController::ScrollToItem(Node item) {
  ScrollToItem(item, {});
}

void PayoutPanelController::ScrollToItem(Node item, Node keptInView) {
  if (!item) return;
  double target = _list.FractionOf(item);
  const double overflow = _list.Get("contentHeight").AsDouble() - _list.Size().y;
  if (keptInView && overflow > 0) {
    // Where each would stand in the middle, also past either end of the list.
    const auto middleAt = [&](const Node& row) {
      return _list.Fraction() + (_list.WorldPosition().y - row.WorldPosition().y) / overflow;
    };
    const double rowPlace = middleAt(keptInView);
    const double room = (_list.Size().y - keptInView.Size().y) / 2 / overflow;
    target = std::clamp(std::clamp(middleAt(item), rowPlace - room, rowPlace + room), 0.0, 1.0);
  }
  // How far the row lies below the top of the window: a row near the top, or above it, is
  // brought to the middle at once, and any other at an even pace.
  const double belowTop = _list.WorldPosition().y - item.WorldPosition().y + _list.Size().y / 2;
  if (belowTop > LEAST_ANIMATED_SCROLL) {
    _list.ScrollTo(*this, target, 0.5 * _speed).SetEase(Ease::Linear).Realtime();
  } else {
    _list.SetFraction(target);
  }
}

void PayoutPanelController::ScrollTo(double fraction) {
  _list.SetFraction(fraction);
  // The foot stays in sight while the rows settle.
  if (fraction >= 1) _list.ScrollTo(*this, 1, ROW_SETTLES).Realtime();
}

void PayoutPanelController::ScrollTo(double fraction, Node keptInView) {
  if (!keptInView) return ScrollTo(fraction);
  const double rowPlace = _list.FractionOf(keptInView);
  const double overflow = _list.Get("contentHeight").AsDouble() - _list.Size().y;
  const double room = (_list.Size().y - keptInView.Size().y) / 2;
  ScrollTo(std::abs(fraction - rowPlace) * overflow > room ? rowPlace : fraction);
}

void PayoutPanelController::RefreshPosition() {
  // The rows lay themselves out as they change; what is left is the blink. A closed panel, or one
  // not yet drawn, has nothing on show to blink.
  if (!_payOutTable.IsActive() && !_isBlinking) return;
  if (Clock::RealTime() == _madeAt) return;
  _isBlinking = true;
  _payOutTable.SetActive(false);
  AfterRealtime(REFRESH_BLINK, [this] {
    if (!std::exchange(_isBlinking, false)) return;
    // Unless the player has closed the panel meanwhile.
    if (!_openButton.IsActive()) _payOutTable.SetActive(true);
  });
}

void PayoutPanelController::Slide(bool open) {
  SoundManager::PlayButtonTapSound();
  // It slides the whole way, from the other end, also when tapped while still on its way.
  const Vec2 closed{0, GetNode().Size().y};
  _payOutTable.SetOffset(open ? closed : Vec2{});
  Shift(_payOutTable, open ? Vec2{} : closed, TIME_MOVE).Then([this, open] {
    _payOutTable.SetActive(open);
  });
  _payOutTable.SetActive(true);
  _openButton.SetActive(!open);
  _closeButton.SetActive(open);
}

}  // namespace quenby
