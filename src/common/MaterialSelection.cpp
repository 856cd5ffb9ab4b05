/*
 * Ties one list box to the window's row loader. Attach connects the box's selection signal to the
 * loader, and the other methods read or set the box's selection and map rows to places (each row's
 * RowTag) and to the name and code stored beside them.
 */
#include "common/MaterialSelection.h"

#include <QObject>
#include <algorithm>
#include <vector>

#include "widgets/MyDesktopListBox.h"

MaterialSelection::~MaterialSelection() {
  // The box outlives the window part that holds this object.
  QObject::disconnect(mConnection);
}

void MaterialSelection::Attach(MyDesktopListBox* box, std::function<void(int row)> loadRow) {
  // The connection to an earlier box is dropped first, so only one box loads rows.
  QObject::disconnect(mConnection);
  mBox = box;
  mLoadRow = std::move(loadRow);
  if (!mBox) return;
  // With the box as its context, the connection also ends when the box is destroyed.
  mConnection = QObject::connect(mBox, &MyDesktopListBox::SelectionChanged, mBox, [this](int row) {
    if (row >= 0 && mLoadRow) mLoadRow(row);
  });
}

int MaterialSelection::Row() const { return mBox ? mBox->ListIndex() : -1; }

void MaterialSelection::Select(int row) {
  if (mBox) mBox->setListIndex(row);
}

qint64 MaterialSelection::Place() const {
  const int row = Row();
  // Row() is -1 when no box is attached, so mBox is only used when it is set.
  return row < 0 ? -1 : mBox->RowTag(row);
}

int MaterialSelection::RowAtPlace(qint64 place) const { return mBox ? mBox->RowWithTag(place) : -1; }

void MaterialSelection::SelectPlace(qint64 place) { Select(RowAtPlace(place)); }

QString MaterialSelection::SelectedCell(int column) const {
  const int row = Row();
  return row < 0 ? QString() : mBox->CellText(row, column);
}

namespace {

// The rows of `box` with that name and code, in file order.
std::vector<int> rowsOfMaterial(const MyDesktopListBox& box, const QString& name, const QString& code) {
  std::vector<int> rows;
  for (int row = 0; row < box.RowCount(); ++row) {
    if (box.CellText(row, 0) == name && box.CellText(row, 1) == code) rows.push_back(row);
  }
  // File order, whatever order the list shows.
  std::sort(rows.begin(), rows.end(), [&](int a, int b) { return box.RowTag(a) < box.RowTag(b); });
  return rows;
}

}  // namespace

int MaterialSelection::RowOfMaterial(const QString& name, const QString& code, int twinsBefore) const {
  if (!mBox) return -1;
  const std::vector<int> rows = rowsOfMaterial(*mBox, name, code);
  if (rows.empty()) return -1;
  // For twin rows tagged 2, 5 and 9, twinsBefore 1 gives the row tagged 5, and twinsBefore 3 or -1
  // falls back to the row tagged 2.
  return twinsBefore >= 0 && std::size_t(twinsBefore) < rows.size() ? rows[std::size_t(twinsBefore)] : rows.front();
}

int MaterialSelection::TwinsBefore(int row) const {
  if (!mBox || row < 0 || row >= mBox->RowCount()) return 0;
  const std::vector<int> rows = rowsOfMaterial(*mBox, mBox->CellText(row, 0), mBox->CellText(row, 1));
  // The row's position among its twins in file order; the row is always found, since its own name
  // and code match.
  return int(std::find(rows.begin(), rows.end(), row) - rows.begin());
}

int MaterialSelection::RowOfStored(qint64 place, const QString& name, const QString& code) const {
  const int atPlace = RowAtPlace(place);
  if (name.isEmpty()) return atPlace;
  // atPlace >= 0 needs an attached box, so mBox is set here.
  if (atPlace >= 0 && mBox->CellText(atPlace, 0) == name && mBox->CellText(atPlace, 1) == code) return atPlace;
  return RowOfMaterial(name, code);
}
