#pragma once

#include <QColor>
#include <QStringList>

class QWidget;

// Measures how well the texts of an open window stand out from what is
// painted behind them, as the user sees it. Each control that shows a text
// (label, push, tool, check and radio button, group box title, popup, text
// field, text area, list rows, menu bar) is drawn twice: as it is, and with
// the colour its text is drawn in made transparent. The pixels that differ
// are the text; the second picture holds what lies behind each of them. The
// contrast of the text colour against each of those background pixels is
// the WCAG ratio of relative luminances; the worst pixel counts.
//
// Left out, as the guidelines leave them out: disabled controls (except
// those named in `alsoDisabled`) and the selected rows of a list, which are
// drawn in the desktop's own selection colours.
namespace TextContrast {

// WCAG 2 contrast ratio of two opaque colours, 1 to 21.
double Ratio(const QColor& a, const QColor& b);

// One line per text whose contrast is below `minimum`, or whose colour could
// not be found among the pixels drawn: control name, text, text colour, the
// worst background and the ratio. Empty when every text reads.
QStringList Below(QWidget* window, double minimum, const QStringList& alsoDisabled = {});

// The lowest contrast between the darkest ink of a picture canvas (the
// letters and dimension lines of a sketch: colours at least `inkContrast`
// against white) and what is painted behind that ink in the window. The
// canvas is drawn with and without its picture to see what lies behind.
double InkContrast(QWidget* window, QWidget* canvas, double inkContrast = 9.0);

}  // namespace TextContrast
