#pragma once

#include <QDialog>
#include <QList>
#include <QPixmap>
#include <QString>
#include <functional>

#include "common/MyBaseWindow.h"
#include "platform/TextCatalogue.h"

class PictureCanvas;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QShowEvent;

// A column of radio buttons, one per line of one caption text; exactly one
// is selected once any is.
class RadioGroup : public QWidget {
  Q_OBJECT
 public:
  explicit RadioGroup(QWidget* parent = nullptr);

  // Replaces the items by one per line of captions (lines end with CR, LF or
  // CR LF). The selection is cleared.
  void setItems(const QString& captions);
  int count() const { return static_cast<int>(mButtons.size()); }
  QRadioButton* item(int index) const;

  // Index of the selected item, -1 when none is.
  int SelectedIndex() const;
  // Selects that item; an index outside the items clears the selection.
  void setSelectedIndex(int index);

 private:
  QButtonGroup* mGroup;
  QList<QRadioButton*> mButtons;
};

// The dialog shown once, at the first start, before the main window: it
// proposes the user-interface language (from the system locale), SI units
// and saving the configuration at exit. However it closes (OK, close box,
// Escape) it stores the choices in the settings, sets the matching Settings
// menu check marks and writes the settings file.
class FirstTimeWindow : public QDialog, public MyBaseWindow {
  Q_OBJECT

 public:
  ~FirstTimeWindow() override;

  // The single instance, created with all its controls when none exists.
  static FirstTimeWindow* instance();

  // Shows the dialog modally without a parent window and returns when it has
  // closed; the instance is then deleted. Returns whether the settings file
  // was written.
  static bool Run();

  // Lets tests run the dialog without a modal loop: while a driver is set,
  // Run() shows the dialog non-modally, hands it to the driver and, when the
  // driver left it open, closes it as the close box does. An empty function
  // puts the modal loop back.
  using Driver = std::function<void(FirstTimeWindow&)>;
  static void setDriverForTesting(Driver driver);

  QWidget* asWidget() override { return this; }

  // The controls.
  QGroupBox* grpPreferences() const { return mGrpPreferences; }
  QCheckBox* chkSaveSettingsAtExit() const { return mChkSaveSettingsAtExit; }
  RadioGroup* optUnits() const { return mOptUnits; }
  QComboBox* popLanguage() const { return mPopLanguage; }
  PictureCanvas* cnvLang() const { return mCnvLang; }
  QLabel* lblInstruction() const { return mLblInstruction; }
  QPushButton* cmdOKClose() const { return mCmdOKClose; }

  // Shows the code's flag, selects its popup row and sets every text in it.
  void SetLanguage(const QString& code);
  // Selects the first popup row with that text.
  void SetLanguagePopupMenu(const QString& rowText);
  void SetLanguageText(const QString& code);
  // Relabels the two unit items, keeping the selected one.
  void SetLanguageOptUnits(const QString& code);

  // Whether the last closing wrote the settings file.
  bool settingsWritten() const { return mSettingsWritten; }

  // The fixed tables between language codes, popup rows and flags: "nl",
  // "de", "fr" and "es" have their own row and flag; every other code shows
  // "English" with the US flag, and every other row text means "en".
  static QString RowTextForLanguage(const QString& code);
  static QString LanguageForRowText(const QString& rowText);
  static QPixmap FlagForLanguage(const QString& code);

  static QString kFirstTimeSettings(const QString& lang) {
    return TextCatalogue::text(ORVALIN_TEXT("FirstTimeWindow", "First Time Settings", "kFirstTimeSettings"), lang);
  }
  static QString kProposedSettings(const QString& lang) {
    return TextCatalogue::text(ORVALIN_TEXT("FirstTimeWindow", "Proposed Settings", "kProposedSettings"), lang);
  }
  static QString kInstruction(const QString& lang) {
    return TextCatalogue::text(
        ORVALIN_TEXT("FirstTimeWindow",
                     "Please check the proposed settings below.\rThey can be changed at any time using the main menu.",
                     "kInstruction"),
        lang);
  }

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Every way of closing (OK, close box, Escape) ends here.
  void done(int result) override;

  void Layout();
  void CreateControls();
  void _CreateControls0();
  void popLanguage_SelectionChanged(int row);
  void cmdOKClose_Pressed();
  void Event_Closing();
  void Event_Opening();

 private:
  FirstTimeWindow();

  void InitClasses();
  void GetLanguage();
  void SetGeneralItems();
  void SetUnitSystem();

  QGroupBox* mGrpPreferences = nullptr;
  QCheckBox* mChkSaveSettingsAtExit = nullptr;
  RadioGroup* mOptUnits = nullptr;
  QComboBox* mPopLanguage = nullptr;
  PictureCanvas* mCnvLang = nullptr;
  QLabel* mLblInstruction = nullptr;
  QPushButton* mCmdOKClose = nullptr;

  bool mOpened = false;
  bool mClosed = false;
  bool mSettingsWritten = false;
};
