#pragma once

#include <QList>
#include <QString>

// A document type offered by the file dialogs: a name and one extension.
struct FileType {
  QString Name;
  QString Extension;  // with its point: ".json"
  QString MimeType;   // left empty

  // The dialog's filter text: "application/json (*.json)".
  QString nameFilter() const { return Name + QStringLiteral(" (*") + Extension + QStringLiteral(")"); }

  // A name the user chose (a file name, or a path whose last part is one),
  // with this type's extension added unless it already ends with the
  // extension of one of `offered`, the dialog's own types (in any case:
  // "a.JSON" stays). So "Design v2.1" becomes "Design v2.1.json" and "x.txt"
  // becomes "x.txt.json". A dot at the end is taken as the extension's own,
  // so "name." becomes "name.json", and the suggested "2026-12-13 - ..."
  // becomes "2026-12-13 - ...json". A path that ends in a folder ("",
  // "dir/", ".", "..") comes back as it is.
  QString withExtension(const QString& name, const QList<FileType>& offered) const;
  bool operator==(const FileType& other) const = default;
};

// The four file types of the save and open dialogs, created once at start-up.
namespace MyFileTypes {

// Creates the types (in the order Rtf, json, ApplicationMsword,
// OpenDocumentText); later calls change nothing. The accessors create them on
// first use when start-up has not yet done so.
void _Initialize();

const FileType& Rtf();
const FileType& json();
const FileType& ApplicationMsword();
const FileType& OpenDocumentText();

// Every type, in creation order.
const QList<FileType>& pAllFileTypes();

}  // namespace MyFileTypes
