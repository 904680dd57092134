/*
 * Turns typed calls on interface handles into reads and writes of QML properties, and QML signals
 * into handlers with typed arguments. The handles keep no values of their own: change handlers
 * read the property back through a copy of the handle, and pass on what they find. Scrolling is
 * the part with arithmetic: a fraction from 0 to 1 is converted to a content position and back by
 * measuring the view afresh each time. Touches are converted to world positions before a handler
 * sees them.
 */
#include "engine/ui/controls.h"

#include <QQuickItem>
#include <algorithm>

#include "engine/ui/node_state.h"

namespace quenby {
namespace {

// Asks the live object, not the handle's type, so a `Text` over any item works; a node without an
// object counts as plain.
bool TakesMarkup(const Node& node) {
  const QObject* object = NodeState::ObjectOf(node);
  return object && object->metaObject()->indexOfProperty("markup") >= 0;
}

// The one axis along which a Flickable scrolls.
struct ScrollAxis {
  bool vertical;
  double view, start, range;

  explicit ScrollAxis(const Node& node) {
    NodeState::Lay(NodeState::ItemOf(node));
    const auto number = [&](const char* property) { return node.Get(property).AsDouble(); };
    // Content up to one unit wider than the view still counts as vertical: 401 in a view of 400
    // scrolls up and down.
    vertical = number("contentWidth") <= node.Size().x + 1;
    view = vertical ? node.Size().y : node.Size().x;
    const double before = number(vertical ? "topMargin" : "leftMargin");
    const double after = number(vertical ? "bottomMargin" : "rightMargin");
    // Margins widen the travel at both ends. With an origin of 0, margins of 20 and 10, content of
    // 1000 and a view of 400, `start` is -20 and `range` is 630, so the position runs from -20 to
    // 610.
    start = number(vertical ? "originY" : "originX") - before;
    range =
        std::max(0.0, number(vertical ? "contentHeight" : "contentWidth") + before + after - view);
  }

  const char* Property() const { return vertical ? "contentY" : "contentX"; }
  double FractionAt(double position) const {
    // Content that fits has a range of 0, and reports 0 instead of dividing by it.
    return range > 0 ? std::clamp((position - start) / range, 0.0, 1.0) : 0;
  }
};

void WriteFraction(const Node& node, double fraction) {
  const ScrollAxis axis(node);
  node.Set(axis.Property(), axis.start + axis.range * std::clamp(fraction, 0.0, 1.0));
}

// The signal must carry x and y as its first two arguments, measured from the item's top left with
// y downwards. They become an offset from the middle with y upwards: in an item of 200 by 100, a
// touch at (150, 20) becomes (50, 30).
Task OnTouch(const Node& node, const char* signal, Owner& owner,
             std::function<void(Vec2)> handler) {
  return node.On(signal, owner, [node, handler = std::move(handler)](const Value::List& point) {
    const Vec2 size = node.Size();
    const Vec2 local{point[0].AsDouble() - size.x / 2, size.y / 2 - point[1].AsDouble()};
    handler(NodeState::ToWorld(NodeState::ItemOf(node), local));
  });
}

}  // namespace

std::string Text::GetText() const {
  const std::string markup = TakesMarkup(*this) ? Get("markup").AsString() : "";
  // An item that takes markup but has none set still answers with its plain text.
  return markup.empty() ? Get("text").AsString() : markup;
}

void Text::SetText(std::string_view text) const {
  if (!TakesMarkup(*this)) return Set("text", text);
  Set("markup", text);
  if (text.empty()) Set("text", "");  // also clears a text that the QML gave directly
}

void Image::SetPicture(std::string_view path) const {
  Set("source", path);
}

void Image::SetFill(double amount) const {
  Set("fill", amount);
}

Task Button::OnClick(Owner& owner, std::function<void()> handler) const {
  return On("clicked", owner, std::move(handler));
}

bool Toggle::IsOn() const {
  return Get("checked").AsBool();
}

void Toggle::SetOn(bool on) const {
  Set("checked", on);
}

Task Toggle::OnChanged(Owner& owner, std::function<void(bool)> handler) const {
  return On("checkedChanged", owner, [self = *this, handler] { handler(self.IsOn()); });
}

void Slider::SetRange(double from, double to, double step) const {
  Set("from", from);
  Set("to", to);
  Set("stepSize", step);
}

double Slider::GetValue() const {
  return Get("value").AsDouble();
}

void Slider::SetValue(double value) const {
  Set("value", value);
}

Task Slider::OnChanged(Owner& owner, std::function<void(double)> handler) const {
  return On("valueChanged", owner, [self = *this, handler] { handler(self.GetValue()); });
}

double ScrollView::Fraction() const {
  const ScrollAxis axis(*this);
  return axis.FractionAt(Get(axis.Property()).AsDouble());
}

void ScrollView::SetFraction(double fraction) const {
  // The same track that `ScrollTo` gives its tween, claimed before the position is written.
  NodeState::TrackOf(*this, NodeState::Property::Scroll)->Claim();
  WriteFraction(*this, fraction);
}

double ScrollView::FractionOf(Node row) const {
  const ScrollAxis axis(*this);
  const Vec2 fromMiddle = NodeState::FromWorld(NodeState::ItemOf(*this), row.WorldPosition());
  // World y grows upwards and content positions grow downwards, hence the minus. A row 100 below
  // the middle adds 100 to the position, which would centre it; near either end the fraction is
  // clamped.
  return axis.FractionAt(Get(axis.Property()).AsDouble() +
                         (axis.vertical ? -fromMiddle.y : fromMiddle.x));
}

Tween ScrollView::ScrollTo(Owner& owner, double fraction, double seconds) const {
  // Shared by both functions below, which outlive this call: one stores the starting fraction, the
  // other blends from it.
  const auto from = std::make_shared<double>();
  return Tween(owner, seconds,
               {{NodeState::TrackOf(*this, NodeState::Property::Scroll),
                 [self = *this, from] { *from = self.Fraction(); },
                 [self = *this, from, fraction](double progress) {
                   WriteFraction(self, Lerp(*from, fraction, progress));
                 }}});
}

Tween ScrollView::ScrollTo(Owner& owner, Node row, double seconds) const {
  // The row's place is worked out once, here, so the tween does not follow a row that moves later.
  return ScrollTo(owner, FractionOf(row), seconds);
}

Task TextInput::OnChanged(Owner& owner, std::function<void(std::string)> handler) const {
  return On("textChanged", owner, [self = *this, handler] { handler(self.GetText()); });
}

Task TextInput::OnSubmit(Owner& owner, std::function<void()> handler) const {
  return On("accepted", owner, std::move(handler));
}

void Dropdown::SetOptions(const std::vector<std::string>& options) const {
  Set("model", options);
}

int Dropdown::Index() const {
  return Get("currentIndex").AsInt();
}

void Dropdown::SetIndex(int index) const {
  Set("currentIndex", index);
}

Task Dropdown::OnChanged(Owner& owner, std::function<void(int)> handler) const {
  return On("currentIndexChanged", owner, [self = *this, handler] { handler(self.Index()); });
}

Task DragArea::OnPress(Owner& owner, std::function<void(Vec2)> handler) const {
  return OnTouch(*this, "touched", owner, std::move(handler));
}

Task DragArea::OnDrag(Owner& owner, std::function<void(Vec2)> handler) const {
  return OnTouch(*this, "dragged", owner, std::move(handler));
}

Task DragArea::OnRelease(Owner& owner, std::function<void(Vec2)> handler) const {
  return OnTouch(*this, "lifted", owner, std::move(handler));
}

}  // namespace quenby
