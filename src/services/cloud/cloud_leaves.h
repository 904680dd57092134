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
};

// Nothing when a path is empty or has an empty word.
std::optional<std::vector<Span>> Locate(const std::vector<CloudPath>& paths);

// What an update has to do to the store.
struct Plan {
  CloudClient::Values values;
  Entries puts;
  std::vector<std::string> removals;

  bool ChangesNothing() const { return puts.empty() && removals.empty(); }
};

// Applies `change` to the nodes made of the `stored` entries. Nothing when those are garbage, or
// when the changed values cannot be stored.
std::optional<Plan> PlanUpdate(const std::vector<Span>& spans, const Entries& stored,
                               const CloudClient::Change& change);

}  // namespace quenby::CloudLeaves
