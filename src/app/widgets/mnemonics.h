// SPDX-License-Identifier: GPL-3.0-or-later
// Keyboard access to every window: mnemonics ("&" before a letter, shown
// underlined, reached with Alt) for controls and menu items, chosen so that
// no two of one window share a letter, and fields named by the labels
// beside them for screen readers and for a label's mnemonic to reach them.
#pragma once

class QMenu;
class QMenuBar;
class QWidget;

// Gives every labelled control of window (buttons, check boxes, the labels
// of fields, tabs) a mnemonic no other control of the window uses, keeping
// those written in the texts. Each page of a tab widget shares the letters
// of the window around it but not the other pages', which are not shown
// together with it.
void assign_mnemonics(QWidget& window);

// The same for the titles of a menu bar and, each on its own, the items of
// every menu and submenu.
void assign_mnemonics(QMenuBar& bar);
// The same for the items of one menu, not its submenus.
void assign_mnemonics(QMenu& menu);

// Each field of window (line edit, combo box) without a name of its own
// takes the text next to it in its row as its accessible name: the label or
// check box before it, else the label after it. A label before it becomes
// its buddy, so the label's mnemonic moves the focus to the field.
void name_fields_by_labels(QWidget& window);
