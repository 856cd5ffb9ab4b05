#include "widgets/MyDesktopListBox.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

#include "TestSupport.h"
#include "common/MyBaseWindow.h"

namespace {

class ListBoxTest : public testing::Test {
 protected:
  void SetUp() override {
    box.setColumnCount(4);
    box.setHeaderText("Name\tCode\tYoung's M.\tYield S.");
  }
  void TearDown() override { MyBaseWindow::setDarkModeQueryForTesting({}); }

  void showBox() {
    box.resize(500, 250);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
  }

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
  EXPECT_FALSE(box.Event_PaintCellText(bold, 0, 0));
  EXPECT_FALSE(bold.bold());
}

TEST_F(ListBoxTest, WholeContentAsOneText) {
  box.setText("a\tb\tc\td\r\ne\tf\rg\th\ti\tj\tk\n");
  ASSERT_EQ(box.RowCount(), 3);
  EXPECT_EQ(box.CellText(1, 1), "f");
  EXPECT_EQ(box.CellText(1, 2), "") << "missing cells are empty";
  EXPECT_EQ(box.Text(), "a\tb\tc\td\ne\tf\t\t\ng\th\ti\tj") << "cells beyond the columns are dropped";
  box.setText("");
  EXPECT_EQ(box.RowCount(), 0);
  EXPECT_EQ(box.HeaderText(), "Name\tCode\tYoung's M.\tYield S.");
}

TEST_F(ListBoxTest, RowsCellsAndStoredNumbers) {
  EXPECT_EQ(box.AddRow({"x", "y", "1,5"}), 0);
  EXPECT_EQ(box.AddRow({"z"}), 1);
  box.setCellNumber(0, 2, 1.5);
  EXPECT_EQ(box.CellNumber(0, 2), 1.5);
  EXPECT_FALSE(box.CellNumber(1, 2).has_value());
  box.setCellText(0, 2, "2");
  EXPECT_FALSE(box.CellNumber(0, 2).has_value()) << "a new text drops the old number";
  EXPECT_EQ(box.CellText(0, 2), "2");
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
  const auto alignment = box.model()->index(0, 2).data(Qt::TextAlignmentRole).value<Qt::Alignment>();
  EXPECT_TRUE(alignment & Qt::AlignRight);
}

TEST_F(ListBoxTest, SingleSelectionOfWholeRows) {
  box.setText("a\nb\nc");
  showBox();
  QSignalSpy changed(&box, &MyDesktopListBox::SelectionChanged);
  EXPECT_EQ(box.ListIndex(), -1);
  box.setListIndex(1);
  EXPECT_EQ(box.ListIndex(), 1);
  const QRect row2 = box.visualRect(box.model()->index(2, 0));
  QTest::mouseClick(box.viewport(), Qt::LeftButton, Qt::ControlModifier, row2.center());
  EXPECT_EQ(box.ListIndex(), 2);
  EXPECT_EQ(box.selectionModel()->selectedRows().size(), 1);
  EXPECT_EQ(box.selectionModel()->selectedIndexes().size(), 4) << "the whole row is selected";
  box.setListIndex(-1);
  EXPECT_EQ(box.ListIndex(), -1);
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
  box.setCompareRowsHandler([&](int, int, int, int&) {
    ++calls;
    return false;
  });
  box.setListIndex(2);  // gamma
  box.setSortingColumn(0);
  box.Sort();
  EXPECT_GT(calls, 0);
  // Case is ignored; equal names keep their order.
  EXPECT_EQ(column0(), QStringList({"Alpha", "alpha", "beta", "gamma"}));
  EXPECT_EQ(box.ListIndex(), 3);
  box.setColumnSortDirection(0, Qt::DescendingOrder);
  box.Sort();
  EXPECT_EQ(column0(), QStringList({"gamma", "beta", "Alpha", "alpha"}));
}

TEST_F(ListBoxTest, HookGetsRowNumbersBeforeTheSortAndItsResultOrders) {
  box.setText("a\t\t3\nb\t\t1\nc\t\t2");
  box.setCompareRowsHandler([&](int row1, int row2, int column, int& result) {
    EXPECT_EQ(column, 2);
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

// ---- adding a row in order ----

// Rows added one by one at their place give the order a stable sort of all
// of them gives, in both directions, on a text column and on a number
// column, with ties (case-blind names, equal numbers) behind the rows
// already there.
struct InOrderCase {
  const char* name;
  int column;
  Qt::SortOrder order;
};

void PrintTo(const InOrderCase& c, std::ostream* os) { *os << c.name; }

class AddInOrderTest : public ListBoxTest, public testing::WithParamInterface<InOrderCase> {};

TEST_P(AddInOrderTest, GivesTheOrderOfAStableSort) {
  const InOrderCase& c = GetParam();
  const QList<QStringList> added = {{"delta", "1", "4"},   {"Alpha", "2", "2.5"}, {"charlie", "3", "10"},
                                    {"alpha", "4", "2.5"}, {"bravo", "5", "-1"},  {"ALPHA", "6", "2.5"},
                                    {"echo", "7", "0"},    {"Delta", "8", "10"}};
  const auto numeric = [](MyDesktopListBox& b) {
    b.setCompareRowsHandler([&b](int row1, int row2, int column, int& result) {
      if (column != 2) return false;
      const double x = *b.CellNumber(row1, 2), y = *b.CellNumber(row2, 2);
      result = x < y ? -1 : (x > y ? 1 : 0);
      return true;
    });
  };
  MyDesktopListBox reference;
  reference.setColumnCount(4);
  numeric(reference);
  numeric(box);
  box.setColumnSortDirection(c.column, c.order);
  box.setSortingColumn(c.column);
  for (const QStringList& row : added) {
    const int at = box.AddRowInOrder(row, {std::nullopt, std::nullopt, row[2].toDouble()});
    EXPECT_EQ(box.CellText(at, 1), row[1]) << "the row number given back";
    EXPECT_TRUE(box.IsInOrder());
    const int r = reference.AddRow(row);
    reference.setCellNumber(r, 2, row[2].toDouble());
  }
  reference.setColumnSortDirection(c.column, c.order);
  reference.setSortingColumn(c.column);
  reference.Sort();
  EXPECT_EQ(box.Text(), reference.Text());
}

INSTANTIATE_TEST_SUITE_P(Cases, AddInOrderTest,
                         testing::Values(InOrderCase{"NamesAscending", 0, Qt::AscendingOrder},
                                         InOrderCase{"NamesDescending", 0, Qt::DescendingOrder},
                                         InOrderCase{"NumbersAscending", 2, Qt::AscendingOrder},
                                         InOrderCase{"NumbersDescending", 2, Qt::DescendingOrder}),
                         [](const testing::TestParamInfo<InOrderCase>& info) { return std::string(info.param.name); });

TEST_F(ListBoxTest, AddInOrderSortsRowsNotYetInOrderFirstAndWithoutASortingColumnAddsLast) {
  box.setText("c\nA\nb");
  EXPECT_FALSE(box.IsInOrder());
  EXPECT_EQ(box.AddRowInOrder({"z"}), 3) << "no sorting column: last";
  EXPECT_EQ(column0(), QStringList({"c", "A", "b", "z"}));
  box.setListIndex(0);  // c
  box.setSortingColumn(0);
  EXPECT_FALSE(box.IsInOrder());
  QSignalSpy reported(&box, &MyDesktopListBox::SelectionChanged);
  EXPECT_EQ(box.AddRowInOrder({"B"}), 2);
  EXPECT_EQ(column0(), QStringList({"A", "b", "B", "c", "z"}));
  EXPECT_EQ(box.ListIndex(), 3) << "the selection stays with its row";
  EXPECT_TRUE(reported.isEmpty());
  // Kept by removing rows; lost by anything that can put rows out of order.
  box.RemoveRow(0);
  EXPECT_TRUE(box.IsInOrder());
  box.setCellText(0, 0, "zz");
  EXPECT_FALSE(box.IsInOrder());
  box.Sort();
  EXPECT_TRUE(box.IsInOrder());
  box.setColumnSortDirection(0, Qt::DescendingOrder);
  EXPECT_FALSE(box.IsInOrder());
  box.Sort();
  box.AddRow({"a"});
  EXPECT_FALSE(box.IsInOrder());
}

// Rows read from a list file in name order: the box finds its order by one
// look along the rows, never by sorting them again.
TEST_F(ListBoxTest, RowsAlreadyInOrderAreNeitherSortedNorMoved) {
  constexpr int kRows = 200;
  std::vector<MyDesktopListBox::NewRow> rows;
  for (int i = 0; i < kRows; ++i) rows.push_back({{QStringLiteral("m%1").arg(i, 4, 10, QLatin1Char('0'))}, {}, i});
  box.AddRows(rows);
  int comparisons = 0;
  box.setCompareRowsHandler([&](int, int, int, int&) {
    ++comparisons;
    return false;
  });
  box.setListIndex(50);
  QSignalSpy moved(box.model(), &QAbstractItemModel::layoutChanged);
  box.setSortingColumn(0);
  box.Sort();
  EXPECT_EQ(comparisons, kRows - 1) << "each row compared with the one before it, once";
  EXPECT_TRUE(moved.isEmpty()) << "no row moved";
  EXPECT_EQ(box.ListIndex(), 50);
  EXPECT_TRUE(box.IsInOrder());

  // Known once, the order is not looked for again: an added row takes its
  // place by a binary search.
  comparisons = 0;
  EXPECT_EQ(box.AddRowInOrder({QStringLiteral("m0100x")}), 101);
  EXPECT_LE(comparisons, 9);
}

TEST_F(ListBoxTest, AnOrderLearntWithoutASortingColumnServesTheFirstAddInOrder) {
  box.AddRows({{{"a"}, {}, 0}, {{"B"}, {}, 1}, {{"c"}, {}, 2}, {{"d"}, {}, 3}});
  box.LearnOrder(1, Qt::AscendingOrder);  // column 1 is all empty: in every order
  box.LearnOrder(0, Qt::DescendingOrder);  // not in that order: nothing learnt
  int comparisons = 0;
  box.setCompareRowsHandler([&](int, int, int, int&) {
    ++comparisons;
    return false;
  });
  box.LearnOrder(0, Qt::AscendingOrder);
  EXPECT_EQ(comparisons, 3);
  EXPECT_FALSE(box.IsInOrder()) << "no sorting column yet";
  box.setColumnSortDirection(0, Qt::AscendingOrder);
  box.setSortingColumn(0);
  EXPECT_TRUE(box.IsInOrder());
  comparisons = 0;
  EXPECT_EQ(box.AddRowInOrder({"b2"}), 2);
  EXPECT_LE(comparisons, 3) << "placed without sorting";
  EXPECT_EQ(column0(), QStringList({"a", "B", "b2", "c", "d"}));
  // The other direction is another order.
  box.setColumnSortDirection(0, Qt::DescendingOrder);
  EXPECT_FALSE(box.IsInOrder());
  box.Sort();
  EXPECT_EQ(column0(), QStringList({"d", "c", "b2", "B", "a"}));
}

TEST_F(ListBoxTest, RowsAddedTogetherAreAsRowsAddedOneByOne) {
  MyDesktopListBox single;
  single.setColumnCount(4);
  single.AddRow({"first", "x"});
  box.AddRow({"first", "x"});
  box.setListIndex(0);
  QSignalSpy reported(&box, &MyDesktopListBox::SelectionChanged);
  const std::vector<MyDesktopListBox::NewRow> rows = {
      {{"Steel", "S235", "210", "235", "extra cell"}, {std::nullopt, std::nullopt, 210.0, 235.0}, 11},
      {{"Short"}, {}, -1},
      {{"Aluminum", "5052", "70,3", "193"}, {std::nullopt, std::nullopt, 70.3, 193.0, 99.0}, 4}};
  for (const MyDesktopListBox::NewRow& row : rows) {
    const int r = single.AddRow(row.cells);
    for (size_t column = 0; column < row.numbers.size() && column < 4; ++column) {
      if (row.numbers[column]) single.setCellNumber(r, int(column), *row.numbers[column]);
    }
    if (row.tag >= 0) single.setRowTag(r, row.tag);
  }
  box.AddRows(rows);
  EXPECT_EQ(box.Text(), single.Text());
  for (int r = 0; r < box.RowCount(); ++r) {
    EXPECT_EQ(box.RowTag(r), single.RowTag(r)) << r;
    for (int column = 0; column < 4; ++column) EXPECT_EQ(box.CellNumber(r, column), single.CellNumber(r, column)) << r;
  }
  EXPECT_EQ(box.ListIndex(), 0) << "the selected row stays selected";
  EXPECT_TRUE(reported.isEmpty());
  EXPECT_FALSE(box.IsInOrder());
}

// ---- the order of names ----

// Names that compare in every way a case-blind comparison can go wrong:
// equal ones, ones that differ only by case, accents (composed and not),
// letters whose folding is not their lower case, other scripts, characters
// beyond the 16-bit range (paired and unpaired surrogates), digits, blanks
// and empty names.
const QStringList& trickyNames() {
  static const QStringList names = [] {
    // Texts between "|", written as code points, so the source needs no
    // encoding of its own.
    const std::u32string_view groups[] = {
        // Empty and blank names, case, digits, signs between the capitals
        // and the small letters of ASCII.
        U"||| | Steel|Steel|steel|STEEL|Steel |Stahl 1.4301|stahl 1.4301|Stahl 10|Stahl 9|Stahl 09|Material 2|"
        U"Material 10|a|A|b|Z|_|[|`|{|@|0|9|1.2.3|1,5",
        // Accents; letters that fold to another letter than their lower
        // case, or to two, or not at all.
        U"\u00E4|\u00C4|a\u0308|A\u0308|Stra\u00DFe|STRASSE|strasse|\u00DF|\u1E9E|ss|SS|\u03A3|\u03C3|\u03C2|K|k|"
        U"\u212A|\u00C5|\u00E5|\u212B|\u0130|\u0131|i|I|\u01C4|\u01C5|\u01C6|\u2126|\u03C9|\u03A9|\u00B5|\u03BC|"
        U"\u039C|\u1E9B|\u1E61|\u00FF|\u0178|\uFB00|ff|\u24B6|\u24D0|\uFF21|\uFF41|\uFF11\uFF10",
        // Greek, Cyrillic, Chinese and Japanese names.
        U"\u0391\u03BB\u03BF\u03C5\u03BC\u03AF\u03BD\u03B9\u03BF|\u0391\u039B\u039F\u03A5\u039C\u038A\u039D\u0399\u039F|"
        U"\u0421\u0442\u0430\u043B\u044C|\u0421\u0422\u0410\u041B\u042C|\u0441\u0442\u0430\u043B\u044C|\u92FC|\u92FC\u6750|"
        U"\u30A2\u30EB\u30DF",
        // Beyond 16 bits (a capital and its small letter, a bolt), and the
        // top of the 16-bit range.
        U"\U00010400|\U00010428|x\U00010400|x\U00010428|x\U00010400y|\U0001F529|\U0001F529a|\uFFFF|\uFFFD|\uE000"};
    QStringList n;
    for (const std::u32string_view group : groups) {
      size_t begin = 0;
      for (size_t bar = group.find(U'|'); begin <= group.size(); bar = group.find(U'|', begin)) {
        const std::u32string_view text = group.substr(begin, bar == group.npos ? group.npos : bar - begin);
        n.append(QString::fromUcs4(text.data(), qsizetype(text.size())));
        if (bar == group.npos) break;
        begin = bar + 1;
      }
    }
    // Surrogates without their partner, alone, before or after a letter,
    // and the wrong way round; a NUL inside a name.
    for (const std::u16string_view text :
         {u"x\xD801", u"x\xDC00", u"\xD801x", u"\xDC00x", u"\xD801", u"\xDC28", u"\xDC00\xD801", u"\xD801\xD801\xDC00",
          u"\xD801\xDC00\xDC00", u"\xD801\xDC28"}) {
      n.append(QStringView(text.data(), qsizetype(text.size())).toString());
    }
    n.append(QStringView(u"a\0b", 3).toString());
    return n;
  }();
  return names;
}

// The comparison the box made for each pair of a sort before it folded
// each text once: the order it gives is the order a sort must keep.
int pairwiseComparison(const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive); }

// The order of rows (by their number in `texts`) that a stable sort with
// that comparison gives.
std::vector<int> orderByPairs(const QStringList& texts, Qt::SortOrder order) {
  std::vector<int> rows(size_t(texts.size()));
  std::iota(rows.begin(), rows.end(), 0);
  std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) {
    const int r = pairwiseComparison(texts[a], texts[b]);
    return order == Qt::AscendingOrder ? r < 0 : r > 0;
  });
  return rows;
}

struct NameSortCase {
  const char* name;
  int column;  // 0 names, 1 codes: the columns the box orders by their texts
  Qt::SortOrder order;
};

void PrintTo(const NameSortCase& c, std::ostream* os) { *os << c.name; }

class NameSortTest : public ListBoxTest, public testing::WithParamInterface<NameSortCase> {
 protected:
  // Rows with the texts in the column sorted on and their number in column
  // 3; the hook orders the number columns, as the windows' does, and leaves
  // the texts to the box.
  void fill(const QStringList& texts) {
    box.setSortingColumn(-1);
    std::vector<MyDesktopListBox::NewRow> rows;
    for (qsizetype i = 0; i < texts.size(); ++i) {
      MyDesktopListBox::NewRow row{{"", "", "1", QString::number(i)}, {std::nullopt, std::nullopt, 1.0, double(i)}, i};
      row.cells[GetParam().column] = texts[i];
      rows.push_back(std::move(row));
    }
    box.RemoveAllRows();
    box.AddRows(std::move(rows));
    box.setCompareRowsHandler([this](int row1, int row2, int column, int& result) {
      if (column < 2) return false;
      const double x = *box.CellNumber(row1, column), y = *box.CellNumber(row2, column);
      result = x < y ? -1 : (x > y ? 1 : 0);
      return true;
    });
  }

  std::vector<int> sortedRows() {
    box.setColumnSortDirection(GetParam().column, GetParam().order);
    box.setSortingColumn(GetParam().column);
    box.Sort();
    std::vector<int> rows;
    for (int r = 0; r < box.RowCount(); ++r) rows.push_back(int(box.RowTag(r)));
    return rows;
  }
};

// Each pair of names on its own: two rows sorted one way and the other show
// the sign of their comparison, so every pair must compare exactly as it
// did, equal ones included.
TEST_P(NameSortTest, EveryPairOfTrickyNamesComparesAsBefore) {
  const QStringList& names = trickyNames();
  for (const QString& first : names) {
    for (const QString& second : names) {
      const QStringList pair = {first, second};
      fill(pair);
      ASSERT_EQ(sortedRows(), orderByPairs(pair, GetParam().order))
          << "\"" << first.toStdString() << "\" and \"" << second.toStdString() << "\"";
    }
  }
}

// Thousands of names made of the tricky ones and of case changes, many of
// them equal, sorted from a random order: the same order, ties and all. So
// is the first Add of a material to such a list, which sorts it first.
TEST_P(NameSortTest, ARandomListSortsAsBefore) {
  std::mt19937 random(26);
  const QStringList& pieces = trickyNames();
  const auto pick = [&](qsizetype size) { return qsizetype(random() % quint32(size)); };
  QStringList texts;
  for (int i = 0; i < 3000; ++i) {
    QString text;
    for (int parts = int(random() % 4); parts >= 0; --parts) text += pieces[pick(pieces.size())];
    switch (random() % 4) {
      case 0:
        text = text.toUpper();
        break;
      case 1:
        text = text.toLower();
        break;
      default:
        break;
    }
    // Some names come back, as in a list with twins.
    texts.append(i > 0 && random() % 5 == 0 ? texts[pick(texts.size())] : text);
  }
  fill(texts);
  EXPECT_EQ(sortedRows(), orderByPairs(texts, GetParam().order));

  fill(texts);
  box.setColumnSortDirection(GetParam().column, GetParam().order);
  box.setSortingColumn(GetParam().column);
  QStringList cells = {"", "", "1", "3000"};
  cells[GetParam().column] = pieces[5];
  const int at = box.AddRowInOrder(cells, {std::nullopt, std::nullopt, 1.0, 3000.0});
  box.setRowTag(at, 3000);
  std::vector<int> rows;
  for (int r = 0; r < box.RowCount(); ++r) rows.push_back(int(box.RowTag(r)));
  texts.append(pieces[5]);
  EXPECT_EQ(rows, orderByPairs(texts, GetParam().order)) << "a stable sort with the new row added last";
}

INSTANTIATE_TEST_SUITE_P(Cases, NameSortTest,
                         testing::Values(NameSortCase{"NamesAscending", 0, Qt::AscendingOrder},
                                         NameSortCase{"NamesDescending", 0, Qt::DescendingOrder},
                                         NameSortCase{"CodesAscending", 1, Qt::AscendingOrder},
                                         NameSortCase{"CodesDescending", 1, Qt::DescendingOrder}),
                         [](const testing::TestParamInfo<NameSortCase>& info) { return std::string(info.param.name); });

// ---- a click after the rows moved ----

// Something the user or the editor does that moves rows under the selection.
struct RowMove {
  const char* name;
  int selectedBefore;  // the row clicked before the rows move
  void (*apply)(MyDesktopListBox& box);
  bool selectedRowGoes;  // the move reports "none selected" once; else nothing
};

void PrintTo(const RowMove& m, std::ostream* os) { *os << m.name; }

class RowMoveTest : public ListBoxTest, public testing::WithParamInterface<RowMove> {
 protected:
  // Four rows: names a to d, numbers 3, 1, 4, 2 in column 2.
  void freshRows() {
    box.setSortingColumn(-1);
    for (int c = 0; c < box.ColumnCount(); ++c) box.setColumnSortDirection(c, Qt::AscendingOrder);
    box.setText("a\tA\t3\t30\nb\tB\t1\t10\nc\tC\t4\t40\nd\tD\t2\t20");
  }
};

TEST_P(RowMoveTest, AClickOnAnyRowAfterwardsReportsThatRow) {
  showBox();
  const RowMove& move = GetParam();
  freshRows();
  move.apply(box);
  const int rows = box.RowCount();
  // Each row in turn, the one that stayed selected included, from the same
  // start: a click on it is always reported, with its row.
  for (int target = 0; target < rows; ++target) {
    SCOPED_TRACE(target);
    freshRows();
    TestSupport::clickRow(box, move.selectedBefore);
    ASSERT_EQ(box.ListIndex(), move.selectedBefore);
    QSignalSpy duringMove(&box, &MyDesktopListBox::SelectionChanged);
    move.apply(box);
    ASSERT_EQ(box.RowCount(), rows);
    ASSERT_EQ(duringMove.size(), move.selectedRowGoes ? 1 : 0);
    if (move.selectedRowGoes) {
      EXPECT_EQ(duringMove[0][0].toInt(), -1);
      EXPECT_EQ(box.ListIndex(), -1) << "no other row is chosen in its place";
    }
    QSignalSpy reported(&box, &MyDesktopListBox::SelectionChanged);
    TestSupport::clickRow(box, target);
    EXPECT_EQ(box.ListIndex(), target);
    ASSERT_EQ(reported.size(), 1);
    EXPECT_EQ(reported[0][0].toInt(), target);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Moves, RowMoveTest,
    testing::Values(RowMove{"SortedByAHeading", 0, [](MyDesktopListBox& b) { TestSupport::clickHeading(b, 2); }, false},
                    RowMove{"SortedByAHeadingTwice", 0,
                            [](MyDesktopListBox& b) {
                              TestSupport::clickHeading(b, 2);
                              TestSupport::clickHeading(b, 2);
                            },
                            false},
                    RowMove{"RowAddedAndSortedByName", 0,
                            [](MyDesktopListBox& b) {
                              b.AddRow({"0", "Z", "9", "90"});
                              b.setSortingColumn(0);
                              b.Sort();
                            },
                            false},
                    RowMove{"OtherRowChangedAndSortedByName", 0,
                            [](MyDesktopListBox& b) {
                              b.setCellText(1, 0, "0b");
                              b.setSortingColumn(0);
                              b.Sort();
                            },
                            false},
                    RowMove{"RowAddedInNameOrder", 0,
                            [](MyDesktopListBox& b) {
                              b.setSortingColumn(0);
                              b.AddRowInOrder({"0", "Z", "9", "90"});
                            },
                            false},
                    RowMove{"RowAddedInOrderOfADescendingHeading", 0,
                            [](MyDesktopListBox& b) {
                              TestSupport::clickHeading(b, 2);
                              TestSupport::clickHeading(b, 2);
                              b.AddRowInOrder({"e", "E", "3.5", "35"});
                            },
                            false},
                    RowMove{"RowBeforeItRemoved", 2, [](MyDesktopListBox& b) { b.RemoveRow(0); }, false},
                    RowMove{"SelectedRowRemoved", 2, [](MyDesktopListBox& b) { b.RemoveRow(2); }, true}),
    [](const testing::TestParamInfo<RowMove>& info) { return std::string(info.param.name); });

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
      EXPECT_EQ(shown.pixelColor(cell.center().x(), cell.bottom()).toRgb() == grid, c.horizontal) << row;
      EXPECT_EQ(shown.pixelColor(cell.right(), cell.center().y()).toRgb() == grid, c.vertical) << row;
    }
  }
  EXPECT_NE(MyDesktopListBox::GridLineColour(true), MyDesktopListBox::GridLineColour(false));
}

}  // namespace
