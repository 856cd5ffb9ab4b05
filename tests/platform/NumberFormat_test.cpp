/*
 * Checks NumberFormat's pattern formatting, its locale-aware parsing and its truncation to a
 * 64-bit integer. Each format case is run three ways: the one-shot format call, a Formatter that
 * takes pattern and locale apart once and is called twice, and a Pattern that takes only the
 * pattern and gets a locale on each call; all three must give the same text. Parse cases check
 * both the returned value and the ok flag, and the truncation cases cover the edges of the qint64
 * range and values that are not finite.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <limits>
#include <string>

#include "platform/NumberFormat.h"

namespace {

// A test name from free text: letters and digits kept, anything else "_".
std::string nameOf(std::size_t index, const std::string& text) {
  // Several cases share pattern and locale, such as the scientific pattern in en_US; the index
  // prefix keeps their names apart, because gtest refuses duplicate test names.
  std::string name = std::to_string(index) + "_";
  // The cast to unsigned char keeps std::isalnum defined for bytes above 0x7F, which are negative
  // as plain char.
  for (char c : text) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr qint64 kMin = std::numeric_limits<qint64>::min();

struct FormatCase {
  double value;
  const char* pattern;
  const char* locale;
  const char* expected;
};

class NumberFormatTest : public testing::TestWithParam<FormatCase> {};

TEST_P(NumberFormatTest, Formats) {
  const FormatCase& c = GetParam();
  EXPECT_EQ(NumberFormat::format(c.value, QString::fromUtf8(c.pattern), QLocale(QString::fromUtf8(c.locale))),
            QString::fromUtf8(c.expected))
      << c.value << " with " << c.pattern << " in " << c.locale;
  // The same pattern taken apart once for many values.
  const NumberFormat::Formatter format(QString::fromUtf8(c.pattern), QLocale(QString::fromUtf8(c.locale)));
  EXPECT_EQ(format(c.value), QString::fromUtf8(c.expected)) << c.value << " with " << c.pattern;
  // A repeated call must give the same text, so a call may not change what the Formatter holds.
  EXPECT_EQ(format(c.value), QString::fromUtf8(c.expected)) << "a second value with the same formatter";
  // Taken apart once and kept, for any locale: the one it was last used in
  // leaves nothing behind.
  const NumberFormat::Pattern pattern(QString::fromUtf8(c.pattern));
  // These locales cover en_US's decimal point and the comma of de_DE and fr_FR.
  for (const char* other : {"de_DE", "en_US", "fr_FR"}) {
    const QLocale locale{QString::fromUtf8(other)};
    EXPECT_EQ(pattern.format(c.value, locale), NumberFormat::format(c.value, QString::fromUtf8(c.pattern), locale))
        << c.value << " with " << c.pattern << " in " << other;
  }
  // Back in the case's own locale after the other three, the text must still be the expected one.
  EXPECT_EQ(pattern.format(c.value, QLocale(QString::fromUtf8(c.locale))), QString::fromUtf8(c.expected));
}

// 2.675 is stored just below 2.675 as a double, yet gives 2.68, because rounding works on the
// shortest decimal text; 9.9996 with three decimals carries over to 10.000, and 9.996e8 rounds its
// mantissa to 10.00 and becomes 1.00E09. Sections are positive;negative;zero, and "\\-" writes a
// literal minus: -0.0 takes the zero section, without a zero section 0 uses the first one, without
// a negative section a minus goes before the first, and an escaped ";" splits nothing.
INSTANTIATE_TEST_SUITE_P(
    Patterns, NumberFormatTest,
    testing::Values(
        // Fixed decimals, rounding half away from zero on the shortest text.
        FormatCase{26.098, "#.00;-#.00;\\-", "en_US", "26.10"}, FormatCase{1000, "#.0;-#.0;\\-", "en_US", "1000.0"},
        FormatCase{1378.505353, "#;-#;\\-", "en_US", "1379"}, FormatCase{7.2494, "#.000;-#.000;\\-", "en_US", "7.249"},
        FormatCase{2.675, "0.00", "en_US", "2.68"}, FormatCase{0.006, "0.00", "en_US", "0.01"},
        FormatCase{0.004, "0.00", "en_US", "0.00"}, FormatCase{9.9996, "#.000", "en_US", "10.000"},
        FormatCase{0.0123, "0.0000;-0.0000;\\-", "en_US", "0.0123"},
        FormatCase{0.00004, "0.000000;-0.000000;\\-", "en_US", "0.000040"},
        // "#" before the point shows no lone zero.
        FormatCase{0.5, "#.000", "en_US", ".500"},
        // Never any digit grouping, also where the locale groups.
        FormatCase{1234567.891, "#", "en_US", "1234568"}, FormatCase{1234567, "#.0", "de_DE", "1234567,0"},
        FormatCase{1e20, "#", "en_US", "100000000000000000000"},
        // The locale's decimal separator.
        FormatCase{8.3334, "#.000;-#.000;\\-", "de_DE", "8,333"}, FormatCase{8.3334, "#.000", "fr_FR", "8,333"},
        // Optional decimals.
        FormatCase{210, "0.#######", "en_US", "210"}, FormatCase{0.5, "0.#######", "de_DE", "0,5"},
        FormatCase{7.5, "0.#######", "en_US", "7.5"}, FormatCase{1.0 / 3, "0.#######", "en_US", "0.3333333"},
        FormatCase{0.123456789, "0.#######", "en_US", "0.1234568"}, FormatCase{1e-9, "0.#######", "en_US", "0"},
        FormatCase{0, "0.#######", "en_US", "0"}, FormatCase{-2.25, "0.#######", "en_US", "-2.25"},
        // Scientific.
        FormatCase{5.388e8, "0.00E00;-0.00E00;\\-", "en_US", "5.39E08"},
        FormatCase{3.692e-5, "0.00E00;-0.00E00;\\-", "en_US", "3.69E-05"},
        FormatCase{9.996e8, "0.00E00;-0.00E00;\\-", "en_US", "1.00E09"},
        FormatCase{-5.388e8, "0.00E00;-0.00E00;\\-", "en_US", "-5.39E08"},
        FormatCase{2.5e-120, "0.00E00;-0.00E00;\\-", "de_DE", "2,50E-120"},
        FormatCase{12345, "0.0E+00", "en_US", "1.2E+04"}, FormatCase{0, "0.00E00", "en_US", "0.00E00"},
        // Sections: zero, negative, and their absence.
        FormatCase{0, "0.00E00;-0.00E00;\\-", "en_US", "-"}, FormatCase{-0.0, "#.0;-#.0;\\-", "en_US", "-"},
        FormatCase{0, "0.0;(0.0)", "en_US", "0.0"}, FormatCase{-1.5, "0.0;(0.0)", "en_US", "(1.5)"},
        FormatCase{-2.5, "0.0", "en_US", "-2.5"}, FormatCase{3, "\\#0\\;x", "en_US", "#3;x"},
        // Not a number and infinities ignore the pattern.
        FormatCase{kNaN, "0.00E00;-0.00E00;\\-", "en_US", "NaN"}, FormatCase{kInf, "#.0", "de_DE", "Inf"},
        FormatCase{-kInf, "0.00E00;-0.00E00;\\-", "en_US", "-Inf"}),
    [](const testing::TestParamInfo<FormatCase>& info) {
      // Pattern and locale make up the name, with "_" for every other character.
      return nameOf(info.index, std::string(info.param.pattern) + "_" + info.param.locale);
    });

struct ParseCase {
  const char* text;
  const char* locale;
  bool ok;
  double value;
};

class NumberParseTest : public testing::TestWithParam<ParseCase> {};

TEST_P(NumberParseTest, ReadsLocaleNumbersWithoutGrouping) {
  const ParseCase& c = GetParam();
  // ok starts opposite to the expected flag, so a parse that never writes ok fails the check.
  bool ok = !c.ok;
  EXPECT_EQ(NumberFormat::parse(QString::fromUtf8(c.text), &ok, QLocale(QString::fromUtf8(c.locale))), c.value)
      << c.text << " in " << c.locale;
  EXPECT_EQ(ok, c.ok) << c.text << " in " << c.locale;
}

// Accepted: the locale's own decimal separator, a sign, an exponent and blanks around the number.
// Refused with 0: the other locale's separator, any grouping, empty text, trailing letters, nan,
// infinities, and 1e400, which overflows a double.
INSTANTIATE_TEST_SUITE_P(Texts, NumberParseTest,
                         testing::Values(ParseCase{"2.5", "en_US", true, 2.5}, ParseCase{"2,5", "de_DE", true, 2.5},
                                         ParseCase{"2,5", "en_US", false, 0}, ParseCase{"2.5", "de_DE", false, 0},
                                         ParseCase{"0.500", "de_DE", false, 0}, ParseCase{"1,000", "en_US", false, 0},
                                         ParseCase{"1.000,5", "de_DE", false, 0}, ParseCase{"", "en_US", false, 0},
                                         ParseCase{"abc", "en_US", false, 0}, ParseCase{"12abc", "en_US", false, 0},
                                         ParseCase{"-3", "en_US", true, -3}, ParseCase{"1e3", "en_US", true, 1000},
                                         ParseCase{"4999.9", "en_US", true, 4999.9},
                                         ParseCase{" 3.5 ", "en_US", true, 3.5}, ParseCase{"nan", "en_US", false, 0},
                                         ParseCase{"-inf", "en_US", false, 0}, ParseCase{"1e400", "en_US", false, 0}),
                         [](const testing::TestParamInfo<ParseCase>& info) {
                           return nameOf(info.index, std::string(info.param.text) + "_" + info.param.locale);
                         });

TEST(NumberFormat, TruncatesToInt64WithoutUndefinedBehaviour) {
  // Values truncate toward zero. 9223372036854774784 is the largest double below 2^63 and still
  // fits, and -2^63 is kMin itself; 2^63, -1e300, NaN and both infinities lie outside the range,
  // which a plain cast would leave undefined in C++, and all of them give kMin.
  const struct {
    double value;
    qint64 expected;
  } cases[] = {{1.9, 1},
               {-1.9, -1},
               {4999900000000.0, 4999900000000},
               {206842718794.9508, 206842718794},
               {9223372036854774784.0, 9223372036854774784},
               {-9223372036854775808.0, kMin},
               {9223372036854775808.0, kMin},
               {-1e300, kMin},
               {kNaN, kMin},
               {kInf, kMin},
               {-kInf, kMin}};
  for (const auto& c : cases) EXPECT_EQ(NumberFormat::truncateToInt64(c.value), c.expected) << c.value;
}

}  // namespace
