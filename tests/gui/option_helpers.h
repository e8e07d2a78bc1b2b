// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers for tests of the Cleaning Options dialog, Preset Commands and the
// toolbar's preset selector: the sheet as the program builds it, reading
// controls by their id and changing them as the user does.
#pragma once

#include "D_opt_corrections.h"
#include "D_opt_lists.h"
#include "D_opt_misc.h"
#include "D_opt_para.h"
#include "D_opt_prop_sheet.h"
#include "D_opt_repairs.h"
#include "D_opt_spacing.h"
#include "dialog_buttons.h"
#include "gui_helpers.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <string>

enum Page_index { paragraph, spacing, lists, replace, corrections, repairs };

// The pages' classes, whose enums name their controls.
using Para = D_opt_para;
using Spacing = D_opt_spacing;
using Lists = D_opt_lists;
using Misc = D_opt_misc;
using Corrections = D_opt_corrections;
using Repairs = D_opt_repairs;

// The Cleaning Options dialog with its six pages, not yet shown.
inline std::unique_ptr<D_opt_prop_sheet> make_sheet(Program_context& context)
{
    auto sheet = std::make_unique<D_opt_prop_sheet>();
    sheet->AddPage(new D_opt_para(context));
    sheet->AddPage(new D_opt_spacing(context));
    sheet->AddPage(new D_opt_lists(context));
    sheet->AddPage(new D_opt_misc(context));
    sheet->AddPage(new D_opt_corrections(context));
    sheet->AddPage(new D_opt_repairs(context));
    sheet->SetTitle("Cleaning Options");
    return sheet;
}

inline QWidget* page(D_opt_prop_sheet& sheet, int index) { return sheet.tabs()->widget(index); }

// The control id on within (a page or dialog); a missing one fails the test.
template <typename Control = QWidget>
Control* control(QWidget* within, int id)
{
    auto* found = within->findChild<Control*>(QString::number(id));
    EXPECT_NE(found, nullptr) << "control " << id;
    return found;
}

// What a control shows: "[x]" or "[ ]" for a check box or radio button, the
// text of a field, the selected item of a combo box.
inline std::string shown(QWidget* within, int id)
{
    QWidget* widget = control(within, id);
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return button->isChecked() ? "[x]" : "[ ]";
    if (auto* field = qobject_cast<QLineEdit*>(widget))
        return field->text().toStdString();
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        return combo->currentText().toStdString();
    ADD_FAILURE() << "control " << id << " shows nothing";
    return {};
}

// The user clicks a button.
inline void click(QWidget* within, int id) { control<QAbstractButton>(within, id)->click(); }

// The user empties a field and types text into it.
inline void type(QWidget* within, int id, const QString& text)
{
    auto* field = control<QLineEdit>(within, id);
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
}

// Whether a combo box offers its item text to the user (lists it enabled).
inline bool offered(QWidget* within, int id, const QString& text)
{
    auto* combo = control<QComboBox>(within, id);
    const int index = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    return index >= 0 && (combo->model()->flags(combo->model()->index(index, 0)) & Qt::ItemIsEnabled);
}

// The user picks the item text in a combo box, which must offer it.
inline void choose(QWidget* within, int id, const QString& text)
{
    auto* combo = control<QComboBox>(within, id);
    const int index = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    ASSERT_GE(index, 0) << text.toStdString();
    ASSERT_TRUE(offered(within, id, text)) << text.toStdString() << " is not offered";
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

// The items of a combo box in their order, joined by "|".
inline std::string items(QWidget* within, int id)
{
    auto* combo = control<QComboBox>(within, id);
    std::string joined;
    for (int i = 0; i < combo->count(); ++i) {
        if (i > 0)
            joined += '|';
        joined += combo->itemText(i).toStdString();
    }
    return joined;
}
