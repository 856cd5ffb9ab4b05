#pragma once

#include <QByteArray>
#include <QFileInfo>
#include <QString>
#include <optional>

#include "platform/TextDecoding.h"

// Whole-file text access: named files in the settings folder and files the
// user picks in the save and open dialogs. Texts are written as UTF-8 (see
// SaveFileInItsEncoding for the one exception) and
// read as TextDecoding::decodeFile reads them (UTF-8, line by line
// Windows-1252 where a line is not UTF-8, UTF-16 after its byte-order mark),
// unchanged: no line end added, none converted.
//
// Every write is atomic: the new text replaces the old file only when it was
// written whole; a failed write leaves the old file as it was and returns
// false. A write the system refuses (a read-only or full folder, a name too
// long, a folder in the file's place) is told in a caution that names the
// file and the system's reason, in the language given; any other error is
// reported through the error handler.
class RWfiles {
 public:
  virtual ~RWfiles() = default;

  // Settings folder shared by every RWfiles object; set by MySettings::Initialize.
  static QString sFilePath;
  // The path of the named file in the settings folder; "" while that folder
  // is unknown.
  static QString NamedFilePath(const QString& fileName);

  // Text of the named file in the settings folder; "" when it is missing or
  // the settings folder is unknown (no message), or when it is there but
  // cannot be read (no permission, a folder or a pipe in its place): then a
  // caution in `language` names it and the system's reason, once a run, and
  // SaveFile refuses to replace it until a read of it succeeds.
  virtual QString ReadFile(const QString& fileName, const QString& language);

  // The same read, with the bytes the text was read from in *bytes ("" when
  // the text is ""): a caller can write back a line it cannot use as the
  // file held it (TextDecoding::lineBytes).
  QString ReadFile(const QString& fileName, const QString& language, QByteArray* bytes);

  // The same read, for a caller that tells the user itself: nothing is
  // reported; when the file is there but is no regular file or cannot be
  // read, "" comes back with the system's reason in *failure ("" otherwise).
  QString ReadFile(const QString& fileName, QString* failure);

  // Moves the file `name` from one folder to another (each folder text ends
  // with the separator); nothing happens when the source does not exist.
  virtual void MoveFileOld(const QString& sourceFolder, const QString& destinationFolder, const QString& fileName);

  // Save dialog for a hinge ("json") or a document ("rtf"); the chosen file,
  // not yet written, or none when the user cancels.
  virtual std::optional<QFileInfo> SaveDialog(const QString& kind, const QString& language);

  // Open dialog for hinge files; the whole text of the chosen file, "" when
  // the user cancels.
  virtual QString OpenDialog(const QString& language);

  // Open dialog for hinge files that tells a cancel from an empty file: the
  // whole text of the chosen file, or none. None with *unreadable false: the
  // user cancelled. None with *unreadable true: the chosen item is no
  // regular file, is larger than maxBytes, or could not be read; nothing of
  // it was read, and the caller tells the user, with *reason: the system's
  // reason, NotARegularFileReason or kTooLargeForAHingeFile in `language`.
  // *chosenPath is the chosen item (native separators), "" after a cancel.
  // chosenPath and reason may be null.
  virtual std::optional<QString> OpenDialogText(const QString& language, qint64 maxBytes, bool* unreadable,
                                                QString* chosenPath, QString* reason);

  // Writes the named file in the settings folder atomically. Returns false
  // (after the caution or report) when the file could not be written, could
  // not be read before (see ReadFile), or the settings folder is unknown; the
  // old file then stays as it was.
  virtual bool SaveFile(const QString& text, const QString& fileName, const QString& language);

  // The same write, for a file the program rewrites without being asked to
  // (a tidied material list): in the encoding the file had when it was last
  // read or written in this run (TextDecoding::Encoding), so that a list
  // kept in a spreadsheet in Windows-1252, or in UTF-8 with its byte-order
  // mark, or in UTF-16, stays readable there. UTF-8 when the file was not
  // read or its encoding cannot hold the text. The text's line ends are
  // written as it holds them. Every named write is read back before it is
  // made (TextDecoding::encodeFile): a text that no form reads back as
  // itself is not written, and the old file stays.
  virtual bool SaveFileInItsEncoding(const QString& text, const QString& fileName, const QString& language);

  // The same write as SaveFile, of bytes the caller put together itself,
  // such as a text in UTF-8 with a line in it that keeps the bytes it was
  // read from (another encoding, a byte no encoding defines): `bytes` is
  // written when it reads back (TextDecoding::decodeFile) as `text`, else
  // `text` as SaveFile writes it.
  virtual bool SaveFileAsBytes(const QString& text, const QByteArray& bytes, const QString& fileName,
                               const QString& language);

  // Writes a chosen file atomically. Without a file nothing is written and
  // "Nothing saved." is shown in the given language; false then, and after a
  // failure.
  virtual bool SaveFile(const QString& text, const std::optional<QFileInfo>& file, const QString& language);

  // Writes bytes as a chosen file atomically; false after a failure.
  virtual bool SaveData(const QByteArray& data, const QFileInfo& file, const QString& language);

  static QString kSaveFlexure(const QString& lang);
  static QString kSave(const QString& lang);
  static QString kOpenSavedFlexure(const QString& lang);
  static QString kOpen(const QString& lang);
  static QString kCancel(const QString& lang);
  static QString kNothingSaved(const QString& lang);
  // The caution of a refused write: %1 the file, %2 the system's reason.
  static QString kCouldNotSave(const QString& lang);
  // The caution of a named file that is there but cannot be read: %1 the
  // file, %2 the system's reason.
  static QString kCouldNotRead(const QString& lang);
  // The reason given when the named item is no regular file (a folder, a
  // pipe, a device).
  static QString kNotARegularFile(const QString& lang);
  // The reason given for a symbolic link whose target does not exist.
  static QString kLinkToNothing(const QString& lang);
  // Why the item at path is no regular file: kLinkToNothing for a link that
  // leads nowhere, else kNotARegularFile.
  static QString NotARegularFileReason(const QString& path, const QString& lang);
  // The reason given when a chosen hinge file is larger than the most the
  // open dialog reads: %1 that size ("1 MB").
  static QString kTooLargeForAHingeFile(const QString& lang);
  // A size in the units of the language: %1 whole megabytes ("1 MB"), or
  // whole kilobytes ("1 kB").
  static QString kMegabytes(const QString& lang);
  static QString kKilobytes(const QString& lang);
  // The caution of a save refused because the file was not read: %1 the file.
  static QString kNotReplaced(const QString& lang);

 private:
  // The named write of SaveFile, SaveFileInItsEncoding and SaveFileAsBytes
  // (ownBytes: the bytes to write when they read back as the text).
  bool SaveNamedFile(const QString& text, const QString& fileName, const QString& language,
                     TextDecoding::Encoding encoding, const QByteArray* ownBytes = nullptr);
};
