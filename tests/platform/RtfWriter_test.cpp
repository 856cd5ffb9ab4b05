#include <gtest/gtest.h>

#include <QBuffer>
#include <QFont>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <ostream>

#include "platform/OdtWriter.h"
#include "platform/RtfWriter.h"
#include "platform/StyledText.h"

namespace {

// What follows the header: the body of the document and the closing brace.
QByteArray body(const StyledText& text) {
  const QByteArray rtf = RtfWriter::Write(text, QStringLiteral("Arial"));
  const QByteArray header = "\\fs24 ";
  const qsizetype start = rtf.indexOf(header);
  return start < 0 ? QByteArray() : rtf.mid(start + header.size());
}

struct EscapeCase {
  const char* name;
  QString text;
  QByteArray expected;
};

void PrintTo(const EscapeCase& c, std::ostream* os) { *os << c.name; }

class RtfCharacters : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(RtfCharacters, AreWrittenAsSevenBitRtf) {
  const EscapeCase& c = GetParam();
  const QByteArray written = body({c.text, {}});
  EXPECT_EQ(written, c.expected + "}\n");
  for (const char byte : written) EXPECT_LT(static_cast<unsigned char>(byte), 0x80);
}

INSTANTIATE_TEST_SUITE_P(
    Writer, RtfCharacters,
    ::testing::Values(
        EscapeCase{"Plain", QStringLiteral("D1 = 7 mm"), "D1 = 7 mm"},
        EscapeCase{"BracesAndBackslash", QStringLiteral("{a}\\b"), "\\{a\\}\\\\b"},
        EscapeCase{"TabsLineEndsAndLineSeparator", QStringLiteral("a\tb\nc\u2028d\r\ne\rf"),
                   "a\\tab b\\par\nc\\line d\\par\ne\\par\nf"},
        EscapeCase{"ABlankAfterABlankIsACharacter", QStringLiteral("\t  x   y z"),
                   "\\tab  \\u32?x \\u32? y z"},
        EscapeCase{"Latin", QStringLiteral("Módulo de Young, Elastizität ©"),
                   "M\\u243?dulo de Young, Elastizit\\u228?t \\u169?"},
        EscapeCase{"AboveSignedRange", QStringLiteral("\u20AC \uFFFD"), "\\u8364? \\u-3?"},
        EscapeCase{"SurrogatePairAsTwoUnits", QString::fromUtf8("\xF0\x9F\x98\x80"), "\\u-10179?\\u-8704?"},
        EscapeCase{"OtherControlCharactersAreLeftOut", QString::fromUtf8("a\x01\x7F" "b"), "ab"}),
    [](const ::testing::TestParamInfo<EscapeCase>& info) { return std::string(info.param.name); });

TEST(RtfWriter, NamesTheFontAndWritesTwelvePoints) {
  const QByteArray rtf = RtfWriter::Write({QStringLiteral("x"), {}}, QStringLiteral("DejaVu Sans"));
  EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi"));
  EXPECT_TRUE(rtf.contains("{\\fonttbl{\\f0\\fnil\\fcharset0 DejaVu Sans;}}"));
  EXPECT_TRUE(rtf.contains("\\f0\\fs24 x}"));
  // A name with RTF's own characters cannot break the font table.
  const QByteArray odd = RtfWriter::Write({QStringLiteral("x"), {}}, QStringLiteral("Odd;{Font}"));
  EXPECT_TRUE(odd.contains("\\fcharset0 Odd\\{Font\\};}}"));
}

TEST(RtfWriter, SwitchesBoldOnAndOffAtTheRanges) {
  const StyledText text{QStringLiteral("   Input:\nD1 =\t7 mm\n   Results:\n "), {{3, 6}, {23, 8}}};
  EXPECT_EQ(body(text), QByteArray(" \\u32? \\b Input:\\b0 \\par\nD1 =\\tab 7 mm\\par\n \\u32? \\b "
                                   "Results:\\b0 \\par\n }\n"));
  EXPECT_EQ(body({QStringLiteral("ab"), {{0, 2}}}), QByteArray("\\b ab}\n"));
}

// ---- Reading a document ----

TEST(StyledText, TakesTextAndBoldFromTheDocumentAsItIsNow) {
  QTextDocument document;
  QTextCursor cursor(&document);
  QTextCharFormat bold;
  bold.setFontWeight(QFont::Bold);
  cursor.insertText(QStringLiteral("   Material:"), bold);
  cursor.insertText(QStringLiteral("\nsteel\u2028x"), QTextCharFormat());
  cursor.insertText(QStringLiteral("\n"), bold);
  cursor.insertText(QStringLiteral("B"), bold);
  // A heading whose bold the user removed.
  QTextCursor first(&document);
  first.setPosition(0);
  first.setPosition(5, QTextCursor::KeepAnchor);
  QTextCharFormat normal;
  normal.setFontWeight(QFont::Normal);
  first.mergeCharFormat(normal);

  const StyledText styled = StyledText::FromDocument(document);
  EXPECT_EQ(styled.text, QStringLiteral("   Material:\nsteel\u2028x\nB"));
  ASSERT_EQ(styled.bold.size(), 2);
  EXPECT_EQ(styled.bold.at(0), (TextRange{5, 7}));
  EXPECT_EQ(styled.bold.at(1), (TextRange{21, 1}));
  EXPECT_FALSE(styled.isBold(4));
  EXPECT_TRUE(styled.isBold(5));
  EXPECT_FALSE(styled.isBold(12));
}

// ---- OpenDocument ----

TEST(OdtWriter, WritesAnOpenDocumentTextPackage) {
  const QByteArray odt =
      OdtWriter::Write({QStringLiteral("   Input:\nD1 =\t7 mm\n "), {{3, 6}}}, QStringLiteral("DejaVu Sans"));
  ASSERT_TRUE(odt.startsWith("PK"));
  // The first entry of the package is its type, stored uncompressed.
  EXPECT_TRUE(odt.contains("mimetypeapplication/vnd.oasis.opendocument.text"));
  EXPECT_TRUE(odt.contains("content.xml"));
}

}  // namespace
