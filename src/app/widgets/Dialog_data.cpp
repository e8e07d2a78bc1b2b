// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dialog_data.h"

#include "diagnostics.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

template <typename Control>
Control& Dialog_data::control(int id)
{
    // The control is found by an object name equal to the decimal id, searching all descendants. A
    // control of the wrong type also yields null.
    auto* found = dialog.findChild<Control*>(QString::number(id));
    if (!found)
        internal_error(QM_HERE);
    return *found;
}

void Dialog_data::check(int id, int& value)
{
    auto& box = control<QAbstractButton>(id);
    if (direction == save) {
        value = box.isChecked() ? 1 : 0;
        return;
    }
    const QSignalBlocker quiet(box);
    box.setChecked(value != 0);
}

void Dialog_data::text(int id, std::string& value, int max_length)
{
    auto& field = control<QLineEdit>(id);
    if (direction == save) {
        value = field.text().toStdString();
        return;
    }
    const QSignalBlocker quiet(field);
    // A max_length of zero or less gives 32767, which is QLineEdit's own default limit.
    field.setMaxLength(max_length > 0 ? max_length : 32767);
    field.setText(QString::fromStdString(value));
}

void Dialog_data::radio(int id, int count, int& value)
{
    for (int button = 0; button < count; ++button) {
        // When saving, the first checked button sets value and ends the loop. If none is checked,
        // value keeps its old number.
        auto& radio = control<QAbstractButton>(id + button);
        if (direction == save) {
            if (radio.isChecked()) {
                value = button;
                return;
            }
            continue;
        }
        const QSignalBlocker quiet(radio);
        // For example, id 100, count 3 and value 1 check button 101.
        radio.setChecked(button == value);
    }
}

void Dialog_data::combo_index(int id, int& value)
{
    auto& combo = control<QComboBox>(id);
    if (direction == save) {
        value = combo.currentIndex();
        return;
    }
    const QSignalBlocker quiet(combo);
    combo.setCurrentIndex(value);
}

void Dialog_data::combo_string(int id, std::string& value)
{
    auto& combo = control<QComboBox>(id);
    if (direction == save) {
        // A current index of -1 means nothing is selected, which saves "" instead of reading an
        // item's data.
        value = combo.currentIndex() < 0 ? std::string() : combo.currentData().toString().toStdString();
        return;
    }
    // The match is against each item's stored data, not its shown text. Without
    // MatchCaseSensitive, the comparison ignores case.
    const int found = combo.findData(QString::fromStdString(value), Qt::UserRole, Qt::MatchStartsWith);
    if (found < 0)
        return;
    const QSignalBlocker quiet(combo);
    combo.setCurrentIndex(found);
}
