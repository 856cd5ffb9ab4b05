/*
 * Tests for a four-column list box, driven through its own row, cell and selection calls and, once
 * shown, through real paints and mouse clicks. Before each test the fixture sets four columns and
 * tab-separated headings. After each test it clears the dark-mode query, so a test that forces
 * dark mode cannot leak it into the next. Paint checks grab the header or viewport into an image
 * and compare single pixels with the colours the box itself publishes.
 */
#include "widgets/MyDesktopListBox.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include "common/MyBaseWindow.h"

namespace {

class ListBoxTest : public testing::Test {
 protected:
  void SetUp() override {
    box.setColumnCount(4);
    box.setHeaderText("Name\tCode\tYoung's M.\tYield S.");
  }
  // The header and grid colours follow whatever dark-mode query is set, so leaving a forced query
  // behind would change the colours seen by later tests.
  void TearDown() override { MyBaseWindow::setDarkModeQueryForTesting({}); }

  // Clicks and pixel grabs need a mapped window; the assertion ends the test if the window is
  // never exposed, since the coordinates used afterwards would mean nothing.
  void showBox() {
    box.resize(500, 250);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
  }

  // Gives header-viewport coordinates, which is where mouse clicks on the header are delivered;
  // sectionViewportPosition already allows for horizontal scrolling.
  QPoint headingCentre(int column) const {
    QHeaderView* header = box.header();
    return {header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2};
  }

  QStringList column0() const {
    QStringList texts;
    for (int r = 0; r < box.RowCount(); ++r) texts.append(box.CellText(r, 0));
    return texts;
  }

  MyDesktopListBox box;
};

TEST_F(ListBoxTest, HeaderBackgroundFollowsTheAppearanceAtEachPaint) {
  box.AddRow({"Aluminum", "5052", "70.3", "193"});
  showBox();
  QHeaderView* header = box.header();
  // A point inside the heading of column 1, clear of its text and edges.
  const QPoint probe(header->sectionViewportPosition(1) + header->sectionSize(1) - 6, 2);
  // Going to dark and back again shows that the colour is looked up at each grab, not fixed by the
  // first paint.
  for (bool dark : {false, true, false}) {
    MyBaseWindow::setDarkModeQueryForTesting([dark] { return dark; });
    const QImage image = header->grab().toImage();
    EXPECT_EQ(image.pixelColor(probe).toRgb(), MyDesktopListBox::HeaderBackground(dark)) << dark;
  }
  EXPECT_EQ(MyDesktopListBox::HeaderBackground(false), QColor(204, 204, 204));
  EXPECT_EQ(MyDesktopListBox::HeaderBackground(true), QColor(85, 85, 85));
}

TEST_F(ListBoxTest, CellTextIsNeverBold) {
  QFont bold;
  bold.setBold(true);
  // The font is passed by reference: the call returns false and leaves the font no longer bold,
  // whatever it was handed.
  EXPECT_FALSE(box.Event_PaintCellText(bold, 0, 0));
  EXPECT_FALSE(bold.bold());
}

TEST_F(ListBoxTest, WholeContentAsOneText) {
  // A carriage return plus line feed, a lone carriage return and a lone line feed each end a row,
  // and the final line feed adds no empty row. This gives three rows of 4, 2 and 5 cells.
  box.setText("a\tb\tc\td\r\ne\tf\rg\th\ti\tj\tk\n");
  ASSERT_EQ(box.RowCount(), 3);
  EXPECT_EQ(box.CellText(1, 1), "f");
  EXPECT_EQ(box.CellText(1, 2), "") << "missing cells are empty";
  // Text() joins rows with line feeds only and adds none at the end. The two-cell row is padded
  // with empty cells to four, and the fifth cell, k, is lost.
  EXPECT_EQ(box.Text(), "a\tb\tc\td\ne\tf\t\t\ng\th\ti\tj") << "cells beyond the columns are dropped";
  box.setText("");
  EXPECT_EQ(box.RowCount(), 0);
  EXPECT_EQ(box.HeaderText(), "Name\tCode\tYoung's M.\tYield S.");
}

TEST_F(ListBoxTest, RowsCellsAndStoredNumbers) {
  EXPECT_EQ(box.AddRow({"x", "y", "1,5"}), 0);
  EXPECT_EQ(box.AddRow({"z"}), 1);
  // The number is kept beside the text: the cell still shows the "1,5" it was added with, while
  // the number reads back as exactly 1.5.
  box.setCellNumber(0, 2, 1.5);
  EXPECT_EQ(box.CellNumber(0, 2), 1.5);
  EXPECT_FALSE(box.CellNumber(1, 2).has_value());
  box.setCellText(0, 2, "2");
  EXPECT_FALSE(box.CellNumber(0, 2).has_value()) << "a new text drops the old number";
  EXPECT_EQ(box.CellText(0, 2), "2");
  // Reading outside the rows, including a negative row, gives an empty text or no number instead
  // of failing.
  EXPECT_EQ(box.CellText(5, 0), "");
  EXPECT_FALSE(box.CellNumber(-1, 0).has_value());
  box.RemoveRow(0);
  EXPECT_EQ(box.RowCount(), 1);
  EXPECT_EQ(box.CellText(0, 0), "z");
  box.RemoveAllRows();
  EXPECT_EQ(box.RowCount(), 0);
}

TEST_F(ListBoxTest, ColumnAlignmentReachesTheCells) {
  box.AddRow({"a", "b", "1", "2"});
  box.setColumnAlignment(2, Qt::AlignRight);
  EXPECT_EQ(box.ColumnAlignment(2), Qt::AlignRight);
  EXPECT_EQ(box.ColumnAlignment(0), Qt::AlignLeft);
  // The alignment is read through the model's TextAlignmentRole, the value the view uses when it
  // draws the cell.
  const auto alignment = box.model()->index(0, 2).data(Qt::TextAlignmentRole).value<Qt::Alignment>();
  EXPECT_TRUE(alignment & Qt::AlignRight);
}

TEST_F(ListBoxTest, SingleSelectionOfWholeRows) {
  box.setText("a\nb\nc");
  showBox();
  QSignalSpy changed(&box, &MyDesktopListBox::ListIndexChanged);
  EXPECT_EQ(box.ListIndex(), -1);
  box.setListIndex(1);
  EXPECT_EQ(box.ListIndex(), 1);
  const QRect row2 = box.visualRect(box.model()->index(2, 0));
  // In a multi-selection view, Ctrl-click would add row 2 to the selection; here only row 2 is
  // left selected.
  QTest::mouseClick(box.viewport(), Qt::LeftButton, Qt::ControlModifier, row2.center());
  EXPECT_EQ(box.ListIndex(), 2);
  EXPECT_EQ(box.selectionModel()->selectedRows().size(), 1);
  EXPECT_EQ(box.selectionModel()->selectedIndexes().size(), 4) << "the whole row is selected";
  box.setListIndex(-1);
  EXPECT_EQ(box.ListIndex(), -1);
  // Three emissions so far: to 1 by setListIndex, to 2 by the click, and to -1.
  ASSERT_EQ(changed.size(), 3);
  EXPECT_EQ(changed.last().at(0).toInt(), -1);
  // Removing the rows loses the selection, and the box says so.
  box.setListIndex(0);
  box.RemoveAllRows();
  ASSERT_EQ(changed.size(), 5);
  EXPECT_EQ(changed.last().at(0).toInt(), -1);
  box.setText("a\nb");
  box.setListIndex(1);
  box.setText("c");
  EXPECT_EQ(box.ListIndex(), -1);
  EXPECT_EQ(changed.last().at(0).toInt(), -1);
}

TEST_F(ListBoxTest, TextSortWhenTheHookDeclinesAndSelectionFollowsItsRow) {
  box.setText("beta\t2\nAlpha\t1\ngamma\t3\nalpha\t4");
  int calls = 0;
  // A handler that returns false declines, and the box falls back to comparing the cell texts
  // itself.
  box.setCompareRowsHandler([&](int, int, int, int&) {
    ++calls;
    return false;
  });
  // Gamma is in row 2 before the sort and last of four rows after it, so the index must move with
  // it to 3.
  box.setListIndex(2);  // gamma
  box.setSortingColumn(0);
  box.Sort();
  EXPECT_GT(calls, 0);
  // Case is ignored; equal names keep their order.
  EXPECT_EQ(column0(), QStringList({"Alpha", "alpha", "beta", "gamma"}));
  EXPECT_EQ(box.ListIndex(), 3);
  box.setColumnSortDirection(0, Qt::DescendingOrder);
  box.Sort();
  // Descending reverses the order of the texts, yet Alpha still comes before alpha, because equal
  // names keep their earlier relative order in either direction.
  EXPECT_EQ(column0(), QStringList({"gamma", "beta", "Alpha", "alpha"}));
}

TEST_F(ListBoxTest, HookGetsRowNumbersBeforeTheSortAndItsResultOrders) {
  box.setText("a\t\t3\nb\t\t1\nc\t\t2");
  box.setCompareRowsHandler([&](int row1, int row2, int column, int& result) {
    EXPECT_EQ(column, 2);
    // The handler reads cells by the row numbers it is given, so those numbers must index the rows
    // as they stood before the sort. With 3, 1 and 2 in column 2, the order becomes b, c, a.
    result = box.CellText(row1, 2).toInt() - box.CellText(row2, 2).toInt();  // any sign, any size
    return true;
  });
  box.setSortingColumn(2);
  box.Sort();
  EXPECT_EQ(column0(), QStringList({"b", "c", "a"}));
}

TEST_F(ListBoxTest, HeadingClickSortsAndASecondClickReverses) {
  box.setText("b\nc\na");
  showBox();
  EXPECT_EQ(box.SortingColumn(), -1);
  EXPECT_EQ(column0(), QStringList({"b", "c", "a"})) << "rows stay in their order until sorted";
  QTest::mouseClick(box.header()->viewport(), Qt::LeftButton, {}, headingCentre(0));
  EXPECT_EQ(box.SortingColumn(), 0);
  EXPECT_EQ(column0(), QStringList({"a", "b", "c"}));
  QTest::mouseClick(box.header()->viewport(), Qt::LeftButton, {}, headingCentre(0));
  EXPECT_EQ(box.ColumnSortDirection(0), Qt::DescendingOrder);
  EXPECT_EQ(column0(), QStringList({"c", "b", "a"}));
}

}  // namespace

namespace {

// Grid lines are drawn only when asked for, each way on its own, also over
// the selected row.
TEST_F(ListBoxTest, GridLinesEachWayOnlyWhenAskedFor) {
  box.AddRow({"Aluminum", "5052", "70.3", "193"});
  box.AddRow({"Steel", "S235", "210", "235"});
  box.setListIndex(0);
  showBox();
  const QColor grid = MyDesktopListBox::GridLineColour(false);
  const struct { bool horizontal, vertical; } cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.horizontal << c.vertical);
    box.setGridLines(c.horizontal, c.vertical);
    const QImage shown = box.viewport()->grab().toImage();
    for (int row : {0, 1}) {
      const QRect cell = box.visualRect(box.model()->index(row, 1));
      // A horizontal grid line lies in a cell's bottom pixel row and a vertical one in its right
      // pixel column. Each pixel must match the grid colour exactly when that direction is
      // switched on, and row 0 is the selected one.
      EXPECT_EQ(shown.pixelColor(cell.center().x(), cell.bottom()).toRgb() == grid, c.horizontal) << row;
      EXPECT_EQ(shown.pixelColor(cell.right(), cell.center().y()).toRgb() == grid, c.vertical) << row;
    }
  }
  EXPECT_NE(MyDesktopListBox::GridLineColour(true), MyDesktopListBox::GridLineColour(false));
}

}  // namespace
