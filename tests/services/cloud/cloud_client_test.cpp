// What every cloud client must do.
#include "etcd_server.h"
#include "services/cloud/device_cloud_client.h"
#include "services/cloud/etcd_cloud_client.h"
#include "support/app_test.h"

#include <cmath>
#include <fstream>

namespace quenby {
namespace {

using List = CloudValue::List;
using Record = CloudValue::Record;
using Values = CloudClient::Values;

class CloudClients : public testing::TestWithParam<std::string> {
 protected:
  void WithClient(const std::function<void(CloudClient&)>& body) {
    WithNetwork([&] {
      if (GetParam() == "Device") {
        DeviceCloudClient client(":memory:");
        return body(client);
      }
      const EtcdServer server;
      EtcdCloudClient client({server.Url()});
      body(client);
    });
  }
};

INSTANTIATE_TEST_SUITE_P(, CloudClients, testing::Values("Device", "Etcd"),
                         [](const auto& client) { return client.param; });

TEST_P(CloudClients, ReadBackWhatWasWrittenInPlaceOfWhatWasThere) {
  WithClient([](CloudClient& client) {
    const List values{
        Record{{"a", 1}, {"b", Record{{"c", "deep"}}}, {"b-side", true}},
        Record{{"a", List{"x", 2.0}}},
        INT64_MIN,
        List{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
        INT64_MAX - 1,
        Record{{"0", "not a list"}, {"name", "\"quoted\"\n é 🂡"}},
        "42",
        "",
        false,
        -1.5e300,
        CloudValue(),
    };
    for (size_t i = 0; i < values.size(); ++i) {
      client.Write({"root", "node"}, values[i]);
      EXPECT_TRUE(ReadNow(client, {"root", "node"}) == values[i]) << "value " << i;
    }
  });
}

TEST_P(CloudClients, TakeEachWordAsOneStep) {
  WithClient([](CloudClient& client) {
    Record expected;
    for (const char* word : {"a", "a/b", "a%2Fb", "a0", "a-", "..", "' OR 1=1 --"}) {
      client.Write({"names", word}, word);
      expected[word] = word;
    }
    EXPECT_TRUE(ReadNow(client, {"names"}) == CloudValue(expected));
    EXPECT_TRUE(ReadNow(client, {"names", "a", "b"}) == CloudValue());

    client.Write({"names", ""}, {});
    EXPECT_FALSE(ReadNow(client, {"names", ""}));
    client.Write({"names", "a"}, {});
    expected.erase("a");
    EXPECT_TRUE(ReadNow(client, {"names"}) == CloudValue(expected));
  });
}

TEST_P(CloudClients, UpdateSeveralNodesAndAnswerLater) {
  WithClient([](CloudClient& client) {
    std::optional<Values> result;
    client.Write({"left"}, 5);
    client.Update(
        {{"left"}, {"right"}},
        [](Values& values) {
          values = {{}, values[0].ToLong() + 1};
        },
        [&](const auto& values) { result = values; });
    EXPECT_FALSE(result);
    EXPECT_TRUE(ReadNow(client, {"left"}) == CloudValue());
    EXPECT_TRUE(result == (Values{{}, 6}));
  });
}

TEST_P(CloudClients, AnswerQueuedRequestsInOrderAndFailOnlyTheBadOne) {
  WithClient([](CloudClient& client) {
    List answers;
    const auto keep = [&](const auto& values) {
      answers.push_back(values ? values->front() : "failed");
    };
    for (const double factor : {2.0, 3.0, double(INFINITY), 5.0, 1.0, 7.0}) {
      const auto multiply = [factor](Values& values) {
        values[0] = (values[0].Exists() ? *values[0].As<double>() : 1) * factor;
      };
      client.Update({{"product"}}, multiply, keep);
    }
    EXPECT_TRUE(ReadNow(client, {"product"}) == CloudValue(210.0));
    EXPECT_TRUE(answers == (List{2.0, 6.0, "failed", 30.0, 30.0, 210.0}));
  });
}

TEST_P(CloudClients, ReportChangesUntilTheSubscriptionEnds) {
  WithClient([](CloudClient& client) {
    Owner owner;
    List seen, witnessed;
    const Task task =
        client.Subscribe(owner, {"pot"}, [&](const CloudResult& now) { seen.push_back(*now); });
    client.Subscribe(owner, {"pot"}, [&](const CloudResult& now) { witnessed.push_back(*now); });
    const List values{CloudValue(), 7, Record{{"side", 1}}, CloudValue()};
    for (size_t i = 0; i < values.size(); ++i) {
      client.Write({"pot-next-door"}, i);
      client.Write({"pot"}, values[i]);
      Await([&] { return seen.size() > i && witnessed.size() > i; });
    }
    task.Stop();
    client.Write({"pot"}, 8);
    Await([&] { return witnessed.back() == 8; });
    ReadNow(client, {"pot"});
    EXPECT_TRUE(seen == values);
  });
}

TEST(DeviceCloudClient, SeedsANewOrDamagedFileAndKeepsASoundOne) {
  WithNetwork([] {
    const lab::TempFolder folder;
    const std::string file = folder.Path() + "/cloud.db";
    const CloudPath overall{"Production", "Jackpot", "Current", "Overall"};
    const auto reopenAndRead = [&](const CloudPath& path) {
      DeviceCloudClient client(file);
      return ReadNow(client, path).value().ToLong();
    };
    EXPECT_EQ(reopenAndRead({"Test", "Config", "QuenbyShowUlti"}), 1);
    DeviceCloudClient(file).Write(overall, 6000);
    EXPECT_EQ(reopenAndRead(overall), 6000);

    std::ofstream(file) << std::string(5000, 'x');
    EXPECT_EQ(reopenAndRead(overall), 5002);
  });
}

}  // namespace
}  // namespace quenby
