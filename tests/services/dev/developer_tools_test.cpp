/*
 * Drives the developer tools through the running app: the log list, the test cloud, the test scene
 * and the image trimmer. Most cases start the app with `dev` set and tap the controls by name,
 * then look at what is shown or logged. Log lines reach the list on a later frame, so the cases
 * settle the app before they count or read them.
 */
#include <QImage>
#include <filesystem>
#include <thread>

#include "engine/core/log.h"
#include "engine/ui/scenes.h"
#include "services/cloud/server_data_manager.h"
#include "services/dev/my_console_log.h"
#include "services/dev/workbench.h"
#include "support/app_test.h"

namespace quenby {
namespace {

TEST(DeveloperTools, ExistOnlyWhenAskedForAndThenWorkOnTheTestRoot) {
  RunApp({}, [](lab::Driver& app) {
    EXPECT_FALSE(app.CanTap("toggleLog"));
    EXPECT_FALSE(Scenes::Has("TestScene"));
    EXPECT_EQ(CloudDataConnector::RootName(), "Production");
  });
  RunApp({.dev = true}, [](lab::Driver& app) {
    app.Play({"toggleLog", "openTestCloud", "adConfig"});
    EXPECT_EQ(CloudDataConnector::RootName(), "Test");
    // Reading back through the data manager shows that the button wrote to the root now in use.
    const auto rates = ServerDataManager::RequestGetData({"Config", "RateShowAdsOnLose"});
    app.Step();
    EXPECT_TRUE(ServerDataManager::GetList(rates) == CloudValue::List(37, 66));

    app.Play({"toggleLog", "openTestScene", "cardFaces"});
    app.Wait(0.2);
    EXPECT_TRUE(app.Shows("Total 30875"));
    EXPECT_TRUE(app.Shows("Total 47040"));
    app.Play({"close"});
    EXPECT_EQ(app.Scene(), "Morvane");
  });
}

TEST(TestScene, TheTrimmingToolFirstNamesTheFoldersOfTheRunningApp) {
  const lab::TempFolder data;
  RunApp({.dataFolder = data.Path(), .dev = true}, [&data](lab::Driver& app) {
    app.Play({"toggleLog", "openTestScene"});
    // The listener starts after the scene is open, so lines logged while opening it don't count
    // among the four.
    LogLines log;
    app.Play({"trim"});
    app.Settle();
    ASSERT_EQ(log.lines.size(), 4u);
    // The link leads to the running executable, whose folder is the first line expected.
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    EXPECT_EQ(log.lines[0], program);
    EXPECT_EQ(log.lines[1], data.Path());
    // The cache, which is neither of them.
    EXPECT_FALSE(log.lines[2].empty());
    EXPECT_NE(log.lines[2], program);
    EXPECT_NE(log.lines[2], data.Path());
    EXPECT_EQ(log.lines[3], ":/");
  });
}

TEST(MyConsoleLog, ListsLinesFromAnyThreadWithinItsBound) {
  RunApp({.dev = true}, [](lab::Driver& app) {
    app.Play({"toggleLog", "clearLog"});
    // The thread is joined before the checks, so both lines are already logged when the list is
    // found not to show them yet.
    std::thread([] {
      Log::Warning("a warning");
      Log::Info("from afar");
    }).join();
    EXPECT_FALSE(app.Shows("from afar"));
    app.Settle();
    EXPECT_FALSE(app.Shows("a warning"));
    EXPECT_FALSE(app.CanTap("from afar"));
    // A line can't be tapped until "rayCast" is switched on; then a tap on it opens the detail
    // that "closeDetail" shuts.
    app.Play({"rayCast", "from afar", "closeDetail"});

    // More lines are logged than the list may hold. It stays at MAX_LINES, with the newest at the
    // end.
    for (int i = 0; i < 500; ++i) Log::Info("line " + std::to_string(i));
    app.Settle();
    const auto lines = Scenes::LastingCanvas().Find("lines/content").Children();
    EXPECT_EQ(lines.size(), MyConsoleLog::MAX_LINES);
    EXPECT_EQ(Text(lines.back()).GetText(), "line 499");
  });
}

TEST(MyConsoleLog, ReusesClearedLinesOnlyWhileTheListIsOpen) {
  RunApp({.dev = true}, [](lab::Driver& app) {
    const auto lines = [] { return Scenes::LastingCanvas().Find("lines/content").Children(); };
    const auto log = [&app](std::initializer_list<const char*> messages) {
      for (const char* message : messages) Log::Info(message);
      app.Settle();
    };
    app.Play({"toggleLog"});
    log({"1", "2", "3", "4", "5"});
    app.Play({"clearLog"});
    // Clearing leaves the line objects in place, so this count is the stock that the next lines
    // can use.
    const size_t made = lines().size();
    log({"a", "b", "c"});
    ASSERT_EQ(lines().size(), made);
    EXPECT_EQ(Text(lines()[0]).GetText(), "a");
    EXPECT_EQ(Text(lines()[2]).GetText(), "c");

    // This closes the list. Lines logged now are added behind the old ones, so the count grows by
    // two, while the unused fourth line stays inactive.
    app.Play({"toggleLog"});
    log({"x", "y"});
    EXPECT_EQ(lines().size(), made + 2);
    EXPECT_EQ(Text(lines().back()).GetText(), "y");
    EXPECT_FALSE(lines()[3].IsActive());
  });
}

TEST(Workbench, TrimsExactlyTheWhiteMargin) {
  InOwnProcess([] {
    const lab::TempFolder folder;
    const std::string source = folder.Path() + "/in.png", target = folder.Path() + "/out.png";
    QImage picture(8, 6, QImage::Format_RGB32);
    picture.fill(Qt::white);
    picture.save(source.c_str());
    // A wholly white picture has nothing to keep, so trimming reports failure.
    EXPECT_FALSE(Workbench::TrimImage(source, target));

    picture.setPixelColor(2, 0, Qt::red);
    picture.setPixelColor(5, 3, Qt::blue);
    picture.save(source.c_str());
    ASSERT_TRUE(Workbench::TrimImage(source, target));
    // The coloured pixels at (2, 0) and (5, 3) span columns 2 to 5 and rows 0 to 3, which gives a
    // 4 by 4 picture from (2, 0). White inside that box stays.
    EXPECT_TRUE(QImage(target.c_str()) == picture.copy(2, 0, 4, 4));
  });
}

}  // namespace
}  // namespace quenby
