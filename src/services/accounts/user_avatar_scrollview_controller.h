// The avatars to choose from: those that the cloud lists, or else the built-in ones.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/view.h"

namespace quenby {

class UserAvatarScrollviewItem : public View {
 public:
  using View::View;

  // An empty `url` makes `photoID` a built-in picture.
  void SetData(std::string photoID, std::string url);
  const std::string& GetPhotoID() const { return _photoID; }

 private:
  Sequence UpdateImage(std::string url);

  Image _image = Find<Image>("portrait");
  std::string _photoID;
  std::string _photoUrl;
};

class UserAvatarScrollviewController : public View {
 public:
  using View::View;

  struct Avatar {
    std::string key;
    std::string url;
  };

  // Fills the list and chooses its first avatar.
  Sequence Show();
  // Empty until the list has arrived.
  std::string GetCurrentChoosenAvatar() const;

 private:
  Sequence LoadAvatars();
  UserAvatarScrollviewItem& ItemAt(size_t index);

  Template _sampleItem = Template::Load("AvatarChoice");
  Node _container = Find("avatarGrid");
  // Read once a run, whichever popup asks first.
  static inline std::vector<Avatar> _avatars;
  std::vector<UserAvatarScrollviewItem*> _listItem;
};

}  // namespace quenby
