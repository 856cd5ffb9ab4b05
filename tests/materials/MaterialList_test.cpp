#include "materials/MaterialList.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace MaterialList;

TEST(MaterialListDefaults, EnglishListHasHeaderAndSixteenFullMaterials) {
  const QStringList lines = SplitLines(DefaultList());
  ASSERT_EQ(lines.size(), 17);
  EXPECT_EQ(lines[0], HeaderLine());
  EXPECT_EQ(lines[1], "Aluminum,5052-H32 HV=68,70.3,193,10200,28000");
  EXPECT_EQ(lines[16], "Tool Steel,AISI 440C HV=620,200,1900,29000,275570");
  for (int i = 1; i < lines.size(); ++i) EXPECT_EQ(SplitFields(lines[i]).size(), 6) << lines[i].toStdString();
  EXPECT_FALSE(DefaultList().endsWith('\n'));
  bool changed = true;
  Cleanup(DefaultList(), &changed);
  EXPECT_FALSE(changed) << "the built-in list must need no clean-up";
}

TEST(MaterialListDefaults, DutchListRenamesOnlyTheNames) {
  const QStringList en = SplitLines(DefaultList());
  const QStringList nl = SplitLines(DefaultListNL());
  ASSERT_EQ(nl.size(), en.size());
  EXPECT_EQ(nl[0], en[0]) << "the header stays English";
  EXPECT_EQ(nl[1], "Aluminium,5052-H32 HV=68,70.3,193,10200,28000");
  EXPECT_EQ(nl[7], en[7]);  // Silicon Carbide
  EXPECT_EQ(nl[8], en[8]);  // Silicon Nitride
  EXPECT_EQ(nl[10], "RVS,AISI 304 HV=213,193,215,28000,31200");
  EXPECT_EQ(nl[12], "Staal S235,S235,210,235,30460,34100");
  EXPECT_EQ(nl[15], "Gereedschapsstaal,AISI 420 HV=541,200,1360,29000,197250");
  EXPECT_EQ(DefaultListFor("nl"), DefaultListNL());
  for (const char* code : {"", "en", "de", "fr", "es", "it"}) EXPECT_EQ(DefaultListFor(code), DefaultList()) << code;
}

struct CleanupCase {
  const char* name;
  const char* input;
  const char* expected;
  bool changed;
  QList<int> lineNumbers;  // of the kept lines in the input, each CRLF, CR or LF ending one
};

class MaterialListCleanup : public testing::TestWithParam<CleanupCase> {};

TEST_P(MaterialListCleanup, UnifiesLineEndsAndDropsEmptyLines) {
  const CleanupCase& c = GetParam();
  bool changed = !c.changed;
  QList<int> lineNumbers{99};
  EXPECT_EQ(Cleanup(QString::fromUtf8(c.input), &changed, &lineNumbers), QString::fromUtf8(c.expected));
  EXPECT_EQ(changed, c.changed);
  // Compared as vectors: Qt's own comparison of two empty lists hands null
  // pointers to memcmp, which the undefined-behaviour sanitizer stops at.
  EXPECT_EQ(std::vector<int>(lineNumbers.cbegin(), lineNumbers.cend()),
            std::vector<int>(c.lineNumbers.cbegin(), c.lineNumbers.cend()));
  // The lines of the cleaned text, found in the same pass, tell the same.
  bool linesChanged = !c.changed;
  QList<int> lineNumbersOfLines{99};
  EXPECT_EQ(CleanLines(QString::fromUtf8(c.input), &linesChanged, &lineNumbersOfLines),
            SplitLines(QString::fromUtf8(c.expected)));
  EXPECT_EQ(linesChanged, c.changed);
  EXPECT_EQ(std::vector<int>(lineNumbersOfLines.cbegin(), lineNumbersOfLines.cend()),
            std::vector<int>(c.lineNumbers.cbegin(), c.lineNumbers.cend()));
  EXPECT_EQ(IsBlank(QString::fromUtf8(c.input)), QString::fromUtf8(c.expected).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Texts, MaterialListCleanup,
    testing::Values(CleanupCase{"clean", "H\na,b,1,2,3,4", "H\na,b,1,2,3,4", false, {1, 2}},
                    CleanupCase{"crlf", "H\r\na,b\r\nc,d", "H\na,b\nc,d", true, {1, 2, 3}},
                    CleanupCase{"lone_cr", "H\ra,b\rc,d", "H\na,b\nc,d", true, {1, 2, 3}},
                    CleanupCase{"trailing", "H\na,b\n\n\n", "H\na,b", true, {1, 2}},
                    CleanupCase{"inner_runs", "H\n\n\na,b\n\n\n\nc,d", "H\na,b\nc,d", true, {1, 4, 8}},
                    CleanupCase{"blank_lines", "H\n   \na,b\n\t\nc,d", "H\na,b\nc,d", true, {1, 3, 5}},
                    CleanupCase{"leading", "\n\r\n  \nH\na,b", "H\na,b", true, {4, 5}},
                    CleanupCase{"mixed_ends", "H\r\n\r\ra,b\n\r\nc,d", "H\na,b\nc,d", true, {1, 4, 6}},
                    CleanupCase{"only_line_ends", "\n\r\n\n", "", true, {}}, CleanupCase{"empty", "", "", false, {}},
                    CleanupCase{"cr_then_crlf", "H\r\r\na,b", "H\na,b", true, {1, 3}},
                    CleanupCase{"blanks_only", " \t ", "", true, {}},
                    CleanupCase{"blank_last_line", "H\na,b\n  ", "H\na,b", true, {1, 2}},
                    CleanupCase{"one_line", "H", "H", false, {1}},
                    // A U+FEFF alone (a second byte-order mark) is nothing to see; one
                    // before a name is part of it.
                    CleanupCase{"feff_alone", "H\n\uFEFF\na,b\n \uFEFF\t", "H\na,b", true, {1, 3}},
                    CleanupCase{"feff_before_a_name", "H\n\uFEFFa,b", "H\n\uFEFFa,b", false, {1, 2}},
                    CleanupCase{"line_end_kept_inside_blanks", "H\n a,b ", "H\n a,b ", false, {1, 2}}),
    [](const testing::TestParamInfo<CleanupCase>& info) { return std::string(info.param.name); });

TEST(MaterialListLines, LineEndIsTheOneMostLinesHave) {
  const struct {
    const char* text;
    const char* lineEnd;
  } cases[] = {
      {"", "\n"},
      {"one line", "\n"},
      {"H\na\nb", "\n"},
      {"H\r\na\r\nb\r\n", "\r\n"},
      {"H\ra\rb", "\r"},
      {"H\r\na\r\nb\nc", "\r\n"},
      {"H\r\na\nb\nc", "\n"},
      {"H\r\na\n", "\n"},     // a tie goes to the program's own
      {"H\r\na\rb", "\r\n"},  // and then to CRLF
      {"H\r\n\r\n\r\na\nb\n", "\r\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LineEndOf(QString::fromUtf8(c.text)), QString::fromUtf8(c.lineEnd)) << c.text;
  }
}

TEST(MaterialListLines, FieldsAreThePiecesBetweenCommas) {
  for (const char* line : {"", ",", "a", "a,b", "a,,b", ",a,", "Steel,S235,210,235,30460,34100", ",,,,,,"}) {
    const QString text = QString::fromUtf8(line);
    EXPECT_EQ(SplitFields(text), text.split(QLatin1Char(','))) << line;
  }
}

TEST(MaterialListLines, EmptyTextHasNoLines) {
  EXPECT_TRUE(SplitLines("").isEmpty());
  EXPECT_EQ(SplitLines("H").size(), 1);
  EXPECT_EQ(JoinLines({"a", "b"}), "a\nb");
}

struct CompletionCase {
  const char* line;
  const char* expected;
  bool changed;
};

class MaterialListCompletion : public testing::TestWithParam<CompletionCase> {};

TEST_P(MaterialListCompletion, CompletesFourAndFiveFieldLinesOnly) {
  const CompletionCase& c = GetParam();
  QStringList fields = SplitFields(QString::fromUtf8(c.line));
  EXPECT_EQ(CompleteFields(fields), c.changed);
  EXPECT_EQ(fields.join(','), QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Lines, MaterialListCompletion,
    testing::Values(CompletionCase{"Steel,S235,210,235", "Steel,S235,210,235,30457,34083", true},
                    // Decimal metric values are read as decimals, not cut to integers first.
                    CompletionCase{"Aluminum,6061,68.9,255", "Aluminum,6061,68.9,255,9993,36984", true},
                    CompletionCase{"Negative,X,-70,0.5", "Negative,X,-70,0.5", false},  // no material
                    // A value that is no number is never completed into zeros.
                    CompletionCase{"Word,X,abc,", "Word,X,abc,", false},
                    // ksi present: only psi is added, from the MPa field.
                    CompletionCase{"Steel,S235,210,235,30460", "Steel,S235,210,235,30460,34083", true},
                    CompletionCase{"Short,X,210", "Short,X,210", false},
                    CompletionCase{"Full,X,210,235,1,2", "Full,X,210,235,1,2", false},
                    CompletionCase{"Long,X,210,235,1,2,extra", "Long,X,210,235,1,2,extra", false},
                    // A row a spreadsheet padded with empty cells out to its widest row:
                    // the empty ksi and psi are missing, and so are the empty cells after
                    // the sixth, so the line is completed as a four-field line.
                    CompletionCase{"Stahl,S235,210,235,,,", "Stahl,S235,210,235,30457,34083", true},
                    CompletionCase{"Stahl,S235,210,235,,", "Stahl,S235,210,235,30457,34083", true},
                    CompletionCase{"Stahl,S235,210,235,", "Stahl,S235,210,235,30457,34083", true},
                    CompletionCase{"Stahl,S235,210,235,,,,,,,,", "Stahl,S235,210,235,30457,34083", true},
                    // A given value is kept, the missing one computed from its metric value.
                    CompletionCase{"Stahl,S235,210,235,30460,", "Stahl,S235,210,235,30460,34083", true},
                    CompletionCase{"Stahl,S235,210,235,30460,,,", "Stahl,S235,210,235,30460,34083", true},
                    CompletionCase{"Stahl,S235,210,235,,34100", "Stahl,S235,210,235,30457,34100", true},
                    // Fields after the sixth that hold something stay, as on every line.
                    CompletionCase{"Note,X,210,235,,,from supplier,,", "Note,X,210,235,30457,34083,from supplier",
                                   true},
                    CompletionCase{"Note,X,210,235,,,,a", "Note,X,210,235,30457,34083,,a", true},
                    // A complete line is left as it is, padding and all.
                    CompletionCase{"Full,X,210,235,1,2,,", "Full,X,210,235,1,2,,", false},
                    // So is one with both values that cannot be read: nothing of it is
                    // missing, so nothing is computed.
                    CompletionCase{"Full,X,abc,235,1,2", "Full,X,abc,235,1,2", false},
                    CompletionCase{"Full,X,210,235,abc,2", "Full,X,210,235,abc,2", false},
                    CompletionCase{"Full\x01,X,210,235,,2", "Full\x01,X,210,235,,2", false},
                    // An empty field among the first four is no missing value: no line.
                    CompletionCase{"Stahl,S235,,235,,,", "Stahl,S235,,235,,,", false},
                    CompletionCase{"Stahl,S235,210,,,,", "Stahl,S235,210,,,,", false},
                    CompletionCase{",,,,,,", ",,,,,,", false},
                    // Blanks are not an empty cell: a value that is no number.
                    CompletionCase{"Blank,X,210,235, ,", "Blank,X,210,235, ,", false}));

struct NumberCase {
  const char* text;
  double expected;
};

class MaterialListReadNumber : public testing::TestWithParam<NumberCase> {};

TEST_P(MaterialListReadNumber, ReadsTheLeadingPeriodDecimalNumber) {
  const NumberCase& c = GetParam();
  EXPECT_DOUBLE_EQ(ReadNumber(QString::fromUtf8(c.text)), c.expected) << c.text;
}

INSTANTIATE_TEST_SUITE_P(Texts, MaterialListReadNumber,
                         testing::Values(NumberCase{"70.3", 70.3}, NumberCase{"10200", 10200}, NumberCase{"-70", -70},
                                         NumberCase{"+5", 5}, NumberCase{"  12.5", 12.5}, NumberCase{"70,3", 70},
                                         NumberCase{"12abc", 12}, NumberCase{"1.5e3", 1500}, NumberCase{"2e", 2},
                                         NumberCase{"3e+", 3}, NumberCase{".5", 0.5}, NumberCase{"7.", 7},
                                         NumberCase{"", 0}, NumberCase{"abc", 0}, NumberCase{"-", 0},
                                         NumberCase{".", 0}, NumberCase{"1e-400", 0}));

// Every number of up to 24 digits and as many decimals, signed or not, with
// blanks and a unit around it, reads as the double nearest to it: bit for bit
// what std::from_chars makes of its digits.
TEST(MaterialListReadNumber, PlainDecimalsReadAsTheNearestDouble) {
  std::mt19937 random(29);
  const auto digitsOf = [&](int count) {
    std::string digits;
    for (int k = 0; k < count; ++k) digits += char('0' + random() % 10);
    return digits;
  };
  for (int n = 0; n < 50000; ++n) {
    const std::string whole = digitsOf(int(random() % 18));
    const bool point = random() % 3 != 0;
    const std::string decimals = point ? digitsOf(int(random() % 25)) : std::string();
    if (whole.empty() && decimals.empty()) continue;
    const std::string body = whole + (point ? "." : "") + decimals;
    const char* const signs[] = {"", "+", "-"};
    const std::string sign = signs[random() % 3];
    const std::string text = (random() % 4 == 0 ? " " : "") + sign + body + (random() % 4 == 0 ? " GPa" : "");
    double expected = 0;
    std::from_chars(body.data(), body.data() + body.size(), expected, std::chars_format::general);
    if (sign == "-") expected = -expected;
    EXPECT_EQ(std::bit_cast<std::uint64_t>(ReadNumber(QString::fromStdString(text))),
              std::bit_cast<std::uint64_t>(expected))
        << text;
  }
}

TEST(MaterialListReadNumber, HugeExponentIsInfinite) {
  EXPECT_TRUE(std::isinf(ReadNumber("1e999")));
  EXPECT_LT(ReadNumber("-1e999"), 0);
}

}  // namespace

namespace {

TEST(MaterialListReadNumber, TinyValueIsZeroOrItsNearestDoubleNeverInfinite) {
  const QString zeros(400, QLatin1Char('0'));
  EXPECT_EQ(ReadNumber("0." + zeros + "1"), 0.0);
  EXPECT_EQ(ReadNumber("-0." + zeros + "1"), 0.0);
  EXPECT_EQ(ReadNumber("0.000" + zeros + "1e-100"), 0.0);
  EXPECT_EQ(ReadNumber("1e-320"), 1e-320);  // below the normal range, still a double
  EXPECT_EQ(ReadNumber("2e-324"), 0.0);     // nearer to 0 than to the smallest double
  EXPECT_EQ(ReadNumber("1e-99999999999999999999"), 0.0);
  // The same digits with a large exponent are large, however many zeros.
  EXPECT_TRUE(std::isinf(ReadNumber("0." + zeros + "1e800")));
  EXPECT_TRUE(std::isinf(ReadNumber(QString(400, QLatin1Char('9')))));
  EXPECT_EQ(ReadNumber("0." + zeros + "1e405"), 1e4);
}

struct ReadableCase {
  const char* line;
  bool readable;
};

class MaterialListReadableLine : public testing::TestWithParam<ReadableCase> {};

TEST_P(MaterialListReadableLine, OnlyLinesWithUsableValuesAreRead) {
  const ReadableCase& c = GetParam();
  EXPECT_EQ(IsReadableLine(QString::fromUtf8(c.line)), c.readable) << c.line;
  QStringList fields = SplitFields(QString::fromUtf8(c.line));
  const QStringList before = fields;
  // A line that cannot be read is never completed into wrong numbers.
  if (!c.readable) {
    CompleteFields(fields);
    EXPECT_EQ(fields, before);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, MaterialListReadableLine,
    testing::Values(ReadableCase{"Steel,S235,210,235", true}, ReadableCase{"Steel,S235,210,235,30460,34100", true},
                    ReadableCase{"Word,X,abc,", false},  // no number is no value, not 0
                    ReadableCase{"Tab\tin name,X,1,2,3,4", true}, ReadableCase{"Short,X,210", false},
                    ReadableCase{"Huge,C,1e400,1e400", false}, ReadableCase{"Big,C,1e17,1e30", false},
                    ReadableCase{"BigKsi,C,1,1e17", false},  // psi would not fit
                    ReadableCase{"Limit,C,63593000000000000,1", false}, ReadableCase{"InfKsi,C,210,235,1e999", false},
                    ReadableCase{"InfPsi,C,210,235,1,-1e999", false}, ReadableCase{"Negative,C,-5,-7", false},
                    ReadableCase{"NegativeKsi,C,210,235,-1,34083", false}, ReadableCase{"MinusZero,C,-0,0", true},
                    ReadableCase{"Full,C,1e300,1e300,1e300,1e300", true},  // large, finite, nothing computed
                    ReadableCase{"Extra,C,1,2,3,4,1e999", true},           // the seventh field is not read
                    ReadableCase{"Nul\x01,C,1,2,3,4", false}, ReadableCase{"Del\x7f,C,1,2,3,4", false},
                    // The C1 controls: what a byte undefined in Windows-1252 reads as.
                    ReadableCase{"C1\xC2\x81,C,1,2,3,4", false}, ReadableCase{"C1\xC2\x8D,C,1,2,3,4", false},
                    ReadableCase{"C1\xC2\x8F,C,1,2,3,4", false}, ReadableCase{"C1\xC2\x90,C,1,2,3,4", false},
                    ReadableCase{"C1\xC2\x9D,C,1,2,3,4", false}, ReadableCase{"C1\xC2\x80,C,1,2,3,4", false},
                    ReadableCase{"C1\xC2\x9F,C,1,2,3,4", false},
                    ReadableCase{"Nbsp\xC2\xA0\xE2\x80\x93\xE2\x82\xAC,C,1,2,3,4", true},
                    // Empty ksi and psi cells are missing values, completed like absent ones.
                    ReadableCase{"Padded,C,210,235,,,", true}, ReadableCase{"PaddedKsi,C,210,235,30460,,,", true},
                    ReadableCase{"PaddedPsi,C,210,235,,34100,,", true},
                    ReadableCase{"PaddedHuge,C,1e17,1e30,,,", false},  // ksi and psi would not fit
                    ReadableCase{"PaddedNegative,C,-5,235,,,", false}, ReadableCase{"PaddedNoModulus,C,,235,,,", false},
                    ReadableCase{"PaddedNoStress,C,210,,,,", false}, ReadableCase{",,,,,,", false},
                    ReadableCase{"U+FEFF\xEF\xBB\xBF,C,1,2,3,4", true}));

// A value field is read only when it is a number and nothing else: what a
// spreadsheet or a hand edit leaves around it (quotes, a unit, a second
// number) would otherwise be dropped silently and the leading digits used.
struct ValueFieldCase {
  const char* name;
  const char* field;
  bool readable;
  // As ksi or psi, when that differs: an empty cell there is a missing
  // value, which the completion computes.
  std::optional<bool> readableAsImperial = std::nullopt;
};

class MaterialListValueField : public testing::TestWithParam<ValueFieldCase> {};

TEST_P(MaterialListValueField, IsReadOnlyWhenItIsWhollyANumber) {
  const ValueFieldCase& c = GetParam();
  const QString field = QString::fromUtf8(c.field);
  // The same field as Young's modulus in GPa, as maximum stress in MPa, and
  // as each imperial value.
  const QStringList metricLines = {"M,C," + field + ",235", "M,C,210," + field};
  const QStringList imperialLines = {"M,C,210,235," + field, "M,C,210,235,30457," + field,
                                     "M,C,210,235," + field + ",34083"};
  for (const QString& line : metricLines) {
    EXPECT_EQ(IsReadableLine(line), c.readable) << line.toStdString();
  }
  for (const QString& line : imperialLines) {
    EXPECT_EQ(IsReadableLine(line), c.readableAsImperial.value_or(c.readable)) << line.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Fields, MaterialListValueField,
    testing::Values(ValueFieldCase{"whole", "193", true}, ValueFieldCase{"decimal", "70.3", true},
                    ValueFieldCase{"zero", "0", true}, ValueFieldCase{"minus_zero", "-0", true},
                    ValueFieldCase{"plus", "+5", true}, ValueFieldCase{"no_whole_part", ".5", true},
                    ValueFieldCase{"no_decimals", "7.", true}, ValueFieldCase{"exponent", "1.5e3", true},
                    ValueFieldCase{"spreadsheet_exponent", "2.1E+02", true},
                    ValueFieldCase{"negative_exponent", "2e-5", true},
                    // Blanks around a number, as a hand-edited list may have them.
                    ValueFieldCase{"blanks_around", " 70.3 ", true}, ValueFieldCase{"tabs_around", "\t70\t", true},
                    // The line: a quoted decimal comma splits into two fields.
                    ValueFieldCase{"quoted_start", "\"68", false}, ValueFieldCase{"quoted_end", "9\"", false},
                    ValueFieldCase{"quoted", "\"68.9\"", false}, ValueFieldCase{"unit", "68.9 GPa", false},
                    ValueFieldCase{"unit_attached", "210GPa", false}, ValueFieldCase{"percent", "70%", false},
                    ValueFieldCase{"word", "abc", false}, ValueFieldCase{"letters_first", "x12", false},
                    ValueFieldCase{"letters_after", "12abc", false}, ValueFieldCase{"empty", "", false, true},
                    ValueFieldCase{"blank", "  ", false}, ValueFieldCase{"dangling_exponent", "2e", false},
                    ValueFieldCase{"exponent_without_digits", "3e+", false},
                    ValueFieldCase{"exponent_alone", "e5", false}, ValueFieldCase{"two_points", "1.2.3", false},
                    ValueFieldCase{"second_number", "70 3", false}, ValueFieldCase{"grouped", "10 200", false},
                    ValueFieldCase{"grouped_nbsp", "10\u00a0200", false}, ValueFieldCase{"point_alone", ".", false},
                    ValueFieldCase{"sign_alone", "-", false}, ValueFieldCase{"two_signs", "+-5", false},
                    ValueFieldCase{"minus_sign", "\u221270", false}, ValueFieldCase{"arabic_digit", "\u0663", false},
                    ValueFieldCase{"hexadecimal", "0x1p3", false}, ValueFieldCase{"infinity", "inf", false},
                    ValueFieldCase{"not_a_number", "nan", false}, ValueFieldCase{"semicolon", "70;", false}),
    [](const testing::TestParamInfo<ValueFieldCase>& info) { return std::string(info.param.name); });

TEST(MaterialListImperialValue, NoTextWhenTheValueDoesNotFit) {
  EXPECT_EQ(ImperialValue("210"), std::optional<QString>("30457"));
  EXPECT_EQ(ImperialValue("-70"), std::optional<QString>("-10152"));
  EXPECT_EQ(ImperialValue("1e400"), std::nullopt);
  EXPECT_EQ(ImperialValue("1e17"), std::nullopt);
  EXPECT_EQ(ImperialValue("-1e17"), std::nullopt);
  EXPECT_EQ(ImperialValue("1e16"), std::optional<QString>("1450377377302092544"));
}

}  // namespace
