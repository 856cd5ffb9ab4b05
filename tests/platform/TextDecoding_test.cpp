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
