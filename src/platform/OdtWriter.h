#pragma once

#include <QByteArray>
#include <QString>

#include "platform/StyledText.h"

// Writes the text as an OpenDocument text (.odt) through Qt's own ODF
// writer: the same characters, one font at one size, the same bold
// stretches.
namespace OdtWriter {

// The bytes of the .odt file; throws std::runtime_error when Qt's writer
// fails.
QByteArray Write(const StyledText& text, const QString& fontName, int pointSize = 12);

}  // namespace OdtWriter
