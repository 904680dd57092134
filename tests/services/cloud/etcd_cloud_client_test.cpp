#include "services/cloud/etcd_cloud_client.h"

#include <deque>
#include <set>

#include "app/wallet/user_controller.h"
#include "engine/core/log.h"
#include "etcd_server.h"
#include "services/cloud/cloud_data_connector.h"
#include "support/app_test.h"
#include "support/canned_server.h"

namespace quenby {
namespace {

using Values = CloudClient::Values;

const CloudPath OVERALL{"Production", "Jackpot", "Current", "Overall"};
const CloudPath MORVANE{"Production", "Jackpot", "Current", "Morvane"};

TEST(EtcdCloudClient, TwentyDevicesBettingAtOnceLoseNoUpdate) {
  WithNetwork([] {
    constexpr size_t DEVICES = 20, BETS = 200, BETS_IN_A_RUSH = 20;
    const EtcdServer server;
    std::deque<EtcdCloudClient> devices;
    while (devices.size() < DEVICES) devices.emplace_back(EtcdSettings{server.Url()});
    size_t attempts = 0;
    const auto bet = [&](Values& counters) {
      ++attempts;
      for (CloudValue& counter : counters) counter = counter.ToLong() + 2;
    };
    std::multiset<int64_t> answers;
    const auto keep = [&](const auto& values) {
      answers.insert(values ? (*values)[0].ToLong() : 0);
    };
    for (size_t made = 1; made <= BETS; ++made) {
      for (auto& device : devices) device.Update({OVERALL, MORVANE}, bet, keep);
      if (made % BETS_IN_A_RUSH == 0) Await([&] { return answers.size() == DEVICES * made; });
    }
    EXPECT_GT(attempts, answers.size()) << "the devices never met";
    // Each bet saw a jackpot that no other bet did.
    int64_t jackpot = 0;
    for (const int64_t answer : answers) ASSERT_EQ(answer, jackpot += 2);
    EXPECT_EQ(ReadNow(devices[0], OVERALL)->ToLong(), jackpot);
    EXPECT_EQ(ReadNow(devices[1], MORVANE)->ToLong(), jackpot);
  });
}

TEST(EtcdCloudClient, AnUpdateNoticesARemovalMadeMeanwhile) {
  WithNetwork([] {
    const EtcdServer server;
    EtcdCloudClient client({server.Url()});
    ASSERT_TRUE(server.Control("put count 10"));
    client.Update({{"count"}},
                  [&](Values& values) {
                    if (values[0].Exists()) server.Control("del count");
                    values[0] = values[0].ToLong() + 1;
                  },
                  {});
    EXPECT_EQ(ReadNow(client, {"count"})->ToLong(), 1);
  });
}

TEST(EtcdCloudClient, GarbageIsAFailedRead) {
  WithNetwork([] {
    // The key is "k", and each value is in base 64.
    const auto holding = [](const QByteArray& value) {
      return R"({"header":{"revision":"2"},"responses":[{"response_range":{"kvs":[{"key":"aw==",)"
             R"("value":")" +
             value + R"("}]}},{"response_range":{}}]})";
    };
    CannedServer server;
    EtcdCloudClient client({server.Url()});
    const QByteArray garbage[] = {
        "",
        "<html>Sign in to the hotel's network</html>",
        "{}",
        R"({"header":{"revision":"2"},"responses":[]})",
        R"({"header":{"revision":"2"},"responses":[1,2]})",
        holding("!!!"),
        holding(QByteArray("12 monkeys").toBase64()),
        holding(QByteArray("1,2").toBase64()),
        holding("NDI=") + QByteArray(5 << 20, ' '),
    };
    for (const QByteArray& body : garbage) {
      server.body = body;
      EXPECT_FALSE(ReadNow(client, {"k"})) << body.left(150).toStdString();
    }
    server.body = holding("NDI=");
    EXPECT_TRUE(ReadNow(client, {"k"}) == CloudValue(42));
  });
}

TEST(EtcdCloudClient, ChecksTheCertificateAndKeepsToThePlayersRights) {
  WithNetwork([] {
    EtcdServer server(true);
    for (const char* command : {
             "put Production/Config/ConfigVersion 7",
             "role add player",
             "role grant-permission player --prefix read Production/Config",
             "role grant-permission player --prefix readwrite Production/Jackpot/Current",
             "user add player:open-sesame",
             "user grant-role player player",
             "user add root:other",
             "auth enable",
         }) {
      ASSERT_TRUE(server.Control(command)) << command;
    }
    const Log::Listener eavesdropper([](Log::Level, const std::string& line) {
      EXPECT_EQ(line.find("sesame"), std::string::npos) << line;
    });
    const CloudPath version{"Production", "Config", "ConfigVersion"};
    const EtcdSettings shutOut[] = {
        {server.Url(), "player", "open-sesame"},  // does not trust the certificate
        {server.Url(), "player", "shut-sesame", server.Certificate()},
        {server.Url(), "", "", server.Certificate()},
    };
    for (const EtcdSettings& settings : shutOut) {
      EtcdCloudClient client(settings);
      EXPECT_FALSE(ReadNow(client, version));
    }

    EtcdCloudClient player({server.Url(), "player", "open-sesame", server.Certificate()});
    player.Write(version, 8);
    EXPECT_TRUE(ReadNow(player, version) == CloudValue(7));

    // A restart ends both the login and the watch.
    Owner owner;
    CloudResult seen;
    player.Subscribe(owner, OVERALL, [&](const CloudResult& now) { seen = now; });
    Await([&] { return seen.has_value(); });
    server.Kill();
    Await([&] { return !seen; });
    server.Start();
    Await([&] { return seen.has_value(); });
    for (const int value : {6000, 6002}) {
      player.Write(OVERALL, value);
      Await([&] { return seen == CloudValue(value); });
    }
  });
}

TEST(EtcdSettings, RefuseWhatWouldExposeALogin) {
  EXPECT_FALSE(EtcdSettings({"https://example.org:2379", "player", "secret"}).Problem());
  EXPECT_FALSE(EtcdSettings({"http://127.0.0.1:2379", "player", "secret"}).Problem());
  EXPECT_TRUE(EtcdSettings({"http://example.org:2379", "player", "secret"}).Problem());
  EXPECT_TRUE(EtcdSettings({"https://player:secret@example.org"}).Problem());
  EXPECT_TRUE(EtcdSettings({"file:///etc/passwd"}).Problem());
}

TEST(SharedJackpot, TheTablePlaysOnWhileTheServerIsDeadAndFindsItAgain) {
  RunApp({}, [](lab::Driver& app) {
    EtcdServer server;
    server.Control("put Production/Jackpot/Current/Overall 7000");
    CloudDataConnector::Install(std::make_unique<EtcdCloudClient>(EtcdSettings{server.Url()}));
    CloudDataConnector::Init(false);
    UserController::GetInstance().SetDidPlayOtherGame();
    app.Open("Morvane");
    const auto jackpotReaches = [&](const char* amount) {
      app.WaitFor([&] { return app.Shows(amount); }, 60);
      app.Settle();
    };
    jackpotReaches("7000");
    app.Play({"chip3", "ok", "noBet", "noBet", "noBet"});
    jackpotReaches("7002");

    server.Kill();
    const Decimal before = app.Bankroll();
    app.Play({"fold", "rebet", "fold"});
    EXPECT_EQ(app.Bankroll(), before - 25 - 2);
    // Requests end in order, so after this one the bet is no longer on its way.
    bool failed = false;
    CloudDataConnector::GetData({"Config"}, [&](const CloudResult& answer) { failed = !answer; });
    app.WaitFor([&] { return failed; }, 60);

    server.Start();
    for (const char* amount : {"8000", "9000"}) {
      server.Control(QString("put Production/Jackpot/Current/Overall ") + amount);
      jackpotReaches(amount);
    }
  });
}

TEST(SharedJackpot, ATableNeedsNoAnswerFromTheServer) {
  RunApp({}, [](lab::Driver& app) {
    QTcpServer silent;
    silent.listen(QHostAddress::LocalHost);
    const std::string url = "http://127.0.0.1:" + std::to_string(silent.serverPort());
    CloudDataConnector::Install(std::make_unique<EtcdCloudClient>(EtcdSettings{url}));
    CloudDataConnector::Init(false);
    UserController::GetInstance().SetDidPlayOtherGame();
    app.Open("Morvane");
    app.WaitFor([&] { return silent.hasPendingConnections(); }, 60);
    app.Settle();
    app.Play({"chip3", "ok", "noBet", "noBet", "noBet", "fold"});
    EXPECT_TRUE(app.Shows("5004"));
  });
}

}  // namespace
}  // namespace quenby
