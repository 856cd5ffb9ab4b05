#include "core/RWfiles.h"

#include <unistd.h>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QSaveFile>
#include <QSet>
#include <cerrno>
#include <cstring>

#include "core/FileDialogBackend.h"
#include "core/Globals.h"
#include "core/MyFileTypes.h"
#include "core/MyMessageBox.h"
#include "platform/TextCatalogue.h"
#include "platform/TextDecoding.h"

QString RWfiles::sFilePath;

namespace {

// Named files of the settings folder that were there in this run but could
// not be read: what they hold was never read, so nothing may replace them.
QSet<QString>& unreadNamedFiles() {
  static QSet<QString> files;
  return files;
}

// The encoding each named file of the settings folder had when it was last
// read or written in this run: a write the user did not ask for keeps it.
QHash<QString, TextDecoding::Encoding>& namedFileEncodings() {
  static QHash<QString, TextDecoding::Encoding> encodings;
  return encodings;
}

// The whole text of a file, or none with the system's reason (in `language`
// where the reason is the program's own) when it is no regular file or cannot
// be read. *encoding (when given) gets the encoding it was read in.
std::optional<QString> tryRead(const QString& path, QString* reason, int& progress, int readingStage,
                               const QString& language, TextDecoding::Encoding* encoding = nullptr,
                               QByteArray* read = nullptr) {
  // Only regular files: opening a pipe or a device would block or never end.
  if (!QFileInfo(path).isFile()) {
    *reason = RWfiles::NotARegularFileReason(path, language);
    return std::nullopt;
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    *reason = file.errorString();
    return std::nullopt;
  }
  progress = readingStage;
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    *reason = file.errorString();
    return std::nullopt;
  }
  // A file written by another program (a list edited in a spreadsheet, say)
  // may be in Windows-1252, in UTF-16, or in both UTF-8 and Windows-1252
  // line by line; the decoding keeps every letter of each line.
  if (read) *read = bytes;
  return TextDecoding::decodeFile(bytes, encoding);
}

QString readWhole(const QString& path, int& progress, int readingStage, const QString& language) {
  QString reason;
  std::optional<QString> text = tryRead(path, &reason, progress, readingStage, language);
  if (!text) {
    throw Globals::IOException(QStringLiteral("%1 could not be read: %2").arg(path, reason).toStdString());
  }
  return *text;
}

// Writes through a temporary file that replaces the target only when the
// whole text is on disk. A file the system refuses (a read-only or full
// folder, a name too long, a folder of that name) is the user's to mend, not
// a fault of the program: the caution names the file and the system's reason
// in `language`.
void writeWhole(const QString& path, const QByteArray& bytes, int& progress, int writingStage,
                const QString& language) {
  QSaveFile file(path);
  // A write that stops part way (the disk filled up, the file grew too
  // large) leaves Qt without a reason of its own, and for a file it may not
  // replace Qt only names the file again; the system's reason is in errno.
  const auto refused = [&](int systemError) {
    QString reason = file.error() == QFileDevice::NoError ? QString() : file.errorString();
    // Qt says "Unknown error" in the interface language once its catalogue
    // is installed. (Asked through a variable: the text is Qt's, not one of
    // ours to list in our catalogues.)
    const char* const qtUnknownError = "Unknown error";
    const bool saysNothingNew = reason.isEmpty() || reason == QLatin1String(qtUnknownError) ||
                                reason == QIODevice::tr(qtUnknownError) || reason.contains(path);
    if (saysNothingNew && systemError != 0) reason = QString::fromLocal8Bit(std::strerror(systemError));
    if (reason.isEmpty()) reason = QStringLiteral("Unknown error");
    return Globals::CautionException(RWfiles::kCouldNotSave(language).arg(QDir::toNativeSeparators(path), reason),
                                     language);
  };
  errno = 0;
  if (!file.open(QIODevice::WriteOnly)) throw refused(errno);
  progress = writingStage;
  // Flushed here because QSaveFile::commit() of Qt 6.4 ignores an error of
  // its final flush and would put a cut-off file in place of the old one.
  errno = 0;
  if (file.write(bytes) != bytes.size() || !file.flush()) {
    const Globals::CautionException error = refused(errno);
    file.cancelWriting();
    throw error;
  }
  errno = 0;
  if (!file.commit()) throw refused(errno);
}

// The system's reason why a folder that is not there cannot be made: its
// nearest existing ancestor is no folder or refuses writing (no permission,
// a read-only file system). "" when that ancestor would take it.
QString missingFolderRefusal(const QString& folder) {
  QString path = QDir::cleanPath(QDir(folder).absolutePath());
  while (!QFileInfo::exists(path)) {
    const QString parent = QFileInfo(path).absolutePath();
    if (parent == path) break;
    path = parent;
  }
  if (!QFileInfo(path).isDir()) return QString::fromLocal8Bit(std::strerror(ENOTDIR));
  if (::access(QFile::encodeName(path).constData(), W_OK | X_OK) != 0) {
    return QString::fromLocal8Bit(std::strerror(errno));
  }
  return QString();
}

}  // namespace

QString RWfiles::kSaveFlexure(const QString& lang) {
  return TextCatalogue::text(ORVALIN_TEXT("RWfiles", "Save a Flexure Hinge", "kSaveFlexure"), lang);
}
QString RWfiles::kSave(const QString& lang) {
  return TextCatalogue::text(ORVALIN_TEXT("RWfiles", "Save", "kSave"), lang);
}
QString RWfiles::kOpenSavedFlexure(const QString& lang) {
  return TextCatalogue::text(ORVALIN_TEXT("RWfiles", "Open a Saved Flexure Hinge", "kOpenSavedFlexure"), lang);
}
QString RWfiles::kOpen(const QString& lang) {
  return TextCatalogue::text(ORVALIN_TEXT("RWfiles", "Open", "kOpen"), lang);
}
QString RWfiles::kCancel(const QString& lang) {
  return TextCatalogue::text(ORVALIN_TEXT("RWfiles", "Cancel", "kCancel"), lang);
}
QString RWfiles::kNothingSaved(const QString& lang) {
  return TextCatalogue::text(ORVALIN_TEXT("RWfiles", "Nothing saved.", "kNothingSaved"), lang);
}
QString RWfiles::kCouldNotSave(const QString& lang) {
  return TextCatalogue::text(
      ORVALIN_TEXT("RWfiles", "The file could not be saved:\r%1\r\rThe system's reason: %2", "kCouldNotSave"), lang);
}

QString RWfiles::kCouldNotRead(const QString& lang) {
  return TextCatalogue::text(
      ORVALIN_TEXT(
          "RWfiles",
          "The file could not be read:\r%1\r\rThe system's reason: %2\r\rIt is left as it is, and nothing will be saved over it.",
          "kCouldNotRead"),
      lang);
}
QString RWfiles::kNotARegularFile(const QString& lang) {
  return TextCatalogue::text(ORVALIN_TEXT("RWfiles", "It is not a regular file.", "kNotARegularFile"), lang);
}
QString RWfiles::kLinkToNothing(const QString& lang) {
  return TextCatalogue::text(ORVALIN_TEXT("RWfiles", "It is a link to a file that does not exist.", "kLinkToNothing"),
                             lang);
}
QString RWfiles::NotARegularFileReason(const QString& path, const QString& lang) {
  const QFileInfo info(path);
  return !info.exists() && info.isSymLink() ? kLinkToNothing(lang) : kNotARegularFile(lang);
}
QString RWfiles::kTooLargeForAHingeFile(const QString& lang) {
  return TextCatalogue::text(ORVALIN_TEXT("RWfiles", "It is larger than %1, far more than a flexure hinge file holds.",
                                          "kTooLargeForAHingeFile"),
                             lang);
}
QString RWfiles::kMegabytes(const QString& lang) {
  return TextCatalogue::text(ORVALIN_TEXT("RWfiles", "%1 MB", "kMegabytes"), lang);
}
QString RWfiles::kKilobytes(const QString& lang) {
  return TextCatalogue::text(ORVALIN_TEXT("RWfiles", "%1 kB", "kKilobytes"), lang);
}
QString RWfiles::kNotReplaced(const QString& lang) {
  return TextCatalogue::text(
      ORVALIN_TEXT("RWfiles",
                   "The file was not saved, because it could not be read and saving would replace what it holds:\r%1",
                   "kNotReplaced"),
      lang);
}

QString RWfiles::NamedFilePath(const QString& fileName) {
  return sFilePath.isEmpty() ? QString() : QDir(sFilePath).filePath(fileName);
}

QString RWfiles::ReadFile(const QString& fileName, const QString& language) {
  return ReadFile(fileName, language, nullptr);
}

QString RWfiles::ReadFile(const QString& fileName, const QString& language, QByteArray* bytes) {
  if (bytes) bytes->clear();
  return Globals::Handled<QString>(QStringLiteral("RWfiles.ReadFile"), [&](int& progress) -> QString {
    progress = 10;
    // After a failed location (already reported) there is nothing to read;
    // never fall back to the working directory.
    if (sFilePath.isEmpty()) return QString();
    progress = 20;
    const QString path = NamedFilePath(fileName);
    if (!QFileInfo::exists(path)) {
      unreadNamedFiles().remove(path);
      namedFileEncodings().remove(path);
      return QString();
    }
    QString reason;
    TextDecoding::Encoding encoding = TextDecoding::Encoding::Utf8;
    std::optional<QString> text = tryRead(path, &reason, progress, 30, language, &encoding, bytes);
    if (text) {
      unreadNamedFiles().remove(path);
      namedFileEncodings().insert(path, encoding);
      return *text;
    }
    namedFileEncodings().remove(path);
    // The user's file (no permission, a folder or a pipe in its place) is
    // theirs to mend, not a fault of the program; told once a run.
    const bool toldBefore = unreadNamedFiles().contains(path);
    unreadNamedFiles().insert(path);
    if (!toldBefore) {
      throw Globals::CautionException(kCouldNotRead(language).arg(QDir::toNativeSeparators(path), reason), language);
    }
    return QString();
  });
}

QString RWfiles::ReadFile(const QString& fileName, QString* failure) {
  failure->clear();
  if (sFilePath.isEmpty()) return QString();
  const QString path = NamedFilePath(fileName);
  if (!QFileInfo::exists(path)) return QString();
  int progress = 0;
  // The reason in the system's language: a read that comes before the
  // settings has no other.
  return tryRead(path, failure, progress, 30, QString()).value_or(QString());
}

bool RWfiles::SaveFile(const QString& text, const QString& fileName, const QString& language) {
  return SaveNamedFile(text, fileName, language, TextDecoding::Encoding::Utf8);
}

bool RWfiles::SaveFileInItsEncoding(const QString& text, const QString& fileName, const QString& language) {
  return SaveNamedFile(text, fileName, language,
                       namedFileEncodings().value(NamedFilePath(fileName), TextDecoding::Encoding::Utf8));
}

bool RWfiles::SaveFileAsBytes(const QString& text, const QByteArray& bytes, const QString& fileName,
                              const QString& language) {
  return SaveNamedFile(text, fileName, language, TextDecoding::Encoding::Utf8, &bytes);
}

bool RWfiles::SaveNamedFile(const QString& text, const QString& fileName, const QString& language,
                            TextDecoding::Encoding encoding, const QByteArray* ownBytes) {
  return Globals::Handled<bool>(
      QStringLiteral("RWfiles.SaveFile"),
      [&](int& progress) {
        if (sFilePath.isEmpty()) {
          throw Globals::IOException(
              QStringLiteral("the settings folder is unknown; %1 was not written").arg(fileName).toStdString());
        }
        progress = 10;
        const QString path = NamedFilePath(fileName);
        if (unreadNamedFiles().contains(path)) {
          throw Globals::CautionException(kNotReplaced(language).arg(QDir::toNativeSeparators(path)), language);
        }
        // A settings folder that could not be made (a home the user may not
        // write in): the system's reason for that, not merely that the
        // folder is missing.
        if (!QFileInfo(sFilePath).isDir()) {
          const QString refusal = missingFolderRefusal(sFilePath);
          if (!refusal.isEmpty()) {
            throw Globals::CautionException(kCouldNotSave(language).arg(QDir::toNativeSeparators(path), refusal),
                                            language);
          }
        }
        TextDecoding::Encoding written = TextDecoding::Encoding::Utf8;
        std::optional<QByteArray> bytes;
        // Bytes of the caller's own are written as they are when they read
        // back as the text; the encoding recorded is the one they read in.
        if (ownBytes && TextDecoding::decodeFile(*ownBytes, &written) == text) bytes = *ownBytes;
        if (!bytes) bytes = TextDecoding::encodeFile(text, encoding, &written);
        // Only a text no file read gives (an unpaired surrogate) has no
        // form that reads back as itself; the old file stays.
        if (!bytes) {
          throw Globals::IOException(
              QStringLiteral("%1 would not read back as the text written; it was not written").arg(path).toStdString());
        }
        writeWhole(path, *bytes, progress, 30, language);
        namedFileEncodings().insert(path, written);
        return true;
      },
      false);
}

bool RWfiles::SaveFile(const QString& text, const std::optional<QFileInfo>& file, const QString& language) {
  return Globals::Handled<bool>(
      QStringLiteral("RWfiles.SaveFile"),
      [&](int& progress) {
        if (!file) {
          MyMessageBox box;
          box.ShowMsg(kNothingSaved(language), QStringLiteral("CautionIcon"), MyMessageBox::kOK(language));
          return false;
        }
        writeWhole(file->absoluteFilePath(), text.toUtf8(), progress, 20, language);
        return true;
      },
      false);
}

bool RWfiles::SaveData(const QByteArray& data, const QFileInfo& file, const QString& language) {
  return Globals::Handled<bool>(
      QStringLiteral("RWfiles.SaveFile"),
      [&](int& progress) {
        writeWhole(file.absoluteFilePath(), data, progress, 20, language);
        return true;
      },
      false);
}

std::optional<QFileInfo> RWfiles::SaveDialog(const QString& kind, const QString& language) {
  return Globals::Handled<std::optional<QFileInfo>>(
      QStringLiteral("RWfiles.SaveDialog"), [&](int& progress) -> std::optional<QFileInfo> {
        FileDialogRequest request;
        request.mode = FileDialogRequest::Mode::Save;
        request.title = kSaveFlexure(language);
        request.acceptCaption = kSave(language);
        request.cancelCaption = kCancel(language);
        request.suggestedName = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" - ...");
        if (kind == QLatin1String("json")) {
          request.fileTypes = {MyFileTypes::json()};
        } else if (kind == QLatin1String("rtf")) {
          request.fileTypes = {MyFileTypes::ApplicationMsword(), MyFileTypes::OpenDocumentText(), MyFileTypes::Rtf()};
        }
        progress = 20;
        const std::optional<QString> chosen = FileDialogBackend::show(request);
        if (!chosen) return std::nullopt;
        return QFileInfo(*chosen);
      });
}

namespace {

// A size limit as the user reads it, in the units of the language ("1 MB",
// "1 Mo"): whole megabytes where it is some, else kilobytes.
QString sizeText(qint64 bytes, const QString& language) {
  constexpr qint64 kKilo = 1024;
  constexpr qint64 kMega = kKilo * kKilo;
  if (bytes >= kMega && bytes % kMega == 0) return RWfiles::kMegabytes(language).arg(bytes / kMega);
  return RWfiles::kKilobytes(language).arg((bytes + kKilo - 1) / kKilo);
}

// The open dialog for hinge files; the chosen path, none when cancelled.
std::optional<QString> chooseHingeFile(const QString& language, int& progress) {
  FileDialogRequest request;
  request.mode = FileDialogRequest::Mode::Open;
  request.title = RWfiles::kOpenSavedFlexure(language);
  request.acceptCaption = RWfiles::kOpen(language);
  request.cancelCaption = RWfiles::kCancel(language);
  request.suggestedName = QStringLiteral("*.json");
  request.fileTypes = {MyFileTypes::json()};
  progress = 20;
  std::optional<QString> chosen = FileDialogBackend::show(request);
  progress = 30;
  return chosen;
}

}  // namespace

QString RWfiles::OpenDialog(const QString& language) {
  return Globals::Handled<QString>(QStringLiteral("RWfiles.OpenDialog"), [&](int& progress) -> QString {
    const std::optional<QString> chosen = chooseHingeFile(language, progress);
    if (!chosen) return QString();
    return readWhole(*chosen, progress, 40, language);
  });
}

std::optional<QString> RWfiles::OpenDialogText(const QString& language, qint64 maxBytes, bool* unreadable,
                                               QString* chosenPath, QString* reason) {
  bool failed = false;
  QString path;
  QString why;
  std::optional<QString> text = Globals::Handled<std::optional<QString>>(
      QStringLiteral("RWfiles.OpenDialog"), [&](int& progress) -> std::optional<QString> {
        const std::optional<QString> chosen = chooseHingeFile(language, progress);
        if (!chosen) return std::nullopt;
        const QFileInfo info(*chosen);
        path = QDir::toNativeSeparators(info.absoluteFilePath());
        // A pipe would block the program, a device or a huge file would fill
        // its memory: only a regular file of a plausible size is read.
        failed = true;
        if (!info.isFile()) {
          why = NotARegularFileReason(info.filePath(), language);
          return std::nullopt;
        }
        if (info.size() > maxBytes) {
          why = kTooLargeForAHingeFile(language).arg(sizeText(maxBytes, language));
          return std::nullopt;
        }
        // A file the user may not read is theirs to mend: the caller's
        // caution alone says so, with the system's reason, without an error
        // report.
        std::optional<QString> read = tryRead(*chosen, &why, progress, 40, language);
        failed = !read;
        return read;
      });
  if (unreadable) *unreadable = failed;
  if (chosenPath) *chosenPath = path;
  // After a reported error the caller still names the file.
  if (failed && why.isEmpty()) why = QStringLiteral("Unknown error");
  if (reason) *reason = failed ? why : QString();
  return text;
}

void RWfiles::MoveFileOld(const QString& sourceFolder, const QString& destinationFolder, const QString& fileName) {
  Globals::HandledVoid(QStringLiteral("RWfiles.MoveFileOld"), [&](int& progress) {
    const QString source = sourceFolder + fileName;
    progress = 10;
    const QString destination = destinationFolder + fileName;
    progress = 20;
    if (!QFileInfo::exists(source)) return;
    if (!QFile::rename(source, destination)) {
      throw Globals::IOException(QStringLiteral("%1 could not be moved to %2").arg(source, destination).toStdString());
    }
  });
}
