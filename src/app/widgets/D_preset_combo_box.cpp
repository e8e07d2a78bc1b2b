// SPDX-License-Identifier: GPL-3.0-or-later
#include "D_preset_combo_box.h"

#include "Cleaning_prefs.h"
#include "diagnostics.h"
#include "Program_context.h"
#include "setting_keys.h"

#include <QAbstractItemView>
#include <QSignalBlocker>
#include <QStandardItemModel>

D_preset_combo_box::D_preset_combo_box(Program_context& context, QWidget* parent) : QComboBox(parent), context(context)
{
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(12);
    setMaxVisibleItems(12);
}

void D_preset_combo_box::init(bool include_user, bool include_builtin, bool add_no_preset, const QFont* font)
{
    trace("D_preset_combo_box::init()\n");
    const QSignalBlocker quiet(this);
    clear();
    const std::vector<std::string> names = context.g_prefs->list_presets(include_user, include_builtin);
    if (names.empty())
        internal_error(QM_HERE);
    for (const std::string& name : names)
        add_sorted(QString::fromStdString(name));
    if (add_no_preset) {
        // Shown after hand edits, but not offered: picking it would only
        // rename the settings.
        const int at = add_sorted(QString::fromUtf8(no_preset_name.data(), static_cast<int>(no_preset_name.size())));
        if (auto* items = qobject_cast<QStandardItemModel*>(model()))
            items->item(at)->setFlags(items->item(at)->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsSelectable));
    }
    // Filling selected the first item; the list starts without a selection.
    setCurrentIndex(-1);
    select_name(context.g_temp_preset_name);
    if (font) {
        setFont(*font);
        view()->setFont(*font);
    }
    trace("exit D_preset_combo_box::init()\n");
}

std::string D_preset_combo_box::get_selected_name() const
{
    if (currentIndex() < 0)
        internal_error(QM_HERE);
    return currentText().toStdString();
}

void D_preset_combo_box::select_name(const std::string& name)
{
    const QString text = QString::fromStdString(name);
    // The exact name first: a user preset may differ from another preset
    // only in letter case, and must not show as that other one.
    int found = findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (found < 0)
        found = findText(text, Qt::MatchStartsWith);
    if (found < 0)
        return;
    const QSignalBlocker quiet(this);
    setCurrentIndex(found);
}

void D_preset_combo_box::showPopup()
{
    emit dropped_down();
    QComboBox::showPopup();
}

int D_preset_combo_box::add_sorted(const QString& text)
{
    // After the last item that does not come after text, found by halving:
    // a scan from the top made filling the list quadratic (100,000 presets
    // took minutes).
    int first = 0;
    int last = count();
    while (first < last) {
        const int middle = first + (last - first) / 2;
        const QString item = itemText(middle);
        const int order = item.compare(text, Qt::CaseInsensitive);
        if (order > 0 || (order == 0 && item.compare(text, Qt::CaseSensitive) > 0))
            last = middle;
        else
            first = middle + 1;
    }
    insertItem(first, text);
    return first;
}
