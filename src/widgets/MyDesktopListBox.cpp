#include "widgets/MyDesktopListBox.h"

#include <QHeaderView>

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionHeader>
#include <QStyledItemDelegate>
#include <QtEndian>
#include <algorithm>
#include <cstring>
#include <iterator>
#include <numeric>
#include <utility>

#include "widgets/Appearance.h"

// ---------------------------------------------------------------------------
// The rows behind the view: texts, the numbers some cells carry, and the
// per-column settings of the box.
class MyDesktopListBox::Model : public QAbstractTableModel {
 public:
  struct Row {
    QStringList texts;
    std::vector<std::optional<double>> numbers;
    qint64 tag = -1;
  };

  explicit Model(QObject* parent) : QAbstractTableModel(parent) { setColumns(1); }

  int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(rows.size()); }
  int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : columns; }

  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid() || index.row() >= int(rows.size()) || index.column() >= columns) return {};
    switch (role) {
      case Qt::DisplayRole:
      case Qt::ToolTipRole:
        return rows[size_t(index.row())].texts.value(index.column());
      case Qt::TextAlignmentRole:
        return QVariant::fromValue(alignments.value(index.column()) | Qt::AlignVCenter);
      default:
        return {};
    }
  }

  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation != Qt::Horizontal || section < 0 || section >= columns) return {};
    if (role == Qt::DisplayRole) return headings.value(section);
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    return {};
  }

  Qt::ItemFlags flags(const QModelIndex& index) const override {
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
  }

  // The view's own sort requests (sortByColumn) go through the box so the
  // comparison hook is always used.
  void sort(int, Qt::SortOrder) override {}

  void setColumns(int count) {
    count = std::max(count, 1);
    beginResetModel();
    columns = count;
    for (Row& row : rows) fit(row);
    while (headings.size() < columns) headings.append(QString());
    headings.resize(columns);
    alignments.resize(columns, Qt::AlignLeft);
    directions.resize(columns, Qt::AscendingOrder);
    endResetModel();
  }

  void fit(Row& row) const {
    while (row.texts.size() < columns) row.texts.append(QString());
    row.texts.resize(columns);
    row.numbers.resize(size_t(columns));
  }

  void clear() {
    if (rows.empty()) return;
    beginRemoveRows({}, 0, int(rows.size()) - 1);
    rows.clear();
    endRemoveRows();
  }

  void removeRowAt(int row) {
    if (row < 0 || row >= int(rows.size())) return;
    beginRemoveRows({}, row, row);
    rows.erase(rows.begin() + row);
    endRemoveRows();
  }

  int append(const QStringList& cells, const std::vector<std::optional<double>>& numbers = {}) {
    Row row{cells, numbers, -1};
    fit(row);
    const int at = int(rows.size());
    beginInsertRows({}, at, at);
    rows.push_back(std::move(row));
    endInsertRows();
    return at;
  }

  void appendAll(std::vector<Row> added) {
    if (added.empty()) return;
    for (Row& row : added) fit(row);
    const int at = int(rows.size());
    beginInsertRows({}, at, at + int(added.size()) - 1);
    // Room for a few more: the next row added (the editor's Add) must not
    // move every row to a larger block.
    const size_t needed = rows.size() + added.size();
    if (rows.capacity() < needed) rows.reserve(needed + needed / 8 + 16);
    std::move(added.begin(), added.end(), std::back_inserter(rows));
    endInsertRows();
  }

  // Moves one row to stand before row `to` (numbered as before the move);
  // persistent indexes (the selection) follow it.
  void moveRow(int from, int to) {
    if (from == to || from + 1 == to) return;
    beginMoveRows({}, from, from, {}, to);
    Row moved = std::move(rows[size_t(from)]);
    rows.erase(rows.begin() + from);
    rows.insert(rows.begin() + (to > from ? to - 1 : to), std::move(moved));
    endMoveRows();
  }

  // A row's cell texts without the copy-on-write check of non-const access:
  // the comparisons of a sort read them many times.
  const QString& text(int row, int column) const { return std::as_const(rows)[size_t(row)].texts.at(column); }

  void replaceAll(std::vector<Row> newRows) {
    beginResetModel();
    rows = std::move(newRows);
    for (Row& row : rows) fit(row);
    endResetModel();
  }

  bool valid(int row, int column) const {
    return row >= 0 && row < int(rows.size()) && column >= 0 && column < columns;
  }

  void cellChanged(int row, int column) {
    const QModelIndex at = index(row, column);
    Q_EMIT dataChanged(at, at);
  }

  // Stable sort of the rows; the comparison (-1, 0 or 1 for two row numbers)
  // sees the rows as they stand before the sort, and persistent indexes (the
  // selection) follow their rows.
  template <typename Compare>
  void sortRows(Qt::SortOrder order, Compare& compare) {
    const int n = int(rows.size());
    if (n < 2) return;
    std::vector<int> sequence(static_cast<size_t>(n));
    std::iota(sequence.begin(), sequence.end(), 0);
    std::stable_sort(sequence.begin(), sequence.end(), [&](int a, int b) {
      const int r = compare(a, b);
      return order == Qt::AscendingOrder ? r < 0 : r > 0;
    });
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<int> newRowOf(static_cast<size_t>(n));
    std::vector<Row> sorted;
    sorted.reserve(size_t(n));
    for (int i = 0; i < n; ++i) {
      newRowOf[size_t(sequence[size_t(i)])] = i;
      sorted.push_back(std::move(rows[size_t(sequence[size_t(i)])]));
    }
    rows = std::move(sorted);
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& idx : before) {
      after.append(index(newRowOf[size_t(idx.row())], idx.column()));
    }
    changePersistentIndexList(before, after);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
  }

  int columns = 0;
  std::vector<Row> rows;
  QStringList headings;
  QList<Qt::Alignment> alignments;
  QList<Qt::SortOrder> directions;
};

// ---------------------------------------------------------------------------
// The comparison of rows on one column for the many comparisons of one sort
// or one look along the rows: compareRows, with each text that the hook
// leaves to the box folded once instead of at every comparison. A sort of
// 100,000 names compares each of them some 30 times.
//
// QString::compare(a, b, Qt::CaseInsensitive) folds each UTF-16 unit on its
// own (a low surrogate right after a high one as the whole code point) and
// compares the folded values one by one; a text that begins the other comes
// first. The values kept here are those very values, compared in the same
// way, so every pair compares as it did: the same order, ties and all. They
// are kept big-endian, so comparing them is comparing their bytes, which
// memcmp does many at a time.
class MyDesktopListBox::ColumnComparison {
 public:
  ColumnComparison(const MyDesktopListBox& box, int column)
      : mBox(box), mColumn(column), mFolded(size_t(box.RowCount())) {}

  // A sort compares every row: from now on, the first pair the hook leaves
  // to the box has every text folded, not only its own two.
  void foldAllAtOnce() { mFoldAll = true; }

  // -1, 0 or 1 for rows a and b, as compareRows gives it.
  int operator()(int a, int b) {
    int result = 0;
    // The hook is asked for every pair, as before: it may decline one pair
    // and order another.
    if (!mBox.mCompareRows || !mBox.mCompareRows(a, b, mColumn, result)) result = compareTexts(a, b);
    return result < 0 ? -1 : (result > 0 ? 1 : 0);
  }

 private:
  // Where a row's folded text stands in mUnits; begin -1 until it is folded.
  struct Span {
    qsizetype begin = -1;
    qsizetype length = 0;
  };

  int compareTexts(int a, int b) {
    Span& x = mFolded[size_t(a)];
    Span& y = mFolded[size_t(b)];
    if (x.begin < 0 || y.begin < 0) {
      // A look along rows out of order stops at the first pair out of
      // place: it folds the texts it compares, one by one.
      if (mFoldAll) {
        foldAll();
      } else {
        if (x.begin < 0) fold(a, x);
        if (y.begin < 0) fold(b, y);
      }
    }
    const size_t common = size_t(std::min(x.length, y.length));
    if (common > 0) {
      const int order = std::memcmp(mUnits.data() + x.begin, mUnits.data() + y.begin, common * sizeof(char32_t));
      if (order != 0) return order;
    }
    return x.length < y.length ? -1 : (x.length > y.length ? 1 : 0);
  }

  // In row order, with the cells and the characters of the rows further on
  // asked for before they are needed: each text lies two pointers away from
  // its row, and without that the fold would wait for memory at every row.
  Q_NEVER_INLINE void foldAll() {
    const std::vector<Model::Row>& rows = mBox.mModel->rows;
    constexpr size_t kCellsAhead = 32;
    constexpr size_t kCharactersAhead = 16;
    for (size_t row = 0; row < rows.size(); ++row) {
      if (row + kCellsAhead < rows.size()) __builtin_prefetch(rows[row + kCellsAhead].texts.constData() + mColumn);
      if (row + kCharactersAhead < rows.size()) {
        __builtin_prefetch(rows[row + kCharactersAhead].texts.at(mColumn).constData());
      }
      if (mFolded[row].begin < 0) fold(int(row), mFolded[row]);
    }
  }

  Q_NEVER_INLINE void fold(int row, Span& span) {
    const QString& text = mBox.mModel->text(row, mColumn);
    if (mUnits.empty()) mUnits.reserve(mFolded.size() * 16);
    span.begin = qsizetype(mUnits.size());
    span.length = text.size();
    char16_t last = 0;
    for (const QChar c : text) {
      const char16_t unit = c.unicode();
      if (unit < 0x80) {
        // ASCII folds only its capitals, as QChar does.
        mUnits.push_back(qToBigEndian(char32_t(unit >= u'A' && unit <= u'Z' ? unit + (u'a' - u'A') : unit)));
      } else {
        const char32_t point = QChar::isLowSurrogate(unit) && QChar::isHighSurrogate(last)
                                   ? QChar::surrogateToUcs4(last, unit)
                                   : char32_t(unit);
        mUnits.push_back(qToBigEndian(QChar::toCaseFolded(point)));
      }
      last = unit;
    }
  }

  const MyDesktopListBox& mBox;
  const int mColumn;
  std::vector<Span> mFolded;     // by row number
  std::vector<char32_t> mUnits;  // the folded texts, one after another, big-endian
  bool mFoldAll = false;
};

// ---------------------------------------------------------------------------
// Header that lets the box paint the background of each heading.
class MyDesktopListBox::Header : public QHeaderView {
 public:
  explicit Header(MyDesktopListBox* box) : QHeaderView(Qt::Horizontal, box), mBox(box) {
    setSectionsClickable(true);
    setHighlightSections(false);
    setStretchLastSection(true);
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  }

 protected:
  void paintSection(QPainter* painter, const QRect& rect, int section) const override {
    if (!rect.isValid()) return;
    painter->save();
    if (!mBox->Event_PaintHeaderBackground(*painter, rect, section)) {
      painter->restore();
      QHeaderView::paintSection(painter, rect, section);
      return;
    }
    const bool dark = Appearance::IsDarkMode();
    // A thin line between headings and under the header.
    painter->setPen(dark ? QColor(60, 60, 60) : QColor(170, 170, 170));
    painter->drawLine(rect.topRight(), rect.bottomRight());
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());

    QStyleOptionHeader opt;
    initStyleOption(&opt);
    opt.rect = rect;
    opt.section = section;
    opt.text = model() ? model()->headerData(section, orientation(), Qt::DisplayRole).toString() : QString();
    opt.textAlignment = defaultAlignment();
    opt.palette.setColor(QPalette::ButtonText, dark ? Qt::white : Qt::black);
    opt.sortIndicator = QStyleOptionHeader::None;
    if (isSortIndicatorShown() && sortIndicatorSection() == section) {
      opt.sortIndicator = sortIndicatorOrder() == Qt::AscendingOrder ? QStyleOptionHeader::SortDown
                                                                     : QStyleOptionHeader::SortUp;
    }
    opt.rect = style()->subElementRect(QStyle::SE_HeaderLabel, &opt, this);
    style()->drawControl(QStyle::CE_HeaderLabel, &opt, painter, this);
    if (opt.sortIndicator != QStyleOptionHeader::None) {
      opt.rect = style()->subElementRect(QStyle::SE_HeaderArrow, &opt, this);
      style()->drawPrimitive(QStyle::PE_IndicatorHeaderArrow, &opt, painter, this);
    }
    painter->restore();
  }

 private:
  MyDesktopListBox* mBox;
};

// ---------------------------------------------------------------------------
// Cell painting: plain text through the cell hook.
class MyDesktopListBox::Delegate : public QStyledItemDelegate {
 public:
  explicit Delegate(MyDesktopListBox* box) : QStyledItemDelegate(box), mBox(box) {}

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    mBox->Event_PaintCellText(option->font, index.row(), index.column());
  }

 private:
  MyDesktopListBox* mBox;
};

// ---------------------------------------------------------------------------

MyDesktopListBox::MyDesktopListBox(QWidget* parent)
    : QTreeView(parent), mModel(new Model(this)), mHeader(new Header(this)) {
  setHeader(mHeader);
  setModel(mModel);
  setItemDelegate(new Delegate(this));
  setRootIsDecorated(false);
  setItemsExpandable(false);
  setUniformRowHeights(true);
  setAllColumnsShowFocus(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  // The box sorts through Sort() and its comparison hook, never through the
  // view's own sorting (which would also make the headings unclickable).
  mHeader->setSortIndicatorShown(false);
  mHeader->setSectionsClickable(true);
  connect(mHeader, &QHeaderView::sectionClicked, this, &MyDesktopListBox::headerClicked);
  // Every change of Qt's selection is a row chosen (or none). Rows that move
  // under it (sorting, inserting, removing others) change no selection, so
  // they report nothing. Replacing all rows drops the selection without a
  // signal from Qt: the box says so itself.
  connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this](const QItemSelection& selected, const QItemSelection& deselected) {
            // Qt also signals a removal of rows that changes no selection.
            if (!selected.isEmpty() || !deselected.isEmpty()) reportSelection();
          });
  connect(mModel, &QAbstractItemModel::modelAboutToBeReset, this, [this] { mSelectedBeforeReset = ListIndex() >= 0; });
  connect(mModel, &QAbstractItemModel::modelReset, this, [this] {
    if (!std::exchange(mSelectedBeforeReset, false)) return;
    reportSelection();
  });
}

MyDesktopListBox::~MyDesktopListBox() = default;

int MyDesktopListBox::ColumnCount() const { return mModel->columns; }

void MyDesktopListBox::setColumnCount(int count) {
  mModel->setColumns(count);
  if (mSortingColumn >= mModel->columns) mSortingColumn = -1;
  forgetOrder();
}

QString MyDesktopListBox::HeaderText() const { return mModel->headings.join(QLatin1Char('\t')); }

void MyDesktopListBox::setHeaderText(const QString& headings) {
  const QStringList parts = headings.split(QLatin1Char('\t'));
  for (int c = 0; c < mModel->columns; ++c) mModel->headings[c] = parts.value(c);
  Q_EMIT mModel->headerDataChanged(Qt::Horizontal, 0, mModel->columns - 1);
}

int MyDesktopListBox::RowCount() const { return int(mModel->rows.size()); }

void MyDesktopListBox::RemoveAllRows() {
  mModel->clear();
  forgetOrder();
}

void MyDesktopListBox::RemoveRow(int row) {
  if (row < 0 || row >= RowCount()) return;
  // Qt's list would make the next row current and selected, choosing a
  // material the user never chose.
  if (row == ListIndex()) {
    setListIndex(-1);
  } else if (currentIndex().row() == row) {
    selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
  }
  mModel->removeRowAt(row);
}

int MyDesktopListBox::AddRow(const QStringList& cells) {
  forgetOrder();
  return mModel->append(cells);
}

void MyDesktopListBox::AddRows(std::vector<NewRow> rows) {
  if (rows.empty()) return;
  forgetOrder();
  std::vector<Model::Row> added;
  added.reserve(rows.size());
  for (NewRow& row : rows) added.push_back({std::move(row.cells), std::move(row.numbers), row.tag});
  mModel->appendAll(std::move(added));
}

int MyDesktopListBox::AddRowInOrder(const QStringList& cells, const std::vector<std::optional<double>>& numbers) {
  const int column = mSortingColumn;
  if (column < 0) {
    forgetOrder();
    return mModel->append(cells, numbers);
  }
  Sort();  // sorts only rows not in order
  // Added last, then moved before the first row it goes before; the rows
  // before it stand in order, so a binary search finds that row.
  const int added = mModel->append(cells, numbers);
  const bool ascending = ColumnSortDirection(column) == Qt::AscendingOrder;
  int first = 0;
  int last = added;
  while (first < last) {
    const int middle = first + (last - first) / 2;
    const int order = compareRows(added, middle, column);
    if (ascending ? order < 0 : order > 0) {
      last = middle;
    } else {
      first = middle + 1;
    }
  }
  mModel->moveRow(added, first);
  mOrderColumn = column;
  mOrderDirection = ColumnSortDirection(column);
  return first;
}

QString MyDesktopListBox::CellText(int row, int column) const {
  if (!mModel->valid(row, column)) return {};
  return mModel->text(row, column);
}

QStringView MyDesktopListBox::CellView(int row, int column) const {
  if (!mModel->valid(row, column)) return {};
  return mModel->text(row, column);
}

void MyDesktopListBox::setCellText(int row, int column, const QString& text) {
  if (!mModel->valid(row, column)) return;
  Model::Row& r = mModel->rows[size_t(row)];
  r.texts[column] = text;
  r.numbers[size_t(column)].reset();
  forgetOrder();
  mModel->cellChanged(row, column);
}

std::optional<double> MyDesktopListBox::CellNumber(int row, int column) const {
  if (!mModel->valid(row, column)) return std::nullopt;
  return std::as_const(mModel->rows)[size_t(row)].numbers[size_t(column)];
}

void MyDesktopListBox::setCellNumber(int row, int column, double value) {
  if (!mModel->valid(row, column)) return;
  mModel->rows[size_t(row)].numbers[size_t(column)] = value;
  forgetOrder();
}

qint64 MyDesktopListBox::RowTag(int row) const {
  if (!mModel->valid(row, 0)) return -1;
  return mModel->rows[size_t(row)].tag;
}

void MyDesktopListBox::setRowTag(int row, qint64 tag) {
  if (!mModel->valid(row, 0)) return;
  mModel->rows[size_t(row)].tag = tag;
}

int MyDesktopListBox::RowWithTag(qint64 tag) const {
  if (tag < 0) return -1;
  for (size_t row = 0; row < mModel->rows.size(); ++row) {
    if (mModel->rows[row].tag == tag) return int(row);
  }
  return -1;
}

QString MyDesktopListBox::Text() const {
  QStringList lines;
  lines.reserve(qsizetype(mModel->rows.size()));
  for (const Model::Row& row : mModel->rows) lines.append(row.texts.join(QLatin1Char('\t')));
  return lines.join(QLatin1Char('\n'));
}

void MyDesktopListBox::setText(const QString& text) {
  QString all = text;
  all.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  all.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  if (all.endsWith(QLatin1Char('\n'))) all.chop(1);
  std::vector<Model::Row> rows;
  if (!all.isEmpty()) {
    for (const QString& line : all.split(QLatin1Char('\n'))) rows.push_back({line.split(QLatin1Char('\t')), {}, -1});
  }
  forgetOrder();
  mModel->replaceAll(std::move(rows));
}

Qt::Alignment MyDesktopListBox::ColumnAlignment(int column) const {
  return mModel->alignments.value(column, Qt::AlignLeft);
}

void MyDesktopListBox::setColumnAlignment(int column, Qt::Alignment alignment) {
  if (column < 0 || column >= mModel->columns) return;
  mModel->alignments[column] = alignment & Qt::AlignHorizontal_Mask;
  if (!mModel->rows.empty()) {
    Q_EMIT mModel->dataChanged(mModel->index(0, column), mModel->index(int(mModel->rows.size()) - 1, column));
  }
}

int MyDesktopListBox::ListIndex() const {
  const QModelIndexList rows = selectionModel()->selectedRows();
  return rows.isEmpty() ? -1 : rows.first().row();
}

void MyDesktopListBox::setListIndex(int row) {
  const quint64 reportsBefore = mSelectionReports;
  if (row < 0 || row >= RowCount()) {
    selectionModel()->clearSelection();
    selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
  } else {
    const QModelIndex at = mModel->index(row, 0);
    selectionModel()->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(at);
  }
  // The row selected already is chosen all the same.
  if (mSelectionReports == reportsBefore) reportSelection();
}

Qt::SortOrder MyDesktopListBox::ColumnSortDirection(int column) const {
  return mModel->directions.value(column, Qt::AscendingOrder);
}

void MyDesktopListBox::setColumnSortDirection(int column, Qt::SortOrder order) {
  if (column < 0 || column >= mModel->columns) return;
  mModel->directions[column] = order;
  if (column == mSortingColumn) mHeader->setSortIndicator(column, order);
}

int MyDesktopListBox::SortingColumn() const { return mSortingColumn; }

void MyDesktopListBox::setSortingColumn(int column) {
  mSortingColumn = (column >= 0 && column < mModel->columns) ? column : -1;
  mHeader->setSortIndicatorShown(mSortingColumn >= 0);
  if (mSortingColumn >= 0) mHeader->setSortIndicator(mSortingColumn, ColumnSortDirection(mSortingColumn));
}

int MyDesktopListBox::compareRows(int a, int b, int column) const {
  int result = 0;
  if (!mCompareRows || !mCompareRows(a, b, column, result)) {
    result = QString::compare(mModel->text(a, column), mModel->text(b, column), Qt::CaseInsensitive);
  }
  return result < 0 ? -1 : (result > 0 ? 1 : 0);
}

void MyDesktopListBox::forgetOrder() { mOrderColumn = -1; }

bool MyDesktopListBox::inOrderOn(ColumnComparison& compare, Qt::SortOrder order) const {
  const int n = RowCount();
  for (int row = 1; row < n; ++row) {
    const int r = compare(row - 1, row);
    if (order == Qt::AscendingOrder ? r > 0 : r < 0) return false;
  }
  return true;
}

bool MyDesktopListBox::IsInOrder() const {
  // No row, or one, stands in every order.
  if (RowCount() < 2) return true;
  return mSortingColumn >= 0 && mOrderColumn == mSortingColumn &&
         mOrderDirection == ColumnSortDirection(mSortingColumn);
}

void MyDesktopListBox::LearnOrder(int column, Qt::SortOrder order) {
  if (column < 0 || column >= mModel->columns) return;
  ColumnComparison compare(*this, column);
  if (!inOrderOn(compare, order)) return;
  mOrderColumn = column;
  mOrderDirection = order;
}

void MyDesktopListBox::Sort() {
  const int column = mSortingColumn;
  // Rows in that order already (sorted, then added to in order) would only
  // be compared again; rows not known to be in order are looked along once
  // before they are sorted (a stable sort leaves rows in order as they are).
  if (column < 0 || column >= mModel->columns || IsInOrder()) return;
  const Qt::SortOrder order = ColumnSortDirection(column);
  // One comparison for the look and the sort: each text is folded once.
  ColumnComparison compare(*this, column);
  if (!inOrderOn(compare, order)) {
    compare.foldAllAtOnce();
    mModel->sortRows(order, compare);
  }
  mOrderColumn = column;
  mOrderDirection = order;
}

void MyDesktopListBox::drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QTreeView::drawRow(painter, option, index);
  if (!mGridHorizontal && !mGridVertical) return;
  // Drawn after the row, so the lines also cross the selection and the
  // focus frame: each cell gets its bottom and right edge.
  painter->save();
  painter->setPen(GridLineColour(Appearance::IsDarkMode()));
  const QRect row = option.rect;
  if (mGridHorizontal) painter->drawLine(row.left(), row.bottom(), row.right(), row.bottom());
  if (mGridVertical) {
    for (int column = 0; column < mHeader->count(); ++column) {
      if (mHeader->isSectionHidden(column)) continue;
      const int right = mHeader->sectionViewportPosition(column) + mHeader->sectionSize(column) - 1;
      painter->drawLine(right, row.top(), right, row.bottom());
    }
  }
  painter->restore();
}

void MyDesktopListBox::SetUpMaterialColumns(const QString& headings, const QList<int>& widths) {
  setColumnCount(static_cast<int>(widths.size()));
  setHeaderText(headings);
  setHeaderHidden(false);
  for (int c = 0; c < widths.size(); ++c) setColumnWidth(c, widths[c]);
  header()->setSectionResizeMode(QHeaderView::Interactive);
  header()->setSectionsMovable(false);
  header()->setStretchLastSection(false);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setDragEnabled(false);
  setDragDropMode(QAbstractItemView::NoDragDrop);
  setSortingColumn(-1);
  setGridLines(true, true);
  setFocusPolicy(Qt::StrongFocus);
}

void MyDesktopListBox::setGridLines(bool horizontal, bool vertical) {
  mGridHorizontal = horizontal;
  mGridVertical = vertical;
  viewport()->update();
}

void MyDesktopListBox::setCompareRowsHandler(CompareRowsFunction handler) {
  mCompareRows = std::move(handler);
  forgetOrder();
}

bool MyDesktopListBox::Event_PaintHeaderBackground(QPainter& g, const QRect& area, int) {
  g.fillRect(area, HeaderBackground(Appearance::IsDarkMode()));
  return true;
}

bool MyDesktopListBox::Event_PaintCellText(QFont& font, int, int) {
  font.setBold(false);
  return false;
}

void MyDesktopListBox::reportSelection() {
  ++mSelectionReports;
  Q_EMIT SelectionChanged(ListIndex());
}

void MyDesktopListBox::mousePressEvent(QMouseEvent* event) {
  const quint64 reportsBefore = mSelectionReports;
  QTreeView::mousePressEvent(event);
  // A click on the selected row changes no selection, yet it chooses that
  // row: the window loads it again.
  if (mSelectionReports != reportsBefore || event->button() != Qt::LeftButton) return;
  const QModelIndex at = indexAt(event->position().toPoint());
  if (at.isValid() && at.row() == ListIndex()) reportSelection();
}

void MyDesktopListBox::headerClicked(int section) {
  if (section < 0 || section >= mModel->columns) return;
  if (section == mSortingColumn) {
    setColumnSortDirection(
        section, ColumnSortDirection(section) == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder);
  }
  setSortingColumn(section);
  Sort();
}
