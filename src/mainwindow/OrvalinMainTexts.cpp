// The main window's localised constants and the switching of its texts
// between the user-interface languages.

#include <QAction>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "common/Globals.h"
#include "common/MyDesktopListBox.h"
#include "common/MySettings.h"
#include "mainwindow/OrvalinMain.h"
#include "mainwindow/OrvalinMainCanvas.h"
#include "mainwindow/ProjectPictures.h"
#include "platform/TextCatalogue.h"

#define ORVALIN_MAIN_TEXT(name, english) \
  QString OrvalinMain::name(const QString& lang) { return ORVALIN_TR("OrvalinMain." #name, english, lang); }

ORVALIN_MAIN_TEXT(kStiffness, "Stiffness")
ORVALIN_MAIN_TEXT(kForce, "Force")
ORVALIN_MAIN_TEXT(kStress, "Stress")
ORVALIN_MAIN_TEXT(kSendMail, "Send a mail to info@orvalin.example, using your own email program")
ORVALIN_MAIN_TEXT(kGotoWebsite, "Visit the website www.orvalin.example")
ORVALIN_MAIN_TEXT(kCalculate, "Calculate")
ORVALIN_MAIN_TEXT(kShortcutSpace, "Shortcut: spacebar")
ORVALIN_MAIN_TEXT(kSaveConfig, "Save Flexure Hinge ...")
ORVALIN_MAIN_TEXT(kLoadConfig, "Load Flexure Hinge ...")
ORVALIN_MAIN_TEXT(kSettings, "Settings")
ORVALIN_MAIN_TEXT(kFullHelp, "&Full Help")
ORVALIN_MAIN_TEXT(kCopyToClipboard, "&Copy to Clipboard")
ORVALIN_MAIN_TEXT(kWebsite, "Website ...")
ORVALIN_MAIN_TEXT(kHelp, "Help")
ORVALIN_MAIN_TEXT(kFile, "File")
ORVALIN_MAIN_TEXT(kLanguage, "Language")
ORVALIN_MAIN_TEXT(kRotation, "Rotation")
ORVALIN_MAIN_TEXT(kDeflection, "Deflection")
ORVALIN_MAIN_TEXT(kLength, "Length")
ORVALIN_MAIN_TEXT(kThickness, "Thickness")
ORVALIN_MAIN_TEXT(kHeight, "Height")
ORVALIN_MAIN_TEXT(kMakeDocument, "Make Document ...")
ORVALIN_MAIN_TEXT(kDesign, "Design: ")
ORVALIN_MAIN_TEXT(kEspagnol, "Espagnol")
ORVALIN_MAIN_TEXT(kWebAddress, "https://www.orvalin.example/")
ORVALIN_MAIN_TEXT(kLoadExample, "Load Example")
ORVALIN_MAIN_TEXT(kLoadExampleToolTip, "Load an example to see how it works")
ORVALIN_MAIN_TEXT(kClearInput, "Clear Input")
ORVALIN_MAIN_TEXT(kInvalidFlexure, "Only valid if:\r0 < h/D < 0.5")
ORVALIN_MAIN_TEXT(kCHMViewerInstalled, "CHM Viewer Installed")
ORVALIN_MAIN_TEXT(kDonate, "Donate ...")
ORVALIN_MAIN_TEXT(kDonateAddress, "https://www.orvalin.example/donate")
ORVALIN_MAIN_TEXT(kYouHaveTheLatestVersion, "You have the latest release ")
ORVALIN_MAIN_TEXT(kNewVersionGoToTheDownloadPage, "There is a new version available. Go to the download page?")
ORVALIN_MAIN_TEXT(kCheck4Updates, "Check for Updates ...")
ORVALIN_MAIN_TEXT(kNever, "Never")
ORVALIN_MAIN_TEXT(kWeekly, "Weekly")
ORVALIN_MAIN_TEXT(kMonthly, "Monthly")
ORVALIN_MAIN_TEXT(kCheckNow, "Check now")
ORVALIN_MAIN_TEXT(kUpdateCheck, "Update Check")
ORVALIN_MAIN_TEXT(kAbout, "About Orvalin...")
ORVALIN_MAIN_TEXT(kVersion, "Version : ")
ORVALIN_MAIN_TEXT(kReleaseDate, "Release Date: ")
ORVALIN_MAIN_TEXT(kCopyright, "Copyright: ")
ORVALIN_MAIN_TEXT(kHomepage, "Homepage: ")

#undef ORVALIN_MAIN_TEXT

namespace {
// The program's texts break lines with a carriage return; a label breaks
// them at a line feed.
QString asLabelText(QString text) {
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}
}  // namespace

void OrvalinMain::SetLanguage() {
  Globals::HandledVoid(QStringLiteral("OrvalinMain.SetLanguage"), [&](int&) {
    const QString code = Language;

    menuItem(QStringLiteral("SettingsLanguage"))->setIcon(ProjectPictures::flagIconForLanguage(code));

    SetLanguageMenuItems(code);

    grpDimensions->setTitle(kGrpDims(code));
    grpMaterial->setTitle(kGrpMat(code));
    grpResults->setTitle(kResults(code));
    grpStiffness->setTitle(kStiffness(code));

    SetLanguageButtons(code);
    SetLanguageMaterialItems(code);

    lblForce->setText(kForce(code));
    lblStress->setText(kStress(code));
    // The rotation label follows the chosen language like its neighbours.
    lblRotation->setText(kRotation(code));
    lblNonValidFlexure->setText(asLabelText(kInvalidFlexure(code)));

    SetHtmlPath();

    cnvMail->setToolTip(kSendMail(code));
    cnvWeb->setToolTip(kGotoWebsite(code));
  });
}

void OrvalinMain::SetLanguageMenuItems(const QString& code) {
  const struct {
    const char* item;
    QString (*text)(const QString&);
  } items[] = {
      {"FileMenu", &OrvalinMain::kFile},
      {"FileSaveConfig", &OrvalinMain::kSaveConfig},
      {"FileLoadConfig", &OrvalinMain::kLoadConfig},
      {"FileQuit", &MyBaseWindow::kFileQuit},
      {"EditMenu", &MyBaseWindow::kEdit},
      {"MyEditCopy", &OrvalinMain::kCopyToClipboard},
      {"MakeDocument", &OrvalinMain::kMakeDocument},
      {"SettingsMenu", &OrvalinMain::kSettings},
      {"SettingsSaveAtExit", &MyBaseWindow::kSaveConfigAtExit},
      {"SettingsMetric", &MyBaseWindow::kSIUnits},
      {"SettingsImperial", &MyBaseWindow::kImperialUnits},
      {"SettingsCHMViewerInstalled", &OrvalinMain::kCHMViewerInstalled},
      {"SettingsUpdateCheck", &OrvalinMain::kUpdateCheck},
      {"UpdateCheckMonthly", &OrvalinMain::kMonthly},
      {"UpdateCheckWeekly", &OrvalinMain::kWeekly},
      {"UpdateCheckNever", &OrvalinMain::kNever},
      {"UpdateCheckCheckNow", &OrvalinMain::kCheckNow},
      {"SettingsLanguage", &OrvalinMain::kLanguage},
      {"SettingsDutch", &MyBaseWindow::kDutch},
      {"SettingsEnglish", &MyBaseWindow::kEnglish},
      {"SettingsGerman", &MyBaseWindow::kGerman},
      {"SettingsFrench", &MyBaseWindow::kFrench},
      {"SettingsSpanish", &OrvalinMain::kEspagnol},
      {"HelpMenu", &OrvalinMain::kHelp},
      {"hlpQuickHelp", &MyBaseWindow::kQuickHelp},
      {"hlpFullHelp", &OrvalinMain::kFullHelp},
      {"HelpWebsite", &OrvalinMain::kWebsite},
      {"HelpCheckforUpdate", &OrvalinMain::kCheck4Updates},
      {"HelpDonate", &OrvalinMain::kDonate},
      {"HelpAbout", &OrvalinMain::kAbout},
  };
  for (const auto& i : items) menuItem(QString::fromLatin1(i.item))->setText(i.text(code));
}

void OrvalinMain::SetLanguageButtons(const QString& code) {
  cmdMaterial->setText(kMaterial(code));
  cmdExit->setText(kClose(code));
  cmdCalculate->setText(kCalculate(code));
  cmdCalculate->setToolTip(kShortcutSpace(code));
  cmdLoadExample->setText(kLoadExample(code));
  cmdLoadExample->setToolTip(kLoadExampleToolTip(code));
  cmdClearAllInput->setText(kClearInput(code));
}

void OrvalinMain::SetLanguageMaterialItems(const QString& code) {
  lblEmod->setText(kYoungsMod(code));
  lblMaxS->setText(kMaxStress(code));
  const QChar tab(QLatin1Char('\t'));
  lstMat->setHeaderText(kName(code) + tab + kCode(code) + tab + kYoungs(code) + tab + kYield(code));
}

bool OrvalinMain::ChooseLanguage(const QString& code) {
  Language = code;
  // Before the opening the window holds no settings object yet; only the
  // class-wide code changes then.
  if (AllPrefs != nullptr) AllPrefs->Language = code;
  // A message opened from now on speaks the new language, its own buttons
  // too, like every window opened from now on.
  if (MsgBox) MsgBox->Language = code;
  SetLanguage();
  RelabelOtherWindows(this);
  return true;
}

bool OrvalinMain::_SettingsEnglish_Action() { return ChooseLanguage(QStringLiteral("en")); }
bool OrvalinMain::_SettingsDutch_Action() { return ChooseLanguage(QStringLiteral("nl")); }
bool OrvalinMain::_SettingsGerman_Action() { return ChooseLanguage(QStringLiteral("de")); }
bool OrvalinMain::_SettingsFrench_Action() { return ChooseLanguage(QStringLiteral("fr")); }
bool OrvalinMain::_SettingsSpanish_Action() { return ChooseLanguage(QStringLiteral("es")); }
