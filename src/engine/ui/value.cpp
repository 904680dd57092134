/*
 * Holds plain values and converts them to and from QVariant. ToVariant visits the stored kind,
 * ToValue switches on the variant's type, and both call themselves for the entries of lists and
 * maps. What has no counterpart becomes an empty Value.
 */
#include "engine/ui/value.h"

#include <QColor>
#include <QJSValue>

#include "engine/ui/qt_bridge.h"

namespace quenby {
namespace {

// Matches the stored kind exactly and converts nothing: a Value holding the text "6" gives 0 from
// AsDouble.
template <class T>
T GetOr(const Value::Data& data, T fallback) {
  const T* value = std::get_if<T>(&data);
  return value ? *value : fallback;
}

struct VariantMaker {
  QVariant operator()(std::monostate) const { return {}; }
  QVariant operator()(bool flag) const { return flag; }
  QVariant operator()(double number) const { return number; }
  QVariant operator()(const std::string& text) const { return ToQt(text); }
  QVariant operator()(Color c) const { return QColor::fromRgbF(c.r, c.g, c.b, c.a); }
  QVariant operator()(const Value::List& list) const {
    QVariantList result;
    for (const Value& entry : list) result.push_back(ToVariant(entry));
    return result;
  }
  // A Value::Map is a list of pairs that keeps its order and may repeat a key. QVariantMap sorts
  // by key and holds each once, so the later of two equal keys wins.
  QVariant operator()(const Value::Map& map) const {
    QVariantMap result;
    for (const auto& [key, entry] : map) result.insert(ToQt(key), ToVariant(entry));
    return result;
  }
};

}  // namespace

Value::Value() = default;
Value::Value(bool flag) : _data(flag) {}
Value::Value(double number) : _data(number) {}
// Without this overload a string literal would turn into a bool, since a pointer converts to bool
// before it converts to a class. The text must not be null.
Value::Value(const char* text) : _data(std::string(text)) {}
Value::Value(std::string_view text) : _data(std::string(text)) {}
Value::Value(std::string text) : _data(std::move(text)) {}
Value::Value(Color color) : _data(color) {}
Value::Value(List list) : _data(std::move(list)) {}
Value::Value(Map map) : _data(std::move(map)) {}
Value::Value(const std::vector<std::string>& texts) : _data(List(texts.begin(), texts.end())) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

bool Value::AsBool() const {
  return GetOr(_data, false);
}

// Cuts towards zero, so 2.9 gives 2 and -2.9 gives -2. The number must fit in an int.
int Value::AsInt() const {
  return static_cast<int>(AsDouble());
}

double Value::AsDouble() const {
  return GetOr(_data, 0.0);
}

std::string Value::AsString() const {
  return GetOr(_data, std::string());
}

Color Value::AsColor() const {
  return GetOr(_data, Color::White());
}

QVariant ToVariant(const Value& value) {
  return std::visit(VariantMaker(), value.GetData());
}

Value ToValue(const QVariant& variant) {
  // Arrays and objects made in script may arrive wrapped in a QJSValue; they are unwrapped first,
  // so that the switch sees an ordinary list or map.
  if (variant.metaType() == QMetaType::fromType<QJSValue>()) {
    return ToValue(variant.value<QJSValue>().toVariant());
  }
  switch (variant.typeId()) {
    case QMetaType::Bool:
      return variant.toBool();
    case QMetaType::QString:
      return variant.toString().toStdString();
    case QMetaType::QColor: {
      const auto color = variant.value<QColor>();
      return Color{color.redF(), color.greenF(), color.blueF(), color.alphaF()};
    }
    case QMetaType::QStringList:
    case QMetaType::QVariantList: {
      Value::List list;
      for (const QVariant& entry : variant.toList()) list.push_back(ToValue(entry));
      return list;
    }
    case QMetaType::QVariantMap: {
      Value::Map map;
      const QVariantMap entries = variant.toMap();
      for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
        map.emplace_back(entry.key().toStdString(), ToValue(entry.value()));
      }
      return map;
    }
    default: {
      bool isNumber = false;
      const double number = variant.toDouble(&isNumber);
      return isNumber ? Value(number) : Value();
    }
  }
}

}  // namespace quenby
