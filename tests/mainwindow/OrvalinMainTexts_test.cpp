/*
 * Tests that the main window's SetLanguage relabels its controls and menu items from the text
 * catalogue for each of the five language codes, that it leaves certain texts fixed, and that it
 * names each language in its own words. Also covers the fallback to the system language or to
 * English. Each test sets the shared MyBaseWindow::Language field and then calls SetLanguage,
 * which takes no argument and reads that field. The fixture resets shared state around each test
 * and deletes the single menu bar afterwards. Further tests check that the catalogue constants are
 * complete, and that a failing step is reported once and ends the switch.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

#include "TestSupport.h"
#include "common/MyBaseWindow.h"
#include "core/MessageDialogBackend.h"
#include "mainwindow/MainMenuBar.h"
#include "mainwindow/OrvalinMain.h"
#include "platform/TextCatalogue.h"
#include "widgets/MyDesktopListBox.h"
#include "widgets/OrvalinMainCanvas.h"
#include "widgets/ProjectPictures.h"

namespace {

class OrvalinMainTextsTest : public ::testing::Test {
 protected:
  // Resetting here as well as in TearDown means a Language code left over from another test cannot
  // leak into this one.
  void SetUp() override { MyBaseWindow::resetSharedStateForTesting(); }
  void TearDown() override {
    MyBaseWindow::resetSharedStateForTesting();
    // The one menu bar outlives its window with the texts of the last
    // language; the next test's window starts from the design texts.
    delete MainMenuBar::instance();
  }

  // Looks the menu item up by its object name, and returns its text with any '&' access-key marker
  // kept, which is why the expected values read like "&File".
  static QString text(OrvalinMain& w, const char* item) { return w.menuItem(QString::fromLatin1(item))->text(); }

  // The flag on the Language submenu as the user sees it: the Settings menu
  // opened (its flag is read only then) and closed again.
  static QIcon shownLanguageFlag(OrvalinMain& w) {
    QMenu* settings = w.menuItem(QStringLiteral("SettingsMenu"))->menu();
    // Popping up the menu and processing events delivers the show handling that sets the flag;
    // closing and processing again leaves the menu shut for the next language.
    settings->popup(QPoint(0, 0));
    QApplication::processEvents();
    const QIcon flag = w.menuItem(QStringLiteral("SettingsLanguage"))->icon();
    settings->close();
    QApplication::processEvents();
    return flag;
  }
};

// Catalogue wordings of a few of the window's own constants.
struct Wording {
  // The Language code; the other fields are UTF-8 expected texts for that code.
  const char* code;
  const char* stiffness;
  const char* calculate;
  const char* file;
  const char* rotation;
  const char* spanish;
  const char* invalid;  // line break written as a line feed, as the label shows it
};

// The Spanish column is the same in every row, because each language is named in its own words
// whatever the menu language.
const Wording kWordings[] = {
    {"en", "Stiffness", "Calculate", "&File", "Rotation", "E&spañol", "Only valid if:\n0 < h/D < 0.5"},
    {"nl", "Stijfheid", "Berekenen", "&Bestand", "Rotatie", "E&spañol", "Alleen geldig als:\n0 < h/D < 0,5"},
    {"de", "Steifigkeit", "Berechnen", "&Datei", "Drehung", "E&spañol", "Nur gültig für:\n0 < h/D < 0,5"},
    {"fr", "Rigidité", "Calculer", "&Fichier", "Rotation", "E&spañol", "Valable uniquement si :\n0 < h/D < 0,5"},
    {"es", "Rigidez", "Calcular", "&Archivo", "Rotación", "E&spañol", "Válido solo si:\n0 < h/D < 0,5"},
};

// One window goes through all five codes in turn, so each switch must overwrite the previous
// language's texts rather than only filling in design texts.
TEST_F(OrvalinMainTextsTest, SetLanguageRelabelsControlsAndMenus) {
  OrvalinMain w;
  for (const Wording& x : kWordings) {
    const QString code = QString::fromLatin1(x.code);
    SCOPED_TRACE(x.code);
    // Must be set before SetLanguage, which has no parameter and reads this shared field.
    MyBaseWindow::Language = code;
    w.SetLanguage();

    EXPECT_EQ(w.grpStiffness->title(), QString::fromUtf8(x.stiffness));
    EXPECT_EQ(w.cmdCalculate->text(), QString::fromUtf8(x.calculate));
    EXPECT_EQ(text(w, "FileMenu"), QString::fromUtf8(x.file));
    EXPECT_EQ(w.lblRotation->text(), QString::fromUtf8(x.rotation));
    EXPECT_EQ(text(w, "SettingsSpanish"), QString::fromUtf8(x.spanish));
    // The catalogue stores this text with a carriage return ("Only valid if:\r0 < h/D < 0.5"), but
    // the label is expected to hold a line feed, so the expected column is written with '\n'.
    EXPECT_EQ(w.lblNonValidFlexure->text(), QString::fromUtf8(x.invalid));

    // Texts that come from the shared captions, and the rest of the window's.
    EXPECT_EQ(w.grpDimensions->title(), MyBaseWindow::kGrpDims(code));
    EXPECT_EQ(w.grpMaterial->title(), MyBaseWindow::kGrpMat(code));
    EXPECT_EQ(w.grpResults->title(), MyBaseWindow::kResults(code));
    EXPECT_EQ(w.cmdMaterial->text(), MyBaseWindow::kMaterial(code));
    EXPECT_EQ(w.cmdExit->text(), MyBaseWindow::kClose(code));
    EXPECT_EQ(w.lblEmod->text(), MyBaseWindow::kYoungsMod(code));
    EXPECT_EQ(w.lblMaxS->text(), MyBaseWindow::kMaxStress(code));
    // The list header is the four column captions joined by tabs: name, code, Young's modulus,
    // yield.
    EXPECT_EQ(w.lstMat->HeaderText(), MyBaseWindow::kName(code) + "\t" + MyBaseWindow::kCode(code) + "\t" +
                                          MyBaseWindow::kYoungs(code) + "\t" + MyBaseWindow::kYield(code));
    EXPECT_EQ(w.lblForce->text(), OrvalinMain::kForce(code));
    EXPECT_EQ(w.lblStress->text(), OrvalinMain::kStress(code));
    EXPECT_EQ(w.cmdCalculate->toolTip(), OrvalinMain::kShortcutSpace(code));
    EXPECT_EQ(w.cmdLoadExample->text(), OrvalinMain::kLoadExample(code));
    EXPECT_EQ(w.cmdLoadExample->toolTip(), OrvalinMain::kLoadExampleToolTip(code));
    EXPECT_EQ(w.cmdClearAllInput->text(), OrvalinMain::kClearInput(code));
    EXPECT_EQ(w.cnvMail->toolTip(), OrvalinMain::kSendMail(code));
    EXPECT_EQ(w.cnvWeb->toolTip(), OrvalinMain::kGotoWebsite(code));
    EXPECT_EQ(text(w, "EditMenu"), MyBaseWindow::kEdit(code));
    EXPECT_EQ(text(w, "FileQuit"), MyBaseWindow::kFileQuit(code));
    EXPECT_EQ(text(w, "SettingsMetric"), MyBaseWindow::kSIUnitsMenuText(code));
    EXPECT_EQ(text(w, "SettingsDutch"), MyBaseWindow::kDutch(code));
    EXPECT_EQ(text(w, "hlpQuickHelp"), MyBaseWindow::kQuickHelpMenuText(code));
    EXPECT_EQ(text(w, "MyEditCopy"), OrvalinMain::kCopyToClipboard(code));
    EXPECT_EQ(text(w, "UpdateCheckCheckNow"), OrvalinMain::kCheckNow(code));
    EXPECT_EQ(text(w, "HelpAbout"), OrvalinMain::kAbout(code));

    // Never relabelled.
    EXPECT_EQ(text(w, "HelpMail"), QStringLiteral("&Mail"));
    // The separator must stay a separator, so relabelling has to skip it rather than give it text.
    EXPECT_TRUE(w.menuItem(QStringLiteral("Separator2"))->isSeparator());
    EXPECT_EQ(w.lblCx->text(), QStringLiteral("Cx"));
    EXPECT_EQ(w.lblMM[0]->text(), QStringLiteral("mm"));
    EXPECT_EQ(w.lblCopyright->text(), OrvalinMain::CopyrightLine());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Orvalin"));

    const QIcon flag = shownLanguageFlag(w);
    ASSERT_FALSE(flag.isNull());
    // QIcon has no equality, so the shown flag and the expected flag are both rendered as images
    // and compared; 16x16 is the size requested from the icon.
    EXPECT_EQ(flag.pixmap(16, 16).toImage(), ProjectPictures::flagForLanguage(code).toImage());
  }
}

// Each language is named in its own words in every language's menu (the
// English menu too), with the same access key.
TEST_F(OrvalinMainTextsTest, LanguagesAreNamedInTheirOwnWords) {
  OrvalinMain w;
  for (const char* code : {"en", "nl", "de", "fr", "es"}) {
    SCOPED_TRACE(code);
    MyBaseWindow::Language = QString::fromLatin1(code);
    w.SetLanguage();
    // The expected texts do not depend on the loop's code; only the menu's language changes.
    EXPECT_EQ(text(w, "SettingsEnglish"), QStringLiteral("&English"));
    EXPECT_EQ(text(w, "SettingsDutch"), QStringLiteral("&Nederlands"));
    EXPECT_EQ(text(w, "SettingsGerman"), QStringLiteral("&Deutsch"));
    EXPECT_EQ(text(w, "SettingsFrench"), QStringLiteral("&Français"));
    EXPECT_EQ(text(w, "SettingsSpanish"), QStringLiteral("E&spañol"));
  }
}

TEST_F(OrvalinMainTextsTest, EnglishHasItsOwnWordingsWhereTheDesignDiffers) {
  OrvalinMain w;
  // Before any SetLanguage the window shows its design texts, and these two items already match
  // the English ones.
  EXPECT_EQ(text(w, "FileMenu"), QStringLiteral("&File"));
  EXPECT_EQ(text(w, "SettingsSpanish"), QStringLiteral("E&spañol"));
  MyBaseWindow::Language = QStringLiteral("en");
  w.SetLanguage();
  EXPECT_EQ(text(w, "FileMenu"), QStringLiteral("&File"));
  // The Edit menu's English text has no access key, unlike File and Help.
  EXPECT_EQ(text(w, "EditMenu"), QStringLiteral("Edit"));
  EXPECT_EQ(text(w, "HelpMenu"), QStringLiteral("&Help"));
  EXPECT_EQ(text(w, "FileQuit"), QStringLiteral("&Exit"));
  EXPECT_EQ(text(w, "hlpFullHelp"), QStringLiteral("&Full Help"));
  EXPECT_EQ(text(w, "HelpWebsite"), QStringLiteral("&Website ..."));
  EXPECT_EQ(text(w, "SettingsSaveAtExit"), QStringLiteral("Save Configuration at E&xit"));
  EXPECT_EQ(w.cmdExit->text(), QStringLiteral("Close"));
  EXPECT_EQ(w.grpDimensions->title(), QStringLiteral("Input"));
  EXPECT_EQ(w.grpResults->title(), QStringLiteral("Results"));
  EXPECT_EQ(w.lblStress->text(), QStringLiteral("Stress"));
  EXPECT_EQ(w.lblNonValidFlexure->text(), QStringLiteral("Only valid if:\n0 < h/D < 0.5"));
}

// In both cases the flag shown is the US one: the German texts for an empty code do not bring the
// German flag.
TEST_F(OrvalinMainTextsTest, EmptyOrUnknownCodeShowsSystemOrEnglishTextsAndTheUsFlag) {
  OrvalinMain w;
  const QImage us = ProjectPictures::us().toImage();
  {
    // The empty code follows the system language.
    TestSupport::ScopedSystemLocale german(QStringLiteral("de_DE"));
    MyBaseWindow::Language.clear();
    w.SetLanguage();
    EXPECT_EQ(w.grpStiffness->title(), QStringLiteral("Steifigkeit"));
    EXPECT_EQ(shownLanguageFlag(w).pixmap(16, 16).toImage(), us);
  }
  MyBaseWindow::Language = QStringLiteral("it");
  w.SetLanguage();
  // "it" is not one of the five codes, so the texts fall back to English.
  EXPECT_EQ(w.grpStiffness->title(), QStringLiteral("Stiffness"));
  EXPECT_EQ(shownLanguageFlag(w).pixmap(16, 16).toImage(), us);
}

TEST_F(OrvalinMainTextsTest, LanguageMenuItemsSwitchTheWindow) {
  OrvalinMain w;
  const struct {
    const char* item;
    const char* code;
    const char* calculate;
  } choices[] = {{"SettingsDutch", "nl", "Berekenen"},
                 {"SettingsGerman", "de", "Berechnen"},
                 {"SettingsFrench", "fr", "Calculer"},
                 {"SettingsSpanish", "es", "Calcular"},
                 {"SettingsEnglish", "en", "Calculate"}};
  for (const auto& c : choices) {
    SCOPED_TRACE(c.item);
    // Triggering the item runs the window's handler, which stores the code in Language and
    // relabels the window.
    w.menuItem(QString::fromLatin1(c.item))->trigger();
    EXPECT_EQ(MyBaseWindow::Language, QString::fromLatin1(c.code));
    EXPECT_EQ(w.cmdCalculate->text(), QString::fromUtf8(c.calculate));
    // Language items are expected to end unchecked after being chosen.
    EXPECT_FALSE(w.menuItem(QString::fromLatin1(c.item))->isChecked());
  }
}

TEST_F(OrvalinMainTextsTest, EveryConstantHasAllFourTranslations) {
  // A constant whose lookup falls back to English in a language is missing
  // from that language's catalogue (the addresses and a few words are the
  // same in some languages; those are listed).
  const struct {
    // A static lookup that returns a constant's wording for a language code.
    QString (*k)(const QString&);
    const char* name;
    const char* sameIn;  // languages whose wording equals the English one
  } constants[] = {
      {&OrvalinMain::kStiffness, "kStiffness", ""},
      {&OrvalinMain::kForce, "kForce", "fr"},
      {&OrvalinMain::kStress, "kStress", ""},
      {&OrvalinMain::kSendMail, "kSendMail", ""},
      {&OrvalinMain::kGotoWebsite, "kGotoWebsite", ""},
      {&OrvalinMain::kCalculate, "kCalculate", ""},
      {&OrvalinMain::kShortcutSpace, "kShortcutSpace", ""},
      {&OrvalinMain::kSaveConfig, "kSaveConfig", ""},
      {&OrvalinMain::kLoadConfig, "kLoadConfig", ""},
      {&OrvalinMain::kSettings, "kSettings", ""},
      {&OrvalinMain::kFullHelp, "kFullHelp", ""},
      {&OrvalinMain::kCopyToClipboard, "kCopyToClipboard", ""},
      {&OrvalinMain::kWebsite, "kWebsite", "nl de"},
      {&OrvalinMain::kHelp, "kHelp", "nl"},
      {&OrvalinMain::kFile, "kFile", ""},
      {&OrvalinMain::kLanguage, "kLanguage", ""},
      {&OrvalinMain::kRotation, "kRotation", "fr"},
      {&OrvalinMain::kDeflection, "kDeflection", ""},
      {&OrvalinMain::kLength, "kLength", ""},
      {&OrvalinMain::kThickness, "kThickness", ""},
      {&OrvalinMain::kHeight, "kHeight", ""},
      {&OrvalinMain::kMakeDocument, "kMakeDocument", ""},
      {&OrvalinMain::kDesign, "kDesign", ""},
      {&OrvalinMain::kEspagnol, "kEspagnol", "nl de fr es"},
      {&OrvalinMain::kWebAddress, "kWebAddress", "nl de fr es"},
      {&OrvalinMain::kLoadExample, "kLoadExample", ""},
      {&OrvalinMain::kLoadExampleToolTip, "kLoadExampleToolTip", ""},
      {&OrvalinMain::kClearInput, "kClearInput", ""},
      {&OrvalinMain::kInvalidFlexure, "kInvalidFlexure", ""},
      {&OrvalinMain::kCHMViewerInstalled, "kCHMViewerInstalled", ""},
      {&OrvalinMain::kDonate, "kDonate", ""},
      {&OrvalinMain::kDonateAddress, "kDonateAddress", "nl de fr es"},
      {&OrvalinMain::kYouHaveTheLatestVersion, "kYouHaveTheLatestVersion", ""},
      {&OrvalinMain::kNewVersionGoToTheDownloadPage, "kNewVersionGoToTheDownloadPage", ""},
      {&OrvalinMain::kCheck4Updates, "kCheck4Updates", ""},
      {&OrvalinMain::kNever, "kNever", ""},
      {&OrvalinMain::kWeekly, "kWeekly", ""},
      {&OrvalinMain::kMonthly, "kMonthly", ""},
      {&OrvalinMain::kCheckNow, "kCheckNow", ""},
      {&OrvalinMain::kUpdateCheck, "kUpdateCheck", ""},
      {&OrvalinMain::kAbout, "kAbout", ""},
      {&OrvalinMain::kVersion, "kVersion", "fr"},
      {&OrvalinMain::kReleaseDate, "kReleaseDate", ""},
      {&OrvalinMain::kCopyright, "kCopyright", ""},
      {&OrvalinMain::kHomepage, "kHomepage", "de"},
  };
  // Guards the table's size, so a row dropped from it makes the test fail instead of going
  // untested.
  ASSERT_EQ(std::size(constants), 45u);
  for (const auto& c : constants) {
    const QString english = c.k(QStringLiteral("en"));
    // Splitting with SkipEmptyParts turns "" into an empty list and "nl de" into {"nl", "de"}.
    const QStringList same = QString::fromLatin1(c.sameIn).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const char* code : {"nl", "de", "fr", "es"}) {
      const QString translated = c.k(QString::fromLatin1(code));
      EXPECT_FALSE(translated.isEmpty()) << c.name << " " << code;
      // Compares two booleans. For kForce, "fr" is listed, so the French text must equal the
      // English one, while the nl, de and es texts must differ from it.
      EXPECT_EQ(translated == english, same.contains(QString::fromLatin1(code))) << c.name << " " << code;
    }
  }
  // The English texts that other parts of the program rely on, exactly.
  EXPECT_EQ(OrvalinMain::kDesign(QStringLiteral("en")), QStringLiteral("Design: "));
  EXPECT_EQ(OrvalinMain::kYouHaveTheLatestVersion(QStringLiteral("en")),
            QStringLiteral("You have the latest release "));
  EXPECT_EQ(OrvalinMain::kVersion(QStringLiteral("en")), QStringLiteral("Version : "));
  EXPECT_EQ(OrvalinMain::kInvalidFlexure(QStringLiteral("en")), QStringLiteral("Only valid if:\r0 < h/D < 0.5"));
  // The trailing space and the carriage return carry over into the translations, not only into the
  // English texts checked above.
  EXPECT_TRUE(OrvalinMain::kYouHaveTheLatestVersion(QStringLiteral("nl")).endsWith(QLatin1Char(' ')));
  EXPECT_TRUE(OrvalinMain::kInvalidFlexure(QStringLiteral("de")).contains(QLatin1Char('\r')));
}

// Settings › Update Check holds the schedule (Weekly, Monthly, Never, Check
// now); Help › Check for Updates checks at once. Two things, two names.
TEST_F(OrvalinMainTextsTest, TheUpdateScheduleIsNotNamedLikeTheCheckOfTheHelpMenu) {
  for (const char* code : {"en", "nl", "de", "fr", "es"}) {
    const QString lang = QString::fromLatin1(code);
    // Access-key markers and a trailing " ..." are removed, and both sides are lowercased. Two
    // names that differ only by '&', by the ellipsis or by case therefore still count as the same
    // and fail the check.
    QString check = TextCatalogue::withoutAccessKey(OrvalinMain::kCheck4Updates(lang));
    check.remove(QStringLiteral(" ..."));
    EXPECT_NE(TextCatalogue::withoutAccessKey(OrvalinMain::kUpdateCheck(lang)).toLower(), check.toLower()) << code;
  }
}

TEST_F(OrvalinMainTextsTest, AFailingStepIsReportedOnceAndStopsTheSwitch) {
  OrvalinMain w;
  MyBaseWindow::Language = QStringLiteral("de");
  // Without its menu bar the window cannot show the flag, the first step.
  w.setMenuWidget(nullptr);
  QStringList reports;
  // The stub records each message and dismisses it, so no modal dialog blocks the test and every
  // report is counted.
  MessageDialogBackend::setForTesting([&](const MessageDialogRequest& r) {
    reports << r.message;
    return MessageDialogAnswer::Dismissed;
  });
  w.SetLanguage();
  // Restores the default backend before the assertions, so a failing ASSERT cannot leave the stub
  // in place.
  MessageDialogBackend::setForTesting({});
  ASSERT_EQ(reports.size(), 1);
  EXPECT_TRUE(reports[0].contains(QStringLiteral("OrvalinMain.SetLanguage"))) << reports[0].toStdString();
  // Both texts are still the design ones rather than German, so no step after the failing one ran.
  EXPECT_EQ(w.lblStress->text(), QStringLiteral("Spanning"));
  EXPECT_EQ(w.cmdCalculate->text(), QStringLiteral("Calculate"));
}

}  // namespace
