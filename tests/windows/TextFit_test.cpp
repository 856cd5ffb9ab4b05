// The fitting check itself: it must see a clipped text in every kind of
// control it measures, and nothing in the same controls given room.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QToolButton>
#include <QTreeView>

#include "TextFit.h"

namespace {

// One control of each kind on a form, each `width` pixels wide.
struct Form {
  explicit Form(int width) {
    window.setCentralWidget(form);
    const QString longText = QStringLiteral("Materialeigenschaften");
    const auto put = [&](QWidget* w, int row, int height = 24) {
      w->setObjectName(QStringLiteral("control%1").arg(row));
      w->setGeometry(10, 10 + 40 * row, width, height);
    };
    put(new QLabel(longText, form), 0);
    put(new QPushButton(QStringLiteral("&") + longText, form), 1);
    put(new QCheckBox(longText, form), 2);
    put(new QRadioButton(longText, form), 3);
    auto* tool = new QToolButton(form);
    tool->setText(longText);
    put(tool, 4);
    put(new QGroupBox(longText, form), 5, 36);
    auto* combo = new QComboBox(form);
    combo->addItems({QStringLiteral("A"), longText});
    put(combo, 6);
    auto* list = new QTreeView(form);
    auto* model = new QStandardItemModel(0, 1, list);
    model->setHorizontalHeaderLabels({longText});
    list->setModel(model);
    put(list, 7, 38);
    auto* wrapped = new QLabel(longText + QStringLiteral(" ") + longText + QStringLiteral(" ") + longText, form);
    wrapped->setWordWrap(true);
    put(wrapped, 8, 20);
    auto* hidden = new QLabel(longText, form);
    put(hidden, 9);
    hidden->hide();
    window.menuBar()->addMenu(longText);
    window.menuBar()->addMenu(longText);
    form->setFixedSize(width + 20, 420);
    window.resize(width + 20, 460);
    // The list's last column stretches to the list's width once shown.
    window.show();
    QApplication::processEvents();
  }
  QMainWindow window;
  QWidget* form = new QWidget;
};

TEST(TextFit, EveryKindOfControlWithAClippedTextIsFound) {
  Form narrow(40);
  const QStringList clipped = TextFit::Clipped(&narrow.window);
  const QString all = clipped.join(QLatin1Char('\n'));
  for (int row = 0; row < 10; ++row) {
    // The list's heading is reported by its header view.
    if (row == 7) continue;
    EXPECT_TRUE(all.contains(QStringLiteral("control%1 ").arg(row))) << "control" << row << " in\n"
                                                                     << all.toStdString();
  }
  EXPECT_TRUE(all.contains(QStringLiteral("column 0: Materialeigenschaften"))) << all.toStdString();
  EXPECT_TRUE(all.contains(QStringLiteral("menu titles"))) << all.toStdString();
  // The mnemonic marker is not part of what must fit.
  EXPECT_TRUE(all.contains(QStringLiteral("control1 \"Materialeigenschaften\""))) << all.toStdString();
}

TEST(TextFit, ControlsWithRoomAreNotReported) {
  Form wide(900);
  const QStringList clipped = TextFit::Clipped(&wide.window);
  EXPECT_TRUE(clipped.isEmpty()) << clipped.join(QLatin1Char('\n')).toStdString();
}

// A wrapping label with room for every word and for all the lines it wraps
// into: still reported when one of its own lines wraps again.
TEST(TextFit, AWrappingLabelWhoseOwnLineWrapsAgainIsFound) {
  const QString firstLine = QStringLiteral("Imperial values are calculated automatically");
  QWidget window;
  auto* label = new QLabel(firstLine + QStringLiteral("\nand can be modified."), &window);
  label->setObjectName(QStringLiteral("tip"));
  label->setWordWrap(true);
  const int needed = QFontMetrics(label->font()).horizontalAdvance(firstLine);
  label->setGeometry(0, 0, needed - 10, 300);
  window.resize(needed + 100, 320);
  window.show();
  QApplication::processEvents();
  const QStringList clipped = TextFit::Clipped(&window);
  ASSERT_EQ(clipped.size(), 1) << clipped.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(clipped.first().startsWith(QStringLiteral("tip \"") + firstLine + QStringLiteral("\"")))
      << clipped.first().toStdString();

  label->resize(needed + 2, 300);
  EXPECT_TRUE(TextFit::Clipped(&window).isEmpty());
}

}  // namespace
