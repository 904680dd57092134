// HTTP to an etcd server's JSON gateway: the address, the login and the limits on what comes back.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace quenby {

struct EtcdSettings {
  std::string url;
  // Empty for a server that asks for no login.
  std::string user = {};
  std::string password = {};
  // A PEM file of certificate authorities to trust in place of the system's.
  std::string caFile = {};

  // The given address, with the rest from QUENBY_CLOUD_USER, _PASSWORD and _CA.
  static EtcdSettings FromEnvironment(std::string url);
  // Why these settings cannot be used, if so. It quotes none of them.
  std::optional<std::string> Problem() const;
};

// Callbacks come from Qt's event loop, and not after the gateway is gone.
class EtcdGateway {
 public:
  enum class Status { Ok, Refused, Unreachable };
  using OnReply = std::function<void(Status, const std::string& body)>;
  // Closes a stream without calling its `onEnd`. Harmless after the end.
  using Closer = std::function<void()>;

  explicit EtcdGateway(EtcdSettings settings);
  ~EtcdGateway();

  // Logs in first where that is needed.
  void Post(std::string endpoint, std::string body, OnReply done);
  // An endless reply, line by line, under the login of the last Post. A minute's silence ends it,
  // since a dead peer looks just the same.
  Closer Stream(const std::string& endpoint, const std::string& body,
                std::function<void(const std::string&)> onLine, std::function<void()> onEnd);
  // In the time of the network, which no virtual clock can hurry.
  void After(int milliseconds, std::function<void()> call);

 private:
  struct Http;

  std::unique_ptr<Http> _http;
};

}  // namespace quenby
