// Pictures from the web, fetched once in a run.
#pragma once

#include <map>
#include <string>

#include "engine/core/owner.h"

namespace quenby {

class ImageDownloader : public Owner {
 public:
  static constexpr char DEFAULT_IMAGE[] = "Icon/user";

  static ImageDownloader& GetInstance();

  // Only over http or https. Whatever fails, is too large or is no picture leaves no trace.
  Sequence DownloadImage(std::string url);
  bool HasImage(const std::string& url) const;
  // For Image::SetPicture.
  std::string GetImage(const std::string& url) const;

 private:
  std::map<std::string, std::string> _cachedImage;  // address to file
};

}  // namespace quenby
