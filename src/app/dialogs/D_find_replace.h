// SPDX-License-Identifier: GPL-3.0-or-later
// Find and Replace: one modeless dialog that searches the editor view. As Find
// it offers the search text, the match options, the direction and Find Next;
// as Replace it adds the replacement text, Replace and Replace All. It stays
// alive while hidden, so Find Next and Find Previous (F3, Shift+F3) repeat
// its last search after it has been closed.
#pragma once

#include <QDialog>
#include <QTextDocument>

class CQuillmenderEditView;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class D_find_replace : public QDialog {
    Q_OBJECT

public:
    // Also gives the dialog the keys F3 (next match down) and Shift+F3 (next
    // match up); in the main window they are the Edit menu's Find Next and
    // Find Previous.
    explicit D_find_replace(CQuillmenderEditView& view, QWidget* parent = nullptr);

    // Show the dialog as Find or as Replace and bring it to the front. The
    // find text is the view's selection when that is a part of one line, else
    // the last search.
    void show_find();
    void show_replace();

    // Selects the first match after the view's selection or caret (before it
    // when up); there is no wrapping: with no match left a message says so.
    // Uses the dialog's text and options whether it is open or not; with no
    // search text yet it opens Find instead. False when nothing was selected.
    bool find_next(bool up);
    // Replaces the selection when it is a match, then selects the next match down.
    void replace();
    // Replaces every match in the whole text, left to right, as one undoable
    // edit; the caret ends after the last replacement.
    void replace_all();

private:
    void show_as(bool replacing);
    QTextDocument::FindFlags match_flags() const;
    void update_buttons();
    // Tells that wanted is not in the text, in a box whose whole title shows.
    void say_not_found(const QString& wanted);

    CQuillmenderEditView& view;
    QLabel* replace_label;
    QLineEdit* find_field;
    QLineEdit* replace_field;
    QCheckBox* whole_word_box;
    QCheckBox* match_case_box;
    QGroupBox* direction_box;
    QRadioButton* up_button;
    QPushButton* find_next_button;
    QPushButton* replace_button;
    QPushButton* replace_all_button;
};
