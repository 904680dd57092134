// A web server on loopback that gives every request the same body.
#pragma once

#include <QTcpServer>
#include <QTcpSocket>
#include <string>

namespace quenby {

class CannedServer {
 public:
  CannedServer() {
    _server.listen(QHostAddress::LocalHost);
    QObject::connect(&_server, &QTcpServer::newConnection, [this] {
      QTcpSocket* socket = _server.nextPendingConnection();
      QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] {
        if (!socket->readAll().contains(" HTTP/1.1\r\n")) return;
        ++requests;
        if (isSilent) return;
        socket->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size()) +
                      "\r\n\r\n" + body);
      });
    });
  }

  std::string Url() const { return "http://127.0.0.1:" + std::to_string(_server.serverPort()); }

  QByteArray body;
  // Requests heard; a silent server answers none of them.
  int requests = 0;
  bool isSilent = false;

 private:
  QTcpServer _server;
};

}  // namespace quenby
