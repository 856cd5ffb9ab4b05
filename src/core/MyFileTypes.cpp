#include "core/MyFileTypes.h"

namespace {

struct TypeSet {
  QList<FileType> all;
  bool initialized = false;
};

TypeSet& typeSet() {
  static TypeSet set;
  return set;
}

const FileType& typeAt(qsizetype index) {
  MyFileTypes::_Initialize();
  return typeSet().all.at(index);
}

}  // namespace

QString FileType::withExtension(const QString& name, const QList<FileType>& offered) const {
  const QString fileName = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
  if (fileName.isEmpty() || fileName == QLatin1String(".") || fileName == QLatin1String("..")) return name;
  // Only the dialog's own types count as an extension: a dot in a version
  // or a measure ("Design v2.1", "t=0.5 mm") is part of the name, and a
  // file the Load dialog would not list is no use.
  for (const FileType& type : offered) {
    if (!type.Extension.isEmpty() && fileName.endsWith(type.Extension, Qt::CaseInsensitive)) return name;
  }
  QString extension = Extension;
  if (fileName.endsWith(QLatin1Char('.')) && extension.startsWith(QLatin1Char('.'))) extension.remove(0, 1);
  return name + extension;
}

namespace MyFileTypes {

void _Initialize() {
  TypeSet& set = typeSet();
  if (set.initialized) return;
  set.all.append(FileType{QStringLiteral("application/rtf"), QStringLiteral(".rtf"), QString()});
  set.all.append(FileType{QStringLiteral("application/json"), QStringLiteral(".json"), QString()});
  set.all.append(FileType{QStringLiteral("application/msword"), QStringLiteral(".doc"), QString()});
  set.all.append(FileType{QStringLiteral("application/odt"), QStringLiteral(".odt"), QString()});
  set.initialized = true;
}

const FileType& Rtf() { return typeAt(0); }
const FileType& json() { return typeAt(1); }
const FileType& ApplicationMsword() { return typeAt(2); }
const FileType& OpenDocumentText() { return typeAt(3); }

const QList<FileType>& pAllFileTypes() {
  _Initialize();
  return typeSet().all;
}

}  // namespace MyFileTypes
