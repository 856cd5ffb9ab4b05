// The main window's design report (clipboard and document window) and its
// quick help.

#include <QApplication>
#include <QClipboard>
#include <QLabel>

#include "common/App.h"
#include "core/DesignReport.h"
#include "core/Globals.h"
#include "mainwindow/OrvalinMain.h"
#include "reports/QuickHelp.h"
#include "reports/RtfTextWindow.h"
#include "widgets/MyDesktopListBox.h"
#include "widgets/NumTextFieldDimension.h"
#include "widgets/NumTextFieldYieldStress.h"
#include "widgets/NumTextFieldYoungsMod.h"
#include "widgets/ResultTextFieldForce.h"
#include "widgets/ResultTextFieldRotation.h"
#include "widgets/ResultTextFieldStiffness.h"
#include "widgets/ResultTextFieldStress.h"

// The heading pattern in `lang`: a placeholder followed by a colon, as the text catalogue gives
// it; ReportHeadings fills the placeholder with each section's name.
QString OrvalinMain::kReportHeading(const QString& lang) {
  return TextCatalogue::text(ORVALIN_TEXT("OrvalinMain", "%1:", "kReportHeading"), lang);
}

// The three section headings in report order: material, dimensions, results. ReportTexts takes
// them by index 0, 1 and 2, and the document window looks up this same list in the built text to
// make the headings bold, so both must ask for the same language.
QStringList OrvalinMain::ReportHeadings(const QString& lang) {
  const QString heading = kReportHeading(lang);
  return {heading.arg(kMaterial(lang)), heading.arg(kGrpDims(lang)), heading.arg(kResults(lang))};
}

// Gathers everything the report prints: labels in the window's current language, the selected
// material's name and code from the first two columns of its row, and each field's text paired
// with the text of its unit label, so the report repeats the numbers and units the window shows.
DesignReport::Texts OrvalinMain::ReportTexts() const {
  const QString& lang = Language;
  DesignReport::Texts t;
  t.design = kDesign(lang);
  const QStringList headings = ReportHeadings(lang);
  t.materialHeading = headings.at(0);
  t.youngsModulus = kYoungsMod(lang);
  t.maxStress = kMaxStress(lang);
  t.inputHeading = headings.at(1);
  t.height = kHeight(lang);
  t.thickness = kThickness(lang);
  t.length = kLength(lang);
  t.deflection = kDeflection(lang);
  t.resultsHeading = headings.at(2);
  t.force = kForce(lang);
  t.stress = kStress(lang);
  t.rotation = kRotation(lang);

  // A negative row means no material is selected; name and code then keep their defaults and
  // materialSelected is false.
  const int row = mMaterials.Row();
  t.materialSelected = row >= 0;
  if (t.materialSelected) {
    t.materialName = lstMat->CellText(row, 0);
    t.materialCode = lstMat->CellText(row, 1);
  }

  t.emod = {txtEmod->text(), lblGpa->text()};
  t.maxS = {txtMaxS->text(), lblMpa[0]->text()};
  t.d1 = {txtD1->text(), lblMM[0]->text()};
  t.d2 = {txtD2->text(), lblMM[1]->text()};
  t.h = {txtH->text(), lblMM[2]->text()};
  t.t = {txtT->text(), lblMM[3]->text()};
  t.l = {txtL->text(), lblMM[4]->text()};
  t.dz = {txtDZ->text(), lblMM[5]->text()};
  t.cx = {ResultCx->text(), lblN_m[0]->text()};
  t.cy = {ResultCy->text(), lblN_m[1]->text()};
  t.cz = {ResultCz->text(), lblN_m[2]->text()};
  t.cs = {ResultCs->text(), lblN_m[3]->text()};
  t.cxx = {ResultCxx->text(), lblNm_rad[0]->text()};
  t.cyy = {ResultCyy->text(), lblNm_rad[1]->text()};
  t.czz = {ResultCzz->text(), lblNm_rad[2]->text()};
  t.forceValue = {ResultForce->text(), lblN->text()};
  t.stressValue = {ResultStress->text(), lblMpa[1]->text()};
  // The rotation result is the only value taken without a unit label.
  t.rotationValue = ResultRotation->text();
  t.version = App::LatestVersion();
  return t;
}

// The report is built under Globals::Handled, labelled with this method's name; the clipboard copy
// treats an empty result as a report that failed to build.
QString OrvalinMain::CreateDocumentText() {
  return Globals::Handled<QString>(QStringLiteral("OrvalinMain.CreateDocumentText"),
                                   [&](int&) { return DesignReport::Create(ReportTexts()); });
}

// Both the clipboard copy and the document window take the report from here.
QString OrvalinMain::Design4DocText() { return CreateDocumentText(); }

bool OrvalinMain::_MyEditCopy_Action() {
  const QString report = Design4DocText();
  // A report that failed to build was reported; the clipboard keeps what
  // the user put there.
  if (!report.isEmpty()) QGuiApplication::clipboard()->setText(report);
  // True whether or not a report was copied.
  return true;
}

bool OrvalinMain::_MakeDocument_Action() {
  // Run returns only once the window has closed; the window fetches the report itself through
  // Design4DocText.
  RtfTextWindow::Run();
  return true;
}

bool OrvalinMain::_hlpQuickHelp_Action() {
  // Builds the single help window on first use, or brings the open one to the front.
  QuickHelp::Present();
  return true;
}
