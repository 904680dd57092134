/*
 * Runs an etcd server as a child process, drives it with etcdctl, and pumps Qt events and
 * scheduler frames while a test waits. The constructor makes a certificate if asked and then calls
 * Start, which returns once the server answers a command. Waiting goes through Await, so a Qt
 * application must exist first, as WithNetwork arranges. Kill followed by Start brings the server
 * back at the same address on the same data folder.
 */
#include "etcd_server.h"

#include <sys/prctl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QHostAddress>
#include <QTcpSocket>
#include <QThread>
#include <QUrl>
#include <csignal>

#include "engine/core/scheduler.h"
#include "support/app_test.h"

namespace quenby {
namespace {

constexpr int PATIENCE_MS = 180'000;

// A loopback address of this process's own. A port that was merely found free could go to another
// test before the server has it, or while the server is dead.
QString OwnHost() {
  return QHostAddress(static_cast<quint32>(127 << 24 | 1 << 23 | getpid())).toString();
}

bool Execute(const QString& program, const QString& arguments, const std::string& folder) {
  QProcess process;
  process.setWorkingDirectory(QString::fromStdString(folder));
  // Arguments are split at each single space, so none may contain a space and a doubled space
  // would pass an empty argument.
  process.start(program, arguments.split(' '));
  return process.waitForFinished(PATIENCE_MS) && process.exitStatus() == QProcess::NormalExit &&
         process.exitCode() == 0;
}

}  // namespace

void WithNetwork(const std::function<void()>& body) {
  InOwnProcess([&] {
    int argc = 0;
    // Qt keeps a reference to argc, so the variable must outlive the application.
    const QCoreApplication application(argc, nullptr);
    body();
  });
}

void Await(const std::function<bool()>& holds) {
  // The condition is tested before the deadline, so one that already holds returns without a step.
  for (const QDeadlineTimer deadline(PATIENCE_MS); !holds(); Scheduler::Step()) {
    if (deadline.hasExpired()) throw std::runtime_error("waited in vain");
    QThread::usleep(100);
    QCoreApplication::processEvents();
    // Outside a running event loop, processEvents leaves deleteLater objects alive, so their
    // deletion is sent by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

CloudResult ReadNow(CloudClient& client, const CloudPath& path) {
  std::optional<CloudResult> answer;
  client.Read(path, [&](const CloudResult& result) { answer.emplace(result); });
  Await([&] { return answer.has_value(); });
  return *answer;
}

EtcdServer::EtcdServer(bool tls)
    : _tls(tls), _url((tls ? "https://" : "http://") + OwnHost() + ":23790") {
  if (tls) {
    Execute("openssl",
            "req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -keyout key.pem "
            "-out cert.pem -subj /O=test -addext subjectAltName=IP:" +
                OwnHost(),
            _folder.Path());
  }
  Start();
}

void EtcdServer::Start() {
  QString arguments =
      "--data-dir data --unsafe-no-fsync --bcrypt-cost 4 --heartbeat-interval 20 "
      "--election-timeout 100 --listen-peer-urls http://" +
      OwnHost() + ":23800 --listen-client-urls " + _url + " --advertise-client-urls " + _url;
  if (_tls) arguments += " --cert-file cert.pem --key-file key.pem";
  _process.setWorkingDirectory(QString::fromStdString(_folder.Path()));
  _process.setStandardErrorFile(QProcess::nullDevice());
  // This runs in the child before etcd starts, so the kernel kills the server if the test process
  // dies without reaching the destructor.
  _process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
  _process.start("etcd", arguments.split(' '));
  Await([this] {
    if (_process.state() == QProcess::NotRunning) throw std::runtime_error("etcd did not start");
    QTcpSocket probe;
    probe.connectToHost(OwnHost(), QUrl(_url).port());
    return probe.waitForConnected();
  });
  // It listens before it is ready, and answers only once it is.
  if (!Control("member list")) throw std::runtime_error("etcd does not answer");
}

void EtcdServer::Kill() {
  _process.kill();
  // Waiting for the exit frees the port and the data folder for a following Start.
  _process.waitForFinished();
}

bool EtcdServer::Control(const QString& arguments) const {
  const QString trust = _tls ? " --cacert cert.pem " : " ";
  const QString patience = "--dial-timeout 60s --command-timeout 60s ";
  return Execute("etcdctl", patience + "--endpoints " + _url + trust + arguments, _folder.Path());
}

}  // namespace quenby
