// Every window of the program, opened as a user opens it, on screens of
// several sizes: a resizable window larger than the screen's available area
// shrinks to fit (never below its minimum size), a fixed-size one taller
// than the area opens at its top, and a window that fits keeps its size and
// lies wholly on the screen, title bar included.

#include <gtest/gtest.h>

#include <QApplication>
#include <QList>
#include <QPushButton>
#include <QRect>
#include <functional>
#include <string>

#include "OpenWindows.h"
#include "common/ScreenPlacement.h"
#include "editor/EditMaterial.h"
#include "reports/QuickHelp.h"
#include "reports/RtfTextWindow.h"
#include "workflow/LifecycleFixture.h"

namespace lifecycle {
namespace {

using windows::Check;

const struct Screen {
  const char* name;
  QRect area;
} kScreens[] = {
    {"800x600", QRect(0, 0, 800, 600)},
    {"1024x768", QRect(0, 0, 1024, 768)},
    {"1920x1080 at scale 2", QRect(0, 0, 960, 540)},
    {"1280x1024 with a panel", QRect(0, 32, 1280, 992)},
    {"640x480", QRect(0, 0, 640, 480)},
};

const struct Window {
  const char* name;
  QSize design;  // the size it is designed with
  void (*open)(LifeWindow& main, const Check& check);
} kWindows[] = {
    {"main window", QSize(), [](LifeWindow& main, const Check& check) { check(main); }},
    {"quick help", QSize(440, 560), windows::withQuickHelp},
    {"document window", QSize(600, 558), windows::withDocumentWindow},
    {"material editor", QSize(766, 376),
     [](LifeWindow& main, const Check& check) {
       windows::withEditor(main, [&](EditMaterial& editor) { check(editor); });
     }},
};

class WindowsFitTheScreenTest : public LifecycleTest {
 protected:
  void TearDown() override {
    ScreenPlacement::setAreasForTesting({});
    LifecycleTest::TearDown();
  }

  // The program started anew with its window stored at this corner.
  LifeWindow& startAt(QPoint corner) {
    MySettings::Document stored = storedSettings();
    stored["WindowLeft"] = corner.x();
    stored["WindowTop"] = corner.y();
    freshProcessState();
    window.reset();
    writeIni(stored);
    LifeWindow& w = open();
    QApplication::processEvents();
    return w;
  }

  // Where the window and its frame are, and how large (the frame as the
  // platform gives it: none without a window manager).
  static void expectFits(const QWidget& window, const QRect& area, QSize design) {
    const QRect frame(window.pos(), ScreenPlacement::FrameSize(&window));
    const QMargins margins = ScreenPlacement::FrameMargins(&window);
    const QSize smallest = window.minimumSize().grownBy(margins);
    const std::string where = std::to_string(frame.x()) + "," + std::to_string(frame.y()) + " " +
                              std::to_string(frame.width()) + "x" + std::to_string(frame.height());
    EXPECT_GE(window.width(), window.minimumWidth()) << where;
    EXPECT_GE(window.height(), window.minimumHeight()) << where;
    // Across and up and down: on the area where it can be, else starting at
    // the area's edge, so that its title bar and as much else as there is
    // room for show.
    if (smallest.width() <= area.width()) {
      EXPECT_GE(frame.left(), area.left()) << where;
      EXPECT_LE(frame.right(), area.right()) << where;
    } else {
      EXPECT_EQ(frame.left(), area.left()) << where;
    }
    if (smallest.height() <= area.height()) {
      EXPECT_GE(frame.top(), area.top()) << where;
      EXPECT_LE(frame.bottom(), area.bottom()) << where;
    } else {
      EXPECT_EQ(frame.top(), area.top()) << where;
    }
    if (!design.isValid()) return;
    // A window that fits keeps its designed size; one that does not is
    // shrunk just enough.
    const QSize room = area.size().shrunkBy(margins);
    EXPECT_EQ(window.size(), design.boundedTo(room).expandedTo(window.minimumSize())) << where;
  }
};

TEST_F(WindowsFitTheScreenTest, EveryWindowShowsAsMuchAsTheScreenCanShow) {
  for (const Screen& screen : kScreens) {
    ScreenPlacement::setAreasForTesting({screen.area});
    // Stored where it lay on a larger screen: near the bottom right corner.
    for (const QPoint corner : {screen.area.topLeft() + QPoint(40, 30), screen.area.bottomRight() - QPoint(100, 80)}) {
      LifeWindow& main = startAt(corner);
      for (const Window& w : kWindows) {
        SCOPED_TRACE(testing::Message() << w.name << " on " << screen.name << ", main window stored at " << corner.x()
                                        << "," << corner.y());
        bool checked = false;
        w.open(main, [&](QWidget& window) {
          checked = true;
          expectFits(window, screen.area, w.design);
        });
        EXPECT_TRUE(checked);
      }
    }
  }
  EXPECT_TRUE(errorReports.empty());
}

// A window that fits the screen opens as it did: the quick-help window and
// the document window centred over the main window, in their designed sizes.
TEST_F(WindowsFitTheScreenTest, AWindowThatFitsOpensCentredOverTheMainWindow) {
  ScreenPlacement::setAreasForTesting({QRect(0, 0, 1920, 1080)});
  LifeWindow& main = startAt(QPoint(300, 100));
  const QRect m = main.geometry();
  for (const Window& w : kWindows) {
    if (!w.design.isValid()) continue;
    SCOPED_TRACE(w.name);
    w.open(main, [&](QWidget& window) {
      EXPECT_EQ(window.size(), w.design);
      EXPECT_EQ(window.geometry().topLeft(),
                QPoint(m.x() - (w.design.width() - m.width()) / 2, m.y() + m.height() / 2 - w.design.height() / 2));
    });
  }
}

}  // namespace
}  // namespace lifecycle
