// Handles to the kinds of node that show or take something. Each needs only the QML properties
// and signals named here, so any component that has them will do.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/node.h"

namespace quenby {

// Anything with a `text`. A `Words` item shows rich text (see rich_text.h).
class Text : public Node {
 public:
  explicit Text(Node node = {}) : Node(std::move(node)) {}

  std::string GetText() const;
  void SetText(std::string_view text) const;
};

// A `Picture`.
class Image : public Node {
 public:
  explicit Image(Node node = {}) : Node(std::move(node)) {}

  // A resource path such as "Card/12", or the absolute path of a downloaded file.
  void SetPicture(std::string_view path) const;
  // How much of it shows, 0 to 1, swept clockwise from the top.
  void SetFill(double amount) const;
};

// Anything with a `clicked` signal.
class Button : public Text {
 public:
  using Text::Text;

  Task OnClick(Owner& owner, std::function<void()> handler) const;
};

// A switch, or one of a toggle group (siblings with `autoExclusive`): `checked`.
class Toggle : public Button {
 public:
  using Button::Button;

  bool IsOn() const;
  // A change made here fires the handler, as one made by the player does.
  void SetOn(bool on) const;
  Task OnChanged(Owner& owner, std::function<void(bool)> handler) const;
};

// `from`, `to`, `stepSize` and `value`. To choose an amount of chips, slide over steps and turn
// the step into a Decimal.
class Slider : public Node {
 public:
  explicit Slider(Node node = {}) : Node(std::move(node)) {}

  // A step of 0 slides freely.
  void SetRange(double from, double to, double step = 0) const;
  double GetValue() const;
  // A change made here fires the handler, as one made by the player does.
  void SetValue(double value) const;
  Task OnChanged(Owner& owner, std::function<void(double)> handler) const;
};

// A Flickable. It scrolls along whichever axis its content overflows; 0 is the top or left end.
class ScrollView : public Node {
 public:
  explicit ScrollView(Node node = {}) : Node(std::move(node)) {}

  double Fraction() const;
  void SetFraction(double fraction) const;
  // The fraction at which `row` is as near the middle as it can be.
  double FractionOf(Node row) const;
  Tween ScrollTo(Owner& owner, double fraction, double seconds) const;
  Tween ScrollTo(Owner& owner, Node row, double seconds) const;
};

// A text field: `text` and `accepted`.
class TextInput : public Text {
 public:
  using Text::Text;

  Task OnChanged(Owner& owner, std::function<void(std::string)> handler) const;
  Task OnSubmit(Owner& owner, std::function<void()> handler) const;
};

// A drop-down list or a row of choices: `model` and `currentIndex`.
class Dropdown : public Node {
 public:
  explicit Dropdown(Node node = {}) : Node(std::move(node)) {}

  void SetOptions(const std::vector<std::string>& options) const;
  int Index() const;
  void SetIndex(int index) const;
  Task OnChanged(Owner& owner, std::function<void(int)> handler) const;
};

// A `TouchArea`: press, drag and release, each with the finger's world position.
class DragArea : public Node {
 public:
  explicit DragArea(Node node = {}) : Node(std::move(node)) {}

  Task OnPress(Owner& owner, std::function<void(Vec2)> handler) const;
  Task OnDrag(Owner& owner, std::function<void(Vec2)> handler) const;
  Task OnRelease(Owner& owner, std::function<void(Vec2)> handler) const;
};

}  // namespace quenby
