#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <ostream>

#include "FileSystemTestSupport.h"
#include "LifecycleFixture.h"
#include "TestSupport.h"
#include "common/App.h"
#include "common/ScreenPlacement.h"
#include "mainwindow/MainMenuBar.h"
#include "widgets/MyDesktopListBox.h"
#include "widgets/NumTextFieldDimension.h"
#include "widgets/NumTextFieldYieldStress.h"
#include "widgets/NumTextFieldYoungsMod.h"
#include "widgets/ProjectPictures.h"

namespace lifecycle {
namespace {

bool checked(const OrvalinMain& w, const char* item) { return w.menuItem(QString::fromLatin1(item))->isChecked(); }

QList<QLineEdit*> inputFields(const OrvalinMain& w) {
  return {w.txtD1, w.txtD2, w.txtDZ, w.txtH, w.txtL, w.txtT, w.txtEmod, w.txtMaxS};
}

// ---- a whole life: first start, work, close, start again ----

TEST_F(LifecycleTest, FirstStartDialogThenWorkThenTheNextStartShowsTheSameInputs) {
  TestSupport::ScopedLocale german(QStringLiteral("de_DE"));
  int dialogRuns = 0;
  FirstTimeWindow::setDriverForTesting([&](FirstTimeWindow& dialog) {
    ++dialogRuns;
    // The main window stays out of sight while the dialog asks.
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->isVisible());
    const int french = dialog.popLanguage()->findText(QStringLiteral("Français"));
    ASSERT_GE(french, 0);
    dialog.popLanguage()->setCurrentIndex(french);
    Q_EMIT dialog.popLanguage()->activated(french);
    dialog.optUnits()->setSelectedIndex(1);  // imperial
    dialog.chkSaveSettingsAtExit()->setChecked(true);
    QTest::mouseClick(dialog.cmdOKClose(), Qt::LeftButton);
  });

  LifeWindow& first = open();
  ASSERT_EQ(dialogRuns, 1);
  EXPECT_TRUE(first.isVisible());
  EXPECT_TRUE(first.bDoCalculations);
  EXPECT_EQ(first.windowTitle(), App::LatestVersion());
  // The chosen language and units.
  EXPECT_EQ(MyBaseWindow::Language, QStringLiteral("fr"));
  EXPECT_EQ(first.cmdExit->text(), MyBaseWindow::kClose(QStringLiteral("fr")));
  EXPECT_EQ(first.grpMaterial->title(), MyBaseWindow::kGrpMat(QStringLiteral("fr")));
  ASSERT_NE(first.messageBox(), nullptr);
  EXPECT_EQ(first.messageBox()->Language, QStringLiteral("fr"));
  EXPECT_FALSE(first.metric());
  EXPECT_TRUE(checked(first, "SettingsImperial"));
  EXPECT_FALSE(checked(first, "SettingsMetric"));
  EXPECT_TRUE(checked(first, "SettingsSaveAtExit"));
  EXPECT_EQ(first.lblMM[0]->text(), QStringLiteral("mil"));
  ASSERT_GT(first.lstMat->RowCount(), 2);
  EXPECT_EQ(first.lstMat->CellText(0, 2), QStringLiteral("10200"));  // ksi
  // No inputs stored yet: every field shows 0 and no material is selected.
  for (QLineEdit* field : inputFields(first)) {
    EXPECT_EQ(field->text(), QStringLiteral("0")) << field->objectName().toStdString();
  }
  EXPECT_EQ(first.lstMat->ListIndex(), -1);

  // Work in a decimal-comma locale.
  first.txtH->setFocus();
  first.txtH->selectAll();
  QTest::keyClicks(first.txtH, QStringLiteral("0,5"));
  ASSERT_EQ(first.txtH->text(), QStringLiteral("0,5"));
  first.lstMat->setListIndex(2);
  EXPECT_EQ(first.txtEmod->text(), QStringLiteral("10000"));
  first.close();
  EXPECT_EQ(first.settingsWrites, 1);

  const QByteArray text = iniBytes();
  const MySettings::Document doc = readIni();
  EXPECT_EQ(keysOf(doc), writtenKeys());
  EXPECT_EQ(doc.value("FirstStart", true), false);
  EXPECT_EQ(doc.value("Language", std::string()), "fr");
  EXPECT_EQ(doc.value("Metric", true), false);
  ASSERT_TRUE(doc["Height"].is_number());
  EXPECT_DOUBLE_EQ(doc["Height"].get<double>(), 0.5);
  EXPECT_TRUE(text.contains("\"Height\": 0.5")) << text.toStdString();
  EXPECT_EQ(doc.value("Emod", 0.0), 10000.0);
  EXPECT_EQ(doc.value("SelectedMaterial", 0), 2);
  EXPECT_EQ(doc.value("WindowLeft", -1), first.x());
  EXPECT_EQ(doc.value("WindowTop", -1), first.y());

  // The next start: no dialog, the same language, units and inputs.
  LifeWindow& second = restart();
  EXPECT_EQ(dialogRuns, 1);
  EXPECT_TRUE(second.isVisible());
  EXPECT_EQ(second.txtH->text(), QStringLiteral("0,5"));
  EXPECT_EQ(second.lstMat->ListIndex(), 2);
  EXPECT_EQ(second.txtEmod->text(), QStringLiteral("10000"));
  EXPECT_EQ(MyBaseWindow::Language, QStringLiteral("fr"));
  EXPECT_TRUE(checked(second, "SettingsImperial"));
  EXPECT_TRUE(errorReports.empty()) << errorReports.front().toStdString();
  EXPECT_TRUE(messages.empty());
}

// ---- the three ways of closing ----

struct ClosePath {
  const char* name;
  std::function<void(LifeWindow&)> close;
};

void PrintTo(const ClosePath& p, std::ostream* os) { *os << p.name; }

class WindowClosingTest : public LifecycleTest, public ::testing::WithParamInterface<ClosePath> {};

TEST_P(WindowClosingTest, EachWayOfClosingWritesTheSettingsOnceAndKeepsUnknownKeys) {
  MySettings::Document stored = storedSettings();
  stored["UserNote"] = "kept";
  stored["Nested"] = {{"a", 1}};
  writeIni(stored);
  LifeWindow& w = open();
  ASSERT_TRUE(w.isVisible());
  w.txtD1->setText(QStringLiteral("12.5"));
  w.move(120, 90);

  GetParam().close(w);
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(w.settingsWrites, 1);
  // Any later close request does not write again.
  w.close();
  QTest::mouseClick(w.cmdExit, Qt::LeftButton);
  EXPECT_EQ(w.settingsWrites, 1);

  const MySettings::Document doc = readIni();
  EXPECT_EQ(doc.value("UserNote", std::string()), "kept");
  EXPECT_EQ(doc["Nested"], (MySettings::Document{{"a", 1}}));
  EXPECT_EQ(doc.value("D1", 0.0), 12.5);
  EXPECT_EQ(doc.value("D2", 0.0), 8.0);
  EXPECT_EQ(doc.value("FirstStart", true), false);
  EXPECT_EQ(doc.value("WindowLeft", -1), 120);
  EXPECT_EQ(doc.value("WindowTop", -1), 90);
  EXPECT_EQ(doc.size(), writtenKeys().size() + 2);
  EXPECT_TRUE(errorReports.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Paths, WindowClosingTest,
    ::testing::Values(ClosePath{"CloseBox", [](LifeWindow& w) { w.close(); }},
                      ClosePath{"CloseButton", [](LifeWindow& w) { QTest::mouseClick(w.cmdExit, Qt::LeftButton); }},
                      ClosePath{"FileExit", [](LifeWindow& w) { w.menuItem(QStringLiteral("FileQuit"))->trigger(); }},
                      ClosePath{"ReturnOnTheCloseButton",
                                [](LifeWindow& w) {
                                  ASSERT_TRUE(TestSupport::showActive(&w));
                                  w.txtDZ->setFocus(Qt::OtherFocusReason);
                                  QTest::keyClick(w.txtDZ, Qt::Key_Tab);
                                  ASSERT_EQ(QApplication::focusWidget(), w.cmdExit);
                                  QTest::keyClick(w.cmdExit, Qt::Key_Return);
                                }}),
    [](const ::testing::TestParamInfo<ClosePath>& info) { return std::string(info.param.name); });

TEST_F(LifecycleTest, ClosingWithUnreadableInputsStillWritesAValidFile) {
  writeIni(storedSettings());
  LifeWindow& w = open();
  QTest::mouseClick(w.cmdClearAllInput, Qt::LeftButton);
  for (QLineEdit* field : inputFields(w)) ASSERT_EQ(field->text(), QString()) << field->objectName().toStdString();
  w.txtD2->setText(QStringLiteral("."));  // a lone separator reads as no number
  w.txtL->setText(QStringLiteral("3"));
  w.close();

  ASSERT_EQ(w.settingsWrites, 1);
  const MySettings::Document doc = readIni();
  EXPECT_EQ(keysOf(doc), writtenKeys());
  // An input that cannot be read is stored as 0; the others as typed.
  for (const char* key : {"D1", "D2", "Height", "Thickness", "dZ", "Emod", "MaxStress"}) {
    ASSERT_TRUE(doc[key].is_number()) << key;
    EXPECT_EQ(doc[key].get<double>(), 0.0) << key;
  }
  EXPECT_EQ(doc.value("Length", 0.0), 3.0);
  EXPECT_EQ(doc.value("Language", std::string()), "en");
  EXPECT_EQ(doc.value("UpdateCheckPeriod", 0), 30);
  EXPECT_TRUE(errorReports.empty());
}

TEST_F(LifecycleTest, SaveOnExitToggleDecidesWhetherInputsAreStoredButThePositionAlwaysIs) {
  writeIni(storedSettings());
  const QByteArray before = iniBytes();
  LifeWindow& w = open();
  QAction* saveOnExit = w.menuItem(QStringLiteral("SettingsSaveAtExit"));
  ASSERT_TRUE(saveOnExit->isChecked());

  // Twice leaves everything as it was.
  saveOnExit->trigger();
  saveOnExit->trigger();
  EXPECT_TRUE(saveOnExit->isChecked());
  EXPECT_TRUE(w.prefs()->SettingsSaveAtExit);

  saveOnExit->trigger();
  EXPECT_FALSE(saveOnExit->isChecked());
  EXPECT_FALSE(w.prefs()->SettingsSaveAtExit);
  EXPECT_EQ(iniBytes(), before);  // nothing written before the closing
  EXPECT_EQ(w.settingsWrites, 0);

  w.txtD1->setText(QStringLiteral("99"));
  w.lstMat->setListIndex(4);
  w.move(77, 66);
  w.close();
  const MySettings::Document doc = readIni();
  EXPECT_EQ(doc.value("SettingsSaveAtExit", true), false);
  EXPECT_EQ(doc.value("D1", 0.0), 7.0);
  EXPECT_EQ(doc.value("SelectedMaterial", 0), -1);
  EXPECT_EQ(doc.value("Emod", 0.0), 210.0);
  EXPECT_EQ(doc.value("WindowLeft", -1), 77);
  EXPECT_EQ(doc.value("WindowTop", -1), 66);
}

TEST_F(LifecycleTest, AWindowThatNeverOpenedWritesNothingWhenClosed) {
  writeIni(storedSettings());
  const QByteArray before = iniBytes();
  {
    LifeWindow w;
    w.show();
    w.close();
    EXPECT_EQ(w.settingsWrites, 0);
  }
  EXPECT_EQ(iniBytes(), before);
  EXPECT_TRUE(errorReports.empty());
  EXPECT_TRUE(messages.empty());
}

// ---- the settings applied at opening ----

struct Applied {
  const char* name;
  bool metric;
  qint64 period;
  bool chmViewer;
  const char* language;
  const char* periodItem;  // "" = no period item marked
};

void PrintTo(const Applied& a, std::ostream* os) { *os << a.name; }

class OpeningSettingsTest : public LifecycleTest, public ::testing::WithParamInterface<Applied> {};

TEST_P(OpeningSettingsTest, MenuMarksUnitsAndLanguageFollowTheSettings) {
  const Applied& a = GetParam();
  MySettings::Document stored = storedSettings();
  stored["Metric"] = a.metric;
  stored["UpdateCheckPeriod"] = a.period;
  stored["CHMviewerPresent"] = a.chmViewer;
  stored["Language"] = a.language;
  stored["SettingsSaveAtExit"] = false;
  writeIni(stored);
  LifeWindow& w = open();

  EXPECT_EQ(w.metric(), a.metric);
  EXPECT_EQ(checked(w, "SettingsMetric"), a.metric);
  EXPECT_EQ(checked(w, "SettingsImperial"), !a.metric);
  EXPECT_EQ(checked(w, "SettingsCHMViewerInstalled"), a.chmViewer);
  EXPECT_FALSE(checked(w, "SettingsSaveAtExit"));
  EXPECT_EQ(w.UpdCheckPeriod, a.period);
  for (const char* item : {"UpdateCheckWeekly", "UpdateCheckMonthly", "UpdateCheckNever"}) {
    EXPECT_EQ(checked(w, item), QByteArray(item) == a.periodItem) << item;
  }
  const QString lang = QString::fromLatin1(a.language);
  EXPECT_EQ(MyBaseWindow::Language, lang);
  EXPECT_EQ(w.messageBox()->Language, lang);
  EXPECT_EQ(w.cmdExit->text(), MyBaseWindow::kClose(lang));
  EXPECT_EQ(w.lblMM[0]->text(), a.metric ? QStringLiteral("mm") : QStringLiteral("mil"));
  // Numbers are shown as stored, whatever the unit system: nothing converts.
  EXPECT_EQ(w.txtD1->text(), QStringLiteral("7"));
  EXPECT_EQ(w.txtEmod->text(), QStringLiteral("210"));
  EXPECT_TRUE(errorReports.empty());
}

INSTANTIATE_TEST_SUITE_P(Settings, OpeningSettingsTest,
                         ::testing::Values(Applied{"ImperialWeekly", false, 7, true, "de", "UpdateCheckWeekly"},
                                           Applied{"MetricMonthly", true, 30, false, "nl", "UpdateCheckMonthly"},
                                           Applied{"MetricNever", true, 99999, false, "es", "UpdateCheckNever"},
                                           Applied{"HandEditedPeriod", false, 14, true, "en", ""}),
                         [](const ::testing::TestParamInfo<Applied>& info) { return std::string(info.param.name); });

TEST_F(LifecycleTest, StoredInputsAreShownInTheCurrentLocale) {
  TestSupport::ScopedLocale german(QStringLiteral("de_DE"));
  MySettings::Document stored = storedSettings();
  stored["D1"] = 7.5;
  stored["Length"] = 1234.125;
  stored["MaxStress"] = 0.00000004;  // below the seven decimals shown
  writeIni(stored);
  LifeWindow& w = open();
  EXPECT_EQ(w.txtD1->text(), QStringLiteral("7,5"));
  EXPECT_EQ(w.txtD2->text(), QStringLiteral("8"));
  EXPECT_EQ(w.txtH->text(), QStringLiteral("0,5"));
  EXPECT_EQ(w.txtL->text(), QStringLiteral("1234,125"));
  EXPECT_EQ(w.txtDZ->text(), QStringLiteral("0,25"));
  EXPECT_EQ(w.txtEmod->text(), QStringLiteral("210"));
  EXPECT_EQ(w.txtMaxS->text(), QStringLiteral("0"));
}

// A modulus and stress typed over the selected material's are stored with
// it when the window closes; the next start selects the material and shows
// what was typed, not the list's values (in the locale, and in imperial
// units too). A settings file without them keeps the row's values.
TEST_F(LifecycleTest, TypedMaterialValuesComeBackWithTheirMaterial) {
  TestSupport::ScopedLocale german(QStringLiteral("de_DE"));
  for (const bool metric : {true, false}) {
    SCOPED_TRACE(metric ? "metric" : "imperial");
    MySettings::Document stored = storedSettings();
    stored["Metric"] = metric;
    writeIni(stored);
    LifeWindow& w = open();
    w.lstMat->setListIndex(3);
    const QString rowEmod = w.txtEmod->text();
    const QString typedEmod = metric ? QStringLiteral("205,5") : QStringLiteral("29800");
    const QString typedMaxS = metric ? QStringLiteral("300") : QStringLiteral("43500,5");
    w.txtEmod->setText(typedEmod);
    w.txtMaxS->setText(typedMaxS);
    w.close();

    LifeWindow& again = restart();
    EXPECT_EQ(again.lstMat->ListIndex(), 3);
    EXPECT_EQ(again.txtEmod->text(), typedEmod);
    EXPECT_EQ(again.txtMaxS->text(), typedMaxS);

    MySettings::Document handWritten = readIni();
    handWritten.erase("Emod");
    handWritten.erase("MaxStress");
    window.reset();
    writeIni(handWritten);
    LifeWindow& third = restart();
    EXPECT_EQ(third.lstMat->ListIndex(), 3);
    EXPECT_EQ(third.txtEmod->text(), rowEmod);
    window.reset();
  }
  EXPECT_TRUE(errorReports.empty()) << errorReports.front().toStdString();
}

TEST_F(LifecycleTest, LooksOfTheOpenedWindowInLightAndDarkMode) {
  writeIni(storedSettings());
  for (const bool dark : {false, true}) {
    SCOPED_TRACE(dark ? "dark" : "light");
    MyBaseWindow::setDarkModeQueryForTesting([dark] { return dark; });
    LifeWindow& w = restart();
    EXPECT_EQ(w.form()->palette().color(QPalette::Window),
              dark ? MyBaseWindow::DarkBackground() : MyBaseWindow::DesignedBackground());
    EXPECT_EQ(w.cmdCalculate->palette().color(QPalette::Button), QColor(255, 178, 125));
    EXPECT_EQ(MyBaseWindow::DesignFontSize(w.lblD1->font()), 12);
    EXPECT_EQ(MyBaseWindow::DesignFontSize(w.txtD1->font()), 12);
    EXPECT_EQ(MyBaseWindow::DesignFontSize(w.cmdExit->font()), 12);
    EXPECT_EQ(MyBaseWindow::DesignFontSize(w.grpMaterial->font()), 12);
    EXPECT_EQ(MyBaseWindow::DesignFontSize(w.cmdCalculate->font()), 14);
  }
}

// The broken file is no fault of the program: the note that says where it
// was kept is all the user sees, without an error report after it.
TEST_F(LifecycleTest, AnUnreadableSettingsFileIsToldOnceAndReplacedAtClosing) {
  writeIni(QByteArray("{ this is not JSON"));
  LifeWindow& w = open();
  EXPECT_TRUE(errorReports.empty());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], MySettings::kSettingsFileKept(QString()).arg(MySettings::kNotASettingsDocument(QString()),
                                                                      iniPath() + QStringLiteral(".bad")));
  EXPECT_EQ(TestSupport::readBytes(iniPath() + QStringLiteral(".bad")), QByteArray("{ this is not JSON"));
  // The settings object's own starting values are applied.
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(w.txtD1->text(), QStringLiteral("7"));
  EXPECT_EQ(w.lstMat->ListIndex(), 1);
  EXPECT_TRUE(checked(w, "SettingsMetric"));

  w.close();
  const MySettings::Document doc = readIni();
  EXPECT_EQ(keysOf(doc), writtenKeys());
  EXPECT_EQ(doc.value("FirstStart", true), false);
}

// A settings file the system refuses to write at the closing (here the disk
// fills up) is told in the settings' language, naming the file and the
// reason; the old file stays whole and nothing is reported as a fault.
TEST_F(LifecycleTest, ASettingsFileThatCannotBeWrittenAtClosingIsToldAndKept) {
  MySettings::Document stored = storedSettings();
  stored["Language"] = "fr";
  writeIni(stored);
  const QByteArray before = iniBytes();
  LifeWindow& w = open();
  w.txtD1->setText(QStringLiteral("12"));
  {
    TestSupport::ScopedFileSizeLimit full(64);
    w.close();
  }
  EXPECT_EQ(iniBytes(), before);
  EXPECT_TRUE(errorReports.empty());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], RWfiles::kCouldNotSave(QStringLiteral("fr")).arg(iniPath(), QStringLiteral("File too large")));
  EXPECT_EQ(TestSupport::entriesOf(settingsFolder()), QStringList{"Orvalin.ini"});
}

// ---- what the start-up reads ----

// The start-up reads only the pictures its first frame shows (the sketch and
// the two link icons); a flag is read when the menu that shows it opens: the
// flag of the language on the Settings menu's Language item, the five flags
// of the Language submenu. Once read, a flag is not read again.
TEST_F(LifecycleTest, StartUpReadsNoFlagTheMenusReadThemWhenTheyOpen) {
  delete MainMenuBar::instance();  // a bar of its own, as a start of the program has
  ProjectPictures::resetForTesting();
  MySettings::Document stored = storedSettings();
  stored["Language"] = "nl";
  writeIni(stored);
  LifeWindow& w = open();
  const QStringList atStart{"Variabelen-Transp.gif", "Web16x16.png", "Mail16x16.png"};
  EXPECT_EQ(ProjectPictures::filesRead(), atStart);
  const char* const languages[] = {"SettingsEnglish", "SettingsGerman", "SettingsFrench", "SettingsDutch",
                                   "SettingsSpanish"};
  for (const char* item : languages) EXPECT_TRUE(w.menuItem(QString::fromLatin1(item))->icon().isNull()) << item;
  EXPECT_TRUE(w.menuItem(QStringLiteral("SettingsLanguage"))->icon().isNull());

  const auto image = [](const QIcon& icon) { return icon.pixmap(16, 16).toImage(); };

  openAndCloseMenu(w, "SettingsMenu");
  EXPECT_EQ(ProjectPictures::filesRead(), atStart + QStringList({"nl.png", "nl@2x.png", "nl@3x.png"}));
  openAndCloseMenu(w, "SettingsLanguage");
  QStringList read = ProjectPictures::filesRead();
  read.sort();
  EXPECT_EQ(read, (QStringList{"Mail16x16.png", "Variabelen-Transp.gif", "Web16x16.png", "de.png", "es.png", "fr.png",
                               "nl.png", "nl@2x.png", "nl@3x.png", "us.png"}));
  // (The test's own pictures to compare with are read from here on.)
  EXPECT_EQ(image(w.menuItem(QStringLiteral("SettingsLanguage"))->icon()), ProjectPictures::nl().toImage());
  const QPixmap flags[] = {ProjectPictures::us(), ProjectPictures::de(), ProjectPictures::fr(), ProjectPictures::nl(),
                           ProjectPictures::es()};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(image(w.menuItem(QString::fromLatin1(languages[i]))->icon()), flags[i].toImage()) << languages[i];
  }

  // Another language, the menus again: nothing more is read.
  const QImage german = ProjectPictures::de().toImage();
  const QStringList before = ProjectPictures::filesRead();
  w.menuItem(QStringLiteral("SettingsGerman"))->trigger();
  openAndCloseMenu(w, "SettingsMenu");
  openAndCloseMenu(w, "SettingsLanguage");
  EXPECT_EQ(ProjectPictures::filesRead(), before);
  EXPECT_EQ(image(w.menuItem(QStringLiteral("SettingsLanguage"))->icon()), german);
}

// ---- the window position ----

// Whether the frame lies on the area in every direction in which it fits;
// in a direction in which it does not, its title bar shows.
::testing::AssertionResult onScreen(const QRect& frame, const QRect& area) {
  const bool across = frame.width() > area.width() || (frame.left() >= area.left() && frame.right() <= area.right());
  const bool upDown = frame.height() > area.height()
                          ? frame.top() >= area.top() - 12 && frame.top() < area.bottom() - 12
                          : frame.top() >= area.top() && frame.bottom() <= area.bottom();
  if (across && upDown) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "frame " << frame.x() << "," << frame.y() << " " << frame.width() << "x"
                                       << frame.height() << " beyond " << area.x() << "," << area.y() << " "
                                       << area.width() << "x" << area.height();
}

TEST_F(LifecycleTest, AStoredPositionOffTheScreenMovesOntoItAndOneOutOfReachIsCentred) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  ASSERT_NE(screen, nullptr);
  const QRect area = screen->availableGeometry();
  const struct {
    qint64 left, top;
    // Where the frame goes (none: centred on the screen), for its size.
    std::function<QPoint(QSize frame)> expected;
  } cases[] = {
      // (On a screen lower than the window, such as 800 x 600, the window
      // opens at the screen's top.)
      {area.left() + 40, area.top() + 30,
       [&](QSize frame) {
         return QPoint(area.left() + 40, frame.height() <= area.height() ? area.top() + 30 : area.top());
       }},
      // 50 pixels of the title bar on the screen: moved right onto it.
      {area.left() - 550, area.top() + 10,
       [&](QSize frame) {
         return QPoint(area.left(), frame.height() <= area.height() ? area.top() + 10 : area.top());
       }},
      // Off the bottom right corner: moved up and left as far as it fits;
      // where it is larger than the screen, to the screen's top or left.
      {area.right() - 50, area.bottom() - 20,
       [&](QSize frame) {
         return QPoint(frame.width() <= area.width() ? area.right() + 1 - frame.width() : area.left(),
                       frame.height() <= area.height() ? area.bottom() + 1 - frame.height() : area.top());
       }},
      {area.left() - 5000, area.top() + 5000, nullptr},
      {area.left() + 10, area.top() - 200, nullptr},  // title bar above the screen
      {area.right() + 1, area.top() + 10, nullptr},
      // Hand-edited extremes: no arithmetic on them may overflow.
      {2147483647, 2147483647, nullptr},
      {-2147483648LL, -9223372036854775807LL, nullptr},
      {9223372036854775807LL, 0, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.left << "," << c.top);
    MySettings::Document stored = storedSettings();
    stored["WindowLeft"] = c.left;
    stored["WindowTop"] = c.top;
    writeIni(stored);
    LifeWindow& w = restart();
    const QSize frame = w.frameGeometry().size();
    if (c.expected) {
      EXPECT_EQ(w.pos(), c.expected(frame));
    } else {
      EXPECT_NEAR(w.x(), area.x() + (area.width() - frame.width()) / 2, 4);
      EXPECT_NEAR(w.y(), std::max(area.y(), area.y() + (area.height() - frame.height()) / 2), 4);
    }
    EXPECT_TRUE(onScreen(w.frameGeometry(), area));
  }
}

// After the first start the main window opens at the dialog's corner; near
// the screen's bottom right it moves onto the screen, its title bar counted
// with the frame remembered from the dialog (where the platform gives one;
// here it is given by the test).
TEST_F(LifecycleTest, AfterTheFirstStartTheMainWindowLiesOnTheScreen) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  ASSERT_NE(screen, nullptr);
  const QRect area = screen->availableGeometry();
  ScreenPlacement::setRememberedFrameForTesting(QMargins(1, 30, 1, 1));
  QPoint dialogCorner;
  FirstTimeWindow::setDriverForTesting([&](FirstTimeWindow& dialog) {
    dialog.move(area.right() - dialog.width() - 20, area.bottom() - dialog.height() - 20);
    QApplication::processEvents();
    dialogCorner = dialog.pos();
    dialog.close();
  });
  LifeWindow& w = open();
  ASSERT_TRUE(area.contains(dialogCorner));
  // With the frame the platform gives the window, or else the one
  // remembered from the dialog.
  const QRect framed(w.pos(), ScreenPlacement::FrameSize(&w));
  EXPECT_TRUE(onScreen(framed, area));
  // Moved just enough: where the window fits it touches the screen's edge.
  if (framed.width() <= area.width()) {
    EXPECT_EQ(framed.right(), area.right());
  }
  if (framed.height() <= area.height()) {
    EXPECT_EQ(framed.bottom(), area.bottom());
  } else {
    EXPECT_EQ(framed.top(), area.top());
  }
  EXPECT_TRUE(errorReports.empty());
}

}  // namespace
}  // namespace lifecycle
