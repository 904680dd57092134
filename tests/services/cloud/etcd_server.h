// A real etcd on loopback, and the frame loop for tests that talk to it.
#pragma once

#include <QProcess>
#include <functional>
#include <string>

#include "lab/temp_folder.h"
#include "services/cloud/cloud_client.h"

namespace quenby {

// Runs `body` in a process of its own that has Qt's event loop but no app.
void WithNetwork(const std::function<void()>& body);
// Steps frames until `holds`. Throws if that never comes.
void Await(const std::function<bool()>& holds);
CloudResult ReadNow(CloudClient& client, const CloudPath& path);

// One for each process.
class EtcdServer {
 public:
  // With `tls`, it has a self-signed certificate.
  explicit EtcdServer(bool tls = false);
  ~EtcdServer() { Kill(); }

  std::string Url() const { return _url.toStdString(); }
  std::string Certificate() const { return _folder.Path() + "/cert.pem"; }

  void Start();
  void Kill();
  // Runs etcdctl with these space-separated arguments.
  bool Control(const QString& arguments) const;

 private:
  lab::TempFolder _folder;
  bool _tls;
  QString _url;
  QProcess _process;
};

}  // namespace quenby
