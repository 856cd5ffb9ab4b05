#include "common/MaterialSelection.h"

#include <QObject>

#include "widgets/MyDesktopListBox.h"

MaterialSelection::~MaterialSelection() {
  // The box outlives the window part that holds this object.
  QObject::disconnect(mConnection);
}

void MaterialSelection::Attach(MyDesktopListBox* box, std::function<void(int row)> loadRow) {
  QObject::disconnect(mConnection);
  mBox = box;
  mLoadRow = std::move(loadRow);
  if (!mBox) return;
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
  return row < 0 ? -1 : mBox->RowTag(row);
}

int MaterialSelection::RowAtPlace(qint64 place) const { return mBox ? mBox->RowWithTag(place) : -1; }

void MaterialSelection::SelectPlace(qint64 place) { Select(RowAtPlace(place)); }

QString MaterialSelection::SelectedCell(int column) const {
  const int row = Row();
  return row < 0 ? QString() : mBox->CellText(row, column);
}

int MaterialSelection::RowOfMaterial(const QString& name, const QString& code) const {
  if (!mBox) return -1;
  // The first in file order, whatever order the list shows.
  int found = -1;
  for (int row = 0; row < mBox->RowCount(); ++row) {
    if (mBox->CellText(row, 0) != name || mBox->CellText(row, 1) != code) continue;
    if (found < 0 || mBox->RowTag(row) < mBox->RowTag(found)) found = row;
  }
  return found;
}

int MaterialSelection::RowOfStored(qint64 place, const QString& name, const QString& code) const {
  const int atPlace = RowAtPlace(place);
  if (name.isEmpty()) return atPlace;
  if (atPlace >= 0 && mBox->CellText(atPlace, 0) == name && mBox->CellText(atPlace, 1) == code) return atPlace;
  return RowOfMaterial(name, code);
}
