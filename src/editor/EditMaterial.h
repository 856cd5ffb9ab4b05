#pragma once

#include <QDialog>
#include <QList>
#include <QRect>
#include <QSet>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

#include "common/MyBaseWindow.h"
#include "platform/TextCatalogue.h"

class MaterialTextField;
class MyDesktopListBox;
class NumTextField;
class QGroupBox;
class QLabel;
class QPushButton;
class QResizeEvent;
class QShowEvent;

// The material editor: a modal window in which the user edits the material
// list (add, change, remove, the built-in list, an empty list) and applies
// the result to "MatList.csv".
//
// Every opening is a new window object with its own message box, file
// access and list text (read from the file at the opening). All edits live in
// the editor's own list until Apply writes the file; nothing reaches the main
// window before that. Whether the last opening applied changes is the shared
// ChangesAreMade, cleared at each opening.
class EditMaterial : public QDialog, public MyBaseWindow {
  Q_OBJECT

 public:
  ~EditMaterial() override;

  // The single instance; a new window when none is open.
  static EditMaterial* instance();

  // Shows the editor modally and returns when it has closed; the window is
  // then deleted. Returns whether it applied changes.
  static bool Run(EditMaterial* editor);

  // Lets tests run the editor without a modal loop: while a driver is set,
  // Run() shows the editor non-modally, hands it to the driver and, when
  // the driver left it open, closes it as the close box does. An empty
  // function puts the modal loop back.
  using Driver = std::function<void(EditMaterial&)>;
  static void setDriverForTesting(Driver driver);

  QWidget* asWidget() override { return this; }

  // A material of the list file that the caller follows through this
  // opening's edits by what it is, not by where it stands: Change, Add,
  // Remove and sorting move rows, and rows alike in name and code cannot be
  // told apart by a count. Given by its place among the file's data lines
  // (the RowTag of a list filled from that file) with its name and code,
  // which must match the row the editor reads at that place.
  struct FollowedMaterial {
    enum class Fate {
      Unknown,  // not found at the opening, or the whole list was replaced or emptied
      Kept,     // the same row, perhaps at another place
      Changed,  // the row the user changed it into
      Removed,
    };
    qint64 place = -1;
    QString name;
    QString code;
    // Set by an Apply: for Kept and Changed, place, name and code are
    // those of its line in the written file; for Removed, place is -1.
    Fate fate = Fate::Unknown;
  };
  // Follows `material` (which must outlive the editor's Apply); call it
  // before the editor opens.
  void Follow(FollowedMaterial* material);

  // The characters that names and codes never hold: the file has no quoting.
  static QString ForbiddenKeys();

  // Designed and minimum size.
  static constexpr int kWidth = 766;
  static constexpr int kHeight = 376;
  static constexpr int kMinWidth = 740;
  static constexpr int kMinHeight = 370;

  // ---- Controls, in creation order ----
  QGroupBox* grpMaterial = nullptr;
  MyDesktopListBox* lstMat = nullptr;
  QPushButton* cmdCancel = nullptr;
  QLabel* lblName = nullptr;
  QLabel* lblCode = nullptr;
  MaterialTextField* txtName = nullptr;
  MaterialTextField* txtCode = nullptr;
  QGroupBox* grpSIunits = nullptr;
  std::array<QLabel*, 2> lblEmod{};  // 0: metric group, 1: imperial group
  NumTextField* txtEmod = nullptr;
  QLabel* lblGpa = nullptr;
  std::array<QLabel*, 2> lblMaxS{};
  NumTextField* txtMaxS = nullptr;
  QLabel* lblMpa = nullptr;
  QGroupBox* grpImp = nullptr;
  QLabel* lblPsi = nullptr;
  NumTextField* txtMaxSImp = nullptr;
  QLabel* lblKsi = nullptr;
  NumTextField* txtEmodImp = nullptr;
  QPushButton* cmdAdd = nullptr;
  QPushButton* cmdChange = nullptr;
  QPushButton* cmdRemove = nullptr;
  QPushButton* cmdApply = nullptr;
  QPushButton* cmdDefaultList = nullptr;
  QPushButton* cmdTip = nullptr;
  QPushButton* cmdClearList = nullptr;

  // Whether this window's Apply wrote the list file.
  bool changesApplied() const { return mApplied; }
  bool metric() const { return isMetric; }

  // ---- Localised constants ("EditMaterial.k...") ----
  static QString kEditMatList(const QString& lang);
  static QString kAdd(const QString& lang);
  static QString kChange(const QString& lang);
  static QString kRemove(const QString& lang);
  static QString kApply(const QString& lang);
  static QString kWindowTitle(const QString& lang);
  static QString kTooltipApply(const QString& lang);
  static QString kMatAddedToListbox(const QString& lang);
  static QString kLineExists(const QString& lang);
  static QString kNotEnoughInput(const QString& lang);
  static QString kChangesWereApplied(const QString& lang);
  static QString kTip(const QString& lang);
  static QString kTiptextSI(const QString& lang);
  static QString kTiptextImp(const QString& lang);
  static QString kNoChangesMade(const QString& lang);
  static QString kClearWholeList(const QString& lang);
  static QString kLoadDefaultList(const QString& lang);
  static QString kDefaultListTooltip(const QString& lang);
  static QString kAddTooltip(const QString& lang);
  static QString kChangeTooltip(const QString& lang);
  static QString kRemoveTooltip(const QString& lang);
  static QString kClearListTooltip(const QString& lang);
  static QString kEmptyTheList(const QString& lang);
  static QString kDefaultList(const QString& lang);
  static QString kNothingSelected(const QString& lang);
  static QString kApplyAllChanges(const QString& lang);
  static QString kFirstMaterialLine(const QString& lang);
  static QString kChangesWereMade(const QString& lang);
  static QString kMatRemoved(const QString& lang);
  // Change pressed with no row selected.
  static QString kNothingSelectedToChange(const QString& lang);
  // Add or Change with a value that is not a number of 0 or more.
  static QString kNumbersRequired(const QString& lang);

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

  void Event_Opening();
  void lstMat_SelectionChanged();
  bool lstMat_RowComparison(int row1, int row2, int column, int& result);
  void cmdCancel_Pressed();
  void txtEmod_TextChanged();
  void txtMaxS_TextChanged();
  void txtMaxSImp_TextChanged();
  void txtEmodImp_TextChanged();
  void cmdAdd_Pressed();
  void cmdChange_Pressed();
  void cmdRemove_Pressed();
  void cmdApply_Pressed();
  void cmdDefaultList_Pressed();
  void cmdTip_Pressed();
  void cmdClearList_Pressed();

 private:
  EditMaterial();

  // Construction.
  void Layout();
  void CreateControls();
  void SetTabOrder();
  void BindEvents();
  // Remembers a control's designed place (window coordinates) and the
  // window edges it keeps its distance to.
  enum Anchor { kLeft = 1, kTop = 2, kRight = 4, kBottom = 8 };
  void place(QWidget* w, int left, int top, int width, int height, int anchors);
  void ApplyAnchors();

  // Opening.
  void Initialize();
  void InitializeClasses();
  void SetLanguage();
  void SetLanguageButtons(const QString& code);
  void SetLanguageLabels(const QString& code);

  // Operations.
  void ProcessInput(bool change);
  bool MakeNewMaterialLine(bool change);
  bool AllinputFieldsAreFilled() const;
  bool NumbersAreValid() const;
  QStringList CreateNewMatLine();
  bool DoubleEntryFound(bool change);
  bool HasDoubleEntry(const QString& line) const;
  QString CurrentMaterialLine(int row) const;
  void NotifySuccess(bool change);
  void ResetFields();
  void ApplyAllChanges();
  void CreateMaterialListToBeSaved();
  // Fills the list from a list text, which becomes the editor's.
  void FillFromText(const QString& text);
  // Notes whether the filled list stands in name order.
  void LearnNameOrder();
  // Writes `value` (converted) into a field of the other unit system.
  void Convert(NumTextField* from, NumTextField* to, bool toImperial, bool modulus);

  struct Placement {
    QWidget* widget;
    QRect designed;  // window coordinates
    int anchors;
  };
  QList<Placement> mPlacements;

  // Finds the followed materials among the rows just filled.
  void FindFollowed();
  // Tells the followed materials where the written file holds them.
  void ReportFollowed();

  // Followed materials, and the places (row tags) of the rows a Change has
  // replaced: the changed row carries the place of the row it replaced.
  QList<FollowedMaterial*> mFollowed;
  QSet<qint64> mChangedPlaces;
  // Default List or Clear List replaced every row: the places the rows
  // carry are no longer the file's.
  bool mListReplaced = false;

  // Lines of the list that the opening could not read and did not show:
  // Apply keeps them, with the bytes they had, after the materials.
  QList<MaterialListStore::KeptLine> mUnreadableLines;

  qint64 iSelectedRow = 0;
  QString MaterialList;
  // MaterialList as the bytes Apply writes, where a kept line has bytes of
  // its own; "" when MaterialList is written as it stands.
  QByteArray mMaterialListBytes;
  QStringList sNewMatLine;
  bool mOpened = false;
  bool mApplied = false;
};
