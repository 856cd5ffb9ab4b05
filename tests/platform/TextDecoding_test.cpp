#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QStringEncoder>

#include "platform/TextDecoding.h"

namespace {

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
                    EncodingCase{"Utf8Mark", "\xEF\xBB\xBFH\nM\xC3\xBC", Encoding::Utf8WithMark},
                    EncodingCase{"Utf8MarkAscii", "\xEF\xBB\xBFH", Encoding::Utf8WithMark},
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
  const QByteArray bytes = TextDecoding::encodeFile(c.text, c.asked, &used);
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
                               "\xFE\xFF" + utf16(QStringLiteral("H\nMü \U0001F600"), false), Encoding::Utf16BE}),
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
