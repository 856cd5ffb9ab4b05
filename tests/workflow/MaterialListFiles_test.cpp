// Material list files as a user or another program may leave them: the main
// window shows what it can read, reports what it cannot, and writes the file
// back (cleaned and completed) only when it read every line.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QPushButton>
#include <QStringEncoder>
#include <algorithm>
#include <ostream>
#include <random>

#include "LifecycleFixture.h"
#include "TestSupport.h"
#include "core/RWfiles.h"
#include "editor/EditMaterial.h"
#include "editor/MaterialTextField.h"
#include "materials/MaterialList.h"
#include "widgets/MyDesktopListBox.h"
#include "widgets/NumTextField.h"

namespace lifecycle {
namespace {

QByteArray utf16(const QString& text, bool littleEndian) {
  QStringEncoder encoder(littleEndian ? QStringEncoder::Utf16LE : QStringEncoder::Utf16BE);
  return encoder.encode(text);
}

QByteArray randomBytes(qsizetype size) {
  std::mt19937 generator(20261212);
  QByteArray bytes(size, '\0');
  for (char& b : bytes) b = char(generator() & 0xFF);
  return bytes;
}

const QString kZeros(400, QLatin1Char('0'));

// The built-in list as the main window shows it (metric, 4 columns).
QStringList builtInRows() {
  QStringList rows;
  const QStringList lines = MaterialList::SplitLines(MaterialList::DefaultList());
  for (qsizetype i = 1; i < lines.size(); ++i) rows << MaterialList::SplitFields(lines[i]).mid(0, 4).join('\t');
  return rows;
}

struct PlantedList {
  const char* name;
  QByteArray file;
  QStringList rows;        // the rows shown (4 columns, metric), cells joined by tabs; empty: not checked
  const char* skipped;     // the end of the report of skipped lines, "" when none
  QByteArray writtenBack;  // the file afterwards; empty: left as it was planted
};

void PrintTo(const PlantedList& c, std::ostream* os) { *os << c.name; }

const PlantedList kPlantedLists[] = {
    // A UTF-8 line and a Latin-1 line in one file: both keep their letters,
    // also in the completed list written back (as UTF-8).
    {"MixedEncodings",
     "Name,Code\nM\xC3\xBCller \xE2\x82\xAC UTF8,X,70,200,10000,29000\nGr\xFC\xDF"
     "e Latin1,Y,80,300",
     {QStringLiteral("Müller € UTF8\tX\t70\t200"), QStringLiteral("Grüße Latin1\tY\t80\t300")},
     "",
     "Name,Code\nM\xC3\xBCller \xE2\x82\xAC UTF8,X,70,200,10000,29000\nGr\xC3\xBC\xC3\x9F"
     "e Latin1,Y,80,300,11603,43511"},
    // UTF-16 with its byte-order mark: read as such; complete, so untouched.
    {"Utf16LittleEndian",
     "\xFF\xFE" + utf16(QStringLiteral("Name,Code\nGrüße,Y,80,300,11603,43511"), true),
     {QStringLiteral("Grüße\tY\t80\t300")},
     "",
     ""},
    // Completed and written back as UTF-16 again, with its mark.
    {"Utf16BigEndianCompleted",
     "\xFE\xFF" + utf16(QStringLiteral("Name,Code\nGrüße,Y,80,300"), false),
     {QStringLiteral("Grüße\tY\t80\t300")},
     "",
     "\xFE\xFF" + utf16(QStringLiteral("Name,Code\nGrüße,Y,80,300,11603,43511"), false)},
    {"Utf16LittleEndianCrLfCompleted",
     "\xFF\xFE" + utf16(QStringLiteral("Name,Code\r\nGrüße – X,Y,80,300\r\n"), true),
     {QStringLiteral("Grüße – X\tY\t80\t300")},
     "",
     "\xFF\xFE" + utf16(QStringLiteral("Name,Code\r\nGrüße – X,Y,80,300,11603,43511"), true)},
    // A spreadsheet's "CSV UTF-8" starts with the byte-order mark, by which
    // the spreadsheet knows it is UTF-8: the completed list keeps it.
    {"Utf8MarkKept",
     "\xEF\xBB\xBFName,Code\nSteel,S235,210,235\n",
     {QStringLiteral("Steel\tS235\t210\t235")},
     "",
     "\xEF\xBB\xBFName,Code\nSteel,S235,210,235,30457,34083"},
    {"Utf8MarkAndCrLfKept",
     "\xEF\xBB\xBFName,Code\r\nAl \xE2\x80\x93 X,X,70,200\r\n",
     {QStringLiteral("Al – X\tX\t70\t200")},
     "",
     "\xEF\xBB\xBFName,Code\r\nAl \xE2\x80\x93 X,X,70,200,10152,29007"},
    // A spreadsheet writes every row out to its widest one with empty cells
    // (Windows-1252, CRLF): the empty ksi and psi are computed, a given one
    // is kept, the empty cells after the sixth go and a note after them
    // stays; the list is written back in its own encoding and line ends.
    {"SpreadsheetPaddedRows",
     "Name,Code,E [GPa],S [MPa],E [ksi],S [psi],Note\r\nStahl,S235,210,235,,,\r\nAl \x96 X,X,70,193,10200,,\r\n"
     "Cu,C,1,2,,,lot 7\r\n",
     {QStringLiteral("Stahl\tS235\t210\t235"), QStringLiteral("Al – X\tX\t70\t193"), QStringLiteral("Cu\tC\t1\t2")},
     "",
     "Name,Code,E [GPa],S [MPa],E [ksi],S [psi],Note\r\nStahl,S235,210,235,30457,34083\r\nAl \x96 X,X,70,193,10200,27992"
     "\r\nCu,C,1,2,145,290,lot 7"},
    // A negative modulus is no material: the line is skipped and reported,
    // and the file stays as it is.
    {"NegativeValue",
     "H\nSteel,S235,210,235,30457,34083\nNeg,N1,-5,-7\n",
     {QStringLiteral("Steel\tS235\t210\t235")},
     "MatList.csv: 3",
     ""},
    // A spreadsheet that writes comma separators quotes a decimal comma; the
    // quoted value splits into two fields that are no numbers. The line was
    // read as 0 GPa and 9 MPa; it is skipped and reported, and the untidy
    // file with the short line that would be completed stays as it is.
    {"QuotedDecimalComma",
     "Name,Code\r\nAluminium,6061-T6,\"68,9\",255,10000,37000\r\nSteel,S235,210,235\r\n",
     {QStringLiteral("Steel\tS235\t210\t235")},
     "MatList.csv: 2",
     ""},
    // Units after the numbers, a four-field line that would otherwise be
    // completed from the leading digits.
    {"ValuesWithUnits",
     "H\nSteel,S235,210 GPa,235 MPa\nAl,X,70,193,10200,28000",
     {QStringLiteral("Al\tX\t70\t193")},
     "MatList.csv: 2",
     ""},
    // One unreadable line: the rest is shown (the short line completed for
    // the display), but the untidy file is neither cleaned nor completed.
    {"OneShortLine",
     "H\r\nSteel,S235,210,235\r\nBroken\r\n\r\nAl,X,70,193,10200,28000\r\n",
     {QStringLiteral("Steel\tS235\t210\t235"), QStringLiteral("Al\tX\t70\t193")},
     "MatList.csv: 3",
     ""},
    // Windows-1252, as a Windows spreadsheet saves it, with CRLF: read whole,
    // so it is tidied and completed, its punctuation kept, and written back
    // in Windows-1252 with CRLF, as the spreadsheet reads it.
    {"Windows1252",
     "Name,Code\r\nAl \x96 6061\x92s \x80 \x99,X,70,200,10000,29000\r\nSteel,S235,210,235\r\n",
     {QStringLiteral("Al – 6061’s € ™\tX\t70\t200"), QStringLiteral("Steel\tS235\t210\t235")},
     "",
     "Name,Code\r\nAl \x96 6061\x92s \x80 \x99,X,70,200,10000,29000\r\nSteel,S235,210,235,30457,34083"},
    // Complete, only the last line end tidied away: the same bytes but that.
    {"Windows1252CompleteWithLastLineEnd",
     "Name,Code\r\nAl \x96 6061,X,70,200,10000,29000\r\nGr\xFC\xDF"
     "e,Y,80,300,11603,43511\r\n",
     {QStringLiteral("Al – 6061\tX\t70\t200"), QStringLiteral("Grüße\tY\t80\t300")},
     "",
     "Name,Code\r\nAl \x96 6061,X,70,200,10000,29000\r\nGr\xFC\xDF"
     "e,Y,80,300,11603,43511"},
    // An old Macintosh spreadsheet ends its lines with CR alone.
    {"Windows1252MacLineEnds",
     "Name,Code\rAl \x96 6061,X,70,200\r",
     {QStringLiteral("Al – 6061\tX\t70\t200")},
     "",
     "Name,Code\rAl \x96 6061,X,70,200,10152,29007"},
    // Line ends of two kinds: the one most lines have is kept for all.
    {"MixedLineEndsTakeTheMostCommon",
     "Name,Code\r\nSteel,S235,210,235\r\nAl,X,70,200,10152,29007\nCu,C,1,2\r\n",
     {QStringLiteral("Steel\tS235\t210\t235"), QStringLiteral("Al\tX\t70\t200"), QStringLiteral("Cu\tC\t1\t2")},
     "",
     "Name,Code\r\nSteel,S235,210,235,30457,34083\r\nAl,X,70,200,10152,29007\r\nCu,C,1,2,145,290"},
    // A byte Windows-1252 does not define: that line cannot be read, so the
    // untidy file stays as it is.
    {"Windows1252UndefinedByte",
     "Name,Code\r\nAl \x96 X\x81,X,70,200,10000,29000\r\nSteel,S235,210,235\r\nCu\x9D,C,1,2\r\n",
     {QStringLiteral("Steel\tS235\t210\t235")},
     "MatList.csv: 2, 4",
     ""},
    // The header line is never read as data, but a byte Windows-1252 does not
    // define there means the file was not read as it is either: the untidy
    // file is shown and stays as it is.
    {"Windows1252UndefinedByteInHeader",
     "Name,Code \x81\r\nSteel,S235,210,235\r\nAl,X,70,193,10200,28000\r\n",
     {QStringLiteral("Steel\tS235\t210\t235"), QStringLiteral("Al\tX\t70\t193")},
     "",
     ""},
    // The report names the file's own line numbers, empty lines counted.
    {"LineNumbersOfTheFile",
     "H\n\nSteel,S235,210,235,30457,34083\n\nBroken\r\n\r\n\rAl,X\n",
     {QStringLiteral("Steel\tS235\t210\t235")},
     "MatList.csv: 5, 8",
     ""},
    // Blank lines alone hold no list: the built-in one, nothing written.
    {"OnlyLineEnds", "\n\n\r\n", builtInRows(), "", ""},
    {"Utf8MarkAndLineEnd", "\xEF\xBB\xBF\r\n", builtInRows(), "", ""},
    {"TwoUtf8MarksAndLineEnd", "\xEF\xBB\xBF\xEF\xBB\xBF\r\n", builtInRows(), "", ""},
    {"Utf16MarkAndLineEnd", QByteArray("\xFF\xFE\r\0\n\0", 6), builtInRows(), "", ""},
    {"BlankLines", " \r\n\t\r\n  ", builtInRows(), "", ""},
    // No material list at all.
    {"RandomBytes", randomBytes(64 * 1024), {}, "", ""},
    {"Utf16WithoutMark", utf16(QStringLiteral("Name,Code\nSteel,S235,210,235\nAl,X,70,193\n"), true), {}, "", ""},
    // Values that are no finite number, or whose ksi and psi would not fit.
    {"HugeValues",
     "H\nHuge,C,1e400,1e400\nBig,C,1e17,1e30\nSteel,S235,210,235\nInf,C,210,235,1e999,1",
     {QStringLiteral("Steel\tS235\t210\t235")},
     "MatList.csv: 2, 3, 5",
     ""},
    // A tiny value is 0, not an overflow.
    {"TinyValue",
     "H\nTiny,C,0." + kZeros.toLatin1() + "1,235",
     {QStringLiteral("Tiny\tC\t0\t235")},
     "",
     "H\nTiny,C,0." + kZeros.toLatin1() + "1,235,0,34083"},
};

class PlantedListTest : public LifecycleTest, public ::testing::WithParamInterface<PlantedList> {
 protected:
  QString listPath() const { return settingsFolder() + QStringLiteral("/MatList.csv"); }
};

TEST_P(PlantedListTest, ShowsWhatCanBeReadAndKeepsTheFileUnlessReadWhole) {
  const PlantedList& c = GetParam();
  writeIni(storedSettings());
  TestSupport::writeBytes(listPath(), c.file);
  LifeWindow& w = open();

  if (!c.rows.isEmpty()) {
    QStringList shown;
    for (int r = 0; r < w.lstMat->RowCount(); ++r) {
      QStringList cells;
      for (int col = 0; col < 4; ++col) cells << w.lstMat->CellText(r, col);
      shown << cells.join('\t');
    }
    EXPECT_EQ(shown, c.rows);
  }
  const QString skipped = QString::fromLatin1(c.skipped);
  const bool unreadable = c.rows.isEmpty() || !skipped.isEmpty();
  ASSERT_EQ(messages.size(), unreadable ? 1u : 0u);
  if (unreadable) {
    EXPECT_TRUE(messages[0].startsWith(MyBaseWindow::kMatLinesSkipped("en"))) << messages[0].toStdString();
    if (!skipped.isEmpty()) {
      EXPECT_TRUE(messages[0].endsWith(skipped)) << messages[0].toStdString();
      // The file by its whole path, as every message about a file names it.
      EXPECT_TRUE(messages[0].contains(QLatin1Char('\r') + QDir::toNativeSeparators(listPath()) + QStringLiteral(": ")))
          << messages[0].toStdString();
    }
  }
  const QByteArray expected = c.writtenBack.isEmpty() ? c.file : c.writtenBack;
  EXPECT_EQ(TestSupport::readBytes(listPath()), expected);

  // A unit switch fills the list again; a close and a new start read it again.
  w.menuItem(QStringLiteral("SettingsImperial"))->trigger();
  EXPECT_FALSE(w.metric());
  window->close();
  restart();
  EXPECT_EQ(TestSupport::readBytes(listPath()), expected);
  EXPECT_TRUE(errorReports.empty()) << errorReports.front().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Files, PlantedListTest, ::testing::ValuesIn(kPlantedLists),
                         [](const auto& info) { return std::string(info.param.name); });

class UnreadableLinesAndTheEditor : public LifecycleTest {
 protected:
  void TearDown() override {
    EditMaterial::setDriverForTesting({});
    LifecycleTest::TearDown();
  }
  QString listPath() const { return settingsFolder() + QStringLiteral("/MatList.csv"); }
  qsizetype skipReports() const {
    return std::count_if(messages.begin(), messages.end(), [](const QString& m) {
      return m.startsWith(MyBaseWindow::kMatLinesSkipped(QStringLiteral("en")));
    });
  }
  // The Material button with the editor applying an added material; every
  // question is answered "Yes".
  void addAndApply(LifeWindow& w, const QString& name) {
    MessageDialogBackend::setForTesting([this](const MessageDialogRequest& request) {
      messages.push_back(request.message);
      return MessageDialogAnswer::ActionButton;
    });
    EditMaterial::setDriverForTesting([&](EditMaterial& e) {
      addInEditor(e, name, "C", "70", "200", "10153", "29008");
      e.cmdApply->click();
    });
    w.cmdMaterial->click();
  }
};

TEST_F(UnreadableLinesAndTheEditor, AreReportedOnceAlsoWhenApplyMovedThem) {
  writeIni(storedSettings());
  TestSupport::writeBytes(listPath(), "H\nSteel,S235,210,235,30457,34083\nBroken\n\nCu\x81,C,1,2\n");
  LifeWindow& w = open();
  ASSERT_EQ(skipReports(), 1);
  EXPECT_TRUE(messages.back().endsWith(QStringLiteral("MatList.csv: 3, 5"))) << messages.back().toStdString();

  // Apply writes the list under its own header, the unreadable lines kept
  // after the materials: they are the same lines, already reported.
  addAndApply(w, QStringLiteral("Brass"));
  EXPECT_EQ(w.lstMat->RowCount(), 2);
  const QByteArray applied = TestSupport::readBytes(listPath());
  ASSERT_TRUE(applied.contains("\nBroken\n")) << applied.toStdString();
  EXPECT_EQ(skipReports(), 1);

  // A line the user has not been told about yet is reported.
  TestSupport::writeBytes(listPath(), applied + "\nAlso broken");
  w.reloadMaterials();
  EXPECT_EQ(skipReports(), 2);
  EXPECT_TRUE(messages.back().endsWith(QStringLiteral(": 4, 5, 6"))) << messages.back().toStdString();
  EXPECT_TRUE(errorReports.empty()) << errorReports.front().toStdString();
}

// A list with lines the program cannot read, and the file after an Apply in
// the editor that added Brass: the header and the materials in UTF-8, then
// each unreadable line with the bytes it had in the file.
struct KeptLinesCase {
  const char* name;
  QByteArray file;
  QByteArray materials;  // the lines Apply writes after its header, the added Brass among them
  QByteArray kept;       // the unreadable lines after them, each after a line feed
};

void PrintTo(const KeptLinesCase& c, std::ostream* os) { *os << c.name; }

const QByteArray kBrass = "Brass,C,70,200,10153,29008";

const KeptLinesCase kKeptLinesCases[] = {
    // A byte Windows-1252 does not define: kept as the one byte, not as the
    // two bytes of the control character it is read as.
    {"UndefinedByte", "H\nSteel,S235,210,235,30457,34083\nBad\x81,B,1,2,145,290\n",
     kBrass + "\nSteel,S235,210,235,30457,34083", "\nBad\x81,B,1,2,145,290"},
    // A Windows spreadsheet's list: the materials Apply writes become UTF-8,
    // the lines it could not read stay in Windows-1252.
    {"Windows1252",
     "Name,Code\r\nGr\xFC\xDF"
     "e,Y,80,300,11603,43511\r\nM\xFCller \x96 X,X,abc,1\r\nCu\x9D,C,1,2\r\n",
     kBrass + "\nGr\xC3\xBC\xC3\x9F"
              "e,Y,80,300,11603,43511",
     "\nM\xFCller \x96 X,X,abc,1\nCu\x9D,C,1,2"},
    // UTF-8 and Windows-1252 lines in one file, ended by CR alone, with the
    // file's own mark: the mark and the line ends are Apply's to choose, each
    // kept line keeps its bytes, a U+FEFF at its start included.
    {"MixedEncodingsEndedByCr",
     "\xEF\xBB\xBFH\rM\xC3\xBCller,X,70,200,10152,29007\r\xEF\xBB\xBF"
     "Broken\rGr\xFC\xDF"
     "e,Y\r\xC3\xA9t\xC3\xA9,Z,1 GPa,2\r",
     kBrass + "\nM\xC3\xBCller,X,70,200,10152,29007",
     "\n\xEF\xBB\xBF"
     "Broken\nGr\xFC\xDF"
     "e,Y\n\xC3\xA9t\xC3\xA9,Z,1 GPa,2"},
    // UTF-16 cannot stand beside UTF-8 lines in one file: the line keeps its
    // characters, in the UTF-8 that Apply writes.
    {"Utf16",
     "\xFF\xFE" +
         utf16(QString::fromUtf16(u"H\r\nSteel,S235,210,235,30457,34083\r\nBad\u0081 \u00FC,B,1,2,145,290\r\n"), true),
     kBrass + "\nSteel,S235,210,235,30457,34083", "\nBad\xC2\x81 \xC3\xBC,B,1,2,145,290"},
};

class KeptLinesTest : public UnreadableLinesAndTheEditor, public ::testing::WithParamInterface<KeptLinesCase> {};

TEST_P(KeptLinesTest, ApplyWritesTheLinesItCouldNotReadByteForByte) {
  const KeptLinesCase& c = GetParam();
  const QByteArray header = EditMaterial::kFirstMaterialLine(QStringLiteral("en")).toUtf8();
  writeIni(storedSettings());
  TestSupport::writeBytes(listPath(), c.file);
  LifeWindow& w = open();
  ASSERT_EQ(skipReports(), 1);
  const int rows = w.lstMat->RowCount();

  addAndApply(w, QStringLiteral("Brass"));
  EXPECT_EQ(TestSupport::readBytes(listPath()), header + "\n" + c.materials + c.kept);
  // Read again, the kept lines are the same lines: nothing new to report.
  EXPECT_EQ(w.lstMat->RowCount(), rows + 1);
  EXPECT_EQ(skipReports(), 1);

  // A second Apply keeps them as they are once more.
  addAndApply(w, QStringLiteral("Zinc"));
  EXPECT_EQ(TestSupport::readBytes(listPath()), header + "\n" + c.materials + "\nZinc,C,70,200,10153,29008" + c.kept);
  EXPECT_EQ(skipReports(), 1);
  EXPECT_TRUE(errorReports.empty()) << errorReports.front().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Files, KeptLinesTest, ::testing::ValuesIn(kKeptLinesCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A list file that is there but cannot be read (a pipe here; for a user also
// a file without read permission) is told once, by name and reason, and the
// built-in list is shown; an Apply in the editor must not put the built-in
// list in its place, because what the file holds was never read.
TEST_F(UnreadableLinesAndTheEditor, AListFileThatCannotBeReadIsNeverReplaced) {
  writeIni(storedSettings());
  ASSERT_EQ(mkfifo(listPath().toLocal8Bit().constData(), 0600), 0);
  const QString told = RWfiles::kCouldNotRead(QStringLiteral("en"))
                           .arg(QDir::toNativeSeparators(listPath()), QStringLiteral("It is not a regular file."));
  LifeWindow& w = open();
  EXPECT_EQ(std::count(messages.begin(), messages.end(), told), 1);
  EXPECT_EQ(w.lstMat->RowCount(), MaterialList::SplitLines(MaterialList::DefaultList()).size() - 1);

  addAndApply(w, QStringLiteral("Brass"));
  EXPECT_EQ(std::count(messages.begin(), messages.end(), told), 1);
  EXPECT_EQ(std::count(messages.begin(), messages.end(),
                       RWfiles::kNotReplaced(QStringLiteral("en")).arg(QDir::toNativeSeparators(listPath()))),
            1);
  const QFileInfo after(listPath());
  EXPECT_TRUE(after.exists() && !after.isFile() && !after.isDir());  // still the pipe
  w.close();
  EXPECT_TRUE(QFileInfo(listPath()).exists() && !QFileInfo(listPath()).isFile());
  EXPECT_TRUE(errorReports.empty()) << errorReports.front().toStdString();
}

}  // namespace
}  // namespace lifecycle
