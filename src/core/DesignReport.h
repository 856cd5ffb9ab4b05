#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "platform/StyledText.h"

// The design report: a plain-text summary of the design the main window
// shows, built anew on every request from the texts its controls show at that
// moment. It knows no widgets: the main window fills a DesignReport::Texts.
//
// Lines end with '\n'; a value line is label, TAB, value, blank, unit. The
// last line is a single blank without a line end.
namespace DesignReport {

// A value as its field shows it and the unit its label shows.
struct Value {
  QString text;
  QString unit;
};

// Everything the report copies: captions in their languages, the selected
// material, the field and label texts, the program's version line.
struct Texts {
  QString design;           // "Design: "
  QString materialHeading;  // the block headings with their colons: "Material:"
  QString youngsModulus;
  QString maxStress;
  QString inputHeading;
  QString height;
  QString thickness;
  QString length;
  QString deflection;
  QString resultsHeading;
  QString force;
  QString stress;
  QString rotation;

  bool materialSelected = false;
  QString materialName;
  QString materialCode;

  Value emod, maxS;
  Value d1, d2, h, t, l, dz;
  Value cx, cy, cz, cs, cxx, cyy, czz;
  Value forceValue, stressValue;
  QString rotationValue;  // its unit is always "mrad"

  QString version;  // "Orvalin - 2.2.0 "
};

// The clock the report reads (local time). Tests put their own in its place;
// an empty function puts the real one back.
using Clock = std::function<QDateTime()>;
void setClockForTesting(Clock clock);
QDateTime Now();

// The five blocks; each ends with its own line ends so they join as they are.
QString CreateHeader(const Texts& texts);         // reads the clock
QString CreateMaterialInput(const Texts& texts);  // heading to the empty line after the stress
QString CreateDimensionInput(const Texts& texts);
QString CreateResults(const Texts& texts);
QString CreateFooter(const Texts& texts);  // reads the clock again
QString Create(const Texts& texts);

// "© 2020-<year> Orvalin Engineering".
QString CopyrightLine(int year);

// A heading line as the report writes it: three blanks and the heading, its
// caption with the colon ("Material:", French "Matériau :").
QString HeadingLine(const QString& heading);

// Where the three block headings (caption and colon) stand in a report: the
// material heading on the third line, then the first input heading line
// after it and the first results heading line after that. Found by their
// place as whole lines, never inside other text (a material called "Input
// steel" is not a heading). Headings not found are left out.
QList<TextRange> HeadingRanges(const QString& report, const QStringList& headings);

}  // namespace DesignReport
