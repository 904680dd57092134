#include "etcd_server.h"

#include <sys/prctl.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTcpServer>
#include <QThread>
#include <csignal>

#include "engine/core/scheduler.h"
#include "support/app_test.h"

namespace quenby {
namespace {

constexpr int PATIENCE_MS = 180'000;

QString FreeAddress() {
  QTcpServer probe;
  probe.listen(QHostAddress::LocalHost);
  return "127.0.0.1:" + QString::number(probe.serverPort());
}

bool Execute(const QString& program, const QString& arguments, const std::string& folder) {
  QProcess process;
  process.setWorkingDirectory(QString::fromStdString(folder));
  process.start(program, arguments.split(' '));
  return process.waitForFinished() && process.exitCode() == 0;
}

}  // namespace

void WithNetwork(const std::function<void()>& body) {
  InOwnProcess([&] {
    int argc = 0;
    const QCoreApplication application(argc, nullptr);
    body();
  });
}

void Await(const std::function<bool()>& holds) {
  for (const QDeadlineTimer deadline(PATIENCE_MS); !holds(); Scheduler::Step()) {
    if (deadline.hasExpired()) throw std::runtime_error("waited in vain");
    QThread::usleep(100);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

CloudResult ReadNow(CloudClient& client, const CloudPath& path) {
  std::optional<CloudResult> answer;
  client.Read(path, [&](const CloudResult& result) { answer.emplace(result); });
  Await([&] { return answer.has_value(); });
  return *answer;
}

EtcdServer::EtcdServer(bool tls) : _tls(tls), _url((tls ? "https://" : "http://") + FreeAddress()) {
  if (tls) {
    Execute("openssl",
            "req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -keyout key.pem "
            "-out cert.pem -subj /O=test -addext subjectAltName=IP:127.0.0.1",
            _folder.Path());
  }
  Start();
}

void EtcdServer::Start() {
  QString arguments =
      "--data-dir data --unsafe-no-fsync --bcrypt-cost 4 --heartbeat-interval 20 "
      "--election-timeout 100 --listen-peer-urls http://" +
      FreeAddress() + " --listen-client-urls " + _url + " --advertise-client-urls " + _url;
  if (_tls) arguments += " --cert-file cert.pem --key-file key.pem";
  _process.setWorkingDirectory(QString::fromStdString(_folder.Path()));
  _process.setStandardErrorFile(QProcess::nullDevice());
  _process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
  _process.start("etcd", arguments.split(' '));
  Await([this] {
    if (_process.state() == QProcess::NotRunning) throw std::runtime_error("etcd did not start");
    return Control("member list --dial-timeout 200ms --command-timeout 200ms");
  });
}

void EtcdServer::Kill() {
  _process.kill();
  _process.waitForFinished();
}

bool EtcdServer::Control(const QString& arguments) const {
  const QString trust = _tls ? " --cacert cert.pem " : " ";
  return Execute("etcdctl", "--endpoints " + _url + trust + arguments, _folder.Path());
}

}  // namespace quenby
