#include <gtest/gtest.h>

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringEncoder>
#include <optional>

#include "platform/TextDecoding.h"

namespace {

// QString::fromUtf16 would take a leading U+FEFF for a byte-order mark.
QString text16(const char16_t* text) { return QStringView(text).toString(); }

QByteArray utf16(const QString& text, bool littleEndian) {
  QStringEncoder encoder(littleEndian ? QStringEncoder::Utf16LE : QStringEncoder::Utf16BE);
  return encoder.encode(text);
}

struct DecodingCase {
  const char* name;
  QByteArray bytes;
  QString expected;
};

class TextDecodingTest : public testing::TestWithParam<DecodingCase> {};

TEST_P(TextDecodingTest, KeepsEveryLetterOfEveryLine) {
  const DecodingCase& c = GetParam();
  EXPECT_EQ(TextDecoding::decodeFile(c.bytes), c.expected);
}

const QString kMixed = QStringLiteral("H\nMüller € UTF8,X\nGrüße Latin1,Y\n");

INSTANTIATE_TEST_SUITE_P(
    Files, TextDecodingTest,
    testing::Values(DecodingCase{"Empty", "", ""},
                    DecodingCase{"Utf8", "H\nM\xC3\xBCller,X", QStringLiteral("H\nMüller,X")},
                    DecodingCase{"Latin1",
                                 "H\nGr\xFC\xDF"
                                 "e,Y",
                                 QStringLiteral("H\nGrüße,Y")},
                    // A Windows spreadsheet's punctuation is Windows-1252, not the C1
                    // controls Latin-1 would make of it.
                    DecodingCase{"Windows1252",
                                 "\x93"
                                 "Al\x94 \x96 6061\x92s \x80 \x99,X\r\nM\xC3\xBC\r\n",
                                 QStringLiteral("“Al” – 6061’s € ™,X\r\nMü\r\n")},
                    // Every byte from 0x80 to 0x9F; the five that Windows-1252 leaves
                    // undefined stay the control characters of their own number.
                    DecodingCase{"Windows1252High",
                                 "\x80\x81\x82\x83\x84\x85\x86\x87\x88\x89\x8A\x8B\x8C\x8D\x8E\x8F"
                                 "\x90\x91\x92\x93\x94\x95\x96\x97\x98\x99\x9A\x9B\x9C\x9D\x9E\x9F",
                                 QString::fromUtf16(u"€\u0081‚ƒ„…†‡ˆ‰Š‹Œ\u008DŽ\u008F"
                                                    u"\u0090‘’“”•–—˜™š›œ\u009DžŸ")},
                    // Each line on its own: one Latin-1 line does not turn the UTF-8 lines
                    // into Latin-1 mojibake, and the line ends stay as they were.
                    DecodingCase{"MixedLines",
                                 "H\nM\xC3\xBCller \xE2\x82\xAC UTF8,X\nGr\xFC\xDF"
                                 "e Latin1,Y\n",
                                 kMixed},
                    DecodingCase{"MixedWithCrLf", "M\xC3\xBC\r\nGr\xFC\r\n", QStringLiteral("Mü\r\nGrü\r\n")},
                    // A UTF-8 sequence cut at the line end is no UTF-8: that line is Latin-1.
                    DecodingCase{"CutSequence", "a\xC3\nb\xC3\xBC", QStringLiteral("a\u00C3\nbü")},
                    DecodingCase{"Utf8MarkDropped", "\xEF\xBB\xBFH\nM\xC3\xBC", QStringLiteral("H\nMü")},
                    DecodingCase{"Utf16LittleEndian", "\xFF\xFE" + utf16(kMixed, true), kMixed},
                    DecodingCase{"Utf16BigEndian", "\xFE\xFF" + utf16(kMixed, false), kMixed},
                    // Not valid UTF-16 after all (an odd byte, a lone surrogate): read as
                    // bytes like any other file, nothing replaced.
                    DecodingCase{"Utf16OddLength",
                                 QByteArray("\xFF\xFE"
                                            "a\0b",
                                            5),
                                 QString::fromLatin1("\xFF\xFE"
                                                     "a\0b",
                                                     5)},
                    DecodingCase{"Utf16LoneSurrogate",
                                 QByteArray("\xFF\xFE\x00\xD8"
                                            "a\0",
                                            6),
                                 QString::fromLatin1("\xFF\xFE\x00\xD8"
                                                     "a\0",
                                                     6)}),
    [](const testing::TestParamInfo<DecodingCase>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    LineEndsAndMarks, TextDecodingTest,
    testing::Values(
        // Lines ended by CR alone, as an old Macintosh spreadsheet ends them, or
        // by a mix of line ends: each line is judged on its own all the same.
        DecodingCase{"MixedLinesEndedByCr",
                     "H\rM\xC3\xBCller \xE2\x82\xAC UTF8,X\rGr\xFC\xDF"
                     "e Latin1,Y\r",
                     QStringLiteral("H\rMüller € UTF8,X\rGrüße Latin1,Y\r")},
        DecodingCase{"MixedLinesWithMixedEnds", "M\xC3\xBC\rGr\xFC\r\nM\xC3\xBC\nGr\xFC\rM\xC3\xBC\r\n\x96",
                     QStringLiteral("Mü\rGrü\r\nMü\nGrü\rMü\r\n–")},
        DecodingCase{"CutSequenceBeforeCr", "a\xC3\rb\xC3\xBC", QStringLiteral("a\u00C3\rbü")},
        // A sequence cut by the end of the file: that last line is no UTF-8
        // either, though every line before it is.
        DecodingCase{"CutSequenceAtTheEnd", "H\nM\xC3\xBC\nZ\xC3", QStringLiteral("H\nMü\nZ\u00C3")},
        DecodingCase{"FourByteLetter", "H\r\nZ\xF0\x9F\x98\x80,X\r\n", QStringLiteral("H\r\nZ\U0001F600,X\r\n")},
        // Only the file's own first mark is a byte-order mark; every other
        // U+FEFF is text, also where a line starts.
        DecodingCase{"SecondUtf8Mark", "\xEF\xBB\xBF\xEF\xBB\xBFH\nx", text16(u"\uFEFFH\nx")},
        DecodingCase{"FeffAfterLf", "H\n\xEF\xBB\xBFStahl\n\xEF\xBB\xBF", text16(u"H\n\uFEFFStahl\n\uFEFF")},
        DecodingCase{"FeffAfterCrAndCrLf", "H\r\xEF\xBB\xBFZn\r\n\xEF\xBB\xBFNi", text16(u"H\r\uFEFFZn\r\n\uFEFFNi")},
        DecodingCase{"FeffAfterMarkAndLf", "\xEF\xBB\xBFH\n\xEF\xBB\xBFZn", text16(u"H\n\uFEFFZn")},
        DecodingCase{"FeffInsideAName", "H\nZ\xEF\xBB\xBFn", text16(u"H\nZ\uFEFFn")},
        DecodingCase{"FeffBesideWindows1252", "H\r\nGr\xFC\r\n\xEF\xBB\xBFM", text16(u"H\r\nGrü\r\n\uFEFFM")},
        DecodingCase{"SecondUtf16Mark", "\xFF\xFE" + utf16(text16(u"\uFEFFH\n\uFEFFA"), true),
                     text16(u"\uFEFFH\n\uFEFFA")}),
    [](const testing::TestParamInfo<DecodingCase>& info) { return std::string(info.param.name); });

using TextDecoding::Encoding;

struct EncodingCase {
  const char* name;
  QByteArray bytes;
  Encoding expected;
};

class TextDecodingEncoding : public testing::TestWithParam<EncodingCase> {};

TEST_P(TextDecodingEncoding, TellsWhatTheFileWasReadIn) {
  const EncodingCase& c = GetParam();
  Encoding encoding = c.expected == Encoding::Utf8 ? Encoding::Utf16BE : Encoding::Utf8;
  const QString text = TextDecoding::decodeFile(c.bytes, &encoding);
  EXPECT_EQ(encoding, c.expected);
  EXPECT_EQ(text, TextDecoding::decodeFile(c.bytes));
}

INSTANTIATE_TEST_SUITE_P(
    Files, TextDecodingEncoding,
    testing::Values(EncodingCase{"Empty", "", Encoding::Utf8}, EncodingCase{"Ascii", "H\r\na,b\r\n", Encoding::Utf8},
                    EncodingCase{"Utf8", "H\nM\xC3\xBC", Encoding::Utf8},
                    // Every line that is not ASCII is Windows-1252.
                    EncodingCase{"Windows1252", "H\r\nAl \x96 X\r\nplain\r\nGr\xFC\r\n", Encoding::Windows1252},
                    // One line of each: only UTF-8 holds both.
                    EncodingCase{"Mixed", "M\xC3\xBC\nGr\xFC\n", Encoding::Utf8},
                    EncodingCase{"Utf8FourBytesOnly", "H\nZ\xF0\x9F\x98\x80", Encoding::Utf8},
                    EncodingCase{"Windows1252CutAtTheEnd", "H\nZ\xC3", Encoding::Windows1252},
                    EncodingCase{"Utf8Mark", "\xEF\xBB\xBFH\nM\xC3\xBC", Encoding::Utf8WithMark},
                    EncodingCase{"Utf8MarkAscii", "\xEF\xBB\xBFH", Encoding::Utf8WithMark},
                    // The same judgement whatever ends the lines.
                    EncodingCase{"Windows1252EndedByCr", "H\rAl \x96 X\rplain\rGr\xFC\r", Encoding::Windows1252},
                    EncodingCase{"MixedEndedByCr", "M\xC3\xBC\rGr\xFC\r", Encoding::Utf8},
                    EncodingCase{"SecondUtf8Mark", "\xEF\xBB\xBF\xEF\xBB\xBFH", Encoding::Utf8WithMark},
                    EncodingCase{"FeffAfterLf", "H\n\xEF\xBB\xBFZn", Encoding::Utf8},
                    EncodingCase{"Utf16LittleEndian", "\xFF\xFE" + utf16(kMixed, true), Encoding::Utf16LE},
                    EncodingCase{"Utf16BigEndian", "\xFE\xFF" + utf16(kMixed, false), Encoding::Utf16BE},
                    // Not valid UTF-16 after all: the mark reads as Windows-1252 letters.
                    EncodingCase{"Utf16OddLength",
                                 QByteArray("\xFF\xFE"
                                            "a\0b",
                                            5),
                                 Encoding::Windows1252}),
    [](const testing::TestParamInfo<EncodingCase>& info) { return std::string(info.param.name); });

struct EncodeCase {
  const char* name;
  QString text;
  Encoding asked;
  QByteArray expected;
  Encoding used;
};

class TextEncoding : public testing::TestWithParam<EncodeCase> {};

TEST_P(TextEncoding, KeepsTheEncodingOnlyWhenItHoldsTheText) {
  const EncodeCase& c = GetParam();
  Encoding used = c.used == Encoding::Utf8 ? Encoding::Utf16BE : Encoding::Utf8;
  const std::optional<QByteArray> written = TextDecoding::encodeFile(c.text, c.asked, &used);
  ASSERT_TRUE(written.has_value());
  const QByteArray& bytes = *written;
  EXPECT_EQ(bytes, c.expected);
  EXPECT_EQ(used, c.used);
  // Whatever was written reads back as the same text.
  EXPECT_EQ(TextDecoding::decodeFile(bytes), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TextEncoding,
    testing::Values(EncodeCase{"Utf8", QStringLiteral("H\nMü €"), Encoding::Utf8, "H\nM\xC3\xBC \xE2\x82\xAC",
                               Encoding::Utf8},
                    EncodeCase{"Utf8Mark", QStringLiteral("H\r\nMü"), Encoding::Utf8WithMark,
                               "\xEF\xBB\xBFH\r\nM\xC3\xBC", Encoding::Utf8WithMark},
                    EncodeCase{"Windows1252", QStringLiteral("H\r\nAl – 6061’s € ™ Grüße\r\n"), Encoding::Windows1252,
                               "H\r\nAl \x96 6061\x92s \x80 \x99 Gr\xFC\xDF"
                               "e\r\n",
                               Encoding::Windows1252},
                    // A letter Windows-1252 has no byte for: the whole text in UTF-8.
                    EncodeCase{"Windows1252CannotHoldIt", QStringLiteral("H\r\nAl – ≤ 5\r\n"), Encoding::Windows1252,
                               "H\r\nAl \xE2\x80\x93 \xE2\x89\xA4 5\r\n", Encoding::Utf8},
                    // U+0080 is no Windows-1252 character (its byte 0x80 is "€").
                    EncodeCase{"Windows1252ControlCharacter", QString::fromUtf16(u"a\u0080"), Encoding::Windows1252,
                               "a\xC2\x80", Encoding::Utf8},
                    // Its bytes would read back as UTF-8 "é", not as "Ã©".
                    EncodeCase{"Windows1252ThatReadsAsUtf8", QStringLiteral("H\nÃ©"), Encoding::Windows1252,
                               "H\n\xC3\x83\xC2\xA9", Encoding::Utf8},
                    EncodeCase{"Utf16LittleEndian", QStringLiteral("H\r\nMü"), Encoding::Utf16LE,
                               "\xFF\xFE" + utf16(QStringLiteral("H\r\nMü"), true), Encoding::Utf16LE},
                    EncodeCase{"Utf16BigEndian", QStringLiteral("H\nMü \U0001F600"), Encoding::Utf16BE,
                               "\xFE\xFF" + utf16(QStringLiteral("H\nMü \U0001F600"), false), Encoding::Utf16BE},
                    // A U+FEFF of the text's own at its start: plain UTF-8 would read back
                    // without it (its bytes taken for the file's mark), so the fallback is
                    // UTF-8 with the mark before it.
                    EncodeCase{"Utf8TextStartingWithFeff", text16(u"\uFEFFH\n\uFEFFA"), Encoding::Utf8,
                               "\xEF\xBB\xBF\xEF\xBB\xBFH\n\xEF\xBB\xBF"
                               "A",
                               Encoding::Utf8WithMark},
                    EncodeCase{"Windows1252TextStartingWithFeff", text16(u"\uFEFFGrü"), Encoding::Windows1252,
                               "\xEF\xBB\xBF\xEF\xBB\xBFGr\xC3\xBC", Encoding::Utf8WithMark},
                    EncodeCase{"Utf8MarkAndSecondMark", text16(u"\uFEFFH"), Encoding::Utf8WithMark,
                               "\xEF\xBB\xBF\xEF\xBB\xBFH", Encoding::Utf8WithMark},
                    EncodeCase{"Utf16SecondMark", text16(u"\uFEFFH\r\uFEFFA"), Encoding::Utf16LE,
                               "\xFF\xFE" + utf16(text16(u"\uFEFFH\r\uFEFFA"), true), Encoding::Utf16LE},
                    // A U+FEFF further on reads back from plain UTF-8.
                    EncodeCase{"Utf8FeffAtALineStart", text16(u"H\r\uFEFFA"), Encoding::Utf8,
                               "H\r\xEF\xBB\xBF"
                               "A",
                               Encoding::Utf8}),
    [](const testing::TestParamInfo<EncodeCase>& info) { return std::string(info.param.name); });

TEST(TextDecoding, AWindows1252FileIsWrittenBackByteForByte) {
  // Every byte Windows-1252 defines above ASCII, and the five it leaves
  // undefined, in lines ended by CRLF.
  QByteArray file = "Name,Code\r\n";
  for (int b = 0x80; b < 0x100; ++b) {
    file.append(char(b));
    if (b % 16 == 15) file.append("\r\n");
  }
  Encoding encoding = Encoding::Utf8;
  const QString text = TextDecoding::decodeFile(file, &encoding);
  ASSERT_EQ(encoding, Encoding::Windows1252);
  Encoding used = Encoding::Utf8;
  EXPECT_EQ(TextDecoding::encodeFile(text, encoding, &used), file);
  EXPECT_EQ(used, Encoding::Windows1252);
}

// A file read and written back in the encoding it was read in gives its
// own bytes again, whatever ends its lines and wherever a U+FEFF stands.
TEST(TextDecoding, FilesAreWrittenBackByteForByte) {
  const struct {
    const char* name;
    QByteArray file;
    Encoding encoding;
  } cases[] = {
      {"Windows1252EndedByCr", "H\rAl \x96 X,X\rGr\xFC\xDF,Y\r", Encoding::Windows1252},
      {"MixedEndedByCr", "H\rM\xC3\xBCller,X\r", Encoding::Utf8},
      {"FeffAtLineStarts", "H\n\xEF\xBB\xBFZn\r\xEF\xBB\xBFNi\r\n\xEF\xBB\xBFPb", Encoding::Utf8},
      {"SecondMarkAndFeffAfterLf", "\xEF\xBB\xBF\xEF\xBB\xBFH\n\xEF\xBB\xBFZn", Encoding::Utf8WithMark},
      {"Utf16SecondMark", "\xFE\xFF" + utf16(text16(u"\uFEFFH\n\uFEFFA"), false), Encoding::Utf16BE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Encoding encoding = Encoding::Utf16LE;
    const QString text = TextDecoding::decodeFile(c.file, &encoding);
    EXPECT_EQ(encoding, c.encoding);
    Encoding used = Encoding::Utf16LE;
    EXPECT_EQ(TextDecoding::encodeFile(text, encoding, &used), std::optional<QByteArray>(c.file));
    EXPECT_EQ(used, c.encoding);
  }
}

// The UTF-8 of any valid text reads back as that text, and as UTF-8, unless
// the text starts with U+FEFF: so a UTF-8 write needs no second reading.
// Controls, noncharacters, a U+FEFF inside, lone CRs and letters beyond the
// 16-bit range all come back as they were.
TEST(TextDecoding, Utf8OfAValidTextReadsBackAsIt) {
  const QString texts[] = {QString(),
                           text16(u"H\nA\u0000B\u0001\u007F\u0080\u0081\u009F,X"),
                           text16(u"H\r\nZ\uFFFE\uFFFF\uFDD0\uFDEF,Y\r"),
                           text16(u"H\n\uFEFFStahl\r\uFEFF\r\nZ\uFEFF"),
                           text16(u"H\u2028A\u0085B\u000BC\u000CD"),
                           QStringLiteral("H\nZ\U0001F600 \U0010FFFF,\xFF\xFE")};
  for (const QString& text : texts) {
    Encoding used = Encoding::Windows1252;
    const std::optional<QByteArray> bytes = TextDecoding::encodeFile(text, Encoding::Utf8, &used);
    ASSERT_EQ(bytes, std::optional<QByteArray>(text.toUtf8())) << text.toStdString();
    EXPECT_EQ(used, Encoding::Utf8);
    Encoding readAs = Encoding::Windows1252;
    EXPECT_EQ(TextDecoding::decodeFile(*bytes, &readAs), text) << text.toStdString();
    EXPECT_EQ(readAs, Encoding::Utf8);
  }
}

TEST(TextDecoding, ATextNoFormReadsBackAsIsNotEncoded) {
  // An unpaired surrogate: no file read gives one, and UTF-8 cannot hold it.
  for (const QString& text : {QStringLiteral("H\nA") + QChar(0xD800), QStringLiteral("H\nA") + QChar(0xD800) + 'B',
                              QStringLiteral("H\nA") + QChar(0xDC00) + 'B', QChar(0xDFFF) + QStringLiteral("H")}) {
    for (const Encoding asked : {Encoding::Utf8, Encoding::Utf8WithMark, Encoding::Windows1252, Encoding::Utf16LE}) {
      EXPECT_EQ(TextDecoding::encodeFile(text, asked), std::nullopt);
    }
  }
}

TEST(TextDecoding, EveryByteSurvivesARoundTrip) {
  // Whatever the bytes, text read and written back as UTF-8 and read again is
  // the same text: nothing is lost to a replacement character.
  QByteArray all;
  for (int b = 0; b < 256; ++b) all.append(char(b));
  all.append("\n\xC3\xBC\n");
  const QString text = TextDecoding::decodeFile(all);
  EXPECT_FALSE(text.contains(QChar::ReplacementCharacter));
  EXPECT_EQ(TextDecoding::decodeFile(text.toUtf8()), text);
}

}  // namespace

namespace {

struct LineBytesCase {
  const char* name;
  QByteArray file;
  QList<int> lineNumbers;
  QHash<int, QByteArray> expected;
};

class TextDecodingLineBytes : public testing::TestWithParam<LineBytesCase> {};

// Each line's bytes, line end left out, numbered as the text read counts its
// lines; and each reads alone as that line of the text.
TEST_P(TextDecodingLineBytes, GivesEachLineAsTheFileHoldsIt) {
  const LineBytesCase& c = GetParam();
  const QHash<int, QByteArray> found = TextDecoding::lineBytes(c.file, c.lineNumbers);
  EXPECT_EQ(found, c.expected);
  const QString text = TextDecoding::decodeFile(c.file);
  QStringList lines;
  qsizetype start = 0;
  for (qsizetype i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != QLatin1Char('\n') && text[i] != QLatin1Char('\r')) continue;
    lines.append(text.sliced(start, i - start));
    if (i + 1 < text.size() && text[i] == QLatin1Char('\r') && text[i + 1] == QLatin1Char('\n')) ++i;
    start = i + 1;
  }
  for (auto it = found.cbegin(); it != found.cend(); ++it) {
    // Not at the file's start, where a mark would be taken for the file's own.
    EXPECT_EQ(TextDecoding::decodeFile("H\n" + it.value()), "H\n" + lines.value(it.key() - 1)) << it.key();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Files, TextDecodingLineBytes,
    testing::Values(
        LineBytesCase{"LineFeeds", "H\na\x81\nb\n", {2, 3, 4}, {{2, "a\x81"}, {3, "b"}, {4, ""}}},
        LineBytesCase{
            "MixedLineEnds", "H\r\nGr\xFC\rM\xC3\xBC\n\nx", {2, 3, 5}, {{2, "Gr\xFC"}, {3, "M\xC3\xBC"}, {5, "x"}}},
        LineBytesCase{"EmptyLinesCounted", "H\r\r\n\nZ\xEF\xBB\xBF", {4}, {{4, "Z\xEF\xBB\xBF"}}},
        // The file's own mark is no line's; a second one is the text's.
        LineBytesCase{"FilesMark", "\xEF\xBB\xBFH\n\xEF\xBB\xBFZn\r\n", {1, 2}, {{1, "H"}, {2, "\xEF\xBB\xBFZn"}}},
        LineBytesCase{"BeyondTheLastLine", "H\nSteel", {2, 3, 9}, {{2, "Steel"}}},
        // UTF-16 is read whole: no line has bytes that could stand in a file of
        // another encoding. Bytes that only start like it are read line by line.
        LineBytesCase{"Utf16", "\xFF\xFE" + utf16(QStringLiteral("H\nA\u0081"), true), {2}, {}},
        LineBytesCase{
            "Utf16OddLength", QByteArray("\xFF\xFE\n\0a", 5), {1, 2}, {{1, "\xFF\xFE"}, {2, QByteArray("\0a", 2)}}}),
    [](const testing::TestParamInfo<LineBytesCase>& info) { return std::string(info.param.name); });

}  // namespace
