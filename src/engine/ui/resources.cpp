/*
 * Reads files built into the program through Qt's resource system. The packs are mounted on first
 * use, and paths are looked up below the ":/" root.
 */
#include "engine/ui/resources.h"

#include <QDir>
#include <QResource>

#include "engine/core/log.h"
#include "engine/ui/picture_cache.h"
#include "engine/ui/qt_bridge.h"

// The two packs that the build links in; see cmake/Resources.cmake.
extern "C" const unsigned char quenby_pack_media[], quenby_pack_scenes[];

namespace quenby::Resources {

void Mount() {
  // A static initialiser runs once, so the packs register on the first call and later calls do
  // nothing.
  [[maybe_unused]] static const bool mounted = QResource::registerResource(quenby_pack_media) &&
                                               QResource::registerResource(quenby_pack_scenes);
}

std::optional<std::string_view> Bytes(std::string_view path) {
  Mount();
  const QResource file(":/" + ToQt(path));
  // A folder is valid too but has no data, so it also gives nothing.
  if (!file.isValid() || !file.data()) return std::nullopt;
  return std::string_view(reinterpret_cast<const char*>(file.data()), file.size());
}

std::string Text(std::string_view path) {
  const auto bytes = Bytes(path);
  Expect(bytes.has_value(), "there is no resource " + std::string(path));
  return std::string(bytes.value_or(""));
}

bool IsPictureFile(const std::string& path) {
  // The size comes first: it refuses a picture too large to decode safely.
  return !PictureCache::NaturalSize(ToQt(path)).isEmpty() && !QImage(ToQt(path)).isNull();
}

std::vector<std::string> List(std::string_view folder) {
  Mount();
  std::vector<std::string> paths;
  for (const QString& name : QDir(":/" + ToQt(folder)).entryList(QDir::Files, QDir::Name)) {
    // Entries come back as bare names, so the folder is put in front again: "12.svg" in "Card"
    // becomes "Card/12.svg", which Bytes accepts.
    paths.push_back(std::string(folder) + "/" + name.toStdString());
  }
  return paths;
}

}  // namespace quenby::Resources
