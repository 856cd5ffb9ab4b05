#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The material list text of "MatList.csv", without any widget: the built-in
// lists, the clean-up of a loaded text, the completion of imperial values and
// the reading of the stored numbers.
//
// Format: a header line that is never read, then one material per line with
// six comma fields and no quoting: name, code, Young's modulus [GPa], maximum
// static stress [MPa], Young's modulus [ksi], maximum static stress [psi].
// Numbers use "." as decimal separator. Lines are joined by a line feed with
// none after the last; fields after the sixth are kept but never shown.
namespace MaterialList {

// A data line needs the name, code and both metric values to be used.
inline constexpr int kMinimumFields = 4;
inline constexpr int kFullFields = 6;

QString HeaderLine();

// The built-in list (16 materials) and the same list with Dutch names.
QString DefaultList();
QString DefaultListNL();
// The Dutch list for "nl", the English one for every other code.
QString DefaultListFor(const QString& language);

// Line ends become line feeds (CRLF and a lone CR included), empty lines and
// lines of blanks (white space and U+FEFF alone) go, leading ones too, and
// no line end stays after the last line. *changed tells whether the text
// differs from the input;
// *lineNumbers gets, for each line kept, its 1-based number in the input
// (each CRLF, CR or LF ending one line).
QString Cleanup(const QString& text, bool* changed = nullptr, QList<int>* lineNumbers = nullptr);
// The lines of Cleanup's text, found in the same one pass; *lineEnd gets
// the line end most lines of the input end with (LineEndOf).
QStringList CleanLines(const QString& text, bool* changed = nullptr, QList<int>* lineNumbers = nullptr,
                       QString* lineEnd = nullptr);
// Whether the text holds no line Cleanup keeps: white space, U+FEFF and
// line ends only, or nothing.
bool IsBlank(const QString& text);

// The line end most lines of a text end with: "\r\n", "\n" or a lone
// "\r" (a tie goes to "\n", then "\r\n"); "\n" for a text without any.
// The write-back of a cleaned list puts it back, so a file keeps the line
// ends of the program it came from.
QString LineEndOf(const QString& text);

// Lines of a cleaned text; an empty text has no lines.
QStringList SplitLines(const QString& text);
QString JoinLines(const QStringList& lines);

QStringList SplitFields(const QString& line);
// The same fields as views into the line's own characters instead of
// copies (a list of thousands is split at every fill): valid only while the
// line stays as it is. A field kept longer is copied with OwnCopy.
QStringList FieldViews(const QString& line);
QString OwnCopy(const QString& field);

// Whether a data line can be used: at least four fields, no control
// character other than a tab (a line of a binary or UTF-16 file read as
// bytes, or one with a byte that Windows-1252 leaves undefined), every value
// field it has (third to sixth) a finite number of 0 or more that
// IsNumberField takes (an empty ksi or psi field is missing, not wrong), and
// the imperial values its completion would add whole numbers that fit a
// 64-bit integer. A line that is not readable is skipped, never completed.
bool IsReadableLine(const QString& line);
// The same judgement for a line already split into its fields.
bool IsReadableLine(const QString& line, const QStringList& fields);

// Whether a value field is a number and nothing else: an optional sign,
// digits with at most one "." (at least one digit), an optional exponent
// ("e" or "E", an optional sign, digits), with blanks (spaces, tabs) allowed
// before and after. A field that only starts with a number (a quoted value
// such as "68 from a spreadsheet's "68,9", a unit, a second number) is none,
// nor is an empty one: reading its leading digits would use a value the file
// does not hold.
bool IsNumberField(const QString& field);

// Whether a line holds text only: no control character other than a tab.
// A byte that Windows-1252 leaves undefined reads as such a character, so a
// line that is not text may not be what the file holds, and writing it back
// could change the file.
bool IsTextLine(const QString& line);

// Completes the imperial values of a readable data line read as fields:
// each missing one, absent or empty, becomes the whole number computed from
// its metric value (ksi from the GPa field, psi from the MPa field), and a
// given one stays. So a line of four fields gets ksi and psi, a line of
// five (ksi present) gets psi, and a row a spreadsheet padded with empty
// cells ("Steel,S235,210,235,,,") gets both and loses the empty cells after
// the sixth field; other fields after the sixth stay. A line with both
// values, and a line that is not readable, is left alone. Returns whether
// fields changed.
bool CompleteFields(QStringList& fields);

// The whole-number imperial text of a metric value: the value read as a
// number times Units::ImperialMaterialFactor(), truncated toward zero; none when the value is
// not finite or the product does not fit a 64-bit integer.
std::optional<QString> ImperialValue(const QString& metricField);

// The number at the start of a text, read with "." as decimal separator
// whatever the locale; blanks before it are skipped, reading stops at the
// first character that cannot belong to the number, and a text without a
// number at its start reads as 0.
double ReadNumber(const QString& text);

}  // namespace MaterialList
