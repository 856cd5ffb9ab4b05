/*
 * Tests for the settings singleton: which folder holds its file, which defaults a read gives, how
 * field texts become JSON numbers, and how key order and unknown keys survive a write. The fixture
 * points the per-user config home and the program folder at fresh temporary folders and resets the
 * singleton. It also fixes the display at 1920 x 1080, captures log output in reports and answers
 * every message dialog with Dismissed; TearDown undoes each of these. Tests then call
 * initialize(), change the fields or Data, and check the fields, the reports and the bytes that
 * WriteSettingsFile leaves.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "common/Globals.h"
#include "common/MessageDialogBackend.h"
#include "common/MySettings.h"
#include "common/RWfiles.h"
#include "platform/SystemEnvironment.h"
#include "platform/SystemLog.h"

namespace {

// Nineteen keys in the order a freshly built document writes them; tests compare whole key lists
// against this, so both membership and order count.
const std::vector<std::string> kWrittenKeys = {
    "Language", "FirstStart", "SettingsSaveAtExit", "Metric",    "LastCheckForUpdate", "UpdateCheckPeriod",
    "MessageCHMshown", "CHMviewerPresent", "D1", "D2", "Height", "Length", "Thickness", "dZ", "Emod", "MaxStress",
    "SelectedMaterial", "WindowLeft", "WindowTop"};

// Collects keys in the document's own iteration order, which these tests rely on being the order
// in which keys were read or inserted.
std::vector<std::string> keysOf(const MySettings::Document& doc) {
  std::vector<std::string> keys;
  for (auto it = doc.begin(); it != doc.end(); ++it) keys.push_back(it.key());
  return keys;
}

using TestSupport::readBytes;
using TestSupport::writeBytes;

// Each test gets its own program folder and per-user config folder, a fresh
// settings object, a display of 1920 x 1080, and captures reports.
class MySettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(programDir.isValid() && configDir.isValid());
    // The old value is saved so TearDown can restore it; the per-user folder is looked for below
    // XDG_CONFIG_HOME, as userFolder() shows.
    previousConfigHome = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", configDir.path().toLocal8Bit());
    SystemEnvironment::setProgramFolderForTesting(programDir.path());
    // The singleton outlives each test, so it is reset here and again in TearDown; otherwise
    // fields set by one test would appear in the next.
    MySettings::resetForTesting();
    MySettings::setScreenSizeForTesting(QSize(1920, 1080));
    // The chosen settings folder is a static, so it is cleared as well; tests read it to see which
    // folder was picked.
    RWfiles::sFilePath.clear();
    SystemLog::setSinkForTesting(
        [this](int, const char*, const QByteArray& text) { reports.push_back(QString::fromUtf8(text)); });
    // Every dialog is answered at once, so no test waits for input.
    MessageDialogBackend::setForTesting([](const MessageDialogRequest&) { return MessageDialogAnswer::Dismissed; });
  }
  void TearDown() override {
    qputenv("XDG_CONFIG_HOME", previousConfigHome);
    SystemEnvironment::setProgramFolderForTesting(TestSupport::buildDir());
    MySettings::resetForTesting();
    MySettings::setScreenSizeForTesting(std::nullopt);
    RWfiles::sFilePath.clear();
    SystemLog::setSinkForTesting({});
    MessageDialogBackend::setForTesting({});
  }

  QString userFolder() const { return configDir.path() + QStringLiteral("/Orvalin"); }
  QString iniPath() const { return userFolder() + QStringLiteral("/Orvalin.ini"); }
  void writeIni(const QByteArray& text) {
    ASSERT_TRUE(QDir().mkpath(userFolder()));
    writeBytes(iniPath(), text);
  }
  // Initialize as its callers run it: inside their own handler.
  void initialize() {
    // Initialize runs inside Globals::HandledVoid under a handler name, so a thrown error becomes
    // one report naming that handler instead of escaping the test.
    Globals::HandledVoid(QStringLiteral("OrvalinMain.InitSettings"),
                         [](int&) { MySettings::getInstance().Initialize(); });
  }

  QTemporaryDir programDir;
  QTemporaryDir configDir;
  QByteArray previousConfigHome;
  std::vector<QString> reports;
  // Taken once and used across resets, so resetForTesting must reinitialise this same object.
  MySettings& settings = MySettings::getInstance();
};

TEST_F(MySettingsTest, FirstStartWithoutAFileGivesTheReadDefaults) {
  initialize();
  EXPECT_TRUE(reports.empty());
  EXPECT_TRUE(settings.FirstStart);
  EXPECT_TRUE(settings.Metric);
  EXPECT_FALSE(settings.SettingsSaveAtExit);
  EXPECT_EQ(settings.Language, QStringLiteral("en"));
  for (const QString* text : {&settings.D1, &settings.D2, &settings.Height, &settings.Length, &settings.Thickness,
                              &settings.dZ, &settings.Emod, &settings.MaxStress}) {
    EXPECT_EQ(*text, QStringLiteral("0"));
  }
  EXPECT_EQ(settings.SelectedMaterial, -1);
  EXPECT_EQ(settings.UpdateCheckPeriod, 30);
  EXPECT_EQ(settings.LastCheckForUpdate, QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
  EXPECT_FALSE(settings.MessageCHMshown);
  EXPECT_FALSE(settings.CHMviewerPresent);
  EXPECT_EQ(settings.WindowLeft, 685);
  EXPECT_EQ(settings.WindowTop, 215);
  // The per-user folder is created and used; the portable one is not.
  EXPECT_EQ(RWfiles::sFilePath, userFolder());
  EXPECT_TRUE(QFileInfo(userFolder()).isDir());
  EXPECT_FALSE(QFileInfo::exists(programDir.filePath(QStringLiteral("Data"))));
  // Reading alone must not write the file; the per-user folder is created, but the portable Data
  // folder is not.
  EXPECT_FALSE(QFileInfo::exists(iniPath()));  // reading alone writes nothing
  EXPECT_EQ(MySettings::AppPath, programDir.path());
}

TEST_F(MySettingsTest, DefaultWindowPositionIsCentredOnTheFirstDisplay) {
  const struct {
    QSize display;
    qint64 left, top;
  } cases[] = {{{1920, 1080}, 685, 215}, {{550, 650}, 10, 10}, {{400, 300}, 10, 10}, {{552, 652}, 1, 1}};
  for (const auto& c : cases) {
    MySettings::setScreenSizeForTesting(c.display);
    // The settings are read again without a reset; with no file, the position is worked out anew
    // from the display set just above.
    initialize();
    EXPECT_EQ(settings.WindowLeft, c.left) << c.display.width();
    EXPECT_EQ(settings.WindowTop, c.top) << c.display.height();
  }
}

TEST_F(MySettingsTest, PortableMarkerSwitchesToTheDataFolderBesideTheProgram) {
  const QString dataFolder = programDir.filePath(QStringLiteral("Data"));
  ASSERT_TRUE(QDir().mkpath(dataFolder));
  // An empty marker file is enough to switch to the Data folder beside the program.
  writeBytes(dataFolder + QStringLiteral("/Portable.dat"), QByteArray());
  writeBytes(dataFolder + QStringLiteral("/Orvalin.ini"), R"({"Language": "nl", "FirstStart": false})");
  // The program folder is tried with and without a trailing slash. Both give the same Data path,
  // which ends in a slash, unlike the per-user path.
  for (const QString& programFolder : {programDir.path(), programDir.path() + QStringLiteral("/")}) {
    SystemEnvironment::setProgramFolderForTesting(programFolder);
    initialize();
    EXPECT_EQ(RWfiles::sFilePath, programDir.path() + QStringLiteral("/Data/"));
    EXPECT_EQ(settings.Language, QStringLiteral("nl"));
    EXPECT_FALSE(settings.FirstStart);
  }
  EXPECT_FALSE(QFileInfo::exists(userFolder()));
  EXPECT_TRUE(reports.empty());
}

TEST_F(MySettingsTest, FreshDocumentIsWrittenWithTheNineteenKeysInOrder) {
  initialize();
  // Initialize only reads, so the file exists only after this explicit write.
  ASSERT_TRUE(settings.WriteSettingsFile());
  const MySettings::Document written = MySettings::ParseDocument(QString::fromUtf8(readBytes(iniPath())));
  EXPECT_EQ(keysOf(written), kWrittenKeys);
  // Types are checked as well as keys: booleans stay booleans, number fields held as text become
  // JSON numbers, SelectedMaterial is an integer and the update date is a string.
  EXPECT_TRUE(written["FirstStart"].is_boolean());
  EXPECT_TRUE(written["D1"].is_number());
  EXPECT_TRUE(written["SelectedMaterial"].is_number_integer());
  EXPECT_EQ(written["SelectedMaterial"], -1);
  EXPECT_TRUE(written["LastCheckForUpdate"].is_string());
  // Expanded, not compact.
  EXPECT_TRUE(readBytes(iniPath()).contains("\n  \"Language\": \"en\",\n"));
}

TEST_F(MySettingsTest, LoadedKeyOrderAndUnknownKeysSurviveWriting) {
  // The file has its own key order, including two keys the settings do not know, one of them
  // holding a nested array and object.
  writeIni(R"({"Zeta": [1, {"a": 2}], "Metric": false, "Custom": "keep me", "D1": 3.25})");
  initialize();
  EXPECT_FALSE(settings.Metric);
  EXPECT_EQ(settings.D1, QStringLiteral("3.25"));
  EXPECT_EQ(settings.MaxStress, QStringLiteral("0"));
  settings.MaxStress = QStringLiteral("1360");
  ASSERT_TRUE(settings.WriteSettingsFile());
  // A second read and write shows that the merged order is stable rather than reshuffled each
  // time.
  initialize();
  ASSERT_TRUE(settings.WriteSettingsFile());
  const MySettings::Document written = MySettings::ParseDocument(QString::fromUtf8(readBytes(iniPath())));
  // Loaded keys keep their places at the front. The settings' other keys follow in their usual
  // order, leaving out Metric and D1, which were already present.
  std::vector<std::string> expected = {"Zeta", "Metric", "Custom", "D1"};
  for (const std::string& key : kWrittenKeys) {
    if (key != "Metric" && key != "D1") expected.push_back(key);
  }
  EXPECT_EQ(keysOf(written), expected);
  EXPECT_EQ(written["Zeta"], MySettings::Document::parse(R"([1, {"a": 2}])"));
  EXPECT_EQ(written["Custom"], "keep me");
  // The text "1360" is written as a JSON number, while the field keeps its text.
  EXPECT_EQ(written["MaxStress"], 1360.0);
  EXPECT_EQ(settings.MaxStress, QStringLiteral("1360"));
}

TEST_F(MySettingsTest, DecimalCommaTextIsWrittenAsAJsonNumber) {
  // Under a German locale the comma is the decimal separator, so "0,5" is read as one half and
  // written with a point, as JSON requires.
  TestSupport::ScopedLocale german(QStringLiteral("de_DE"));
  initialize();
  settings.D1 = QStringLiteral("0,5");
  settings.Emod = QStringLiteral("210");
  ASSERT_TRUE(settings.WriteSettingsFile());
  EXPECT_TRUE(readBytes(iniPath()).contains("\"D1\": 0.5,"));
  initialize();
  // Read back, the number becomes text with a point, not in the locale's own form.
  EXPECT_EQ(settings.D1, QStringLiteral("0.5"));
  EXPECT_EQ(settings.Emod, QStringLiteral("210"));
}

// Closing must always write a complete file: a text that is no number
// becomes 0 and every other key is still written.
TEST_F(MySettingsTest, UnreadableNumberTextIsWrittenAsZero) {
  // An empty text, letters, several commas and a value beyond the range of a double each end up as
  // 0.
  for (const QString& text : {QString(), QStringLiteral("abc"), QStringLiteral("1,2,3"), QStringLiteral("1e999")}) {
    MySettings::resetForTesting();
    settings.dZ = text;
    // A neighbouring field is set too, to show that one unreadable text does not stop the other
    // keys from being filled.
    settings.WindowTop = 42;
    settings.UpdateSettings();
    // UpdateSettings copies the fields into Data without touching the file, so Data can be checked
    // directly.
    EXPECT_EQ(settings.Data["dZ"], 0.0) << text.toStdString();
    EXPECT_EQ(settings.Data["Emod"], 200.0);
    EXPECT_EQ(settings.Data["WindowTop"], 42);
    EXPECT_EQ(keysOf(settings.Data), kWrittenKeys);
  }
}

// The file stores what the calculation read: the fields refuse digit
// grouping, so the settings must not turn a German "1.000" into 1000.
TEST_F(MySettingsTest, GroupedNumberTextIsStoredAsTheFieldsReadIt) {
  TestSupport::ScopedLocale german(QStringLiteral("de_DE"));
  settings.Length = QStringLiteral("1.000");
  // In German, "1.000" uses a digit-group point, which the fields refuse, so it is stored as 0.
  // "1000,5" has a plain decimal comma and becomes 1000.5.
  settings.Height = QStringLiteral("1000,5");
  settings.UpdateSettings();
  EXPECT_EQ(settings.Data["Length"], 0.0);
  EXPECT_EQ(settings.Data["Height"], 1000.5);
}

TEST_F(MySettingsTest, AValueOfTheWrongTypeReadsAsTheDefault) {
  // Each value has the wrong JSON type or range for its key: text for booleans and numbers, a
  // number for text, null, a fraction for a whole number, and 2^64 - 1 for the period.
  writeIni(R"({"FirstStart": "no", "Metric": 0, "Language": 5, "D1": "7", "Emod": null,
              "SelectedMaterial": "2", "WindowLeft": true, "WindowTop": 99.9, "UpdateCheckPeriod": 18446744073709551615,
              "LastCheckForUpdate": 20240101})");
  initialize();
  // A wrong type is not an error: no report is made, and each key takes its read default except
  // WindowTop.
  EXPECT_TRUE(reports.empty());
  EXPECT_TRUE(settings.FirstStart);
  EXPECT_TRUE(settings.Metric);
  EXPECT_EQ(settings.Language, QStringLiteral("en"));
  EXPECT_EQ(settings.D1, QStringLiteral("0"));
  EXPECT_EQ(settings.Emod, QStringLiteral("0"));
  EXPECT_EQ(settings.SelectedMaterial, -1);
  EXPECT_EQ(settings.WindowLeft, 685);
  EXPECT_EQ(settings.WindowTop, 99);  // a whole-number key written with a fraction is truncated
  EXPECT_EQ(settings.UpdateCheckPeriod, 30);
  EXPECT_EQ(settings.LastCheckForUpdate, QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
}

// An unreadable settings file is reported once and kept as "Orvalin.ini.bad"
// before anything can replace it; the next write gives a valid file.
TEST_F(MySettingsTest, MalformedSettingsFileIsReportedKeptAndReplaced) {
  // A truncated object, an array, a bare number, and an object preceded by two stray bytes; none
  // of them reads as a settings object.
  for (const QByteArray& text : {QByteArray("{\"Language\": \"de\", oops"), QByteArray("[1, 2]"),
                                 QByteArray("42"), QByteArray("\xff\xfe{}")}) {
    SCOPED_TRACE(text.toStdString());
    reports.clear();
    MySettings::resetForTesting();
    // Any .bad file left by the previous case is removed first, so the check below sees only this
    // case's copy.
    QFile::remove(iniPath() + QStringLiteral(".bad"));
    writeIni(text);
    initialize();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].contains(QStringLiteral("MySettings::JSONException")));
    // The kept copy holds the original bytes unchanged.
    EXPECT_EQ(readBytes(iniPath() + QStringLiteral(".bad")), text);
    // Fields and document keep their values.
    EXPECT_EQ(settings.D1, QStringLiteral("7"));
    EXPECT_TRUE(settings.Data.empty());
    // The second read at the first start (the first-start dialog) reports nothing more.
    initialize();
    EXPECT_EQ(reports.size(), 1u);
    // This second read does set the fields, so D1 moves from the reset value to the read default
    // of 0.
    EXPECT_EQ(settings.D1, QStringLiteral("0"));
    // The write replaces the bad file with a complete one holding all nineteen keys, while the
    // .bad copy stays as it was.
    ASSERT_TRUE(settings.WriteSettingsFile());
    EXPECT_EQ(keysOf(MySettings::ParseDocument(QString::fromUtf8(readBytes(iniPath())))), kWrittenKeys);
    EXPECT_EQ(readBytes(iniPath() + QStringLiteral(".bad")), text);
  }
}

TEST_F(MySettingsTest, BlankFileReadsAsEmptyDocumentWithoutMessage) {
  // A file of whitespace only counts as empty, not malformed.
  writeIni(" \n\t ");
  initialize();
  EXPECT_TRUE(reports.empty());
  EXPECT_TRUE(settings.FirstStart);
  EXPECT_EQ(settings.D1, QStringLiteral("0"));
}

TEST_F(MySettingsTest, SecondReadDiscardsUnsavedFieldChanges) {
  writeIni(R"({"Length": 30})");
  initialize();
  settings.Length = QStringLiteral("45");
  // Each read sets every field from the file again, so the unsaved 45 is lost.
  initialize();
  EXPECT_EQ(settings.Length, QStringLiteral("30"));
}

// When no settings folder can be found, nothing is ever written into the
// working directory: reads give "" and writes fail with a report.
TEST_F(MySettingsTest, UnknownSettingsFolderNeverWritesIntoTheWorkingDirectory) {
  const QString blocker = configDir.filePath(QStringLiteral("not-a-folder"));
  // A regular file stands where the config home should be, so no settings folder can be created
  // below it.
  writeBytes(blocker, "x");
  qputenv("XDG_CONFIG_HOME", blocker.toLocal8Bit());
  QTemporaryDir workDir;
  const QString previousCwd = QDir::currentPath();
  // The working directory is a fresh, empty folder, so any file written there by mistake would
  // show up in the final check.
  ASSERT_TRUE(QDir::setCurrent(workDir.path()));
  initialize();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_TRUE(reports[0].contains(QStringLiteral("'MySettings.IniFileLocation' was caught.")));
  EXPECT_TRUE(reports[0].endsWith(QStringLiteral("Position: 40\n")));
  EXPECT_EQ(RWfiles::sFilePath, QString());
  EXPECT_EQ(settings.UpdateCheckPeriod, 30);
  // Without a recorded folder the write fails and reports through its own handler name.
  EXPECT_FALSE(settings.WriteSettingsFile());
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_TRUE(reports[1].contains(QStringLiteral("'RWfiles.SaveFile' was caught.")));
  // Hidden entries are listed too, so nothing at all may appear in the working directory.
  EXPECT_TRUE(QDir(workDir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
  QDir::setCurrent(previousCwd);
}

}  // namespace
