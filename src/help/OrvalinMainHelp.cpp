// The main window's help: full help and its viewer switch, the about box, and
// the links to the maker's web site, donate page and mail.

#include <QAction>
#include <QCursor>

#include "common/App.h"
#include "common/DesktopServices.h"
#include "core/Globals.h"
#include "core/MyMessageBox.h"
#include "core/MySettings.h"
#include "help/ShowHelp.h"
#include "mainwindow/OrvalinMain.h"
#include "widgets/OrvalinMainCanvas.h"

namespace {
const QString kLineEnd = QStringLiteral("\n");
}  // namespace

// mHelpLauncher owns the launcher; ShowHlp is a plain pointer to the same object and stays valid
// while mHelpLauncher holds it.
void OrvalinMain::CreateHelpLauncher() {
  mHelpLauncher = std::make_shared<ShowHelp>();
  ShowHlp = mHelpLauncher.get();
}

void OrvalinMain::SetHtmlPath() {
  // Before the opening created the launcher and read the settings there is
  // no folder to set.
  if (ShowHlp == nullptr || AllPrefs == nullptr) return;
  // The path is the application help folder, then the folder name for AllPrefs->Language, then a
  // slash. It is rebuilt on every call, so calling again after a language change points help at
  // the new folder.
  ShowHlp->HtmlPath = AppHelpFolder() + ShowHelp::HelpFolderName(AllPrefs->Language) + Globals::kSlash();
}

bool OrvalinMain::_hlpFullHelp_Action() {
  if (ShowHlp != nullptr) ShowHlp->Show();
  return true;
}

bool OrvalinMain::_SettingsCHMViewerInstalled_Action() {
  QAction* item = menuItem(QStringLiteral("SettingsCHMViewerInstalled"));
  // The check mark is flipped here by hand, and the new state is then copied into the settings.
  item->setChecked(!item->isChecked());
  if (AllPrefs != nullptr) AllPrefs->CHMviewerPresent = item->isChecked();
  return true;
}

// ---- about box ----

QString OrvalinMain::AboutText(const QString& lang) {
  const QString releaseDate = App::BuildDateTime().date().toString(QStringLiteral("yyyy-MM-dd"));
  return QStringLiteral("Orvalin") + kLineEnd +            //
         kVersion(lang) + App::sVersion() + kLineEnd +     //
         kReleaseDate(lang) + releaseDate + kLineEnd +     //
         kCopyright(lang) + CopyrightLine() + kLineEnd +   //
         kLineEnd +                                        //
         kHomepage(lang) + kWebAddress(lang) + kLineEnd +  //
         QStringLiteral("Email: ") + Globals::kMakerEmail() + kLineEnd;
}

bool OrvalinMain::_HelpAbout_Action() {
  if (MsgBox) MsgBox->ShowMsg(AboutText(Language), QStringLiteral("NoteIcon"), MyMessageBox::kOK(Language));
  return true;
}

// ---- web, donate and mail ----

void OrvalinMain::OpenAddress(const QString& address) { Globals::OpenWebPage(address, Language); }

bool OrvalinMain::_HelpWebsite_Action() {
  OpenAddress(kWebAddress(Language));
  return true;
}

bool OrvalinMain::_HelpDonate_Action() {
  OpenAddress(kDonateAddress(Language));
  return true;
}

bool OrvalinMain::_HelpMail_Action() {
  Globals::SendMail(QString(), Language);
  return true;
}

bool OrvalinMain::cnvWeb_MouseDown(int, int) {
  OpenAddress(kWebAddress(Language));
  return false;
}

bool OrvalinMain::cnvMail_MouseDown(int, int) {
  Globals::SendMail(QString(), Language);
  return false;
}

// The hand cursor over the web and mail canvases marks them as links; leaving a canvas restores
// the arrow.
void OrvalinMain::cnvWeb_MouseEnter() { cnvWeb->setCursor(Qt::PointingHandCursor); }
void OrvalinMain::cnvWeb_MouseExit() { cnvWeb->setCursor(Qt::ArrowCursor); }
void OrvalinMain::cnvMail_MouseEnter() { cnvMail->setCursor(Qt::PointingHandCursor); }
void OrvalinMain::cnvMail_MouseExit() { cnvMail->setCursor(Qt::ArrowCursor); }
