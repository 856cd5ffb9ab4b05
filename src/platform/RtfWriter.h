#pragma once

#include <QByteArray>
#include <QString>

#include "platform/StyledText.h"

// Writes Rich Text Format: the one format of the design document that every
// word processor reads. Qt reads and writes HTML, Markdown and ODF but no RTF,
// hence this small writer.
//
// The output is 7-bit ASCII: every other character is written as \uN? (one
// UTF-16 unit each, values above 32767 as negative numbers, as RTF counts
// them in a signed 16-bit word; the two units of a surrogate pair always
// side by side, in one run; an unpaired surrogate as U+FFFD); '\', '{' and
// '}' are escaped; a TAB becomes
// \tab, a line end \par and U+2028 \line; other control characters are left
// out. In a run of blanks every second one is written as \u32?, since a
// reader may make spacing of its own of two literal blanks in a row. The
// whole text is in one font at one size; the bold stretches are switched on
// and off with \b and \b0.
namespace RtfWriter {

QByteArray Write(const StyledText& text, const QString& fontName, int pointSize = 12);

}  // namespace RtfWriter
