#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <optional>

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
// characters refuses such a line. Lines end at a line feed, a carriage
// return or both (CRLF). The file's own UTF-8 byte-order mark is dropped; a
// file that starts with a UTF-16 byte-order mark (little or big endian) is
// read as UTF-16 when it is valid UTF-16, and line by line as above when it
// is not. Only that first mark is a byte-order mark: every other U+FEFF (a
// second mark, one at a line start) is kept as text. Line ends are kept as
// they are.
namespace TextDecoding {

// The encoding a file was read in, so that a program that writes the file
// back without being asked to (a tidied list, say) can keep it: the program
// the file came from may read nothing else.
enum class Encoding {
  Utf8,          // also a file of ASCII alone, and one that mixes UTF-8 and Windows-1252 lines
  Utf8WithMark,  // starts with the UTF-8 byte-order mark
  Windows1252,   // some line is no UTF-8, and no line holds a UTF-8 letter beyond ASCII
  Utf16LE,       // valid UTF-16 after its byte-order mark
  Utf16BE,
};

// *encoding (when given) gets the encoding the bytes were read in.
QString decodeFile(const QByteArray& bytes, Encoding* encoding = nullptr);

// The bytes of lines of a file as decodeFile reads them: for each number in
// `lineNumbers` (ascending) that the file has, that line (numbered from 1,
// each line end, LF, CR or CRLF, ending one, as in the text decodeFile
// gives) without its line end. A line's bytes read alone as that line of the
// text, so a line a program cannot use can be written back as the file held
// it: in its own encoding, with a byte no encoding defines. A file read whole
// as UTF-16 has no lines of bytes: none are given.
QHash<int, QByteArray> lineBytes(const QByteArray& bytes, const QList<int>& lineNumbers);

// The text as bytes in `encoding`, with the byte-order mark where the
// encoding has one; line ends are written as the text holds them. When
// the encoding cannot hold every character of the text, or the bytes would
// not read back (decodeFile) as the same text, the text is written as UTF-8
// instead, with the UTF-8 mark when plain UTF-8 would not read back either
// (a text that starts with a U+FEFF of its own). None when no form reads
// back as the text (an unpaired surrogate, which no file read gives): a file
// is never written in a form that loses a letter. *used (when given) gets
// the encoding written.
std::optional<QByteArray> encodeFile(const QString& text, Encoding encoding, Encoding* used = nullptr);

}  // namespace TextDecoding
