#include "services/accounts/image_downloader.h"

#include <QCryptographicHash>
#include <QFile>

#include "app/util/image_files.h"
#include "engine/core/lasting.h"
#include "engine/ui/platform.h"
#include "engine/ui/resources.h"

namespace quenby {
namespace {

// From a digest, so that no text of the cloud's gets into a path.
std::string FileFor(const std::string& url) {
  const QByteArray digest = QCryptographicHash::hash(url, QCryptographicHash::Sha256);
  return Platform::DataFolder() + "/avatars/" + digest.toHex().toStdString();
}

}  // namespace

ImageDownloader& ImageDownloader::GetInstance() {
  return Lasting<ImageDownloader>();
}

Sequence ImageDownloader::DownloadImage(std::string url) {
  const std::string file = FileFor(url);
  co_await Utility::DownloadImage(*this, url, file);
  if (Resources::IsPictureFile(file)) {
    _cachedImage[url] = file;
  } else {
    QFile::remove(QString::fromStdString(file));
  }
}

bool ImageDownloader::HasImage(const std::string& url) const {
  return _cachedImage.contains(url);
}

std::string ImageDownloader::GetImage(const std::string& url) const {
  return HasImage(url) ? _cachedImage.at(url) : DEFAULT_IMAGE;
}

}  // namespace quenby
