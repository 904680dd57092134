// Pictures fetched from the web and kept as files.
#pragma once

#include <string>

#include "engine/core/owner.h"

namespace quenby::Utility {

// Ends when the file is written. After a failed or oversized download nothing is.
Sequence DownloadImage(Owner& owner, std::string url, std::string savePath);

// Whether a kept picture's file is there to read. Says in the log what is missing.
bool HasImage(const std::string& path);

}  // namespace quenby::Utility
