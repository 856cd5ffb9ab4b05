#pragma once

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTreeView>
#include <functional>
#include <optional>
#include <vector>

class QPainter;

// The list box of the material lists: rows of plain text cells under a header
// with a grey background of its own, whole-row single selection, per-column
// alignment and sort direction, and sorting through a row-comparison hook.
//
// A cell can carry the number it shows beside its text (setCellNumber), so a
// numeric comparison never has to read a number back from a text written in
// the locale.
//
// Qt's selection is the box's one record of the selected row: it follows its
// row when the rows are sorted, inserted or removed. SelectionChanged reports
// every time a row is chosen, so a window that loads the chosen row never
// misses one, whatever moved the rows before.
class MyDesktopListBox : public QTreeView {
  Q_OBJECT

 public:
  // Row comparison: the two row numbers (as they stand before the sort) and
  // the column. Returns true when it set result (-1, 0 or 1 for ascending
  // order); false lets the box compare the two cell texts itself.
  using CompareRowsFunction = std::function<bool(int row1, int row2, int column, int& result)>;

  explicit MyDesktopListBox(QWidget* parent = nullptr);
  ~MyDesktopListBox() override;

  int ColumnCount() const;
  void setColumnCount(int count);

  // Column headings as one tab-separated text.
  QString HeaderText() const;
  void setHeaderText(const QString& headings);

  int RowCount() const;
  void RemoveAllRows();
  // Removing the selected row leaves no row selected (Qt's own list would
  // select the next one); removing another row keeps the selection on its
  // row.
  void RemoveRow(int row);
  // Adds a row from its cell texts (missing cells are empty, extra ones are
  // dropped) and returns its row number.
  int AddRow(const QStringList& cells);
  // A row to add: its cell texts, the numbers of its cells (index = column)
  // and its tag (RowTag).
  struct NewRow {
    QStringList cells;
    std::vector<std::optional<double>> numbers;
    qint64 tag = -1;
  };
  // Adds the rows after the last one, in their order, as AddRow, setCellNumber
  // and setRowTag would one by one; the view hears of them once.
  void AddRows(std::vector<NewRow> rows);
  // Adds a row at its place in the box's order: SortingColumn in that
  // column's direction, after the rows it compares equal to (where a stable
  // Sort of the rows with this one added last would put it). Rows not known
  // to be in that order are sorted first; without a sorting column the row
  // goes last. `numbers` are the numbers of the cells (index = column),
  // there before the row is compared. Returns the row's number.
  int AddRowInOrder(const QStringList& cells, const std::vector<std::optional<double>>& numbers = {});

  QString CellText(int row, int column) const;
  // The same text without a copy, valid until the cell or its row changes:
  // a search through thousands of rows touches no text it does not read.
  QStringView CellView(int row, int column) const;
  // Setting a text drops the number the cell carried.
  void setCellText(int row, int column, const QString& text);
  std::optional<double> CellNumber(int row, int column) const;
  void setCellNumber(int row, int column, double value);

  // A number a row carries beside its cells (the material's position in
  // its file, say), -1 when none was set; it stays with the row when the box
  // sorts. RowWithTag gives the first row carrying `tag`, -1 when none does.
  qint64 RowTag(int row) const;
  void setRowTag(int row, qint64 tag);
  int RowWithTag(qint64 tag) const;

  // The whole content: cells separated by tabs, rows by line feeds. Setting
  // it replaces every row (CR, LF and CRLF all end a row).
  QString Text() const;
  void setText(const QString& text);

  Qt::Alignment ColumnAlignment(int column) const;
  void setColumnAlignment(int column, Qt::Alignment alignment);

  // Selected row, -1 for none.
  int ListIndex() const;
  // Selects a row (-1 or a row the box does not have: none) and reports it
  // through SelectionChanged, also when it was selected already.
  void setListIndex(int row);

  Qt::SortOrder ColumnSortDirection(int column) const;
  void setColumnSortDirection(int column, Qt::SortOrder order);
  // Column the box sorts on, -1 for none.
  int SortingColumn() const;
  void setSortingColumn(int column);
  // Sorts the rows on SortingColumn in that column's direction; rows that
  // compare equal keep their order. Rows that stand in that order already
  // stay as they are, found so without sorting (IsInOrder, or one look along
  // the rows). A click on a column's heading makes it the sorting column (a
  // second click reverses its direction) and sorts.
  void Sort();
  // Whether the rows are known to stand in the order Sort would give them on
  // SortingColumn in its direction: learnt by Sort and by LearnOrder, kept by
  // removing rows and by AddRowInOrder, lost by every other change of rows or
  // cells and by a new comparison; no rows stand in every order.
  bool IsInOrder() const;
  // Looks once along the rows whether they stand in `order` on `column`, as
  // Sort would put them, and remembers it when they do: a list filled in
  // that order (a list file the editor wrote) is then never sorted again.
  void LearnOrder(int column, Qt::SortOrder order);

  void setCompareRowsHandler(CompareRowsFunction handler);

  // Paint hooks: true when the hook drew the part itself. The header
  // background is grey in the colour of the current appearance; cell texts
  // are never bold.
  virtual bool Event_PaintHeaderBackground(QPainter& g, const QRect& area, int column);
  virtual bool Event_PaintCellText(QFont& font, int row, int column);

  static QColor HeaderBackground(bool dark) { return dark ? QColor(85, 85, 85) : QColor(204, 204, 204); }

  // Sets the list up as a material list: one column per width under the
  // tab-separated headings, single selection by click or keys, grid lines,
  // columns the user can widen but not move, no horizontal scroll bar and no
  // sorting until a heading is clicked.
  void SetUpMaterialColumns(const QString& headings, const QList<int>& widths);

  // Lines between the rows (horizontal) and between the columns (vertical)
  // of every row, in the colour of the current appearance; none at first.
  void setGridLines(bool horizontal, bool vertical);
  static QColor GridLineColour(bool dark) { return dark ? QColor(96, 96, 96) : QColor(208, 208, 208); }

 Q_SIGNALS:
  // A row was chosen (-1: none): by a click, also on the row selected
  // already, by the keys, by setListIndex, or the selected row went (removed,
  // or all rows replaced). Rows that only move under the selection (a sort, a
  // row added or removed before it) report nothing: the same row stays
  // selected.
  void SelectionChanged(int row);

 protected:
  void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  class Model;
  class Header;
  class Delegate;
  class ColumnComparison;
  void headerClicked(int section);
  void reportSelection();
  // -1, 0 or 1 for rows a and b on `column`, through the comparison hook.
  int compareRows(int a, int b, int column) const;

  Model* mModel;
  Header* mHeader;
  CompareRowsFunction mCompareRows;
  int mSortingColumn = -1;
  bool mGridHorizontal = false;
  bool mGridVertical = false;
  // The rows stand in the order of mOrderColumn in mOrderDirection (-1: no
  // order known).
  void forgetOrder();
  bool inOrderOn(ColumnComparison& compare, Qt::SortOrder order) const;
  int mOrderColumn = -1;
  Qt::SortOrder mOrderDirection = Qt::AscendingOrder;
  // Reports made so far: tells a press or setListIndex whether Qt's selection
  // change reported the row already.
  quint64 mSelectionReports = 0;
  bool mSelectedBeforeReset = false;
};
