#pragma once

#include <QByteArray>
#include <QString>

#include "platform/StyledText.h"

// Writes the text as an OpenDocument text (.odt): the same characters, one
// font at one size, the same bold stretches.
//
// Qt's own ODF writer writes a single blank at the start of a paragraph as a
// plain blank, which OpenDocument readers drop (the report's last line is
// such a blank), so the package is written here: an uncompressed zip with
// the mimetype first, the manifest and content.xml, in which every blank a
// reader could collapse is written as <text:s/>.
namespace OdtWriter {

QByteArray Write(const StyledText& text, const QString& fontName, int pointSize = 12);

// The content.xml of that text (exposed for tests).
QByteArray ContentXml(const StyledText& text, const QString& fontName, int pointSize = 12);

}  // namespace OdtWriter
