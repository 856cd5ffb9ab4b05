#include <gtest/gtest.h>

#include <QList>
#include <QRect>
#include <QWidget>
#include <ostream>

#include "TestSupport.h"
#include "common/ScreenPlacement.h"

namespace {

struct Placement {
  const char* name;
  QList<QRect> areas;  // available areas, the primary screen's first
  QPoint wanted;
  QSize frame;
  QPoint expected;
};

void PrintTo(const Placement& p, std::ostream* os) { *os << p.name; }

const QRect kXga(0, 0, 1024, 768);
const QRect kSxga(0, 0, 1280, 1024);
const QRect kSvga(0, 0, 800, 600);
// The main window without a frame (no window manager) and with a title bar
// of 30 and borders of 1 pixel.
const QSize kMain(600, 676);
const QSize kFramedMain(602, 707);

const Placement kPlacements[] = {
    {"WhollyOnTheScreenStays", {kSxga}, {40, 30}, kMain, {40, 30}},
    {"AtTheScreensEdgesStays", {kXga}, {424, 92}, kMain, {424, 92}},
    // The first-start dialog's corner on a 1024 x 768 screen.
    {"OffTheBottomMovesUpJustEnough", {kXga}, {267, 224}, kMain, {267, 92}},
    {"TheTitleBarCounts", {kXga}, {267, 224}, kFramedMain, {267, 61}},
    {"AboveTheTopMovesDown", {kXga}, {100, -5}, kMain, {100, 0}},
    {"OffTheRightMovesLeft", {kSxga}, {900, 100}, kMain, {680, 100}},
    {"OffTheLeftMovesRight", {kSxga}, {-550, 10}, kMain, {0, 10}},
    {"OffTwoEdgesMovesInBoth", {kSxga}, {1200, 1000}, kMain, {680, 348}},
    {"APanelIsNoPlaceForIt", {QRect(0, 0, 1024, 720)}, {267, 224}, kMain, {267, 44}},
    {"AScreenElsewhereOnTheDesktop", {QRect(-1024, 200, 1024, 768)}, {-500, 400}, kMain, {-600, 292}},
    // Across two screens side by side the window shows whole: it stays.
    {"AcrossTwoScreensStays", {kSxga, QRect(1280, 0, 1280, 1024)}, {1000, 100}, kMain, {1000, 100}},
    // Mostly on a smaller second screen, off its bottom: onto that screen.
    {"OntoTheScreenThatShowsMostOfIt",
     {QRect(0, 0, 1920, 1080), QRect(1920, 0, 1024, 768)},
     {2000, 300},
     kMain,
     {2000, 92}},
    // Taller than the screen (the main window on 800 x 600): across it, it
    // moves onto the screen; up and down it opens at the screen's top, so
    // that as much of it shows as can.
    {"TallerThanTheScreenOpensAtItsTop", {kSvga}, {100, 500}, kMain, {100, 0}},
    {"TallerThanTheScreenStillMovesAcross", {kSvga}, {700, 10}, kMain, {200, 0}},
    {"TallerAndJustBelowTheTopOpensAtTheTop", {kSvga}, {100, 10}, kFramedMain, {100, 0}},
    {"TallerBelowAPanelOpensBelowIt", {QRect(0, 30, 800, 570)}, {100, 200}, kFramedMain, {100, 30}},
    // 1920 x 1080 at scale factor 2.
    {"TallerThanAScaledScreenOpensAtItsTop", {QRect(0, 0, 960, 540)}, {180, 60}, kFramedMain, {180, 0}},
    {"WiderThanTheScreenOpensAtItsLeft", {QRect(0, 0, 500, 900)}, {100, 50}, kMain, {0, 50}},
    {"TallerOnTheSecondScreenOpensAtItsTop",
     {kSxga, QRect(1280, 200, 800, 600)},
     {1400, 400},
     kFramedMain,
     {1400, 200}},
    // Not even the title bar on a screen: centred on the primary screen.
    {"OutOfReachIsCentred", {kXga, QRect(1024, 0, 1024, 768)}, {5000, 5000}, kMain, {212, 46}},
    {"OutOfReachAndTallerKeepsItsTitleBarOnTheScreen", {kSvga}, {-5000, -5000}, kMain, {100, 0}},
    {"NoScreenLeavesItAsItIs", {}, {5000, 5000}, kMain, {5000, 5000}},
};

class ScreenPlacementTest : public ::testing::TestWithParam<Placement> {};

TEST_P(ScreenPlacementTest, MovesAWindowJustEnoughToLieOnTheScreen) {
  const Placement& p = GetParam();
  EXPECT_EQ(ScreenPlacement::OnScreen(p.wanted, p.frame, p.areas), p.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScreenPlacementTest, ::testing::ValuesIn(kPlacements),
                         [](const ::testing::TestParamInfo<Placement>& info) { return std::string(info.param.name); });

// A resizable window shrinks until its frame fits the area, never below its
// minimum size; a fixed-size window (its minimum is its size) and a window
// that fits keep their sizes.
struct Fit {
  const char* name;
  QSize size;
  QSize minimum;
  QMargins frame;
  QSize area;
  QSize expected;
};

void PrintTo(const Fit& f, std::ostream* os) { *os << f.name; }

const QMargins kTitleBar(1, 30, 1, 1);

const Fit kFits[] = {
    {"FitsAndKeepsItsSize", {440, 560}, {250, 250}, kTitleBar, {1024, 768}, {440, 560}},
    {"FitsExactlyAndKeepsItsSize", {440, 569}, {250, 250}, kTitleBar, {800, 600}, {440, 569}},
    // Quick help at scale factor 2 on 1920 x 1080.
    {"TallerShrinksToTheAreaLessItsFrame", {440, 560}, {250, 250}, kTitleBar, {960, 540}, {440, 509}},
    {"WithoutAFrameTheWholeArea", {600, 558}, {64, 64}, QMargins(), {960, 540}, {600, 540}},
    {"WiderAndTallerShrinksBothWays", {766, 376}, {400, 300}, kTitleBar, {640, 350}, {638, 319}},
    {"NeverBelowItsMinimum", {766, 376}, {740, 370}, kTitleBar, {640, 350}, {740, 370}},
    {"DownToItsMinimumInOneDirection", {766, 376}, {740, 300}, kTitleBar, {640, 350}, {740, 319}},
    {"AFixedSizeWindowKeepsItsSize", {600, 676}, {600, 676}, kTitleBar, {800, 600}, {600, 676}},
    {"NeverLargerThanItIs", {300, 200}, {400, 300}, kTitleBar, {1024, 768}, {300, 200}},
};

class FittedSizeTest : public ::testing::TestWithParam<Fit> {};

TEST_P(FittedSizeTest, ShrinksAResizableWindowToTheArea) {
  const Fit& f = GetParam();
  EXPECT_EQ(ScreenPlacement::FittedSize(f.size, f.minimum, f.frame, f.area), f.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, FittedSizeTest, ::testing::ValuesIn(kFits),
                         [](const ::testing::TestParamInfo<Fit>& info) { return std::string(info.param.name); });

// The screen a window goes to: the one that shows most of it, else the
// primary screen.
TEST(ScreenPlacementArea, TheScreenThatShowsMostOfTheWindow) {
  const QList<QRect> areas = {kSxga, QRect(1280, 0, 800, 600)};
  EXPECT_EQ(ScreenPlacement::AreaShowingMost(QRect(1000, 100, 600, 400), areas), areas[1]);
  EXPECT_EQ(ScreenPlacement::AreaShowingMost(QRect(900, 100, 600, 400), areas), areas[0]);
  EXPECT_EQ(ScreenPlacement::AreaShowingMost(QRect(5000, 5000, 600, 400), areas), areas[0]);
  EXPECT_TRUE(ScreenPlacement::AreaShowingMost(QRect(0, 0, 600, 400), {}).isEmpty());
}

// A window shown on a screen smaller than itself: a resizable one shrinks
// to fit, and either kind opens with its title bar at the screen's top.
TEST(ScreenPlacementKeep, AWindowLargerThanTheScreenShrinksOrOpensAtItsTop) {
  const QRect area(0, 0, 960, 540);
  ScreenPlacement::setAreasForTesting({area});
  ScreenPlacement::setRememberedFrameForTesting(QMargins());
  QWidget resizable;
  resizable.setMinimumSize(250, 250);
  resizable.setGeometry(300, 20, 440, 560);
  QWidget fixed;
  fixed.setFixedSize(600, 676);
  fixed.move(100, 60);
  for (QWidget* window : {&resizable, &fixed}) {
    window->show();
    ASSERT_TRUE(TestSupport::showActive(window));
    ScreenPlacement::KeepOnScreen(window);
  }
  const QRect shrunk(resizable.pos(), ScreenPlacement::FrameSize(&resizable));
  EXPECT_TRUE(area.contains(shrunk)) << shrunk.x() << "," << shrunk.y() << " " << shrunk.width() << "x"
                                     << shrunk.height();
  EXPECT_EQ(shrunk.height(), area.height());
  EXPECT_EQ(resizable.width(), 440);
  EXPECT_EQ(fixed.size(), QSize(600, 676));
  EXPECT_EQ(fixed.pos(), QPoint(100, 0));
  ScreenPlacement::setAreasForTesting({});
  ScreenPlacement::setRememberedFrameForTesting(QMargins());
}

// A window not yet framed by the platform counts with the frame that a shown
// window of the program had; a window shown without a frame (no window
// manager) teaches nothing.
TEST(ScreenPlacementFrame, AWindowNotYetFramedCountsTheRememberedFrame) {
  QWidget window;
  window.resize(kMain);
  ScreenPlacement::setRememberedFrameForTesting(QMargins(1, 30, 1, 1));
  EXPECT_EQ(ScreenPlacement::FrameSize(&window), kFramedMain);

  ScreenPlacement::RememberFrame(&window);  // not shown
  window.show();
  ASSERT_TRUE(TestSupport::showActive(&window));
  if (window.frameGeometry() == window.geometry()) {
    ScreenPlacement::RememberFrame(&window);
    EXPECT_EQ(ScreenPlacement::RememberedFrame(), QMargins(1, 30, 1, 1));
  }

  ScreenPlacement::setRememberedFrameForTesting(QMargins());
  EXPECT_EQ(ScreenPlacement::FrameSize(&window), window.frameGeometry().size());
}

}  // namespace
