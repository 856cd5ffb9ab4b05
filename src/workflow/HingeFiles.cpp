// Saving the current hinge as a file and loading one: File > Save Flexure
// Hinge and File > Load Flexure Hinge. A hinge file is the settings document
// with the inputs and the material of one hinge.

#include <QLocale>

#include "core/Globals.h"
#include "core/HingeFile.h"
#include "core/MySettings.h"
#include "mainwindow/OrvalinMain.h"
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
QString shown(double value) { return NumberFormat::format(value, QStringLiteral("0.#######"), QLocale()); }

// A value converted from the other unit system can be wider than its field
// (29732.7362347 ksi): its leading digits show, not a tail that reads as
// another number.
void showValue(QLineEdit* field, double value) {
  field->setText(shown(value));
  field->setCursorPosition(0);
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
    HingeFile::Values v;
    try {
      v = HingeFile::InUnitSystem(HingeFile::Read(*text), AllPrefs->Metric);
    } catch (const HingeFile::Invalid& invalid) {
      MsgBox->ShowMsg(invalid.key().isEmpty() ? kNotAHingeFile(Language).arg(path)
                                              : kHingeFileBadValue(Language).arg(invalid.key(), path),
                      caution, ok);
      return;
    }

    progress = 10;
    const auto setValue = [&](const std::optional<double>& value, QLineEdit* field) {
      // A key the file does not hold leaves its field as it is.
      if (value) showValue(field, *value);
    };
    setValue(v.D1, txtD1);
    setValue(v.D2, txtD2);
    setValue(v.dZ, txtDZ);
    setValue(v.Height, txtH);
    setValue(v.Length, txtL);
    setValue(v.Thickness, txtT);

    progress = 20;
    const QString name = v.SelectedMaterialName.value_or(QString());
    const QString code = v.SelectedMaterialCode.value_or(QString());
    if (v.SelectedMaterial || !name.isEmpty() || !code.isEmpty()) {
      // The material the file names, found as the stored one is at the
      // start; one the list no longer holds selects none, and the file's
      // values below stand without a row.
      mMaterials.Select(mMaterials.RowOfStored(v.SelectedMaterial.value_or(-1), name, code));
    }
    // The file's values are the design's, typed over the row's perhaps: put
    // last, they replace what the row gave.
    setValue(v.Emod, txtEmod);
    setValue(v.MaxStress, txtMaxS);
  });
}
