// A lab command's words. Every mistake in them throws UsageError.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/decimal.h"
#include "launch/launch.h"

namespace quenby::lab {

int64_t ToInteger(const std::string& text, int64_t least, int64_t most);
double ToNumber(const std::string& text, double least, double most);
Decimal ToAmount(const std::string& text);
std::vector<int> ToCardIds(const std::vector<std::string>& texts);
// Empty pieces are dropped.
std::vector<std::string> Split(std::string_view text, char separator);

class Arguments {
 public:
  // `options` take a value each; --data and --seed are always among them. `flags` take none.
  Arguments(const std::vector<std::string>& words, size_t positionalCount,
            std::initializer_list<std::string_view> options,
            std::initializer_list<std::string_view> flags = {});

  const std::string& Positional(size_t index) const { return _positional.at(index); }
  bool Has(std::string_view name) const { return !All(name).empty(); }
  // The last value given, or `fallback`.
  std::string Get(std::string_view name, std::string fallback = {}) const;
  std::string Require(std::string_view name) const;
  std::vector<std::string> All(std::string_view name) const;
  // Every value of an option that is written NAME=VALUE.
  std::vector<std::pair<std::string, std::string>> Pairs(std::string_view name) const;
  // The one given, or else a new one from the system.
  uint64_t Seed() const { return _seed; }

 private:
  std::vector<std::string> _positional;
  std::vector<std::pair<std::string, std::string>> _options;
  uint64_t _seed;
};

}  // namespace quenby::lab
