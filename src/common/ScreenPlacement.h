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
// - In a direction in which it is larger than the screen it stays while
//   enough of its title bar shows on some screen to grab it by; when not
//   even that shows (a display removed, say), it is first centred on the
//   primary screen, its title bar never above the screen's top.
QPoint OnScreen(QPoint wanted, QSize frame, const QList<QRect>& areas);
// The same on this desktop's screens.
QPoint OnScreen(QPoint wanted, QSize frame);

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

// For a window just shown: where its frame runs off the screen, moves the
// window onto it as OnScreen says. A frame the platform gives is remembered;
// one it gives only later (a window manager frames a window a moment after
// it appears) is waited for, and the window is kept on the screen once more.
void KeepOnScreen(QWidget* window);

}  // namespace ScreenPlacement
