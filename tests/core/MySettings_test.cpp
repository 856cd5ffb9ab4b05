#include <gtest/gtest.h>

#include <qplatformdefs.h>
#include <sys/stat.h>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "FileSystemTestSupport.h"
#include "TestSupport.h"
#include "core/Globals.h"
#include "core/MessageDialogBackend.h"
#include "core/MySettings.h"
#include "core/RWfiles.h"
#include "platform/SystemEnvironment.h"
#include "platform/SystemLog.h"

namespace {

const std::vector<std::string>& kWrittenKeys = TestSupport::writtenSettingsKeys();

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
    previousConfigHome = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", configDir.path().toLocal8Bit());
    SystemEnvironment::setProgramFolderForTesting(programDir.path());
    MySettings::resetForTesting();
    MySettings::setScreenSizeForTesting(QSize(1920, 1080));
    RWfiles::sFilePath.clear();
    SystemLog::setSinkForTesting(
        [this](int, const char*, const QByteArray& text) { reports.push_back(QString::fromUtf8(text)); });
    MessageDialogBackend::setForTesting([this](const MessageDialogRequest& request) {
      if (!request.secondVisible) messages.push_back(request.message);  // report boxes have two buttons
      return MessageDialogAnswer::Dismissed;
    });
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
  // The note of a settings file kept aside, in the system's language.
  static QString keptNote(MySettings::JSONException::Fault fault, const QString& kept) {
    return MySettings::kSettingsFileKept(QString()).arg(MySettings::FaultText(fault, QString()), kept);
  }
  void writeIni(const QByteArray& text) {
    ASSERT_TRUE(QDir().mkpath(userFolder()));
    writeBytes(iniPath(), text);
  }
  // Initialize as its callers run it: inside their own handler.
  void initialize() {
    Globals::HandledVoid(QStringLiteral("OrvalinMain.InitSettings"),
                         [](int&) { MySettings::getInstance().Initialize(); });
  }

  QTemporaryDir programDir;
  QTemporaryDir configDir;
  QByteArray previousConfigHome;
  std::vector<QString> reports;
  std::vector<QString> messages;
  MySettings& settings = MySettings::getInstance();
};

TEST_F(MySettingsTest, FirstStartWithoutAFileGivesTheReadDefaults) {
  const TestSupport::RunDays days;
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
  EXPECT_TRUE(days.contain(settings.LastCheckForUpdate)) << settings.LastCheckForUpdate.toStdString();
  EXPECT_FALSE(settings.MessageCHMshown);
  EXPECT_FALSE(settings.CHMviewerPresent);
  EXPECT_EQ(settings.WindowLeft, 685);
  EXPECT_EQ(settings.WindowTop, 215);
  // The per-user folder is created and used; the portable one is not.
  EXPECT_EQ(RWfiles::sFilePath, userFolder());
  EXPECT_TRUE(QFileInfo(userFolder()).isDir());
  EXPECT_FALSE(QFileInfo::exists(programDir.filePath(QStringLiteral("Data"))));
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
    initialize();
    EXPECT_EQ(settings.WindowLeft, c.left) << c.display.width();
    EXPECT_EQ(settings.WindowTop, c.top) << c.display.height();
  }
}

TEST_F(MySettingsTest, PortableMarkerSwitchesToTheDataFolderBesideTheProgram) {
  const QString dataFolder = programDir.filePath(QStringLiteral("Data"));
  ASSERT_TRUE(QDir().mkpath(dataFolder));
  writeBytes(dataFolder + QStringLiteral("/Portable.dat"), QByteArray());
  writeBytes(dataFolder + QStringLiteral("/Orvalin.ini"), R"({"Language": "nl", "FirstStart": false})");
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

TEST_F(MySettingsTest, FreshDocumentIsWrittenWithEveryKeyInOrder) {
  initialize();
  ASSERT_TRUE(settings.WriteSettingsFile());
  const MySettings::Document written = MySettings::ParseDocument(QString::fromUtf8(readBytes(iniPath())));
  EXPECT_EQ(keysOf(written), kWrittenKeys);
  EXPECT_TRUE(written["FirstStart"].is_boolean());
  EXPECT_TRUE(written["D1"].is_number());
  EXPECT_TRUE(written["SelectedMaterial"].is_number_integer());
  EXPECT_EQ(written["SelectedMaterial"], -1);
  // No material: no name and no code.
  EXPECT_EQ(written["SelectedMaterialName"], "");
  EXPECT_EQ(written["SelectedMaterialCode"], "");
  EXPECT_TRUE(written["LastCheckForUpdate"].is_string());
  // Expanded, not compact.
  EXPECT_TRUE(readBytes(iniPath()).contains("\n  \"Language\": \"en\",\n"));
}

TEST_F(MySettingsTest, LoadedKeyOrderAndUnknownKeysSurviveWriting) {
  writeIni(R"({"Zeta": [1, {"a": 2}], "Metric": false, "Custom": "keep me", "D1": 3.25})");
  initialize();
  EXPECT_FALSE(settings.Metric);
  EXPECT_EQ(settings.D1, QStringLiteral("3.25"));
  EXPECT_EQ(settings.MaxStress, QStringLiteral("0"));
  settings.MaxStress = QStringLiteral("1360");
  ASSERT_TRUE(settings.WriteSettingsFile());
  initialize();
  ASSERT_TRUE(settings.WriteSettingsFile());
  const MySettings::Document written = MySettings::ParseDocument(QString::fromUtf8(readBytes(iniPath())));
  std::vector<std::string> expected = {"Zeta", "Metric", "Custom", "D1"};
  for (const std::string& key : kWrittenKeys) {
    if (key != "Metric" && key != "D1") expected.push_back(key);
  }
  EXPECT_EQ(keysOf(written), expected);
  EXPECT_EQ(written["Zeta"], MySettings::Document::parse(R"([1, {"a": 2}])"));
  EXPECT_EQ(written["Custom"], "keep me");
  EXPECT_EQ(written["MaxStress"], 1360.0);
  EXPECT_EQ(settings.MaxStress, QStringLiteral("1360"));
}

// The selected material is stored by its name and code as well as by its
// place, as texts of any characters; a value of another type names none.
TEST_F(MySettingsTest, TheSelectedMaterialsNameAndCodeAreReadAndWrittenAsTexts) {
  writeIni(R"({"SelectedMaterial": 4, "SelectedMaterialName": "Gereedschapsstaal \u00e9\"1\"",
              "SelectedMaterialCode": "AISI 440C HV=620"})");
  initialize();
  EXPECT_EQ(settings.SelectedMaterial, 4);
  EXPECT_EQ(settings.SelectedMaterialName, QStringLiteral("Gereedschapsstaal \u00e9\"1\""));
  EXPECT_EQ(settings.SelectedMaterialCode, QStringLiteral("AISI 440C HV=620"));
  settings.SelectedMaterialName = QStringLiteral("Grüße, Stahl");
  settings.SelectedMaterialCode = QString();
  ASSERT_TRUE(settings.WriteSettingsFile());
  initialize();
  EXPECT_EQ(settings.SelectedMaterialName, QStringLiteral("Grüße, Stahl"));
  EXPECT_EQ(settings.SelectedMaterialCode, QString());

  writeIni(R"({"SelectedMaterial": 4, "SelectedMaterialName": 7, "SelectedMaterialCode": null})");
  initialize();
  EXPECT_EQ(settings.SelectedMaterial, 4);
  EXPECT_EQ(settings.SelectedMaterialName, QString());
  EXPECT_EQ(settings.SelectedMaterialCode, QString());
  EXPECT_TRUE(reports.empty());
}

TEST_F(MySettingsTest, DecimalCommaTextIsWrittenAsAJsonNumber) {
  TestSupport::ScopedLocale german(QStringLiteral("de_DE"));
  initialize();
  MySettings::SetInputFromFieldText(settings.D1, QStringLiteral("0,5"));
  MySettings::SetInputFromFieldText(settings.Emod, QStringLiteral("210"));
  EXPECT_EQ(settings.D1, QStringLiteral("0.5"));
  ASSERT_TRUE(settings.WriteSettingsFile());
  EXPECT_TRUE(readBytes(iniPath()).contains("\"D1\": 0.5,"));
  initialize();
  EXPECT_EQ(settings.D1, QStringLiteral("0.5"));
  EXPECT_EQ(settings.Emod, QStringLiteral("210"));
}

// Closing must always write a complete file: a text that is no number
// becomes 0 and every other key is still written.
TEST_F(MySettingsTest, UnreadableNumberTextIsWrittenAsZero) {
  for (const QString& text : {QString(), QStringLiteral("abc"), QStringLiteral("1,2,3"), QStringLiteral("1e999")}) {
    MySettings::resetForTesting();
    settings.dZ = text;
    settings.WindowTop = 42;
    settings.UpdateSettings();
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
  MySettings::SetInputFromFieldText(settings.Length, QStringLiteral("1.000"));
  MySettings::SetInputFromFieldText(settings.Height, QStringLiteral("1000,5"));
  settings.UpdateSettings();
  EXPECT_EQ(settings.Data["Length"], 0.0);
  EXPECT_EQ(settings.Data["Height"], 1000.5);
}

TEST_F(MySettingsTest, AValueOfTheWrongTypeReadsAsTheDefault) {
  const TestSupport::RunDays days;
  writeIni(R"({"FirstStart": "no", "Metric": 0, "Language": 5, "D1": "seven", "Emod": null,
              "SelectedMaterial": "2", "WindowLeft": true, "WindowTop": 99.9, "UpdateCheckPeriod": 18446744073709551615,
              "LastCheckForUpdate": 20240101})");
  initialize();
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
  EXPECT_TRUE(days.contain(settings.LastCheckForUpdate)) << settings.LastCheckForUpdate.toStdString();
}

// An unreadable settings file is kept as "Orvalin.ini.bad" before anything
// can replace it, and the user is told so once: the note alone, no error
// report (the file is not a fault of the program). The next write gives a
// valid file.
TEST_F(MySettingsTest, MalformedSettingsFileIsToldOnceKeptAndReplaced) {
  using Fault = MySettings::JSONException::Fault;
  // A NUL byte anywhere makes the file unreadable: the JSON reader would
  // stop at it (and the rest be lost at the next write), the nesting scan
  // would count past it.
  const struct {
    QByteArray text;
    Fault fault;  // told in the note
  } cases[] = {
      {QByteArray("{\"Language\": \"de\", oops"), Fault::NotADocument},
      {QByteArray("[1, 2]"), Fault::NotADocument},
      {QByteArray("42"), Fault::NotADocument},
      {QByteArray("\xff\xfe{}"), Fault::NotADocument},
      {QByteArray("{\"D1\": 9}\0{\"D2\": 8}", 20), Fault::NulCharacter},
      {QByteArray("{}\0{{{", 6), Fault::NulCharacter},
      {QByteArray("{}\0{{{{{{{{{", 12), Fault::NulCharacter},
      {QByteArray("{\"D1\": 9, \"Note\": \"a\0b\"}", 24), Fault::NulCharacter},
      {QByteArray("\0", 1), Fault::NulCharacter},
      {QByteArray(" \n\0\n", 4), Fault::NulCharacter},
      {QByteArray("\xFF\xFE{\0}\0\0\0", 8), Fault::NulCharacter},
      // One number beyond the range of a double refuses the whole document.
      {QByteArray("{\"Language\": \"de\", \"D1\": 1e400}"), Fault::NumberOutOfRange},
      {QByteArray("{\"Note\": [-2e308]}"), Fault::NumberOutOfRange},
      {QByteArray("{\"a\": [[[[[[[[[1]]]]]]]]]}"), Fault::NestedTooDeeply},
  };
  for (const auto& c : cases) {
    const QByteArray& text = c.text;
    SCOPED_TRACE(text.toStdString());
    reports.clear();
    messages.clear();
    MySettings::resetForTesting();
    QFile::remove(iniPath() + QStringLiteral(".bad"));
    writeIni(text);
    initialize();
    EXPECT_TRUE(reports.empty());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], keptNote(c.fault, iniPath() + QStringLiteral(".bad")));
    EXPECT_EQ(readBytes(iniPath() + QStringLiteral(".bad")), text);
    // Fields and document keep their values.
    EXPECT_EQ(settings.D1, QStringLiteral("7"));
    EXPECT_TRUE(settings.Data.empty());
    // The second read at the first start (the first-start dialog) says nothing more.
    initialize();
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(settings.D1, QStringLiteral("0"));
    ASSERT_TRUE(settings.WriteSettingsFile());
    EXPECT_EQ(keysOf(MySettings::ParseDocument(QString::fromUtf8(readBytes(iniPath())))), kWrittenKeys);
    EXPECT_EQ(readBytes(iniPath() + QStringLiteral(".bad")), text);
  }
}

// The note of a file kept aside says in a few words what is wrong with it,
// that every setting is back at its default, and where the file was kept.
TEST_F(MySettingsTest, KeptNoteGivesTheFaultAndSaysTheDefaultsAreUsed) {
  const struct {
    QByteArray text;
    const char* fault;
  } cases[] = {
      {"{\"Language\": \"de\", \"FirstStart\": false, \"D1\": 1e400}", "It holds a number out of range."},
      {"{\"Language\": \"de\",", "It is not a settings document."},
      {"[\"Language\", \"de\"]", "It is not a settings document."},
      {"{\"a\": [[[[[[[[[[1]]]]]]]]]]}", "It is nested too deeply."},
      {QByteArray("{\"Language\": \"de\"}\0", 19), "It holds a NUL character."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    messages.clear();
    MySettings::resetForTesting();
    QFile::remove(iniPath() + QStringLiteral(".bad"));
    writeIni(c.text);
    initialize();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], QStringLiteral("The settings file could not be read. ") + QString::fromLatin1(c.fault) +
                               QStringLiteral("\rEvery setting is back at its default.\r\rThe file was kept as:\r") +
                               QDir::toNativeSeparators(iniPath() + QStringLiteral(".bad")));
    // They are: nothing of the refused file was taken.
    EXPECT_EQ(settings.Language, QStringLiteral("en"));
    EXPECT_EQ(settings.D1, QStringLiteral("7"));
    EXPECT_TRUE(reports.empty());
  }
  // The four faults read differently in every language.
  using Fault = MySettings::JSONException::Fault;
  for (const char* lang : {"en", "nl", "de", "fr", "es"}) {
    QStringList faults;
    for (const Fault f : {Fault::NotADocument, Fault::NestedTooDeeply, Fault::NumberOutOfRange, Fault::NulCharacter}) {
      faults << MySettings::FaultText(f, QString::fromLatin1(lang));
    }
    faults.removeDuplicates();
    EXPECT_EQ(faults.size(), 4) << lang;
  }
}

// ---- the form of stored numbers ----

// Whole numbers as 7, fractions in the shortest text that reads back as the
// same double; a stored text read back is the text written.
TEST_F(MySettingsTest, NumbersAreWrittenWholeOrShortestAndReadBackUnchanged) {
  MySettings::resetForTesting();  // the program's own starting values
  settings.UpdateSettings();
  const QString fresh = settings.DataText();
  EXPECT_TRUE(fresh.contains(QStringLiteral("\n  \"D1\": 7,\n"))) << fresh.toStdString();
  EXPECT_TRUE(fresh.contains(QStringLiteral("\n  \"Height\": 0.5,\n"))) << fresh.toStdString();

  initialize();
  const struct {
    QString* input;
    const char* stored;
    const char* written;
  } cases[] = {
      {&settings.D1, "7", "\"D1\": 7,"},
      {&settings.D2, "70.3", "\"D2\": 70.3,"},
      {&settings.Height, "0.30000000000000004", "\"Height\": 0.30000000000000004,"},
      {&settings.Length, "123456789012", "\"Length\": 123456789012,"},
      {&settings.Thickness, "-0.000001", "\"Thickness\": -1e-06,"},
      {&settings.dZ, "0.1", "\"dZ\": 0.1,"},
      {&settings.Emod, "1000000000000000000000", "\"Emod\": 1e+21,"},
      {&settings.MaxStress, "1360.5", "\"MaxStress\": 1360.5,"},
  };
  for (const auto& c : cases) *c.input = QString::fromLatin1(c.stored);
  ASSERT_TRUE(settings.WriteSettingsFile());
  const QByteArray bytes = readBytes(iniPath());
  for (const auto& c : cases) EXPECT_TRUE(bytes.contains(c.written)) << c.written << "\n" << bytes.toStdString();
  initialize();
  for (const auto& c : cases) EXPECT_EQ(*c.input, QString::fromLatin1(c.stored));
  EXPECT_TRUE(reports.empty());
}

// A hand-edited file may hold a number as a string; it reads as that number
// and is written back as a number. A string that is no number keeps the
// key's default.
TEST_F(MySettingsTest, NumberHeldInAStringReadsAsThatNumber) {
  const struct {
    const char* json;
    const char* read;
  } cases[] = {{R"("7.5")", "7.5"},  {R"(" 7.5 ")", "7.5"}, {R"("7")", "7"},   {R"("-0.25")", "-0.25"},
               {R"("1e3")", "1000"}, {R"("7,5")", "0"},     {R"("abc")", "0"}, {R"("")", "0"},
               {R"("1e999")", "0"},  {R"("nan")", "0"},     {R"("inf")", "0"}, {R"("7.5 mm")", "0"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    writeIni(QByteArray(R"({"FirstStart": false, "D1": )") + c.json + "}");
    initialize();
    EXPECT_EQ(settings.D1, QString::fromLatin1(c.read));
  }
  writeIni(R"({"D1": "7.5"})");
  initialize();
  ASSERT_TRUE(settings.WriteSettingsFile());
  EXPECT_TRUE(readBytes(iniPath()).contains("\"D1\": 7.5,"));
  EXPECT_TRUE(reports.empty());
}

// The store holds "." texts; a field's text in the current locale comes in
// through SetInputFromFieldText, which keeps the stored text while the field
// still shows it as the window does (seven decimals at most).
TEST_F(MySettingsTest, AFieldTextReplacesTheStoredTextOnlyWhenTheUserChangedIt) {
  const struct {
    const char* locale;
    const char* stored;
    const char* field;
    const char* result;
  } cases[] = {
      {"de_DE", "0.123456789", "0,1234568", "0.123456789"},  // as shown: kept exactly
      {"de_DE", "0.5", "0,5", "0.5"},
      {"de_DE", "0.5", "0,75", "0.75"},
      {"de_DE", "0.5", "1.000", "0"},  // digit grouping is no number for the fields
      {"de_DE", "0.5", "", "0"},
      {"nl_NL", "70.3", "70,3", "70.3"},
      {"fr_FR", "7", "7,25", "7.25"},
      {"es_ES", "0.25", "0,25", "0.25"},
      {"en_US", "0.5", "0.5", "0.5"},
      {"en_US", "0.5", "0,5", "0"},
      {"en_US", "7", "7.0", "7"},
      {"en_US", "0.00000004", "0", "0.00000004"},  // below the shown decimals: still kept
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.locale << " " << c.stored << " " << c.field);
    TestSupport::ScopedLocale locale(QString::fromLatin1(c.locale));
    QString input = QString::fromLatin1(c.stored);
    MySettings::SetInputFromFieldText(input, QString::fromUtf8(c.field));
    EXPECT_EQ(input, QString::fromLatin1(c.result));
  }
}

// ---- settings files a hostile user might plant ----

// A document nested deeper than a settings file ever is must neither crash
// the reading nor the writing: it is kept aside unparsed like any other
// unreadable file.
TEST_F(MySettingsTest, DeeplyNestedFileIsKeptAsideAndNeverParsed) {
  const int depth = 100000;
  const QByteArray deep = "{\"a\":" + QByteArray(depth, '[') + QByteArray(depth, ']') + "}";
  writeIni(deep);
  initialize();
  EXPECT_TRUE(reports.empty());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0],
            keptNote(MySettings::JSONException::Fault::NestedTooDeeply, iniPath() + QStringLiteral(".bad")));
  EXPECT_EQ(readBytes(iniPath() + QStringLiteral(".bad")), deep);
  EXPECT_FALSE(QFileInfo::exists(iniPath()));
  initialize();  // the first-start dialog's read
  EXPECT_TRUE(settings.FirstStart);
  ASSERT_TRUE(settings.WriteSettingsFile());
  EXPECT_LT(readBytes(iniPath()).size(), 1000);
  EXPECT_TRUE(reports.empty());

  // Eight levels are read and written back; nine are not read.
  const QByteArray eight = R"({"FirstStart": false, "Other": [[[[[["x", {}, []]]]]]]})";
  writeIni(eight);
  initialize();
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_FALSE(settings.FirstStart);
  ASSERT_TRUE(settings.WriteSettingsFile());
  EXPECT_EQ(MySettings::ParseDocument(QString::fromUtf8(readBytes(iniPath())))["Other"],
            MySettings::Document::parse(eight)["Other"]);
  writeIni(R"({"Other": [[[[[[[["x"]]]]]]]]})");
  initialize();
  EXPECT_EQ(messages.size(), 2u);
  // Brackets inside strings are text, not nesting.
  writeIni(R"({"Note": "[[[[[[[[[[[[{{{{{{{{{{\"[[[["})");
  initialize();
  EXPECT_EQ(messages.size(), 2u);
  EXPECT_TRUE(reports.empty());

  // Nor does anything write a deep document built in the program.
  MySettings::Document doc = 1;
  for (int i = 0; i < 1000; ++i) {
    MySettings::Document outer = MySettings::Document::array();
    outer.push_back(std::move(doc));
    doc = std::move(outer);
  }
  EXPECT_THROW(MySettings::DocumentText(doc), MySettings::JSONException);
  settings.Data["Deep"] = std::move(doc);
  // That would be a fault of the program, and is reported as one.
  EXPECT_FALSE(settings.WriteSettingsFile());
  EXPECT_EQ(reports.size(), 1u);
  EXPECT_EQ(readBytes(iniPath()), QByteArray(R"({"Note": "[[[[[[[[[[[[{{{{{{{{{{\"[[[["})"));
}

// A kept copy is never replaced: each unreadable file gets the next free
// name, and the note says which.
TEST_F(MySettingsTest, KeptCopiesNeverOverwriteOneAnother) {
  const QString bad = iniPath() + QStringLiteral(".bad");
  writeIni("not JSON 1");
  initialize();
  writeIni("not JSON 2");
  initialize();
  ASSERT_TRUE(QDir().mkpath(bad + QStringLiteral(".2")));  // a folder takes a name too
  writeIni("not JSON 3");
  initialize();
  EXPECT_EQ(readBytes(bad), QByteArray("not JSON 1"));
  EXPECT_EQ(readBytes(bad + QStringLiteral(".1")), QByteArray("not JSON 2"));
  EXPECT_TRUE(QFileInfo(bad + QStringLiteral(".2")).isDir());
  EXPECT_EQ(readBytes(bad + QStringLiteral(".3")), QByteArray("not JSON 3"));
  EXPECT_TRUE(reports.empty());
  ASSERT_EQ(messages.size(), 3u);
  const auto fault = MySettings::JSONException::Fault::NotADocument;
  EXPECT_EQ(messages[0], keptNote(fault, bad));
  EXPECT_EQ(messages[1], keptNote(fault, bad + QStringLiteral(".1")));
  EXPECT_EQ(messages[2], keptNote(fault, bad + QStringLiteral(".3")));
  EXPECT_EQ(TestSupport::entriesOf(userFolder()),
            (QStringList{"Orvalin.ini.bad", "Orvalin.ini.bad.1", "Orvalin.ini.bad.2", "Orvalin.ini.bad.3"}));
}

// When the unreadable file cannot be kept aside (here the file system
// refuses to grow the copy), the original stays byte for byte for the whole
// run: no write replaces it, and the refusal says why.
TEST_F(MySettingsTest, UnreadableFileThatCannotBeKeptIsNeverReplaced) {
  QByteArray broken = "{\"FirstStart\": false, \"Note\": \"";
  while (broken.size() < 627 * 1024) broken += "x\xc3\xbc\x01 ";  // an unterminated string
  writeIni(broken);
  {
    TestSupport::ScopedFileSizeLimit fileSystemNearlyFull(4096);
    initialize();
  }
  EXPECT_TRUE(reports.empty());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], MySettings::kSettingsFileLeftAlone(QString()) + QStringLiteral("\r\r") + iniPath() +
                             QStringLiteral("\rFile too large"));
  EXPECT_EQ(readBytes(iniPath()), broken);
  EXPECT_EQ(TestSupport::entriesOf(userFolder()), QStringList{"Orvalin.ini"});  // no half copy left

  // The first-start dialog's read takes the file as absent, silently; its
  // choices could not be saved, so it is not due.
  initialize();
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_FALSE(settings.FirstStart);
  EXPECT_EQ(settings.D1, QStringLiteral("0"));

  EXPECT_FALSE(settings.WriteSettingsFile());
  EXPECT_TRUE(reports.empty());
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[1], MySettings::kSettingsNotSaved(QStringLiteral("en")) + QStringLiteral("\r\r") + iniPath() +
                             QStringLiteral("\rFile too large"));
  EXPECT_EQ(readBytes(iniPath()), broken);
  EXPECT_EQ(TestSupport::entriesOf(userFolder()), QStringList{"Orvalin.ini"});
}

// Only a regular file is read: a pipe would block the start for good.
// Anything else (a pipe, a folder, a link to a file that does not exist) is
// told once with its reason (the note alone, no error report), left alone
// and never replaced in that run: nothing is written through the link.
TEST_F(MySettingsTest, SettingsPathThatIsNoRegularFileIsReportedAndLeftAlone) {
  enum Kind { Pipe, Folder, LinkToNothing };
  const struct {
    const char* name;
    Kind kind;
    QString reason;
  } cases[] = {
      {"pipe", Pipe, QStringLiteral("It is not a regular file.")},
      {"folder", Folder, QStringLiteral("It is not a regular file.")},
      {"link to nothing", LinkToNothing, QStringLiteral("It is a link to a file that does not exist.")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MySettings::resetForTesting();
    messages.clear();
    ASSERT_TRUE(QDir(userFolder()).removeRecursively());
    ASSERT_TRUE(QDir().mkpath(userFolder()));
    const QString target = configDir.path() + QStringLiteral("/elsewhere.ini");
    switch (c.kind) {
      case Pipe:
        ASSERT_EQ(mkfifo(iniPath().toLocal8Bit().constData(), 0600), 0);
        break;
      case Folder:
        ASSERT_TRUE(QDir().mkdir(iniPath()));
        break;
      case LinkToNothing:
        ASSERT_TRUE(QFile::link(target, iniPath()));
        break;
    }
    initialize();  // returns: a pipe is never opened
    EXPECT_TRUE(reports.empty());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], MySettings::kSettingsFileLeftAlone(QString()) + QStringLiteral("\r\r") + iniPath() +
                               QStringLiteral("\r") + c.reason);
    EXPECT_FALSE(settings.FirstStart);
    EXPECT_EQ(settings.D1, QStringLiteral("0"));
    initialize();
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_FALSE(settings.WriteSettingsFile());
    EXPECT_TRUE(reports.empty());
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_TRUE(messages[1].startsWith(MySettings::kSettingsNotSaved(QStringLiteral("en"))));
    QT_STATBUF status{};
    ASSERT_EQ(QT_LSTAT(iniPath().toLocal8Bit().constData(), &status), 0);
    EXPECT_EQ(S_ISFIFO(status.st_mode), c.kind == Pipe);
    EXPECT_EQ(S_ISDIR(status.st_mode), c.kind == Folder);
    EXPECT_EQ(S_ISLNK(status.st_mode), c.kind == LinkToNothing);
    EXPECT_FALSE(QFileInfo::exists(target));
    EXPECT_EQ(TestSupport::entriesOf(userFolder()), QStringList{"Orvalin.ini"});
  }
}

// A language code is only ever a key for texts: an unknown one is kept in
// the file as it was, and the texts are English.
TEST_F(MySettingsTest, UnknownLanguageCodeIsWrittenBackUnchanged) {
  for (const char* code : {"../../x", "pt", "", "NL", "de_DE"}) {
    SCOPED_TRACE(code);
    writeIni(QByteArray(R"({"FirstStart": false, "Language": ")") + code + "\"}");
    initialize();
    EXPECT_EQ(settings.Language, QString::fromLatin1(code));
    ASSERT_TRUE(settings.WriteSettingsFile());
    EXPECT_TRUE(readBytes(iniPath()).contains(QByteArray("\"Language\": \"") + code + "\","));
  }
  EXPECT_TRUE(reports.empty());
}

TEST_F(MySettingsTest, BlankFileReadsAsEmptyDocumentWithoutMessage) {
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
  initialize();
  EXPECT_EQ(settings.Length, QStringLiteral("30"));
}

// A settings folder that cannot be created (a home the user may not write
// in; here a plain file where a folder of its path should be) is no fault of
// the program: reading finds nothing and says nothing, and a save names the
// settings file and the system's reason in a caution, never a fault report.
// Nothing is ever written into the working directory instead.
TEST_F(MySettingsTest, SettingsFolderThatCannotBeCreatedIsToldAtSaveAndNothingGoesElsewhere) {
  const QString blocker = configDir.filePath(QStringLiteral("not-a-folder"));
  writeBytes(blocker, "x");
  qputenv("XDG_CONFIG_HOME", blocker.toLocal8Bit());
  QTemporaryDir workDir;
  const QString previousCwd = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(workDir.path()));
  initialize();
  EXPECT_TRUE(reports.empty());
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(settings.FirstStart);
  EXPECT_EQ(settings.UpdateCheckPeriod, 30);

  for (int save = 0; save < 2; ++save) {
    SCOPED_TRACE(save);
    messages.clear();
    EXPECT_FALSE(settings.WriteSettingsFile());
    EXPECT_TRUE(reports.empty());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], RWfiles::kCouldNotSave(QString()).arg(
                               QDir::toNativeSeparators(blocker + QStringLiteral("/Orvalin/Orvalin.ini")),
                               QString::fromLocal8Bit(std::strerror(ENOTDIR))));
  }
  // The material list, saved into the same folder, is told the same way.
  messages.clear();
  RWfiles files;
  EXPECT_FALSE(files.SaveFile(QStringLiteral("x"), QStringLiteral("MatList.csv"), QString()));
  EXPECT_TRUE(reports.empty());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], RWfiles::kCouldNotSave(QString()).arg(
                             QDir::toNativeSeparators(blocker + QStringLiteral("/Orvalin/MatList.csv")),
                             QString::fromLocal8Bit(std::strerror(ENOTDIR))));
  EXPECT_EQ(readBytes(blocker), QByteArray("x"));
  EXPECT_TRUE(QDir(workDir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
  QDir::setCurrent(previousCwd);

  // Once the folder can be made, the next reading makes it and saves go in.
  qputenv("XDG_CONFIG_HOME", configDir.path().toLocal8Bit());
  initialize();
  messages.clear();
  EXPECT_TRUE(settings.WriteSettingsFile());
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(QFileInfo(iniPath()).isFile());
}

}  // namespace
