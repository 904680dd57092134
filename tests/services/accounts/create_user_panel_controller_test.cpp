/*
 * Drives the popup that creates an account, and the downloader that fetches pictures, inside a
 * running app. Tests that need the cloud install a test one and fill it before the popup opens,
 * then tap and type as a player would and check the screen, the cloud or the requests a local
 * server received. What lasts for one run of the app and what outlives it in the data folder is
 * checked separately, so the number of runs and openings in a test matters.
 */
#include "services/accounts/create_user_panel_controller.h"

#include <QBuffer>
#include <QDeadlineTimer>
#include <QImage>

#include "app/wallet/user_controller.h"
#include "services/accounts/image_downloader.h"
#include "support/app_test.h"
#include "support/canned_server.h"
#include "support/table_probes.h"
#include "support/test_cloud.h"

namespace quenby {
namespace {

// Opens the popup with its fields reset, then gives it two seconds of the app's time to list the
// avatars, so callers may tap them at once.
void OpenPopup(lab::Driver& app) {
  CreateUserPanelController::GetInstance().Show(true);
  app.Wait(2);
}

TEST(CreateUserPanel, MakesAnAccountFromTheSettings) {
  RunApp({}, [](lab::Driver& app) {
    TestCloud& cloud = TestCloud::Install();
    // The address ann@x already belongs to another user, so the first attempt below must be
    // refused.
    cloud.Put({"User", "Mapper", "Email", "ann@x"}, "UID-0");
    // 10^25 is past INT64_MAX, about 9.2 * 10^18, so the balance written to the cloud must stop at
    // that limit instead of wrapping round.
    app.SetBankroll(Decimal::Pow10(25));
    app.Play({"settings"});
    if (app.CanTap("optionPage")) app.Scroll("optionPage", 1);
    app.Play({"optionOnlineAccount", "avatar3"});
    app.Type("userName", "ann");
    app.Type("password", "open-sesame");
    app.Type("email", "ann@x");
    app.Type("nickName", "Annie");
    EXPECT_FALSE(app.Shows("sesame"));
    app.Play({"createAccount"});
    EXPECT_TRUE(app.Shows("is already used"));

    app.Play({"dialogOk"});
    // Only the address is typed again: the refusal must have left the other fields and the chosen
    // avatar as they were.
    app.Type("email", "ann@y");
    app.Play({"createAccount"});
    EXPECT_TRUE(app.Shows("Congratulation"));
    app.Play({"dialogOk"});
    EXPECT_FALSE(app.CanTap("createAccount"));
    EXPECT_EQ(UserController::GetInstance().UserID(), "UID-1000001");
    const CloudValue basic = cloud.Get({"User", "Info", "UID-1000001", "Basic"});
    EXPECT_EQ(basic.Field("Money").ToLong(), INT64_MAX);
    EXPECT_EQ(basic.Field("PhotoID").ToText(), "Avatar/3");

    // Shown again without a reset, the popup still holds what was typed.
    CreateUserPanelController& popup = CreateUserPanelController::GetInstance();
    popup.Show(false);
    app.Wait(2);
    for (const auto& [field, typed] : {std::pair{"userName", "ann"},
                                       {"password", "open-sesame"},
                                       {"email", "ann@y"},
                                       {"nickName", "Annie"}}) {
      EXPECT_EQ(popup.Find<TextInput>(field).GetText(), typed) << field;
    }
  });
}

// The runs share one data folder, so their order matters. The first stores two avatars under
// version 1; the second finds the same version and ignores the third one listed. The third run
// cannot reach the cloud and falls back on the stored two, and the fourth sees version 2 and takes
// all three.
TEST(CreateUserPanel, KeepsTheCloudsAvatarsUntilTheirVersionChanges) {
  const lab::TempFolder data;
  const struct {
    int version, listed;
    TestCloud::Network network;
    int shown;
  } runs[] = {{1, 2, TestCloud::Network::Up, 2},
              {1, 3, TestCloud::Network::Up, 2},
              {2, 3, TestCloud::Network::Down, 2},
              {2, 3, TestCloud::Network::Up, 3}};
  for (const auto& run : runs) {
    RunApp({.dataFolder = data.Path()}, [&](lab::Driver& app) {
      TestCloud& cloud = TestCloud::Install();
      cloud.network = run.network;
      cloud.Put({"User", "Config", "UserPhoto", "Version"}, run.version);
      for (int i = 0; i < run.listed; ++i) {
        cloud.Put(
            {"User", "Config", "UserPhoto", "Mapper", "UserPhotoVersion-" + std::to_string(i)},
            "nowhere");
      }
      OpenPopup(app);
      // A second opening in the same run must not add the avatars again.
      OpenPopup(app);
      // Avatars are numbered from 0: with two shown, avatar1 can be tapped and avatar2 cannot.
      EXPECT_TRUE(app.CanTap("avatar" + std::to_string(run.shown - 1)));
      EXPECT_FALSE(app.CanTap("avatar" + std::to_string(run.shown)));
    });
  }
}

TEST(CreateUserPanel, ReadsTheAvatarsOnceARunAndChoosesTheFirstOnceTheyAreListed) {
  RunApp({}, [](lab::Driver& app) {
    TestCloud& cloud = TestCloud::Install();
    const auto publish = [&cloud](int version, int count) {
      cloud.Put({"User", "Config", "UserPhoto", "Version"}, version);
      for (int i = 0; i < count; ++i) {
        cloud.Put(
            {"User", "Config", "UserPhoto", "Mapper", "UserPhotoVersion-" + std::to_string(i)},
            "nowhere");
      }
    };
    const auto chosen = [] {
      std::vector<bool> on;
      for (const Node& avatar :
           CreateUserPanelController::GetInstance().Find("avatarGrid").Children()) {
        on.push_back(Toggle(avatar).IsOn());
      }
      return on;
    };
    publish(1, 3);
    OpenPopup(app);
    app.Play({"avatar2"});
    CreateUserPanelController::GetInstance().Show(false);
    app.Wait(0.05);
    // Just after the popup is shown again the old choice still stands; it moves to the first
    // avatar only once the list has arrived.
    EXPECT_EQ(chosen(), (std::vector{false, false, true}));
    app.Wait(1);
    EXPECT_EQ(chosen(), (std::vector{true, false, false}));

    publish(2, 4);
    app.Open("Baccarat");
    OpenPopup(app);
    // The cloud now has version 2 with four avatars, but this run has already read its list, and a
    // change of table does not make it read again.
    EXPECT_EQ(chosen().size(), 3);
  });
}

// An avatar shown again while its picture is still on its way does not ask for it twice.
TEST(CreateUserPanel, FetchesAnAvatarsPictureOnceThoughShownAgain) {
  RunApp({}, [](lab::Driver& app) {
    CannedServer server;
    // A server that never answers keeps the picture on its way for the whole test.
    server.isSilent = true;
    TestCloud& cloud = TestCloud::Install();
    cloud.Put({"User", "Config", "UserPhoto", "Version"}, 1);
    cloud.Put({"User", "Config", "UserPhoto", "Mapper", "UserPhotoVersion-0"},
              server.Url() + "/face");
    OpenPopup(app);
    // The first request must have arrived before the popup opens again, or the count could not
    // tell one opening's request from the other's.
    app.WaitFor([&server] { return server.requests > 0; });
    OpenPopup(app);
    // Half a second of real time lets a second request reach the server.
    const QDeadlineTimer heard(500);
    app.WaitFor([&] { return server.requests > 1 || heard.hasExpired(); });
    EXPECT_TRUE(app.CanTap("avatar0"));
    EXPECT_EQ(server.requests, 1);
  });
}

TEST(CreateUserPanel, ItsOwnButtonsAreSilentAndTheDialogsIsHeard) {
  RunApp({}, [](lab::Driver& app) {
    OpenPopup(app);
    app.Wait(10);
    const EffectsHeard effects;
    // With nothing typed, createAccount brings up a dialog, which gives dialogOk something to
    // close. Of the three taps only that one may sound.
    app.Play({"createAccount", "dialogOk", "close"});
    EXPECT_EQ(effects.heard.size(), 1);
  });
}

TEST(ImageDownloader, TakesOnlySmallPicturesFromTheWeb) {
  RunApp({}, [](lab::Driver& app) {
    const lab::TempFolder folder;
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    picture.save((folder.Path() + "/local.png").c_str());
    QBuffer png;
    picture.save(&png, "PNG");

    CannedServer server;
    // Each refusal has a single cause: the huge body is the good picture followed by 3 MiB of
    // zeros, and the local file is a real picture that fails only for not coming from the web.
    const struct {
      std::string url;
      QByteArray body;
      bool kept;
    } cases[] = {{server.Url() + "/good", png.data(), true},
                 {server.Url() + "/huge", png.data() + QByteArray(3 << 20, 0), false},
                 {server.Url() + "/text", "no picture", false},
                 {"file://" + folder.Path() + "/local.png", {}, false}};
    for (const auto& [url, body, kept] : cases) {
      server.body = body;
      const Sequence download = ImageDownloader::GetInstance().DownloadImage(url);
      // A download ends whether or not it succeeds, so the wait is for its end and HasImage tells
      // the outcome.
      app.WaitFor([&] { return !download.IsRunning(); });
      EXPECT_EQ(ImageDownloader::GetInstance().HasImage(url), kept) << url;
    }
  });
}

}  // namespace
}  // namespace quenby
