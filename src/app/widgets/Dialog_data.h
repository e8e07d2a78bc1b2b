// SPDX-License-Identifier: GPL-3.0-or-later
// Moves values between a dialog's members and its controls, found by their
// control id (the object name), in one direction per exchange: loading puts
// the members into the controls, saving reads the controls into the members.
//
// Loading blocks the controls' signals while it sets them, so values the
// program puts into its controls never count as user changes. Pages react to
// user changes through the signals Qt emits for the user only (clicked,
// textEdited, activated) and are quiet either way; the block also covers
// handlers connected to the general change signals.
//
// A control that is missing or of the wrong kind is a fault of the program:
// internal_error ends it.
#pragma once

#include <string>

class QWidget;

class Dialog_data {
public:
    enum Direction { load, save };

    Dialog_data(QWidget& dialog, Direction direction) : dialog(dialog), direction(direction) {}

    // A check box: 0 unchecked, anything else checked; saving gives 0 or 1.
    void check(int id, int& value);
    // An edit field; max_length (characters, 0 for no limit) is set on the field when loading.
    void text(int id, std::string& value, int max_length = 0);
    // The radio buttons id, id + 1, ... (count of them): the position of the
    // ticked one. Loading ticks the button at value and unticks the others
    // (all, when value is out of range); saving leaves value alone while
    // none is ticked.
    void radio(int id, int count, int& value);
    // A combo box's selected position, -1 for none.
    void combo_index(int id, int& value);
    // The stored text of a combo box's selected item, which each item
    // carries as its data (its shown text may be translated). Loading selects
    // the first item whose stored text begins with value, ignoring case, and
    // leaves the selection alone when none does; saving takes the selected
    // item's stored text ("" when none).
    void combo_string(int id, std::string& value);

private:
    template <typename Control>
    Control& control(int id);

    QWidget& dialog;
    Direction direction;
};
