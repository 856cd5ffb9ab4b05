#include "core/MaterialListStore.h"

#include <algorithm>

#include "core/Globals.h"
#include "core/RWfiles.h"
#include "materials/MaterialList.h"
#include "platform/TextDecoding.h"

namespace {

// A joined list (lines ended by line feeds) with `lineEnd` between its lines.
QString withLineEnd(const QString& joined, const QString& lineEnd) {
  if (lineEnd == QLatin1String("\n")) return joined;
  return QString(joined).replace(QLatin1Char('\n'), lineEnd);
}

// The list text of a file's text: blank lines alone (a byte-order mark and
// a line end, say) hold no list either; taken as a list they would show
// nothing and be tidied to an empty file.
QString listOf(const QString& fileText, const QString& language) {
  return MaterialList::IsBlank(fileText) ? MaterialList::DefaultListFor(language) : fileText;
}

}  // namespace

QString MaterialListStore::Load(::RWfiles& files, const QString& language) {
  return listOf(files.ReadFile(FileName(), language), language);
}

QString MaterialListStore::LoadKeepingBytes(::RWfiles& files, const QString& language) {
  mReadText = files.ReadFile(FileName(), language, &mReadBytes);
  return listOf(mReadText, language);
}

void MaterialListStore::Begin(QString& text) {
  // The write-back flag belongs to this fill alone: a later fill must never
  // write a list (such as a built-in one) that it did not change.
  Updated = false;
  SkippedLines.clear();
  const QString original = text;
  bool changed = false;
  Lines = MaterialList::CleanLines(text, &changed, &mLineNumbers, &mLineEnd);
  if (changed) {
    text = MaterialList::JoinLines(Lines);
    // The write-back puts the file's own line end back: a list that differs
    // from the file only by its line ends needs no write.
    if (mLineEnd != QLatin1String("\n")) changed = withLineEnd(text, mLineEnd) != original;
    if (changed) Updated = true;
  }
  // The header is never read as data, yet it is written back with the list.
  mHeaderUnreadable = !Lines.isEmpty() && !MaterialList::IsTextLine(Lines.first());
  // Each line is split once here; the completion and the fill take its
  // fields from mFields.
  mFields.clear();
  mFields.reserve(Lines.size());
  if (!Lines.isEmpty()) mFields.append(QStringList());
  for (qsizetype i = 1; i < Lines.size(); ++i) {
    mFields.append(MaterialList::FieldViews(Lines[i]));
    if (!MaterialList::IsReadableLine(Lines[i], mFields.last())) Skip(i);
  }
  // The bytes of the lines that cannot be read, to be written back as they
  // were, where the text is the one the bytes were read as (the same lines,
  // numbered alike); the file's bytes serve this fill alone.
  mSkippedBytes.clear();
  if (!SkippedLines.isEmpty() && !mReadBytes.isEmpty() && original == mReadText) {
    mSkippedBytes = TextDecoding::lineBytes(mReadBytes, SkippedLines);
  }
  mReadBytes = QByteArray();
  mReadText = QString();
}

void MaterialListStore::EnsureFields() {
  if (mFields.size() == Lines.size()) return;
  mFields.clear();
  mFields.reserve(Lines.size());
  for (qsizetype i = 0; i < Lines.size(); ++i)
    mFields.append(i == 0 ? QStringList() : MaterialList::FieldViews(Lines[i]));
}

const QStringList& MaterialListStore::Fields(qsizetype index) {
  EnsureFields();
  return mFields.at(index);
}

void MaterialListStore::ReleaseFields() { mFields = QList<QStringList>(); }

void MaterialListStore::CompleteImperial() {
  EnsureFields();
  for (qsizetype i = 1; i < Lines.size(); ++i) {
    QStringList& fields = mFields[i];
    // Unreadable lines (too few fields, a value that is no finite number)
    // cannot be completed: they stay in the file as they are and the fill
    // skips them.
    if (MaterialList::CompleteFields(fields)) {
      Lines[i] = fields.join(QLatin1Char(','));
      // The fields were views into the line replaced just now.
      fields = MaterialList::FieldViews(Lines[i]);
      Updated = true;
    }
  }
}

void MaterialListStore::WriteBackIfUpdated(::RWfiles* files, QString& text, const QString& language) {
  if (!Updated) return;
  // A list with lines that could not be read was not read whole: what could
  // be read is shown, but the file keeps every byte it had.
  if (!SkippedLines.isEmpty() || mHeaderUnreadable) {
    Updated = false;
    return;
  }
  text = MaterialList::JoinLines(Lines);
  Updated = false;
  if (!files) throw Globals::NilObjectException("SaveMatListIfUpdated: no file access");
  files->SaveFileInItsEncoding(withLineEnd(text, mLineEnd), FileName(), language);
}

int MaterialListStore::LineNumber(qsizetype index) const {
  return index < mLineNumbers.size() ? mLineNumbers[index] : int(index) + 1;
}

// The skipped line numbers are kept in ascending order (the lines keep the
// order they had in the text), so a file of many thousand unreadable lines
// is looked up quickly.
bool MaterialListStore::IsSkipped(qsizetype index) const {
  return std::binary_search(SkippedLines.cbegin(), SkippedLines.cend(), LineNumber(index));
}

void MaterialListStore::Skip(qsizetype index) {
  const int lineNumber = LineNumber(index);
  const auto at = std::lower_bound(SkippedLines.begin(), SkippedLines.end(), lineNumber);
  if (at == SkippedLines.end() || *at != lineNumber) SkippedLines.insert(at, lineNumber);
}

QList<MaterialListStore::KeptLine> MaterialListStore::SkippedLinesAsRead() const {
  QList<KeptLine> lines;
  for (qsizetype i = 1; i < Lines.size(); ++i) {
    if (!IsSkipped(i)) continue;
    const auto bytes = mSkippedBytes.constFind(LineNumber(i));
    lines.append({Lines[i], bytes != mSkippedBytes.cend() ? *bytes : Lines[i].toUtf8()});
  }
  return lines;
}

QStringList MaterialListStore::SkippedLineTexts() const {
  QStringList texts;
  for (qsizetype i = 1; i < Lines.size(); ++i) {
    if (IsSkipped(i)) texts.append(Lines[i]);
  }
  return texts;
}
