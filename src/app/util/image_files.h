// Pictures fetched from the web and kept as files.
#pragma once

#include <string>

#include "engine/core/owner.h"

namespace quenby::Utility {

// Ends when the file is written. After a failed or oversized download nothing is.
Sequence DownloadImage(Owner& owner, std::string url, std::string savePath);

}  // namespace quenby::Utility
