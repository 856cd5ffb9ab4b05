#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

// What one release check found out.
enum class ReleaseCheckOutcome {
  Newer,       // the published release is later than the running one
  NotNewer,    // the same release, or an older one
  Unreadable,  // the server answered, but not with a usable version text
  Failed       // no answer: no network, refused, timed out, untrusted server
};

// The request of the release check: one HTTPS GET of the maker's release
// file, with the server's certificate checked by Qt's defaults and a 10 s
// limit for the whole exchange. Only a status 200 reply whose body is a
// version text (ReleaseVersion) is compared with the running version. One
// request at a time; its outcome arrives as Replied() from the event loop.
// Without widgets, so the window only decides what to show.
class UpdateCheck : public QObject {
  Q_OBJECT

 public:
  static constexpr int kTimeoutMs = 10000;

  // The maker's release file.
  static QUrl ReleaseFileAddress();

  explicit UpdateCheck(QObject* parent = nullptr);
  // Aborts a running request without reporting it.
  ~UpdateCheck() override;

  bool isRunning() const;

  // Sends the request and returns at once; true when it was sent. While a
  // request runs nothing new is sent (false): its reply is the answer.
  bool Start();

  // Drops a running request; no Replied() follows.
  void Abort();

  // The host asked, for messages ("www.orvalin.example").
  QString ServerName() const;

  // Tests point the check at a server of their own on 127.0.0.1 (an empty
  // optional puts the maker's address back); an address that is not http or
  // https fails at once without any network traffic. The time limit can be
  // shortened (0 puts it back).
  static void setAddressForTesting(std::optional<QUrl> address);
  static void setTimeoutForTesting(int milliseconds);

  // Notes of a manual check that got no usable answer; %1 is the server.
  static QString kCouldNotReach(const QString& lang);
  static QString kUnreadableAnswer(const QString& lang);

 Q_SIGNALS:
  void Replied(ReleaseCheckOutcome outcome);

 private:
  QUrl Address() const;
  void ReadBody();
  void Finished();
  void TimedOut();
  ReleaseCheckOutcome Evaluate(QNetworkReply* reply) const;

  QNetworkAccessManager* mManager = nullptr;
  QPointer<QNetworkReply> mReply;
  QByteArray mBody;
  bool mTooLong = false;
  bool mTimedOut = false;
  bool mFailingAtOnce = false;
  QTimer mDeadline;
};
