#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <memory>
#include <vector>

#include "TestSupport.h"
#include "core/FileDialogBackend.h"
#include "core/MessageDialogBackend.h"
#include "core/MyFileTypes.h"
#include "core/RWfiles.h"
#include "platform/SystemLog.h"
#include "widgets/DialogBackends.h"

static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

using TestSupport::readBytes;
using TestSupport::writeBytes;

// Each test has its own settings folder, captures reports and message boxes,
// and answers file dialogs itself.
class RWfilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    RWfiles::sFilePath = folder.path();
    SystemLog::setSinkForTesting(
        [this](int, const char*, const QByteArray& text) { reports.push_back(QString::fromUtf8(text)); });
    MessageDialogBackend::setForTesting([this](const MessageDialogRequest& request) {
      if (!request.secondVisible) boxes.push_back(request);  // the report box itself is not counted
      return MessageDialogAnswer::Dismissed;
    });
    FileDialogBackend::setForTesting([this](const FileDialogRequest& request) {
      dialogs.push_back(request);
      return chosen;
    });
  }
  void TearDown() override {
    RWfiles::sFilePath.clear();
    SystemLog::setSinkForTesting({});
    MessageDialogBackend::setForTesting({});
    FileDialogBackend::setForTesting({});
  }
  QString path(const QString& name) const { return folder.filePath(name); }

  QTemporaryDir folder;
  RWfiles files;
  std::vector<QString> reports;
  std::vector<MessageDialogRequest> boxes;
  std::vector<FileDialogRequest> dialogs;
  std::optional<QString> chosen;
};

TEST_F(RWfilesTest, NamedFilesRoundTripAnyTextExactly) {
  const QString texts[] = {QString(),
                           QStringLiteral("one line"),
                           QStringLiteral("a\rb\r\rc\r"),
                           QStringLiteral("crlf\r\nlf\nno final line end"),
                           QStringLiteral("Staal \u00fc \u20ac \u65e5\u672c \U0001F600\n"),
                           QStringLiteral("  leading and trailing blanks  ")};
  for (const QString& text : texts) {
    ASSERT_TRUE(files.SaveFile(text, QStringLiteral("MatList.csv"), QString()));
    EXPECT_EQ(readBytes(path(QStringLiteral("MatList.csv"))), text.toUtf8());
    EXPECT_EQ(files.ReadFile(QStringLiteral("MatList.csv"), QString()), text);
  }
  EXPECT_TRUE(reports.empty());
}

// A list saved by a spreadsheet in a legacy 8-bit encoding keeps its
// accented letters through a read and the write-back that follows it.
TEST_F(RWfilesTest, FileInALegacyEncodingKeepsItsLetters) {
  writeBytes(folder.filePath("MatList.csv"), QByteArray("Acier inoxydable,\xe9\xe8,193,215\r\n"));
  RWfiles files;
  const QString text = files.ReadFile(QStringLiteral("MatList.csv"), QString());
  EXPECT_EQ(text, QString::fromUtf8("Acier inoxydable,\u00e9\u00e8,193,215\r\n"));
  EXPECT_FALSE(text.contains(QChar::ReplacementCharacter));
}

// The write the program makes without being asked keeps the encoding the
// file was read in; every other write is UTF-8.
TEST_F(RWfilesTest, AWriteInItsEncodingKeepsWhatTheFileWasReadIn) {
  const QString name = QStringLiteral("MatList.csv");
  const QString text = QStringLiteral("H\r\nAl – 6061,X,70,200,10152,29007");
  const QByteArray windows1252 = "H\r\nAl \x96 6061,X,70,200,10152,29007";

  // Not read in this run: UTF-8.
  writeBytes(path(name), "H\r\nAl \x96 6061,X\r\n");
  ASSERT_TRUE(files.SaveFileInItsEncoding(text, name, QString()));
  EXPECT_EQ(readBytes(path(name)), text.toUtf8());

  writeBytes(path(name), "H\r\nAl \x96 6061,X,70,200\r\n");
  files.ReadFile(name, QString());
  ASSERT_TRUE(files.SaveFileInItsEncoding(text, name, QString()));
  EXPECT_EQ(readBytes(path(name)), windows1252);
  // Read again by another file access object: still Windows-1252.
  RWfiles other;
  EXPECT_EQ(other.ReadFile(name, QString()), text);
  ASSERT_TRUE(other.SaveFileInItsEncoding(text + QStringLiteral("\r\nCu,C,1,2,145,290"), name, QString()));
  EXPECT_EQ(readBytes(path(name)), windows1252 + "\r\nCu,C,1,2,145,290");

  // A letter it cannot hold: UTF-8, and UTF-8 from then on.
  const QString wider = text + QStringLiteral("\r\nPEEK ≤ 5,C,1,2,145,290");
  ASSERT_TRUE(files.SaveFileInItsEncoding(wider, name, QString()));
  EXPECT_EQ(readBytes(path(name)), wider.toUtf8());
  ASSERT_TRUE(files.SaveFileInItsEncoding(text, name, QString()));
  EXPECT_EQ(readBytes(path(name)), text.toUtf8());

  // The plain write is UTF-8 whatever was read, and later writes follow it.
  writeBytes(path(name), windows1252);
  files.ReadFile(name, QString());
  ASSERT_TRUE(files.SaveFile(text, name, QString()));
  EXPECT_EQ(readBytes(path(name)), text.toUtf8());
  ASSERT_TRUE(files.SaveFileInItsEncoding(text, name, QString()));
  EXPECT_EQ(readBytes(path(name)), text.toUtf8());

  // UTF-16 with its mark stays UTF-16.
  QStringEncoder toUtf16(QStringEncoder::Utf16LE);
  const QByteArray utf16 = QByteArray("\xFF\xFE") + QByteArray(toUtf16.encode(text));
  writeBytes(path(name), utf16);
  EXPECT_EQ(files.ReadFile(name, QString()), text);
  ASSERT_TRUE(files.SaveFileInItsEncoding(text, name, QString()));
  EXPECT_EQ(readBytes(path(name)), utf16);

  // A file gone since: UTF-8 again.
  QFile::remove(path(name));
  files.ReadFile(name, QString());
  ASSERT_TRUE(files.SaveFileInItsEncoding(text, name, QString()));
  EXPECT_EQ(readBytes(path(name)), text.toUtf8());
  EXPECT_TRUE(reports.empty());
  EXPECT_TRUE(boxes.empty());
}

// Bytes the caller put together (a UTF-8 list with a line kept in the
// bytes it was read from) are written as they are when they read back as the
// text; bytes that do not are never written, the text is, in UTF-8. The read
// gives the bytes it read.
TEST_F(RWfilesTest, OwnBytesAreWrittenWhenTheyReadBackAsTheText) {
  const QString name = QStringLiteral("MatList.csv");
  const QByteArray mixed = "H\nM\xC3\xBCller,X,70,200,10152,29007\nGr\xFC,Y\nBad\x81,B";
  const QString text = QString::fromUtf16(u"H\nMüller,X,70,200,10152,29007\nGrü,Y\nBad\u0081,B");
  ASSERT_TRUE(files.SaveFileAsBytes(text, mixed, name, QString()));
  EXPECT_EQ(readBytes(path(name)), mixed);
  QByteArray read;
  EXPECT_EQ(files.ReadFile(name, QString(), &read), text);
  EXPECT_EQ(read, mixed);

  ASSERT_TRUE(files.SaveFileAsBytes(text, "H\nother bytes", name, QString()));
  EXPECT_EQ(readBytes(path(name)), text.toUtf8());

  // A file that is not there gives no bytes.
  QFile::remove(path(name));
  EXPECT_EQ(files.ReadFile(name, QString(), &read), QString());
  EXPECT_TRUE(read.isEmpty());
  EXPECT_TRUE(reports.empty());
  EXPECT_TRUE(boxes.empty());
}

// Every named write reads back as the text it was given: a text that
// starts with a U+FEFF of its own gets the UTF-8 mark before it, so that
// its own is not taken for the file's mark, and a text no form reads back
// as (an unpaired surrogate) is not written at all.
TEST_F(RWfilesTest, ANamedWriteReadsBackAsTheTextItWasGiven) {
  const QString name = QStringLiteral("MatList.csv");
  const QString marked = QChar(0xFEFF) + QStringLiteral("H\n") + QChar(0xFEFF) + QStringLiteral("Stahl,S235");
  const QByteArray markedBytes = "\xEF\xBB\xBF\xEF\xBB\xBFH\n\xEF\xBB\xBFStahl,S235";
  ASSERT_TRUE(files.SaveFile(marked, name, QString()));
  EXPECT_EQ(readBytes(path(name)), markedBytes);
  EXPECT_EQ(files.ReadFile(name, QString()), marked);
  ASSERT_TRUE(files.SaveFileInItsEncoding(marked, name, QString()));
  EXPECT_EQ(readBytes(path(name)), markedBytes);
  EXPECT_TRUE(reports.empty());

  EXPECT_FALSE(files.SaveFile(QStringLiteral("H\nA") + QChar(0xD800), name, QString()));
  EXPECT_FALSE(files.SaveFileInItsEncoding(QStringLiteral("H\nA") + QChar(0xD800), name, QString()));
  EXPECT_EQ(readBytes(path(name)), markedBytes);
  EXPECT_EQ(reports.size(), 2u);
}

TEST_F(RWfilesTest, ShorterTextReplacesTheWholeFile) {
  ASSERT_TRUE(files.SaveFile(QStringLiteral("a long first text"), QStringLiteral("Orvalin.ini"), QString()));
  ASSERT_TRUE(files.SaveFile(QStringLiteral("short"), QStringLiteral("Orvalin.ini"), QString()));
  EXPECT_EQ(files.ReadFile(QStringLiteral("Orvalin.ini"), QString()), QStringLiteral("short"));
}

TEST_F(RWfilesTest, MissingOrEmptyFileReadsAsEmptyTextWithoutMessage) {
  EXPECT_EQ(files.ReadFile(QStringLiteral("Orvalin.ini"), QString()), QString());
  writeBytes(path(QStringLiteral("empty.csv")), QByteArray());
  EXPECT_EQ(files.ReadFile(QStringLiteral("empty.csv"), QString()), QString());
  RWfiles::sFilePath.clear();
  EXPECT_EQ(files.ReadFile(QStringLiteral("Orvalin.ini"), QString()), QString());
  EXPECT_TRUE(reports.empty());
  EXPECT_TRUE(boxes.empty());
}

// A named file that is there but cannot be read (here a folder or a pipe in
// its place; for a user also a file without read permission) is the user's to
// mend: a caution in the caller's language names it and the system's reason,
// once a run, and it reads as empty text. What it holds was never read, so
// no save may replace it (a pipe or an unreadable file would be renamed over)
// until a read of it succeeds again.
TEST_F(RWfilesTest, AFileThatCannotBeReadIsToldOnceAndNeverReplaced) {
  const QString name = QStringLiteral("MatList.csv");
  const QString target = path(name);
  for (const bool asPipe : {false, true}) {
    SCOPED_TRACE(asPipe ? "pipe" : "folder");
    boxes.clear();
    if (asPipe) {
      ASSERT_EQ(mkfifo(target.toLocal8Bit().constData(), 0600), 0);
    } else {
      ASSERT_TRUE(QDir().mkpath(target));
    }
    EXPECT_EQ(files.ReadFile(name, QStringLiteral("de")), QString());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].iconKind, 1);
    // The reason is the program's own, so it is told in the caution's
    // language too.
    EXPECT_NE(RWfiles::kNotARegularFile(QStringLiteral("de")), RWfiles::kNotARegularFile(QStringLiteral("en")));
    EXPECT_EQ(boxes[0].message, RWfiles::kCouldNotRead(QStringLiteral("de"))
                                    .arg(QDir::toNativeSeparators(target), RWfiles::kNotARegularFile("de")));
    EXPECT_EQ(files.ReadFile(name, QStringLiteral("de")), QString());
    EXPECT_EQ(boxes.size(), 1u);  // told once

    EXPECT_FALSE(files.SaveFile(QStringLiteral("a,b"), name, QStringLiteral("fr")));
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].message, RWfiles::kNotReplaced(QStringLiteral("fr")).arg(QDir::toNativeSeparators(target)));
    EXPECT_TRUE(QFileInfo(target).exists() && !QFileInfo(target).isFile());

    // Mended by the user, the file is read and saved again as any other.
    if (asPipe) {
      ASSERT_TRUE(QFile::remove(target));
    } else {
      ASSERT_TRUE(QDir(target).removeRecursively());
    }
    writeBytes(target, "x,y");
    EXPECT_EQ(files.ReadFile(name, QString()), QStringLiteral("x,y"));
    EXPECT_TRUE(files.SaveFile(QStringLiteral("a,b"), name, QString()));
    EXPECT_EQ(readBytes(target), QByteArray("a,b"));
    ASSERT_TRUE(QFile::remove(target));
  }
  EXPECT_EQ(boxes.size(), 2u);
  EXPECT_TRUE(reports.empty());
}

// A write the system refuses leaves what was there untouched and the caller
// learns of it from the result. It is the user's to mend, not a fault of the
// program: a caution in the caller's language names the file and the
// system's reason, and no error report is made. Without a settings folder
// (its location failed and was reported) nothing is written either, and that
// is reported. (The tests run as root, so the failures are made without
// permissions; a read-only folder is tried as a user.)
TEST_F(RWfilesTest, RefusedNamedWriteIsToldAndLeavesTheOldFileIntact) {
  enum class How {
    ParentIsAFile,
    FolderInPlaceOfFile,
    FileSizeLimit,
    NameTooLong,
    PathOverPathMax,
    EmptySettingsFolder
  };
  const struct {
    How how;
    const char* reason;  // the system's reason, "" when the test does not pin it
  } cases[] = {{How::ParentIsAFile, ""},
               {How::FolderInPlaceOfFile, ""},
               {How::FileSizeLimit, "File too large"},
               {How::NameTooLong, "File name too long"},
               {How::PathOverPathMax, "File name too long"},
               {How::EmptySettingsFolder, nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.how));
    reports.clear();
    boxes.clear();
    QTemporaryDir own;
    RWfiles::sFilePath = own.path();
    const QByteArray old = "old content that must survive\n";
    writeBytes(own.filePath(QStringLiteral("Orvalin.ini")), old);
    QString name = QStringLiteral("Orvalin.ini");
    rlimit previousLimit{};
    switch (c.how) {
      case How::ParentIsAFile:
        RWfiles::sFilePath = own.filePath(QStringLiteral("Orvalin.ini"));
        name = QStringLiteral("child.txt");
        break;
      case How::FolderInPlaceOfFile:
        name = QStringLiteral("MatList.csv");
        ASSERT_TRUE(QDir().mkpath(own.filePath(name) + QStringLiteral("/inner")));
        break;
      case How::FileSizeLimit: {
        // The disk "fills up" while the new text is written.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previousLimit);
        rlimit small = previousLimit;
        small.rlim_cur = 64;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        break;
      }
      case How::NameTooLong:
        name = QString(300, QLatin1Char('n')) + QStringLiteral(".ini");
        break;
      case How::PathOverPathMax:
        // Each name short enough, the whole path longer than the system takes.
        for (int i = 0; i < 20; ++i) RWfiles::sFilePath += QLatin1Char('/') + QString(240, QLatin1Char('d'));
        break;
      case How::EmptySettingsFolder:
        RWfiles::sFilePath.clear();
        break;
    }
    const QString target = QDir(RWfiles::sFilePath).filePath(name);
    const bool written = files.SaveFile(QString(QStringLiteral("new text ")).repeated(200), name, QStringLiteral("de"));
    if (c.how == How::FileSizeLimit) setrlimit(RLIMIT_FSIZE, &previousLimit);
    EXPECT_FALSE(written);
    if (c.reason == nullptr) {
      ASSERT_EQ(reports.size(), 1u);
      EXPECT_TRUE(reports[0].contains(QStringLiteral("'RWfiles.SaveFile' was caught.")));
      EXPECT_TRUE(boxes.empty());
    } else {
      EXPECT_TRUE(reports.empty()) << reports[0].toStdString();
      ASSERT_EQ(boxes.size(), 1u);
      const QString message = boxes[0].message;
      const QString lead = QStringLiteral("Die Datei konnte nicht gespeichert werden:\r") + target +
                           QStringLiteral("\r\rGrund laut System: ");
      EXPECT_TRUE(message.startsWith(lead)) << message.toStdString();
      const QString reason = message.mid(lead.size());
      EXPECT_FALSE(reason.isEmpty());
      if (*c.reason) {
        EXPECT_EQ(reason, QString::fromLatin1(c.reason));
      }
      EXPECT_EQ(boxes[0].iconKind, 1);  // caution
      EXPECT_EQ(boxes[0].actionCaption, QStringLiteral("OK"));
      EXPECT_FALSE(boxes[0].secondVisible);
    }
    EXPECT_EQ(readBytes(own.filePath(QStringLiteral("Orvalin.ini"))), old);
    if (c.how == How::FolderInPlaceOfFile) {
      EXPECT_TRUE(QFileInfo(own.filePath(name) + "/inner").isDir());
    }
    // No temporary file is left behind.
    const QStringList left = QDir(own.path()).entryList(QDir::Files | QDir::Hidden);
    EXPECT_EQ(left, QStringList{QStringLiteral("Orvalin.ini")});
  }
  EXPECT_EQ(QDir::current().entryList({QStringLiteral("Orvalin.ini")}, QDir::Files), QStringList());
}

TEST_F(RWfilesTest, SaveDialogOffersTheTypesOfItsKind) {
  const TestSupport::RunDays days;
  const struct {
    const char* kind;
    QList<FileType> types;
  } cases[] = {
      {"json", {MyFileTypes::json()}},
      {"rtf", {MyFileTypes::ApplicationMsword(), MyFileTypes::OpenDocumentText(), MyFileTypes::Rtf()}},
      {"txt", {}},
  };
  for (const auto& c : cases) {
    dialogs.clear();
    chosen = path(QStringLiteral("hinge.json"));
    const std::optional<QFileInfo> file = files.SaveDialog(QString::fromLatin1(c.kind), QStringLiteral("en"));
    ASSERT_EQ(dialogs.size(), 1u);
    const FileDialogRequest& request = dialogs[0];
    EXPECT_EQ(request.mode, FileDialogRequest::Mode::Save);
    EXPECT_EQ(request.fileTypes, c.types) << c.kind;
    EXPECT_EQ(request.title, QStringLiteral("Save a Flexure Hinge"));
    EXPECT_EQ(request.acceptCaption, QStringLiteral("Save"));
    EXPECT_EQ(request.cancelCaption, QStringLiteral("Cancel"));
    EXPECT_TRUE(days.containSuggestedName(request.suggestedName)) << request.suggestedName.toStdString();
    EXPECT_EQ(request.position, QPoint(50, 50));
    ASSERT_TRUE(file.has_value());
    EXPECT_EQ(file->absoluteFilePath(), path(QStringLiteral("hinge.json")));
    EXPECT_FALSE(file->exists());  // the dialog writes nothing
  }
  chosen.reset();
  EXPECT_FALSE(files.SaveDialog(QStringLiteral("json"), QStringLiteral("en")).has_value());
  EXPECT_TRUE(reports.empty());
  EXPECT_TRUE(boxes.empty());
}

TEST_F(RWfilesTest, DialogTextsFollowTheLanguage) {
  files.SaveDialog(QStringLiteral("json"), QStringLiteral("de"));
  files.OpenDialog(QStringLiteral("nl"));
  ASSERT_EQ(dialogs.size(), 2u);
  EXPECT_EQ(dialogs[0].title, QStringLiteral("Ein Festk\u00f6rpergelenk speichern"));
  EXPECT_EQ(dialogs[0].acceptCaption, QStringLiteral("Speichern"));
  EXPECT_EQ(dialogs[0].cancelCaption, QStringLiteral("Abbrechen"));
  EXPECT_EQ(dialogs[1].title, QStringLiteral("Een opgeslagen buigscharnier openen"));
  EXPECT_EQ(dialogs[1].acceptCaption, QStringLiteral("Openen"));
}

// The real dialog is Qt's own, so the captions and filters are shown as given.
TEST_F(RWfilesTest, RealSaveDialogCarriesCaptionsAndFilters) {
  FileDialogRequest request;
  request.title = RWfiles::kSaveFlexure(QStringLiteral("fr"));
  request.acceptCaption = QStringLiteral("Save");
  request.cancelCaption = QStringLiteral("Cancel");
  request.suggestedName = QStringLiteral("2024-07-23 - ...");
  request.fileTypes = {MyFileTypes::ApplicationMsword(), MyFileTypes::OpenDocumentText(), MyFileTypes::Rtf()};
  QFileDialog dialog;
  FileDialogBackend::configure(dialog, request);
  EXPECT_TRUE(dialog.testOption(QFileDialog::DontUseNativeDialog));
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Enregistrer une charni\u00e8re flexible"));
  EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
  EXPECT_EQ(dialog.labelText(QFileDialog::Accept), QStringLiteral("Save"));
  EXPECT_EQ(dialog.labelText(QFileDialog::Reject), QStringLiteral("Cancel"));
  EXPECT_EQ(dialog.nameFilters(),
            (QStringList{QStringLiteral("application/msword (*.doc)"), QStringLiteral("application/odt (*.odt)"),
                         QStringLiteral("application/rtf (*.rtf)")}));
  EXPECT_EQ(dialog.defaultSuffix(), QStringLiteral("doc"));
  dialog.selectNameFilter(QStringLiteral("application/rtf (*.rtf)"));
  Q_EMIT dialog.filterSelected(QStringLiteral("application/rtf (*.rtf)"));
  EXPECT_EQ(dialog.defaultSuffix(), QStringLiteral("rtf"));
}

// A chosen name gets the selected type's extension unless it already ends
// with one of the dialog's own types: Qt adds one only to a name without any
// dot, and the suggested name ends in "...", a version in "v2.1".
TEST(FileTypeTest, ANameWithoutAnExtensionOfTheDialogsTypesGetsTheSelectedOne) {
  const FileType& json = MyFileTypes::json();
  const FileType& rtf = MyFileTypes::Rtf();
  const QList<FileType> hinge = {json};
  const QList<FileType> document = {MyFileTypes::ApplicationMsword(), MyFileTypes::OpenDocumentText(), rtf};
  const struct {
    const FileType* type;
    const QList<FileType>* offered;
    const char* chosen;
    const char* written;
  } cases[] = {
      {&json, &hinge, "2026-12-13 - ...", "2026-12-13 - ...json"},  // the suggested name: its last dot starts it
      {&json, &hinge, "hinge", "hinge.json"},
      {&json, &hinge, "hinge.", "hinge.json"},
      {&json, &hinge, "hinge..", "hinge..json"},
      {&json, &hinge, "Design v2.1", "Design v2.1.json"},  // a dot inside the name is no extension
      {&json, &hinge, "Hinge t=0.5 mm", "Hinge t=0.5 mm.json"},
      {&json, &hinge, "a.b.json", "a.b.json"},
      {&json, &hinge, "x.txt", "x.txt.json"},  // the Load dialog lists only its own type
      {&json, &hinge, "x.doc", "x.doc.json"},
      {&json, &hinge, "X.JSON", "X.JSON"},
      {&json, &hinge, "a.Json", "a.Json"},
      {&json, &hinge, ".json", ".json"},
      {&json, &hinge, "x.json.bak", "x.json.bak.json"},
      {&json, &hinge, "old.d/hinge", "old.d/hinge.json"},  // only the file's own name counts
      {&json, &hinge, "v1.0/x.json", "v1.0/x.json"},
      {&json, &hinge, "/tmp/a.b/...", "/tmp/a.b/...json"},
      {&json, &hinge, "", ""},  // folders are no file names
      {&json, &hinge, "dir/", "dir/"},
      {&json, &hinge, ".", "."},
      {&json, &hinge, "..", ".."},
      {&json, &hinge, "sub/..", "sub/.."},
      {&rtf, &document, "2026-12-13 - ...", "2026-12-13 - ...rtf"},
      {&rtf, &document, "design", "design.rtf"},
      {&rtf, &document, "design.", "design.rtf"},
      {&rtf, &document, "Report v2.1", "Report v2.1.rtf"},
      {&rtf, &document, "design.odt", "design.odt"},  // another of the dialog's types
      {&rtf, &document, "design.DOC", "design.DOC"},
      {&rtf, &document, "design.json", "design.json.rtf"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.type->withExtension(QString::fromUtf8(c.chosen), *c.offered), QString::fromUtf8(c.written))
        << c.chosen << " as " << c.type->Extension.toStdString();
  }
}

// Qt's own save dialog, opened on the suggested name in a folder of the test.
class RealSaveDialogTest : public RWfilesTest {
 protected:
  std::unique_ptr<FileDialogBackend::Dialog> openSaveDialog(const QList<FileType>& types) {
    FileDialogRequest request;
    request.mode = FileDialogRequest::Mode::Save;
    request.acceptCaption = QStringLiteral("Save");
    request.cancelCaption = QStringLiteral("Cancel");
    request.suggestedName = kSuggested;
    request.fileTypes = types;
    auto dialog = std::make_unique<FileDialogBackend::Dialog>(request);
    dialog->setDirectory(folder.path());
    dialog->show();
    QApplication::processEvents();
    return dialog;
  }
  static QLineEdit* nameField(QFileDialog& dialog) {
    return dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  }
  // The user picks a type in the dialog's list of types.
  static void chooseType(QFileDialog& dialog, const FileType& type) {
    auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    ASSERT_NE(types, nullptr);
    const int index = types->findText(type.nameFilter());
    ASSERT_GE(index, 0);
    types->setCurrentIndex(index);
    QApplication::processEvents();
  }
  static void pressReturn(QFileDialog& dialog) {
    QTest::keyClick(nameField(dialog), Qt::Key_Return);
    QApplication::processEvents();
  }
  // The file the dialog gave, or "(open)" while it is still open.
  static QString accepted(QFileDialog& dialog) {
    if (dialog.isVisible() || dialog.result() != QDialog::Accepted) return QStringLiteral("(open)");
    return dialog.selectedFiles().value(0);
  }

  const QString kSuggested = QStringLiteral("2026-12-13 - ...");
};

// Return on the suggested name gives a file of the selected type, of every
// type of both dialogs.
TEST_F(RealSaveDialogTest, ReturnOnTheSuggestedNameGivesTheSelectedTypesExtension) {
  const QList<FileType> documents = {MyFileTypes::ApplicationMsword(), MyFileTypes::OpenDocumentText(),
                                     MyFileTypes::Rtf()};
  const struct {
    QList<FileType> offered;
    FileType chosen;
    const char* written;
  } cases[] = {
      {{MyFileTypes::json()}, MyFileTypes::json(), "2026-12-13 - ...json"},
      {documents, MyFileTypes::ApplicationMsword(), "2026-12-13 - ...doc"},
      {documents, MyFileTypes::OpenDocumentText(), "2026-12-13 - ...odt"},
      {documents, MyFileTypes::Rtf(), "2026-12-13 - ...rtf"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.written);
    const auto dialog = openSaveDialog(c.offered);
    ASSERT_EQ(nameField(*dialog)->text(), kSuggested);
    chooseType(*dialog, c.chosen);
    pressReturn(*dialog);
    EXPECT_EQ(accepted(*dialog), path(QString::fromUtf8(c.written)));
  }
}

// The "..." of the suggested name is selected: typing replaces it, and the
// typed name gets the extension.
TEST_F(RealSaveDialogTest, TypingReplacesTheDotsOfTheSuggestedName) {
  const auto dialog = openSaveDialog({MyFileTypes::json()});
  QLineEdit* name = nameField(*dialog);
  ASSERT_NE(name, nullptr);
  ASSERT_TRUE(TestSupport::showActive(dialog.get()));
  EXPECT_TRUE(name->hasFocus());
  EXPECT_EQ(name->selectedText(), QStringLiteral("..."));
  QTest::keyClicks(name, QStringLiteral("Flexure A"));
  EXPECT_EQ(name->text(), QStringLiteral("2026-12-13 - Flexure A"));
  pressReturn(*dialog);
  EXPECT_EQ(accepted(*dialog), path(QStringLiteral("2026-12-13 - Flexure A.json")));
}

// A name that ends with the type's extension stays as typed; any other dot
// in it is part of the name; a typed folder is no file name.
TEST_F(RealSaveDialogTest, ANameWithTheTypesExtensionStaysAsTypedAnyOtherGetsIt) {
  ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("sub")));
  const struct {
    const char* typed;
    const char* written;
  } cases[] = {{"x.txt", "x.txt.json"},
               {"Design v2.1", "Design v2.1.json"},
               {"Hinge t=0.5 mm", "Hinge t=0.5 mm.json"},
               {"a.b.json", "a.b.json"},
               {"X.JSON", "X.JSON"},
               {"hinge.", "hinge.json"},
               {"sub/hinge", "sub/hinge.json"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    const auto dialog = openSaveDialog({MyFileTypes::json()});
    nameField(*dialog)->setText(QString::fromUtf8(c.typed));
    pressReturn(*dialog);
    EXPECT_EQ(accepted(*dialog), path(QString::fromUtf8(c.written)));
  }
}

// The question before a file is replaced is Qt's own, and asks about the
// file that will be written: the name with its extension.
TEST_F(RealSaveDialogTest, TheQuestionBeforeReplacingAFileNamesTheCompletedName) {
  const QString existing = path(QStringLiteral("2026-12-13 - ...json"));
  TestSupport::writeBytes(existing, "{}");
  TestSupport::writeBytes(path(kSuggested), "not the one written");
  const auto dialog = openSaveDialog({MyFileTypes::json()});
  for (const bool replace : {false, true}) {
    SCOPED_TRACE(replace ? "Yes" : "No");
    QString asked;
    TestSupport::whenModalShown<QMessageBox>([&](QMessageBox* box) {
      asked = box->text();
      box->button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
    });
    pressReturn(*dialog);
    EXPECT_TRUE(asked.startsWith(QStringLiteral("2026-12-13 - ...json already exists."))) << asked.toStdString();
    if (replace) {
      EXPECT_EQ(accepted(*dialog), existing);
    } else {
      EXPECT_TRUE(dialog->isVisible());
    }
  }
}

// A real dialog opens in the user's home folder, not in the working
// directory the program happened to be started in; once a file was chosen,
// the next one opens in that file's folder.
TEST_F(RWfilesTest, RealDialogsOpenAtHomeThenWhereTheLastFileWasChosen) {
  FileDialogRequest request;
  request.mode = FileDialogRequest::Mode::Save;
  request.suggestedName = QStringLiteral("2024-07-23 - ...");
  request.fileTypes = {MyFileTypes::json()};
  const auto startsIn = [&request] {
    QFileDialog dialog;
    FileDialogBackend::configure(dialog, request);
    return dialog.directory().absolutePath();
  };
  ASSERT_NE(QDir::currentPath(), QDir::homePath());
  EXPECT_EQ(startsIn(), QDir(QDir::homePath()).absolutePath());

  const QString target = path(QStringLiteral("chosen.json"));
  QTimer::singleShot(0, [&target] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    dialog->selectFile(target);
    QMetaObject::invokeMethod(dialog, "accept");
  });
  EXPECT_EQ(FileDialogBackend::showWithQFileDialog(request), std::optional<QString>(target));
  EXPECT_EQ(startsIn(), QDir(folder.path()).absolutePath());
}

TEST_F(RWfilesTest, OpenDialogReturnsTheChosenFilesText) {
  const QString text = QStringLiteral("{\"D1\": 7}\r\n\u00e9");
  writeBytes(path(QStringLiteral("saved.json")), text.toUtf8());
  chosen = path(QStringLiteral("saved.json"));
  EXPECT_EQ(files.OpenDialog(QStringLiteral("en")), text);
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0].mode, FileDialogRequest::Mode::Open);
  EXPECT_EQ(dialogs[0].title, QStringLiteral("Open a Saved Flexure Hinge"));
  EXPECT_EQ(dialogs[0].acceptCaption, QStringLiteral("Open"));
  EXPECT_EQ(dialogs[0].suggestedName, QStringLiteral("*.json"));
  EXPECT_EQ(dialogs[0].fileTypes, QList<FileType>{MyFileTypes::json()});
  chosen.reset();
  EXPECT_EQ(files.OpenDialog(QStringLiteral("en")), QString());
  EXPECT_TRUE(reports.empty());
  EXPECT_TRUE(boxes.empty());
}

TEST_F(RWfilesTest, ChosenFileWrite) {
  const QString target = path(QStringLiteral("report.rtf"));
  EXPECT_TRUE(files.SaveFile(QStringLiteral("{\\rtf1 x}"), std::optional<QFileInfo>(QFileInfo(target)), QString()));
  EXPECT_EQ(readBytes(target), QByteArray("{\\rtf1 x}"));
  // Without a file nothing is written and the user is told.
  EXPECT_FALSE(files.SaveFile(QStringLiteral("text"), std::nullopt, QStringLiteral("nl")));
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].message, QStringLiteral("Niets opgeslagen."));
  EXPECT_EQ(boxes[0].iconKind, 1);
  EXPECT_EQ(boxes[0].actionCaption, QStringLiteral("OK"));
  EXPECT_TRUE(reports.empty());
  // A chosen file that cannot be written, as a document or as a hinge file,
  // is told in the caller's language, not reported.
  boxes.clear();
  const QString refused = target + QStringLiteral("/sub.rtf");
  EXPECT_FALSE(files.SaveFile(QStringLiteral("x"), std::optional<QFileInfo>(QFileInfo(refused)), QStringLiteral("fr")));
  EXPECT_FALSE(files.SaveData(QByteArray("x"), QFileInfo(refused), QStringLiteral("es")));
  EXPECT_TRUE(reports.empty());
  ASSERT_EQ(boxes.size(), 2u);
  for (const MessageDialogRequest& box : boxes) {
    EXPECT_TRUE(box.message.contains(refused)) << box.message.toStdString();
    EXPECT_EQ(box.iconKind, 1);
  }
  EXPECT_TRUE(boxes[0].message.startsWith(QStringLiteral("Le fichier n")));
  EXPECT_TRUE(boxes[1].message.startsWith(QStringLiteral("No se pudo guardar")));
  // The button speaks the language of the message.
  EXPECT_EQ(boxes[0].actionCaption, QStringLiteral("OK"));
  EXPECT_EQ(boxes[1].actionCaption, QStringLiteral("Aceptar"));
  EXPECT_FALSE(QFileInfo::exists(refused));
  EXPECT_EQ(readBytes(target), QByteArray("{\\rtf1 x}"));
}

TEST_F(RWfilesTest, MoveFileOldMovesWhenTheSourceExists) {
  QTemporaryDir destination;
  writeBytes(path(QStringLiteral("old.csv")), "x");
  files.MoveFileOld(folder.path() + "/", destination.path() + "/", QStringLiteral("old.csv"));
  EXPECT_TRUE(QFileInfo::exists(destination.filePath(QStringLiteral("old.csv"))));
  EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("old.csv"))));
  files.MoveFileOld(folder.path() + "/", destination.path() + "/", QStringLiteral("absent.csv"));
  EXPECT_TRUE(reports.empty());
}

TEST(MyFileTypesTest, FourTypesInCreationOrder) {
  MyFileTypes::_Initialize();
  MyFileTypes::_Initialize();
  const QList<FileType>& all = MyFileTypes::pAllFileTypes();
  ASSERT_EQ(all.size(), 4);
  const QStringList names = {all[0].Name, all[1].Name, all[2].Name, all[3].Name};
  EXPECT_EQ(names, (QStringList{"application/rtf", "application/json", "application/msword", "application/odt"}));
  const QStringList extensions = {all[0].Extension, all[1].Extension, all[2].Extension, all[3].Extension};
  EXPECT_EQ(extensions, (QStringList{".rtf", ".json", ".doc", ".odt"}));
  EXPECT_EQ(MyFileTypes::json().Extension, QStringLiteral(".json"));
  EXPECT_TRUE(MyFileTypes::Rtf().MimeType.isEmpty());
}

}  // namespace

namespace {

// Only regular files are read: a pipe would block for good, a device might
// never end. Each reads as empty text and stays as it was.
TEST_F(RWfilesTest, OnlyRegularFilesAreRead) {
  const QString pipe = path(QStringLiteral("Orvalin.ini"));
  ASSERT_EQ(mkfifo(pipe.toLocal8Bit().constData(), 0600), 0);
  EXPECT_EQ(files.ReadFile(QStringLiteral("Orvalin.ini"), QString()), QString());
  EXPECT_EQ(boxes.size(), 1u);  // the caution of a file that cannot be read
  EXPECT_TRUE(QFileInfo(pipe).exists() && !QFileInfo(pipe).isFile());

  // A hinge file chosen in the open dialog: the same rule.
  chosen = pipe;
  EXPECT_EQ(files.OpenDialog(QStringLiteral("en")), QString());
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_TRUE(reports[0].contains(QStringLiteral("'RWfiles.OpenDialog' was caught.")));
  chosen = QStringLiteral("/dev/zero");
  EXPECT_EQ(files.OpenDialog(QStringLiteral("en")), QString());
  EXPECT_EQ(reports.size(), 2u);
  // The dialog that tells a cancel from a file it cannot read leaves the
  // telling to its caller: no error report.
  for (const QString& item : {pipe, QStringLiteral("/dev/zero"), folder.path()}) {
    chosen = item;
    bool unreadable = false;
    EXPECT_FALSE(files.OpenDialogText(QStringLiteral("en"), 1 << 20, &unreadable, nullptr, nullptr).has_value());
    EXPECT_TRUE(unreadable);
  }
  EXPECT_EQ(reports.size(), 2u);

  // A link to a regular file is read as that file.
  writeBytes(path(QStringLiteral("real.csv")), "a,b");
  ASSERT_TRUE(QFile::link(path(QStringLiteral("real.csv")), path(QStringLiteral("MatList.csv"))));
  EXPECT_EQ(files.ReadFile(QStringLiteral("MatList.csv"), QString()), QStringLiteral("a,b"));
  EXPECT_EQ(reports.size(), 2u);
}

// The open dialog for hinge files says which item it could not read and
// why: the system's reason, or its own (no regular file, a link to nothing,
// too large) in the caller's language. A cancel names nothing; a file it read has no reason.
TEST_F(RWfilesTest, AnItemTheOpenDialogCannotReadComesWithItsPathAndReason) {
  const QString pipe = path(QStringLiteral("pipe.json"));
  ASSERT_EQ(mkfifo(pipe.toLocal8Bit().constData(), 0600), 0);
  writeBytes(path(QStringLiteral("large.json")), QByteArray(3000, ' '));
  writeBytes(path(QStringLiteral("locked.json")), "{}");
  ASSERT_TRUE(QFile::setPermissions(path(QStringLiteral("locked.json")), QFileDevice::WriteOwner));
  // Root reads a file without read permission all the same.
  const bool lockedIsReadable = QFile(path(QStringLiteral("locked.json"))).open(QIODevice::ReadOnly);
  writeBytes(path(QStringLiteral("good.json")), "{\"D1\": 7}");
  ASSERT_TRUE(QFile::link(path(QStringLiteral("gone.json")), path(QStringLiteral("link.json"))));
  const QString de = QStringLiteral("de");
  const struct {
    std::optional<QString> item;
    qint64 maxBytes;
    bool unreadable;
    QString reason;
  } cases[] = {
      {std::nullopt, 1 << 20, false, QString()},
      {pipe, 1 << 20, true, RWfiles::kNotARegularFile(de)},
      {QStringLiteral("/dev/zero"), 1 << 20, true, RWfiles::kNotARegularFile(de)},
      {folder.path(), 1 << 20, true, RWfiles::kNotARegularFile(de)},
      {path(QStringLiteral("link.json")), 1 << 20, true, RWfiles::kLinkToNothing(de)},
      {path(QStringLiteral("large.json")), 1 << 20, false, QString()},
      {path(QStringLiteral("large.json")), 2048, true, RWfiles::kTooLargeForAHingeFile(de).arg("2 kB")},
      {path(QStringLiteral("large.json")), 2 << 20, false, QString()},
      {path(QStringLiteral("locked.json")), 1 << 20, !lockedIsReadable,
       lockedIsReadable ? QString() : QStringLiteral("Permission denied")},
      {path(QStringLiteral("good.json")), 1 << 20, false, QString()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item.value_or(QStringLiteral("cancelled")).toStdString() + " " + std::to_string(c.maxBytes));
    chosen = c.item;
    bool unreadable = !c.unreadable;
    QString chosenPath = QStringLiteral("stale");
    QString reason = QStringLiteral("stale");
    const std::optional<QString> text = files.OpenDialogText(de, c.maxBytes, &unreadable, &chosenPath, &reason);
    EXPECT_EQ(text.has_value(), c.item.has_value() && !c.unreadable);
    EXPECT_EQ(unreadable, c.unreadable);
    EXPECT_EQ(chosenPath, c.item ? QDir::toNativeSeparators(*c.item) : QString());
    EXPECT_EQ(reason, c.reason);
  }
  EXPECT_NE(RWfiles::kTooLargeForAHingeFile(de), RWfiles::kTooLargeForAHingeFile(QStringLiteral("en")));
  EXPECT_TRUE(reports.empty());
  EXPECT_TRUE(boxes.empty());
}

// The size a refused file exceeds reads in the units of the language.
TEST_F(RWfilesTest, TheSizeLimitReadsInTheUnitsOfTheLanguage) {
  writeBytes(path(QStringLiteral("large.json")), QByteArray(3 << 20, ' '));
  chosen = path(QStringLiteral("large.json"));
  const struct {
    const char* language;
    qint64 maxBytes;
    const char* size;
  } cases[] = {
      {"en", 1 << 20, "1 MB"}, {"en", 2048, "2 kB"},    {"fr", 1 << 20, "1 Mo"},
      {"fr", 2048, "2 ko"},    {"fr", 2 << 20, "2 Mo"}, {"de", 1 << 20, "1 MB"},
      {"nl", 2048, "2 kB"},    {"es", 1 << 20, "1 MB"}, {"fr", 1500, "2 ko"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.maxBytes));
    const QString lang = QString::fromLatin1(c.language);
    bool unreadable = false;
    QString reason;
    EXPECT_FALSE(files.OpenDialogText(lang, c.maxBytes, &unreadable, nullptr, &reason).has_value());
    EXPECT_TRUE(unreadable);
    EXPECT_EQ(reason, RWfiles::kTooLargeForAHingeFile(lang).arg(QString::fromLatin1(c.size)));
  }
  EXPECT_TRUE(reports.empty());
  EXPECT_TRUE(boxes.empty());
}

}  // namespace
