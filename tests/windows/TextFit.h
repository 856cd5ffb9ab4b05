#pragma once

#include <QStringList>

class QLineEdit;
class QWidget;

// Finds the texts of a window that need more room than their control gives
// them: labels, push, tool, check and radio buttons, group box titles, popup
// rows, list column headings and the menu bar. Each text is measured with
// its control's font against the rectangle the style draws it in. Labels
// that do not wrap are measured line by line; labels that wrap by the height
// their text needs at their width, and a text that breaks its own lines must
// not wrap any of them again. Controls the program hides until needed
// are checked as well; empty texts, Qt's own hidden helpers and pop-up
// windows are skipped.
namespace TextFit {

// One line per text that does not fit: control name, text, what it needs
// and what it has. Empty when everything fits.
QStringList Clipped(QWidget* window);

// The same for the text of one single-line field, which scrolls where it
// does not fit: empty when the field shows its whole text.
QStringList Clipped(const QLineEdit* field);

}  // namespace TextFit
