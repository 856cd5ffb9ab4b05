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
    // Taller than the screen: across it, it moves onto the screen; up and
    // down it stays while its title bar can be grabbed.
    {"TallerThanTheScreenKeepsItsReachableTop", {kSvga}, {100, 500}, kMain, {100, 500}},
    {"TallerThanTheScreenStillMovesAcross", {kSvga}, {700, 10}, kMain, {200, 10}},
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
