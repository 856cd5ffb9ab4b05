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
