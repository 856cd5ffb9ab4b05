// The material editor's Add, Change and Apply on a list of 10,000
// materials, each pressed as the user presses it (its note and question
// answered at once).
//
// Run (from the build dir, after building the target material_editor_bench):
//   bench/material_editor_bench     # offscreen unless QT_QPA_PLATFORM says otherwise
//
// The list file is written to a temporary settings folder in random name
// order, as a list put together by hand may be; the user's own files are
// never touched. Add and Change are timed once the list is in name order
// (the first Add of an opening sorts a list read in another order);
// Apply is timed on a list just opened and added to.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>
#include <random>
#include <vector>

#include "common/MyBaseWindow.h"
#include "core/MessageDialogBackend.h"
#include "core/MySettings.h"
#include "core/RWfiles.h"
#include "editor/EditMaterial.h"
#include "editor/MaterialTextField.h"
#include "widgets/MyDesktopListBox.h"
#include "widgets/NumTextField.h"

namespace {

constexpr int kMaterials = 10000;

QTemporaryDir& settingsFolder() {
  static QTemporaryDir folder;
  return folder;
}

// A header and kMaterials lines in random name order.
QByteArray listText() {
  static const QByteArray text = [] {
    std::vector<int> order(kMaterials);
    for (int i = 0; i < kMaterials; ++i) order[size_t(i)] = i;
    std::mt19937 random(18);
    std::shuffle(order.begin(), order.end(), random);
    QByteArray lines = "Name,Code,E,S,Eksi,Spsi";
    for (int i : order) {
      lines += "\nMaterial " + QByteArray::number(i) + ",Grade " + QByteArray::number(i % 97) + "," +
               QByteArray::number(60 + i % 350) + "." + QByteArray::number(i % 10) + "," +
               QByteArray::number(100 + i % 1900) + "," + QByteArray::number(8700 + i % 50000) + "," +
               QByteArray::number(14500 + i % 275000);
    }
    return lines;
  }();
  return text;
}

void writeList() {
  QFile file(QDir(settingsFolder().path()).filePath(MyBaseWindow::MatListFileName()));
  if (!file.open(QIODevice::WriteOnly) || file.write(listText()) != listText().size()) std::abort();
}

// A new editor on the list file, opened as the Material button opens it.
EditMaterial* openEditor() {
  writeList();
  EditMaterial* editor = EditMaterial::instance();
  editor->show();
  QApplication::processEvents();
  if (editor->lstMat->RowCount() != kMaterials) std::abort();
  return editor;
}

void fillFields(EditMaterial& e, int n) {
  e.txtName->setText(QStringLiteral("Bench material %1").arg(n));
  e.txtCode->setText(QStringLiteral("B%1").arg(n));
  e.txtEmod->setText(QStringLiteral("201"));
  e.txtMaxS->setText(QStringLiteral("301"));
  e.txtEmodImp->setText(QStringLiteral("29152"));
  e.txtMaxSImp->setText(QStringLiteral("43656"));
}

void BM_EditorAdd(benchmark::State& state) {
  QPointer<EditMaterial> editor = openEditor();
  int n = 0;
  fillFields(*editor, n++);
  editor->cmdAdd->click();  // the first Add puts the list in name order
  for (auto _ : state) {
    fillFields(*editor, n++);
    editor->cmdAdd->click();
  }
  if (editor->lstMat->RowCount() != kMaterials + n) state.SkipWithError("a material was not added");
  delete editor.data();
}
BENCHMARK(BM_EditorAdd)->Unit(benchmark::kMicrosecond);

void BM_EditorChange(benchmark::State& state) {
  QPointer<EditMaterial> editor = openEditor();
  fillFields(*editor, 0);
  editor->cmdAdd->click();  // the first Add puts the list in name order
  int n = 0;
  for (auto _ : state) {
    // A material from the middle of the list gets a new name.
    editor->lstMat->setListIndex(kMaterials / 2);
    editor->txtName->setText(QStringLiteral("Changed material %1").arg(n++));
    editor->cmdChange->click();
  }
  if (editor->lstMat->RowCount() != kMaterials + 1) state.SkipWithError("a change added or lost a row");
  delete editor.data();
}
BENCHMARK(BM_EditorChange)->Unit(benchmark::kMicrosecond);

void BM_EditorApply(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    QPointer<EditMaterial> editor = openEditor();
    fillFields(*editor, 0);
    editor->cmdAdd->click();
    state.ResumeTiming();
    editor->cmdApply->click();
    state.PauseTiming();
    if (!editor->changesApplied()) state.SkipWithError("Apply wrote nothing");
    delete editor.data();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_EditorApply)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (!settingsFolder().isValid()) return 1;
  RWfiles::sFilePath = settingsFolder().path();
  MySettings::getInstance().Metric = true;
  // Every question is answered "Yes", every note "OK".
  MessageDialogBackend::setForTesting([](const MessageDialogRequest&) { return MessageDialogAnswer::ActionButton; });
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
