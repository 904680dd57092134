/*
 * Removes, deduplicates and compares ids by linear search, which keeps the order of what remains.
 */
#include "app/util/lists.h"

#include <algorithm>

namespace quenby::Utility {

// Values not in the list are skipped. `toRemove` is a copy, so a list may be passed as both
// arguments.
std::vector<int>& RemoveList(std::vector<int>& list, std::vector<int> toRemove) {
  for (const int value : toRemove) {
    if (const auto found = std::ranges::find(list, value); found != list.end()) list.erase(found);
  }
  return list;
}

std::vector<int> RemoveDuplicateItemInList(const std::vector<int>& list) {
  std::vector<int> distinct;
  for (const int value : list) {
    if (std::ranges::find(distinct, value) == distinct.end()) distinct.push_back(value);
  }
  return distinct;
}

bool ContainList(const std::vector<std::vector<int>>& lists, const std::vector<int>& values) {
  return std::ranges::any_of(lists, [&](const std::vector<int>& list) {
    // Strikes the list's values from a copy of `values`; nothing left means all were found. Two 3s
    // wanted need two 3s in the list.
    std::vector<int> missing = values;
    return RemoveList(missing, list).empty();
  });
}

}  // namespace quenby::Utility
