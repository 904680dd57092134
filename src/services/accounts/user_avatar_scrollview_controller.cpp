#include "services/accounts/user_avatar_scrollview_controller.h"

#include <algorithm>

#include "app/store/my_player_data_saver.h"
#include "services/accounts/image_downloader.h"
#include "services/cloud/server_data_manager.h"

namespace quenby {
namespace {

using Avatars = std::vector<UserAvatarScrollviewController::Avatar>;

constexpr int BUILT_IN_COUNT = 12;
constexpr int64_t MAX_COUNT = 200;

std::string AvatarKey(int64_t index) {
  return std::string(PlayerPrefKey::UserPhotoVersion) + "-" + std::to_string(index);
}

CloudPath PhotoPath(const char* word) {
  return {ServerDataKey::User, ServerDataKey::Config, ServerDataKey::UserPhoto, word};
}

// Takes the keys from 0 up to the first that is missing.
void StoreAvatars(const CloudValue& mapper, int64_t version) {
  int64_t count = 0;
  for (; count < MAX_COUNT && mapper.Field(AvatarKey(count)).Exists(); ++count) {
    MyPlayerDataSaver::SetString(AvatarKey(count), mapper.Field(AvatarKey(count)).ToText());
  }
  MyPlayerDataSaver::SetLong(PlayerPrefKey::UserPhotoConfigCount, count);
  MyPlayerDataSaver::SetLong(PlayerPrefKey::UserPhotoVersion, version);
}

Avatars StoredOrBuiltInAvatars() {
  Avatars avatars;
  const int64_t count = MyPlayerDataSaver::GetLong(PlayerPrefKey::UserPhotoConfigCount);
  for (int64_t i = 0; i < std::min(count, MAX_COUNT); ++i) {
    const std::string url = MyPlayerDataSaver::GetString(AvatarKey(i));
    if (!url.empty()) avatars.push_back({AvatarKey(i), url});
  }
  if (!avatars.empty()) return avatars;
  for (int i = 0; i < BUILT_IN_COUNT; ++i) avatars.push_back({"Avatar/" + std::to_string(i), {}});
  return avatars;
}

}  // namespace

void UserAvatarScrollviewItem::SetData(std::string photoID, std::string url) {
  // The same avatar again keeps its picture, or the download already on its way.
  if (photoID == _photoID && url == _photoUrl) return;
  _photoID = std::move(photoID);
  _photoUrl = std::move(url);
  _photoUrl.empty() ? _image.SetPicture(_photoID) : void(UpdateImage(_photoUrl));
}

Sequence UserAvatarScrollviewItem::UpdateImage(std::string url) {
  auto& downloader = ImageDownloader::GetInstance();
  _image.SetPicture(downloader.GetImage(url));
  if (downloader.HasImage(url)) co_return;
  co_await downloader.DownloadImage(url);
  _image.SetPicture(downloader.GetImage(url));
}

Sequence UserAvatarScrollviewController::Show() {
  if (_avatars.empty()) co_await LoadAvatars();
  for (size_t i = 0; i < _avatars.size(); ++i) {
    if (i > 0) co_await WaitRealtime(0.05);
    ItemAt(i).SetData(_avatars[i].key, _avatars[i].url);
  }
  // The earlier choice stands until the whole list is laid out.
  if (!_listItem.empty()) Toggle(_listItem.front()->GetNode()).SetOn(true);
}

std::string UserAvatarScrollviewController::GetCurrentChoosenAvatar() const {
  for (const UserAvatarScrollviewItem* item : _listItem) {
    if (Toggle(item->GetNode()).IsOn()) return item->GetPhotoID();
  }
  return {};
}

Sequence UserAvatarScrollviewController::LoadAvatars() {
  const CloudPath versionPath = PhotoPath(ServerDataKey::Version);
  const CloudPath mapperPath = PhotoPath(ServerDataKey::Mapper);
  const int64_t stored = MyPlayerDataSaver::GetLong(PlayerPrefKey::UserPhotoVersion);
  CloudResult version;
  co_await ServerDataManager::RequestGet(*this, version, versionPath, 0.1);
  if (version && (stored == 0 || stored != version->ToLong())) {
    CloudResult mapper;
    co_await ServerDataManager::RequestGet(*this, mapper, mapperPath, 0.1);
    if (mapper) StoreAvatars(*mapper, version->ToLong());
  }
  _avatars = StoredOrBuiltInAvatars();
}

UserAvatarScrollviewItem& UserAvatarScrollviewController::ItemAt(size_t index) {
  if (index == _listItem.size()) {
    const Node node =
        _sampleItem.Create(_container, {{"text", "Avatar " + std::to_string(index + 1)}});
    node.SetName("avatar" + std::to_string(index));
    _listItem.push_back(&node.Attach<UserAvatarScrollviewItem>());
  }
  return *_listItem[index];
}

}  // namespace quenby
