// Every window whole on the screen: a window larger than its screen's
// available room shrinks to it where its layout allows, or else carries its
// content in a scroll area, so that every control stays reachable; and every
// window opens centred on its parent, inside that room.
//
// Install puts the rule on every top-level window the application shows
// (dialogs, panels, message boxes); window controllers install it when their
// window is built and use CentreOn when they place a window.
#pragma once

#include <QMargins>
#include <QRect>

class QWidget;

namespace NWindowFit {
// The room a window may take: the available geometry of the parent's screen,
// else of the window's own, else of the primary screen.
QRect GetRoom(QWidget const* window, QWidget const* parent = nullptr);
// The frame the window system puts around the window (a likely title bar and
// border while the window has never been shown).
QMargins GetFrameMargins(QWidget const* window);
// Bounds the window, frame and all, by the room: it shrinks where its content
// can, else its content goes into a scroll area (once). True when it changed.
bool FitToRoom(QWidget* window, QRect const& room);
// Moves the window, frame and all, inside the room (its top-left corner first).
void KeepInside(QWidget* window, QRect const& room);
// Sizes the window if nothing did yet, fits it, and places it centred on the
// parent (on the room when there is no visible parent), inside the room.
void CentreOn(QWidget* window, QWidget const* parent);
// Applies the rule to every top-level window of the running application when
// it is shown: fitted, centred on its parent unless something placed it, and
// kept inside the screen. Safe to call more than once.
void Install();
}  // namespace NWindowFit
