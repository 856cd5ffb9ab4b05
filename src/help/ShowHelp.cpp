#include "help/ShowHelp.h"

#include <QAction>
#include <QFileInfo>

#include "common/DesktopServices.h"
#include "core/Globals.h"
#include "core/MyMessageBox.h"
#include "core/MySettings.h"
#include "mainwindow/MainMenuBar.h"
#include "platform/TextCatalogue.h"

namespace {
const QString kDutch = QStringLiteral("nl");
const QString kCaution = QStringLiteral("CautionIcon");

bool isReadableFile(const QString& path) {
  const QFileInfo info(path);
  return info.isFile() && info.isReadable();
}
}  // namespace

QString ShowHelp::kCHMViewerLikeKchmviewerInstalled(const QString& lang) {
  return TextCatalogue::text(
      ORVALIN_TEXT("ShowHelp", "Is a viewer for CHM help files, such as kchmviewer, installed on this computer?",
                   "kCHMViewerLikeKchmviewerInstalled"),
      lang);
}

QString ShowHelp::kHelpPageMissing(const QString& lang) {
  return TextCatalogue::text(ORVALIN_TEXT("ShowHelp", "The help page could not be found:\n%1", "kHelpPageMissing"),
                             lang);
}

QString ShowHelp::HelpFolderName(const QString& language) {
  return language == kDutch ? QStringLiteral("NL") : QStringLiteral("EN");
}

QString ShowHelp::HelpFileName(const QString& language) {
  return language == kDutch ? QStringLiteral("Nederlands.chm") : QStringLiteral("English.chm");
}

ShowHelp::ShowHelp() { Initialize(); }

ShowHelp::~ShowHelp() = default;

void ShowHelp::Initialize() {
  AllPrefs = &MySettings::getInstance();
  MsgBox = std::make_shared<MyMessageBox>();
}

QString ShowHelp::QuestionLanguage() const { return AllPrefs != nullptr ? AllPrefs->Language : QString(); }

void ShowHelp::Show() {
  if (QuestionLanguage() == kDutch)
    ShowHelpDutch();
  else
    ShowHelpEnglish();
}

void ShowHelp::ShowHelpEnglish() {
  Globals::HandledVoid(QStringLiteral("ShowHelp.ShowHelpEnglish"), [&](int& progress) {
    progress = 0;
    HelpPathFileCHM = HtmlPath + HelpFileName(QStringLiteral("en"));
    progress = 40;
    ShowHelpLinux();
  });
}

void ShowHelp::ShowHelpDutch() {
  Globals::HandledVoid(QStringLiteral("ShowHelp.ShowHelpDutch"), [&](int& progress) {
    progress = 0;
    HelpPathFileCHM = HtmlPath + HelpFileName(kDutch);
    progress = 40;
    ShowHelpLinux();
  });
}

void ShowHelp::ShowHelpLinux() {
  shCheckSetCHMmessageShown();
  // Where no help file was built (no CHM compiler on the build machine),
  // the HTML pages are the help.
  if (AllPrefs->CHMviewerPresent && QFileInfo(HelpPathFileCHM).isAbsolute() && isReadableFile(HelpPathFileCHM)) {
    OpenLocal(HelpPathFileCHM);
    return;
  }
  const QString page = HtmlPath + EntryPageName();
  // Without its folder the page name alone would be looked up wherever the
  // program was started from.
  if (!QFileInfo(page).isAbsolute() || !isReadableFile(page)) {
    MsgBox->ShowMsg(kHelpPageMissing(QuestionLanguage()).arg(page), kCaution, MyMessageBox::kOK(QuestionLanguage()));
    return;
  }
  OpenLocal(page);
}

void ShowHelp::OpenLocal(const QString& path) { Globals::OpenLocalFile(path, QuestionLanguage()); }

void ShowHelp::shCheckSetCHMmessageShown() {
  if (AllPrefs->MessageCHMshown) return;
  const QString language = QuestionLanguage();
  // No is the default: a stock desktop has no such viewer, and Return must
  // not send a newcomer to a help file nothing can show.
  const QString answer = MsgBox->ShowMsgSecondDefault(kCHMViewerLikeKchmviewerInstalled(language),
                                                      QStringLiteral("NoteIcon"), MyMessageBox::kYes(language),
                                                      MyMessageBox::kNo(language));
  MakeSettingsForCHMviewer(answer);
}

void ShowHelp::MakeSettingsForCHMviewer(const QString& answer) {
  AllPrefs->MessageCHMshown = true;
  // Escape, the close box and "No" all count as no viewer.
  AllPrefs->CHMviewerPresent = answer == QLatin1String("Yes");
  SettingsCHMViewerInstalled()->setChecked(AllPrefs->CHMviewerPresent);
}
