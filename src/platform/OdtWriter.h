#pragma once

#include <QByteArray>
#include <QString>
#include <stdexcept>

#include "platform/StyledText.h"

// Writes the text as an OpenDocument text (.odt): the same characters, one
// font at one size, the same bold stretches.
//
// Qt's own ODF writer writes a single blank at the start of a paragraph as a
// plain blank, which OpenDocument readers drop (the report's last line is
// such a blank), so the package is written here: an uncompressed zip with
// the mimetype first, the manifest and content.xml, in which every blank a
// reader could collapse is written as <text:s/>.
//
// Characters XML cannot hold are not written: the text's control characters
// other than the tab and the line ends are left out (a blank beside one is
// judged by the characters written beside it), an unpaired surrogate
// becomes U+FFFD (in the font name too), and a surrogate pair is never split
// by the end of a bold stretch. A part that still could not be written whole
// (Qt's XML writer reporting an error, as for a font name with a control
// character) or a package beyond the zip format's sizes raises WriteError
// instead of giving bytes, so no broken document is ever saved.
namespace OdtWriter {

class WriteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

QByteArray Write(const StyledText& text, const QString& fontName, int pointSize = 12);

// The content.xml of that text (exposed for tests).
QByteArray ContentXml(const StyledText& text, const QString& fontName, int pointSize = 12);

}  // namespace OdtWriter
