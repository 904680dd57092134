/*
 * Turns a Value into JSON text by visiting it with Writer, which has an overload for each kind of
 * data. Lists and maps go back through ToJson() for their entries, so nesting needs no extra
 * state.
 */
#include "lab/json.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace quenby::lab {
namespace {

struct Writer {
  std::string operator()(std::monostate) const { return "null"; }
  std::string operator()(Color) const { return "null"; }
  std::string operator()(bool flag) const { return flag ? "true" : "false"; }

  std::string operator()(double number) const {
    // JSON has no way to write infinity or NaN.
    if (!std::isfinite(number)) return "null";
    // Fixed notation writes every place out, and the longest doubles take over 320 characters.
    char text[400];
    return {text, std::to_chars(text, std::end(text), number, std::chars_format::fixed).ptr};
  }

  std::string operator()(const std::string& text) const {
    std::string quoted = "\"";
    for (const char c : text) {
      if (static_cast<unsigned char>(c) < ' ' && c != '\n') {
        char escape[8];
        std::snprintf(escape, sizeof escape, "\\u%04x", c);
        quoted += escape;
        continue;
      }
      if (c == '"' || c == '\\' || c == '\n') quoted += '\\';
      quoted += c == '\n' ? 'n' : c;
    }
    return quoted + '"';
  }

  std::string operator()(const Value::List& list) const {
    std::string text;
    for (const Value& entry : list) text += (text.empty() ? "" : ",") + ToJson(entry);
    return "[" + text + "]";
  }

  std::string operator()(const Value::Map& map) const {
    std::string text;
    for (const auto& [key, entry] : map) {
      text += (text.empty() ? "" : ",") + (*this)(key) + ":" + ToJson(entry);
    }
    return "{" + text + "}";
  }
};

}  // namespace

std::string ToJson(const Value& value) {
  return std::visit(Writer(), value.GetData());
}

void PrintLine(const Value::Map& object) {
  std::puts(Writer()(object).c_str());
  // Lets a reader on a pipe have each line at once.
  std::fflush(stdout);
}

}  // namespace quenby::lab
