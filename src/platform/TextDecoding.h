#pragma once

#include <QByteArray>
#include <QString>

// Turns the bytes of a text file into text without losing any of them.
//
// Files written by other programs are not always UTF-8: a list kept in a
// spreadsheet may be in a legacy 8-bit encoding, or a user may have added
// UTF-8 lines to such a file, so one file can hold both. Each line is
// therefore decoded on its own: as UTF-8 where it is valid UTF-8, else as
// Latin-1, which maps every byte to one character. A UTF-8 byte-order mark is
// dropped; a file that starts with a UTF-16 byte-order mark (little or big
// endian) is read as UTF-16 when it is valid UTF-16, and line by line as above
// when it is not. Line ends are kept as they are.
namespace TextDecoding {

QString decodeFile(const QByteArray& bytes);

}  // namespace TextDecoding
