#pragma once

#include <QFont>

#include <QColor>
#include <QList>
#include <QPalette>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "common/MaterialSelection.h"
#include "core/MaterialListStore.h"
#include "core/MyMessageBox.h"
#include "core/RWfiles.h"
#include "platform/TextCatalogue.h"
#include "widgets/FormColours.h"

class MySettings;
class ShowHelp;
class MyDesktopListBox;
class QTextEdit;
class QWidget;

// What every window of the program shares: the services a window holds, the
// values common to all windows (language, the editor's "changes applied"
// flag), the window services (centring, font size, dark mode, document font,
// help folder), the shared captions and the handling of the material list.
//
// This is a mixin, not a QWidget: Qt gives a main window and a dialog
// different base classes (QMainWindow, QDialog), and a class may derive from
// QObject only once, so one widget base for all windows is impossible. Every
// window derives from its Qt class and from this class, and tells this class
// which widget it is through asWidget():
//   class OrvalinMain : public QMainWindow, public MyBaseWindow {
//     QWidget* asWidget() override { return this; }
//   };
class MyBaseWindow {
 public:
  // The one font unit of every window: a designed font size is in layout
  // pixels, one point of the size being one pixel of the form's grid. The
  // forms (SetFontSize) and the text areas of the document and quick-help
  // windows (SetFontNameAndSize) all size their fonts through this.
  static void SetDesignFontSize(QFont& font, int size);
  static int DesignFontSize(const QFont& font);

  MyBaseWindow();
  virtual ~MyBaseWindow();
  MyBaseWindow(const MyBaseWindow&) = delete;
  MyBaseWindow& operator=(const MyBaseWindow&) = delete;

  // The window that derives from this class.
  virtual QWidget* asWidget() = 0;

  // Current user-interface language code ("en", "nl", "de", "fr", "es",
  // another system code, or "" for the system language); one for all windows.
  static QString Language;

  // A switch of language: the window that made it (the main window) has
  // relabelled itself; every other open window puts its texts into the
  // current language now, through LanguageChanged.
  static void RelabelOtherWindows(const MyBaseWindow* chooser);

  // Puts this window's texts into the current language; a window whose
  // texts are all set when it opens does nothing.
  virtual void LanguageChanged() {}

  // This window's file access (named files live in RWfiles::sFilePath); set
  // when the window is constructed.
  std::shared_ptr<::RWfiles> RWfiles;

  // Puts the values shared by all windows back to their start state
  // (Language "", no editor changes applied, no Qt catalogue installed), so
  // a test starts as the program does.
  static void resetSharedStateForTesting();

  // Whether the desktop shows dark mode right now. Qt 6.4 has no colour
  // scheme query, so the answer comes from the application palette: a dark
  // window colour means dark mode. Tests replace the query (an empty
  // function puts the palette test back).
  static bool IsDarkMode();
  static void setDarkModeQueryForTesting(std::function<bool()> query);

  // Window background as designed, and in dark mode.
  static QColor DesignedBackground() { return FormColours::kWindowBackground; }

  // One colour of a widget's palette, in every state (active, inactive,
  // disabled).
  static void SetColour(QWidget* w, QPalette::ColorRole role, const QColor& colour);
  // The background and text colours of a field or text area, in one palette
  // change (each change is passed on to the widget and its parts). Colours of
  // the widget, not of its characters: a saved document keeps its own.
  static void SetTextColours(QWidget* w, const QColor& background, const QColor& text);
  static QColor DarkBackground() { return FormColours::kDarkWindowBackground; }

  // Name of the material list file in the settings folder.
  static QString MatListFileName() { return MaterialListStore::FileName(); }

  // Shared captions.
  static QString kGrpMat(const QString& lang) {
    return TextCatalogue::text(ORVALIN_TEXT("MyBaseWindow", "Material properties", "kGrpMat"), lang);
  }
  static QString kYoungsMod(const QString& lang) {
    return TextCatalogue::text(ORVALIN_TEXT("MyBaseWindow", "Young's Modulus", "kYoungsMod"), lang);
  }
  static QString kName(const QString& lang) {
    return TextCatalogue::text(ORVALIN_TEXT("MyBaseWindow", "Name", "kName"), lang);
  }
  static QString kCode(const QString& lang) {
    return TextCatalogue::text(ORVALIN_TEXT("MyBaseWindow", "Code", "kCode"), lang);
  }
  static QString kMaxStress(const QString& lang) {
    return TextCatalogue::text(ORVALIN_TEXT("MyBaseWindow", "Max. Stress", "kMaxStress"), lang);
  }
  static QString kClose(const QString& lang) {
    return TextCatalogue::text(ORVALIN_TEXT("MyBaseWindow", "Close", "kClose"), lang);
  }
  static QString kYoungs(const QString& lang) {
    return TextCatalogue::text(ORVALIN_TEXT("MyBaseWindow", "Young's M.", "kYoungs"), lang);
  }
  static QString kYield(const QString& lang) {
    return TextCatalogue::text(ORVALIN_TEXT("MyBaseWindow", "Yield S.", "kYield"), lang);
  }
  // The names of the languages, the same in every language, and each with
  // the same access key in every language's menu.
  static QString kGerman(const QString& lang) {
    return TextCatalogue::text(ORVALIN_TEXT("MyBaseWindow", "&Deutsch", "kGerman"), lang);
  }
  static QString kFrench(const QString& lang) {
    return TextCatalogue::text(ORVALIN_TEXT("MyBaseWindow", "&Français", "kFrench"), lang);
  }
  static QString kEnglish(const QString& lang) {
    return TextCatalogue::text(ORVALIN_TEXT("MyBaseWindow", "&English", "kEnglish"), lang);
  }
  static QString kDutch(const QString& lang) {
    return TextCatalogue::text(ORVALIN_TEXT("MyBaseWindow", "&Nederlands", "kDutch"), lang);
  }
  // Captions that name a menu item in other windows too: the plain reading
  // is the text as shown there, the ...MenuText one the item's own text with
  // the "&" of its access key.
  static QString kImperialUnits(const QString& lang) {
    return TextCatalogue::withoutAccessKey(kImperialUnitsMenuText(lang));
  }
  static QString kImperialUnitsMenuText(const QString& lang) {
    return TextCatalogue::text(ORVALIN_TEXT("MyBaseWindow", "&Imperial Units", "kImperialUnits"), lang);
  }
  static QString kFileQuit(const QString& lang) {
    return TextCatalogue::text(ORVALIN_TEXT("MyBaseWindow", "&Exit", "kFileQuit"), lang);
  }
  static QString kEdit(const QString& lang) {
    return TextCatalogue::text(ORVALIN_TEXT("MyBaseWindow", "Edit", "kEdit"), lang);
  }
  static QString kSaveConfigAtExit(const QString& lang) {
    return TextCatalogue::withoutAccessKey(kSaveConfigAtExitMenuText(lang));
  }
  static QString kSaveConfigAtExitMenuText(const QString& lang) {
    return TextCatalogue::text(ORVALIN_TEXT("MyBaseWindow", "Save Configuration at E&xit", "kSaveConfigAtExit"), lang);
  }
  static QString kSIUnits(const QString& lang) { return TextCatalogue::withoutAccessKey(kSIUnitsMenuText(lang)); }
  static QString kSIUnitsMenuText(const QString& lang) {
    return TextCatalogue::text(ORVALIN_TEXT("MyBaseWindow", "&SI Units", "kSIUnits"), lang);
  }
  static QString kCancel(const QString& lang) {
    return TextCatalogue::text(ORVALIN_TEXT("MyBaseWindow", "Cancel", "kCancel"), lang);
  }
  static QString kMaterial(const QString& lang) {
    return TextCatalogue::text(ORVALIN_TEXT("MyBaseWindow", "Material", "kMaterial"), lang);
  }
  static QString kGrpDims(const QString& lang) {
    return TextCatalogue::text(ORVALIN_TEXT("MyBaseWindow", "Input", "kGrpDims"), lang);
  }
  static QString kNothingSaved(const QString& lang) {
    return TextCatalogue::text(ORVALIN_TEXT("MyBaseWindow", "Nothing saved.", "kNothingSaved"), lang);
  }
  static QString kQuickHelp(const QString& lang) { return TextCatalogue::withoutAccessKey(kQuickHelpMenuText(lang)); }
  static QString kQuickHelpMenuText(const QString& lang) {
    return TextCatalogue::text(ORVALIN_TEXT("MyBaseWindow", "&Quick Help", "kQuickHelp"), lang);
  }
  static QString kResults(const QString& lang) {
    return TextCatalogue::text(ORVALIN_TEXT("MyBaseWindow", "Results", "kResults"), lang);
  }

  // Message shown once for material list lines that cannot be shown.
  static QString kMatLinesSkipped(const QString& lang) {
    return TextCatalogue::text(
        ORVALIN_TEXT("MyBaseWindow",
                     "These lines of the material list cannot be read (fewer than four fields, a value that is no "
                     "usable number, or a character that is not text) and are not shown; the file is left as it is:",
                     "kMatLinesSkipped"),
        lang);
  }

 protected:
  // This window shows metric (SI) values when true, imperial when false.
  bool isMetric = false;

  // The editor applied changes to the material list file; never cleared.
  static bool ChangesAreMade;

  // The settings singleton held by this window (not owned); set when the
  // window is constructed.
  MySettings* AllPrefs = nullptr;

  // This window's message box; set when the window is constructed.
  std::shared_ptr<MyMessageBox> MsgBox;

  // This window's fill of the material list (load, clean-up, completion,
  // write-back); the two names below are its lines and its write-back flag.
  MaterialListStore mMatStore;

  // The material list split into lines at this window's last fill; index 0
  // is the header line.
  QStringList& Material = mMatStore.Lines;

  // Set while one fill has cleaned or completed the list; cleared when the
  // fill starts and after the list was written back.
  bool& MatlistIsUpdated = mMatStore.Updated;

  // The material list this window shows and which of its materials is
  // selected (the window attaches its list box).
  MaterialSelection mMaterials;

  // The whole material list text this window shows; "" = not loaded. Each
  // window holds its own, with its selection.
  QString& MatData = mMaterials.Text;

  // The full-help launcher (only the main window has one; not owned here).
  ShowHelp* ShowHlp = nullptr;

  // Built-in material lists.
  QString DefaultMatList() const;
  QString DefaultMatListNL() const;

  // "<program folder>/Help/".
  QString AppHelpFolder() const;

  // First of Calibri, Arial and Tahoma that is installed, else "System".
  QString RtfFont() const;

  // Right-aligns the given columns of the box.
  virtual void RightAlignMatListbox(MyDesktopListBox* box, const QList<int>& columns);

  // Rebuilds the box's rows from MatData: 6 columns when the box has six,
  // otherwise 4 in this window's unit system. Cleans and completes the list
  // first and writes the file back when that changed it. A box sorted by a
  // heading keeps that order.
  virtual void FillMatlist(MyDesktopListBox* box);

  // Places child centred over parent, moved as little as needed to lie
  // within the available area of the screen it lands on; a resizable child
  // larger than that area shrinks to fit, down to its minimum size.
  virtual void CenterWindowToParent(QWidget* parent, QWidget* child);

  // Sorts the box ascending on column 0.
  virtual void SortListBox(MyDesktopListBox* box);
  // Makes column 0, ascending, the box's order (without sorting): the order
  // SortListBox sorts in.
  static void SetNameOrder(MyDesktopListBox* box);

  // Row comparison for the box's sort: numeric on columns 2 to 5 (result is
  // -1, 0 or 1, returns true); false on every other column (the box then
  // compares the texts).
  virtual bool SortListBox(MyDesktopListBox* box, int row1, int row2, int column, int& result);

  // The material list text, loaded first when MatData is empty.
  virtual QString GetMaterials();

  virtual void Fill4ColumnMatlist(MyDesktopListBox* box);
  virtual void Fill6ColumnMatlist(MyDesktopListBox* box);

  // A stored number ("." decimal) as text of the current locale, pattern
  // "0.#######", never grouped.
  virtual QString USnum2LocaleNumString(const QString& text);

  // Sets font size `size` on every label, push button, list box, line edit,
  // group box, check box, radio button and combo box of the window. Text
  // areas, pictures and tool buttons (the bevel buttons) keep their own fonts.
  virtual void SetFontSize(int size);

  // Gives window the dark background when the desktop shows dark mode, and
  // its texts a colour that reads on it: the desktop's text colour, or white
  // where that would not read. The labels, black for the light background,
  // take it too; a label on a plate of its own is given its colours after.
  virtual void SetDarkMode(QWidget* window);

  // RtfFont at 12 points for a document text area.
  virtual void SetFontNameAndSize(QTextEdit* area);

  // Connects the box's row comparison to SortListBox of this window.
  void ConnectSortListBox(MyDesktopListBox* box);

 private:
  void LoadMaterialsFromDisk();
  void AddImperialProperties(MyDesktopListBox* box);
  void SaveMatListIfUpdated();
  // Tells the user the file's numbers of the lines this fill skipped, unless
  // every one of them was told before in this run.
  void ReportSkippedLines();
};
