#include "common/MyBaseWindow.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include "TestSupport.h"
#include "common/ScreenPlacement.h"
#include "core/MySettings.h"
#include "widgets/MyDesktopListBox.h"

namespace {

class ServiceWindow : public QWidget, public MyBaseWindow {
 public:
  QWidget* asWidget() override { return this; }
  using MyBaseWindow::AppHelpFolder;
  using MyBaseWindow::CenterWindowToParent;
  using MyBaseWindow::ChangesAreMade;
  using MyBaseWindow::RtfFont;
  using MyBaseWindow::SetDarkMode;
  using MyBaseWindow::SetFontNameAndSize;
  using MyBaseWindow::SetFontSize;
};

// ---- centring ----------------------------------------------------------------

struct CentreCase {
  QRect parent;
  QSize child;
  QPoint expected;
};

class CenterWindow : public testing::TestWithParam<CentreCase> {};

TEST_P(CenterWindow, HalvesTheWidthDifferenceAndEachHeight) {
  const CentreCase& c = GetParam();
  ServiceWindow self;
  QWidget parent;
  QWidget child;
  parent.setGeometry(c.parent);
  child.resize(c.child);
  self.CenterWindowToParent(&parent, &child);
  EXPECT_EQ(child.geometry().topLeft(), c.expected);
  EXPECT_EQ(child.size(), c.child);
}

INSTANTIATE_TEST_SUITE_P(Sizes, CenterWindow,
                         testing::Values(CentreCase{QRect(100, 50, 600, 657), QSize(400, 300), QPoint(200, 228)},
                                         // Wider child: left of the parent.
                                         CentreCase{QRect(100, 50, 400, 300), QSize(600, 300), QPoint(0, 50)},
                                         // 201 pixels narrower: the half is truncated toward zero.
                                         CentreCase{QRect(100, 50, 600, 300), QSize(399, 100), QPoint(200, 150)},
                                         // 201 pixels wider: truncated toward zero as well.
                                         CentreCase{QRect(200, 50, 400, 301), QSize(601, 100), QPoint(100, 150)}));

// A parent near an edge of the screen: the child moves only as far as it
// must to lie within the available area; one larger than the screen keeps
// its top-left corner on it. Positions are relative to that area.
TEST(CenterWindow, StaysOnTheScreenItLandsOn) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  ASSERT_NE(screen, nullptr);
  const QRect area = screen->availableGeometry();
  const QPoint a = area.topLeft();
  struct Case {
    const char* what;
    QRect parent;
    QSize child;
    QPoint expected;
  };
  const Case cases[] = {
      // The material editor over a main window 20 pixels from the left edge.
      {"left edge", QRect(a + QPoint(20, 100), QSize(600, 400)), QSize(766, 300), a + QPoint(0, 150)},
      {"right edge", QRect(QPoint(area.right() - 609, a.y() + 100), QSize(600, 400)), QSize(766, 300),
       QPoint(area.right() + 1 - 766, a.y() + 150)},
      {"top edge", QRect(a + QPoint(100, 0), QSize(200, 100)), QSize(100, 400), a + QPoint(150, 0)},
      {"bottom edge", QRect(QPoint(a.x() + 100, area.bottom() - 99), QSize(200, 100)), QSize(100, 400),
       QPoint(a.x() + 150, area.bottom() + 1 - 400)},
  };
  for (const Case& c : cases) {
    ServiceWindow self;
    QWidget parent;
    QWidget child;
    parent.setGeometry(c.parent);
    child.resize(c.child);
    self.CenterWindowToParent(&parent, &child);
    EXPECT_EQ(child.geometry().topLeft(), c.expected) << c.what;
    EXPECT_EQ(child.size(), c.child) << c.what;
  }
}

// A child larger than the screen: a resizable one shrinks to the screen's
// available area, less the frame (the parent's stands for the child's), down
// to its minimum size, and is centred again; what is still larger, or a
// fixed-size child, keeps its top-left corner on the screen. Each is tried on
// a screen of 800 x 600, on 1920 x 1080 at scale factor 2 and below a panel.
TEST(CenterWindow, AChildLargerThanTheScreenShrinksToFitOrOpensAtItsTop) {
  const QMargins frame(1, 30, 1, 1);
  const QRect parentFrame(100, 0, 602, 707);  // the main window, framed
  struct Case {
    const char* what;
    QRect screen;
    QSize child, minimum;
    bool fixed;
    QRect expected;
  };
  const Case cases[] = {
      {"fits", QRect(0, 0, 1024, 768), QSize(440, 560), QSize(250, 250), false, QRect(181, 88, 440, 560)},
      {"quick help, scale 2", QRect(0, 0, 960, 540), QSize(440, 560), QSize(250, 250), false, QRect(181, 30, 440, 509)},
      {"document, scale 2", QRect(0, 0, 960, 540), QSize(600, 558), QSize(64, 64), false, QRect(101, 30, 600, 509)},
      {"below a panel", QRect(0, 40, 800, 560), QSize(600, 558), QSize(64, 64), false, QRect(101, 70, 600, 529)},
      {"not below its minimum", QRect(0, 0, 800, 350), QSize(766, 376), QSize(740, 370), false,
       QRect(18, 30, 766, 370)},
      {"wider too", QRect(0, 0, 640, 480), QSize(766, 600), QSize(64, 64), false, QRect(1, 30, 638, 449)},
      {"fixed size", QRect(0, 0, 800, 600), QSize(600, 676), QSize(), true, QRect(101, 30, 600, 676)},
  };
  ScreenPlacement::setRememberedFrameForTesting(frame);
  for (const Case& c : cases) {
    ScreenPlacement::setAreasForTesting({c.screen});
    ServiceWindow self;
    QWidget parent;
    QWidget child;
    parent.setGeometry(parentFrame.marginsRemoved(frame));
    if (c.fixed) {
      child.setFixedSize(c.child);
    } else {
      child.setMinimumSize(c.minimum);
      child.resize(c.child);
    }
    self.CenterWindowToParent(&parent, &child);
    EXPECT_EQ(child.geometry(), c.expected) << c.what;
    EXPECT_TRUE(child.size().expandedTo(child.minimumSize()) == child.size()) << c.what;
  }
  ScreenPlacement::setAreasForTesting({});
  ScreenPlacement::setRememberedFrameForTesting(QMargins());
}

TEST(CenterWindow, MissingWindowIsAnError) {
  ServiceWindow self;
  QWidget child;
  EXPECT_THROW(self.CenterWindowToParent(nullptr, &child), std::exception);
}

// ---- font size -------------------------------------------------------------

TEST(SetFontSize, OrdinaryControlsGetTheSizeOthersKeepTheirs) {
  ServiceWindow window;
  auto* group = new QGroupBox("group", &window);
  std::vector<QWidget*> ordinary = {new QLabel("label", &window),
                                    new QPushButton("push", &window),
                                    new MyDesktopListBox(&window),
                                    new QLineEdit(&window),
                                    group,
                                    new QCheckBox("check", group),
                                    new QRadioButton("radio", group),
                                    new QComboBox(group),
                                    new QLabel("in group", group)};
  auto* area = new QTextEdit(group);
  const qreal areaSize = area->font().pointSizeF();
  auto* bevel = new QToolButton(group);
  QFont bevelFont = bevel->font();
  MyBaseWindow::SetDesignFontSize(bevelFont, 14);
  bevel->setFont(bevelFont);

  window.SetFontSize(12);
  for (QWidget* w : ordinary) EXPECT_EQ(MyBaseWindow::DesignFontSize(w->font()), 12) << w->metaObject()->className();
  EXPECT_EQ(area->font().pointSizeF(), areaSize) << "text areas keep their own size";
  EXPECT_EQ(MyBaseWindow::DesignFontSize(bevel->font()), 14) << "bevel buttons keep their designed size";
}

// ---- dark mode ---------------------------------------------------------------

class DarkMode : public testing::Test {
 protected:
  void TearDown() override { MyBaseWindow::setDarkModeQueryForTesting({}); }
};

TEST_F(DarkMode, BackgroundIsDarkOnlyInDarkMode) {
  for (bool dark : {false, true}) {
    MyBaseWindow::setDarkModeQueryForTesting([dark] { return dark; });
    ServiceWindow window;
    QPalette designed = window.palette();
    designed.setColor(QPalette::Window, MyBaseWindow::DesignedBackground());
    window.setPalette(designed);
    window.setAutoFillBackground(true);
    window.resize(120, 80);
    window.SetDarkMode(&window);
    const QImage image = window.grab().toImage();
    EXPECT_EQ(image.pixelColor(60, 40).toRgb(), dark ? QColor(32, 95, 200) : QColor(160, 190, 240)) << dark;
  }
}

TEST_F(DarkMode, WithoutATestQueryThePaletteDecides) {
  const QPalette original = QApplication::palette();
  EXPECT_FALSE(MyBaseWindow::IsDarkMode()) << "the test platform is light";
  QPalette dark = original;
  dark.setColor(QPalette::Window, QColor(40, 40, 40));
  QApplication::setPalette(dark);
  EXPECT_TRUE(MyBaseWindow::IsDarkMode());
  QApplication::setPalette(original);
  EXPECT_FALSE(MyBaseWindow::IsDarkMode());
}

// ---- folders and fonts -------------------------------------------------------

TEST(AppHelpFolder, OneSlashWhateverTheProgramFolderEndsWith) {
  const QString previous = MySettings::AppPath;
  ServiceWindow window;
  for (const char* folder : {"/opt/orvalin", "/opt/orvalin/"}) {
    MySettings::AppPath = QString::fromUtf8(folder);
    EXPECT_EQ(window.AppHelpFolder(), "/opt/orvalin/Help/") << folder;
  }
  MySettings::AppPath = previous;
}

// One font unit for every window: a document's text is as large as the
// forms' text of the same designed size.
TEST(SetFontNameAndSize, DocumentFontAtTwelveInTheFormsUnit) {
  ServiceWindow window;
  auto* label = new QLabel("label", &window);
  window.SetFontSize(12);
  QTextEdit area;
  window.SetFontNameAndSize(&area);
  EXPECT_EQ(area.font().family(), window.RtfFont());
  EXPECT_EQ(MyBaseWindow::DesignFontSize(area.font()), 12);
  EXPECT_EQ(QFontInfo(area.font()).pixelSize(), QFontInfo(label->font()).pixelSize());
}

// ---- shared values and captions ------------------------------------------------

TEST(SharedState, ResetGivesTheStartValues) {
  ServiceWindow window;
  MyBaseWindow::Language = "nl";
  ServiceWindow::ChangesAreMade = true;
  MyBaseWindow::resetSharedStateForTesting();
  EXPECT_EQ(MyBaseWindow::Language, "");
  EXPECT_FALSE(ServiceWindow::ChangesAreMade);
}

struct CaptionCase {
  QString (*constant)(const QString&);
  const char* language;
  const char* systemLocale;
  const char* expected;
};

class SharedCaptions : public testing::TestWithParam<CaptionCase> {};

TEST_P(SharedCaptions, LookedUpInTheGivenLanguage) {
  const CaptionCase& c = GetParam();
  TestSupport::ScopedSystemLocale system(QString::fromUtf8(c.systemLocale));
  EXPECT_EQ(c.constant(QString::fromUtf8(c.language)), QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Captions, SharedCaptions,
    testing::Values(CaptionCase{&MyBaseWindow::kGrpMat, "nl", "en_US", "Materiaaleigenschappen"},
                    CaptionCase{&MyBaseWindow::kYoungsMod, "de", "en_US", "Elastizitätsmodul"},
                    CaptionCase{&MyBaseWindow::kFileQuit, "de", "en_US", "&Beenden"},
                    CaptionCase{&MyBaseWindow::kNothingSaved, "fr", "en_US", "Rien n'a été enregistré."},
                    CaptionCase{&MyBaseWindow::kResults, "es", "en_US", "Resultados"},
                    CaptionCase{&MyBaseWindow::kQuickHelp, "en", "nl_NL", "Quick Help"},
                    // The empty code is the system language.
                    CaptionCase{&MyBaseWindow::kSaveConfigAtExit, "", "nl_NL", "Configuratie opslaan bij afsluiten"},
                    CaptionCase{&MyBaseWindow::kCancel, "", "es_ES", "Cancelar"},
                    // A language without a catalogue gives the English text.
                    CaptionCase{&MyBaseWindow::kYield, "it", "en_US", "Yield S."},
                    CaptionCase{&MyBaseWindow::kYield, "", "it_IT", "Yield S."},
                    // A language's name is the same in every language, its
                    // access key too.
                    CaptionCase{&MyBaseWindow::kFrench, "de", "en_US", "&Français"},
                    // A caption that names a menu item reads without the
                    // item's access key outside the menu, and with it there.
                    CaptionCase{&MyBaseWindow::kSIUnits, "de", "en_US", "SI-Einheiten"},
                    CaptionCase{&MyBaseWindow::kSIUnitsMenuText, "de", "en_US", "&SI-Einheiten"},
                    CaptionCase{&MyBaseWindow::kQuickHelpMenuText, "es", "en_US", "Ayuda rá&pida"}));

}  // namespace
