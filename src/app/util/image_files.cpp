/*
 * Downloads a picture into memory, writes it to a file and later checks that the file can be
 * opened. Failures end up in the log rather than as exceptions from the file checks, and a caller
 * of the download learns of success only by asking for the file afterwards.
 */
#include "app/util/image_files.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

#include "engine/core/log.h"
#include "engine/ui/platform.h"

namespace quenby::Utility {
namespace {

constexpr size_t MOST_IMAGE_BYTES = 2 << 20;

// A path in these warnings is written with backslashes.
std::string LoggedPath(std::string path) {
  std::ranges::replace(path, '/', '\\');
  return path;
}

void SaveImage(const std::filesystem::path& path, const std::string& bytes) {
  std::error_code folderError;
  // An error here is only kept for the message below; the write then fails by itself if the folder
  // is missing.
  std::filesystem::create_directories(path.parent_path(), folderError);
  std::ofstream file(path, std::ios::binary);
  // Flushing brings out errors that buffered data would otherwise hide until the file closes.
  if (!file.write(bytes.data(), bytes.size()).flush()) {
    Log::Warning("Failed To Save Data to: " + LoggedPath(path.string()));
    Log::Warning("Error: " + (folderError ? folderError.message() : std::strerror(errno)));
  }
}

}  // namespace

Sequence DownloadImage(Owner& owner, std::string url, std::string savePath) {
  // Shared by the callback and this sequence, so the slot lives as long as either needs it. It
  // stays empty until bytes arrive.
  auto received = std::make_shared<std::optional<std::string>>();
  const Task download = Platform::Download(
      owner, url, MOST_IMAGE_BYTES,
      [received](std::optional<std::string> bytes) { *received = std::move(bytes); });
  while (download.IsRunning()) co_await WaitIdle(0.1);
  if (!*received) co_return;
  co_await WaitIdle(0.1);
  SaveImage(savePath, **received);
}

// The folder check only logs and goes on; the result rests on the file existing and opening. The
// contents are not examined.
bool HasImage(const std::string& path) {
  std::error_code error;
  // A missing folder is told apart, and then, as any missing file is, the file.
  if (!std::filesystem::is_directory(std::filesystem::path(path).parent_path(), error)) {
    Log::Warning("Directory does not exist");
  }
  if (!std::filesystem::exists(path, error)) {
    Log::Warning("File does not exist");
    return false;
  }
  if (!std::ifstream(path, std::ios::binary)) {
    Log::Warning("Failed To Load Data from: " + LoggedPath(path));
    Log::Warning("Error: the file cannot be read");
    return false;
  }
  return true;
}

}  // namespace quenby::Utility
