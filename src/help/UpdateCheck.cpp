/*
 * Runs one HTTP(S) GET of a release file and turns the reply into a ReleaseCheckOutcome that is
 * emitted through Replied. Start resets the per-request flags, sends the request and arms
 * mDeadline. ReadBody collects the body up to a size cap, and TimedOut aborts the reply when the
 * deadline passes. Finished reads what is left, lets Evaluate judge the reply from the flags, the
 * HTTP status and the body, and then emits. Abort disconnects the reply before aborting it, so no
 * Replied follows. The test overrides live in function-local statics, so every instance shares
 * them.
 */
#include "help/UpdateCheck.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>

#include "common/App.h"
#include "platform/ReleaseVersion.h"
#include "platform/TextCatalogue.h"

namespace {

// Shared by all instances and kept across checks; while it is empty, Address falls back to
// ReleaseFileAddress.
std::optional<QUrl>& addressReplacement() {
  static std::optional<QUrl> address;
  return address;
}

// Start uses this only when it is above 0; at 0 or below, kTimeoutMs applies.
int& timeoutReplacement() {
  static int milliseconds = 0;
  return milliseconds;
}

constexpr int kHttpOk = 200;

}  // namespace

QUrl UpdateCheck::ReleaseFileAddress() {
  return QUrl(QStringLiteral("https://www.orvalin.example/Releases/ReleaseOrvalin.txt"));
}

QString UpdateCheck::kCouldNotReach(const QString& lang) {
  return TextCatalogue::text(
      ORVALIN_TEXT("UpdateCheck",
                   "Could not check for a new release: the server %1 could not be reached. Please try again later.",
                   "kCouldNotReach"),
      lang);
}

QString UpdateCheck::kUnreadableAnswer(const QString& lang) {
  return TextCatalogue::text(
      ORVALIN_TEXT("UpdateCheck",
                   "Could not check for a new release: the server %1 gave no readable answer. Please try again later.",
                   "kUnreadableAnswer"),
      lang);
}

void UpdateCheck::setAddressForTesting(std::optional<QUrl> address) { addressReplacement() = std::move(address); }

void UpdateCheck::setTimeoutForTesting(int milliseconds) { timeoutReplacement() = milliseconds; }

UpdateCheck::UpdateCheck(QObject* parent) : QObject(parent), mManager(new QNetworkAccessManager(this)) {
  mManager->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
  mDeadline.setSingleShot(true);
  connect(&mDeadline, &QTimer::timeout, this, &UpdateCheck::TimedOut);
}

UpdateCheck::~UpdateCheck() { Abort(); }

QUrl UpdateCheck::Address() const { return addressReplacement().value_or(ReleaseFileAddress()); }

QString UpdateCheck::ServerName() const {
  const QUrl address = Address();
  return address.port() >= 0 ? address.host() + QLatin1Char(':') + QString::number(address.port()) : address.host();
}

// The queued failure has no reply, so mFailingAtOnce keeps a second Start from sending while that
// failure is still pending.
bool UpdateCheck::isRunning() const { return !mReply.isNull() || mFailingAtOnce; }

bool UpdateCheck::Start() {
  if (isRunning()) return false;
  // These flags are reset before sending because Evaluate reads them only after the reply
  // finishes.
  mBody.clear();
  mTooLong = false;
  mTimedOut = false;

  const QUrl address = Address();
  const QString scheme = address.scheme();
  if (!address.isValid() || (scheme != QLatin1String("https") && scheme != QLatin1String("http"))) {
    // Only tests set such an address: the request fails as an unreachable
    // server would, from the event loop, without touching the network.
    mFailingAtOnce = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
          if (!mFailingAtOnce) return;  // aborted meanwhile
          mFailingAtOnce = false;
          Q_EMIT Replied(ReleaseCheckOutcome::Failed);
        },
        Qt::QueuedConnection);
    return true;
  }
  // A test's own server on 127.0.0.1 is reached directly, never through a
  // proxy of the machine.
  if (addressReplacement().has_value()) mManager->setProxy(QNetworkProxy(QNetworkProxy::NoProxy));

  QNetworkRequest request(address);
  request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Orvalin/") + App::sVersion().trimmed());
  request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
  QNetworkReply* reply = mManager->get(request);
  mReply = reply;
  connect(reply, &QNetworkReply::readyRead, this, &UpdateCheck::ReadBody);
  connect(reply, &QNetworkReply::finished, this, &UpdateCheck::Finished);
  // One timer covers the whole exchange; a slow trickle of data does not restart it.
  mDeadline.start(timeoutReplacement() > 0 ? timeoutReplacement() : kTimeoutMs);
  return true;
}

void UpdateCheck::Abort() {
  mDeadline.stop();
  mFailingAtOnce = false;
  QNetworkReply* reply = mReply.data();
  mReply = nullptr;
  if (reply == nullptr) return;
  // Disconnecting first keeps the finished signal from the abort out of Finished, and mReply is
  // already null by this point.
  reply->disconnect(this);
  reply->abort();
  reply->deleteLater();
}

void UpdateCheck::ReadBody() {
  if (mReply.isNull() || mTooLong || !mReply->isOpen()) return;
  // One byte more than a version text may have tells a longer body apart.
  mBody += mReply->read(ReleaseVersion::kMaxBodyBytes + 1 - mBody.size());
  if (mBody.size() > ReleaseVersion::kMaxBodyBytes) {
    mTooLong = true;
    mReply->abort();  // finishes the reply
  }
}

void UpdateCheck::TimedOut() {
  if (mReply.isNull()) return;
  mTimedOut = true;
  // The abort leads to Finished, where mTimedOut makes Evaluate return Failed.
  mReply->abort();
}

void UpdateCheck::Finished() {
  QNetworkReply* reply = mReply.data();
  if (reply == nullptr) return;
  // This picks up bytes that no readyRead delivered; it must run while mReply is still set,
  // because ReadBody returns at once on a null reply.
  ReadBody();
  mDeadline.stop();
  // Cleared before the emit, so a slot connected to Replied can call Start again.
  mReply = nullptr;
  const ReleaseCheckOutcome outcome = Evaluate(reply);
  reply->disconnect(this);
  reply->deleteLater();
  Q_EMIT Replied(outcome);
}

ReleaseCheckOutcome UpdateCheck::Evaluate(QNetworkReply* reply) const {
  // Aborts started here are judged by their flags, not by the error the abort leaves on the reply.
  if (mTooLong) return ReleaseCheckOutcome::Unreadable;
  if (mTimedOut) return ReleaseCheckOutcome::Failed;
  const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
  // No status: the server was never heard (refused, unknown host, TLS).
  if (!status.isValid()) return ReleaseCheckOutcome::Failed;
  // A 404, or a 200 whose transfer ended in an error, means the server answered but unusably.
  if (status.toInt() != kHttpOk || reply->error() != QNetworkReply::NoError) return ReleaseCheckOutcome::Unreadable;
  const std::optional<ReleaseVersion::Numbers> published = ReleaseVersion::Parse(mBody);
  if (!published) return ReleaseCheckOutcome::Unreadable;
  const ReleaseVersion::Numbers running{static_cast<quint32>(App::MajorVersion()),
                                        static_cast<quint32>(App::MinorVersion()),
                                        static_cast<quint32>(App::BugVersion())};
  return ReleaseVersion::IsNewer(*published, running) ? ReleaseCheckOutcome::Newer : ReleaseCheckOutcome::NotNewer;
}
