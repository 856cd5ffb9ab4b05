// The main window's form: window properties and the 69 controls in their
// design state. Positions are written in window coordinates (relative to the
// client area below the menu bar), also for controls inside a group box; the
// helpers below turn them into coordinates of the containing group box.

#include <QFont>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

#include "core/MySettings.h"
#include "mainwindow/MainMenuBar.h"
#include "mainwindow/OrvalinMain.h"
#include "model/Units.h"
#include "model/theHinge.h"
#include "widgets/BevelButton.h"
#include "widgets/FormColours.h"
#include "widgets/MyDesktopListBox.h"
#include "widgets/NumTextFieldDimension.h"
#include "widgets/NumTextFieldYieldStress.h"
#include "widgets/NumTextFieldYoungsMod.h"
#include "widgets/OrvalinMainCanvas.h"
#include "widgets/ProjectPictures.h"
#include "widgets/ResultTextFieldForce.h"
#include "widgets/ResultTextFieldRotation.h"
#include "widgets/ResultTextFieldStiffness.h"
#include "widgets/ResultTextFieldStress.h"

namespace {

using namespace FormColours;

// The form is built in metric units; a unit switch relabels it afterwards.
QString metricLabel(Units::Quantity quantity) { return Units::Label(quantity, true); }

// Names a control; elements of a label set also carry their number.
void name(QWidget* w, const char* controlName, int index = -1) {
  w->setObjectName(QString::fromLatin1(controlName));
  if (index >= 0) w->setProperty("index", index);
}

// A child of a group box inherits the group's font, so inside the bold
// result groups every control states that it is not bold.
void notBoldIn(QWidget* w, QFont font = QFont()) {
  font.setBold(false);
  w->setFont(font);
}

}  // namespace

void OrvalinMain::Layout() {
  // The controls live on a fixed-size form that is the client area; the
  // window takes the form's size plus the menu bar and cannot be resized.
  mForm = new QWidget(this);
  mForm->setObjectName(QStringLiteral("form"));
  mForm->setFixedSize(kFormWidth, kFormHeight);
  mForm->setAutoFillBackground(true);
  SetColour(mForm, QPalette::Window, DesignedBackground());
  setCentralWidget(mForm);

  setMenuBar(MainMenuBar::instance());

  setWindowTitle(QStringLiteral("Orvalin"));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  adjustSize();

  // Centred on the main screen.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    move(area.center() - QPoint(width() / 2, height() / 2));
  }
}

void OrvalinMain::CreateControls() {
  _CreateControls0();
  _CreateControls1();
  _CreateControls2();
  // The rows first: the handlers bound next loop over them.
  CollectRows();
  BindEvents();
  SetTabOrder();
}

void OrvalinMain::CollectRows() {
  using Units::Quantity;
  mInputRows = {{{txtD1, &MySettings::D1, Quantity::Length},
                 {txtD2, &MySettings::D2, Quantity::Length},
                 {txtDZ, &MySettings::dZ, Quantity::Length},
                 {txtH, &MySettings::Height, Quantity::Length},
                 {txtL, &MySettings::Length, Quantity::Length},
                 {txtT, &MySettings::Thickness, Quantity::Length},
                 {txtEmod, &MySettings::Emod, Quantity::YoungsModulus},
                 {txtMaxS, &MySettings::MaxStress, Quantity::Stress}}};
  mResultRows = {{{ResultCx, &theHinge::Cx, Quantity::LinearStiffness},
                  {ResultCy, &theHinge::Cy, Quantity::LinearStiffness},
                  {ResultCz, &theHinge::Cz, Quantity::LinearStiffness},
                  {ResultCs, &theHinge::Cs, Quantity::LinearStiffness},
                  {ResultCxx, &theHinge::Cxx, Quantity::RotationalStiffness},
                  {ResultCyy, &theHinge::Cyy, Quantity::RotationalStiffness},
                  {ResultCzz, &theHinge::Czz, Quantity::RotationalStiffness},
                  {ResultForce, &theHinge::Force, Quantity::Force},
                  {ResultStress, &theHinge::Stress, Quantity::Stress},
                  {ResultRotation, &theHinge::Angle, Quantity::Rotation}}};
}

namespace {

// Places a control given in window coordinates inside its parent.
void place(QWidget* w, QWidget* form, int left, int top, int width, int height) {
  const QPoint origin = w->parentWidget()->mapTo(form, QPoint(0, 0));
  w->setGeometry(left - origin.x(), top - origin.y(), width, height);
}

}  // namespace

// Material group, result groups with their fields and labels.
void OrvalinMain::_CreateControls0() {
  const QString lang = Language;
  const auto label = [this](QWidget* parent, const char* controlName, int index, int left, int top, int width,
                            int height, const QString& text, Qt::Alignment align, const QColor& colour) {
    auto* l = new QLabel(text, parent);
    name(l, controlName, index);
    l->setAlignment(align | Qt::AlignVCenter);
    l->setWordWrap(false);
    l->setTextInteractionFlags(Qt::NoTextInteraction);
    SetColour(l, QPalette::WindowText, colour);
    place(l, mForm, left, top, width, height);
    return l;
  };
  const auto result = [this](auto* field, const char* controlName, int left, int top) {
    name(field, controlName);
    SetTextColours(field, kResultBackground, kNearBlack);
    field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    field->setFocusPolicy(Qt::ClickFocus);  // not in the tab order
    field->Unit.clear();
    field->isUnitSystemSI = true;
    field->MetricSIvalue = 0;
    place(field, mForm, left, top, 85, 22);
    return field;
  };
  const Qt::Alignment left = Qt::AlignLeft;
  const Qt::Alignment right = Qt::AlignRight;

  grpMaterial = new QGroupBox(kGrpMat(lang), mForm);
  name(grpMaterial, "grpMaterial");
  place(grpMaterial, mForm, 10, 10, 580, 212);

  txtEmod = new NumTextFieldYoungsMod(grpMaterial);
  name(txtEmod, "txtEmod");
  SetTextColours(txtEmod, kInputBackground, kBlack);
  txtEmod->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  txtEmod->Unit.clear();
  place(txtEmod, mForm, 129, 188, 70, 22);

  txtMaxS = new NumTextFieldYieldStress(grpMaterial);
  name(txtMaxS, "txtMaxS");
  SetTextColours(txtMaxS, kInputBackground, kBlack);
  txtMaxS->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  txtMaxS->Unit.clear();
  place(txtMaxS, mForm, 345, 188, 70, 22);

  cmdMaterial = new QPushButton(QStringLiteral("Material"), grpMaterial);
  name(cmdMaterial, "cmdMaterial");
  cmdMaterial->setAutoDefault(false);
  place(cmdMaterial, mForm, 472, 186, 110, 26);

  lblGpa = label(grpMaterial, "lblGpa", -1, 204, 188, 30, 20, metricLabel(Units::Quantity::YoungsModulus), left,
                 kBlack);
  lblMpa[0] = label(grpMaterial, "lblMpa", 0, 420, 188, 30, 20, metricLabel(Units::Quantity::Stress), left, kBlack);
  lblEmod = label(grpMaterial, "lblEmod", -1, 12, 188, 110, 20, kYoungsMod(lang), right, kBlack);
  lblMaxS = label(grpMaterial, "lblMaxS", -1, 235, 188, 103, 20, kMaxStress(lang), right, kBlack);

  lstMat = new MyDesktopListBox(grpMaterial);
  name(lstMat, "lstMat");
  lstMat->SetUpMaterialColumns(
      QStringList{kName(lang), kCode(lang), kYoungs(lang), kYield(lang)}.join(QLatin1Char('\t')), {150, 150, 115, 116});
  place(lstMat, mForm, 18, 35, 564, 141);

  // Results: the design captions are replaced by the language at opening.
  QFont bold;
  bold.setBold(true);
  grpResults = new QGroupBox(QStringLiteral("Resultaten"), mForm);
  name(grpResults, "grpResults");
  grpResults->setFont(bold);
  place(grpResults, mForm, 10, 435, 580, 181);

  grpStiffness = new QGroupBox(QStringLiteral("Stijfheid"), grpResults);
  name(grpStiffness, "grpStiffness");
  grpStiffness->setFont(bold);
  place(grpStiffness, mForm, 20, 458, 560, 117);

  QWidget* const s = grpStiffness;
  lblNm_rad[0] = label(s, "lblNm_rad", 0, 470, 481, 60, 20, metricLabel(Units::Quantity::RotationalStiffness), left,
                       kNearBlack);
  lblNm_rad[1] = label(s, "lblNm_rad", 1, 470, 511, 60, 20, metricLabel(Units::Quantity::RotationalStiffness), left,
                       kNearBlack);
  lblNm_rad[2] = label(s, "lblNm_rad", 2, 470, 541, 60, 20, metricLabel(Units::Quantity::RotationalStiffness), left,
                       kNearBlack);
  lblCzz = label(s, "lblCzz", -1, 354, 541, 27, 20, QStringLiteral("Czz"), left, kBlack);
  lblCyy = label(s, "lblCyy", -1, 354, 511, 27, 20, QStringLiteral("Cyy"), left, kBlack);
  lblCxx = label(s, "lblCxx", -1, 354, 481, 27, 20, QStringLiteral("Cxx"), left, kBlack);
  lblN_m[2] = label(s, "lblN_m", 2, 140, 541, 40, 20, metricLabel(Units::Quantity::LinearStiffness), left, kBlack);
  lblN_m[1] = label(s, "lblN_m", 1, 140, 511, 40, 20, metricLabel(Units::Quantity::LinearStiffness), left, kBlack);
  lblN_m[0] = label(s, "lblN_m", 0, 140, 481, 40, 20, metricLabel(Units::Quantity::LinearStiffness), left, kBlack);
  lblCz = label(s, "lblCz", -1, 30, 541, 27, 20, QStringLiteral("Cz"), left, kBlack);
  lblCy = label(s, "lblCy", -1, 30, 511, 27, 20, QStringLiteral("Cy"), left, kBlack);
  lblCx = label(s, "lblCx", -1, 30, 481, 27, 20, QStringLiteral("Cx"), left, kBlack);
  lblN_m[3] = label(s, "lblN_m", 3, 305, 481, 40, 20, metricLabel(Units::Quantity::LinearStiffness), left, kNearBlack);
  lblCs = label(s, "lblCs", -1, 195, 481, 27, 20, QStringLiteral("Cs"), left, kBlack);
  ResultCs = result(new ResultTextFieldStiffness(s), "ResultCs", 215, 480);
  ResultCz = result(new ResultTextFieldStiffness(s), "ResultCz", 50, 540);
  ResultCy = result(new ResultTextFieldStiffness(s), "ResultCy", 50, 510);
  ResultCx = result(new ResultTextFieldStiffness(s), "ResultCx", 50, 480);
  ResultCxx = result(new ResultTextFieldStiffness(s), "ResultCxx", 380, 480);
  ResultCzz = result(new ResultTextFieldStiffness(s), "ResultCzz", 380, 540);
  ResultCyy = result(new ResultTextFieldStiffness(s), "ResultCyy", 380, 510);

  lblNonValidFlexure = label(s, "lblNonValidFlexure", -1, 175, 521, 165, 44, QStringLiteral("invalid Flexure"),
                             Qt::AlignHCenter, kValidityWarningText);
  lblNonValidFlexure->setWordWrap(true);
  QFont warning;
  SetDesignFontSize(warning, 14);
  notBoldIn(lblNonValidFlexure, warning);
  lblNonValidFlexure->hide();

  QWidget* const r = grpResults;
  lblForce = label(r, "lblForce", -1, 15, 584, 49, 20, kForce(QString()), right, kBlack);
  lblStress = label(r, "lblStress", -1, 186, 584, 71, 20, QStringLiteral("Spanning"), right, kBlack);
  ResultForce = result(new ResultTextFieldForce(r), "ResultForce", 71, 583);
  ResultForce->setUnitLabel(QString());
  ResultStress = result(new ResultTextFieldStress(r), "ResultStress", 263, 583);
  lblMpa[1] = label(r, "lblMpa", 1, 353, 584, 30, 20, metricLabel(Units::Quantity::Stress), left, kBlack);
  lblN = label(r, "lblN", -1, 161, 584, 28, 20, QStringLiteral("LBf"), left, kBlack);
  lblmrad = label(r, "lblmrad", -1, 542, 584, 45, 20, metricLabel(Units::Quantity::Rotation), left, kBlack);
  lblRotation = label(r, "lblRotation", -1, 381, 584, 65, 20, kRotation(QString()), right, kBlack);
  ResultRotation = result(new ResultTextFieldRotation(r), "ResultRotation", 452, 583);

  for (QWidget* w : grpStiffness->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    if (w != lblNonValidFlexure) notBoldIn(w);
  for (QWidget* w : grpResults->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    if (w != grpStiffness) notBoldIn(w);
}

// Sketch, bottom row and the dimensions group.
void OrvalinMain::_CreateControls1() {
  const auto label = [this](QWidget* parent, const char* controlName, int index, int left, int top, int width,
                            const QString& text) {
    auto* l = new QLabel(text, parent);
    name(l, controlName, index);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    l->setTextInteractionFlags(Qt::NoTextInteraction);
    SetColour(l, QPalette::WindowText, kBlack);
    place(l, mForm, left, top, width, 20);
    return l;
  };
  const auto dimension = [this](const char* controlName, int left, int top) {
    auto* field = new NumTextFieldDimension(grpDimensions);
    name(field, controlName);
    SetTextColours(field, kInputBackground, kBlack);
    field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    field->Unit.clear();
    place(field, mForm, left, top, 50, 22);
    return field;
  };

  cnvVariables = new PictureCanvas(mForm);
  name(cnvVariables, "cnvVariables");
  cnvVariables->setBackdrop(ProjectPictures::VariabelenTransp());
  place(cnvVariables, mForm, 10, 228, 285, 204);

  lblCopyright = label(mForm, "lblCopyright", -1, 10, 625, 342, CopyrightLine());

  cnvWeb = new PictureCanvas(mForm);
  name(cnvWeb, "cnvWeb");
  cnvWeb->setBackdrop(ProjectPictures::Web16x16());
  cnvWeb->setToolTip(kGotoWebsite(QString()));
  place(cnvWeb, mForm, 429, 627, 16, 16);

  cnvMail = new PictureCanvas(mForm);
  name(cnvMail, "cnvMail");
  cnvMail->setBackdrop(ProjectPictures::Mail16x16());
  cnvMail->setToolTip(kSendMail(QString()));
  place(cnvMail, mForm, 394, 627, 16, 16);

  grpDimensions = new QGroupBox(QStringLiteral("Dimensions"), mForm);
  name(grpDimensions, "grpDimensions");
  place(grpDimensions, mForm, 305, 265, 285, 120);

  QWidget* const d = grpDimensions;
  lblD1 = label(d, "lblD1", -1, 333, 290, 27, QStringLiteral("D1"));
  lblL = label(d, "lblL", -1, 461, 320, 27, QStringLiteral("L"));
  lblT = label(d, "lblT", -1, 461, 290, 27, QStringLiteral("t"));
  lblD2 = label(d, "lblD2", -1, 333, 320, 27, QStringLiteral("D2"));
  lblH = label(d, "lblH", -1, 333, 350, 27, QStringLiteral("h"));
  lblDZ = label(d, "lblDZ", -1, 461, 350, 27, QStringLiteral("dZ"));
  lblMM[1] = label(d, "lblMM", 1, 408, 320, 30, metricLabel(Units::Quantity::Length));
  lblMM[0] = label(d, "lblMM", 0, 408, 290, 30, metricLabel(Units::Quantity::Length));
  lblMM[2] = label(d, "lblMM", 2, 408, 350, 30, metricLabel(Units::Quantity::Length));
  lblMM[4] = label(d, "lblMM", 4, 536, 320, 30, metricLabel(Units::Quantity::Length));
  lblMM[3] = label(d, "lblMM", 3, 536, 290, 30, metricLabel(Units::Quantity::Length));
  lblMM[5] = label(d, "lblMM", 5, 536, 350, 30, metricLabel(Units::Quantity::Length));
  txtD1 = dimension("txtD1", 353, 290);
  txtD2 = dimension("txtD2", 353, 322);
  txtH = dimension("txtH", 353, 352);
  txtT = dimension("txtT", 481, 290);
  txtL = dimension("txtL", 481, 322);
  txtDZ = dimension("txtDZ", 481, 352);
}

// The buttons outside the groups.
void OrvalinMain::_CreateControls2() {
  cmdExit = new QPushButton(QStringLiteral("Exit"), mForm);
  name(cmdExit, "cmdExit");
  cmdExit->setAutoDefault(false);
  place(cmdExit, mForm, 502, 624, 90, 26);

  // The bevel button: a tool button, so the window's font size leaves its
  // own font alone, drawn in its own colour in light and dark mode alike.
  cmdCalculate = new BevelButton(mForm);
  name(cmdCalculate, "cmdCalculate");
  cmdCalculate->setText(kCalculate(QString()));
  SetColour(cmdCalculate, QPalette::Button, kCalculateBackground);
  {
    // Calculate is disabled while the results shown belong to the inputs:
    // its caption then greys, but not so far that it stops reading.
    QPalette p = cmdCalculate->palette();
    p.setColor(QPalette::Active, QPalette::ButtonText, kBlack);
    p.setColor(QPalette::Inactive, QPalette::ButtonText, kBlack);
    p.setColor(QPalette::Disabled, QPalette::ButtonText, kCalculateDisabledText);
    cmdCalculate->setPalette(p);
  }
  cmdCalculate->setCheckable(false);
  cmdCalculate->setFocusPolicy(Qt::StrongFocus);
  QFont calculateFont(QStringLiteral("Consolas"));
  SetDesignFontSize(calculateFont, 14);
  cmdCalculate->setFont(calculateFont);
  cmdCalculate->setToolTip(QStringLiteral("Shortcut: spacebar"));
  place(cmdCalculate, mForm, 379, 394, 136, 39);

  // Reached with the Tab key, so that a user without a mouse can use them;
  // clicking them leaves the focus where it is, so the space bar keeps its
  // meaning in the window.
  cmdClearAllInput = new QPushButton(QStringLiteral("Clear Input"), mForm);
  name(cmdClearAllInput, "cmdClearAllInput");
  cmdClearAllInput->setAutoDefault(false);
  cmdClearAllInput->setFocusPolicy(Qt::TabFocus);
  place(cmdClearAllInput, mForm, 303, 232, 120, 26);

  cmdLoadExample = new QPushButton(QStringLiteral("Load Example"), mForm);
  name(cmdLoadExample, "cmdLoadExample");
  cmdLoadExample->setAutoDefault(false);
  cmdLoadExample->setFocusPolicy(Qt::TabFocus);
  place(cmdLoadExample, mForm, 472, 232, 120, 26);
}

void OrvalinMain::SetDarkModePlates() {
  if (!IsDarkMode()) return;
  // No red reads on the dark blue: the warning gets a light-red plate, the
  // colour of the results it warns about, and keeps its dark red text.
  SetColour(lblNonValidFlexure, QPalette::Window, kValidityWarningPlate);
  SetColour(lblNonValidFlexure, QPalette::WindowText, kValidityWarningText);
  lblNonValidFlexure->setAutoFillBackground(true);
  // The sketch's dark lines and letters are drawn for the light window: they
  // keep that colour behind them.
  cnvVariables->setPlate(DesignedBackground());
}

void OrvalinMain::SetTabOrder() {
  const QList<QWidget*> chain = {txtEmod, txtMaxS, lstMat, cmdMaterial, cmdCalculate,     txtD1,         txtD2, txtH,
                                 txtT,    txtL,    txtDZ,  cmdExit,     cmdClearAllInput, cmdLoadExample};
  for (qsizetype i = 0; i + 1 < chain.size(); ++i) setTabOrder(chain[i], chain[i + 1]);
}
