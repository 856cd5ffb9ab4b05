// Material lists as spreadsheets and other programs write them, through the
// store alone: the file read as the program reads it, one fill (clean-up,
// completion) and its write-back, byte for byte.

#include "core/MaterialListStore.h"

#include <gtest/gtest.h>

#include <QStringEncoder>
#include <QTemporaryDir>
#include <ostream>
#include <utility>
#include <vector>

#include "TestSupport.h"
#include "core/MessageDialogBackend.h"
#include "core/RWfiles.h"
#include "platform/SystemLog.h"

namespace {

using TestSupport::readBytes;
using TestSupport::writeBytes;

QByteArray utf16(const QString& text, bool littleEndian) {
  QStringEncoder encoder(littleEndian ? QStringEncoder::Utf16LE : QStringEncoder::Utf16BE);
  return encoder.encode(text);
}

// QString::fromUtf16 would take a leading U+FEFF for a byte-order mark.
QString withFeff(const char16_t* text) { return QStringView(text).toString(); }

struct ListFile {
  const char* name;
  QByteArray file;
  QStringList lines;         // the store's lines after the fill, the header first
  std::vector<int> skipped;  // the file's numbers of the lines that cannot be read
  QByteArray writtenBack;    // the file afterwards; empty: left as it was
};

void PrintTo(const ListFile& c, std::ostream* os) { *os << c.name; }

const ListFile kListFiles[] = {
    // ---- rows padded with empty cells ----
    // A spreadsheet writes every row out to its widest one with empty
    // cells: the empty ksi and psi are missing and computed, the empty
    // cells after the sixth go. A complete row keeps its padding.
    {"PaddedRows",
     "Name,Code,E,S,Eksi,Spsi,\nStahl,S235,210,235,,,\nAl,X,70,193,10200,28000,\n",
     {"Name,Code,E,S,Eksi,Spsi,", "Stahl,S235,210,235,30457,34083", "Al,X,70,193,10200,28000,"},
     {},
     "Name,Code,E,S,Eksi,Spsi,\nStahl,S235,210,235,30457,34083\nAl,X,70,193,10200,28000,"},
    // As a Windows spreadsheet saves it: Windows-1252 and CRLF, both kept.
    {"PaddedRowsWindows1252",
     "Name,Code,,,,\r\nM\xFCller Stahl,S235,210,235,,\r\nAl \x96 X,X,70,193,,,,\r\n",
     {"Name,Code,,,,", QStringLiteral("Müller Stahl,S235,210,235,30457,34083"),
      QStringLiteral("Al – X,X,70,193,10152,27992")},
     {},
     "Name,Code,,,,\r\nM\xFCller Stahl,S235,210,235,30457,34083\r\nAl \x96 X,X,70,193,10152,27992"},
    // ksi given, psi empty: the psi computed from the MPa value, ksi kept.
    {"KsiGivenPsiEmpty",
     "H\nStahl,S235,210,235,30460,\nCu,C,1,2,145,,,",
     {"H", "Stahl,S235,210,235,30460,34083", "Cu,C,1,2,145,290"},
     {},
     "H\nStahl,S235,210,235,30460,34083\nCu,C,1,2,145,290"},
    // psi given, ksi empty: the other way round.
    {"PsiGivenKsiEmpty",
     "H\nStahl,S235,210,235,,34100",
     {"H", "Stahl,S235,210,235,30457,34100"},
     {},
     "H\nStahl,S235,210,235,30457,34100"},
    // A field after the sixth that holds something stays where it was.
    {"NoteAfterThePadding",
     "H\nStahl,S235,210,235,,,Lieferant A,,",
     {"H", "Stahl,S235,210,235,30457,34083,Lieferant A"},
     {},
     "H\nStahl,S235,210,235,30457,34083,Lieferant A"},
    // An empty cell among the first four is no value: that line is skipped,
    // and the list, not read whole, keeps its bytes.
    {"EmptyAmongTheFirstFour",
     "H\nStahl,S235,,235,,,\nAl,X,70,,,,\nCu,C,1,2,,,\n",
     {"H", "Stahl,S235,,235,,,", "Al,X,70,,,,", "Cu,C,1,2,145,290"},
     {2, 3},
     ""},
    {"EmptyRow", "H\nCu,C,1,2,,,\n,,,,,,\n", {"H", "Cu,C,1,2,145,290", ",,,,,,"}, {3}, ""},

    // ---- lines ended by CR alone ----
    // A UTF-8 line and a Windows-1252 line, each read as what it is; the
    // completed list keeps both letters (in UTF-8) and its CR line ends.
    {"MixedEncodingsEndedByCr",
     "H\rM\xC3\xBCller,X,70,200\rGr\xFC\xDF"
     "e,Y,80,300,11603,43511",
     {"H", QStringLiteral("Müller,X,70,200,10152,29007"), QStringLiteral("Grüße,Y,80,300,11603,43511")},
     {},
     "H\rM\xC3\xBCller,X,70,200,10152,29007\rGr\xC3\xBC\xC3\x9F"
     "e,Y,80,300,11603,43511"},
    {"MixedEncodingsMixedLineEnds",
     "H\r\nM\xC3\xBCller,X,70,200\rGr\xFC,Y,80,300,11603,43511\r\nA\xC3\xA9,Z,1,2,145,290\n",
     {"H", QStringLiteral("Müller,X,70,200,10152,29007"), QStringLiteral("Grü,Y,80,300,11603,43511"),
      QStringLiteral("Aé,Z,1,2,145,290")},
     {},
     "H\r\nM\xC3\xBCller,X,70,200,10152,29007\r\nGr\xC3\xBC,Y,80,300,11603,43511\r\nA\xC3\xA9,Z,1,2,145,290"},
    // Windows-1252 alone, ended by CR: written back in it.
    {"Windows1252EndedByCr",
     "H\rGr\xFC\xDF"
     "e \x96 X,Y,80,300\r",
     {"H", QStringLiteral("Grüße – X,Y,80,300,11603,43511")},
     {},
     "H\rGr\xFC\xDF"
     "e \x96 X,Y,80,300,11603,43511"},

    // ---- U+FEFF inside the list ----
    // Only the file's own first mark is a byte-order mark; any other U+FEFF
    // is part of the text (of a name here) and stays in the file.
    {"FeffAfterLf",
     "H\n\xEF\xBB\xBFStahl,S235,210,235",
     {"H", withFeff(u"\uFEFFStahl,S235,210,235,30457,34083")},
     {},
     "H\n\xEF\xBB\xBFStahl,S235,210,235,30457,34083"},
    {"FeffAfterCr",
     "H\r\xEF\xBB\xBFStahl,S235,210,235\r",
     {"H", withFeff(u"\uFEFFStahl,S235,210,235,30457,34083")},
     {},
     "H\r\xEF\xBB\xBFStahl,S235,210,235,30457,34083"},
    {"FeffAfterTheFilesMarkAndCrLf",
     "\xEF\xBB\xBFH\r\n\xEF\xBB\xBFStahl,S235,210,235\r\n",
     {"H", withFeff(u"\uFEFFStahl,S235,210,235,30457,34083")},
     {},
     "\xEF\xBB\xBFH\r\n\xEF\xBB\xBFStahl,S235,210,235,30457,34083"},
    {"SecondUtf8Mark",
     "\xEF\xBB\xBF\xEF\xBB\xBFName,Code\nStahl,S235,210,235",
     {withFeff(u"\uFEFFName,Code"), "Stahl,S235,210,235,30457,34083"},
     {},
     "\xEF\xBB\xBF\xEF\xBB\xBFName,Code\nStahl,S235,210,235,30457,34083"},
    {"SecondUtf16Mark",
     "\xFF\xFE" + utf16(withFeff(u"\uFEFFH\n\uFEFFStahl,S235,210,235"), true),
     {withFeff(u"\uFEFFH"), withFeff(u"\uFEFFStahl,S235,210,235,30457,34083")},
     {},
     "\xFF\xFE" + utf16(withFeff(u"\uFEFFH\n\uFEFFStahl,S235,210,235,30457,34083"), true)},
    // A U+FEFF alone on its line (a second mark, say) is an empty line.
    {"FeffAlone",
     "\xEF\xBB\xBF\xEF\xBB\xBF\nH\n\xEF\xBB\xBF\nStahl,S235,210,235",
     {"H", "Stahl,S235,210,235,30457,34083"},
     {},
     "\xEF\xBB\xBFH\nStahl,S235,210,235,30457,34083"},
    // Beside a Windows-1252 line: UTF-8 holds both.
    {"FeffBesideWindows1252",
     "H\r\nGr\xFC,Y,80,300\r\n\xEF\xBB\xBFStahl,S235,210,235,30457,34083\r\n",
     {"H", QStringLiteral("Grü,Y,80,300,11603,43511"), withFeff(u"\uFEFFStahl,S235,210,235,30457,34083")},
     {},
     "H\r\nGr\xC3\xBC,Y,80,300,11603,43511\r\n\xEF\xBB\xBFStahl,S235,210,235,30457,34083"},
};

class MaterialListStoreFiles : public ::testing::TestWithParam<ListFile> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    previousFolder = RWfiles::sFilePath;
    RWfiles::sFilePath = folder.path();
    SystemLog::setSinkForTesting(
        [this](int, const char*, const QByteArray& text) { reports.push_back(QString::fromUtf8(text)); });
    MessageDialogBackend::setForTesting([this](const MessageDialogRequest& request) {
      messages.push_back(request.message);
      return MessageDialogAnswer::Dismissed;
    });
  }
  void TearDown() override {
    RWfiles::sFilePath = previousFolder;
    SystemLog::setSinkForTesting({});
    MessageDialogBackend::setForTesting({});
  }
  QString listPath() const { return folder.filePath(MaterialListStore::FileName()); }

  QTemporaryDir folder;
  QString previousFolder;
  std::vector<QString> reports;
  std::vector<QString> messages;
};

TEST_P(MaterialListStoreFiles, ReadsEveryLineAndWritesBackOnlyWhatTheFillChanged) {
  const ListFile& c = GetParam();
  writeBytes(listPath(), c.file);
  RWfiles files;
  QString text = MaterialListStore::Load(files, QStringLiteral("en"));
  MaterialListStore store;
  store.Begin(text);
  store.CompleteImperial();
  EXPECT_EQ(store.Lines, c.lines);
  EXPECT_EQ(std::vector<int>(store.SkippedLines.cbegin(), store.SkippedLines.cend()), c.skipped);
  store.WriteBackIfUpdated(&files, text, QStringLiteral("en"));
  const QByteArray expected = c.writtenBack.isEmpty() ? c.file : c.writtenBack;
  EXPECT_EQ(readBytes(listPath()), expected);

  // Read again, the written list needs nothing more and shows the same.
  if (!c.writtenBack.isEmpty()) {
    QString again = MaterialListStore::Load(files, QStringLiteral("en"));
    MaterialListStore next;
    next.Begin(again);
    next.CompleteImperial();
    EXPECT_EQ(next.Lines, c.lines);
    EXPECT_FALSE(next.Updated);
    EXPECT_TRUE(next.SkippedLines.isEmpty());
  }
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(reports.empty());
}

// The lines a fill cannot show, as the file holds them: each with its own
// bytes where the fill starts from the text those bytes were read as, and
// with its text's UTF-8 where it does not (a list put in its place, a later
// fill, a file read whole as UTF-16).
TEST_F(MaterialListStoreFiles, TheLinesAFillCannotShowKeepTheirBytes) {
  using KeptLine = MaterialListStore::KeptLine;
  const auto asPairs = [](const QList<KeptLine>& lines) {
    std::vector<std::pair<QString, QByteArray>> pairs;
    for (const KeptLine& line : lines) pairs.emplace_back(line.text, line.bytes);
    return pairs;
  };
  writeBytes(listPath(), "H\r\nGr\xFC,Y,80,300\r\nBad\x81,B,1,2\r\n\r\nM\xC3\xBC,X\rCu,C,1,2");
  RWfiles files;
  MaterialListStore store;
  QString text = store.LoadKeepingBytes(files, QStringLiteral("en"));
  store.Begin(text);
  const std::vector<std::pair<QString, QByteArray>> asRead{{QString::fromUtf16(u"Bad\u0081,B,1,2"), "Bad\x81,B,1,2"},
                                                           {QStringLiteral("Mü,X"), "M\xC3\xBC,X"}};
  EXPECT_EQ(asPairs(store.SkippedLinesAsRead()), asRead);
  EXPECT_EQ(std::vector<int>(store.SkippedLines.cbegin(), store.SkippedLines.cend()), (std::vector<int>{3, 5}));

  // The bytes serve the fill that follows the read alone.
  QString again = text;
  store.Begin(again);
  const std::vector<std::pair<QString, QByteArray>> asText{
      {QString::fromUtf16(u"Bad\u0081,B,1,2"), "Bad\xC2\x81,B,1,2"}, {QStringLiteral("Mü,X"), "M\xC3\xBC,X"}};
  EXPECT_EQ(asPairs(store.SkippedLinesAsRead()), asText);

  // A text other than the one read: no bytes of the file are taken for it.
  QString other = store.LoadKeepingBytes(files, QStringLiteral("en"));
  other.prepend(QStringLiteral("Extra\n"));
  store.Begin(other);
  EXPECT_EQ(asPairs(store.SkippedLinesAsRead()),
            (std::vector<std::pair<QString, QByteArray>>{{QStringLiteral("H"), "H"}, asText[0], asText[1]}));
  // Whole as UTF-16: the characters, in UTF-8.
  writeBytes(listPath(), "\xFF\xFE" + utf16(QString::fromUtf16(u"H\nBad\u0081 \u00FC,B"), true));
  QString utf16Text = store.LoadKeepingBytes(files, QStringLiteral("en"));
  store.Begin(utf16Text);
  EXPECT_EQ(asPairs(store.SkippedLinesAsRead()),
            (std::vector<std::pair<QString, QByteArray>>{
                {QString::fromUtf16(u"Bad\u0081 \u00FC,B"), "Bad\xC2\x81 \xC3\xBC,B"}}));
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(reports.empty());
}

INSTANTIATE_TEST_SUITE_P(Files, MaterialListStoreFiles, ::testing::ValuesIn(kListFiles),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
