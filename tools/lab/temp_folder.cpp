/*
 * Makes a uniquely named folder, mkdtemp writing the name over the Xs in _path, and deletes it on
 * destruction, ignoring errors.
 */
#include "lab/temp_folder.h"

#include <cstdlib>
#include <filesystem>

#include "lab/failure.h"

namespace quenby::lab {

TempFolder::TempFolder() : _path(std::filesystem::temp_directory_path() / "quenby-XXXXXX") {
  if (!mkdtemp(_path.data())) throw Failure("cannot make a temporary folder");
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(_path, ignored);
}

}  // namespace quenby::lab
