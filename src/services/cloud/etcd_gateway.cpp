/*
 * Posts JSON to an etcd server's gateway and hands the replies back as callbacks from Qt's event
 * loop. The constructor turns the settings into a base address and, for https, a TLS
 * configuration. Post and Stream both build their request in Open, which adds the current login
 * token. Post goes through Send, which sorts a reply into Ok, Refused or Unreachable, and through
 * LogInAndSend when a token is needed. Stream does not log in by itself, so with a login a Post
 * has to succeed first. The callbacks hang on one listener object and stop when it is destroyed.
 */
#include "services/cloud/etcd_gateway.h"

#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTimer>

#include "engine/core/log.h"

namespace quenby {
namespace {

// Both timeouts count silence, not total time: Qt aborts a transfer only when no bytes have moved
// for that long, so a slow reply that keeps coming is not cut off.
constexpr int REQUEST_TIMEOUT_MS = 8'000;
constexpr int STREAM_TIMEOUT_MS = 60'000;
constexpr qint64 MAX_REPLY_BYTES = 4 << 20;

QUrl UrlOf(const EtcdSettings& settings) {
  return QUrl(QString::fromStdString(settings.url), QUrl::StrictMode);
}

QList<QSslCertificate> AuthoritiesOf(const EtcdSettings& settings) {
  return QSslCertificate::fromPath(QString::fromStdString(settings.caFile));
}

QJsonObject ParseObject(const std::string& json) {
  return QJsonDocument::fromJson(QByteArray::fromStdString(json)).object();
}

}  // namespace

EtcdSettings EtcdSettings::FromEnvironment(std::string url) {
  // An unset variable reads as an empty string, which means no login, or the system's own
  // certificate authorities.
  return {std::move(url), qgetenv("QUENBY_CLOUD_USER").toStdString(),
          qgetenv("QUENBY_CLOUD_PASSWORD").toStdString(), qgetenv("QUENBY_CLOUD_CA").toStdString()};
}

std::optional<std::string> EtcdSettings::Problem() const {
  const QUrl address = UrlOf(*this);
  const bool secure = address.scheme() == "https";
  if (!address.isValid() || address.host().isEmpty() || !(secure || address.scheme() == "http")) {
    return "the cloud's address must be http://HOST:PORT or https://HOST:PORT";
  }
  if (!address.userInfo().isEmpty()) {
    return "the cloud's login goes in QUENBY_CLOUD_USER and QUENBY_CLOUD_PASSWORD, not its address";
  }
  // A host name other than localhost makes a null QHostAddress, which is no loopback, so such a
  // server counts as remote.
  const bool local = address.host() == "localhost" || QHostAddress(address.host()).isLoopback();
  // With a user set, plain http passes only for this machine; without one it passes for any host.
  if (!user.empty() && !secure && !local) return "the cloud's login is sent only over https";
  if (!caFile.empty() && AuthoritiesOf(*this).isEmpty()) {
    return "QUENBY_CLOUD_CA names no file of certificates";
  }
  return std::nullopt;
}

struct EtcdGateway::Http {
  QNetworkReply* Open(const std::string& endpoint, const std::string& body, int timeoutMs);
  void Send(const std::string& endpoint, const std::string& body, OnReply done);
  void LogInAndSend(std::string endpoint, std::string body, OnReply done);
  void Complain(const std::string& trouble);

  EtcdSettings settings;
  QUrl base;
  // Set only for https.
  std::optional<QSslConfiguration> tls;
  QByteArray token;
  std::string lastTrouble;
  QNetworkAccessManager network;
  // Goes before the network, so the replies that die with that call nobody.
  QObject listener;
};

QNetworkReply* EtcdGateway::Http::Open(const std::string& endpoint, const std::string& body,
                                       int timeoutMs) {
  // An empty base stays empty, as adding a path would turn it into a relative address. Otherwise a
  // base path of /etcd and the endpoint auth/authenticate give /etcd/v3/auth/authenticate.
  QUrl url = base;
  if (!url.isEmpty()) url.setPath(base.path() + "/v3/" + QString::fromStdString(endpoint));
  QNetworkRequest request(url);
  request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
  // A redirect comes back as it stands, so a 302 reaches Send as a code above 200 and counts as
  // Refused. Neither the body nor the token travels on to another address.
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       QNetworkRequest::ManualRedirectPolicy);
  // Over TLS, etcd takes HTTP/2 for its own protocol.
  request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
  request.setTransferTimeout(timeoutMs);
  if (!token.isEmpty()) request.setRawHeader("Authorization", token);
  if (tls) request.setSslConfiguration(*tls);
  QNetworkReply* reply = network.post(request, QByteArray::fromStdString(body));
  // The deletion waits for the event loop, so the handlers of finished that are connected later
  // can still read the reply.
  QObject::connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
  // The limit is on bytes not yet read. For Send that is the whole body, which is read only at the
  // end; for Stream it is what has not yet been taken out as lines.
  QObject::connect(reply, &QNetworkReply::readyRead, &listener, [reply] {
    if (reply->bytesAvailable() > MAX_REPLY_BYTES) reply->abort();
  });
  return reply;
}

void EtcdGateway::Http::Send(const std::string& endpoint, const std::string& body, OnReply done) {
  QNetworkReply* reply = Open(endpoint, body, REQUEST_TIMEOUT_MS);
  QObject::connect(reply, &QNetworkReply::finished, &listener, [this, reply, done] {
    // The code is 0 when no HTTP answer came. So 200 without an error is Ok, 401 is Refused and
    // keeps its body for Post to look at, and 0 is Unreachable. A 200 that breaks off midway is
    // Unreachable too, and its partial text is dropped.
    const int code = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // An aborted reply is already closed and has nothing left to read.
    const std::string text = reply->isOpen() ? reply->readAll().toStdString() : "";
    if (reply->error() == QNetworkReply::NoError && code == 200) {
      lastTrouble.clear();
      done(Status::Ok, text);
    } else if (code > 200) {
      Complain("HTTP status " + std::to_string(code));
      done(Status::Refused, text);
    } else {
      Complain(reply->errorString().toStdString());
      done(Status::Unreachable, {});
    }
  });
}

void EtcdGateway::Http::LogInAndSend(std::string endpoint, std::string body, OnReply done) {
  const QJsonObject login{{"name", QString::fromStdString(settings.user)},
                          {"password", QString::fromStdString(settings.password)}};
  // Open would otherwise send the old token along with the login itself.
  token.clear();
  Send("auth/authenticate", QJsonDocument(login).toJson().toStdString(),
       [=, this](Status status, const std::string& reply) {
         token = ParseObject(reply)["token"].toString().toLatin1();
         // A line break would end the Authorization header early, so such a token counts as none.
         if (token.contains('\r') || token.contains('\n')) token.clear();
         // With no login, nothing else can get through either.
         if (status != Status::Ok || token.isEmpty()) return done(Status::Unreachable, {});
         // The result goes straight to `done`, without Post's check for a refused token, so one
         // Post logs in again at most once.
         Send(endpoint, body, done);
       });
}

void EtcdGateway::Http::Complain(const std::string& trouble) {
  // Logs a trouble only when it differs from the last one, and Send clears that on success.
  // Replies of 503, 503, 200 and 503 thus give two warnings.
  if (std::exchange(lastTrouble, trouble) != trouble) Log::Warning("Cloud database: " + trouble);
}

EtcdGateway::EtcdGateway(EtcdSettings settings) : _http(std::make_unique<Http>()) {
  // Without an address every request fails.
  if (!settings.Problem()) _http->base = UrlOf(settings).adjusted(QUrl::StripTrailingSlash);
  // Stripping the trailing slash leaves a lone root slash, which would give //v3/ in Open.
  if (_http->base.path() == "/") _http->base.setPath({});
  // Certificates are read from disk now, so that no frame has to wait for it.
  if (_http->base.scheme() == "https") {
    _http->tls = QSslConfiguration::defaultConfiguration();
    if (!settings.caFile.empty()) _http->tls->setCaCertificates(AuthoritiesOf(settings));
  }
  // Moved last, because the lines above still read the settings.
  _http->settings = std::move(settings);
}

EtcdGateway::~EtcdGateway() = default;

void EtcdGateway::Post(std::string endpoint, std::string body, OnReply done) {
  Http& http = *_http;
  if (http.settings.user.empty()) return http.Send(endpoint, body, done);
  if (http.token.isEmpty()) return http.LogInAndSend(endpoint, body, done);
  // The reference to `http` holds because the callback hangs on the listener, a member of that
  // same object.
  http.Send(endpoint, body, [=, &http](Status status, const std::string& reply) {
    // Tokens expire, and a restarted server knows none. A refused request has changed nothing.
    const QString error = ParseObject(reply)["error"].toString();
    if (status == Status::Refused && error.contains("auth")) {
      http.LogInAndSend(endpoint, body, done);
    } else {
      done(status, reply);
    }
  });
}

EtcdGateway::Closer EtcdGateway::Stream(const std::string& endpoint, const std::string& body,
                                        std::function<void(const std::string&)> onLine,
                                        std::function<void()> onEnd) {
  // The reply deletes itself after it ends, while the caller may keep the Closer much longer. The
  // QPointer turns null at that moment.
  const QPointer<QNetworkReply> reply = _http->Open(endpoint, body, STREAM_TIMEOUT_MS);
  QObject* listener = &_http->listener;
  // A line that has not fully arrived stays in the buffer until its newline comes. `onLine` may
  // call the Closer, which closes the reply, so the loop checks that it is open before each line.
  QObject::connect(reply, &QNetworkReply::readyRead, listener, [reply, onLine] {
    while (reply->isOpen() && reply->canReadLine()) onLine(reply->readLine().toStdString());
  });
  QObject::connect(reply, &QNetworkReply::finished, listener, std::move(onEnd));
  return [reply, listener] {
    if (!reply) return;
    // Disconnected first, since abort emits finished and would call `onEnd`. The reply's own
    // deleteLater is not tied to the listener and still runs.
    reply->disconnect(listener);
    reply->abort();
  };
}

void EtcdGateway::After(int milliseconds, std::function<void()> call) {
  // With the listener as its context, a timer still pending when the gateway goes is dropped.
  QTimer::singleShot(milliseconds, &_http->listener, std::move(call));
}

}  // namespace quenby
