#pragma once

#include <QMetaObject>
#include <QString>
#include <QtGlobal>
#include <functional>

class MyDesktopListBox;

// The material list one window shows, and which of its materials is
// selected: the window and every operation of it ask and change the selection
// here, and nowhere else.
//
// The list box's own selection is the one record of the selected row. It
// follows its material when the rows are sorted, added or removed, so no
// operation meets a stale copy; and every way a row is chosen (a click, also
// on the row selected already, the keys, the program) loads it through the
// one handler the window attaches.
class MaterialSelection {
 public:
  MaterialSelection() = default;
  ~MaterialSelection();
  MaterialSelection(const MaterialSelection&) = delete;
  MaterialSelection& operator=(const MaterialSelection&) = delete;

  // The list text the window's list shows ("" until it is loaded): the
  // file's text, or a built-in list. Each window holds its own.
  QString Text;

  // The list box that shows the list, and what puts a chosen row into the
  // window's fields; a deselection loads nothing.
  void Attach(MyDesktopListBox* box, std::function<void(int row)> loadRow);

  // The selected row, -1 for none.
  int Row() const;
  // Selects `row` (-1, or a row the list does not have: none) and loads it,
  // also when it was selected already.
  void Select(int row);

  // A material's place among the data lines of the list text (0 for the
  // first material), which no sorting changes: what the settings and hinge
  // files store. -1 for none.
  qint64 Place() const;
  int RowAtPlace(qint64 place) const;
  void SelectPlace(qint64 place);

  // The selected material's name and code ("" for none), stored beside its
  // place: the place alone names another material once the list is written
  // in another order.
  QString Name() const { return SelectedCell(0); }
  QString Code() const { return SelectedCell(1); }
  // The row of the material in file order with that name and code that has
  // `twinsBefore` others of that name and code before it in the file; the
  // first of them when the list holds fewer, -1 when it holds none.
  int RowOfMaterial(const QString& name, const QString& code, int twinsBefore = 0) const;
  // How many materials of the same name and code as `row` stand before it
  // in the file (0 for none, or no row).
  int TwinsBefore(int row) const;
  // The row of a material a settings or hinge document stores, for both
  // alike: the row at its place when that row has its name and code (of
  // twins, the one that was chosen); else the first with its name and code;
  // none when the list no longer holds such a material, so that no other
  // one is shown beside the document's values or named in the report. A
  // document that names none (an empty name: no material, or a file of an
  // older version) is taken by its place.
  int RowOfStored(qint64 place, const QString& name, const QString& code) const;

 private:
  QString SelectedCell(int column) const;

  MyDesktopListBox* mBox = nullptr;
  std::function<void(int)> mLoadRow;
  QMetaObject::Connection mConnection;
};
