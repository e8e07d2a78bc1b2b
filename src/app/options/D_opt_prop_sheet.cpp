// SPDX-License-Identifier: GPL-3.0-or-later
#include "D_opt_prop_sheet.h"

#include "D_opt_page.h"
#include "dialog_buttons.h"
#include "help_pages.h"
#include "mnemonics.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

D_opt_prop_sheet::D_opt_prop_sheet(QWidget* parent) : QDialog(parent), tab_widget(new QTabWidget)
{
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QString::number(ok_id));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QString::number(cancel_id));
    connect(buttons, &QDialogButtonBox::accepted, this, &D_opt_prop_sheet::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &D_opt_prop_sheet::reject);
    connect(tab_widget, &QTabWidget::currentChanged, this, &D_opt_prop_sheet::on_tab_changed);
    // F1: the help on the page in front.
    connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this,
            [this] { open_help_page(pages.at(active)->help_page()); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tab_widget);
    layout->addWidget(buttons);
}

void D_opt_prop_sheet::AddPage(D_opt_page* page)
{
    pages.push_back(page);
    const QSignalBlocker quiet(tab_widget);
    tab_widget->addTab(page, page->windowTitle());
}

void D_opt_prop_sheet::showEvent(QShowEvent* event)
{
    // Every page is in place now; letters already given stay as they are.
    assign_mnemonics(*this);
    if (!event->spontaneous())
        pages.at(active)->OnSetActive();
    QDialog::showEvent(event);
}

void D_opt_prop_sheet::accept()
{
    if (pages.at(active)->OnKillActive())
        QDialog::accept();
}

void D_opt_prop_sheet::on_tab_changed(int index)
{
    // The page that is left stays in front while it checks its values, so
    // that a refused value is shown on it; the new page shows the working
    // copy before it is seen.
    const QSignalBlocker quiet(tab_widget);
    tab_widget->setCurrentIndex(active);
    if (!pages.at(active)->OnKillActive())
        return;
    active = index;
    pages.at(active)->OnSetActive();
    tab_widget->setCurrentIndex(active);
}
