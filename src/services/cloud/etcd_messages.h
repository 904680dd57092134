// The JSON that etcd's gateway takes and gives. Every reading is strict: garbage gives nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "services/cloud/cloud_leaves.h"

namespace quenby::EtcdMessages {

// Some nodes, as they all stood at one revision of the store.
struct Snapshot {
  int64_t revision;
  CloudLeaves::Entries entries;
};

std::string Read(const std::vector<CloudLeaves::Span>& spans);
std::optional<Snapshot> ParseRead(const std::string& reply, size_t spanCount);

// Puts `changed` in the place of the snapshot's entries, unless another device has touched `spans`.
std::string Commit(const std::vector<CloudLeaves::Span>& spans, const Snapshot& snapshot,
                   const CloudLeaves::Entries& changed);
// Whether it was carried out.
std::optional<bool> ParseCommit(const std::string& reply);

std::string Watch(const CloudLeaves::Span& span);
// Whether a line of a watch's reply says that it goes on.
bool IsWatchAlive(const std::string& line);

}  // namespace quenby::EtcdMessages
