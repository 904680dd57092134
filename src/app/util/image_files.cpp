#include "app/util/image_files.h"

#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "engine/ui/platform.h"

namespace quenby::Utility {
namespace {

constexpr size_t MOST_IMAGE_BYTES = 2 << 20;

void SaveImage(const std::filesystem::path& path, const std::string& bytes) {
  std::error_code ignored;  // a missing folder fails the write
  std::filesystem::create_directories(path.parent_path(), ignored);
  std::ofstream file(path, std::ios::binary);
  if (!file.write(bytes.data(), bytes.size()).flush()) {
    Log::Warning("Failed To Save Data to: " + path.string());
  }
}

}  // namespace

Sequence DownloadImage(Owner& owner, std::string url, std::string savePath) {
  const Task download = Platform::Download(owner, url, MOST_IMAGE_BYTES, [savePath](auto bytes) {
    if (bytes) SaveImage(savePath, *bytes);
  });
  while (download.IsRunning()) co_await WaitIdle(0.1);
}

}  // namespace quenby::Utility
