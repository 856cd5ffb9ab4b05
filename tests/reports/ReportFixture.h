#pragma once

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QStringList>
#include <QTextEdit>

#include "core/DesignReport.h"
#include "core/FileDialogBackend.h"
#include "reports/QuickHelp.h"
#include "reports/RtfTextWindow.h"
#include "workflow/CalculationFixture.h"

namespace reports {

// The calculation fixture with the report's clock held at a fixed moment,
// and the report, document and quick-help windows reached as the user does:
// through the menu items.
class ReportTest : public calculation::CalculationTest {
 protected:
  void SetUp() override {
    calculation::CalculationTest::SetUp();
    DesignReport::setClockForTesting([] { return QDateTime(QDate(2024, 7, 23), QTime(14, 5)); });
  }

  void TearDown() override {
    RtfTextWindow::setDriverForTesting({});
    MyBaseWindow::setDarkModeQueryForTesting({});
    DesignReport::setClockForTesting({});
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (qobject_cast<QuickHelp*>(top) != nullptr) delete top;
    }
    calculation::CalculationTest::TearDown();
  }

  void trigger(const char* item) { w->menuItem(QString::fromLatin1(item))->trigger(); }

  // The worked example on row 0 of the built-in list, calculated.
  void calculateWorkedExample() {
    w->fillMaterials();
    w->lstMat->setListIndex(0);
    setDimensions({"7", "7", "0.25", "0.5", "30", "20"});
    QTest::mouseClick(w->cmdCalculate, Qt::LeftButton);
  }

  // D1, D2, dZ, H, L, T.
  void setDimensions(const QStringList& texts) {
    QLineEdit* const fields[] = {w->txtD1, w->txtD2, w->txtDZ, w->txtH, w->txtL, w->txtT};
    for (int i = 0; i < 6; ++i) fields[i]->setText(texts.value(i));
  }

  QString report() { return w->Design4DocText(); }

  // Opens the document window from the menu and runs body on it while it is
  // open; false when no window opened.
  bool withDocumentWindow(const std::function<void(RtfTextWindow&)>& body) {
    bool opened = false;
    RtfTextWindow::setDriverForTesting([&](RtfTextWindow& window) {
      opened = true;
      body(window);
    });
    trigger("MakeDocument");
    RtfTextWindow::setDriverForTesting({});
    return opened;
  }

  // Answers the next save dialogs with these paths (none: cancelled).
  void answerSaveDialogs(QList<std::optional<QString>> answers) {
    FileDialogBackend::setForTesting([this, answers](const FileDialogRequest& request) mutable {
      dialogs.append(request);
      if (answers.isEmpty()) {
        ADD_FAILURE() << "unexpected save dialog";
        return std::optional<QString>();
      }
      return answers.takeFirst();
    });
  }

  QList<FileDialogRequest> dialogs;
};

// The report of the worked example on the first material of the built-in
// list, metric, English, on 23 July 2024: every line as the user gets it.
inline QStringList workedExampleLines() {
  return {
      "Design: 2024-07-23 - ...",
      "",
      "   Material:",
      "Aluminum, 5052-H32 HV=68",
      "Young's Modulus =\t70.3 GPa",
      "Max. Stress =\t193 MPa",
      "",
      "   Input:",
      "D1 =\t7 mm",
      "D2 =\t7 mm",
      "Height H =\t0.5 mm",
      "Thickness T =\t20 mm",
      "Length L =\t30 mm",
      "Deflection dZ =\t0.25 mm",
      "",
      "   Results:",
      "Cx =\t1.80E08 N/m",
      "Cy =\t6.68E06 N/m",
      "Cz =\t9707 N/m",
      "Cs =\t1.38E07 N/m",
      "Cxx =\t461.5 Nm/rad",
      "Cyy =\t8.737 Nm/rad",
      "Czz =\t6012 Nm/rad",
      "",
      "Force =\t2.427 N",
      "Stress =\t90.81 MPa",
      "Rotation =\t8.333 mrad",
      "",
      "- - - - - - - - - - - - - - - - -",
      "",
      "Orvalin - 2.2.0 ",
      "\u00A9 2020-2024 Orvalin Engineering",
      "www.orvalin.example",
      " ",
  };
}

inline QString joined(const QStringList& lines) { return lines.join(QLatin1Char('\n')); }

inline QString tab() { return QStringLiteral("\t"); }

}  // namespace reports
