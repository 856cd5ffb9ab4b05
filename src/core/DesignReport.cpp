/*
 * Builds the design report text from a Texts value by joining five blocks, header, material,
 * dimensions, results and footer, each ending in its own line ends. Header and footer each read
 * Now(), which gives a test clock's time when one is set, else local time. HeadingRanges then
 * walks the finished text line by line to locate the three block headings by character offset.
 */
#include "core/DesignReport.h"

#include "core/Globals.h"

namespace {

const QString kEol = QStringLiteral("\n");
const QString kTab = QStringLiteral("\t");
const QString kBlank = QStringLiteral(" ");

// Function-local static, created on first use; while it holds an empty function, Now() reads the
// real clock.
DesignReport::Clock& clockReplacement() {
  static DesignReport::Clock clock;
  return clock;
}

// For example, label "D1 =" with value "7" and unit "mm" gives "D1 =\t7 mm\n".
QString valueLine(const QString& label, const DesignReport::Value& value) {
  return label + kTab + value.text + kBlank + value.unit + kEol;
}

}  // namespace

namespace DesignReport {

void setClockForTesting(Clock clock) { clockReplacement() = std::move(clock); }

QDateTime Now() {
  if (clockReplacement()) return clockReplacement()();
  return QDateTime::currentDateTime();
}

// HeadingRanges matches whole lines against exactly this form, so both must build headings the
// same way.
QString HeadingLine(const QString& heading) { return QStringLiteral("   ") + heading; }

QString CopyrightLine(int year) {
  return QStringLiteral("\u00A9 2020-") + QString::number(year) + QStringLiteral(" Orvalin Engineering");
}

QString CreateHeader(const Texts& texts) {
  const QDate today = Now().date();
  // The report's date, as yyyy-MM-dd.
  return texts.design + today.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" - ...") + kEol + kEol;
}

QString CreateMaterialInput(const Texts& texts) {
  QString block = HeadingLine(texts.materialHeading) + kEol;
  QString material;
  // Only a selected material gets the line "name, code"; otherwise the heading is followed
  // directly by the modulus line.
  if (texts.materialSelected) material = texts.materialName + QStringLiteral(", ") + texts.materialCode;
  if (!material.isEmpty()) block += material + kEol;
  block += valueLine(texts.youngsModulus + QStringLiteral(" ="), texts.emod);
  // The extra line end leaves the empty line that closes the block.
  block += valueLine(texts.maxStress + QStringLiteral(" ="), texts.maxS) + kEol;
  return block;
}

QString CreateDimensionInput(const Texts& texts) {
  return HeadingLine(texts.inputHeading) + kEol +                        //
         valueLine(QStringLiteral("D1 ="), texts.d1) +                   //
         valueLine(QStringLiteral("D2 ="), texts.d2) +                   //
         valueLine(texts.height + QStringLiteral(" H ="), texts.h) +     //
         valueLine(texts.thickness + QStringLiteral(" T ="), texts.t) +  //
         valueLine(texts.length + QStringLiteral(" L ="), texts.l) +     //
         valueLine(texts.deflection + QStringLiteral(" dZ ="), texts.dz) + kEol;
}

QString CreateResults(const Texts& texts) {
  return HeadingLine(texts.resultsHeading) + kEol +              //
         valueLine(QStringLiteral("Cx ="), texts.cx) +           //
         valueLine(QStringLiteral("Cy ="), texts.cy) +           //
         valueLine(QStringLiteral("Cz ="), texts.cz) +           //
         valueLine(QStringLiteral("Cs ="), texts.cs) +           //
         valueLine(QStringLiteral("Cxx ="), texts.cxx) +         //
         valueLine(QStringLiteral("Cyy ="), texts.cyy) +         //
         valueLine(QStringLiteral("Czz ="), texts.czz) + kEol +  //
         valueLine(texts.force + QStringLiteral(" ="), texts.forceValue) +
         valueLine(texts.stress + QStringLiteral(" ="), texts.stressValue) +
         valueLine(texts.rotation + QStringLiteral(" ="), {texts.rotationValue, QStringLiteral("mrad")}) + kEol;
}

QString CreateFooter(const Texts& texts) {
  // A reading of its own: across midnight at the turn of a year the header's
  // date and this year may differ.
  const int year = Now().date().year();
  // Ends with a lone blank and no line end.
  return QStringLiteral("- - - - - - - - - - - - - - - - -") + kEol + kEol + texts.version + kEol +
         CopyrightLine(year) + kEol + Globals::kMakerWebHost() + kEol + kBlank;
}

QString Create(const Texts& texts) {
  // One statement each: the header reads the clock before the footer does.
  QString report = CreateHeader(texts);
  report += CreateMaterialInput(texts);
  report += CreateDimensionInput(texts);
  report += CreateResults(texts);
  report += CreateFooter(texts);
  return report;
}

// Offsets count each line plus one for its '\n'. With a first line of length L, an empty second
// line and "   Material:" third, the third line starts at L+2 and the label at L+5, length 9.
QList<TextRange> HeadingRanges(const QString& report, const QStringList& headings) {
  QList<TextRange> ranges;
  const QStringList lines = report.split(kEol);
  qsizetype offset = 0;
  int line = 0;
  int wanted = 0;
  for (; line < lines.size() && wanted < headings.size(); ++line) {
    const QString& text = lines.at(line);
    // With no material heading on the third line, the search stops and no heading is reported,
    // since the later ones are sought only after it.
    if (wanted == 0 && line > 2) break;  // the material heading is the third line or nowhere
    // After the material heading, any later line equal to the next wanted heading counts.
    if ((wanted > 0 || line == 2) && text == HeadingLine(headings.at(wanted))) {
      // Trimming drops the heading's own edge blanks so the range covers just caption and colon.
      const QString label = headings.at(wanted).trimmed();
      ranges.append({offset + text.indexOf(label), label.size()});
      ++wanted;
    }
    offset += text.size() + kEol.size();
  }
  return ranges;
}

}  // namespace DesignReport
