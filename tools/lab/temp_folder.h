#pragma once

#include <string>

namespace quenby::lab {

// A fresh folder that is removed with this object.
class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  const std::string& Path() const { return _path; }

 private:
  std::string _path;
};

}  // namespace quenby::lab
