// The main window's localised constants and the switching of its texts
// between the user-interface languages.

#include <QAction>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "common/DesktopServices.h"
#include "core/Globals.h"
#include "core/MySettings.h"
#include "mainwindow/MainMenuBar.h"
#include "mainwindow/OrvalinMain.h"
#include "platform/TextCatalogue.h"
#include "widgets/MyDesktopListBox.h"
#include "widgets/OrvalinMainCanvas.h"
#include "widgets/ProjectPictures.h"

// Each k-function hands TextCatalogue the context "OrvalinMain", the English text and a key named
// after the function, together with the language code it was given, and returns the catalogue's
// answer. Because SetLanguage passes one code to all of them, every text of one switch comes from
// the same language.
QString OrvalinMain::kStiffness(const QString& lang) {
  return TextCatalogue::text(ORVALIN_TEXT("OrvalinMain", "Stiffness", "kStiffness"), lang);
}
QString OrvalinMain::kForce(const QString& lang) {
  return TextCatalogue::text(ORVALIN_TEXT("OrvalinMain", "Force", "kForce"), lang);
}
QString OrvalinMain::kStress(const QString& lang) {
  return TextCatalogue::text(ORVALIN_TEXT("OrvalinMain", "Stress", "kStress"), lang);
}
// Shown as the tooltip of cnvMail, and renewed by SetLanguage on each switch of language.
QString OrvalinMain::kSendMail(const QString& lang) {
  return TextCatalogue::text(
      ORVALIN_TEXT("OrvalinMain", "Send a mail to info@orvalin.example, using your own email program", "kSendMail"),
      lang);
}
// Shown as the tooltip of cnvWeb, set next to the mail tooltip in SetLanguage.
QString OrvalinMain::kGotoWebsite(const QString& lang) {
  return TextCatalogue::text(ORVALIN_TEXT("OrvalinMain", "Visit the website www.orvalin.example", "kGotoWebsite"),
                             lang);
}
QString OrvalinMain::kCalculate(const QString& lang) {
  return TextCatalogue::text(ORVALIN_TEXT("OrvalinMain", "Calculate", "kCalculate"), lang);
}
// Used as the tooltip of cmdCalculate, so the button names its keyboard shortcut in the chosen
// language.
QString OrvalinMain::kShortcutSpace(const QString& lang) {
  return TextCatalogue::text(ORVALIN_TEXT("OrvalinMain", "Shortcut: spacebar", "kShortcutSpace"), lang);
}
QString OrvalinMain::kSaveConfig(const QString& lang) {
  // The "&" marks the access key of the menu entry; each language's text places its own, so a
  // translation decides its key.
  return TextCatalogue::text(ORVALIN_TEXT("OrvalinMain", "&Save Flexure Hinge ...", "kSaveConfig"), lang);
}
QString OrvalinMain::kLoadConfig(const QString& lang) {
  return TextCatalogue::text(ORVALIN_TEXT("OrvalinMain", "&Load Flexure Hinge ...", "kLoadConfig"), lang);
}
QString OrvalinMain::kSettings(const QString& lang) {
  return TextCatalogue::text(ORVALIN_TEXT("OrvalinMain", "&Settings", "kSettings"), lang);
}
QString OrvalinMain::kFullHelp(const QString& lang) {
  return TextCatalogue::text(ORVALIN_TEXT("OrvalinMain", "&Full Help", "kFullHelp"), lang);
}
QString OrvalinMain::kCopyToClipboard(const QString& lang) {
  return TextCatalogue::text(ORVALIN_TEXT("OrvalinMain", "&Copy to Clipboard", "kCopyToClipboard"), lang);
}
QString OrvalinMain::kWebsite(const QString& lang) {
  return TextCatalogue::text(ORVALIN_TEXT("OrvalinMain", "&Website ...", "kWebsite"), lang);
}
QString OrvalinMain::kHelp(const QString& lang) {
  return TextCatalogue::text(ORVALIN_TEXT("OrvalinMain", "&Help", "kHelp"), lang);
}
QString OrvalinMain::kFile(const QString& lang) {
  return TextCatalogue::text(ORVALIN_TEXT("OrvalinMain", "&File", "kFile"), lang);
}
QString OrvalinMain::kLanguage(const QString& lang) {
  return TextCatalogue::text(ORVALIN_TEXT("OrvalinMain", "&Language", "kLanguage"), lang);
}
QString OrvalinMain::kRotation(const QString& lang) {
  return TextCatalogue::text(ORVALIN_TEXT("OrvalinMain", "Rotation", "kRotation"), lang);
}
QString OrvalinMain::kDeflection(const QString& lang) {
  return TextCatalogue::text(ORVALIN_TEXT("OrvalinMain", "Deflection", "kDeflection"), lang);
}
QString OrvalinMain::kLength(const QString& lang) {
  return TextCatalogue::text(ORVALIN_TEXT("OrvalinMain", "Length", "kLength"), lang);
}
QString OrvalinMain::kThickness(const QString& lang) {
  return TextCatalogue::text(ORVALIN_TEXT("OrvalinMain", "Thickness", "kThickness"), lang);
}
QString OrvalinMain::kHeight(const QString& lang) {
  return TextCatalogue::text(ORVALIN_TEXT("OrvalinMain", "Height", "kHeight"), lang);
}
QString OrvalinMain::kMakeDocument(const QString& lang) {
  return TextCatalogue::text(ORVALIN_TEXT("OrvalinMain", "&Make Document ...", "kMakeDocument"), lang);
}
QString OrvalinMain::kDesign(const QString& lang) {
  return TextCatalogue::text(ORVALIN_TEXT("OrvalinMain", "Design: ", "kDesign"), lang);
}
QString OrvalinMain::kEspagnol(const QString& lang) {
  return TextCatalogue::text(ORVALIN_TEXT("OrvalinMain", "E&spañol", "kEspagnol"), lang);
}
// The address goes through the catalogue like any other text, so a lookup with a different
// language code may return a different address.
QString OrvalinMain::kWebAddress(const QString& lang) {
  return TextCatalogue::text(ORVALIN_TEXT("OrvalinMain", "https://www.orvalin.example/", "kWebAddress"), lang);
}
QString OrvalinMain::kLoadExample(const QString& lang) {
  return TextCatalogue::text(ORVALIN_TEXT("OrvalinMain", "Load Example", "kLoadExample"), lang);
}
QString OrvalinMain::kLoadExampleToolTip(const QString& lang) {
  return TextCatalogue::text(ORVALIN_TEXT("OrvalinMain", "Load an example to see how it works", "kLoadExampleToolTip"),
                             lang);
}
QString OrvalinMain::kClearInput(const QString& lang) {
  return TextCatalogue::text(ORVALIN_TEXT("OrvalinMain", "Clear Input", "kClearInput"), lang);
}
// The "\r" inside the text is its line break; SetLanguage passes the result through
// Globals::LineBreaksForDisplay before it reaches lblNonValidFlexure, so a translation should keep
// that same break character.
QString OrvalinMain::kInvalidFlexure(const QString& lang) {
  return TextCatalogue::text(ORVALIN_TEXT("OrvalinMain", "Only valid if:\r0 < h/D < 0.5", "kInvalidFlexure"), lang);
}
QString OrvalinMain::kCHMViewerInstalled(const QString& lang) {
  return TextCatalogue::text(ORVALIN_TEXT("OrvalinMain", "&CHM Viewer Installed", "kCHMViewerInstalled"), lang);
}
QString OrvalinMain::kDonate(const QString& lang) {
  return TextCatalogue::text(ORVALIN_TEXT("OrvalinMain", "&Donate ...", "kDonate"), lang);
}
QString OrvalinMain::kDonateAddress(const QString& lang) {
  return TextCatalogue::text(ORVALIN_TEXT("OrvalinMain", "https://www.orvalin.example/donate", "kDonateAddress"), lang);
}
// The trailing space belongs to the text itself, as it does in the "Version : " and "Release Date:
// " texts below.
QString OrvalinMain::kYouHaveTheLatestVersion(const QString& lang) {
  return TextCatalogue::text(ORVALIN_TEXT("OrvalinMain", "You have the latest release ", "kYouHaveTheLatestVersion"),
                             lang);
}
QString OrvalinMain::kNewVersionGoToTheDownloadPage(const QString& lang) {
  return TextCatalogue::text(ORVALIN_TEXT("OrvalinMain", "There is a new version available. Go to the download page?",
                                          "kNewVersionGoToTheDownloadPage"),
                             lang);
}
QString OrvalinMain::kCheck4Updates(const QString& lang) {
  return TextCatalogue::text(ORVALIN_TEXT("OrvalinMain", "&Check for Updates ...", "kCheck4Updates"), lang);
}
QString OrvalinMain::kNever(const QString& lang) {
  return TextCatalogue::text(ORVALIN_TEXT("OrvalinMain", "&Never", "kNever"), lang);
}
QString OrvalinMain::kWeekly(const QString& lang) {
  return TextCatalogue::text(ORVALIN_TEXT("OrvalinMain", "&Weekly", "kWeekly"), lang);
}
QString OrvalinMain::kMonthly(const QString& lang) {
  return TextCatalogue::text(ORVALIN_TEXT("OrvalinMain", "&Monthly", "kMonthly"), lang);
}
QString OrvalinMain::kCheckNow(const QString& lang) {
  return TextCatalogue::text(ORVALIN_TEXT("OrvalinMain", "&Check now", "kCheckNow"), lang);
}
QString OrvalinMain::kUpdateCheck(const QString& lang) {
  return TextCatalogue::text(ORVALIN_TEXT("OrvalinMain", "&Update Check", "kUpdateCheck"), lang);
}
QString OrvalinMain::kAbout(const QString& lang) {
  return TextCatalogue::text(ORVALIN_TEXT("OrvalinMain", "&About Orvalin...", "kAbout"), lang);
}
QString OrvalinMain::kVersion(const QString& lang) {
  return TextCatalogue::text(ORVALIN_TEXT("OrvalinMain", "Version : ", "kVersion"), lang);
}
QString OrvalinMain::kReleaseDate(const QString& lang) {
  return TextCatalogue::text(ORVALIN_TEXT("OrvalinMain", "Release Date: ", "kReleaseDate"), lang);
}
QString OrvalinMain::kCopyright(const QString& lang) {
  return TextCatalogue::text(ORVALIN_TEXT("OrvalinMain", "Copyright: ", "kCopyright"), lang);
}
QString OrvalinMain::kHomepage(const QString& lang) {
  return TextCatalogue::text(ORVALIN_TEXT("OrvalinMain", "Homepage: ", "kHomepage"), lang);
}

// Relabels the whole window in one pass inside Globals::HandledVoid: toolkit texts, the menu flag,
// the menu entries, the group titles, the buttons, the material list, the labels and the tooltips.
// An exception thrown inside the lambda ends the pass, so none of the steps after it run.
void OrvalinMain::SetLanguage() {
  Globals::HandledVoid(QStringLiteral("OrvalinMain.SetLanguage"), [&](int&) {
    // Language is read once into a local. Every step then uses the same code, and the flag lambda
    // below can capture it by value.
    const QString code = Language;
    // Qt's own texts (the file dialogs, the text fields' menu) speak it too.
    TextCatalogue::useToolkitLanguage(code);

    // The flag of the language, read when the Settings menu is next shown.
    MainMenuBar* bar = menuBarOfWindow();
    // When the bar is missing the pass stops here. This happens before any menu entry, title or
    // label has changed, so the window keeps its old texts.
    if (bar == nullptr) throw Globals::NilObjectException("The main window has no menu bar");
    // The lambda runs later, when the Settings menu is shown, long after SetLanguage has returned.
    // It therefore captures the code by value and never refers to this call's locals.
    bar->setIconWhenShown(QStringLiteral("SettingsLanguage"),
                          [code] { return ProjectPictures::flagIconForLanguage(code); });

    // Menu entries come before the group titles, but the steps do not depend on each other; each
    // one reads only the code.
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
    // A plain setText here would show the raw "\r" of the catalogue text instead of a line break.
    lblNonValidFlexure->setText(Globals::LineBreaksForDisplay(kInvalidFlexure(code)));

    SetHtmlPath();

    cnvMail->setToolTip(kSendMail(code));
    cnvWeb->setToolTip(kGotoWebsite(code));
  });
}

// Every text carries the "&" of its entry's access key, placed by each
// language's catalogue so that no two entries of a menu, and no two titles of
// the bar, share a key. Alt with a title's key opens its menu, an item's key
// then chooses it; the keys follow every switch of language, since the bar
// and the menus read them from the texts.
void OrvalinMain::SetLanguageMenuItems(const QString& code) {
  // Maps each menu entry's name in the bar to the function that gives its text. The text members
  // are plain function pointers taking a language code, so every function listed, from OrvalinMain
  // or MyBaseWindow alike, must be a static member. An entry left out of this table keeps its old
  // text after a switch.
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
      {"SettingsSaveAtExit", &MyBaseWindow::kSaveConfigAtExitMenuText},
      {"SettingsMetric", &MyBaseWindow::kSIUnitsMenuText},
      {"SettingsImperial", &MyBaseWindow::kImperialUnitsMenuText},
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
      {"hlpQuickHelp", &MyBaseWindow::kQuickHelpMenuText},
      {"hlpFullHelp", &OrvalinMain::kFullHelp},
      {"HelpWebsite", &OrvalinMain::kWebsite},
      {"HelpCheckforUpdate", &OrvalinMain::kCheck4Updates},
      {"HelpDonate", &OrvalinMain::kDonate},
      {"HelpAbout", &OrvalinMain::kAbout},
  };
  // Each name is looked up again on every switch, and the result is used directly. Every name in
  // the table must therefore be one that menuItem finds in the bar.
  for (const auto& i : items) menuItem(QString::fromLatin1(i.item))->setText(i.text(code));
}

// Sets the button captions; cmdCalculate and cmdLoadExample also get their tooltips here, since
// both come from the catalogue too.
void OrvalinMain::SetLanguageButtons(const QString& code) {
  cmdMaterial->setText(kMaterial(code));
  cmdExit->setText(kClose(code));
  cmdCalculate->setText(kCalculate(code));
  cmdCalculate->setToolTip(kShortcutSpace(code));
  cmdLoadExample->setText(kLoadExample(code));
  cmdLoadExample->setToolTip(kLoadExampleToolTip(code));
  cmdClearAllInput->setText(kClearInput(code));
}

// Relabels the two material value labels and the header of lstMat.
void OrvalinMain::SetLanguageMaterialItems(const QString& code) {
  lblEmod->setText(kYoungsMod(code));
  lblMaxS->setText(kMaxStress(code));
  const QChar tab(QLatin1Char('\t'));
  // The header is four column titles separated by tabs, one per column in this order: name, code,
  // Young's modulus, yield. For example, in English the header reads something like
  // "Name\tCode\tYoung's\tYield", depending on what the catalogue holds.
  lstMat->setHeaderText(kName(code) + tab + kCode(code) + tab + kYoungs(code) + tab + kYield(code));
}

// Makes the code the language of the whole program and relabels every open window. It always
// returns true, which the menu actions pass on unchanged.
bool OrvalinMain::ChooseLanguage(const QString& code) {
  // The class-wide Language is stored first because SetLanguage reads it; assigning it after the
  // relabelling would show the old language.
  Language = code;
  // Before the opening the window holds no settings object yet; only the
  // class-wide code changes then.
  if (AllPrefs != nullptr) AllPrefs->Language = code;
  // A message opened from now on speaks the new language, its own buttons
  // too, like every window opened from now on.
  if (MsgBox) MsgBox->Language = code;
  // From here on, every text of the main window is read with the new code.
  SetLanguage();
  // The other open windows are relabelled only after the main window, and this window is handed to
  // the call.
  RelabelOtherWindows(this);
  return true;
}

// Each language action passes its lowercase two-letter code; for example, the German entry calls
// ChooseLanguage("de") and returns its true.
bool OrvalinMain::_SettingsEnglish_Action() { return ChooseLanguage(QStringLiteral("en")); }
bool OrvalinMain::_SettingsDutch_Action() { return ChooseLanguage(QStringLiteral("nl")); }
bool OrvalinMain::_SettingsGerman_Action() { return ChooseLanguage(QStringLiteral("de")); }
bool OrvalinMain::_SettingsFrench_Action() { return ChooseLanguage(QStringLiteral("fr")); }
bool OrvalinMain::_SettingsSpanish_Action() { return ChooseLanguage(QStringLiteral("es")); }
