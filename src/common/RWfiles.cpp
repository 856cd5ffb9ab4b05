// Placeholder until file access lands.
#include "common/RWfiles.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

// Shared by every RWfiles object, so reads and saves go to whichever folder was set last.
QString RWfiles::sFilePath;

// Gives "" both when no folder is set and when the file cannot be opened; the text is read as
// UTF-8.
QString RWfiles::ReadFile(const QString& fileName) {
  QFile file(QDir(sFilePath).filePath(fileName));
  if (sFilePath.isEmpty() || !file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

bool RWfiles::SaveFile(const QString& text, const QString& fileName) {
  if (sFilePath.isEmpty()) return false;
  // QSaveFile writes a temporary file that commit() puts in place only after every write
  // succeeded.
  QSaveFile file(QDir(sFilePath).filePath(fileName));
  if (!file.open(QIODevice::WriteOnly)) return false;
  file.write(text.toUtf8());
  return file.commit();
}
