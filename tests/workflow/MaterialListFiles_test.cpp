// Material list files as a user or another program may leave them: the main
// window shows what it can read, reports what it cannot, and writes the file
// back (cleaned and completed) only when it read every line.

#include <gtest/gtest.h>

#include <QDir>
#include <QStringEncoder>
#include <ostream>
#include <random>

#include "LifecycleFixture.h"
#include "TestSupport.h"
#include "widgets/MyDesktopListBox.h"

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
    {"Utf16BigEndianCompleted",
     "\xFE\xFF" + utf16(QStringLiteral("Name,Code\nGrüße,Y,80,300"), false),
     {QStringLiteral("Grüße\tY\t80\t300")},
     "",
     "Name,Code\nGr\xC3\xBC\xC3\x9F"
     "e,Y,80,300,11603,43511"},
    {"Utf8MarkDropped",
     "\xEF\xBB\xBFName,Code\nSteel,S235,210,235\n",
     {QStringLiteral("Steel\tS235\t210\t235")},
     "",
     "Name,Code\nSteel,S235,210,235,30457,34083"},
    // One unreadable line: the rest is shown (the short line completed for
    // the display), but the untidy file is neither cleaned nor completed.
    {"OneShortLine",
     "H\r\nSteel,S235,210,235\r\nBroken\r\n\r\nAl,X,70,193,10200,28000\r\n",
     {QStringLiteral("Steel\tS235\t210\t235"), QStringLiteral("Al\tX\t70\t193")},
     "MatList.csv: 3",
     ""},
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

}  // namespace
}  // namespace lifecycle
