#include "materials/MaterialList.h"

#include <QByteArray>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>

#include "model/Units.h"
#include "platform/NumberFormat.h"

namespace MaterialList {

QString HeaderLine() {
  return QStringLiteral(
      "Name,Code,Youngs modulus [Gpa],Maximum static stress [MPa],Youngs modulus [ksi],Maximum static stress "
      "[psi],Do not remove this line!");
}

QString DefaultList() {
  static const char* const kRows[] = {
      "Aluminum,5052-H32 HV=68,70.3,193,10200,28000",
      "Aluminum,5083-H32 HV=98,70.3,250,10200,36300",
      "Aluminum,6061-T6 HV=107,68.9,255,10000,37000",
      "Aluminum,6063-T6 HV=83,68.9,214,10000,31040",
      "Aluminum,6082-T6 HV=99,70,260,10150,37700",
      "Aluminum,7075-T6 HV=175,71.7,503,10400,72950",
      "Silicon Carbide,SC-30 CoorsTek,410,480,59465,69620",
      "Silicon Nitride,Si3N4 SN-220 Kyocera,290,610,42060,88470",
      "Stainless steel,AISI 301 HV=400,180,1100,26100,159550",
      "Stainless steel,AISI 304 HV=213,193,215,28000,31200",
      "Stainless steel,AISI 314 HV=180,200,300,29000,43500",
      "Steel S235,S235,210,235,30460,34100",
      "Steel S275,S275,210,275,30460,39900",
      "Steel S355,S355,210,355,30460,51500",
      "Tool Steel,AISI 420 HV=541,200,1360,29000,197250",
      "Tool Steel,AISI 440C HV=620,200,1900,29000,275570",
  };
  QStringList lines{HeaderLine()};
  for (const char* row : kRows) lines.append(QString::fromLatin1(row));
  return JoinLines(lines);
}

QString DefaultListNL() {
  QString text = DefaultList();
  // Order matters: "Stainless steel" and "Tool Steel" before plain "Steel".
  text.replace(QLatin1String("Aluminum"), QLatin1String("Aluminium"));
  text.replace(QLatin1String("Stainless steel"), QLatin1String("RVS"));
  text.replace(QLatin1String("Tool Steel"), QLatin1String("Gereedschapsstaal"));
  text.replace(QLatin1String("Steel"), QLatin1String("Staal"));
  return text;
}

QString DefaultListFor(const QString& language) {
  return language == QLatin1String("nl") ? DefaultListNL() : DefaultList();
}

QString Cleanup(const QString& text, bool* changed, QList<int>* lineNumbers) {
  return JoinLines(CleanLines(text, changed, lineNumbers));
}

namespace {

// A line with nothing to see: white space, and U+FEFF, which a file may
// hold as a second byte-order mark on a line of its own. Such a line is an
// empty one to the user, never one to be told about as unreadable.
bool isBlank(QStringView line) {
  return std::all_of(line.begin(), line.end(), [](QChar c) { return c.isSpace() || c == QChar(0xFEFF); });
}

// The line ends of a text, counted by kind.
struct LineEndCount {
  qsizetype lf = 0;
  qsizetype crlf = 0;
  qsizetype cr = 0;

  // The most common; a tie goes to the program's own "\n", then to "\r\n".
  QString mostCommon() const {
    if (lf >= crlf && lf >= cr) return QStringLiteral("\n");
    return crlf >= cr ? QStringLiteral("\r\n") : QStringLiteral("\r");
  }
};

// One pass over the lines of a text: each line end (CRLF, CR or LF, a CRLF
// taken as one) ends one line, and the text after the last line end is a
// line too. Calls line(view, number) for each, numbered from 1, and counts
// the line ends.
template <typename OnLine>
LineEndCount forEachLine(QStringView all, OnLine&& line) {
  LineEndCount count;
  const qsizetype n = all.size();
  int number = 0;
  qsizetype begin = 0;
  for (qsizetype i = 0; i <= n; ++i) {
    if (i < n && all[i] != QLatin1Char('\n') && all[i] != QLatin1Char('\r')) continue;
    line(all.sliced(begin, i - begin), ++number);
    if (i < n) {
      if (all[i] == QLatin1Char('\n')) {
        ++count.lf;
      } else if (i + 1 < n && all[i + 1] == QLatin1Char('\n')) {
        ++count.crlf;
        ++i;
      } else {
        ++count.cr;
      }
    }
    begin = i + 1;
  }
  return count;
}

}  // namespace

QStringList CleanLines(const QString& text, bool* changed, QList<int>* lineNumbers, QString* lineEnd) {
  QStringList kept;
  if (lineNumbers) lineNumbers->clear();
  // A list file is read whole at every fill: its lines are found in one pass.
  bool dropped = false;
  const LineEndCount ends = forEachLine(text, [&](QStringView line, int number) {
    if (isBlank(line)) {
      dropped = true;
      return;
    }
    kept.append(line.toString());
    if (lineNumbers) lineNumbers->append(number);
  });
  // The kept lines joined by line feeds give the text back unless a line
  // end was no line feed or a line (a blank one, an empty last one) went;
  // the empty text alone loses a line and stays as it is.
  if (changed) *changed = ends.crlf > 0 || ends.cr > 0 || (dropped && !text.isEmpty());
  if (lineEnd) *lineEnd = ends.mostCommon();
  return kept;
}

QString LineEndOf(const QString& text) {
  return forEachLine(text, [](QStringView, int) {}).mostCommon();
}

bool IsBlank(const QString& text) { return isBlank(text); }

QStringList SplitLines(const QString& text) {
  if (text.isEmpty()) return {};
  return text.split(QLatin1Char('\n'));
}

QString JoinLines(const QStringList& lines) { return lines.join(QLatin1Char('\n')); }

QStringList SplitFields(const QString& line) {
  QStringList fields = FieldViews(line);
  for (QString& field : fields) field = OwnCopy(field);
  return fields;
}

QStringList FieldViews(const QString& line) {
  // The pieces of line.split(','), in a list sized once: every comma ends a
  // field, and the empty line is one empty field.
  QStringList fields;
  fields.reserve(line.count(QLatin1Char(',')) + 1);
  const QChar* const text = line.constData();
  qsizetype begin = 0;
  for (qsizetype comma = line.indexOf(QLatin1Char(',')); comma >= 0; comma = line.indexOf(QLatin1Char(','), begin)) {
    fields.append(QString::fromRawData(text + begin, comma - begin));
    begin = comma + 1;
  }
  fields.append(QString::fromRawData(text + begin, line.size() - begin));
  return fields;
}

QString OwnCopy(const QString& field) { return QString(field.constData(), field.size()); }

std::optional<QString> ImperialValue(const QString& metricField) {
  const double product = ReadNumber(metricField) * Units::ImperialMaterialFactor();
  const std::optional<qint64> whole = NumberFormat::toInt64(product);
  if (!whole) return std::nullopt;
  return QString::number(*whole);
}

namespace {

// Whether imperial field f (4: ksi, 5: psi) is missing: the line ends
// before it, or it is empty, as a spreadsheet leaves a cell nobody filled.
bool IsMissing(const QStringList& fields, qsizetype f) { return f >= fields.size() || fields[f].isEmpty(); }

// The fields a line keeps: empty fields after the sixth are none of its
// own but the padding a spreadsheet writes out to its widest row.
qsizetype KeptFieldCount(const QStringList& fields) {
  qsizetype n = fields.size();
  while (n > kFullFields && fields[n - 1].isEmpty()) --n;
  return n;
}

// The completed fields of a line with both metric values and a missing ksi
// or psi value: each missing one computed from its metric value (ksi from
// the GPa field, psi from the MPa field), a given one kept, and the padding
// after the sixth field dropped. None when nothing is missing, or when a
// value is no number, not finite or too large.
std::optional<QStringList> CompletionOf(const QStringList& fields) {
  if (fields.size() < kMinimumFields) return std::nullopt;
  if (!IsMissing(fields, 4) && !IsMissing(fields, 5)) return std::nullopt;
  QStringList completed = fields.mid(0, KeptFieldCount(fields));
  while (completed.size() < kFullFields) completed.append(QString());
  for (const qsizetype f : {4, 5}) {
    if (!completed[f].isEmpty()) continue;
    const std::optional<QString> value = ImperialValue(fields[f - 2]);
    if (!value) return std::nullopt;
    completed[f] = *value;
  }
  return completed;
}

// C0 controls but the tab, DEL, and the C1 controls (0x80 to 0x9F), which
// is what a byte undefined in Windows-1252 reads as.
bool HasControlCharacter(const QString& line) {
  for (const QChar c : line) {
    const char16_t u = c.unicode();
    if ((u < 0x20 && c != QLatin1Char('\t')) || (u >= 0x7F && u < 0xA0)) return true;
  }
  return false;
}

}  // namespace

bool IsTextLine(const QString& line) { return !HasControlCharacter(line); }

bool IsNumberField(const QString& field) {
  const qsizetype n = field.size();
  const auto isSpaceOrTab = [&](qsizetype i) { return field[i] == QLatin1Char(' ') || field[i] == QLatin1Char('\t'); };
  // Only the ASCII digits: the number is read with "." whatever the locale.
  const auto isDigit = [&](qsizetype i) { return field[i] >= QLatin1Char('0') && field[i] <= QLatin1Char('9'); };
  const auto isSign = [&](qsizetype i) { return field[i] == QLatin1Char('+') || field[i] == QLatin1Char('-'); };
  qsizetype i = 0;
  while (i < n && isSpaceOrTab(i)) ++i;
  if (i < n && isSign(i)) ++i;
  qsizetype digits = 0;
  while (i < n && isDigit(i)) ++i, ++digits;
  if (i < n && field[i] == QLatin1Char('.')) {
    ++i;
    while (i < n && isDigit(i)) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < n && (field[i] == QLatin1Char('e') || field[i] == QLatin1Char('E'))) {
    ++i;
    if (i < n && isSign(i)) ++i;
    qsizetype exponentDigits = 0;
    while (i < n && isDigit(i)) ++i, ++exponentDigits;
    if (exponentDigits == 0) return false;
  }
  while (i < n && isSpaceOrTab(i)) ++i;
  return i == n;
}

bool IsReadableLine(const QString& line) { return IsReadableLine(line, SplitFields(line)); }

bool IsReadableLine(const QString& line, const QStringList& fields) {
  if (!IsTextLine(line)) return false;
  if (fields.size() < kMinimumFields) return false;
  for (qsizetype f = 2; f < std::min<qsizetype>(fields.size(), kFullFields); ++f) {
    // An empty ksi or psi field is missing, and completed like an absent
    // one; an empty metric value is no value.
    if (f >= 4 && fields[f].isEmpty()) continue;
    // A negative modulus or stress is no material: calculated with, it gives
    // results without meaning (the editor never writes one).
    if (!IsNumberField(fields[f])) return false;
    const double value = ReadNumber(fields[f]);
    if (!std::isfinite(value) || value < 0) return false;
  }
  return (!IsMissing(fields, 4) && !IsMissing(fields, 5)) || CompletionOf(fields).has_value();
}

bool CompleteFields(QStringList& fields) {
  // Most lines have both values: nothing to complete, so nothing to judge
  // (every line of a list is here at every fill).
  if (fields.size() < kMinimumFields || (!IsMissing(fields, 4) && !IsMissing(fields, 5))) return false;
  if (!IsReadableLine(fields.join(QLatin1Char(',')), fields)) return false;
  std::optional<QStringList> completed = CompletionOf(fields);
  if (!completed) return false;
  fields = std::move(*completed);
  return true;
}

namespace {

// The power of ten of the first significant digit of a plain number text
// ("123.4e5" gives 7, "0.00012" gives -4); only its sign matters to the
// caller, so a huge exponent is held at a bound instead of overflowing.
qint64 DecimalMagnitude(const QByteArray& number) {
  const qsizetype e = std::max(number.indexOf('e'), number.indexOf('E'));
  const QByteArray mantissa = e >= 0 ? number.left(e) : number;
  qint64 exponent = 0;
  if (e >= 0) {
    qsizetype i = e + 1;
    const bool negative = i < number.size() && number[i] == '-';
    if (i < number.size() && (number[i] == '-' || number[i] == '+')) ++i;
    for (; i < number.size(); ++i) exponent = std::min<qint64>(exponent * 10 + (number[i] - '0'), qint64(1) << 40);
    if (negative) exponent = -exponent;
  }
  const qsizetype point = mantissa.indexOf('.');
  const QByteArray whole = point >= 0 ? mantissa.left(point) : mantissa;
  const QByteArray fraction = point >= 0 ? mantissa.mid(point + 1) : QByteArray();
  qsizetype firstWhole = 0;
  while (firstWhole < whole.size() && whole[firstWhole] == '0') ++firstWhole;
  if (firstWhole < whole.size()) return exponent + (whole.size() - firstWhole - 1);
  qsizetype zeros = 0;
  while (zeros < fraction.size() && fraction[zeros] == '0') ++zeros;
  return exponent - (zeros + 1);
}

// Whole numbers of this many decimal digits are below 2^53, so a double
// holds each of them exactly; and so it does every power of ten up to 1e22.
constexpr qsizetype kExactDigits = 15;
constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

}  // namespace

double ReadNumber(const QString& text) {
  const qsizetype n = text.size();
  qsizetype i = 0;
  while (i < n && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t'))) ++i;
  const qsizetype start = i;
  if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) ++i;
  // The digits are gathered into a whole number as they are passed, for
  // the short numbers of a list (below).
  qsizetype digits = 0;
  qsizetype decimals = 0;
  quint64 whole = 0;
  const auto takeDigit = [&] {
    if (digits < kExactDigits) whole = whole * 10 + quint64(text[i].unicode() - u'0');
    ++i;
    ++digits;
  };
  while (i < n && text[i].isDigit() && text[i].unicode() < 128) takeDigit();
  if (i < n && text[i] == QLatin1Char('.')) {
    ++i;
    const qsizetype before = digits;
    while (i < n && text[i].isDigit() && text[i].unicode() < 128) takeDigit();
    decimals = digits - before;
  }
  if (digits == 0) return 0.0;
  qsizetype end = i;
  if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
    qsizetype j = i + 1;
    if (j < n && (text[j] == QLatin1Char('+') || text[j] == QLatin1Char('-'))) ++j;
    qsizetype expDigits = 0;
    while (j < n && text[j].isDigit() && text[j].unicode() < 128) ++j, ++expDigits;
    if (expDigits > 0) end = j;
  }
  // Fifteen digits at most and no exponent (every value of a usual list):
  // the digits as a whole number are exact in a double, and so is the power
  // of ten of its decimals, so their one division is rounded once, to the
  // double nearest to the number written: what from_chars gives.
  if (end == i && digits <= kExactDigits && decimals < qsizetype(std::size(kPowersOfTen))) {
    const double value = double(whole) / kPowersOfTen[decimals];
    return text[start] == QLatin1Char('-') ? -value : value;
  }
  // from_chars reads without any locale; it takes no "+" sign. The number
  // is ASCII: copied into bytes, on the stack when it is of usual length
  // (every value of a list is read at every fill).
  qsizetype from = start;
  bool negative = false;
  if (text[from] == QLatin1Char('+') || text[from] == QLatin1Char('-')) {
    negative = text[from] == QLatin1Char('-');
    ++from;
  }
  char shortText[64];
  QByteArray longText;
  const qsizetype length = end - from;
  char* first = shortText;
  if (length > qsizetype(sizeof shortText)) {
    longText.resize(length);
    first = longText.data();
  }
  for (qsizetype k = 0; k < length; ++k) first[k] = char(text[from + k].unicode());
  const char* last = first + length;
  double value = 0.0;
  const auto [ptr, error] = std::from_chars(first, last, value, std::chars_format::general);
  (void)ptr;
  if (error == std::errc::result_out_of_range) {
    value = DecimalMagnitude(QByteArray(first, length)) < 0 ? 0.0 : std::numeric_limits<double>::infinity();
  }
  return negative ? -value : value;
}

}  // namespace MaterialList
