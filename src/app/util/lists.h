// Lists of ids treated as multisets: a value counts as often as it occurs.
#pragma once

#include <vector>

#include "engine/core/random.h"

namespace quenby::Utility {

template <class T>
std::vector<T> ShuffleList(std::vector<T> list) {
  Random::Shuffle(list);
  return list;
}

// Takes one occurrence of each of `toRemove` out of `list`, and returns that same list.
std::vector<int>& RemoveList(std::vector<int>& list, std::vector<int> toRemove);
// The distinct values in order of first appearance.
std::vector<int> RemoveDuplicateItemInList(const std::vector<int>& list);
// Whether one of `lists` holds all of `values`.
bool ContainList(const std::vector<std::vector<int>>& lists, const std::vector<int>& values);

}  // namespace quenby::Utility
