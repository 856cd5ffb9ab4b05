#pragma once

#include <QList>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Where a window opens at a position that was stored (the settings) or taken
// over (the first-start dialog's corner): the position may come from another
// screen, another resolution or a hand-edited file.
namespace ScreenPlacement {

// The top-left corner of the frame for a window whose frame (title bar
// included) has that size, wanted at `wanted`, on screens whose available
// areas are `areas` (the primary screen's first):
// - A window lying wholly on the screens stays where it is.
// - Otherwise it goes onto the screen that shows most of it and, in each
//   direction in which it fits that screen, moves just enough to lie on it.
// - In a direction in which it is larger than that screen it starts at the
//   screen's edge, its title bar at the top: as much of it shows as can.
// - When not even its title bar shows on a screen (a display removed, say),
//   it is first centred on the primary screen.
QPoint OnScreen(QPoint wanted, QSize frame, const QList<QRect>& areas);
// The same on this desktop's screens.
QPoint OnScreen(QPoint wanted, QSize frame);

// The available areas of this desktop's screens (without panels), the
// primary screen's first. A test puts screens of its own in their place; an
// empty list puts the desktop's back.
QList<QRect> Areas();
void setAreasForTesting(const QList<QRect>& areas);

// Of the areas, the one that shows most of `rect`; the first (the primary
// screen's) when none shows any of it; an empty rectangle when there are no
// areas.
QRect AreaShowingMost(const QRect& rect, const QList<QRect>& areas);

// The size of a window's contents for an area of `area`, its frame adding
// `frame`: a window larger than the area shrinks until its frame fits, but
// never below its minimum size, so a fixed-size window keeps its size.
QSize FittedSize(QSize size, QSize minimum, QMargins frame, QSize area);

// The frame (title bar and borders) around a window's contents is known only
// once the platform has shown it in its frame, and not at all without a
// window manager. The margins a shown window of the program had are
// remembered for the windows not yet shown; nothing is remembered while a
// window shows no frame.
void RememberFrame(const QWidget* window);
QMargins RememberedFrame();
void setRememberedFrameForTesting(QMargins margins);

// The size of a window with its frame: as the platform gives it, or, for a
// window the platform has not framed yet, its size with the remembered
// margins.
QSize FrameSize(const QWidget* window);
// The margins of a window's frame, counted the same way.
QMargins FrameMargins(const QWidget* window);

// For a window just shown: a resizable window larger than its screen's
// available area shrinks to fit it (FittedSize); where its frame runs off
// the screen, the window moves onto it as OnScreen says. A frame the
// platform gives is remembered; one it gives only later (a window manager
// frames a window a moment after it appears) is waited for, and the window
// is kept on the screen once more.
void KeepOnScreen(QWidget* window);

}  // namespace ScreenPlacement
