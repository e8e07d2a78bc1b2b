// SPDX-License-Identifier: GPL-3.0-or-later
#include "D_find_replace.h"

#include "CQuillmenderEditView.h"
#include "mnemonics.h"

#include <QAction>
#include <QFontMetrics>
#include <QStyle>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>
#include <QVBoxLayout>

namespace {

template <typename Widget>
Widget* control(Widget* widget, const char* id)
{
    // The object name is the control's id for tests and name lookups; the widget is returned for
    // use in initializers.
    widget->setObjectName(id);
    return widget;
}

} // namespace

D_find_replace::D_find_replace(CQuillmenderEditView& view, QWidget* parent)
    : QDialog(parent), view(view), replace_label(new QLabel(tr("Re&place with:"))),
      find_field(control(new QLineEdit, "find_what")), replace_field(control(new QLineEdit, "replace_with")),
      whole_word_box(control(new QCheckBox(tr("Match &whole word only")), "whole_word")),
      match_case_box(control(new QCheckBox(tr("Match &case")), "match_case")),
      direction_box(control(new QGroupBox(tr("Direction")), "direction")),
      up_button(control(new QRadioButton(tr("&Up")), "direction_up")),
      find_next_button(control(new QPushButton(tr("&Find Next")), "find_next")),
      replace_button(control(new QPushButton(tr("&Replace")), "replace")),
      replace_all_button(control(new QPushButton(tr("Replace &All")), "replace_all"))
{
    auto* find_label = new QLabel(tr("Fi&nd what:"));
    find_label->setBuddy(find_field);
    replace_label->setBuddy(replace_field);
    // Wide enough for about 32 average characters.
    find_field->setMinimumWidth(find_field->fontMetrics().averageCharWidth() * 32);

    auto* down_button = control(new QRadioButton(tr("&Down")), "direction_down");
    // Searching goes down unless Up is chosen.
    down_button->setChecked(true);
    auto* direction_layout = new QHBoxLayout(direction_box);
    direction_layout->addWidget(up_button);
    direction_layout->addWidget(down_button);

    auto* cancel_button = control(new QPushButton(tr("Cancel")), "cancel");
    find_next_button->setDefault(true);
    connect(find_next_button, &QPushButton::clicked, this,
            [this] { find_next(!direction_box->isHidden() && up_button->isChecked()); });
    connect(replace_button, &QPushButton::clicked, this, &D_find_replace::replace);
    connect(replace_all_button, &QPushButton::clicked, this, &D_find_replace::replace_all);
    connect(cancel_button, &QPushButton::clicked, this, &QDialog::reject);
    connect(find_field, &QLineEdit::textChanged, this, &D_find_replace::update_buttons);
    // With the field still empty, the three action buttons start out disabled.
    update_buttons();

    auto* fields = new QGridLayout;
    fields->addWidget(find_label, 0, 0);
    fields->addWidget(find_field, 0, 1);
    fields->addWidget(replace_label, 1, 0);
    fields->addWidget(replace_field, 1, 1);

    auto* options = new QVBoxLayout;
    options->addStretch();
    options->addWidget(whole_word_box);
    options->addWidget(match_case_box);
    auto* options_row = new QHBoxLayout;
    options_row->addLayout(options);
    options_row->addStretch();
    options_row->addWidget(direction_box);

    auto* left = new QVBoxLayout;
    left->addLayout(fields);
    left->addStretch();
    left->addLayout(options_row);

    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {find_next_button, replace_button, replace_all_button, cancel_button})
        buttons->addWidget(button);
    buttons->addStretch();

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addSpacing(6);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    for (const auto& [key, up] :
         {std::pair{QKeySequence(Qt::Key_F3), false}, {QKeySequence(Qt::SHIFT | Qt::Key_F3), true}}) {
        auto* again = new QAction(this);
        again->setShortcut(key);
        connect(again, &QAction::triggered, this, [this, up] { find_next(up); });
        addAction(again);
    }
    name_fields_by_labels(*this);
    assign_mnemonics(*this);
}

void D_find_replace::show_find() { show_as(false); }

void D_find_replace::show_replace() { show_as(true); }

// Replace shows the replace row and its two buttons and hides the direction box; Find does the
// opposite. The dialog is shown non-modally and brought to the front even when already open.
void D_find_replace::show_as(bool replacing)
{
    setWindowTitle(replacing ? tr("Replace") : tr("Find"));
    for (QWidget* widget :
         std::initializer_list<QWidget*>{replace_label, replace_field, replace_button, replace_all_button})
        widget->setVisible(replacing);
    direction_box->setVisible(!replacing);

    const QString selected = view.textCursor().selectedText();
    // A selection becomes the search text only when it holds no paragraph break (selectedText
    // marks those with U+2029); otherwise the previous text stays.
    if (!selected.isEmpty() && !selected.contains(QChar::ParagraphSeparator))
        find_field->setText(selected);
    // Selected and focused, so typing replaces the old search text.
    find_field->selectAll();
    find_field->setFocus();
    show();
    raise();
    activateWindow();
}

QTextDocument::FindFlags D_find_replace::match_flags() const
{
    // Matching ignores case and word boundaries unless the boxes ask for them.
    QTextDocument::FindFlags flags;
    if (whole_word_box->isChecked())
        flags |= QTextDocument::FindWholeWords;
    if (match_case_box->isChecked())
        flags |= QTextDocument::FindCaseSensitively;
    return flags;
}

void D_find_replace::update_buttons()
{
    const bool searchable = !find_field->text().isEmpty();
    // All three depend only on the find text being non-empty; Cancel is always enabled.
    for (QPushButton* button : {find_next_button, replace_button, replace_all_button})
        button->setEnabled(searchable);
}

// Searches from the editor's cursor and selects the match, so the next call continues past it.
// Example: in "abab" with 0..2 selected, searching down for "ab" selects 2..4. An empty search
// text reopens the dialog as Find and returns false.
bool D_find_replace::find_next(bool up)
{
    const QString wanted = find_field->text();
    if (wanted.isEmpty()) {
        show_find();
        return false;
    }
    QTextDocument::FindFlags flags = match_flags();
    if (up)
        flags |= QTextDocument::FindBackward;
    const QTextCursor match = view.document()->find(wanted, view.textCursor(), flags);
    if (match.isNull()) {
        // On no match the cursor stays where it was.
        say_not_found(wanted);
        return false;
    }
    view.setTextCursor(match);
    view.ensureCursorVisible();
    return true;
}

void D_find_replace::say_not_found(const QString& wanted)
{
    const QString title = QStringLiteral("Quillmend");
    QMessageBox box(QMessageBox::Information, title, tr("Cannot find \"%1\"").arg(wanted), QMessageBox::Ok,
                    isVisible() ? static_cast<QWidget*>(this) : view.window());
    // As narrow as its short text, the box left the window manager room for
    // "Qui…end" only: it is made as wide as the title in a bold font, the
    // window's icon and three buttons of a title bar's height each.
    QFont title_font = box.font();
    title_font.setBold(true);
    const int width =
        QFontMetrics(title_font).horizontalAdvance(title) + 4 * box.style()->pixelMetric(QStyle::PM_TitleBarHeight);
    // The spacer goes in a new row spanning all columns, and only when the box uses a grid layout.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                      grid->columnCount());
    box.exec();
}

// Replaces the selection only when it is exactly a match under the current flags, found from its
// own start; then it moves on to the next match. Example: with Match case off, a selected "Cat"
// matches "cat" and is replaced. If replace_ranges returns false, the search does not move on.
void D_find_replace::replace()
{
    const QTextCursor selection = view.textCursor();
    const QTextCursor match = view.document()->find(find_field->text(), selection.selectionStart(), match_flags());
    const bool selection_matches = selection.hasSelection() && !match.isNull() &&
                                   match.selectionStart() == selection.selectionStart() &&
                                   match.selectionEnd() == selection.selectionEnd();
    // A selection that is not a match is left as it is, and the call only finds the next match.
    if (selection_matches &&
        !view.replace_ranges({{selection.selectionStart(), selection.selectionEnd()}}, replace_field->text()))
        return;
    find_next(false);
}

void D_find_replace::replace_all()
{
    // Collects every match first and replaces all of them in one replace_ranges call, so each
    // range refers to the text as it was before any change. Example: in "aaa", "aa" matches only
    // 0..2, because the next search starts at 2.
    QList<std::pair<int, int>> matches;
    const QString wanted = find_field->text();
    const QTextDocument::FindFlags flags = match_flags();
    // Each search starts where the last match ended, so matches never overlap.
    for (QTextCursor match = view.document()->find(wanted, 0, flags); !match.isNull();
         match = view.document()->find(wanted, match.selectionEnd(), flags))
        matches.append({match.selectionStart(), match.selectionEnd()});
    // With no matches the document is not touched.
    if (!matches.isEmpty())
        view.replace_ranges(matches, replace_field->text());
}
