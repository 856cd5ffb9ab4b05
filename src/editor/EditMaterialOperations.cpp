// What the material editor does with its list: selecting, adding, changing
// and removing materials, the built-in and the empty list, the tip, the
// live conversion between metric and imperial values, Cancel and Apply.

#include <QLocale>
#include <QPushButton>
#include <charconv>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "core/Globals.h"
#include "core/MyMessageBox.h"
#include "editor/EditMaterial.h"
#include "editor/MaterialTextField.h"
#include "materials/MaterialList.h"
#include "model/Units.h"
#include "platform/NumberFormat.h"
#include "widgets/MyDesktopListBox.h"
#include "widgets/NumTextField.h"

namespace {

const QString kNote = QStringLiteral("NoteIcon");
const QString kCaution = QStringLiteral("CautionIcon");
const QString kQuestion = QStringLiteral("QuestionIcon");

// The button of the editor's messages, in the windows' language.
QString ok() { return MyMessageBox::kOK(MyBaseWindow::Language); }

// A field's number as the user wrote it in the current locale; nullopt when
// it is not a finite number of 0 or more.
std::optional<double> readValue(const QString& text) {
  bool ok = false;
  const double value = NumberFormat::parse(text.trimmed(), &ok);
  if (!ok || !std::isfinite(value) || value < 0) return std::nullopt;
  return value;
}

// A stored number with "." as decimal separator, in its shortest exact form,
// added to `text`. A whole number (most values of a list) is written from
// its digits, without a text of its own; the same digits as QString::number
// gives.
void appendFileNumber(QString& text, double value) {
  constexpr double kExactWhole = 9007199254740992.0;  // 2^53
  if (value == std::trunc(value) && std::fabs(value) < kExactWhole && !(value == 0 && std::signbit(value))) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, static_cast<long long>(value)).ptr;
    text += QLatin1String(digits, end);
    return;
  }
  text += QString::number(value, 'f', QLocale::FloatingPointShortest);
}

}  // namespace

// ---- selecting ----

void EditMaterial::lstMat_SelectionChanged() {
  Globals::HandledVoid(QStringLiteral("EditMaterial.lstMat.SelectionChanged"), [&](int&) {
    const int row = lstMat->ListIndex();
    if (lstMat->RowCount() < 1 || row < 0) return;
    // The row's own texts, unfiltered and unconverted: selecting a row and
    // changing one text keeps every other as it is.
    txtName->setText(lstMat->CellText(row, 0));
    txtCode->setText(lstMat->CellText(row, 1));
    txtEmod->setText(lstMat->CellText(row, 2));
    txtMaxS->setText(lstMat->CellText(row, 3));
    txtEmodImp->setText(lstMat->CellText(row, 4));
    txtMaxSImp->setText(lstMat->CellText(row, 5));
    iSelectedRow = row;
    cmdRemove->setEnabled(true);
  });
}

bool EditMaterial::lstMat_RowComparison(int row1, int row2, int column, int& result) {
  return SortListBox(lstMat, row1, row2, column, result);
}

// ---- live conversion ----

void EditMaterial::Convert(NumTextField* from, NumTextField* to, bool toImperial, bool modulus) {
  bool ok = false;
  double value = NumberFormat::parse(from->text().trimmed(), &ok);
  if (!ok) value = 0;
  QString text;
  if (toImperial) {
    const double converted = std::round(value * Units::ImperialMaterialFactor());
    if (std::isfinite(converted)) text = NumberFormat::format(converted, QStringLiteral("0"), QLocale());
  } else {
    const double converted = value / Units::ImperialMaterialFactor();
    // A modulus in GPa needs its decimals (72 ksi is 0.5 GPa); a stress in
    // MPa is whole.
    if (std::isfinite(converted)) {
      text = modulus ? NumberFormat::format(converted, QStringLiteral("0.##"), QLocale())
                     : NumberFormat::format(std::round(converted), QStringLiteral("0"), QLocale());
    }
  }
  to->setText(text);
}

void EditMaterial::txtEmod_TextChanged() {
  if (isMetric) Convert(txtEmod, txtEmodImp, true, true);
}

void EditMaterial::txtMaxS_TextChanged() {
  if (isMetric) Convert(txtMaxS, txtMaxSImp, true, false);
}

void EditMaterial::txtMaxSImp_TextChanged() {
  if (!isMetric) Convert(txtMaxSImp, txtMaxS, false, false);
}

void EditMaterial::txtEmodImp_TextChanged() {
  if (!isMetric) Convert(txtEmodImp, txtEmod, false, true);
}

// ---- Add and Change ----

void EditMaterial::cmdAdd_Pressed() { ProcessInput(false); }

void EditMaterial::cmdChange_Pressed() { ProcessInput(true); }

void EditMaterial::ProcessInput(bool change) {
  Globals::HandledVoid(QStringLiteral("EditMaterial.ProcessInput"), [&](int& progress) {
    progress = 0;
    // Change acts on the row selected at the moment of the press: the row
    // the user last chose, whose values the fields were given.
    const int changedRow = change ? mMaterials.Row() : -1;
    if (change && changedRow < 0) {
      MsgBox->ShowMsg(kNothingSelectedToChange(Language), kCaution, ok());
      return;
    }
    if (!MakeNewMaterialLine(change)) return;
    progress = 20;
    if (DoubleEntryFound(change)) return;
    progress = 40;
    // The changed row is the same material to whoever follows it: it keeps
    // the place of the row it replaces.
    const qint64 place = change ? lstMat->RowTag(changedRow) : -1;
    if (change) lstMat->RemoveRow(changedRow);
    progress = 60;
    // The row carries its numbers, so sorting and Apply never read them back
    // from a text written in the locale.
    std::vector<std::optional<double>> numbers(6);
    for (int column = 2; column < 6; ++column) numbers[size_t(column)] = readValue(sNewMatLine[column]);
    // The list is kept in name order: the row goes to its place in it, and
    // only a list not yet in that order is sorted whole.
    SetNameOrder(lstMat);
    const int row = lstMat->AddRowInOrder(sNewMatLine, numbers);
    cmdApply->setEnabled(true);
    if (change) {
      lstMat->setRowTag(row, place);
      if (place >= 0) mChangedPlaces.insert(place);
      // The changed row stays the one chosen, wherever its new name put it:
      // selected, scrolled into view and shown in the fields, as a click on
      // it gives it.
      mMaterials.Select(row);
      sNewMatLine.clear();
      NotifySuccess(change);
      return;
    }
    // The fields are emptied, so no row stays highlighted: every row, the
    // one chosen before included, loads at the next click.
    mMaterials.Select(-1);
    NotifySuccess(change);
    ResetFields();
  });
}

bool EditMaterial::MakeNewMaterialLine(bool change) {
  // Refusals always show; only the success notes can be silenced.
  if (!AllinputFieldsAreFilled()) {
    MsgBox->ShowMsg(change ? kNoChangesMade(Language) : kNotEnoughInput(Language), kCaution, ok());
    return false;
  }
  if (!NumbersAreValid()) {
    MsgBox->ShowMsg(kNumbersRequired(Language), kCaution, ok());
    return false;
  }
  CreateNewMatLine();
  return !sNewMatLine.isEmpty();
}

bool EditMaterial::AllinputFieldsAreFilled() const {
  return !txtName->text().trimmed().isEmpty() && !txtCode->text().trimmed().isEmpty() && !txtEmod->text().isEmpty() &&
         !txtMaxS->text().isEmpty() && !txtEmodImp->text().isEmpty() && !txtMaxSImp->text().isEmpty();
}

bool EditMaterial::NumbersAreValid() const {
  for (const QLineEdit* field : {static_cast<QLineEdit*>(txtEmod), static_cast<QLineEdit*>(txtMaxS),
                                 static_cast<QLineEdit*>(txtEmodImp), static_cast<QLineEdit*>(txtMaxSImp)}) {
    if (!readValue(field->text())) return false;
  }
  return true;
}

QStringList EditMaterial::CreateNewMatLine() {
  return Globals::Handled<QStringList>(QStringLiteral("EditMaterial.CreateNewMatLine"), [&](int&) {
    // A name or code set from a row keeps its characters; what would break
    // the file (a comma, a line break, a tab) never reaches it.
    const auto safe = [](const QString& text) { return MaterialTextField::Clean(text, QStringLiteral(",")).trimmed(); };
    sNewMatLine = QStringList{safe(txtName->text()),     safe(txtCode->text()),        txtEmod->text().trimmed(),
                              txtMaxS->text().trimmed(), txtEmodImp->text().trimmed(), txtMaxSImp->text().trimmed()};
    return sNewMatLine;
  });
}

bool EditMaterial::DoubleEntryFound(bool change) {
  if (!HasDoubleEntry(sNewMatLine.join(QLatin1Char(',')))) return false;
  MsgBox->ShowMsg(change ? kNoChangesMade(Language) : kLineExists(Language), kCaution, ok());
  return true;
}

bool EditMaterial::HasDoubleEntry(const QString& line) const {
  return Globals::Handled<bool>(
      QStringLiteral("EditMaterial.HasDoubleEntry"),
      [&](int&) {
        for (int row = 0; row < lstMat->RowCount(); ++row) {
          // A row's whole line is built only when its name begins `line`:
          // a list of thousands is searched at every Add and Change.
          const QStringView name = lstMat->CellView(row, 0);
          if (line.size() <= name.size() || line.at(name.size()) != QLatin1Char(',') || !line.startsWith(name))
            continue;
          if (CurrentMaterialLine(row) == line) return true;
        }
        return false;
      },
      false);
}

QString EditMaterial::CurrentMaterialLine(int row) const {
  return Globals::Handled<QString>(QStringLiteral("EditMaterial.CurrentMaterialLine"), [&](int&) {
    QStringList cells;
    for (int column = 0; column < 6; ++column) cells.append(lstMat->CellText(row, column));
    return cells.join(QLatin1Char(','));
  });
}

void EditMaterial::NotifySuccess(bool change) {
  MsgBox->ShowMsg(change ? kChangesWereMade(Language) : kMatAddedToListbox(Language), kNote, ok(), this);
}

void EditMaterial::ResetFields() {
  // Emptied as text the editor sets: no conversion writes a zero back.
  for (QLineEdit* field :
       std::initializer_list<QLineEdit*>{txtName, txtCode, txtEmod, txtEmodImp, txtMaxS, txtMaxSImp}) {
    field->setText(QString());
  }
  sNewMatLine.clear();
}

// ---- Remove, Default List, Clear List, Tip, Cancel ----

void EditMaterial::cmdRemove_Pressed() {
  Globals::HandledVoid(QStringLiteral("EditMaterial.cmdRemove.Pressed"), [&](int&) {
    const int row = mMaterials.Row();
    if (row < 0) {
      MsgBox->ShowMsg(kNothingSelected(Language), kCaution, ok());
      return;
    }
    lstMat->RemoveRow(row);  // leaves no row selected
    cmdApply->setEnabled(true);
    ResetFields();
    MsgBox->ShowMsg(kMatRemoved(Language), kNote, ok(), this);
  });
}

void EditMaterial::FillFromText(const QString& text) {
  // The editor's own text: the main window's list stays as it is until
  // Apply.
  MatData = text;
  FillMatlist(lstMat);
  LearnNameOrder();
}

void EditMaterial::LearnNameOrder() {
  // A list the editor wrote stands in name order: Add and Change then put
  // their row in place without sorting the list first.
  lstMat->LearnOrder(0, Qt::AscendingOrder);
}

void EditMaterial::cmdDefaultList_Pressed() {
  if (MsgBox->ShowMsg(kDefaultList(Language), kQuestion, ok(), true, QString()) != QLatin1String("Yes")) return;
  FillFromText(::MaterialList::DefaultListFor(Language));
  mUnreadableLines.clear();  // the whole list is replaced
  mListReplaced = true;
  cmdApply->setEnabled(true);
}

void EditMaterial::cmdClearList_Pressed() {
  if (MsgBox->ShowMsg(kEmptyTheList(Language), kQuestion, ok(), true, QString()) != QLatin1String("Yes")) return;
  lstMat->RemoveAllRows();
  mUnreadableLines.clear();  // the whole list is emptied
  // As after Default List, a material the caller follows is no longer any
  // row of the list: one added again under its name is found by it.
  mListReplaced = true;
  cmdApply->setEnabled(true);
}

void EditMaterial::cmdTip_Pressed() {
  MsgBox->ShowMsg(isMetric ? kTiptextSI(Language) : kTiptextImp(Language), kNote, ok());
}

void EditMaterial::cmdCancel_Pressed() { reject(); }

// ---- Apply ----

void EditMaterial::cmdApply_Pressed() { ApplyAllChanges(); }

void EditMaterial::ApplyAllChanges() {
  Globals::HandledVoid(QStringLiteral("EditMaterial.ApplyAllChanges"), [&](int& progress) {
    progress = 0;
    if (MsgBox->ShowMsg(kApplyAllChanges(Language), kQuestion, ok(), true, QString()) != QLatin1String("Yes")) return;
    SortListBox(lstMat);
    CreateMaterialListToBeSaved();
    progress = 20;
    // Written atomically. A failed write has been told; the editor stays
    // open with its edits and nothing counts as applied.
    if (!RWfiles) return;
    if (mMaterialListBytes.isEmpty()
            ? !RWfiles->SaveFile(MaterialList, MatListFileName(), Language)
            : !RWfiles->SaveFileAsBytes(MaterialList, mMaterialListBytes, MatListFileName(), Language)) {
      return;
    }
    progress = 30;
    ChangesAreMade = true;
    mApplied = true;
    ReportFollowed();
    MsgBox->ShowMsg(kChangesWereApplied(Language), kNote, ok(), this);
    accept();
  });
}

void EditMaterial::CreateMaterialListToBeSaved() {
  // Written into one text as it grows (a list of thousands at every Apply):
  // the header, then each row and each kept line after a line feed.
  const QString comma = QStringLiteral(",");
  QString text = kFirstMaterialLine(Language);
  text.reserve(text.size() + qsizetype(lstMat->RowCount()) * 64);
  for (int row = 0; row < lstMat->RowCount(); ++row) {
    text += QLatin1Char('\n');
    for (int column = 0; column < 2; ++column) {
      text += MaterialTextField::Clean(lstMat->CellText(row, column), comma);
      text += QLatin1Char(',');
    }
    for (int column = 2; column < 6; ++column) {
      // The number the row carries; a cell without one is read as shown,
      // with the locale's decimal separator.
      std::optional<double> value = lstMat->CellNumber(row, column);
      if (!value) {
        QString shown = lstMat->CellText(row, column);
        shown.replace(QLocale().decimalPoint(), QLatin1String("."));
        value = ::MaterialList::ReadNumber(shown);
      }
      appendFileNumber(text, *value);
      if (column < 5) text += QLatin1Char(',');
    }
  }
  // Lines the editor could not read are the user's too: they stay in the
  // file, after the materials, each with the bytes it had there (a line in
  // Windows-1252, a byte no encoding defines), for the user was told that
  // the file is left as it is. The rest of the file is UTF-8.
  mMaterialListBytes.clear();
  if (!mUnreadableLines.isEmpty()) mMaterialListBytes = text.toUtf8();
  for (const MaterialListStore::KeptLine& line : mUnreadableLines) {
    text += QLatin1Char('\n');
    text += line.text;
    mMaterialListBytes += '\n';
    mMaterialListBytes += line.bytes;
  }
  // A list without materials still ends its header line.
  if (lstMat->RowCount() == 0 && mUnreadableLines.isEmpty()) text += QLatin1Char('\n');
  MaterialList = text;
}

// ---- the materials the caller follows ----

void EditMaterial::FindFollowed() {
  // A material is followed only where the editor reads it as the caller
  // did: the same name and code at the same place of the file.
  mFollowed.removeIf([this](const FollowedMaterial* m) {
    const int row = lstMat->RowWithTag(m->place);
    return row < 0 || lstMat->CellText(row, 0) != m->name || lstMat->CellText(row, 1) != m->code;
  });
}

void EditMaterial::ReportFollowed() {
  using Fate = FollowedMaterial::Fate;
  for (FollowedMaterial* m : std::as_const(mFollowed)) {
    if (mListReplaced) {
      m->fate = Fate::Unknown;
      continue;
    }
    const int row = lstMat->RowWithTag(m->place);
    if (row < 0) {
      m->fate = Fate::Removed;
      m->place = -1;
      continue;
    }
    m->fate = mChangedPlaces.contains(m->place) ? Fate::Changed : Fate::Kept;
    // The file holds the rows first, in the list's order, then the lines
    // the editor could not read; names and codes as they were written.
    m->place = row;
    m->name = MaterialTextField::Clean(lstMat->CellText(row, 0), QStringLiteral(","));
    m->code = MaterialTextField::Clean(lstMat->CellText(row, 1), QStringLiteral(","));
  }
}
