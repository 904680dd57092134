// Plain data that crosses between C++ and QML: a property, a model for a Repeater, a signal's
// argument. Amounts of chips cross as text.
#pragma once

#include <concepts>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/geometry.h"

namespace quenby {

//   Value::List rows;
//   rows.push_back(Value::Map{{"name", "Flush"}, {"pay", "6"}, {"lit", true}});
//   panel.Set("rows", rows);
class Value {
 public:
  using List = std::vector<Value>;
  using Map = std::vector<std::pair<std::string, Value>>;
  using Data = std::variant<std::monostate, bool, double, std::string, Color, List, Map>;

  Value();
  Value(bool flag);
  Value(double number);
  template <std::integral T>
  Value(T number) : Value(static_cast<double>(number)) {}
  Value(const char* text);
  Value(std::string_view text);
  Value(std::string text);
  Value(Color color);
  Value(List list);
  Value(Map map);
  Value(const std::vector<std::string>& texts);
  Value(const Value&);
  Value(Value&&) noexcept;
  Value& operator=(const Value&);
  Value& operator=(Value&&) noexcept;
  ~Value();

  // Each gives false, 0, "" or white when the value is of another kind.
  bool AsBool() const;
  int AsInt() const;
  double AsDouble() const;
  std::string AsString() const;
  Color AsColor() const;

  const Data& GetData() const { return _data; }

 private:
  Data _data;
};

}  // namespace quenby
