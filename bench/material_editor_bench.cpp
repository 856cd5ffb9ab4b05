// A session with a material list of 10,000 materials, each step done as the
// user does it (every note and question answered at once):
//   - start-up: the main window built and opened, up to its filled list;
//   - opening the material editor from the main window, up to its filled list;
//   - the first Add of an editor opening, its second one, and Adds in a row;
//   - Change of a material in the middle of the list;
//   - Apply in the editor, up to the main window's refilled list;
// and, with 10,000 and with 100,000 materials:
//   - a click on the main window's Name heading, a list in file order sorted
//     by name, up to the list shown again;
//   - the first Add of an editor opening on a list in random name order.
//
// Run (from the build dir, after building the target material_editor_bench):
//   bench/material_editor_bench     # offscreen unless QT_QPA_PLATFORM says otherwise
//   bench/material_editor_bench --session   # one session, untimed, for a profiler:
//     valgrind --tool=callgrind bench/material_editor_bench --session
//   bench/material_editor_bench --step heading-sort 100000          # one step, untimed,
//   bench/material_editor_bench --step first-add-unordered 10000    # for a profiler that
//     counts it alone:
//     valgrind --tool=callgrind --toggle-collect='*measuredStep*' bench/material_editor_bench --step ...
//   bench/material_editor_bench --step startup 10000          # the same for the steps
//   bench/material_editor_bench --step editor-opening 10000   # that read the list;
//   bench/material_editor_bench --step apply 10000            # Apply ends outside the
//     editor, so it is counted between two marks, the last dump holding it alone:
//     valgrind --tool=callgrind --zero-before='*stepBegins*' --dump-before='*stepEnds*'
//       bench/material_editor_bench --step apply 10000
//     (the marks stand around the other steps too, so one command line counts each).
//
// The list file is written as the editor's Apply writes it: in name order.
// The heading sort and BM_EditorFirstAddUnordered use a list put together by
// hand, in random name order, which the click or the first Add has to sort.
// The settings and the list live in a temporary settings folder
// (XDG_CONFIG_HOME); the user's own files are never touched.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QByteArray>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <random>
#include <utility>
#include <vector>

#include "common/MyBaseWindow.h"
#include "core/MessageDialogBackend.h"
#include "core/MySettings.h"
#include "core/RWfiles.h"
#include "editor/EditMaterial.h"
#include "editor/MaterialTextField.h"
#include "mainwindow/OrvalinMain.h"
#include "mainwindow/StartUp.h"
#include "widgets/MyDesktopListBox.h"
#include "widgets/NumTextField.h"

namespace {

constexpr int kMaterials = 10000;
constexpr int kManyMaterials = 100000;
// Timed steps that each need a window opened first (untimed) run this many
// times; left to the library, a step of half a millisecond would open the
// editor a thousand times.
constexpr int kOpenings = 30;

QTemporaryDir& configFolder() {
  static QTemporaryDir folder;
  return folder;
}

QString settingsFolder() { return configFolder().path() + QStringLiteral("/Orvalin"); }

// A header and `count` lines, in name order (as Apply writes them) or in
// random order.
QByteArray listText(bool nameOrder, int count) {
  auto make = [count](bool ordered) {
    std::vector<int> order(size_t(count), 0);
    for (int i = 0; i < count; ++i) order[size_t(i)] = i;
    std::mt19937 random(18);
    std::shuffle(order.begin(), order.end(), random);
    const auto name = [](int i) { return QStringLiteral("Material %1").arg(i); };
    if (ordered) {
      std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return QString::compare(name(a), name(b), Qt::CaseInsensitive) < 0;
      });
    }
    QByteArray lines = "Name,Code,E,S,Eksi,Spsi";
    for (int i : order) {
      lines += "\n" + name(i).toLatin1() + ",Grade " + QByteArray::number(i % 97) + "," +
               QByteArray::number(60 + i % 350) + "." + QByteArray::number(i % 10) + "," +
               QByteArray::number(100 + i % 1900) + "," + QByteArray::number(8700 + i % 50000) + "," +
               QByteArray::number(14500 + i % 275000);
    }
    return lines;
  };
  static std::map<std::pair<bool, int>, QByteArray> made;
  QByteArray& text = made[{nameOrder, count}];
  if (text.isEmpty()) text = make(nameOrder);
  return text;
}

void writeList(bool nameOrder = true, int count = kMaterials) {
  QFile file(QDir(settingsFolder()).filePath(MyBaseWindow::MatListFileName()));
  const QByteArray text = listText(nameOrder, count);
  if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) std::abort();
}

// A settings file in which the first start is done and no update check is
// due, so the main window opens straight away.
void writeSettings() {
  if (!QDir().mkpath(settingsFolder())) std::abort();
  QFile ini(QDir(settingsFolder()).filePath(QStringLiteral("Orvalin.ini")));
  if (!ini.open(QIODevice::WriteOnly)) std::abort();
  const QByteArray today = QDate::currentDate().toString(Qt::ISODate).toLatin1();
  ini.write(
      "{\n  \"Language\": \"en\",\n  \"FirstStart\": false,\n  \"SettingsSaveAtExit\": false,\n"
      "  \"Metric\": true,\n  \"LastCheckForUpdate\": \"" +
      today + "\",\n  \"UpdateCheckPeriod\": 99999,\n  \"SelectedMaterial\": 5000\n}");
}

// What a new start of the program finds: no settings read, nothing shared.
void freshProcessState() {
  MySettings::resetForTesting();
  MyBaseWindow::resetSharedStateForTesting();
  RWfiles::sFilePath.clear();
}

// The main window as the program starts it, on the list file.
OrvalinMain* startMainWindow(bool nameOrder = true, int count = kMaterials) {
  freshProcessState();
  writeList(nameOrder, count);
  OrvalinMain* window = StartUp::OpenMainWindow();
  if (window == nullptr || window->lstMat->RowCount() != count) std::abort();
  return window;
}

// Marks a profiler zeroes its counts at and dumps them at
// (--zero-before='*stepBegins*' --dump-before='*stepEnds*'), for a step that
// no one call holds. Each leaves its own mark, so that neither call is
// folded away nor the two taken for one function.
volatile int stepMark = 0;
[[gnu::noinline]] void stepBegins() { stepMark = 1; }
[[gnu::noinline]] void stepEnds() { stepMark = 2; }

// A step a profiler counts alone (--toggle-collect='*measuredStep*'), also
// between the two marks.
[[gnu::noinline]] void measuredStep(const std::function<void()>& step) {
  stepBegins();
  step();
  stepEnds();
}

void fillFields(EditMaterial& e, int n) {
  e.txtName->setText(QStringLiteral("Bench material %1").arg(n));
  e.txtCode->setText(QStringLiteral("B%1").arg(n));
  e.txtEmod->setText(QStringLiteral("201"));
  e.txtMaxS->setText(QStringLiteral("301"));
  e.txtEmodImp->setText(QStringLiteral("29152"));
  e.txtMaxSImp->setText(QStringLiteral("43656"));
}

// Opens the editor from the main window's Material button and hands it to
// `work`; the editor closes when `work` returns (unless it applied).
void withEditor(OrvalinMain& window, const std::function<void(EditMaterial&)>& work, int count = kMaterials) {
  EditMaterial::setDriverForTesting([&](EditMaterial& editor) {
    if (editor.lstMat->RowCount() < count) std::abort();
    work(editor);
  });
  window.cmdMaterial->click();
  EditMaterial::setDriverForTesting({});
}

void BM_StartUpWithList(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    freshProcessState();
    writeList();
    state.ResumeTiming();
    OrvalinMain* window = StartUp::OpenMainWindow();
    QApplication::processEvents();
    state.PauseTiming();
    if (window == nullptr || window->lstMat->RowCount() != kMaterials) state.SkipWithError("the list was not filled");
    delete window;
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartUpWithList)->Unit(benchmark::kMillisecond)->Iterations(kOpenings);

void BM_EditorOpening(benchmark::State& state) {
  OrvalinMain* window = startMainWindow();
  for (auto _ : state) {
    EditMaterial* editor = EditMaterial::instance();
    editor->show();
    QApplication::processEvents();
    state.PauseTiming();
    if (editor->lstMat->RowCount() != kMaterials) state.SkipWithError("the editor's list was not filled");
    delete editor;
    state.ResumeTiming();
  }
  delete window;
}
BENCHMARK(BM_EditorOpening)->Unit(benchmark::kMillisecond)->Iterations(kOpenings);

// Times Add number `timed` (1 = the first) of a fresh editor opening on a
// list of `count` materials.
void timedAdd(benchmark::State& state, bool nameOrder, int timed, int count = kMaterials) {
  OrvalinMain* window = startMainWindow(true, count);
  for (auto _ : state) {
    state.PauseTiming();
    writeList(nameOrder, count);
    withEditor(
        *window,
        [&](EditMaterial& editor) {
          for (int n = 1; n <= timed; ++n) {
            fillFields(editor, n);
            if (n == timed) state.ResumeTiming();
            editor.cmdAdd->click();
          }
          state.PauseTiming();
          if (editor.lstMat->RowCount() != count + timed) state.SkipWithError("a material was not added");
        },
        count);
    state.ResumeTiming();
  }
  delete window;
}

void BM_EditorFirstAdd(benchmark::State& state) { timedAdd(state, true, 1); }
BENCHMARK(BM_EditorFirstAdd)->Unit(benchmark::kMicrosecond)->Iterations(kOpenings);

// The same, for the second Add of the opening: a later Add in the same
// conditions (an editor just opened, nothing warmed up by a loop).
void BM_EditorSecondAdd(benchmark::State& state) { timedAdd(state, true, 2); }
BENCHMARK(BM_EditorSecondAdd)->Unit(benchmark::kMicrosecond)->Iterations(kOpenings);

void BM_EditorFirstAddUnordered(benchmark::State& state) { timedAdd(state, false, 1, int(state.range(0))); }
BENCHMARK(BM_EditorFirstAddUnordered)->Unit(benchmark::kMicrosecond)->Arg(kMaterials)->Iterations(kOpenings);
BENCHMARK(BM_EditorFirstAddUnordered)->Unit(benchmark::kMicrosecond)->Arg(kManyMaterials)->Iterations(kOpenings / 3);

// The rows of a list box as they stand, to be put back as they were.
std::vector<MyDesktopListBox::NewRow> rowsOf(const MyDesktopListBox& box) {
  std::vector<MyDesktopListBox::NewRow> rows;
  rows.reserve(size_t(box.RowCount()));
  for (int r = 0; r < box.RowCount(); ++r) {
    MyDesktopListBox::NewRow row;
    for (int column = 0; column < box.ColumnCount(); ++column) {
      row.cells.append(box.CellText(r, column));
      row.numbers.push_back(box.CellNumber(r, column));
    }
    row.tag = box.RowTag(r);
    rows.push_back(std::move(row));
  }
  return rows;
}

// The main window's list as the start-up filled it: file order, sorted by
// no heading.
void putBack(MyDesktopListBox& box, const std::vector<MyDesktopListBox::NewRow>& rows) {
  box.setSortingColumn(-1);
  box.setColumnSortDirection(0, Qt::AscendingOrder);
  box.RemoveAllRows();
  box.AddRows(rows);
  QApplication::processEvents();
}

// A click on the Name heading of the main window's list, and the list shown
// again.
void clickNameHeading(MyDesktopListBox& box) {
  Q_EMIT box.header()->sectionClicked(0);
  QApplication::processEvents();
}

bool sortedByName(const MyDesktopListBox& box) {
  for (int r = 1; r < box.RowCount(); ++r) {
    if (QString::compare(box.CellText(r - 1, 0), box.CellText(r, 0), Qt::CaseInsensitive) > 0) return false;
  }
  return box.SortingColumn() == 0;
}

void BM_HeadingSortByName(benchmark::State& state) {
  const int count = int(state.range(0));
  OrvalinMain* window = startMainWindow(false, count);
  MyDesktopListBox& box = *window->lstMat;
  const std::vector<MyDesktopListBox::NewRow> fileOrder = rowsOf(box);
  for (auto _ : state) {
    state.PauseTiming();
    putBack(box, fileOrder);
    state.ResumeTiming();
    clickNameHeading(box);
    state.PauseTiming();
    if (!sortedByName(box)) state.SkipWithError("the list was not sorted by name");
    state.ResumeTiming();
  }
  delete window;
}
BENCHMARK(BM_HeadingSortByName)->Unit(benchmark::kMillisecond)->Arg(kMaterials)->Iterations(kOpenings);
BENCHMARK(BM_HeadingSortByName)->Unit(benchmark::kMillisecond)->Arg(kManyMaterials)->Iterations(kOpenings / 3);

// Adds one after another in one opening.
void BM_EditorLaterAdd(benchmark::State& state) {
  OrvalinMain* window = startMainWindow();
  withEditor(*window, [&](EditMaterial& editor) {
    int n = 0;
    fillFields(editor, n++);
    editor.cmdAdd->click();  // the first Add of this opening
    for (auto _ : state) {
      fillFields(editor, n++);
      editor.cmdAdd->click();
    }
    if (editor.lstMat->RowCount() != kMaterials + n) state.SkipWithError("a material was not added");
  });
  delete window;
}
BENCHMARK(BM_EditorLaterAdd)->Unit(benchmark::kMicrosecond);

void BM_EditorChange(benchmark::State& state) {
  OrvalinMain* window = startMainWindow();
  withEditor(*window, [&](EditMaterial& editor) {
    int n = 0;
    for (auto _ : state) {
      // A material from the middle of the list gets a new name.
      editor.lstMat->setListIndex(kMaterials / 2);
      editor.txtName->setText(QStringLiteral("Changed material %1").arg(n++));
      editor.cmdChange->click();
    }
    if (editor.lstMat->RowCount() != kMaterials) state.SkipWithError("a change added or lost a row");
  });
  delete window;
}
BENCHMARK(BM_EditorChange)->Unit(benchmark::kMicrosecond);

// From the press of Apply (one material added) until the editor has closed
// and the main window shows the list again.
void BM_ApplyToRefilledMainList(benchmark::State& state) {
  OrvalinMain* window = startMainWindow();
  for (auto _ : state) {
    state.PauseTiming();
    writeList();
    withEditor(*window, [&](EditMaterial& editor) {
      fillFields(editor, 0);
      editor.cmdAdd->click();
      state.ResumeTiming();
      editor.cmdApply->click();
    });
    state.PauseTiming();
    if (window->lstMat->RowCount() != kMaterials + 1) state.SkipWithError("the main list was not refilled");
    state.ResumeTiming();
  }
  delete window;
}
BENCHMARK(BM_ApplyToRefilledMainList)->Unit(benchmark::kMillisecond)->Iterations(kOpenings);

// One session without timing, for a profiler: start-up, the editor, one
// Add, Apply, and the main window's refilled list.
int runSession() {
  OrvalinMain* window = startMainWindow();
  withEditor(*window, [](EditMaterial& editor) {
    fillFields(editor, 0);
    editor.cmdAdd->click();
    editor.cmdApply->click();
  });
  const bool refilled = window->lstMat->RowCount() == kMaterials + 1;
  delete window;
  return refilled ? 0 : 2;
}

// One step on a list of `count` materials, the step alone inside
// measuredStep: "heading-sort" (a click on the main window's Name heading,
// a list in random name order), "first-add-unordered" (the first Add of an
// editor opening on such a list), and, on a list in name order, "startup"
// (the main window opened up to its filled list), "editor-opening" (the
// editor opened up to its filled list) and "apply" (Apply after one Add, up
// to the main window's refilled list; between the two marks alone).
int runStep(const QByteArray& step, int count) {
  if (count < 1) return 1;
  if (step == "startup") {
    freshProcessState();
    writeList(true, count);
    OrvalinMain* window = nullptr;
    measuredStep([&] {
      window = StartUp::OpenMainWindow();
      QApplication::processEvents();
    });
    const bool filled = window != nullptr && window->lstMat->RowCount() == count;
    delete window;
    return filled ? 0 : 2;
  }
  if (step == "editor-opening") {
    OrvalinMain* window = startMainWindow(true, count);
    EditMaterial* editor = nullptr;
    measuredStep([&] {
      editor = EditMaterial::instance();
      editor->show();
      QApplication::processEvents();
    });
    const bool filled = editor->lstMat->RowCount() == count;
    delete editor;
    delete window;
    return filled ? 0 : 2;
  }
  if (step == "apply") {
    OrvalinMain* window = startMainWindow(true, count);
    withEditor(
        *window,
        [&](EditMaterial& editor) {
          fillFields(editor, 0);
          editor.cmdAdd->click();
          stepBegins();
          editor.cmdApply->click();
        },
        count);
    stepEnds();
    const bool refilled = window->lstMat->RowCount() == count + 1;
    delete window;
    return refilled ? 0 : 2;
  }
  if (step == "heading-sort") {
    OrvalinMain* window = startMainWindow(false, count);
    QApplication::processEvents();
    measuredStep([&] { clickNameHeading(*window->lstMat); });
    const bool sorted = sortedByName(*window->lstMat);
    delete window;
    return sorted ? 0 : 2;
  }
  if (step == "first-add-unordered") {
    OrvalinMain* window = startMainWindow(true, count);
    writeList(false, count);
    bool added = false;
    withEditor(
        *window,
        [&](EditMaterial& editor) {
          fillFields(editor, 1);
          measuredStep([&] { editor.cmdAdd->click(); });
          added = editor.lstMat->RowCount() == count + 1;
        },
        count);
    delete window;
    return added ? 0 : 2;
  }
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (!configFolder().isValid()) return 1;
  qputenv("XDG_CONFIG_HOME", configFolder().path().toLocal8Bit());
  QApplication app(argc, argv);
  StartUp::ConfigureApplication();
  writeSettings();
  // Every question is answered "Yes", every note "OK".
  MessageDialogBackend::setForTesting([](const MessageDialogRequest&) { return MessageDialogAnswer::ActionButton; });
  if (argc == 2 && QByteArray(argv[1]) == "--session") return runSession();
  if (argc == 4 && QByteArray(argv[1]) == "--step") return runStep(argv[2], std::atoi(argv[3]));
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
