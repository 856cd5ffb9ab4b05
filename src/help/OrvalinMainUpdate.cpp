// The main window's release check: the schedule at the end of the opening,
// the manual check, the period items and what the answer brings.

#include <QAction>
#include <QDate>

#include "common/App.h"
#include "core/MyMessageBox.h"
#include "core/MySettings.h"
#include "help/UpdateCheck.h"
#include "mainwindow/OrvalinMain.h"
#include "platform/UpdateSchedule.h"

namespace {
// Checks for a newer release, either on a schedule or on demand, and reacts to the reply. The
// scheduled check and both manual items end in CheckVersion, which creates the UpdateCheck once,
// starts a request and records today's date. The Replied signal leads to
// myURLConnection_ContentReceived and then EvaluateContent. ManualCheckNow is set before
// CheckVersion and consumed by EvaluateContent; it decides whether a reply other than a newer
// release is shown. kNote is the icon name of the informational boxes.
const QString kNote = QStringLiteral("NoteIcon");
}  // namespace

void OrvalinMain::ScheduledCheck4Update() {
  if (AllPrefs == nullptr) return;
  // Nothing happens unless UpdateSchedule::IsDue finds the period elapsed since the stored date of
  // the last check, measured against today.
  if (!UpdateSchedule::IsDue(AllPrefs->LastCheckForUpdate, AllPrefs->UpdateCheckPeriod, QDate::currentDate())) return;
  ManualCheckNow = false;
  CheckVersion();
}

void OrvalinMain::CheckVersion() {
  // The checker and its connection are made only once, so repeated checks reuse one object and
  // never add a second connection to Replied.
  if (!myURLConnection) {
    myURLConnection = std::make_shared<UpdateCheck>();
    connect(myURLConnection.get(), &UpdateCheck::Replied, this,
            [this](ReleaseCheckOutcome outcome) { myURLConnection_ContentReceived(outcome); });
  }
  // A request already under way answers this check too.
  if (!myURLConnection->Start()) return;
  // The date is stored only when Start began a new request, so a refused start does not move the
  // schedule forward.
  if (AllPrefs != nullptr) AllPrefs->LastCheckForUpdate = UpdateSchedule::DateText(QDate::currentDate());
}

void OrvalinMain::AbortUpdateCheck() {
  if (myURLConnection) myURLConnection->Abort();
  // Clearing the flag makes any later reply count as scheduled, and a scheduled reply is shown
  // only for a newer release.
  ManualCheckNow = false;
}

void OrvalinMain::myURLConnection_ContentReceived(ReleaseCheckOutcome outcome) {
  // A reply that arrives while the window closes is not shown.
  if (mClosingDone) return;
  EvaluateContent(outcome);
}

void OrvalinMain::EvaluateContent(ReleaseCheckOutcome outcome) {
  const QString lang = Language;
  const QString ok = MyMessageBox::kOK(lang);
  // The flag belongs to this reply; the next check sets it anew.
  const bool manual = ManualCheckNow;
  // The flag is reset before the MsgBox test, so it is cleared even when no box can be shown.
  ManualCheckNow = false;
  if (!MsgBox) return;
  switch (outcome) {
    case ReleaseCheckOutcome::Newer:
      // The box for a newer release asks a question; only the answer "Yes" opens the download
      // page.
      if (MsgBox->ShowMsg(kNewVersionGoToTheDownloadPage(lang), kNote, ok, true, QString()) == QLatin1String("Yes"))
        OpenAddress(DownloadPage());
      break;
    case ReleaseCheckOutcome::NotNewer:
      if (manual) MsgBox->ShowMsg(kYouHaveTheLatestVersion(lang) + App::sVersion(), kNote, ok);
      break;
    case ReleaseCheckOutcome::Unreadable:
      if (manual)
        MsgBox->ShowMsg(UpdateCheck::kUnreadableAnswer(lang).arg(myURLConnection->ServerName()),
                        QStringLiteral("CautionIcon"), ok);
      break;
    case ReleaseCheckOutcome::Failed:
      if (manual)
        MsgBox->ShowMsg(UpdateCheck::kCouldNotReach(lang).arg(myURLConnection->ServerName()),
                        QStringLiteral("CautionIcon"), ok);
      break;
  }
}

QString OrvalinMain::DownloadPage() const {
  // The Dutch interface gets the Dutch download page; every other language gets the English one.
  return Language == QLatin1String("nl") ? QStringLiteral("https://www.orvalin.example/nl/download")
                                         : QStringLiteral("https://www.orvalin.example/en/download");
}

bool OrvalinMain::_HelpCheckforUpdate_Action() {
  ManualCheckNow = true;
  CheckVersion();
  return true;
}

bool OrvalinMain::_UpdateCheckCheckNow_Action() {
  ManualCheckNow = true;
  CheckVersion();
  return true;
}

void OrvalinMain::MarkUpdatePeriod(qint64 storedPeriod) {
  menuItem(QStringLiteral("UpdateCheckWeekly"))->setChecked(storedPeriod == UpdateSchedule::kPeriodWeekly);
  menuItem(QStringLiteral("UpdateCheckMonthly"))->setChecked(storedPeriod == UpdateSchedule::kPeriodMonthly);
  // The Never item is marked through UpdateSchedule::IsNever rather than by comparing the stored
  // period with a constant.
  menuItem(QStringLiteral("UpdateCheckNever"))->setChecked(UpdateSchedule::IsNever(storedPeriod));
}

// menuPeriod goes to UpdCheckPeriod, while storedPeriod sets the menu marks and the settings. Of
// the three callers, only Never passes two different values.
bool OrvalinMain::ChooseUpdatePeriod(qint64 menuPeriod, qint64 storedPeriod) {
  UpdCheckPeriod = menuPeriod;
  MarkUpdatePeriod(storedPeriod);
  if (AllPrefs != nullptr) AllPrefs->UpdateCheckPeriod = storedPeriod;
  return true;
}

bool OrvalinMain::_UpdateCheckWeekly_Action() {
  return ChooseUpdatePeriod(UpdateSchedule::kPeriodWeekly, UpdateSchedule::kPeriodWeekly);
}

bool OrvalinMain::_UpdateCheckMonthly_Action() {
  return ChooseUpdatePeriod(UpdateSchedule::kPeriodMonthly, UpdateSchedule::kPeriodMonthly);
}

bool OrvalinMain::_UpdateCheckNever_Action() {
  return ChooseUpdatePeriod(UpdateSchedule::kMenuPeriodNever, UpdateSchedule::kPeriodNever);
}
