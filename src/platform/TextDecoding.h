#pragma once

#include <QByteArray>
#include <QString>

// Turns the bytes of a text file into text without losing any of them.
//
// Files written by other programs are not always UTF-8: a list kept in a
// Windows spreadsheet is in Windows-1252, or a user may have added UTF-8
// lines to such a file, so one file can hold both. Each line is therefore
// decoded on its own: as UTF-8 where it is valid UTF-8, else as
// Windows-1252 ("€", "–", "’", "™" from the bytes 0x80 to 0x9F, Latin-1
// letters above). The five bytes Windows-1252 leaves undefined (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) become the control characters of the same number, so
// every byte still maps to one character and a reader that refuses control
// characters refuses such a line. A UTF-8 byte-order mark is
// dropped; a file that starts with a UTF-16 byte-order mark (little or big
// endian) is read as UTF-16 when it is valid UTF-16, and line by line as above
// when it is not. Line ends are kept as they are.
namespace TextDecoding {

QString decodeFile(const QByteArray& bytes);

}  // namespace TextDecoding
