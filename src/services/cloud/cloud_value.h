// What the cloud database holds, and where.
#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quenby {

// The words that lead to a node. A word is any text but the empty one, and is always one step:
// "a/b" does not reach into "a".
using CloudPath = std::vector<std::string>;

// Nothing, a plain value, or a tree of them. An empty list or record is stored as nothing, and a
// record whose keys are 0, 1, 2 ... reads back as a list.
class CloudValue {
 public:
  using List = std::vector<CloudValue>;
  using Record = std::map<std::string, CloudValue>;

  CloudValue() = default;
  CloudValue(bool flag) : _data(flag) {}
  template <std::integral T>
  CloudValue(T whole) : _data(static_cast<int64_t>(whole)) {}
  CloudValue(double real) : _data(real) {}
  CloudValue(const char* text) : _data(std::string(text)) {}
  CloudValue(std::string text) : _data(std::move(text)) {}
  CloudValue(List list) : _data(std::move(list)) {}
  CloudValue(Record record) : _data(std::move(record)) {}

  bool Exists() const { return _data.index() != 0; }
  // Null when the value is of another kind.
  template <class T>
  const T* As() const {
    return std::get_if<T>(&_data);
  }
  // Nothing unless this is a record with that key.
  const CloudValue& Field(const std::string& key) const;

  // Lenient readings: the text "42" is 42, and what makes no sense is "", 0 or false.
  std::string ToText() const;
  int64_t ToLong() const;
  int ToInt() const;
  bool ToBool() const;
  // "nothing", "text", "list" and so on, for the log.
  const char* KindName() const;

  bool operator==(const CloudValue& other) const;

 private:
  std::variant<std::monostate, bool, int64_t, double, std::string, List, Record> _data;
};

// What a read brings: absent when it failed, which is not the same as a node that holds nothing.
using CloudResult = std::optional<CloudValue>;

}  // namespace quenby
