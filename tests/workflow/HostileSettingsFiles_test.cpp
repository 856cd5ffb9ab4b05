// Settings files a hostile user (or a broken disk) leaves behind: the
// program starts and closes without a crash or a hang, and every byte of the
// user's file is still there afterwards, in place or in its kept copy.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFileInfo>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>
#include <string>

#include "FileSystemTestSupport.h"
#include "LifecycleFixture.h"
#include "TestSupport.h"

namespace lifecycle {
namespace {

using TestSupport::entriesOf;
using TestSupport::readBytes;
using TestSupport::writeBytes;

class HostileSettingsTest : public LifecycleTest {
 protected:
  QString kept(const char* suffix = "") const {
    return iniPath() + QStringLiteral(".bad") + QString::fromLatin1(suffix);
  }
  QString keptMessage(const QString& path,
                      MySettings::JSONException::Fault fault = MySettings::JSONException::Fault::NotADocument) const {
    return MySettings::kSettingsFileKept(QString()).arg(MySettings::FaultText(fault, QString()), path);
  }
  bool isPipe(const QString& path) const {
    struct stat status {};
    return ::stat(path.toLocal8Bit().constData(), &status) == 0 && S_ISFIFO(status.st_mode);
  }
};

// 1. A document nested far deeper than any settings file: kept aside at
// once, whether or not it says that the first start is done; the closing
// writes a small new file.
TEST_F(HostileSettingsTest, DeeplyNestedFileIsKeptAsideAndTheProgramRuns) {
  for (const char* firstStart : {"", "\"FirstStart\": false, "}) {
    SCOPED_TRACE(firstStart);
    QFile::remove(kept());
    errorReports.clear();
    messages.clear();
    const QByteArray deep = QByteArray("{") + firstStart + "\"a\":" + QByteArray(100000, '[') +
                            QByteArray(100000, ']') + "}";
    writeIni(deep);
    LifeWindow& w = restart();
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(errorReports.empty());
    ASSERT_EQ(messages.size(), 1u);  // the note alone
    EXPECT_EQ(messages[0], keptMessage(kept(), MySettings::JSONException::Fault::NestedTooDeeply));
    QTest::mouseClick(w.cmdExit, Qt::LeftButton);
    EXPECT_EQ(w.settingsWrites, 1);
    EXPECT_EQ(readBytes(kept()), deep);
    EXPECT_EQ(keysOf(readIni()), writtenKeys());
    EXPECT_LT(iniBytes().size(), 1000);
  }
}

// 2. The unreadable file cannot be kept aside: the file system refuses the
// copy. The original is never replaced in that run, and the closing says so.
TEST_F(HostileSettingsTest, FileThatCannotBeKeptAsideStaysByteForByte) {
  QByteArray broken = "{\"FirstStart\": false, \"Height\": 0.5, \"Note\": [\"";
  while (broken.size() < 627 * 1024) broken += "unterminated \xc3\xa9 ";
  writeIni(broken);
  {
    TestSupport::ScopedFileSizeLimit nearlyFull(16 * 1024);
    open();
  }
  LifeWindow& w = *window;
  EXPECT_TRUE(w.isVisible());
  ASSERT_EQ(messages.size(), 1u);  // the message alone, no report after it
  EXPECT_EQ(messages[0], MySettings::kSettingsFileLeftAlone(QString()) + QStringLiteral("\r\r") + iniPath() +
                             QStringLiteral("\rFile too large"));
  EXPECT_TRUE(errorReports.empty());
  w.close();
  EXPECT_EQ(w.settingsWrites, 0);
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[1], MySettings::kSettingsNotSaved(QStringLiteral("en")) + QStringLiteral("\r\r") + iniPath() +
                             QStringLiteral("\rFile too large"));
  EXPECT_EQ(iniBytes(), broken);
  EXPECT_EQ(entriesOf(settingsFolder()), QStringList{"Orvalin.ini"});

  // The next start, with room on the disk, keeps it aside after all.
  messages.clear();
  LifeWindow& next = restart();
  next.close();
  EXPECT_EQ(readBytes(kept()), broken);
  EXPECT_EQ(keysOf(readIni()), writtenKeys());
}

// 2 and 3. A kept copy, or a folder of that name, is never overwritten: the
// next unreadable file goes to the next free name, and the message says which.
TEST_F(HostileSettingsTest, KeptCopiesAreNeverOverwritten) {
  ASSERT_TRUE(QDir().mkpath(settingsFolder()));
  writeBytes(kept(), "an older kept copy");
  ASSERT_TRUE(QDir().mkpath(kept(".1")));
  writeIni(QByteArray("{\"FirstStart\": false,"));
  LifeWindow& w = open();
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages[0], keptMessage(kept(".2")));
  w.close();
  EXPECT_EQ(readBytes(kept()), QByteArray("an older kept copy"));
  EXPECT_TRUE(QFileInfo(kept(".1")).isDir());
  EXPECT_EQ(readBytes(kept(".2")), QByteArray("{\"FirstStart\": false,"));
  EXPECT_EQ(keysOf(readIni()), writtenKeys());
  EXPECT_EQ(entriesOf(settingsFolder()),
            (QStringList{"Orvalin.ini", "Orvalin.ini.bad", "Orvalin.ini.bad.1", "Orvalin.ini.bad.2"}));
}

// 4. A named pipe where the settings file belongs: the start does not block,
// the user is told (a note, no error report), the pipe is left alone, and
// nothing replaces it.
TEST_F(HostileSettingsTest, PipeAtTheSettingsPathNeitherBlocksNorIsReplaced) {
  ASSERT_TRUE(QDir().mkpath(settingsFolder()));
  ASSERT_EQ(mkfifo(iniPath().toLocal8Bit().constData(), 0600), 0);
  LifeWindow& w = open();  // the fixture fails should the first-start dialog appear
  EXPECT_TRUE(w.isVisible());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], MySettings::kSettingsFileLeftAlone(QString()) + QStringLiteral("\r\r") + iniPath() +
                             QStringLiteral("\rIt is not a regular file."));
  w.close();
  EXPECT_EQ(w.settingsWrites, 0);
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_TRUE(messages.back().startsWith(MySettings::kSettingsNotSaved(QStringLiteral("en"))));
  EXPECT_TRUE(isPipe(iniPath()));
  EXPECT_EQ(entriesOf(settingsFolder()), QStringList{"Orvalin.ini"});
  EXPECT_TRUE(errorReports.empty());
}

// 5. A language code that is no language: English texts, no catalogue path
// built from it, and the code written back as it was.
TEST_F(HostileSettingsTest, UnknownLanguageCodeShowsEnglishAndIsWrittenBackUnchanged) {
  MySettings::Document stored = storedSettings();
  stored["Language"] = "../../x";
  writeIni(stored);
  LifeWindow& w = open();
  EXPECT_EQ(w.cmdExit->text(), QStringLiteral("Close"));
  EXPECT_EQ(w.grpMaterial->title(), MyBaseWindow::kGrpMat(QStringLiteral("en")));
  w.close();
  EXPECT_EQ(readIni().value("Language", std::string()), "../../x");
  EXPECT_TRUE(errorReports.empty());
}

}  // namespace
}  // namespace lifecycle
