#pragma once

// Servers the release-check tests start on 127.0.0.1, and nowhere else: a
// plain HTTP server that answers every request with the bytes it was given
// (or never answers), and a TLS server with a certificate made at test time,
// which no client trusts.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <optional>

namespace localservers {

inline QByteArray httpResponse(int status, const QByteArray& body, const QByteArray& reason = "X") {
  return "HTTP/1.1 " + QByteArray::number(status) + " " + reason +
         "\r\nContent-Type: text/plain\r\nContent-Length: " + QByteArray::number(body.size()) +
         "\r\nConnection: close\r\n\r\n" + body;
}

inline QString releasePath() { return QStringLiteral("/Releases/ReleaseOrvalin.txt"); }

class HttpServer {
 public:
  // nullopt: accept the connection and never answer (a server that hangs).
  // delayMs: the answer comes that long after the request.
  explicit HttpServer(std::optional<QByteArray> response, int delayMs = 0)
      : response_(std::move(response)), delayMs_(delayMs) {
    server_.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
      while (QTcpSocket* socket = server_.nextPendingConnection()) {
        socket->setParent(&server_);
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
          received_ += socket->readAll();
          if (!received_.contains("\r\n\r\n")) return;
          ++requests;
          lastRequestLine = received_.left(received_.indexOf("\r\n"));
          received_.clear();
          if (!response_) return;
          QTimer::singleShot(delayMs_, socket, [this, socket] {
            socket->write(*response_);
            socket->disconnectFromHost();
          });
        });
      }
    });
  }
  bool listening() const { return server_.isListening(); }
  quint16 port() const { return server_.serverPort(); }
  QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(releasePath())); }
  // Stops listening: a later connection to the port is refused.
  void close() { server_.close(); }

  int requests = 0;
  QByteArray lastRequestLine;

 private:
  std::optional<QByteArray> response_;
  int delayMs_ = 0;
  QTcpServer server_;
  QByteArray received_;
};

// A TLS server on 127.0.0.1 whose self-signed certificate is made by openssl
// when the server starts. Nothing trusts it unless told to.
class UntrustedTlsServer {
 public:
  UntrustedTlsServer() {
    const QString openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
    if (openssl.isEmpty() || !dir_.isValid()) return;
    const QString keyPath = dir_.filePath(QStringLiteral("key.pem"));
    const QString certPath = dir_.filePath(QStringLiteral("cert.pem"));
    QProcess make;
    make.start(openssl,
               {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
                QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                QStringLiteral("-keyout"), keyPath, QStringLiteral("-out"), certPath, QStringLiteral("-days"),
                QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
                QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1")});
    if (!make.waitForFinished(20000) || make.exitCode() != 0) return;
    QFile keyFile(keyPath), certFile(certPath);
    if (!keyFile.open(QIODevice::ReadOnly) || !certFile.open(QIODevice::ReadOnly)) return;
    certificate = QSslCertificate(certFile.readAll(), QSsl::Pem);
    const QSslKey key(keyFile.readAll(), QSsl::Ec, QSsl::Pem);
    if (certificate.isNull() || key.isNull()) return;
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setLocalCertificate(certificate);
    config.setPrivateKey(key);
    server_.setSslConfiguration(config);
    server_.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&server_, &QTcpServer::pendingConnectionAvailable, &server_, [this] {
      while (QTcpSocket* socket = server_.nextPendingConnection()) {
        socket->setParent(&server_);
        // A client that got this far trusted the certificate; it is told
        // that a newer release exists.
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] {
          socket->readAll();
          socket->write(httpResponse(200, "9.9.9"));
          socket->disconnectFromHost();
        });
      }
    });
  }
  bool listening() const { return server_.isListening(); }
  QUrl url() const {
    return QUrl(QStringLiteral("https://127.0.0.1:%1%2").arg(server_.serverPort()).arg(releasePath()));
  }
  quint16 port() const { return server_.serverPort(); }

  QSslCertificate certificate;

 private:
  QTemporaryDir dir_;
  QSslServer server_;
};

}  // namespace localservers
