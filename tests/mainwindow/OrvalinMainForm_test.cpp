/*
 * Checks that the main window matches a designed form: a table of rows gives each control's name,
 * element number, exact widget class, enclosing group, rectangle in form coordinates and
 * visibility, and a test finds each control by its name and "index" property and compares it
 * against the row. Further tests check the window's size and flags, captions, palette colours,
 * fonts, focus policies and the Tab chain, and how the material list draws its grid under a
 * stubbed dark-mode query. Each test builds its own OrvalinMain, and the fixture resets
 * MyBaseWindow's shared state before and after, so state set by one test does not reach the next.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <typeinfo>

#include "TestSupport.h"
#include "common/MyBaseWindow.h"
#include "mainwindow/OrvalinMain.h"
#include "widgets/BevelButton.h"
#include "widgets/MyDesktopListBox.h"
#include "widgets/NumTextFieldDimension.h"
#include "widgets/NumTextFieldYieldStress.h"
#include "widgets/NumTextFieldYoungsMod.h"
#include "widgets/OrvalinMainCanvas.h"
#include "widgets/ResultTextFieldForce.h"
#include "widgets/ResultTextFieldRotation.h"
#include "widgets/ResultTextFieldStiffness.h"
#include "widgets/ResultTextFieldStress.h"

namespace {

// The widget classes a row can demand; isKind checks them by exact dynamic type.
enum class Kind {
  Group,
  Label,
  Button,
  Bevel,
  Canvas,
  List,
  YoungsMod,
  YieldStress,
  Dimension,
  Stiffness,
  Force,
  Stress,
  Rotation
};

// Compares typeid of the dereferenced widget, so only the exact class matches: a subclass of
// QLabel would not count as Label.
bool isKind(QWidget* w, Kind kind) {
  const std::type_info& t = typeid(*w);
  switch (kind) {
    case Kind::Group:
      return t == typeid(QGroupBox);
    case Kind::Label:
      return t == typeid(QLabel);
    case Kind::Button:
      return t == typeid(QPushButton);
    case Kind::Bevel:
      return t == typeid(BevelButton);
    case Kind::Canvas:
      return t == typeid(PictureCanvas);
    case Kind::List:
      return t == typeid(MyDesktopListBox);
    case Kind::YoungsMod:
      return t == typeid(NumTextFieldYoungsMod);
    case Kind::YieldStress:
      return t == typeid(NumTextFieldYieldStress);
    case Kind::Dimension:
      return t == typeid(NumTextFieldDimension);
    case Kind::Stiffness:
      return t == typeid(ResultTextFieldStiffness);
    case Kind::Force:
      return t == typeid(ResultTextFieldForce);
    case Kind::Stress:
      return t == typeid(ResultTextFieldStress);
    case Kind::Rotation:
      return t == typeid(ResultTextFieldRotation);
  }
  // Reached only for a value outside the enumerators, because every listed case returns.
  return false;
}

// One control of the designed form; rows sharing a name and differing in index are the elements of
// one label set, told apart by the widget's "index" property.
struct Row {
  const char* name;
  int index;  // element of a label set, -1 for a single control
  Kind kind;
  const char* in;  // containing group box, "" for the window
  // The rectangle in the form widget's coordinates, not the parent group's, so nested groups add
  // their offsets.
  int left, top, width, height;
  // Visibility relative to the form, which holds even while the window is not shown; in the table
  // only lblNonValidFlexure is false.
  bool visible;
};

// The designed form, in creation order, positions in window coordinates.
const Row kForm[] = {
    {"grpMaterial", -1, Kind::Group, "", 10, 10, 580, 212, true},
    {"txtEmod", -1, Kind::YoungsMod, "grpMaterial", 129, 188, 70, 22, true},
    {"txtMaxS", -1, Kind::YieldStress, "grpMaterial", 345, 188, 70, 22, true},
    {"cmdMaterial", -1, Kind::Button, "grpMaterial", 472, 186, 110, 26, true},
    {"lblGpa", -1, Kind::Label, "grpMaterial", 204, 188, 30, 20, true},
    {"lblMpa", 0, Kind::Label, "grpMaterial", 420, 188, 30, 20, true},
    {"lblEmod", -1, Kind::Label, "grpMaterial", 12, 188, 110, 20, true},
    {"lblMaxS", -1, Kind::Label, "grpMaterial", 235, 188, 103, 20, true},
    {"lstMat", -1, Kind::List, "grpMaterial", 18, 35, 564, 141, true},
    {"grpResults", -1, Kind::Group, "", 10, 435, 580, 181, true},
    {"grpStiffness", -1, Kind::Group, "grpResults", 20, 458, 560, 117, true},
    {"lblNm_rad", 0, Kind::Label, "grpStiffness", 470, 481, 60, 20, true},
    {"lblNm_rad", 1, Kind::Label, "grpStiffness", 470, 511, 60, 20, true},
    {"lblNm_rad", 2, Kind::Label, "grpStiffness", 470, 541, 60, 20, true},
    {"lblCzz", -1, Kind::Label, "grpStiffness", 354, 541, 27, 20, true},
    {"lblCyy", -1, Kind::Label, "grpStiffness", 354, 511, 27, 20, true},
    {"lblCxx", -1, Kind::Label, "grpStiffness", 354, 481, 27, 20, true},
    {"lblN_m", 2, Kind::Label, "grpStiffness", 140, 541, 40, 20, true},
    {"lblN_m", 1, Kind::Label, "grpStiffness", 140, 511, 40, 20, true},
    {"lblN_m", 0, Kind::Label, "grpStiffness", 140, 481, 40, 20, true},
    {"lblCz", -1, Kind::Label, "grpStiffness", 30, 541, 27, 20, true},
    {"lblCy", -1, Kind::Label, "grpStiffness", 30, 511, 27, 20, true},
    {"lblCx", -1, Kind::Label, "grpStiffness", 30, 481, 27, 20, true},
    {"lblN_m", 3, Kind::Label, "grpStiffness", 305, 481, 40, 20, true},
    {"lblCs", -1, Kind::Label, "grpStiffness", 195, 481, 27, 20, true},
    {"ResultCs", -1, Kind::Stiffness, "grpStiffness", 215, 480, 85, 22, true},
    {"ResultCz", -1, Kind::Stiffness, "grpStiffness", 50, 540, 85, 22, true},
    {"ResultCy", -1, Kind::Stiffness, "grpStiffness", 50, 510, 85, 22, true},
    {"ResultCx", -1, Kind::Stiffness, "grpStiffness", 50, 480, 85, 22, true},
    {"ResultCxx", -1, Kind::Stiffness, "grpStiffness", 380, 480, 85, 22, true},
    {"ResultCzz", -1, Kind::Stiffness, "grpStiffness", 380, 540, 85, 22, true},
    {"ResultCyy", -1, Kind::Stiffness, "grpStiffness", 380, 510, 85, 22, true},
    {"lblNonValidFlexure", -1, Kind::Label, "grpStiffness", 175, 521, 165, 44, false},
    {"lblForce", -1, Kind::Label, "grpResults", 15, 584, 49, 20, true},
    {"lblStress", -1, Kind::Label, "grpResults", 186, 584, 71, 20, true},
    {"ResultForce", -1, Kind::Force, "grpResults", 71, 583, 85, 22, true},
    {"ResultStress", -1, Kind::Stress, "grpResults", 263, 583, 85, 22, true},
    {"lblMpa", 1, Kind::Label, "grpResults", 353, 584, 30, 20, true},
    {"lblN", -1, Kind::Label, "grpResults", 161, 584, 28, 20, true},
    {"lblmrad", -1, Kind::Label, "grpResults", 542, 584, 45, 20, true},
    {"lblRotation", -1, Kind::Label, "grpResults", 381, 584, 65, 20, true},
    {"ResultRotation", -1, Kind::Rotation, "grpResults", 452, 583, 85, 22, true},
    {"cnvVariables", -1, Kind::Canvas, "", 10, 228, 285, 204, true},
    {"lblCopyright", -1, Kind::Label, "", 10, 625, 342, 20, true},
    {"cnvWeb", -1, Kind::Canvas, "", 429, 627, 16, 16, true},
    {"cnvMail", -1, Kind::Canvas, "", 394, 627, 16, 16, true},
    {"grpDimensions", -1, Kind::Group, "", 305, 265, 285, 120, true},
    {"lblD1", -1, Kind::Label, "grpDimensions", 333, 290, 27, 20, true},
    {"lblL", -1, Kind::Label, "grpDimensions", 461, 320, 27, 20, true},
    {"lblT", -1, Kind::Label, "grpDimensions", 461, 290, 27, 20, true},
    {"lblD2", -1, Kind::Label, "grpDimensions", 333, 320, 27, 20, true},
    {"lblH", -1, Kind::Label, "grpDimensions", 333, 350, 27, 20, true},
    {"lblDZ", -1, Kind::Label, "grpDimensions", 461, 350, 27, 20, true},
    {"lblMM", 1, Kind::Label, "grpDimensions", 408, 320, 30, 20, true},
    {"lblMM", 0, Kind::Label, "grpDimensions", 408, 290, 30, 20, true},
    {"lblMM", 2, Kind::Label, "grpDimensions", 408, 350, 30, 20, true},
    {"lblMM", 4, Kind::Label, "grpDimensions", 536, 320, 30, 20, true},
    {"lblMM", 3, Kind::Label, "grpDimensions", 536, 290, 30, 20, true},
    {"lblMM", 5, Kind::Label, "grpDimensions", 536, 350, 30, 20, true},
    {"txtD1", -1, Kind::Dimension, "grpDimensions", 353, 290, 50, 22, true},
    {"txtD2", -1, Kind::Dimension, "grpDimensions", 353, 322, 50, 22, true},
    {"txtH", -1, Kind::Dimension, "grpDimensions", 353, 352, 50, 22, true},
    {"txtT", -1, Kind::Dimension, "grpDimensions", 481, 290, 50, 22, true},
    {"txtL", -1, Kind::Dimension, "grpDimensions", 481, 322, 50, 22, true},
    {"txtDZ", -1, Kind::Dimension, "grpDimensions", 481, 352, 50, 22, true},
    {"cmdExit", -1, Kind::Button, "", 502, 624, 90, 26, true},
    {"cmdCalculate", -1, Kind::Bevel, "", 379, 394, 136, 39, true},
    {"cmdClearAllInput", -1, Kind::Button, "", 303, 232, 120, 26, true},
    {"cmdLoadExample", -1, Kind::Button, "", 472, 232, 120, 26, true},
};

// The name used in traces: a bare name for a single control, or a name with its element, such as
// "lblMM(3)".
QString rowName(const Row& r) {
  return r.index < 0 ? QString::fromLatin1(r.name) : QStringLiteral("%1(%2)").arg(QLatin1String(r.name)).arg(r.index);
}

// The control of a row, found by its name (and element number) alone.
QWidget* find(const OrvalinMain& w, const Row& r) {
  // Stays null when no child matches; when two match, the EXPECT reports it and the last one found
  // is returned.
  QWidget* found = nullptr;
  for (QWidget* c : w.findChildren<QWidget*>(QString::fromLatin1(r.name))) {
    const QVariant index = c->property("index");
    // A single control must carry no "index" property at all, while an element must carry one
    // equal to the row's; for example, the row lblMM with index 3 skips the five other lblMM
    // labels.
    const bool match = r.index < 0 ? !index.isValid() : index.isValid() && index.toInt() == r.index;
    if (!match) continue;
    EXPECT_EQ(found, nullptr) << "two controls " << rowName(r).toStdString();
    found = c;
  }
  return found;
}

// Reads the Active colour group, so a colour set only for the Disabled or Inactive groups is not
// seen here.
QColor colour(QWidget* w, QPalette::ColorRole role) { return w->palette().color(QPalette::Active, role); }

class OrvalinMainFormTest : public ::testing::Test {
 protected:
  // Reset on both sides, so neither a test before this one nor this test leaves shared window
  // state behind.
  void SetUp() override { MyBaseWindow::resetSharedStateForTesting(); }
  void TearDown() override { MyBaseWindow::resetSharedStateForTesting(); }
};

TEST_F(OrvalinMainFormTest, EveryControlHasItsNameKindGroupPlaceAndVisibility) {
  OrvalinMain w;
  // Guards the table size, so a row added or dropped without updating this count fails here.
  ASSERT_EQ(std::size(kForm), 69u);
  for (const Row& r : kForm) {
    SCOPED_TRACE(rowName(r).toStdString());
    QWidget* c = find(w, r);
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(isKind(c, r.kind)) << typeid(*c).name();
    // An empty "in" means the form widget, not the main window itself; findChild searches
    // recursively, so grpStiffness inside grpResults is found too.
    QWidget* group = r.in[0] ? w.findChild<QGroupBox*>(QString::fromLatin1(r.in)) : w.form();
    EXPECT_EQ(c->parentWidget(), group);
    // Mapping to the form includes every parent's offset: grpStiffness, listed at 20,458, sits at
    // 10,23 inside grpResults, which itself sits at 10,435.
    EXPECT_EQ(QRect(c->mapTo(w.form(), QPoint(0, 0)), c->size()), QRect(r.left, r.top, r.width, r.height));
    EXPECT_EQ(c->isVisibleTo(w.form()), r.visible);
    // The window's own lookup by name and element must give the same widget as the search by
    // property above.
    EXPECT_EQ(w.control(QString::fromLatin1(r.name), r.index), c);
  }
}

// Each public member pointer must be the widget that the name lookup returns, including chosen
// elements of the label sets.
TEST_F(OrvalinMainFormTest, MemberPointersAreTheNamedControls) {
  OrvalinMain w;
  const struct {
    QWidget* member;
    const char* name;
    int index;
  } members[] = {
      {w.grpMaterial, "grpMaterial", -1},
      {w.txtEmod, "txtEmod", -1},
      {w.txtMaxS, "txtMaxS", -1},
      {w.lstMat, "lstMat", -1},
      {w.lblMpa[0], "lblMpa", 0},
      {w.lblMpa[1], "lblMpa", 1},
      {w.lblN_m[3], "lblN_m", 3},
      {w.lblNm_rad[2], "lblNm_rad", 2},
      {w.lblMM[1], "lblMM", 1},
      {w.lblMM[3], "lblMM", 3},
      {w.ResultCs, "ResultCs", -1},
      {w.ResultRotation, "ResultRotation", -1},
      {w.lblRotation, "lblRotation", -1},
      {w.cnvMail, "cnvMail", -1},
      {w.txtDZ, "txtDZ", -1},
      {w.cmdCalculate, "cmdCalculate", -1},
      {w.cmdLoadExample, "cmdLoadExample", -1},
  };
  for (const auto& m : members) {
    SCOPED_TRACE(m.name);
    EXPECT_EQ(m.member, w.control(QString::fromLatin1(m.name), m.index));
  }
  // The unit label beside each dimension field, whatever the creation order.
  const QLineEdit* dims[] = {w.txtD1, w.txtD2, w.txtH, w.txtT, w.txtL, w.txtDZ};
  for (int i = 0; i < 6; ++i) {
    // Compares rows by tens of pixels, so a label at 320 and a field at 322 both fall in band 32;
    // the label's left edge must be the field's left edge plus 55, for example 408 = 353 + 55 and
    // 536 = 481 + 55.
    EXPECT_EQ(w.lblMM[i]->mapTo(w.form(), QPoint(0, 0)).y() / 10, dims[i]->mapTo(w.form(), QPoint(0, 0)).y() / 10);
    EXPECT_EQ(w.lblMM[i]->mapTo(w.form(), QPoint(0, 0)).x(), dims[i]->mapTo(w.form(), QPoint(0, 0)).x() + 55);
  }
}

// Shown and given a pass of the event loop, so the menu bar has its real height before the
// window's geometry is measured.
TEST_F(OrvalinMainFormTest, WindowIsAFixedFormBelowTheMenuBar) {
  OrvalinMain w;
  w.show();
  QApplication::processEvents();
  EXPECT_EQ(w.form()->size(), QSize(600, 657));
  EXPECT_EQ(w.centralWidget(), w.form());
  // The form starts right below the menu bar, so the window is the form's 657 pixels plus the
  // bar's height.
  EXPECT_EQ(w.form()->mapTo(&w, QPoint(0, 0)), QPoint(0, w.menuWidget()->height()));
  EXPECT_EQ(w.size(), QSize(600, 657 + w.menuWidget()->height()));
  // Equal minimum and maximum sizes mean the user cannot resize the window.
  EXPECT_EQ(w.minimumSize(), w.maximumSize());
  EXPECT_FALSE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(w.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(w.windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Orvalin"));
  // The background colour is visible only because the form fills its own background, which the
  // next line checks.
  EXPECT_EQ(colour(w.form(), QPalette::Window), QColor(0xA0, 0xBE, 0xF0));
  EXPECT_TRUE(w.form()->autoFillBackground());
}

// The captions, colours and alignment as the constructor leaves them, some in Dutch and some in
// English.
TEST_F(OrvalinMainFormTest, DesignTextsColoursAndAlignment) {
  OrvalinMain w;
  EXPECT_EQ(w.grpResults->title(), QStringLiteral("Resultaten"));
  EXPECT_EQ(w.grpStiffness->title(), QStringLiteral("Stijfheid"));
  EXPECT_EQ(w.grpDimensions->title(), QStringLiteral("Dimensions"));
  EXPECT_EQ(w.grpMaterial->title(), QStringLiteral("Material properties"));
  EXPECT_EQ(w.lblStress->text(), QStringLiteral("Spanning"));
  EXPECT_EQ(w.lblForce->text(), QStringLiteral("Force"));
  EXPECT_EQ(w.lblRotation->text(), QStringLiteral("Rotation"));
  EXPECT_EQ(w.lblN->text(), QStringLiteral("LBf"));
  EXPECT_EQ(w.lblCopyright->text(), QStringLiteral("\u00A9 2020-2024 Orvalin Engineering"));
  EXPECT_EQ(w.cmdExit->text(), QStringLiteral("Exit"));
  EXPECT_EQ(w.cmdCalculate->text(), QStringLiteral("Calculate"));
  EXPECT_EQ(w.cmdCalculate->toolTip(), QStringLiteral("Shortcut: spacebar"));
  EXPECT_EQ(w.lstMat->HeaderText(), QStringLiteral("Name\tCode\tYoung's M.\tYield S."));
  EXPECT_EQ(w.lstMat->ColumnCount(), 4);
  const int widths[] = {150, 150, 115, 116};
  // The four column widths of the material list, taken in the order of the header's columns.
  for (int c = 0; c < 4; ++c) EXPECT_EQ(w.lstMat->columnWidth(c), widths[c]);
  EXPECT_EQ(w.cnvMail->toolTip(), QStringLiteral("Send a mail to info@orvalin.example, using your own email program"));
  EXPECT_EQ(w.cnvWeb->toolTip(), QStringLiteral("Visit the website www.orvalin.example"));
  // Each canvas must have its picture loaded when the window is built.
  EXPECT_FALSE(w.cnvVariables->Backdrop().isNull());
  EXPECT_FALSE(w.cnvWeb->Backdrop().isNull());
  EXPECT_FALSE(w.cnvMail->Backdrop().isNull());

  // Input fields: a white base, black text, right alignment, and empty when the window first
  // appears.
  const QLineEdit* inputs[] = {w.txtEmod, w.txtMaxS, w.txtD1, w.txtD2, w.txtH, w.txtT, w.txtL, w.txtDZ};
  for (const QLineEdit* f : inputs) {
    SCOPED_TRACE(f->objectName().toStdString());
    EXPECT_EQ(f->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(f->palette().color(QPalette::Text), QColor(0, 0, 0));
    EXPECT_TRUE(f->alignment() & Qt::AlignRight);
    EXPECT_TRUE(f->text().isEmpty());
  }
  // Result fields: a light yellow base and text of (1,1,1), which these checks tell apart from
  // pure black.
  const QLineEdit* results[] = {w.ResultCs,  w.ResultCz,  w.ResultCy,    w.ResultCx,     w.ResultCxx,
                                w.ResultCzz, w.ResultCyy, w.ResultForce, w.ResultStress, w.ResultRotation};
  for (const QLineEdit* f : results) {
    SCOPED_TRACE(f->objectName().toStdString());
    EXPECT_EQ(f->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0xE1));
    EXPECT_EQ(f->palette().color(QPalette::Text), QColor(1, 1, 1));
    EXPECT_TRUE(f->alignment() & Qt::AlignRight);
  }
  EXPECT_TRUE(w.ResultForce->UnitLabel().isEmpty());

  // These labels use the near-black (1,1,1), while lblN_m[0] stays pure black, so the two values
  // are checked separately.
  const QLabel* nearBlack[] = {w.lblNm_rad[0], w.lblNm_rad[1], w.lblNm_rad[2], w.lblN_m[3]};
  for (const QLabel* l : nearBlack) EXPECT_EQ(l->palette().color(QPalette::WindowText), QColor(1, 1, 1));
  EXPECT_EQ(w.lblN_m[0]->palette().color(QPalette::WindowText), QColor(0, 0, 0));
  EXPECT_EQ(w.lblNonValidFlexure->palette().color(QPalette::WindowText), QColor(0x8B, 0, 0));
  EXPECT_TRUE(w.lblNonValidFlexure->alignment() & Qt::AlignHCenter);
  EXPECT_TRUE(w.lblNonValidFlexure->wordWrap());
  const QLabel* rightAligned[] = {w.lblEmod, w.lblMaxS, w.lblForce, w.lblStress, w.lblRotation};
  for (const QLabel* l : rightAligned) EXPECT_TRUE(l->alignment() & Qt::AlignRight) << l->objectName().toStdString();
  EXPECT_TRUE(w.lblCx->alignment() & Qt::AlignLeft);
  EXPECT_EQ(w.cmdCalculate->palette().color(QPalette::Button), QColor(0xFF, 0xB2, 0x7D));
  EXPECT_EQ(w.cmdCalculate->palette().color(QPalette::ButtonText), QColor(0, 0, 0));
  EXPECT_FALSE(w.cmdCalculate->isCheckable());
}

// Bold belongs only to the two result group boxes; every non-group row in the table must be
// non-bold, and the groups are checked one by one above.
TEST_F(OrvalinMainFormTest, BoldOnlyOnTheResultGroupsCaptions) {
  OrvalinMain w;
  EXPECT_TRUE(w.grpResults->font().bold());
  EXPECT_TRUE(w.grpStiffness->font().bold());
  EXPECT_FALSE(w.grpMaterial->font().bold());
  EXPECT_FALSE(w.grpDimensions->font().bold());
  for (const Row& r : kForm) {
    if (r.kind == Kind::Group) continue;
    QWidget* c = find(w, r);
    ASSERT_NE(c, nullptr);
    EXPECT_FALSE(c->font().bold()) << rowName(r).toStdString();
  }
  // Both controls are expected at a design size of 14, as DesignFontSize reports it from their
  // fonts.
  EXPECT_EQ(MyBaseWindow::DesignFontSize(w.lblNonValidFlexure->font()), 14);
  EXPECT_EQ(MyBaseWindow::DesignFontSize(w.cmdCalculate->font()), 14);
  EXPECT_EQ(w.cmdCalculate->font().family(), QStringLiteral("Consolas"));
  // A plain label keeps the group box's point size, so the bold font of the result groups does not
  // change the label's size.
  EXPECT_EQ(w.lblForce->font().pointSize(), w.grpMaterial->font().pointSize());
}

// The TabFocus bit must be set on exactly the listed controls; StrongFocus also contains this bit,
// so click-and-tab controls count as stops.
TEST_F(OrvalinMainFormTest, OnlyTheTabStopsTakeTheFocusByKeyboard) {
  OrvalinMain w;
  const QWidget* tabStops[] = {
      w.txtEmod, w.txtMaxS, w.lstMat, w.cmdMaterial, w.cmdCalculate,     w.txtD1,         w.txtD2, w.txtH,
      w.txtT,    w.txtL,    w.txtDZ,  w.cmdExit,     w.cmdClearAllInput, w.cmdLoadExample};
  for (QWidget* c : w.form()->findChildren<QWidget*>()) {
    // Skips unnamed children and internal children whose names start with "qt_", such as the parts
    // inside a list view.
    if (c->objectName().isEmpty() || c->objectName().startsWith(QLatin1String("qt_"))) continue;
    const bool isStop = std::find(std::begin(tabStops), std::end(tabStops), c) != std::end(tabStops);
    EXPECT_EQ(bool(c->focusPolicy() & Qt::TabFocus), isStop) << c->objectName().toStdString();
  }
  // A result field takes focus by click only, so Tab passes it by.
  EXPECT_EQ(w.ResultCx->focusPolicy(), Qt::ClickFocus);
  // Reached by the Tab key, never by a click: the space bar keeps its meaning.
  EXPECT_EQ(w.cmdClearAllInput->focusPolicy(), Qt::TabFocus);
  EXPECT_EQ(w.cmdLoadExample->focusPolicy(), Qt::TabFocus);
  // The canvases take no focus at all.
  EXPECT_EQ(w.cnvWeb->focusPolicy(), Qt::NoFocus);
}

// The window must be active, or the Tab presses would reach no focused widget.
TEST_F(OrvalinMainFormTest, TabVisitsTheDesignedChainAndReturns) {
  OrvalinMain w;
  ASSERT_TRUE(TestSupport::showActive(&w));
  w.txtEmod->setFocus();
  QApplication::processEvents();
  ASSERT_EQ(QApplication::focusWidget(), w.txtEmod);

  const QStringList expected = {
      "txtMaxS", "lstMat", "cmdMaterial", "cmdCalculate",     "txtD1",          "txtD2",  "txtH", "txtT",
      "txtL",    "txtDZ",  "cmdExit",     "cmdClearAllInput", "cmdLoadExample", "txtEmod"};
  QStringList visited;
  // Exactly one press per expected name: 13 steps through the chain, then the 14th comes back to
  // txtEmod.
  for (int i = 0; i < expected.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    visited << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QStringLiteral("<none>"));
  }
  EXPECT_EQ(visited, expected);

  // Shift+Tab goes the other way.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
  // One step back from txtEmod lands on the last stop of the chain.
  EXPECT_EQ(QApplication::focusWidget(), w.cmdLoadExample);
}

}  // namespace

// The Active button text is black, but the Disabled group must differ from it, so a disabled
// Calculate does not look enabled.
TEST_F(OrvalinMainFormTest, DisabledCalculateGreysItsCaption) {
  OrvalinMain w;
  const QPalette p = w.cmdCalculate->palette();
  EXPECT_EQ(p.color(QPalette::Active, QPalette::ButtonText), QColor(Qt::black));
  EXPECT_NE(p.color(QPalette::Disabled, QPalette::ButtonText), QColor(Qt::black))
      << "a disabled Calculate must look disabled";
}

// The material list draws its grid both ways, in light and in dark mode.
TEST_F(OrvalinMainFormTest, MaterialListDrawsGridLinesInLightAndDarkMode) {
  OrvalinMain w;
  // Two rows, so the cell of row 0 has a row below it and its bottom grid line is drawn.
  w.lstMat->AddRow({"Aluminum", "5052-H32", "70,3", "193"});
  w.lstMat->AddRow({"Steel", "S235", "210", "235"});
  for (const bool dark : {false, true}) {
    SCOPED_TRACE(dark ? "dark" : "light");
    // The stub replaces the dark-mode query; grab() repaints the viewport, so each pass shows the
    // drawing for that mode.
    MyBaseWindow::setDarkModeQueryForTesting([dark] { return dark; });
    const QImage shown = w.lstMat->viewport()->grab().toImage();
    // The cell of row 0, column 1: its bottom edge and right edge must be the grid colour, and a
    // point 20 pixels right and 3 above its centre lies inside the cell.
    const QRect cell = w.lstMat->visualRect(w.lstMat->model()->index(0, 1));
    const QColor grid = MyDesktopListBox::GridLineColour(dark);
    EXPECT_EQ(shown.pixelColor(cell.center().x(), cell.bottom()).toRgb(), grid);               // between the rows
    EXPECT_EQ(shown.pixelColor(cell.right(), cell.center().y()).toRgb(), grid);                // between the columns
    EXPECT_NE(shown.pixelColor(cell.center().x() + 20, cell.center().y() - 3).toRgb(), grid);  // inside
  }
  // An empty function removes the stub, so later tests query the real mode again.
  MyBaseWindow::setDarkModeQueryForTesting({});
}
