// The material editor window: its form, its opening and its texts. The
// operations behind the list and the buttons are in EditMaterialOperations.cpp.

#include "editor/EditMaterial.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QShowEvent>

#include "core/Globals.h"
#include "core/MySettings.h"
#include "editor/MaterialTextField.h"
#include "widgets/MyDesktopListBox.h"
#include "widgets/NumTextField.h"

namespace {

// The editor window is reached through a guarded pointer: it turns null when Run deletes the
// window, so the next instance() call builds a new window with its own list and state.
QPointer<EditMaterial>& theInstance() {
  static QPointer<EditMaterial> instance;
  return instance;
}

// Empty until a test sets it; Run tests it for emptiness to choose between the driver and the
// modal loop.
EditMaterial::Driver& testDriver() {
  static EditMaterial::Driver driver;
  return driver;
}

// Labels read black on the light background (dark mode gives them the
// window's text colour); text fields black on white in both modes.
void blackLabel(QLabel* label) {
  MyBaseWindow::SetColour(label, QPalette::WindowText, Qt::black);
  label->setTextInteractionFlags(Qt::NoTextInteraction);
}

void whiteField(QWidget* field) { MyBaseWindow::SetTextColours(field, Qt::white, Qt::black); }

}  // namespace

// Each name and code field gets these characters when it is created.
QString EditMaterial::ForbiddenKeys() { return QStringLiteral(",<>:/\\|?*%&$#\""); }

// Layout must come first: it resizes the window to its designed size, so the ApplyAnchors call at
// the end of CreateControls finds no size difference and puts every control at its designed place.
EditMaterial::EditMaterial() : QDialog(nullptr) {
  sNewMatLine.clear();
  iSelectedRow = 0;
  MaterialList.clear();
  Layout();
  CreateControls();
}

EditMaterial::~EditMaterial() = default;

EditMaterial* EditMaterial::instance() {
  if (theInstance().isNull()) theInstance() = new EditMaterial();
  return theInstance().data();
}

// The window is held by a guarded pointer so that a window deleted during the run (by the driver
// or by a close) is detected. Run then returns false instead of reading a deleted object.
bool EditMaterial::Run(EditMaterial* editor) {
  QPointer<EditMaterial> dialog = editor;
  if (dialog.isNull()) return false;
  if (testDriver()) {
    dialog->show();
    testDriver()(*dialog);
    // A close here rejects the dialog as the close box does, so an edit the driver did not apply
    // is dropped.
    if (dialog && dialog->isVisible()) dialog->close();
  } else {
    dialog->exec();
  }
  if (dialog.isNull()) return false;
  // mApplied is read before the delete; it is true only after a successful Apply.
  const bool applied = dialog->mApplied;
  delete dialog.data();
  return applied;
}

void EditMaterial::setDriverForTesting(Driver driver) { testDriver() = std::move(driver); }

// A null material is ignored. The fate is reset to Unknown, and only ReportFollowed sets it after
// a written Apply; FindFollowed at the opening drops any material it cannot find.
void EditMaterial::Follow(FollowedMaterial* material) {
  if (material == nullptr) return;
  material->fate = FollowedMaterial::Fate::Unknown;
  mFollowed.append(material);
}

// ---------------------------------------------------------------------------
// Form

void EditMaterial::Layout() {
  setObjectName(QStringLiteral("EditMaterial"));
  setWindowTitle(kEditMatList(QString()));
  SetColour(this, QPalette::Window, DesignedBackground());
  setAutoFillBackground(true);
  // Close box only: no minimise or maximise box; the frame stays resizable.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  // Together with the minimum size below, this sets the frame that ApplyAnchors measures against:
  // at kWidth by kHeight every control stands at its designed place.
  resize(kWidth, kHeight);
  setMinimumSize(kMinWidth, kMinHeight);
  setMaximumSize(32000, 32000);
  setSizeGripEnabled(false);
  // Closing the editor never ends the application, even when it is the last window shown.
  setAttribute(Qt::WA_QuitOnClose, false);
}

// Only records the place; nothing moves until ApplyAnchors runs.
void EditMaterial::place(QWidget* w, int left, int top, int width, int height, int anchors) {
  mPlacements.append({w, QRect(left, top, width, height), anchors});
}

// Each control is stretched or moved by how far the window differs from its designed size.
// Example: at 866 wide, dW is 100, so grpMaterial (left and right, 746 wide) becomes 846 wide, and
// cmdCancel (right only, left 627) moves to 727. No control here is tied to the bottom, so
// vertical places never change.
void EditMaterial::ApplyAnchors() {
  const int dW = width() - kWidth;
  const int dH = height() - kHeight;
  for (const Placement& p : mPlacements) {
    QRect r = p.designed;
    if ((p.anchors & kLeft) && (p.anchors & kRight)) {
      r.setWidth(r.width() + dW);
    } else if (p.anchors & kRight) {
      r.translate(dW, 0);
    }
    if ((p.anchors & kTop) && (p.anchors & kBottom)) {
      r.setHeight(r.height() + dH);
    } else if (p.anchors & kBottom) {
      r.translate(0, dH);
    }
    // Positions are window coordinates; Qt places a child in its container.
    QWidget* parent = p.widget->parentWidget();
    // Example: lstMat, designed at (18, 35), lies in grpMaterial at (10, 10), so it is set at (8,
    // 25). The parent's current x and y are used, so a group must be placed before its children.
    // The groups are appended to mPlacements first, so each has already moved when its children
    // are set.
    if (parent != nullptr && parent != this) r.translate(-parent->x(), -parent->y());
    p.widget->setGeometry(r);
  }
}

void EditMaterial::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // Runs at every resize, each time from the designed rectangles, so places never drift over
  // repeated resizes.
  ApplyAnchors();
}

void EditMaterial::CreateControls() {
  const QString lang;  // construction texts follow the system language
  constexpr int LT = kLeft | kTop;
  constexpr int LTR = kLeft | kTop | kRight;
  constexpr int TR = kTop | kRight;

  grpMaterial = new QGroupBox(kGrpMat(lang), this);
  grpMaterial->setObjectName(QStringLiteral("grpMaterial"));
  place(grpMaterial, 10, 10, 746, 176, LTR);

  lstMat = new MyDesktopListBox(grpMaterial);
  lstMat->setObjectName(QStringLiteral("lstMat"));
  // The header texts go in as one tab-separated text, with one width for each of the six columns.
  // Columns 2 and 3 are the metric modulus and stress, 4 and 5 the imperial ones, as the selection
  // handler fills the fields from them.
  lstMat->SetUpMaterialColumns(
      QStringList{kName(lang), kCode(lang), kYoungs(lang), kYield(lang), kYoungs(lang), kYield(lang)}.join(
          QLatin1Char('\t')),
      {150, 150, 98, 98, 98, 98});
  place(lstMat, 18, 35, 730, 141, LTR);

  cmdCancel = new QPushButton(kCancel(lang), this);
  cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
  place(cmdCancel, 627, 340, 130, 26, TR);

  lblName = new QLabel(kName(lang), this);
  lblName->setObjectName(QStringLiteral("lblName"));
  lblName->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  place(lblName, 12, 197, 73, 20, LT);

  lblCode = new QLabel(kCode(lang), this);
  lblCode->setObjectName(QStringLiteral("lblCode"));
  lblCode->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  place(lblCode, 504, 197, 70, 20, TR);

  // The field receives the characters that names never hold, the same set the header documents for
  // the file.
  txtName = new MaterialTextField(ForbiddenKeys(), this);
  txtName->setObjectName(QStringLiteral("txtName"));
  place(txtName, 90, 196, 185, 22, LT);

  txtCode = new MaterialTextField(ForbiddenKeys(), this);
  txtCode->setObjectName(QStringLiteral("txtCode"));
  place(txtCode, 579, 196, 177, 22, TR);

  // The metric group stays where it is.
  grpSIunits = new QGroupBox(kSIUnits(lang), this);
  grpSIunits->setObjectName(QStringLiteral("grpSIunits"));
  place(grpSIunits, 10, 228, 265, 100, LT);

  // Both modulus labels share one object name; the "index" property (0 metric, 1 imperial) tells
  // them apart. The stress labels do the same.
  lblEmod[0] = new QLabel(kYoungsMod(lang), grpSIunits);
  lblEmod[0]->setObjectName(QStringLiteral("lblEmod"));
  lblEmod[0]->setProperty("index", 0);
  lblEmod[0]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  place(lblEmod[0], 24, 255, 113, 20, LT);

  txtEmod = new NumTextField(grpSIunits);
  txtEmod->setObjectName(QStringLiteral("txtEmod"));
  txtEmod->setAlignment(Qt::AlignRight);
  place(txtEmod, 149, 255, 60, 22, LT);

  lblGpa = new QLabel(QStringLiteral("GPa"), grpSIunits);
  lblGpa->setObjectName(QStringLiteral("lblGpa"));
  place(lblGpa, 214, 255, 40, 20, LT);

  lblMaxS[0] = new QLabel(kMaxStress(lang), grpSIunits);
  lblMaxS[0]->setObjectName(QStringLiteral("lblMaxS"));
  lblMaxS[0]->setProperty("index", 0);
  lblMaxS[0]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  place(lblMaxS[0], 24, 287, 113, 20, LT);

  txtMaxS = new NumTextField(grpSIunits);
  txtMaxS->setObjectName(QStringLiteral("txtMaxS"));
  txtMaxS->setAlignment(Qt::AlignRight);
  place(txtMaxS, 149, 287, 60, 22, LT);

  lblMpa = new QLabel(QStringLiteral("MPa"), grpSIunits);
  lblMpa->setObjectName(QStringLiteral("lblMpa"));
  place(lblMpa, 214, 287, 40, 20, LT);

  // The imperial group keeps its distance to the top and right edges: tied
  // to the bottom it would slide over Apply and Cancel as the window grows
  // taller.
  grpImp = new QGroupBox(kImperialUnits(lang), this);
  grpImp->setObjectName(QStringLiteral("grpImp"));
  place(grpImp, 491, 228, 265, 100, TR);

  lblPsi = new QLabel(QStringLiteral("psi"), grpImp);
  lblPsi->setObjectName(QStringLiteral("lblPsi"));
  // Window coordinates even inside grpImp: ApplyAnchors subtracts the group's place, which gives
  // (224, 59) here.
  place(lblPsi, 715, 287, 30, 20, TR);

  txtMaxSImp = new NumTextField(grpImp);
  txtMaxSImp->setObjectName(QStringLiteral("txtMaxSImp"));
  txtMaxSImp->setAlignment(Qt::AlignRight);
  place(txtMaxSImp, 640, 287, 70, 22, TR);

  lblMaxS[1] = new QLabel(kMaxStress(lang), grpImp);
  lblMaxS[1]->setObjectName(QStringLiteral("lblMaxS"));
  lblMaxS[1]->setProperty("index", 1);
  lblMaxS[1]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  place(lblMaxS[1], 516, 287, 112, 20, TR);

  lblKsi = new QLabel(QStringLiteral("ksi"), grpImp);
  lblKsi->setObjectName(QStringLiteral("lblKsi"));
  place(lblKsi, 715, 255, 30, 20, TR);

  txtEmodImp = new NumTextField(grpImp);
  txtEmodImp->setObjectName(QStringLiteral("txtEmodImp"));
  txtEmodImp->setAlignment(Qt::AlignRight);
  place(txtEmodImp, 640, 255, 70, 22, TR);

  lblEmod[1] = new QLabel(kYoungsMod(lang), grpImp);
  lblEmod[1]->setObjectName(QStringLiteral("lblEmod"));
  lblEmod[1]->setProperty("index", 1);
  lblEmod[1]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  place(lblEmod[1], 516, 255, 112, 20, TR);

  const auto button = [this](QPushButton*& b, const char* objectName, const QString& text, int left, int top, int width,
                             int anchors) {
    b = new QPushButton(text, this);
    b->setObjectName(QString::fromLatin1(objectName));
    // No default button: Return in a field must not close the editor and
    // drop its edits; Escape still cancels.
    b->setAutoDefault(false);
    b->setDefault(false);
    place(b, left, top, width, 26, anchors);
  };
  button(cmdAdd, "cmdAdd", kAdd(lang), 308, 196, 150, LTR);
  button(cmdChange, "cmdChange", kChange(lang), 308, 232, 150, LTR);
  button(cmdRemove, "cmdRemove", kRemove(lang), 308, 268, 150, LTR);
  button(cmdApply, "cmdApply", kApply(lang), 490, 340, 130, TR);
  // Apply stays disabled until an edit. Add, Change, Remove, Default List and Clear List enable
  // it.
  cmdApply->setEnabled(false);
  button(cmdDefaultList, "cmdDefaultList", kLoadDefaultList(lang), 308, 340, 150, LTR);
  button(cmdTip, "cmdTip", kTip(lang), 10, 340, 80, LT);
  button(cmdClearList, "cmdClearList", kClearWholeList(lang), 308, 304, 150, LTR);
  // Cancel was created before the helper, so its default flags are cleared here, like those of the
  // other buttons.
  cmdCancel->setAutoDefault(false);
  cmdCancel->setDefault(false);

  // findChildren searches recursively, so the labels inside both groups are coloured too.
  for (QLabel* label : findChildren<QLabel*>()) blackLabel(label);
  for (QWidget* field : std::initializer_list<QWidget*>{txtName, txtCode, txtEmod, txtMaxS, txtMaxSImp, txtEmodImp}) {
    whiteField(field);
  }

  ApplyAnchors();
  SetTabOrder();
  BindEvents();
}

void EditMaterial::SetTabOrder() {
  const QList<QWidget*> chain = {lstMat,    cmdCancel,  txtName,        txtCode, txtEmod,
                                 txtMaxS,   txtMaxSImp, txtEmodImp,     cmdAdd,  cmdChange,
                                 cmdRemove, cmdApply,   cmdDefaultList, cmdTip,  cmdClearList};
  // Links each control to the next: 15 controls, 14 links, with Cancel straight after the list.
  for (int i = 0; i + 1 < chain.size(); ++i) setTabOrder(chain[i], chain[i + 1]);
}

void EditMaterial::BindEvents() {
  // The list's selection changes reach lstMat_SelectionChanged through mMaterials; the row
  // argument is ignored and the handler reads the selected row itself.
  mMaterials.Attach(lstMat, [this](int) { lstMat_SelectionChanged(); });
  lstMat->setCompareRowsHandler(
      [this](int row1, int row2, int column, int& result) { return lstMat_RowComparison(row1, row2, column, result); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Pressed(); });
  // The live conversion follows the user's edits only (typing, pasting):
  // text the editor puts into a field converts nothing.
  connect(txtEmod, &QLineEdit::textEdited, this, [this] { txtEmod_TextChanged(); });
  connect(txtMaxS, &QLineEdit::textEdited, this, [this] { txtMaxS_TextChanged(); });
  connect(txtMaxSImp, &QLineEdit::textEdited, this, [this] { txtMaxSImp_TextChanged(); });
  connect(txtEmodImp, &QLineEdit::textEdited, this, [this] { txtEmodImp_TextChanged(); });
  connect(cmdAdd, &QPushButton::clicked, this, [this] { cmdAdd_Pressed(); });
  connect(cmdChange, &QPushButton::clicked, this, [this] { cmdChange_Pressed(); });
  connect(cmdRemove, &QPushButton::clicked, this, [this] { cmdRemove_Pressed(); });
  connect(cmdApply, &QPushButton::clicked, this, [this] { cmdApply_Pressed(); });
  connect(cmdDefaultList, &QPushButton::clicked, this, [this] { cmdDefaultList_Pressed(); });
  connect(cmdTip, &QPushButton::clicked, this, [this] { cmdTip_Pressed(); });
  connect(cmdClearList, &QPushButton::clicked, this, [this] { cmdClearList_Pressed(); });
}

// ---------------------------------------------------------------------------
// Opening

void EditMaterial::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The opening runs on the first show only: a window hidden and shown again keeps its edits and
  // is not filled from the file again.
  if (mOpened) return;
  mOpened = true;
  Event_Opening();
  // No control has the focus at opening: the first key must not act on the
  // list or a field the user has not chosen.
  setFocus(Qt::OtherFocusReason);
}

void EditMaterial::Event_Opening() { Initialize(); }

void EditMaterial::Initialize() {
  Globals::HandledVoid(QStringLiteral("EditMaterial.Initialize"), [&](int& progress) {
    progress = 0;
    // This opening has applied nothing yet; the main window reloads its list
    // only after an opening that did.
    ChangesAreMade = false;
    // Order matters below. The texts are set before the list is filled, the list text is read
    // (MatData) before FillMatlist fills lstMat from it, and the name order is learnt, the
    // followed materials found and the skipped lines taken only once the rows exist.
    SetFontSize(12);
    SetDarkMode(this);
    InitializeClasses();
    // Read once for this opening: it decides which of the two field groups converts into the other
    // while the user types.
    isMetric = AllPrefs->Metric;
    SetLanguage();
    // The message box speaks the same language as the window's texts.
    MsgBox->Language = Language;
    MatData = GetMaterials();
    FillMatlist(lstMat);
    LearnNameOrder();
    FindFollowed();
    // The lines the fill could not show (it judged each line once), which
    // Apply keeps in the file.
    mUnreadableLines = mMatStore.SkippedLinesAsRead();
    progress = 20;
    // Columns 2 to 5, the four numbers, are right-aligned; name and code keep their alignment.
    RightAlignMatListbox(lstMat, {2, 3, 4, 5});
  });
}

void EditMaterial::InitializeClasses() {
  // The settings, the message box and the file access were set when the
  // window was built, and a window is built for each opening.
  Q_ASSERT(AllPrefs && MsgBox && RWfiles);
}

void EditMaterial::SetLanguage() {
  Globals::HandledVoid(QStringLiteral("EditMaterial.SetLanguage"), [&](int&) {
    const QString code = Language;
    // Replaces the title that Layout set with kEditMatList.
    setWindowTitle(kWindowTitle(code));
    grpMaterial->setTitle(kGrpMat(code));
    grpSIunits->setTitle(kSIUnits(code));
    grpImp->setTitle(kImperialUnits(code));
    SetLanguageButtons(code);
    SetLanguageLabels(code);
    const QChar tab(QLatin1Char('\t'));
    // The same six headers in the same order as in CreateControls, now in the chosen language.
    lstMat->setHeaderText(kName(code) + tab + kCode(code) + tab + kYoungs(code) + tab + kYield(code) + tab +
                          kYoungs(code) + tab + kYield(code));
  });
}

// Every button except Cancel and Tip also gets its tooltip here; CreateControls gave them texts
// only.
void EditMaterial::SetLanguageButtons(const QString& code) {
  cmdCancel->setText(kCancel(code));
  cmdApply->setText(kApply(code));
  cmdApply->setToolTip(kTooltipApply(code));
  cmdAdd->setText(kAdd(code));
  cmdAdd->setToolTip(kAddTooltip(code));
  cmdChange->setText(kChange(code));
  cmdChange->setToolTip(kChangeTooltip(code));
  cmdRemove->setText(kRemove(code));
  cmdRemove->setToolTip(kRemoveTooltip(code));
  cmdTip->setText(kTip(code));
  cmdClearList->setText(kClearWholeList(code));
  cmdClearList->setToolTip(kClearListTooltip(code));
  cmdDefaultList->setText(kLoadDefaultList(code));
  cmdDefaultList->setToolTip(kDefaultListTooltip(code));
}

// The metric and imperial copies of each label get the same text.
void EditMaterial::SetLanguageLabels(const QString& code) {
  lblName->setText(kName(code));
  lblCode->setText(kCode(code));
  lblEmod[0]->setText(kYoungsMod(code));
  lblEmod[1]->setText(kYoungsMod(code));
  lblMaxS[0]->setText(kMaxStress(code));
  lblMaxS[1]->setText(kMaxStress(code));
}
