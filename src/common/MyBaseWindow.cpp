#include "common/MyBaseWindow.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSet>
#include <QTextEdit>
#include <QToolButton>
#include <QWidget>

#include "common/DesktopServices.h"
#include "common/ScreenPlacement.h"
#include "core/Globals.h"
#include "core/MaterialListStore.h"
#include "core/MySettings.h"
#include "materials/MaterialList.h"
#include "model/InputDisplay.h"
#include "platform/NumberFormat.h"
#include "widgets/Appearance.h"
#include "widgets/MyDesktopListBox.h"

QString MyBaseWindow::Language;
bool MyBaseWindow::ChangesAreMade = false;

namespace {

// The unusable lines reported so far in this run. A line is reported once:
// not again at every fill (a unit switch refills the list), nor after the
// editor's Apply has written it back, moved, with the list it kept.
QSet<QString>& reportedSkippedLines() {
  static QSet<QString> lines;
  return lines;
}

// Controls whose font follows the window's font size.
bool isOrdinaryControl(const QWidget* w) {
  return qobject_cast<const QLabel*>(w) || qobject_cast<const QPushButton*>(w) ||
         qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QLineEdit*>(w) ||
         qobject_cast<const QGroupBox*>(w) || qobject_cast<const QCheckBox*>(w) ||
         qobject_cast<const QRadioButton*>(w) || qobject_cast<const QComboBox*>(w);
}

// Controls that keep their own font: text areas and bevel (tool) buttons.
bool keepsOwnFont(const QWidget* w) {
  return qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
         qobject_cast<const QToolButton*>(w);
}

}  // namespace

namespace {
// The windows alive now, in the order they were made.
QList<MyBaseWindow*>& openWindows() {
  static QList<MyBaseWindow*> windows;
  return windows;
}
}  // namespace

// Every window holds its services from the start, so none of its steps
// meets a window without settings, message box or file access.
MyBaseWindow::MyBaseWindow()
    : RWfiles(std::make_shared<::RWfiles>()),
      AllPrefs(&MySettings::getInstance()),
      MsgBox(std::make_shared<MyMessageBox>()) {
  openWindows().append(this);
}
MyBaseWindow::~MyBaseWindow() { openWindows().removeAll(this); }

void MyBaseWindow::RelabelOtherWindows(const MyBaseWindow* chooser) {
  // A window may close while another relabels (an error report, say):
  // walk a copy and skip the ones that are gone.
  const QList<MyBaseWindow*> windows = openWindows();
  for (MyBaseWindow* window : windows) {
    if (window != chooser && openWindows().contains(window)) window->LanguageChanged();
  }
}

void MyBaseWindow::resetSharedStateForTesting() {
  Language.clear();
  // No window has set a language yet, so Qt speaks its English.
  TextCatalogue::useToolkitLanguage(QStringLiteral("en"));
  ChangesAreMade = false;
  reportedSkippedLines().clear();
}

bool MyBaseWindow::IsDarkMode() { return Appearance::IsDarkMode(); }

void MyBaseWindow::setDarkModeQueryForTesting(std::function<bool()> query) {
  Appearance::setDarkModeQueryForTesting(std::move(query));
}

// ---------------------------------------------------------------------------
// Window services

QString MyBaseWindow::DefaultMatList() const { return MaterialList::DefaultList(); }

QString MyBaseWindow::DefaultMatListNL() const { return MaterialList::DefaultListNL(); }

QString MyBaseWindow::AppHelpFolder() const {
  QString folder = MySettings::AppPath;
  if (!folder.endsWith(Globals::kSlash())) folder += Globals::kSlash();
  return folder + QStringLiteral("Help") + Globals::kSlash();
}

QString MyBaseWindow::RtfFont() const {
  for (const char* name : {"Calibri", "Arial", "Tahoma"}) {
    if (Globals::FontAvailable(QString::fromLatin1(name))) return QString::fromLatin1(name);
  }
  return QStringLiteral("System");
}

void MyBaseWindow::CenterWindowToParent(QWidget* parent, QWidget* child) {
  if (!parent || !child) throw Globals::NilObjectException("CenterWindowToParent: no window");
  const QRect p = parent->geometry();
  QSize size = child->size();
  // Integer division truncates toward zero, also for a wider child.
  const auto centred = [&p](QSize s) {
    return QPoint(p.x() - (s.width() - p.width()) / 2, p.y() + p.height() / 2 - s.height() / 2);
  };
  QPoint at = centred(size);
  // A parent near a screen edge would put a wider child partly off the
  // screen, and a small screen (or a large scale factor) may be smaller
  // than the child. Keep the child on the screen its centre lands on (the
  // one showing most of the parent when that is none), title bar included:
  // the child has no frame before it is shown, so the parent's stands for
  // it. A resizable child larger than that screen shrinks to fit, as far as
  // its minimum size lets it; one that is still larger keeps its top-left
  // corner on the screen.
  const QList<QRect> areas = ScreenPlacement::Areas();
  const QPoint centre = QRect(at, size).center();
  const auto landed = std::find_if(areas.begin(), areas.end(), [&](const QRect& a) { return a.contains(centre); });
  const QRect screen = landed != areas.end() ? *landed
                                             : ScreenPlacement::AreaShowingMost(parent->frameGeometry(), areas);
  if (!screen.isEmpty()) {
    const QMargins margins = ScreenPlacement::FrameMargins(parent);
    const QSize fitted = ScreenPlacement::FittedSize(size, child->minimumSize(), margins, screen.size());
    if (fitted != size) {
      size = fitted;
      at = centred(size);
    }
    const QRect area = screen.marginsRemoved(margins);
    at.setX(std::max(area.left(), std::min(at.x(), area.right() + 1 - size.width())));
    at.setY(std::max(area.top(), std::min(at.y(), area.bottom() + 1 - size.height())));
  }
  child->setGeometry(QRect(at, size));
}

void MyBaseWindow::SetDesignFontSize(QFont& font, int size) {
  // The forms are drawn on a grid where one point of a font size is one
  // pixel of the layout. A true 12-point font is a third larger at the usual
  // 96 dpi and would be cut off by the labels and fields drawn for it.
  font.setPixelSize(size);
}

int MyBaseWindow::DesignFontSize(const QFont& font) { return font.pixelSize(); }

void MyBaseWindow::SetFontSize(int size) {
  QWidget* window = asWidget();
  if (!window) throw Globals::NilObjectException("SetFontSize: no window");
  const QList<QWidget*> widgets = window->findChildren<QWidget*>();
  // A text area or bevel button inside a group box would otherwise take the
  // group box's new size by font inheritance: pin its current size first.
  for (QWidget* w : widgets) {
    if (!keepsOwnFont(w)) continue;
    QFont font = w->font();
    if (font.pointSizeF() > 0) {
      font.setPointSizeF(font.pointSizeF());
    } else {
      font.setPixelSize(font.pixelSize());
    }
    w->setFont(font);
  }
  for (QWidget* w : widgets) {
    if (!isOrdinaryControl(w)) continue;
    QFont font = w->font();
    SetDesignFontSize(font, size);
    w->setFont(font);
  }
}

void MyBaseWindow::SetDarkMode(QWidget* window) {
  if (!window) throw Globals::NilObjectException("SetDarkMode: no window");
  if (!IsDarkMode()) return;
  // The desktop's own text colour where it reads on the dark background.
  const QColor text = Appearance::ReadableText(DarkBackground(),
                                               QApplication::palette().color(QPalette::Active, QPalette::WindowText));
  QPalette palette = window->palette();
  palette.setColor(QPalette::Window, DarkBackground());
  // Group titles, check boxes and radio buttons take the window's text
  // colour; a disabled control keeps the desktop's disabled colour.
  palette.setColor(QPalette::Active, QPalette::WindowText, text);
  palette.setColor(QPalette::Inactive, QPalette::WindowText, text);
  window->setPalette(palette);
  window->setAutoFillBackground(true);
  for (QLabel* label : window->findChildren<QLabel*>()) SetColour(label, QPalette::WindowText, text);
}

void MyBaseWindow::SetFontNameAndSize(QTextEdit* area) {
  if (!area) throw Globals::NilObjectException("SetFontNameAndSize: no text area");
  QFont font = area->font();
  font.setFamily(RtfFont());
  // The same unit as the forms, so a document reads at the size of the form
  // it came from.
  SetDesignFontSize(font, 12);
  area->setFont(font);
}

// ---------------------------------------------------------------------------
// Material list store

QString MyBaseWindow::GetMaterials() {
  if (MatData.isEmpty()) LoadMaterialsFromDisk();
  return MatData;
}

void MyBaseWindow::LoadMaterialsFromDisk() {
  Globals::HandledVoid(QStringLiteral("MyBaseWindow.LoadMaterialsFromDisk"), [&](int&) {
    if (!RWfiles) throw Globals::NilObjectException("LoadMaterialsFromDisk: no file access");
    MatData = mMatStore.LoadKeepingBytes(*RWfiles, Language);
  });
}

void MyBaseWindow::AddImperialProperties(MyDesktopListBox* box) {
  Globals::HandledVoid(QStringLiteral("MyBaseWindow.AddImperialProperties"), [&](int& progress) {
    if (Material.size() < 2) return;
    if (!box) throw Globals::NilObjectException("AddImperialProperties: no list box");
    box->RemoveAllRows();
    progress = 20;
    mMatStore.CompleteImperial();
    SaveMatListIfUpdated();
  });
}

void MyBaseWindow::SaveMatListIfUpdated() { mMatStore.WriteBackIfUpdated(RWfiles.get(), MatData, Language); }

// ---------------------------------------------------------------------------
// Material list display

void MyBaseWindow::FillMatlist(MyDesktopListBox* box) {
  Globals::HandledVoid(QStringLiteral("MyBaseWindow.FillMatlist"), [&](int&) {
    if (!box) throw Globals::NilObjectException("FillMatlist: no list box");
    mMatStore.Begin(MatData);
    AddImperialProperties(box);
    if (Material.isEmpty()) {
      MatlistIsUpdated = false;
      mMatStore.ReleaseFields();
      return;
    }
    box->RemoveAllRows();
    if (box->ColumnCount() == 6) {
      Fill6ColumnMatlist(box);
    } else {
      Fill4ColumnMatlist(box);
    }
    // A list the user sorted by a heading stays in that order.
    if (box->SortingColumn() >= 0) box->Sort();
    SaveMatListIfUpdated();
    mMatStore.ReleaseFields();
    ReportSkippedLines();
  });
}

namespace {

// The shown text of a stored number, as USnum2LocaleNumString gives it, with
// the number itself for the box: each value of a fill is read and formatted
// once.
struct ShownNumber {
  QString text;
  double value;
};

class NumberShower {
 public:
  NumberShower() : mFormat(InputDisplay::StoredNumberFormatter()) {}
  ShownNumber operator()(const QString& stored) const {
    const double value = MaterialList::ReadNumber(stored);
    return {mFormat(value), value};
  }

 private:
  NumberFormat::Formatter mFormat;
};

}  // namespace

void MyBaseWindow::Fill4ColumnMatlist(MyDesktopListBox* box) {
  if (!box) throw Globals::NilObjectException("Fill4ColumnMatlist: no list box");
  const int k = isMetric ? 2 : 4;
  const NumberShower show;
  std::vector<MyDesktopListBox::NewRow> rows;
  rows.reserve(size_t(std::max<qsizetype>(0, Material.size() - 1)));
  for (qsizetype i = 1; i < Material.size(); ++i) {
    const QStringList& fields = mMatStore.Fields(i);
    if (mMatStore.IsSkipped(i) || fields.size() < k + 2) {
      mMatStore.Skip(i);
      continue;
    }
    ShownNumber modulus = show(fields[k]);
    ShownNumber stress = show(fields[k + 1]);
    // Tagged with the material's position among the file's data lines.
    rows.push_back({{MaterialList::OwnCopy(fields[0]), MaterialList::OwnCopy(fields[1]), std::move(modulus.text),
                     std::move(stress.text)},
                    {std::nullopt, std::nullopt, modulus.value, stress.value},
                    i - 1});
  }
  box->AddRows(std::move(rows));
}

void MyBaseWindow::Fill6ColumnMatlist(MyDesktopListBox* box) {
  if (!box) throw Globals::NilObjectException("Fill6ColumnMatlist: no list box");
  const NumberShower show;
  std::vector<MyDesktopListBox::NewRow> rows;
  rows.reserve(size_t(std::max<qsizetype>(0, Material.size() - 1)));
  for (qsizetype i = 1; i < Material.size(); ++i) {
    const QStringList& fields = mMatStore.Fields(i);
    if (mMatStore.IsSkipped(i) || fields.size() < MaterialList::kFullFields) {
      mMatStore.Skip(i);
      continue;
    }
    MyDesktopListBox::NewRow row{
        {MaterialList::OwnCopy(fields[0]), MaterialList::OwnCopy(fields[1])}, {std::nullopt, std::nullopt}, i - 1};
    row.cells.reserve(6);
    for (int f = 2; f < 6; ++f) {
      ShownNumber shown = show(fields[f]);
      row.cells.append(std::move(shown.text));
      row.numbers.push_back(shown.value);
    }
    rows.push_back(std::move(row));
  }
  box->AddRows(std::move(rows));
}

void MyBaseWindow::ReportSkippedLines() {
  const QList<int>& lineNumbers = mMatStore.SkippedLines;
  bool unreported = false;
  for (const QString& line : mMatStore.SkippedLineTexts()) {
    if (!reportedSkippedLines().contains(line)) {
      reportedSkippedLines().insert(line);
      unreported = true;
    }
  }
  if (!unreported) return;
  // A file that is no material list at all can have thousands of lines; a
  // box listing all of them would reach beyond the screen.
  constexpr qsizetype kShownNumbers = 20;
  QStringList numbers;
  for (int n : lineNumbers) {
    if (numbers.size() == kShownNumbers - 1 && lineNumbers.size() > kShownNumbers) {
      numbers.append(QString(QChar(0x2026)));
      numbers.append(QString::number(lineNumbers.last()));
      break;
    }
    numbers.append(QString::number(n));
  }
  // The file by its whole path, as every message about a file names it.
  const QString path = ::RWfiles::NamedFilePath(MatListFileName());
  const QString file = path.isEmpty() ? MatListFileName() : QDir::toNativeSeparators(path);
  const QString message = kMatLinesSkipped(Language) + QLatin1Char('\r') + file + QStringLiteral(": ") +
                          numbers.join(QStringLiteral(", "));
  if (MsgBox) {
    MsgBox->ShowMsg(message, QStringLiteral("CautionIcon"), MyMessageBox::kOK(Language));
  } else {
    MyMessageBox box;
    box.Language = Language;
    box.ShowMsg(message, QStringLiteral("CautionIcon"), MyMessageBox::kOK(Language));
  }
}

QString MyBaseWindow::USnum2LocaleNumString(const QString& text) { return NumberShower()(text).text; }

void MyBaseWindow::RightAlignMatListbox(MyDesktopListBox* box, const QList<int>& columns) {
  Globals::HandledVoid(QStringLiteral("MyBaseWindow.RightAlignMatListbox"), [&](int&) {
    if (!box) throw Globals::NilObjectException("RightAlignMatListbox: no list box");
    for (int column : columns) box->setColumnAlignment(column, Qt::AlignRight);
  });
}

void MyBaseWindow::SetNameOrder(MyDesktopListBox* box) {
  box->setColumnSortDirection(0, Qt::AscendingOrder);
  box->setSortingColumn(0);
}

void MyBaseWindow::SortListBox(MyDesktopListBox* box) {
  Globals::HandledVoid(QStringLiteral("MyBaseWindow.SortListBox"), [&](int&) {
    if (!box) throw Globals::NilObjectException("SortListBox: no list box");
    SetNameOrder(box);
    box->Sort();
  });
}

namespace {
// The number a value cell shows: the number stored with it, or, for a cell
// whose text was set without one, its text read in the current locale.
double cellValue(const MyDesktopListBox* box, int row, int column) {
  if (const std::optional<double> stored = box->CellNumber(row, column)) return *stored;
  QString text = box->CellText(row, column);
  const QString separator = QLocale().decimalPoint();
  if (separator != QLatin1String(".")) text.replace(separator, QLatin1String("."));
  return MaterialList::ReadNumber(text);
}
}  // namespace

bool MyBaseWindow::SortListBox(MyDesktopListBox* box, int row1, int row2, int column, int& result) {
  if (column < 2 || column > 5) return false;
  int outcome = 0;
  const bool compared = Globals::Handled<bool>(QStringLiteral("MyBaseWindow.SortListBox"), [&](int& progress) {
    progress = column;
    if (!box) throw Globals::NilObjectException("SortListBox: no list box");
    const double a = cellValue(box, row1, column);
    const double b = cellValue(box, row2, column);
    outcome = a < b ? -1 : (a > b ? 1 : 0);
    return true;
  });
  if (compared) result = outcome;
  return compared;
}

void MyBaseWindow::ConnectSortListBox(MyDesktopListBox* box) {
  if (!box) return;
  box->setCompareRowsHandler([this, box](int row1, int row2, int column, int& result) {
    return SortListBox(box, row1, row2, column, result);
  });
}

void MyBaseWindow::SetColour(QWidget* w, QPalette::ColorRole role, const QColor& colour) {
  QPalette p = w->palette();
  p.setColor(role, colour);
  w->setPalette(p);
}

void MyBaseWindow::SetTextColours(QWidget* w, const QColor& background, const QColor& text) {
  QPalette p = w->palette();
  p.setColor(QPalette::Base, background);
  p.setColor(QPalette::Text, text);
  w->setPalette(p);
}
