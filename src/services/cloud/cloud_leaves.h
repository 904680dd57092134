// How a tree lies in a flat key-value store: one entry for each plain value, with its path as the
// key ("Production/Jackpot/Config/Max") and JSON as the content (5000000).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "services/cloud/cloud_client.h"

namespace quenby::CloudLeaves {

using Entries = std::map<std::string, std::string>;

// Where a node's entries are: at `key` itself, or from `first` up to but not including `end`.
struct Span {
  std::string key;
  std::string first;
  std::string end;

  bool operator==(const Span&) const = default;
};

// Nothing when a path is empty or has an empty word.
std::optional<std::vector<Span>> Locate(const std::vector<CloudPath>& paths);

// Applies `change` to the nodes that `entries` hold, and gives the values as they then stand.
// Gives nothing, and leaves `entries` alone, when they are garbage or a value cannot be stored.
std::optional<CloudClient::Values> Apply(const std::vector<Span>& spans, Entries& entries,
                                         const CloudClient::Change& change);

// What takes a store from one state to another.
struct Difference {
  Entries puts;
  std::vector<std::string> removals;
};
Difference Compare(const Entries& before, const Entries& after);

}  // namespace quenby::CloudLeaves
