// The game window's own menus: the game, the actions of a deal and what the
// table shows, each item posting its command, with the keyboard shortcuts
// (Ctrl and a letter) of the table's commands.
#pragma once

#include <QKeySequence>

#include "kit/four_char_code.h"

class QMainWindow;
class QMenu;

struct sTableMenuItem {
    char const* menu;   // "Game", "Actions" or "View"
    char const* text;   // English; localised as a bundle text
    tFourCharCode code;
    char const* shortcut;  // portable text ("Ctrl+H"), or null
};

// The items, menu by menu in order.
sTableMenuItem const* uTableMenuItems(int& count);

// Adds the three menus to the window's menu bar (before its Help menu when
// there is one) and binds each item to its command.
void uAddTableMenus(QMainWindow& window);
