/*
 * Gives the app its folder, its links and its downloads, with the folder and the link opener held
 * in lasting settings. A download is a job that polls its network reply until it finishes, fails
 * or grows too long, then stops and reports; a link is checked by its scheme before anything opens
 * it.
 */
#include "engine/ui/platform.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QNetworkAccessManager>
#include <QNetworkInterface>
#include <QNetworkReply>
#include <QPointer>
#include <algorithm>

#include "engine/core/lasting.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/ui/qt_bridge.h"

namespace quenby::Platform {
namespace {

constexpr int SILENCE_LIMIT_MS = 15'000;

struct Settings {
  std::string dataFolder;
  std::function<void(const std::string&)> opener;
};

bool IsWeb(const QUrl& url) {
  return url.isValid() && !url.host().isEmpty() &&
         (url.scheme() == "http" || url.scheme() == "https");
}

QNetworkAccessManager& Network() {
  static QPointer<QNetworkAccessManager> manager;
  // The application owns the manager and deletes it at its end; the guarded pointer then reads
  // null, and the next call makes a new one.
  if (!manager) manager = new QNetworkAccessManager(QCoreApplication::instance());
  return *manager;
}

// Looks at its reply once a frame, so that the answer arrives on the frame loop like any timer.
class DownloadJob : public Job {
 public:
  using Handler = std::function<void(std::optional<std::string>)>;

  DownloadJob(const QUrl& url, size_t maxBytes, Handler done)
      : Job(Kind::Timer), _maxBytes(maxBytes), _done(std::move(done)) {
    // A refused address leaves `_reply` null, and the first Step reports the failure, so `done` is
    // not called from this constructor.
    if (!IsWeb(url)) return;
    QNetworkRequest request(url);
    request.setTransferTimeout(SILENCE_LIMIT_MS);
    _reply = Network().get(request);
    // One byte over the limit is enough for Step to see that the answer is too long; the reply
    // buffers no more than that between reads.
    _reply->setReadBufferSize(static_cast<qint64>(maxBytes) + 1);
  }

  void Step() override {
    if (_reply && _reply->isOpen()) _bytes += _reply->readAll().toStdString();
    // Exactly `maxBytes` still fits; one byte more ends the job without waiting for the rest.
    const bool fits = _bytes.size() <= _maxBytes;
    if (_reply && fits && !_reply->isFinished()) return;
    const bool succeeded = _reply && fits && _reply->error() == QNetworkReply::NoError;
    Stop();
    _done(succeeded ? std::optional(std::move(_bytes)) : std::nullopt);
  }

 private:
  void OnStopped() override {
    if (!_reply) return;
    _reply->abort();
    _reply->deleteLater();
  }

  QPointer<QNetworkReply> _reply;
  size_t _maxBytes;
  std::string _bytes;
  Handler _done;
};

}  // namespace

const std::string& DataFolder() {
  return Lasting<Settings>().dataFolder;
}

void SetDataFolder(std::string folder) {
  Lasting<Settings>().dataFolder = std::move(folder);
}

std::string DeviceModel() {
  return (QSysInfo::prettyProductName() + " " + QSysInfo::currentCpuArchitecture()).toStdString();
}

bool OpenUrl(std::string_view address) {
  static const QStringList OTHER_SCHEMES{"mailto", "market", "itms-apps"};
  const QUrl url(ToQt(address));
  if (!IsWeb(url) && !(url.isValid() && OTHER_SCHEMES.contains(url.scheme()))) {
    Log::Warning("refused to open an address that is not a web, store or mail link");
    return false;
  }
  const auto& opener = Lasting<Settings>().opener;
  if (!opener) return QDesktopServices::openUrl(url);
  opener(std::string(address));
  return true;
}

void SetUrlOpener(std::function<void(const std::string&)> opener) {
  Lasting<Settings>().opener = std::move(opener);
}

Task Download(Owner& owner, std::string_view url, size_t maxBytes,
              std::function<void(std::optional<std::string>)> done) {
  const auto job = std::make_shared<DownloadJob>(QUrl(ToQt(url)), maxBytes, std::move(done));
  Scheduler::Add(job);
  return owner.Adopt(job);
}

bool IsNetworkReachable() {
  // Qt counts private network addresses as global, so a local network without internet also gives
  // true; loopback does not.
  return std::ranges::any_of(QNetworkInterface::allAddresses(),
                             [](const QHostAddress& address) { return address.isGlobal(); });
}

}  // namespace quenby::Platform
