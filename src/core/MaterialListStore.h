#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class RWfiles;

// The material list file and one fill of it, without any window: loading
// (the built-in list when the file is missing or empty), clean-up, completion
// of the imperial values, and write-back of a list that this fill changed and
// read whole. The windows show what a fill holds (MyBaseWindow::FillMatlist).
class MaterialListStore {
 public:
  // Name of the material list file in the settings folder.
  static QString FileName() { return QStringLiteral("MatList.csv"); }

  // The list text: the file read through `files`; a missing or empty file,
  // or one of blank lines only, gives the built-in list of `language`. It
  // is only shown, never written, so the user's file is never replaced by
  // it.
  static QString Load(::RWfiles& files, const QString& language);
  // The same, keeping the file's bytes for the next fill (Begin) alone, so
  // that it can give the lines it cannot show as the file held them.
  QString LoadKeepingBytes(::RWfiles& files, const QString& language);

  // Starts a fill of `text`: cleans it (`text` becomes the cleaned text),
  // splits it into Lines and notes every line that cannot be read.
  void Begin(QString& text);

  // Completes the imperial values of every readable line of four or five
  // fields; Updated tells whether any line was completed.
  void CompleteImperial();

  // When this fill changed the list and every line, the header included,
  // could be read, joins Lines into `text` and writes it through `files` (a
  // failed write is told there, in `language`, and the old file stays
  // whole). The file keeps the line end most of its lines had and the
  // encoding it was read in, where that encoding can hold the list: the
  // user did not ask for this write, and the program the list came from (a
  // spreadsheet) must read it as before. Updated is cleared in every case. Raises when a write is due but
  // there is no file access.
  void WriteBackIfUpdated(::RWfiles* files, QString& text, const QString& language);

  // The comma fields of line `index` of Lines (1 or more), as split when
  // the fill started and completed since (split again after ReleaseFields).
  // They are views into the characters of the line (MaterialList::
  // FieldViews), valid while the line and its fields are kept: a field that
  // is kept longer (the text of a cell) is copied with MaterialList::OwnCopy.
  const QStringList& Fields(qsizetype index);
  // Lets the fields go once the fill has shown them: a list of thousands
  // holds several strings per line, which no later step needs.
  void ReleaseFields();

  // Notes line `index` of Lines as one the fill cannot show.
  void Skip(qsizetype index);
  bool IsSkipped(qsizetype index) const;
  // The texts of the lines this fill skipped, in their order.
  QStringList SkippedLineTexts() const;

  // A line the fill could not show, as the file holds it: its text, and its
  // bytes there without the line end (in whatever encoding the line has, a
  // byte no encoding defines included). Where the fill did not start from
  // the bytes LoadKeepingBytes read, or the file was read whole as UTF-16,
  // the bytes are the text's UTF-8.
  struct KeptLine {
    QString text;
    QByteArray bytes;
  };
  // The lines this fill skipped, in their order, as the file holds them.
  QList<KeptLine> SkippedLinesAsRead() const;

  // The list split into lines at the last fill; index 0 is the header line.
  QStringList Lines;
  // Set while the fill has cleaned or completed the list; cleared when the
  // fill starts and after the list was written back.
  bool Updated = false;
  // Line numbers the fill could not show, ascending: the numbers of the
  // text the fill started from (the file's own, empty lines counted).
  QList<int> SkippedLines;

 private:
  // Splits the lines into mFields again when they were let go.
  void EnsureFields();
  // The number of line `index` of Lines in the text the fill started from.
  int LineNumber(qsizetype index) const;

  // The line end of the text the fill started from (as MaterialList::LineEndOf finds it).
  QString mLineEnd = QStringLiteral("\n");
  // For each line of Lines, its fields (none for the header).
  QList<QStringList> mFields;
  // For each line of Lines, its number in the text before the clean-up.
  QList<int> mLineNumbers;
  // The header line holds a character that is not text: the file was not
  // read as it is, so it is never written back.
  bool mHeaderUnreadable = false;
  // The bytes LoadKeepingBytes read, and the text it gave from them, until
  // the next fill starts.
  QByteArray mReadBytes;
  QString mReadText;
  // The bytes of each line this fill skipped, by its line number, where the
  // fill started from the text of mReadBytes.
  QHash<int, QByteArray> mSkippedBytes;
};
