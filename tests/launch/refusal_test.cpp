#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>

#include "engine/core/file_store.h"
#include "launch/launch.h"
#include "support/app_test.h"

namespace quenby {
namespace {

namespace fs = std::filesystem;

// Whatever keeps the app from its data, the player is told in a window, in the words of the error
// stream, and the app ends.
TEST(Refusal, EachReasonNotToStartIsShownInAWindow) {
  struct Case {
    const char* name;
    std::function<std::string(const lab::TempFolder&)> prepare;  // gives the data folder
    const char* words;
    bool asNobody = false;
  };
  const Case CASES[] = {
      {"a plain file",
       [](const lab::TempFolder& temp) {
         std::ofstream(temp.Path() + "/plain") << "x";
         return temp.Path() + "/plain";
       },
       "plain: Not a directory"},
      {"a folder in use", [](const lab::TempFolder& temp) { return temp.Path(); },
       "already running"},
      {"a store that is a folder",
       [](const lab::TempFolder& temp) {
         fs::create_directory(temp.Path() + "/" + FileStore::FILE_NAME);
         return temp.Path();
       },
       "unable to open"},
      {"a read-only folder",
       [](const lab::TempFolder& temp) {
         fs::create_directory(temp.Path() + "/locked");
         fs::permissions(temp.Path() + "/locked", fs::perms::owner_read | fs::perms::owner_exec |
                                                      fs::perms::others_read |
                                                      fs::perms::others_exec);
         return temp.Path() + "/locked";
       },
       "Permission denied", true},
  };
  for (const Case& refusal : CASES) {
    SCOPED_TRACE(refusal.name);
    const lab::TempFolder temp;
    fs::permissions(temp.Path(), fs::perms::all);
    const std::string folder = refusal.prepare(temp);
    InOwnProcess([&] {
      std::optional<FileStore> holder;
      if (std::string(refusal.name) == "a folder in use") holder.emplace(folder);
      constexpr uid_t NOBODY = 65534;  // root may write to anything
      // The leak checker reads the process's own memory at its exit, which needs the user back.
      struct UserBack {
        uid_t user = geteuid();
        ~UserBack() { EXPECT_EQ(seteuid(user), 0); }
      } userBack;
      if (refusal.asNobody && geteuid() == 0) {
        ASSERT_EQ(seteuid(NOBODY), 0);
      }
      std::vector<std::string> shown;
      SetRefusalWindow([&](const std::string& words) { shown.push_back(words); });
      EXPECT_EQ(PlayApp({.dataFolder = folder}), 1);
      ASSERT_EQ(shown.size(), 1u);
      EXPECT_THAT(shown[0], testing::HasSubstr(folder));
      EXPECT_THAT(shown[0], testing::HasSubstr(refusal.words));
    });
  }
}

}  // namespace
}  // namespace quenby
