// The files that are built into the program.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quenby::Resources {

// Makes the built-in files available. Every function here does so itself.
void Mount();

// A generated file by its path ("Sounds/Win.wav", "Card/12.svg"), or a .md or .txt file by its
// path below src/. The bytes last as long as the process.
std::optional<std::string_view> Bytes(std::string_view path);
// The same as a string. A missing file is a fault and gives "".
std::string Text(std::string_view path);
// Whether a downloaded file, by its absolute path, is one that a `Picture` can show.
bool IsPictureFile(const std::string& path);
// The paths of the files directly in a folder, sorted.
std::vector<std::string> List(std::string_view folder);

}  // namespace quenby::Resources
