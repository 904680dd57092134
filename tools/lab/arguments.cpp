/*
 * Turns a command's words into checked values. The constructor sorts the words into positional
 * ones and one list of name and value pairs, kept in the order given, and reads the seed from that
 * list last. The getters search the list afresh on each call, so repeated options survive: All
 * gives them in order, Get takes the last, and Pairs splits each at its equals sign. The free
 * functions convert single texts to numbers, amounts and card ids within bounds, for this class
 * and for the commands.
 */
#include "lab/arguments.h"

#include <algorithm>
#include <charconv>
#include <climits>

#include "engine/core/random.h"

namespace quenby::lab {
namespace {

// The highest id that ToCardIds accepts; with 0 as the lowest, 53 ids pass.
constexpr int JOKER_ID = 52;

// The whole text must be used up: "12x" stops at the x and is refused, as are an empty text, a
// leading space and a leading plus sign. T follows from the two bounds, so both must have the same
// type.
template <class T>
T Parse(const std::string& text, T least, T most, const char* kind) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) {
    throw UsageError("\"" + text + "\" is not " + kind);
  }
  // Written as a negation so that "nan", which from_chars accepts for a double, is refused: it
  // fails both comparisons, while a test for too small or too large would let it pass.
  if (!(value >= least && value <= most)) throw UsageError(text + " is out of range");
  return value;
}

}  // namespace

int64_t ToInteger(const std::string& text, int64_t least, int64_t most) {
  return Parse(text, least, most, "a whole number");
}

double ToNumber(const std::string& text, double least, double most) {
  return Parse(text, least, most, "a number");
}

Decimal ToAmount(const std::string& text) {
  const auto amount = Decimal::Parse(text);
  if (!amount) throw UsageError("\"" + text + "\" is not an amount");
  return *amount;
}

std::vector<int> ToCardIds(const std::vector<std::string>& texts) {
  std::vector<int> ids;
  // ToInteger has checked the range by the time of the cast, so nothing is lost in it.
  for (const auto& text : texts) ids.push_back(static_cast<int>(ToInteger(text, 0, JOKER_ID)));
  return ids;
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  while (!text.empty()) {
    // Without another separator find gives npos, and the smaller of the two is then the rest of
    // the text.
    const size_t length = std::min(text.find(separator), text.size());
    if (length > 0) pieces.emplace_back(text.substr(0, length));
    // The last piece has no separator after it, so the step of length + 1 is held to what is left;
    // removing more than that is undefined.
    text.remove_prefix(std::min(length + 1, text.size()));
  }
  return pieces;
}

Arguments::Arguments(const std::vector<std::string>& words, size_t positionalCount,
                     std::initializer_list<std::string_view> options,
                     std::initializer_list<std::string_view> flags) {
  for (size_t i = 0; i < words.size(); ++i) {
    if (!words[i].starts_with("--")) {
      _positional.push_back(words[i]);
      continue;
    }
    const std::string name = words[i].substr(2);
    if (std::ranges::count(flags, name) > 0) {
      // A flag is stored with an empty value, which is enough for Has to find it.
      _options.emplace_back(name, "");
    } else if (name != "data" && name != "seed" && std::ranges::count(options, name) == 0) {
      // Stepping on here takes the next word as the value whatever it begins with, and keeps it
      // out of the positional words.
      throw UsageError("unknown option --" + name);
    } else if (++i == words.size()) {
      throw UsageError("--" + name + " needs a value");
    } else {
      _options.emplace_back(name, words[i]);
      // "--stake ante=10 sixcard=5" reads as "--stake ante=10 --stake sixcard=5".
      const auto isPair = [](const std::string& word) {
        return !word.starts_with("--") && word.find('=') != std::string::npos;
      };
      // Both the value just stored and the next word must be pairs, so after "--stake ante=10" a
      // plain word still counts as positional.
      while (isPair(words[i]) && i + 1 < words.size() && isPair(words[i + 1])) {
        _options.emplace_back(name, words[++i]);
      }
    }
  }
  if (_positional.size() < positionalCount) throw UsageError("a scene name is missing");
  if (_positional.size() > positionalCount) {
    throw UsageError("unexpected argument \"" + _positional.back() + "\"");
  }
  // This needs the finished list of options, so it comes after the loop. The upper bound is that
  // of the signed type ToInteger returns, not of the unsigned seed.
  _seed = Has("seed") ? ToInteger(Get("seed"), 0, INT64_MAX) : Random::Range(0, INT_MAX);
}

std::string Arguments::Get(std::string_view name, std::string fallback) const {
  const auto values = All(name);
  return values.empty() ? fallback : values.back();
}

std::string Arguments::Require(std::string_view name) const {
  if (!Has(name)) throw UsageError("--" + std::string(name) + " is missing");
  return Get(name);
}

std::vector<std::string> Arguments::All(std::string_view name) const {
  std::vector<std::string> values;
  for (const auto& [key, value] : _options) {
    if (key == name) values.push_back(value);
  }
  return values;
}

std::vector<std::pair<std::string, std::string>> Arguments::Pairs(std::string_view name) const {
  std::vector<std::pair<std::string, std::string>> pairs;
  for (const std::string& text : All(name)) {
    const size_t mark = text.find('=');
    // "=5" is refused for want of a name, but "ante=" passes with an empty value. Only the first
    // sign splits: "a=b=c" gives "a" and "b=c".
    if (mark == std::string::npos || mark == 0) {
      throw UsageError("--" + std::string(name) + " takes NAME=VALUE, not \"" + text + "\"");
    }
    pairs.emplace_back(text.substr(0, mark), text.substr(mark + 1));
  }
  return pairs;
}

}  // namespace quenby::lab
