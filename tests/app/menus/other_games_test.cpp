/*
 * Runs the other-games menu against a cloud kept in memory and an icon server on this machine.
 * Shop plugs the cloud in and lists items 0 to 2; Refresh runs the list's sequence and returns the
 * keys it asked for, and Open shows the menu. The tests alter the cloud's values or the date
 * between refreshes, then look at the tiles, the keys read and the addresses opened.
 */
#include <gmock/gmock.h>

#include <QTcpServer>
#include <QTcpSocket>
#include <filesystem>
#include <fstream>

#include "app/constants/game_setting.h"
#include "app/constants/url_define.h"
#include "app/menus/change_game_panel_isolate.h"
#include "app/ports/cloud_port.h"
#include "app/store/my_player_data_saver.h"
#include "app/util/image_files.h"
#include "engine/core/log.h"
#include "engine/ui/platform.h"
#include "support/app_test.h"

namespace quenby {
namespace {

using testing::ElementsAre;

// Serves a picture of one pixel; at /huge it is padded to 3 MB, and at /text there is none.
class IconServer : public QTcpServer {
 public:
  IconServer() {
    listen(QHostAddress::LocalHost);
    connect(this, &QTcpServer::newConnection, [this] {
      QTcpSocket* client = nextPendingConnection();
      connect(client, &QTcpSocket::readyRead, [client] {
        const QByteArray request = client->readAll();
        // No length is sent: closing the connection ends the body, and disconnectFromHost first
        // writes out what is pending. The padding for /huge follows a complete picture, so only
        // its size sets it apart from the ordinary icon.
        client->write("HTTP/1.0 200 OK\r\n\r\n");
        client->write(request.startsWith("GET /text") ? "no picture" : "P6 1 1 255 rgb");
        if (request.startsWith("GET /huge")) client->write(QByteArray(3 << 20, ' '));
        client->disconnectFromHost();
      });
    });
  }

  std::string Url(const std::string& name) const {
    return "http://127.0.0.1:" + std::to_string(serverPort()) + "/" + name;
  }
};

// Answers by the last key of a path.
struct Cloud : CloudPort {
  // The id is the key's index in asked, so the first request after a clear gets 0 and TakeAnswer
  // finds the key by it.
  int64_t RequestGetData(const std::vector<std::string>& path) override {
    asked.push_back(path.back());
    return asked.size() - 1;
  }
  // Looking up a key that was not set adds an empty answer, so each request is answered at once.
  std::optional<CloudAnswer> TakeAnswer(int64_t id) override { return values[asked[id]]; }

  std::map<std::string, CloudAnswer> values;
  std::vector<std::string> asked;
};

// A single-game edition's menu, and a cloud that lists three games.
struct Shop {
  explicit Shop(lab::Driver& driver) : app(driver) {
    // CloudPort takes ownership; the raw pointer is kept so that tests can change the answers
    // later.
    auto plugged = std::make_unique<Cloud>();
    cloud = plugged.get();
    CloudPort::Plug(std::move(plugged));
    cloud->values["IsolateNewGameVersion"].text = "2";
    List("0", "5", "Renamed", "https://store.test/holdem");
    List("1", "7", "Baccarat Royale", "file:///etc/passwd");
    List("2", "6", "<size=300>Dice", "market://dice");
  }

  void List(const char* item, const char* id, const char* name, const char* storeUrl) {
    cloud->values[item].fields = {
        {"id", id}, {"name", name}, {"storeUrl", storeUrl}, {"avatarUrl", icons.Url("icon")}};
  }

  // Does what a table does as it opens, and returns the keys that were read.
  std::vector<std::string> Refresh() {
    cloud->asked.clear();
    const Sequence refresh = ChangeGamePanelIsolate::GetInstance().InitListGameInfo();
    app.WaitFor([&] {
      app.Wait(0.5);
      return !refresh.IsRunning();
    });
    // The keys are returned a second after the sequence ends, so that reads made just after it are
    // counted too.
    app.Wait(1);
    return cloud->asked;
  }

  void Open() {
    ChangeGamePanelIsolate::GetInstance().OnClickShow();
    app.Settle();
  }

  lab::Driver& app;
  IconServer icons;
  Cloud* cloud;
};

TEST(OtherGames, AreListedNewestFirstAndLeadOnlyToStores) {
  RunApp({}, [](lab::Driver& app) {
    Shop shop(app);
    UrlDefine::APP_PAGE = "https://store.test/maker";
    shop.cloud->values["CaribbeanStud"].text = shop.cloud->values["Morvane"].text = "1";
    shop.Refresh();
    shop.Open();
    EXPECT_TRUE(app.CanTap("rate"));
    EXPECT_FALSE(app.Shows("Renamed"));

    app.Play({"otherGame0"});
    EXPECT_TRUE(app.Shows("size=300>Dice ?"));
    // Newest first, the tiles stand for items 2, 1 and 0. Three are confirmed but two addresses
    // open, since item 1's is a file and not a store.
    app.Play({"OK", "otherGame1", "OK", "otherGame2", "OK"});
    EXPECT_THAT(app.OpenedUrls(), ElementsAre("market://dice", "https://store.test/holdem"));
  });
}

// Once the list is read, its tiles come in one every 0.2 s, newest first.
TEST(OtherGames, TilesComeInOneAtATime) {
  RunApp({}, [](lab::Driver& app) {
    Shop shop(app);
    const ChangeGamePanelIsolate& menu = ChangeGamePanelIsolate::GetInstance();
    const auto shown = [&] {
      std::vector<bool> tiles;
      for (const char* name : {"otherGame0", "otherGame1", "otherGame2"}) {
        const Node tile = menu.FindOptional(name);
        tiles.push_back(tile && tile.IsShown());
      }
      return tiles;
    };
    shop.Open();
    const Sequence refresh = ChangeGamePanelIsolate::GetInstance().InitListGameInfo();
    // Steps by single frames to catch the one on which the first tile appears; Refresh waits in
    // half seconds and would run past it. It also stops if the sequence ends with no tile, leaving
    // the next check to fail.
    app.WaitFor([&] {
      app.Step();
      return shown()[0] || !refresh.IsRunning();
    });
    EXPECT_THAT(shown(), ElementsAre(true, false, false));
    // Counted from the first tile, 0.15 s is before the second, 0.25 s after it, and 0.45 s after
    // the third, due at 0.4 s.
    app.Wait(0.15);
    EXPECT_THAT(shown(), ElementsAre(true, false, false));
    app.Wait(0.1);
    EXPECT_THAT(shown(), ElementsAre(true, true, false));
    app.Wait(0.2);
    EXPECT_THAT(shown(), ElementsAre(true, true, true));
  });
}

TEST(OtherGames, ADailyPlayerGetsAFreshListAfterThreeDays) {
  RunApp({}, [](lab::Driver& app) {
    Shop shop(app);
    shop.Refresh();
    shop.cloud->values["IsolateNewGameVersion"].text = "3";
    shop.List("3", "21", "", "market://dog");
    for (int day = 1; day <= 3; ++day) {
      app.AdvanceDate(23);
      EXPECT_THAT(shop.Refresh(), ElementsAre(testing::_)) << "only the rate trigger";
    }
    app.AdvanceDate(23);
    // The version has gone from 2 to 3, so items 2 and 3 are read and 0 and 1 are not.
    EXPECT_THAT(shop.Refresh(), ElementsAre("IsolateNewGameVersion", "2", "3", testing::_));
    shop.Open();
    EXPECT_TRUE(app.Shows("Red Dog"));
  });
}

TEST(OtherGames, ABadItemShowsNoListAndIsFetchedAgain) {
  const struct {
    const char* field;
    const char* value;
  } CASES[] = {{"id", "../7"}, {"avatarUrl", "huge"}, {"avatarUrl", "text"}, {"avatarUrl", "file"}};
  for (const auto& test : CASES) {
    SCOPED_TRACE(test.value);
    RunApp({}, [&](lab::Driver& app) {
      Shop shop(app);
      std::string value = test.value;
      // The server's port and the data folder are known only inside the run, so these addresses
      // are completed here.
      if (value == "huge" || value == "text") value = shop.icons.Url(value);
      if (value == "file") value = "file://" + Platform::DataFolder() + "/IsolateNewGameIconPath/5";
      shop.cloud->values["1"].fields[test.field] = value;
      UrlDefine::APP_PAGE = "https://store.test/maker";
      shop.cloud->values["CaribbeanStud"].text = shop.cloud->values["Morvane"].text = "1";
      shop.Refresh();
      shop.Open();
      // Only item 1 is bad, yet items 0 and 2 are held back with it.
      EXPECT_FALSE(app.CanTap("otherGame0"));
      EXPECT_TRUE(app.CanTap("rate")) << "the rate trigger does not hang on the list";
      // An id of ../7 joined to the icon folder would land here, one level up.
      EXPECT_FALSE(std::filesystem::exists(Platform::DataFolder() + "/7"));

      shop.List("1", "7", "Baccarat", "market://baccarat");
      shop.Refresh();
      // The version is still 2, so the failed list was not taken as read; the third tile shows
      // that all the items came.
      EXPECT_TRUE(app.CanTap("otherGame2"));
    });
  }
}

TEST(OtherGames, ANewGameIsAnnouncedOnceButNotToANewPlayer) {
  RunApp({}, [](lab::Driver& app) {
    Shop shop(app);
    shop.cloud->values["IsolateCurrentNewGame"].text = "2";
    GameSetting::HaveNewConfig = true;
    Store::GetInstance().DeleteKey("FirstTimeOpenGame");
    const auto announces = [&] {
      shop.Refresh();
      return app.Shows("We've just release");
    };
    // The first refresh is a new player's and tells nothing; the second announces item 2, and the
    // third is silent though the cloud still names it.
    EXPECT_FALSE(announces());
    ASSERT_TRUE(announces());
    EXPECT_TRUE(app.Shows("size=300>Dice"));
    app.Play({"ok"});
    EXPECT_THAT(app.OpenedUrls(), ElementsAre("market://dice"));
    EXPECT_FALSE(announces());
  });
}

// A game is not announced to its own players, but the announcement still counts as told.
TEST(OtherGames, AGameAnnouncedToItselfIsOnlyNoted) {
  RunApp({.game = "ThreeCardPoker"}, [](lab::Driver& app) {
    Shop shop(app);
    shop.List("3", "9", "Three Card Poker", "market://three-card");
    shop.cloud->values["IsolateCurrentNewGame"].text = "3";
    GameSetting::HaveNewConfig = true;
    MyPlayerDataSaver::SetInt(PlayerPrefKey::FirstTimeUpdateGame, 0);
    shop.Refresh();
    EXPECT_FALSE(app.Shows("We've just release"));
    // What is kept is the item's key, 3, and not the game's id, 9.
    EXPECT_EQ(MyPlayerDataSaver::GetInt(PlayerPrefKey::IsolateNewGameItemID), 3);
    // Told once, it is not read again at the next change of the configuration.
    EXPECT_THAT(shop.Refresh(), testing::Not(testing::Contains("3")));
  });
}

TEST(OtherGames, AMissingIconSaysWhatIsMissing) {
  const std::string folder = testing::TempDir() + "/other-game-icons";
  std::filesystem::remove_all(folder);
  std::vector<std::string> warnings;
  const Log::Listener listener([&](Log::Level level, const std::string& line) {
    if (level == Log::Level::Warning) warnings.push_back(line);
  });
  // This call warns twice, the next one once and the last not at all, which makes the three lines
  // expected below.
  EXPECT_FALSE(Utility::HasImage(folder + "/5"));
  std::filesystem::create_directories(folder);
  EXPECT_FALSE(Utility::HasImage(folder + "/5"));
  std::ofstream(folder + "/5") << "P6 1 1 255 rgb";
  EXPECT_TRUE(Utility::HasImage(folder + "/5"));
  // Without its folder, the file is missing too.
  EXPECT_THAT(warnings, ElementsAre("Directory does not exist", "File does not exist",
                                    "File does not exist"));
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace quenby
