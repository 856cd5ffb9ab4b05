// Saving the current hinge as a file and loading one: File > Save Flexure
// Hinge and File > Load Flexure Hinge. A hinge file is the settings document
// with the inputs and the material of one hinge.

#include <QLocale>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>
#include <cmath>

#include "core/Globals.h"
#include "core/HingeFile.h"
#include "core/MySettings.h"
#include "mainwindow/OrvalinMain.h"
#include "materials/MaterialList.h"
#include "model/InputDisplay.h"
#include "platform/NumberFormat.h"
#include "platform/TextCatalogue.h"
#include "widgets/MyDesktopListBox.h"
#include "widgets/NumTextFieldDimension.h"
#include "widgets/NumTextFieldYieldStress.h"
#include "widgets/NumTextFieldYoungsMod.h"

QString OrvalinMain::kNotAHingeFile(const QString& lang) {
  return TextCatalogue::text(
      ORVALIN_TEXT("OrvalinMain", "This file is not a flexure hinge file:\r%1\r\rNothing was loaded.",
                   "kNotAHingeFile"),
      lang);
}
QString OrvalinMain::kHingeFileBadValue(const QString& lang) {
  return TextCatalogue::text(
      ORVALIN_TEXT("OrvalinMain", "The value of %1 in this flexure hinge file is not valid:\r%2\r\rNothing was loaded.",
                   "kHingeFileBadValue"),
      lang);
}
QString OrvalinMain::kHingeFileUnreadable(const QString& lang) {
  return TextCatalogue::text(
      ORVALIN_TEXT("OrvalinMain",
                   "This file could not be read as a flexure hinge file:\r%1\r\rThe reason: %2\r\rNothing was loaded.",
                   "kHingeFileUnreadable"),
      lang);
}

namespace {

// A value from a file as the fields show stored numbers.
QString shown(double value) { return InputDisplay::StoredNumberText(value); }

// Whether the field shows `text` whole, as a line edit lays it out: the
// contents of its frame less its text margins and the two pixels it keeps at
// either side, with room for the cursor beside the text.
bool showsWhole(const QLineEdit& field, const QString& text) {
  QStyleOptionFrame frame;
  frame.initFrom(&field);
  frame.rect = field.rect();
  frame.lineWidth = field.hasFrame() ? field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, &field) : 0;
  frame.midLineWidth = 0;
  frame.state |= QStyle::State_Sunken;
  const QRect contents =
      field.style()->subElementRect(QStyle::SE_LineEditContents, &frame, &field).marginsRemoved(field.textMargins());
  constexpr int kSideMargin = 2;
  const int cursor = field.style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, &field);
  return field.fontMetrics().horizontalAdvance(text) + 1 + cursor <= contents.width() - 2 * kSideMargin;
}

// A number converted from the other unit system, written as an engineer
// would: six significant digits (29732.7 ksi for 205 GPa, not
// 29732.7362347, which the field clips), fewer where the field cannot show
// that many whole (275.59 mil for 7 mm in a dimension field), and never
// more decimals than the stored numbers have. What the field shows is also
// what the report copies and a save stores.
QString convertedText(const QLineEdit& field, double value) {
  const int magnitude = value == 0 ? 0 : int(std::floor(std::log10(std::fabs(value))));
  QString text;
  for (int digits = 6; digits >= 1; --digits) {
    const int decimals = std::clamp(digits - 1 - magnitude, 0, 7);
    text = NumberFormat::format(
        value, decimals == 0 ? QStringLiteral("0") : QStringLiteral("0.") + QString(decimals, QLatin1Char('#')),
        QLocale());
    if (showsWhole(field, text)) break;
  }
  return text;
}

// A value in its field, its leading digits in view where it is wider than
// the field (29732.7362347 ksi typed and saved so): not a tail that reads as
// another number.
void showText(QLineEdit* field, const QString& text) {
  field->setText(text);
  field->setCursorPosition(0);
}

// Whether two stored numbers are the same as the fields show them (at most
// seven decimals): the file holds what its field showed.
bool sameShownNumber(double a, double b) {
  return InputDisplay::StoredNumberText(a, QLocale::c()) == InputDisplay::StoredNumberText(b, QLocale::c());
}

}  // namespace

bool OrvalinMain::_FileSaveConfig_Action() {
  SaveFlexure();
  return true;
}

bool OrvalinMain::_FileLoadConfig_Action() {
  LoadFlexure();
  return true;
}

QString OrvalinMain::NewSettingsData(bool) {
  return Globals::Handled<QString>(QStringLiteral("OrvalinMain.NewSettingsData"), [&](int&) {
    if (AllPrefs == nullptr) throw Globals::NilObjectException("NewSettingsData: the settings were never read");
    // The settings as closing would write them, with the current inputs and
    // material, built on the settings object and then put back as they were:
    // saving a hinge file never changes what the settings file will hold.
    MySettings& s = *AllPrefs;
    const MySettings::Document keptData = s.Data;
    const QString kept[] = {s.D1, s.D2, s.dZ, s.Height, s.Length, s.Thickness, s.Emod, s.MaxStress};
    const qint64 keptMaterial = s.SelectedMaterial;
    const QString keptMaterialName = s.SelectedMaterialName;
    const QString keptMaterialCode = s.SelectedMaterialCode;
    const auto restore = [&] {
      s.Data = keptData;
      QString* fields[] = {&s.D1, &s.D2, &s.dZ, &s.Height, &s.Length, &s.Thickness, &s.Emod, &s.MaxStress};
      for (int i = 0; i < 8; ++i) *fields[i] = kept[i];
      s.SelectedMaterial = keptMaterial;
      s.SelectedMaterialName = keptMaterialName;
      s.SelectedMaterialCode = keptMaterialCode;
    };
    try {
      // Inputs the user left as shown keep their stored numbers exactly.
      SetInputAsAllPrefs();
      s.UpdateSettings();
      const QString text = MySettings::DocumentText(s.Data);
      restore();
      return text;
    } catch (...) {
      restore();
      throw;
    }
  });
}

void OrvalinMain::SaveFlexure() {
  Globals::HandledVoid(QStringLiteral("OrvalinMain.SaveFlexure"), [&](int& progress) {
    progress = 0;
    const QString text = NewSettingsData(true);
    // After a reported error there is no complete text: nothing is saved
    // rather than an empty file.
    if (text.isEmpty()) return;
    progress = 10;
    if (!RWfiles || !MsgBox) throw Globals::NilObjectException("SaveFlexure: the window has no services");
    const std::optional<QFileInfo> file = RWfiles->SaveDialog(QStringLiteral("json"), Language);
    progress = 20;
    if (!file) {
      progress = 40;
      MsgBox->ShowMsg(kNothingSaved(Language), QStringLiteral("NoteIcon"), MyMessageBox::kOK(Language));
      return;
    }
    progress = 30;
    // Written atomically; a failure is told by the file access.
    RWfiles->SaveFile(text, file, Language);
  });
}

void OrvalinMain::LoadFlexure() {
  Globals::HandledVoid(QStringLiteral("OrvalinMain.LoadFlexure"), [&](int& progress) {
    progress = 0;
    if (!RWfiles || !MsgBox || AllPrefs == nullptr) {
      throw Globals::NilObjectException("LoadFlexure: the window has no services");
    }
    const QString caution = QStringLiteral("CautionIcon");
    const QString ok = MyMessageBox::kOK(Language);
    bool unreadable = false;
    // Every refusal names the file, as the user may have picked another
    // than the one meant.
    QString path;
    QString reason;
    const std::optional<QString> text = RWfiles->OpenDialogText(Language, HingeFile::kMaxFileSize, &unreadable, &path,
                                                                &reason);
    if (!text) {
      // A cancelled dialog changes nothing and says nothing.
      if (unreadable) MsgBox->ShowMsg(kHingeFileUnreadable(Language).arg(path, reason), caution, ok);
      return;
    }
    // The whole file is checked before anything is applied, also in this
    // window's units: values written in the other unit system are converted
    // into this one (a file that does not say is taken as it is).
    HingeFile::Values asWritten;
    HingeFile::Values v;
    try {
      asWritten = HingeFile::Read(*text);
      v = HingeFile::InUnitSystem(asWritten, AllPrefs->Metric);
    } catch (const HingeFile::Invalid& invalid) {
      MsgBox->ShowMsg(invalid.key().isEmpty() ? kNotAHingeFile(Language).arg(path)
                                              : kHingeFileBadValue(Language).arg(invalid.key(), path),
                      caution, ok);
      return;
    }
    const bool converted = asWritten.Metric.has_value() && *asWritten.Metric != AllPrefs->Metric;

    progress = 10;
    const auto setValue = [&](const std::optional<double>& value, QLineEdit* field) {
      // A key the file does not hold leaves its field as it is. A number in
      // this window's units keeps every digit the file gives it.
      if (value) showText(field, converted ? convertedText(*field, *value) : shown(*value));
    };
    setValue(v.D1, txtD1);
    setValue(v.D2, txtD2);
    setValue(v.dZ, txtDZ);
    setValue(v.Height, txtH);
    setValue(v.Length, txtL);
    setValue(v.Thickness, txtT);

    progress = 20;
    const QString name = asWritten.SelectedMaterialName.value_or(QString());
    const QString code = asWritten.SelectedMaterialCode.value_or(QString());
    int namedRow = -1;
    if (asWritten.SelectedMaterial || !name.isEmpty() || !code.isEmpty()) {
      // The material the file names, found as the stored one is at the
      // start; one the list no longer holds selects none, and the file's
      // values below stand without a row.
      namedRow = mMaterials.RowOfStored(asWritten.SelectedMaterial.value_or(-1), name, code);
      mMaterials.Select(namedRow);
    }
    // The named material's own value (column 2 modulus, 3 stress) in the
    // units the file was written in, from the list's line of that material.
    const auto isRowsOwn = [&](const std::optional<double>& written, int column) {
      if (!converted || namedRow < 0 || !written) return false;
      const QStringList fields = MaterialList::SplitFields(Material.value(lstMat->RowTag(namedRow) + 1));
      const int field = (*asWritten.Metric ? 2 : 4) + column - 2;
      return field < fields.size() && sameShownNumber(MaterialList::ReadNumber(fields[field]), *written);
    };
    // The file's values are the design's, typed over the row's perhaps: put
    // last, they replace what the row gave. The row's own value saved in the
    // other units is the row's value in these, as a unit switch shows it
    // (200 GPa, not the 199.948 that 29000 ksi converts to).
    const auto setMaterialValue = [&](const std::optional<double>& asFileHas, const std::optional<double>& value,
                                      int column, QLineEdit* field) {
      if (isRowsOwn(asFileHas, column)) {
        showText(field, lstMat->CellText(namedRow, column));
      } else {
        setValue(value, field);
      }
    };
    setMaterialValue(asWritten.Emod, v.Emod, 2, txtEmod);
    setMaterialValue(asWritten.MaxStress, v.MaxStress, 3, txtMaxS);
  });
}
