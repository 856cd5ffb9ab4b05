/*
 * Checks the RTF and OpenDocument writers and StyledText, the plain text plus bold ranges that
 * both writers take. The RTF cases cover escaping to seven-bit bytes, switching bold on and off,
 * and surrogate pairs that a bold range cuts in half; the OpenDocument cases cover blanks, tabs,
 * line breaks, bold spans, characters that are left out, lone surrogates, a font name XML can't
 * hold, and the layout of the zip package. StyledText::FromDocument is checked against a
 * QTextDocument whose bold was partly removed. Helpers cut the body out of the RTF or the
 * paragraphs out of content.xml, and read the stored zip entries back.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFont>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QXmlStreamReader>
#include <initializer_list>
#include <ostream>

#include "platform/OdtWriter.h"
#include "platform/RtfWriter.h"
#include "platform/StyledText.h"

namespace {

// A text given unit by unit, so that it can hold halves of surrogate pairs.
QString units(std::initializer_list<char16_t> codes) {
  // A QString built from a UTF-8 literal can't hold a lone surrogate, so each code unit is
  // appended as a QChar just as given.
  QString text;
  for (const char16_t code : codes) text += QChar(code);
  return text;
}

// What follows the header: the body of the document and the closing brace.
QByteArray body(const StyledText& text) {
  // Only what follows the size marker is compared, so the font table and header stay out of these
  // cases; \fs24 counts half-points, i.e. 12 pt.
  const QByteArray rtf = RtfWriter::Write(text, QStringLiteral("Arial"));
  const QByteArray header = "\\fs24 ";
  const qsizetype start = rtf.indexOf(header);
  // If the marker is missing, the result is empty and every comparison against it fails.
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
        EscapeCase{"ABlankAfterABlankIsACharacter", QStringLiteral("\t  x   y z"), "\\tab  \\u32?x \\u32? y z"},
        EscapeCase{"Latin", QStringLiteral("Módulo de Young, Elastizität ©"),
                   "M\\u243?dulo de Young, Elastizit\\u228?t \\u169?"},
        EscapeCase{"AboveSignedRange", QStringLiteral("\u20AC \uFFFD"), "\\u8364? \\u-3?"},
        EscapeCase{"SurrogatePairAsTwoUnits", QString::fromUtf8("\xF0\x9F\x98\x80"), "\\u-10179?\\u-8704?"},
        // Pasted text can hold halves of pairs: alone, reversed, at the end.
        EscapeCase{"LoneSurrogatesAsReplacementCharacters",
                   units({u'a', 0xD800, u'b', 0xDC00, 0xD83D, u'c', 0xDE00, 0xD83D, 0xDE00, 0xDBFF}),
                   "a\\u-3?b\\u-3?\\u-3?c\\u-3?\\u-10179?\\u-8704?\\u-3?"},
        EscapeCase{"OtherControlCharactersAreLeftOut",
                   QString::fromUtf8("a\x01\x7F"
                                     "b"),
                   "ab"}),
    [](const ::testing::TestParamInfo<EscapeCase>& info) { return std::string(info.param.name); });

TEST(RtfWriter, NamesTheFontAndWritesTwelvePoints) {
  // The font is declared as f0 in the table and selected together with the 12 pt size just before
  // the text.
  const QByteArray rtf = RtfWriter::Write({QStringLiteral("x"), {}}, QStringLiteral("DejaVu Sans"));
  EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi"));
  EXPECT_TRUE(rtf.contains("{\\fonttbl{\\f0\\fnil\\fcharset0 DejaVu Sans;}}"));
  EXPECT_TRUE(rtf.contains("\\f0\\fs24 x}"));
  // A name with RTF's own characters cannot break the font table.
  const QByteArray odd = RtfWriter::Write({QStringLiteral("x"), {}}, QStringLiteral("Odd;{Font}"));
  // The braces are escaped and the semicolon is left out, since ";" ends the font's entry in the
  // table.
  EXPECT_TRUE(odd.contains("\\fcharset0 Odd\\{Font\\};}}"));
}

TEST(RtfWriter, SwitchesBoldOnAndOffAtTheRanges) {
  // A range is start and length in UTF-16 units: "   Input:\n" and "D1 =\t7 mm\n" take ten units
  // each, so "Results:" starts at 20 + 3 = 23 and runs 8 units.
  const StyledText text{QStringLiteral("   Input:\nD1 =\t7 mm\n   Results:\n "), {{3, 6}, {23, 8}}};
  EXPECT_EQ(body(text), QByteArray(" \\u32? \\b Input:\\b0 \\par\nD1 =\\tab 7 mm\\par\n \\u32? \\b "
                                   "Results:\\b0 \\par\n }\n"));
  // Bold that lasts to the end of the text needs no \b0 before the closing brace.
  EXPECT_EQ(body({QStringLiteral("ab"), {{0, 2}}}), QByteArray("\\b ab}\n"));
}

// A bold stretch that begins or ends inside a surrogate pair: the pair keeps
// the weight of its first unit and stays whole in one run.
struct PairCase {
  const char* name;
  TextRange bold;
  QByteArray rtf;
  QByteArray odt;  // the paragraph's content
};

void PrintTo(const PairCase& c, std::ostream* os) { *os << c.name; }

class SplitPair : public ::testing::TestWithParam<PairCase> {};

// Declared here so that SplitPair can check both writers; it is defined in the OpenDocument part
// below.
QByteArray paragraphs(const StyledText& text);

TEST_P(SplitPair, IsNeverSplitAcrossRuns) {
  const PairCase& c = GetParam();
  // Units 1 and 2 are the pair; units 0 and 3 are plain letters.
  const StyledText text{units({u'x', 0xD83D, 0xDE00, u'y'}), {c.bold}};
  EXPECT_EQ(body(text), c.rtf + "}\n");
  EXPECT_EQ(paragraphs(text), "<text:p text:style-name=\"P1\">" + c.odt + "</text:p>");
}

INSTANTIATE_TEST_SUITE_P(
    Writers, SplitPair,
    ::testing::Values(PairCase{"BoldFromTheSecondUnit",
                               {2, 2},
                               "x\\u-10179?\\u-8704?\\b y",
                               "x\xF0\x9F\x98\x80<text:span text:style-name=\"T1\">y</text:span>"},
                      PairCase{"BoldToTheFirstUnit",
                               {0, 2},
                               "\\b x\\u-10179?\\u-8704?\\b0 y",
                               "<text:span text:style-name=\"T1\">x\xF0\x9F\x98\x80</text:span>y"},
                      PairCase{"BoldOnlyTheSecondUnit", {2, 1}, "x\\u-10179?\\u-8704?y", "x\xF0\x9F\x98\x80y"}),
    [](const ::testing::TestParamInfo<PairCase>& info) { return std::string(info.param.name); });

// ---- Reading a document ----

TEST(StyledText, TakesTextAndBoldFromTheDocumentAsItIsNow) {
  QTextDocument document;
  QTextCursor cursor(&document);
  QTextCharFormat bold;
  bold.setFontWeight(QFont::Bold);
  cursor.insertText(QStringLiteral("   Material:"), bold);
  cursor.insertText(QStringLiteral("\nsteel\u2028x"), QTextCharFormat());
  // This paragraph break is inserted bold, yet no range reported below covers its position 20.
  cursor.insertText(QStringLiteral("\n"), bold);
  cursor.insertText(QStringLiteral("B"), bold);
  // A heading whose bold the user removed.
  QTextCursor first(&document);
  first.setPosition(0);
  // Positions 0–4 are the three blanks and "Ma"; making them normal leaves "terial:" at 5–11 bold.
  first.setPosition(5, QTextCursor::KeepAnchor);
  QTextCharFormat normal;
  normal.setFontWeight(QFont::Normal);
  first.mergeCharFormat(normal);

  const StyledText styled = StyledText::FromDocument(document);
  // Block breaks come back as "\n", while the U+2028 inside a block stays as it is.
  EXPECT_EQ(styled.text, QStringLiteral("   Material:\nsteel\u2028x\nB"));
  ASSERT_EQ(styled.bold.size(), 2);
  EXPECT_EQ(styled.bold.at(0), (TextRange{5, 7}));
  // After "   Material:" (12 units), "\n", "steel", U+2028, "x" and the break at 20, "B" sits at
  // 21.
  EXPECT_EQ(styled.bold.at(1), (TextRange{21, 1}));
  EXPECT_FALSE(styled.isBold(4));
  EXPECT_TRUE(styled.isBold(5));
  EXPECT_FALSE(styled.isBold(12));
}

// ---- OpenDocument ----

QByteArray paragraphs(const StyledText& text) {
  const QByteArray xml = OdtWriter::ContentXml(text, QStringLiteral("DejaVu Sans"));
  const QByteArray open = "<office:text>";
  // start points just past "<office:text>" and the length runs to the closing tag, so only the
  // paragraph elements remain.
  const qsizetype start = xml.indexOf(open) + open.size();
  return xml.mid(start, xml.indexOf("</office:text>") - start);
}

TEST(OdtWriter, KeepsEveryBlankTabLineBreakAndBoldStretch) {
  const QByteArray p = "<text:p text:style-name=\"P1\">";
  // Leading blanks become one <text:s> with a count, a blank that follows a blank or ends a
  // paragraph becomes <text:s/>, a tab <text:tab/> and U+2028 <text:line-break/>; "<", "&" and ">"
  // are escaped, and \x01 is left out.
  EXPECT_EQ(paragraphs({QStringLiteral("   Input:\nD1 =\t7 mm\n "), {{3, 6}}}),
            p + "<text:s text:c=\"3\"/><text:span text:style-name=\"T1\">Input:</text:span></text:p>" + p +
                "D1 =<text:tab/>7 mm</text:p>" + p + "<text:s/></text:p>");
  EXPECT_EQ(paragraphs({QStringLiteral("a  b c \u2028x<&>\x01"), {}}),
            p + "a <text:s/>b c<text:s/><text:line-break/>x&lt;&amp;&gt;</text:p>");
  EXPECT_EQ(paragraphs({QStringLiteral("a \tb"), {}}), p + "a<text:s/><text:tab/>b</text:p>");
  // An empty paragraph is written self-closed, and non-ASCII characters go out as UTF-8.
  EXPECT_EQ(paragraphs({QStringLiteral("Orvalin - 2.2.0 \n\nM\u00F3dulo \u00A9"), {}}),
            "<text:p text:style-name=\"P1\">Orvalin - 2.2.0<text:s/></text:p><text:p text:style-name=\"P1\"/>" + p +
                "M\xC3\xB3"
                "dulo \xC2\xA9</text:p>");
  // The third argument sets the font size; both the style's font name and the font family carry
  // the given name.
  const QByteArray xml = OdtWriter::ContentXml({QStringLiteral("x"), {}}, QStringLiteral("DejaVu Sans"), 12);
  EXPECT_TRUE(xml.contains("style:font-name=\"DejaVu Sans\" fo:font-size=\"12pt\""));
  EXPECT_TRUE(xml.contains("svg:font-family=\"DejaVu Sans\""));
}

// A blank beside a character that is left out (a control character, U+FFFE,
// U+FFFF, a lone carriage return) is judged by the characters written beside
// it: OpenDocument readers drop a plain blank at either end of a paragraph
// and collapse one after another blank, so those must be <text:s/>.
struct LeftOutCase {
  const char* name;
  QString text;
  QList<TextRange> bold;
  QByteArray odt;  // the paragraph's content
};

void PrintTo(const LeftOutCase& c, std::ostream* os) { *os << c.name; }

class BlanksBesideLeftOutCharacters : public ::testing::TestWithParam<LeftOutCase> {};

TEST_P(BlanksBesideLeftOutCharacters, AreJudgedByWhatIsWritten) {
  const LeftOutCase& c = GetParam();
  EXPECT_EQ(paragraphs({c.text, c.bold}), "<text:p text:style-name=\"P1\">" + c.odt + "</text:p>");
}

const QByteArray kBold = "<text:span text:style-name=\"T1\">";

// With 0x07 dropped, "a ␠ ␠ b" is what gets written, so the second blank follows a blank and
// becomes <text:s/>; in RunsOnBothSides the four blanks give one plain and a counted three, and in
// OneBlankBetweenWrittenCharacters the lone blank sits between a and b and stays plain. In the
// last case the plain blank after the bold one still counts as following a blank, though a span
// ends between them.
INSTANTIATE_TEST_SUITE_P(
    OdtWriter, BlanksBesideLeftOutCharacters,
    ::testing::Values(
        LeftOutCase{"LeadingAfterAControlCharacter", units({0x01, u' ', u'b'}), {}, "<text:s/>b"},
        LeftOutCase{"TrailingBeforeAControlCharacter", units({u'a', u' ', 0x1F}), {}, "a<text:s/>"},
        LeftOutCase{"TwoAroundAControlCharacter", units({u'a', u' ', 0x07, u' ', u'b'}), {}, "a <text:s/>b"},
        LeftOutCase{"TwoAroundALoneCarriageReturn", units({u'a', u' ', u'\r', u' ', u'b'}), {}, "a <text:s/>b"},
        LeftOutCase{"TwoAroundUFFFE", units({u'a', u' ', 0xFFFE, u' ', u'b'}), {}, "a <text:s/>b"},
        LeftOutCase{
            "RunsOnBothSides", units({u'a', u' ', u' ', 0xFFFF, u' ', u' ', u'b'}), {}, "a <text:s text:c=\"3\"/>b"},
        LeftOutCase{"BeforeATab", units({u'a', u' ', 0xFFFF, u'\t', u'b'}), {}, "a<text:s/><text:tab/>b"},
        LeftOutCase{"AfterALineBreak", units({u'a', 0x2028, 0x0B, u' ', u'b'}), {}, "a<text:line-break/><text:s/>b"},
        LeftOutCase{"OnlyBlanksAndControlCharacters", units({u' ', 0x01, u' '}), {}, "<text:s text:c=\"2\"/>"},
        LeftOutCase{"OneBlankBetweenWrittenCharacters", units({u'a', 0x01, u' ', 0x02, u'b'}), {}, "a b"},
        // A left-out character carries no weight: it neither opens a span
        // nor ends a run of blanks.
        LeftOutCase{
            "ABoldControlCharacterBetweenBlanks", units({u'a', u' ', 0x01, u' ', u'b'}), {{2, 1}}, "a <text:s/>b"},
        LeftOutCase{"ABoldBlankThenAControlCharacterThenAPlainOne",
                    units({u'a', u' ', 0x01, u' ', u'b'}),
                    {{1, 1}},
                    "a" + kBold + "<text:s/></text:span><text:s/>b"}),
    [](const ::testing::TestParamInfo<LeftOutCase>& info) { return std::string(info.param.name); });

// Reads the stored zip as a reader would: entries in order with their data.
QList<QPair<QByteArray, QByteArray>> storedEntries(const QByteArray& zip) {
  QList<QPair<QByteArray, QByteArray>> entries;
  // Zip fields are little-endian: u16 joins two bytes, u32 two u16 halves, and the quint8 cast
  // keeps a byte above 0x7F from sign-extending.
  const auto u16 = [&zip](qsizetype at) { return quint32(quint8(zip[at])) | quint32(quint8(zip[at + 1])) << 8; };
  const auto u32 = [&u16](qsizetype at) { return u16(at) | u16(at + 2) << 16; };
  qsizetype at = 0;
  // 30 bytes is the fixed part of a local entry header before its name; the loop stops at the
  // first position that doesn't start with the entry signature.
  while (at + 30 <= zip.size() && u32(at) == 0x04034b50) {
    EXPECT_EQ(u16(at + 8), 0u);  // stored
    // In a stored entry this size is also the length of the data, so the data can be cut out
    // directly.
    const quint32 size = u32(at + 18);
    const quint32 nameLength = u16(at + 26);
    const quint32 extra = u16(at + 28);
    const QByteArray name = zip.mid(at + 30, nameLength);
    entries.append({name, zip.mid(at + 30 + nameLength + extra, size)});
    // The next header follows right after the data.
    at += 30 + nameLength + extra + size;
  }
  EXPECT_EQ(u32(at), 0x02014b50u);  // the central directory follows
  return entries;
}

// Every element and character of content.xml, as an XML reader sees it;
// "" when it is not well-formed.
QString readableText(const QByteArray& xml) {
  QXmlStreamReader reader(xml);
  QString text;
  while (!reader.atEnd()) {
    if (reader.readNext() == QXmlStreamReader::Characters) text += reader.text();
    // A "|" goes before each paragraph once some text has been read, marking the breaks; blanks
    // written as <text:s> elements are no characters and don't show.
    if (reader.isStartElement() && reader.name() == QLatin1String("p") && !text.isEmpty()) text += u'|';
  }
  // On XML that isn't well-formed the reader stops with an error and the partial text is dropped.
  return reader.hasError() ? QString() : text;
}

TEST(OdtWriter, LoneSurrogatesAreWrittenAsReplacementCharactersAndTheRestFollows) {
  // Qt's XML writer stops at a lone surrogate: everything after it was lost
  // and content.xml was no XML at all.
  const QString text = QStringLiteral("   Material:\nAl") + units({0xDC00, u'\n', u'x', 0xD83D}) +
                       QStringLiteral("\nlast line");
  // The bold range {3,9} is "Material:", and the font name ends in a lone high surrogate.
  const QByteArray xml = OdtWriter::ContentXml({text, {{3, 9}}}, QStringLiteral("Font") + units({0xD800}));
  // Each lone unit comes back as U+FFFD, and everything after it still arrives, down to "last
  // line".
  EXPECT_EQ(readableText(xml), QStringLiteral("Material:|Al\uFFFD|x\uFFFD|last line"));
  EXPECT_TRUE(xml.contains("svg:font-family=\"Font\xEF\xBF\xBD\""));
}

TEST(OdtWriter, APartItsXmlWriterCouldNotWriteWholeIsAnErrorNotADocument) {
  // A name XML cannot hold; the writer reports it, and no bytes come back.
  EXPECT_THROW(OdtWriter::Write({QStringLiteral("x"), {}}, QStringLiteral("Bad\x01Font")), OdtWriter::WriteError);
  EXPECT_THROW(OdtWriter::ContentXml({QStringLiteral("x"), {}}, QStringLiteral("Bad\x01Font")), OdtWriter::WriteError);
}

TEST(OdtWriter, WritesAnOpenDocumentPackageWithTheMimetypeFirst) {
  const StyledText text{QStringLiteral("   Input:\nD1 =\t7 mm\n "), {{3, 6}}};
  const QByteArray odt = OdtWriter::Write(text, QStringLiteral("DejaVu Sans"));
  ASSERT_TRUE(odt.startsWith("PK\x03\x04"));
  // The name "mimetype" follows right after the 30-byte header and its 39 bytes of content right
  // after the name, so that entry has no extra field and is stored as is.
  EXPECT_EQ(odt.mid(30, 8 + 39), QByteArray("mimetypeapplication/vnd.oasis.opendocument.text"));
  const auto entries = storedEntries(odt);
  // Three entries in this order: mimetype, then the manifest that lists content.xml, then
  // content.xml itself, which must equal byte for byte what ContentXml gives for the same text.
  ASSERT_EQ(entries.size(), 3);
  EXPECT_EQ(entries[0].first, QByteArray("mimetype"));
  EXPECT_EQ(entries[1].first, QByteArray("META-INF/manifest.xml"));
  EXPECT_TRUE(entries[1].second.contains("manifest:full-path=\"content.xml\""));
  EXPECT_EQ(entries[2].first, QByteArray("content.xml"));
  EXPECT_EQ(entries[2].second, OdtWriter::ContentXml(text, QStringLiteral("DejaVu Sans")));
}

}  // namespace
