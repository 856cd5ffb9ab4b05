#include "core/Globals.h"

#include <cxxabi.h>

#include <QStringList>
#include <QSysInfo>
#include <cstdlib>
#include <memory>
#include <optional>
#include <typeinfo>

#include "core/MessageDialogBackend.h"
#include "core/MyMessageBox.h"
#include "platform/SystemLog.h"

namespace {

// The platform line end that ends the lines of the report.
const QString kLineEnd = QStringLiteral("\n");
// A line break in the text of a mail link.
const QString kLinkLineBreak = QStringLiteral("%0D%0A");
// How deep reports may nest (a report raised while another one is shown);
// deeper reports are only logged, so a failing dialog cannot recurse.
constexpr int kMaxReportDepth = 2;

int& reportDepth() {
  static int depth = 0;
  return depth;
}

class DepthGuard {
 public:
  DepthGuard() { ++reportDepth(); }
  ~DepthGuard() { --reportDepth(); }
  DepthGuard(const DepthGuard&) = delete;
  DepthGuard& operator=(const DepthGuard&) = delete;
  int depth() const { return reportDepth(); }
};

Globals::ReportHooks& reportHooks() {
  static Globals::ReportHooks hooks;
  return hooks;
}

QString mainWindowTitle() {
  const QString title = reportHooks().mainWindowTitle ? reportHooks().mainWindowTitle() : QString();
  return title.isEmpty() ? QStringLiteral("Orvalin") : title;
}

}  // namespace

namespace Globals {

QString CreateSystemLogMessage(int progress) {
  return QStringLiteral("OS version: ") + QSysInfo::prettyProductName() + kLineEnd + mainWindowTitle() + kLineEnd +
         QStringLiteral("Position: ") + QString::number(progress) + kLineEnd;
}

bool HandleException(const std::exception& error, const QString& location, int progress) {
  DepthGuard guard;
  if (const auto* caution = dynamic_cast<const CautionException*>(&error)) {
    // Told in plain words; the location and progress belong to the report
    // of a program fault, which this is not.
    if (guard.depth() > kMaxReportDepth) return true;
    MyMessageBox box;
    box.ShowMsg(caution->message(), QStringLiteral("CautionIcon"), MyMessageBox::kOK(caution->language()));
    return true;
  }
  QString report;
  try {
    report = QStringLiteral("An exception of type ") + Type(error) + QStringLiteral(" in:") + kLineEnd +
             QStringLiteral("'") + location + QStringLiteral("' was caught.") + kLineEnd + kLineEnd +
             CreateSystemLogMessage(progress);
    SystemLog::writeError(report);
  } catch (...) {
    throw NilObjectException("the error report could not be built or logged");
  }
  if (guard.depth() > kMaxReportDepth) return true;

  std::unique_ptr<MyMessageBox> box;
  try {
    box = std::make_unique<MyMessageBox>();
  } catch (...) {
    throw NilObjectException("the error report box could not be created");
  }
  try {
    const QString answer = box->ShowMsg(report, QStringLiteral("CautionIcon"),
                                        QStringLiteral("Mail ") + kMakerWebHost(), true, QString());
    if (answer == QLatin1String("Yes")) {
      QString body = report;
      body.replace(kLineEnd, kLinkLineBreak);
      body += kLinkLineBreak;
      if (reportHooks().sendMail) reportHooks().sendMail(body);
    }
  } catch (...) {
    // Fallback box; when it fails too, its error passes to the caller.
    box->ShowMsg(QStringLiteral("An unknown error occurred in") + location, QStringLiteral("CautionIcon"),
                 QStringLiteral("OK"));
  }
  return true;
}

void setReportHooks(ReportHooks hooks) { reportHooks() = std::move(hooks); }

QString Type(const std::exception& error) {
  const char* mangled = typeid(error).name();
  if (!mangled) return QString();
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  if (status != 0 || !readable) return QString();
  return QString::fromUtf8(readable.get());
}

void ReportUnhandledException(const std::exception& error) noexcept {
  try {
    const QString kind = Type(error);
    SystemLog::writeError(QStringLiteral("An exception of type ") + kind + QStringLiteral(" was not handled: ") +
                          QString::fromUtf8(error.what()) + kLineEnd + CreateSystemLogMessage(0));
    MyMessageBox box;
    box.ShowMsg(QStringLiteral("An exception of type ") + kind + QStringLiteral(" was caught."),
                QStringLiteral("CautionIcon"), QStringLiteral("OK"));
  } catch (...) {
    // The last safety net must not throw back into the event loop.
  }
}

}  // namespace Globals
